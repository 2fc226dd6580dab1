#pragma once
// Page "한우조합일일판매" of the sales analysis window: the order lines of one of two livestock
// co-ops ("한우" or "의성") in the band's days, one row per day, order, delivery instruction,
// vehicle, item, unit and price with the quantities and amounts summed, and a total row.
#include "salesstatuspage.h"

class FlexGrid;
class QFrame;
class QRadioButton;

namespace coopdaily {

// The two co-ops' customer numbers.
constexpr int kHanwooCoop = 30047;
constexpr int kUiseongCoop = 33043;

} // namespace coopdaily

class CoopDailySalesPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit CoopDailySalesPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg2; }
    void LayoutGrids() override;

    void Msfg2_Click();
    // The co-op of the option chosen.
    int Coop() const;

    QFrame* Frame1;
    QRadioButton* Opt21;
    QRadioButton* Opt22;
    FlexGrid* Msfg2;
};
