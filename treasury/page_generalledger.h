#pragma once
// Page 0 "총계정원장" of the treasury window: the general-ledger lines, the batch detail of a line
// over the lower part of the list (hidden until asked for), and the sum of the selected cells.
#include "treasuryrules.h"
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

class PageGeneralLedger : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageGeneralLedger(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The page's query of the query button: the lines into Msfg. What the count and total labels
    // show, or nothing when the press was refused, failed or found no line.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);
    // The batch of the selected line (column 4 of the selection's row, row 1 when the header row
    // is selected) in MsfgDt, shown over the lower part of the list. Nothing happens when the list
    // is empty or the cell holds no whole number. What the batch's total labels show, or nothing
    // when the batch was not read or has no line (MsfgDt then shows its header row only).
    std::optional<treasury::LedgerFill> DrillDown(treasury::Company company, bool alternatePosted);

    FlexGrid* Msfg;
    FlexGrid* MsfgDt;
    QLabel* Label31;
    QLabel* LblSum;
};
