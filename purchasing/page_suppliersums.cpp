/*
 * Shows the receipts of the period as monthly sums per supplier, with quantities, VAT and amount.
 * Query leaves the work to FillMonthlySums: it supplies the statement, the column definitions and
 * the columns to total. A double-click on a row passes its supplier to the filter bar for the next
 * query.
 */
#include "page_suppliersums.h"

#include "flexgrid.h"
#include "monthlysums.h"
#include "receipttotals.h"

#include <QComboBox>

using namespace purchasing;

PageSupplierSums::PageSupplierSums(QWidget* parent)
    : PurchasingPage(QStringLiteral("공급자별"), parent)
{
    setObjectName(QStringLiteral("PageSupplierSums"));
    Msfg5 = MakePageGrid(this, "Msfg5");
    connect(Msfg5, &FlexGrid::DblClick, this, [this] { Msfg5_DblClick(Msfg5->MouseRow()); });
}

void PageSupplierSums::LayoutGrids()
{
    LayoutGrid(*Msfg5, {{"No", 500}, {"구분", 500}, {"거래처", 700}, {"거래처명", 3000}, {"입고일", 1100}, {"송장량", 1500},
               {"실중량", 1500}, {"차이", 1300}, {"단위", 500}, {"부가세", 1500}, {"입고액", 1500}}, {});
}

void PageSupplierSums::Query(const PurchaseFilter& filter)
{
    using namespace MonthlySupplierColumn;
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    // The key columns come first and the shared figure columns are appended. Quantities and money
    // are named apart for the totals, so a figure column added to the grid must also be entered in
    // one of the two lists to be summed.
    FillMonthlySums(*Msfg5, MonthlySumsStatement(MonthlyGroup::Supplier, filter),
                    QList<GridColumn>{{.col = OrderType, .field = "prdcto", .align = centre},
                     {.col = Supplier, .field = "pran8", .align = right},
                     {.col = SupplierName, .field = "an8", .align = left, .prefix = " ", .backColor = WhiteCell()},
                     {.col = Month, .field = "dgl", .align = centre, .prefix = " "}}
                        + MonthlyFigureColumns({Invoiced, Weighed, Difference, Unit, Vat, Amount}),
                    {.quantity = {Invoiced, Weighed, Difference}, .plain = {Vat, Amount}, .label = TotalLabel()});
}

void PageSupplierSums::Msfg5_DblClick(int row)
{
    if (Msfg5->Rows() <= 1 || row < 1)
        return;
    Msfg5->setRow(row);
    // SupplierEntry trims the name, which removes the blank that the column's prefix put in front.
    Bar().CboCust->setEditText(SupplierEntry(Msfg5->TextMatrix(row, MonthlySupplierColumn::Supplier),
                                             Msfg5->TextMatrix(row, MonthlySupplierColumn::SupplierName)));
}
