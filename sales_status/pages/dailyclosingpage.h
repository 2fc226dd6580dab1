#pragma once
// Page 0 "일일마감조회": the order lines of the chosen order days with their last and next status,
// one row per line; a line whose next status is 999 shows a green "다음상태" cell.
#include "salesstatuspage.h"

class FlexGrid;
class RecordSet;

namespace dailyclosing {

// Fills Msfg0 from the result: the running number, the five fields, rows 250 twips high and the
// green next status 999. Returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs);

} // namespace dailyclosing

class DailyClosingPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit DailyClosingPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg0; }
    void LayoutGrids() override;

    void Msfg0_Click();

    FlexGrid* Msfg0;
};
