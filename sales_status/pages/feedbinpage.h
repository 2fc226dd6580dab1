#pragma once
// The feed-bin page ("실시간 피드빈잔액"): every feed-bin installation of the customers marked for
// feed bins with its installed amount, twice the bulk kilograms the customer has ordered since the
// installation day, the balance that leaves and the ERP's copy of it; and the fix that writes the
// computed balance into the ERP's customer master wherever the copy differs. The sales status
// window and the sales analysis window host it alike; no filter of the band applies.
#include "salesstatuspage.h"

#include <QList>

class FlexGrid;
class QPushButton;
class RecordSet;

namespace feedbin {

// Fills Msfg4 with its total row; returns the rows filled (the grid keeps its header alone when
// the result is empty).
int Fill(FlexGrid& grid, RecordSet& rs);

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
