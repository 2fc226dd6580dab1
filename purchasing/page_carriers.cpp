/*
 * Shows receipts per month and carrier, with trips and freight beside the quantities and amounts.
 * A query builds the carrier statement and hands it, with the column rules, to the shared monthly
 * fill; the three freight columns are worked out from one summed field as the grid is filled. A
 * double click feeds a line's carrier back into the filter bar.
 */
#include "page_carriers.h"

#include "flexgrid.h"
#include "monthlysums.h"
#include "receipttotals.h"
#include "recordset.h"

#include <QLineEdit>

using namespace purchasing;

PageCarriers::PageCarriers(QWidget* parent)
    : PurchasingPage(QStringLiteral("운수회사별"), parent)
{
    setObjectName(QStringLiteral("PageCarriers"));
    Msfg6 = MakePageGrid(this, "Msfg6");
    // The row is read from the mouse position when the signal arrives and passed on, so the
    // handler itself works for a given row.
    connect(Msfg6, &FlexGrid::DblClick, this, [this] { Msfg6_DblClick(Msfg6->MouseRow()); });
}

void PageCarriers::LayoutGrids()
{
    // The captions must keep the order of MonthlyCarrierColumn. The first "부가세" is the VAT on the
    // freight, the second the VAT on the receipts.
    LayoutGrid(*Msfg6, {{"No", 500}, {"구분", 500}, {"입고일", 1000}, {"차량", 1200}, {"운송횟수", 700}, {"운임", 1500},
               {"부가세", 1500}, {"운임계", 1500}, {"송장량", 1500}, {"실중량", 1500}, {"차이", 1200}, {"단위", 500}, {"부가세", 1500},
               {"입고액", 1500}}, {});
}

void PageCarriers::Query(const PurchaseFilter& filter)
{
    using namespace MonthlyCarrierColumn;
    const QString whole = QStringLiteral("#,###");
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    // The freight of the group and its VAT; empty when the group has no freight remark.
    const auto freight = [](FreightPart part) {
        // The part is captured by value because the returned rule runs after this call has ended.
        // The condition fills charge before it is copied; a value that does not read as a number
        // passes on as nullopt.
        return [part](const RecordSet& rs) {
            Decimal charge;
            return FreightFigure(Decimal::fromValue(rs.value(QStringLiteral("prvrmk")), &charge) == Decimal::Read::Number
                                     ? std::optional<Decimal>(charge)
                                     : std::nullopt,
                                 part);
        };
    };
    // Freight and amounts are totalled as shown, while the quantities are first converted by the
    // unit of their row. Trips get no total.
    FillMonthlySums(*Msfg6, MonthlySumsStatement(MonthlyGroup::Carrier, filter),
                    QList<GridColumn>{{.col = OrderType, .field = "prdcto", .align = centre},
                     {.col = Month, .field = "dgl", .align = centre, .prefix = " "},
                     {.col = Carrier, .field = "prp5", .align = left, .backColor = WhiteCell()},
                     {.col = Trips, .field = "cnt", .align = centre},
                     {.col = Freight, .format = whole, .align = right, .text = freight(FreightPart::Charge)},
                     {.col = FreightVat, .format = whole, .align = right, .text = freight(FreightPart::Tax)},
                     {.col = FreightWithVat, .format = whole, .align = right, .text = freight(FreightPart::WithTax)}}
                        + MonthlyFigureColumns({Invoiced, Weighed, Difference, Unit, Vat, Amount}),
                    {.quantity = {Invoiced, Weighed, Difference},
                     .plain = {Freight, FreightVat, FreightWithVat, Vat, Amount},
                     .label = QStringLiteral("합    계")});
}

void PageCarriers::Msfg6_DblClick(int row)
{
    // The total row and a grid of the header row alone are left alone.
    if (Msfg6->Rows() <= 1 || row < 1 || row == Msfg6->Rows() - 1)
        return;
    // With three lines the grid has five rows, so rows 1 to 3 get here and row 4, the total, does
    // not.
    Msfg6->setRow(row);
    // The cell holds the text looked up by f_get_item, not the code in prprp5, and that text goes
    // into the filter. An empty cell leaves the filter as it was.
    const QString carrier = Msfg6->TextMatrix(row, MonthlyCarrierColumn::Carrier);
    if (!carrier.isEmpty())
        Bar().TxtCar->setText(carrier);
}
