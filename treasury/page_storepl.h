#pragma once
// Page 2 "직매장손익" of the treasury window: the direct stores' ledger lines.
#include "treasurypage.h"

class PageStorePl : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageStorePl(QWidget* parent = nullptr);
    void LayoutGrids() override;

    FlexGrid* Msfg2;
};
