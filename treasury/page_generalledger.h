#pragma once
// Page 0 "총계정원장" of the treasury window: the general-ledger lines, the batch detail of a line
// over the lower part of the list (hidden until asked for), and the sum of the selected cells.
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

namespace treasury {
// The statement of the page: the actual-amount ledger lines of the period with the address-book
// data of each line, narrowed by the header filters; refused when the account code is a number
// of neither 12 nor 5 digits or the batch or document number is not a whole number.
LedgerStatement GeneralLedgerStatement(const LedgerFilter& f);
} // namespace treasury

class PageGeneralLedger : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageGeneralLedger(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The page's query of the query button: the lines into Msfg. What the count and total labels
    // show, or nothing when the press was refused, failed or found no line.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);

    FlexGrid* Msfg;
    FlexGrid* MsfgDt;
    QLabel* Label31;
    QLabel* LblSum;
};
