/*
 * Shows receipts per month and item through the shared monthly statement and fill. The page itself
 * supplies the grid, its key columns and the choice of what is totalled. A double click carries
 * the item number of a line into the filter bar.
 */
#include "page_items.h"

#include "flexgrid.h"
#include "monthlysums.h"
#include "receipttotals.h"

#include <QLineEdit>

using namespace purchasing;

PageItems::PageItems(QWidget* parent)
    : PurchasingPage(QStringLiteral("품목별"), parent)
{
    setObjectName(QStringLiteral("PageItems"));
    Msfg3 = MakePageGrid(this, "Msfg3");
    connect(Msfg3, &FlexGrid::DblClick, this, [this] { Msfg3_DblClick(Msfg3->MouseRow()); });
}

void PageItems::LayoutGrids()
{
    // The captions must keep the order of MonthlyItemColumn, which the fill and the double click
    // both use.
    LayoutGrid(*Msfg3, {{"No", 500}, {"구분", 500}, {"원료", 1000}, {"원료명", 2500}, {"입고일", 1100}, {"송장량", 1500},
               {"실중량", 1500}, {"차이", 1300}, {"단위", 500}, {"부가세", 1500}, {"입고액", 1500}}, {});
}

void PageItems::Query(const PurchaseFilter& filter)
{
    using namespace MonthlyItemColumn;
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter;
    // VAT and amount are totalled from the result fields tax and prapd, not from the cell texts as
    // on the carrier page.
    FillMonthlySums(*Msfg3, MonthlySumsStatement(MonthlyGroup::Item, filter),
                    QList<GridColumn>{{.col = OrderType, .field = "prdcto", .align = centre},
                     {.col = Item, .field = "prlitm", .align = centre},
                     {.col = ItemName, .field = "litmnm", .align = left, .backColor = WhiteCell()},
                     {.col = Month, .field = "dgl", .align = centre, .prefix = " "}}
                        + MonthlyFigureColumns({Invoiced, Weighed, Difference, Unit, Vat, Amount}),
                    {.quantity = {Invoiced, Weighed, Difference},
                     .values = {{Vat, QStringLiteral("tax")}, {Amount, QStringLiteral("prapd")}},
                     .label = TotalLabel()});
}

void PageItems::Msfg3_DblClick(int row)
{
    // Row 0 is the header, and a grid with no more than that has nothing to pick.
    if (Msfg3->Rows() <= 1 || row < 1)
        return;
    Msfg3->setRow(row);
    // The statement trims prlitm, so the filter receives the number without padding.
    Bar().TxtItem->setText(Msfg3->TextMatrix(row, MonthlyItemColumn::Item));
}
