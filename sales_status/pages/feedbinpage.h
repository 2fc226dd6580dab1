#pragma once
// The feed-bin page ("실시간 피드빈잔액"): every feed-bin installation of the customers marked for
// feed bins with its installed amount, twice the bulk kilograms the customer has ordered since the
// installation day, the balance that leaves and the ERP's copy of it; and the fix that writes the
// computed balance into the ERP's customer master wherever the copy differs. The sales status
// window and the sales analysis window host it alike; no filter of the band applies.
#include "salesstatuspage.h"
#include "sqlbuilder.h"

#include <QList>

class FlexGrid;
class QPushButton;
class RecordSet;

namespace feedbin {

// Every installation of a customer whose address-book category 09 is "F", with the kilograms of
// its customer's bulk order lines since the installation day counted once (summed per
// installation before the customer master joins); one row per installation and ERP copy, by
// customer and day. Fields: 거래처, nm, 설치일, 수량, 설치금액, 비고, amt, aimaxo, curamt, diffamt.
SqlBuilder ListQuery();
// Fills Msfg4 with its total row; returns the rows filled (the grid keeps its header alone when
// the result is empty).
int Fill(FlexGrid& grid, RecordSet& rs);

// A customer's balance as the orders give it: the sum over its installations of the installed
// amount less twice the kilograms ordered since each.
struct Balance {
    qint64 customer = 0;
    double amount = 0;
};
// The feed-bin customers whose ERP copy (any company's row) differs from their computed balance.
// Fields: 거래처, realamt.
SqlBuilder DifferingQuery();
// Sets the copy of every company's row of a customer.
SqlBuilder SetBalance(const Balance& b);

} // namespace feedbin

class FeedBinPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit FeedBinPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg4; }
    void LayoutGrids() override;

    void Cmd40_Click();

    QPushButton* Cmd40;
    FlexGrid* Msfg4;
};
