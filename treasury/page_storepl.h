#pragma once
// Page 2 "직매장손익" of the treasury window: the direct stores' profit-and-loss ledger lines.
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

namespace treasury {
// The actual-amount lines of the period outside business unit 18000 on the objects 30000 to
// 90000 but 51110, 51120, 51210 and 51220, by the side, business unit and customer of the header.
SqlBuilder StorePlStatement(const LedgerFilter& f);
} // namespace treasury

class PageStorePl : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageStorePl(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The query button's list; what the count and total labels show, or nothing.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);

    FlexGrid* Msfg2;
};
