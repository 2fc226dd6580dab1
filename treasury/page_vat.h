#pragma once
// Page 1 "부가세조회" of the treasury window: the VAT lines of the period in the upper grid and the
// totals per customer in the lower one, with their own query and export buttons and totals.
#include "treasurypage.h"

class PageVat : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageVat(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The top of the totals grid in the tab set's coordinates (its height follows the window).
    static constexpr int kMsfgVTop = 7150;

    QLabel* Label19;
    QLabel* Label22;
    QLineEdit* TxtDcto;
    QLabel* Label23;
    QLineEdit* TxtExr1;
    FlexGrid* Msfg1;
    QLabel* Label20;
    QPushButton* CmdVqry;
    QPushButton* CmdVex;
    QLabel* Label21;
    QLabel* Lbl1;
    QLabel* Lbl2;
    QLabel* Lbl3;
    QLabel* Lbl4;
    FlexGrid* MsfgV;
};
