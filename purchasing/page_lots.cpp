/*
 * Lists receipts by vessel lot, with the quantities and amounts of the bill of lading beside those
 * received. A query fills the grid, then paints runs of equal lots in alternating bands, and last
 * adds the total row. Banding and totals both rely on result row i standing in grid row i + 1. A
 * double click puts the lot into the filter bar.
 */
#include "page_lots.h"

#include "connections.h"
#include "flexgrid.h"
#include "numberformat.h"
#include "purchasingrules.h"
#include "receiptfilter.h"
#include "receipttotals.h"
#include "recordset.h"

#include <QLineEdit>

using namespace purchasing;

PageLots::PageLots(QWidget* parent)
    : PurchasingPage(QStringLiteral("모선별"), parent)
{
    setObjectName(QStringLiteral("PageLots"));
    Msfg4 = MakePageGrid(this, "Msfg4");
    connect(Msfg4, &FlexGrid::DblClick, this, [this] { Msfg4_DblClick(Msfg4->MouseRow()); });
}

void PageLots::LayoutGrids()
{
    GridLook look;
    look.back = QColor(255, 255, 255);
    look.backFixed = QColor(255, 255, 192);
    look.backBkg = QColor(255, 254, 223);
    look.lines = QColor(128, 128, 255);
    // The captions must keep the order of LotColumn, by which the fill, the totals and the double
    // click address the cells.
    LayoutGrid(*Msfg4, {{"No", 500}, {"전표", 800}, {"BL일자", 1100}, {"입고일", 900}, {"모선(lot)", 1600}, {"거래처", 2500},
               {"BL량", 1200}, {"송장량", 1300}, {"실중량", 1300}, {"차이", 1100}, {"부가세", 1200}, {"입고액", 1400}, {"합계액", 1400},
               {"BL금액", 1400}}, look);
}

void PageLots::Query(const PurchaseFilter& filter)
{
    // Done before the query so that a failure leaves the header row alone.
    Msfg4->setRows(1);
    RecordSet rs;
    if (!OpenQuery(LotsStatement(filter), rs))
        return;
    const QString whole = QStringLiteral("#,###");
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    // The lot is shown trimmed and in blue. The total is not a field of the result but is worked
    // out per row from amount and VAT.
    const QList<GridColumn> columns{
        {.col = LotColumn::Order, .field = "prdoco", .align = centre},
        {.col = LotColumn::BillDay, .field = "trdj", .align = centre, .prefix = " "},
        {.col = LotColumn::Month, .field = "dgl", .align = centre, .prefix = " "},
        {.col = LotColumn::Lot, .align = left, .text = [](const RecordSet& r) { return r.text(QStringLiteral("prlotn")).trimmed(); },
         .foreColor = [](const RecordSet&) { return QColor(0, 0, 255); }},
        {.col = LotColumn::Supplier, .field = "pran8", .align = left},
        {.col = LotColumn::BillQuantity, .field = "pduorg", .format = whole, .align = right},
        {.col = LotColumn::Invoiced, .field = "prsqor", .format = whole, .align = right},
        {.col = LotColumn::Weighed, .field = "prshpn", .format = whole, .align = right},
        {.col = LotColumn::Difference, .field = "sil", .format = whole, .align = right},
        {.col = LotColumn::Vat, .field = "tax", .format = whole, .align = right},
        {.col = LotColumn::Amount, .field = "prapd", .format = whole, .align = right},
        {.col = LotColumn::Total, .format = whole, .align = right,
         .text = [](const RecordSet& r) {
             // The cell stays empty only when both parts are null or the addition fails; 1000 and
             // 100 give 1,100.
             if (r.isNull(QStringLiteral("prapd")) && r.isNull(QStringLiteral("tax")))
                 return QString();
             Decimal sum = FigureOf(r, QStringLiteral("prapd"));
             return sum.add(FigureOf(r, QStringLiteral("tax"))) ? sum.text() : QString();
         }},
        {.col = LotColumn::BillAmount, .field = "pdaexp", .format = whole, .align = right},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    const int n = FillGrid(*Msfg4, rs, columns, options);

    RedrawOff off(*Msfg4);
    // Lot bands by the lot as stored: runs of one lot alternate between cyan and white, cyan first.
    const int lotField = rs.fieldIndex(QStringLiteral("prlotn"));
    // Starts empty, so a first line with an empty lot counts as a continued run and stays white.
    QString previous;
    bool painted = false;
    for (int i = 0; i < n; ++i) {
        const QString lot = rs.at(i, lotField).toString();
        // Turns on when the lot changes after a white row and stays on while the lot repeats; a
        // change after a cyan row turns it off. Lots A, A, B, B, C give cyan, cyan, white, white,
        // cyan. The result must therefore arrive with equal lots next to each other.
        painted = (lot != previous && !painted) || (painted && lot == previous);
        if (painted)
            for (int c = 1; c < Msfg4->Cols(); ++c)
                Msfg4->setCellBackColor(i + 1, c, QColor(0, 255, 255));
        // Must follow the test above, which needs the lot of the row before.
        previous = lot;
    }
    // Invoiced, weighed and difference are converted by unit, VAT and amount added as shown. The
    // bill's quantity and amount and the row total are not summed.
    ReceiptTotals totals({LotColumn::Invoiced, LotColumn::Weighed, LotColumn::Difference},
                         {LotColumn::Vat, LotColumn::Amount});
    // The unit comes from the result, as this grid has no unit column.
    totals.addRows(*Msfg4, 1, n, rs, QStringLiteral("pruom"));
    totals.writeTotalRow(*Msfg4, LotColumn::Lot, TotalLabel());
}

void PageLots::Msfg4_DblClick(int row)
{
    if (Msfg4->Rows() <= 1 || row < 0)
        return;
    // The current cell moves to the lot only for rows below the header.
    if (row >= 1) {
        Msfg4->setRow(row);
        Msfg4->setCol(LotColumn::Lot);
    }
    Bar().TxtLot->setText(Msfg4->TextMatrix(row, LotColumn::Lot).trimmed());
}
