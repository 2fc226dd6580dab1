#pragma once
// Page 1 "부가세조회" of the treasury window: the VAT lines of the period in the upper grid and the
// totals per customer in the lower one, with their own query and export buttons and totals.
#include "treasuryrules.h"
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

class PageVat : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageVat(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The query button's list of the tax lines into Msfg1: the full count for LblH, or nothing.
    std::optional<int> Query(const treasury::LedgerFilter& f);
    // The totals per customer into MsfgV and their sums into Lbl1 to Lbl4 (the checks are the
    // window's); the groups found, or 0.
    treasury::VatSums TotalsQuery(const QDate& from, const QDate& to);
    // The Excel export of MsfgV.
    void CmdVex_Click();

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
