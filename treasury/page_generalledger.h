#pragma once
// Page 0 "총계정원장" of the treasury window: the general-ledger lines, the batch detail of a line
// over the lower part of the list (hidden until asked for), and the sum of the selected cells.
#include "treasurypage.h"

class PageGeneralLedger : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageGeneralLedger(QWidget* parent = nullptr);
    void LayoutGrids() override;

    FlexGrid* Msfg;
    FlexGrid* MsfgDt;
    QLabel* Label31;
    QLabel* LblSum;
};
