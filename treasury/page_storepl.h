#pragma once
// Page 2 "직매장손익" of the treasury window: the direct stores' profit-and-loss ledger lines.
#include "treasuryrules.h"
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

class PageStorePl : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageStorePl(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The query button's list; what the count and total labels show, or nothing.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);

    FlexGrid* Msfg2;
};
