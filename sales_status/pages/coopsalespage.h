#pragma once
// The poultry co-op's page ("양계협동조합"): the co-op's order lines in the band's days, one row
// per day, order, member farm (the ship-to), vehicle, item, unit and price, with a total row.
// The sales status window and the sales analysis window host it alike; the band's customer and
// store do not apply.
#include "salesstatuspage.h"

class FlexGrid;
class RecordSet;

namespace coopsales {

// Fills the grid with a total row; returns the rows filled. Column 3 takes `placeField` (the
// poultry co-op's ship-to name "sdan8"; the livestock co-ops' delivery instruction "shdel1").
int Fill(FlexGrid& grid, RecordSet& rs, const QString& placeField = QStringLiteral("sdan8"));

} // namespace coopsales

class CoopSalesPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit CoopSalesPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg3; }
    void LayoutGrids() override;

    void Msfg3_Click();

    FlexGrid* Msfg3;
};
