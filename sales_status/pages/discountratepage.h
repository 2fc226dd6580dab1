#pragma once
// Page "할인율조회": what the stores sold against what the same kilograms would have fetched at
// the standard prices of the day (100.00 = the standard price). The query lists months and
// stores, a double click on a row the store's products over the whole range, a double click on a
// product the customers' order lines in a floating frame, narrowed by the customer options.
#include "salesstatuspage.h"
#include "salesstatusrules.h"

class FlexGrid;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class RecordSet;

namespace discountrate {

// The fills, each with its total row; they return the rows filled. Products show `month` on
// every row.
int FillMonths(FlexGrid& grid, RecordSet& rs);
int FillProducts(FlexGrid& grid, RecordSet& rs, const QString& month);
int FillLines(FlexGrid& grid, RecordSet& rs);

} // namespace discountrate

class DiscountRatePage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit DiscountRatePage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg70; }
    void LayoutGrids() override;

    void Msfg7_DblClick();
    void Msfg70_Click();
    void Msfg70_DblClick();
    void CmdExit7_Click();

    // The option chosen.
    discountrate::Customers Option() const;

    QRadioButton* Opt00[4];
    QLabel* Label21;
    FlexGrid* Msfg7;
    FlexGrid* Msfg70;
    QFrame* Fme7;
    QToolButton* CmdExit7;
    FlexGrid* Msfg71;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint m_dragFrom;   // where the frame was taken, in its own coordinates
    bool m_dragging = false;
};
