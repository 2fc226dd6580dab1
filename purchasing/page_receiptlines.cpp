/*
 * Fills one grid with the purchase receipt lines of a period, then adds a total row summed from
 * the filled rows. The check box ChkiN picks the date the period applies to and the sort order,
 * and it is read when the query runs, not when it is clicked. Control also runs the other way: a
 * double-click on a line copies a supplier, item, lot or carrier into the shared filter bar, where
 * it waits for the next query. The bar must have been set on the page before a click arrives,
 * since Bar() dereferences it.
 */
#include "page_receiptlines.h"

#include "connections.h"
#include "flexgrid.h"
#include "numberformat.h"
#include "purchasingrules.h"
#include "receiptfilter.h"
#include "receipttotals.h"
#include "recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace purchasing;

namespace {
// A freight column from the line's remark: a remark that is no number has no freight figures.
GridTextRule freight(FreightPart part)
{
    // The part is captured by value because the rule outlives this call: the grid fill runs it
    // later for the records it reads.
    return [part](const RecordSet& rs) {
        Decimal charge;
        // The remark is free text, so the result of reading it decides: anything but Number hands
        // FreightFigure an empty optional instead of a charge of zero.
        const bool number = Decimal::fromText(rs.text(QStringLiteral("prvrmk")), &charge) == Decimal::Read::Number;
        return FreightFigure(number ? std::optional<Decimal>(charge) : std::nullopt, part);
    };
}
} // namespace

PageReceiptLines::PageReceiptLines(QWidget* parent)
    : PurchasingPage(QStringLiteral("입고상세조회"), parent)
{
    setObjectName(QStringLiteral("PageReceiptLines"));
    ChkiN = new QCheckBox(QStringLiteral("원료도입시 입력일자로 조회할 때에는 체크해주세요.!!"), this);
    ChkiN->setObjectName(QStringLiteral("ChkiN"));
    ChkiN->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    PlaceOnPage(ChkiN, 120, 450, 6000, 300);
    // The drop leaves room for the check box: it spans 450 to 750 twips, and the grid starts at
    // 450 + 360 = 810.
    Msfg2 = MakePageGrid(this, "Msfg2", kControlRowDrop);
    connect(ChkiN, &QCheckBox::clicked, this, &PageReceiptLines::ChkiN_Click);
    // The cell is taken from the mouse position at the moment of the double-click, so the handler
    // itself can be called with any row and column.
    connect(Msfg2, &FlexGrid::DblClick, this, [this] { Msfg2_DblClick(Msfg2->MouseRow(), Msfg2->MouseCol()); });
}

void PageReceiptLines::LayoutGrids()
{
    GridLook look;
    look.back = QColor(227, 252, 255);
    look.backFixed = QColor(255, 255, 192);
    look.backBkg = QColor(254, 232, 255);
    look.lines = QColor(128, 128, 255);
    LayoutGrid(*Msfg2, {{"No", 400}, {"전표", 700}, {"구분", 300}, {"거래처", 550}, {"거래처명", 2500}, {"원료", 800},
               {"원료명", 2000}, {"입고일", 1090}, {"입력일", 1090}, {"모선(lot)", 1200}, {"차량", 800}, {"운임", 1000},
               {"부가세", 900}, {"운임계", 1100}, {"송장량", 1000}, {"실중량", 1000}, {"차이", 600}, {"단위", 400}, {"구매단가", 1200},
               {"부가세", 1100}, {"입고액", 1300}}, look);
}

void PageReceiptLines::Query(const PurchaseFilter& filter)
{
    // Cutting back to the header row first means a query that fails leaves an empty grid, not the
    // lines of an earlier period.
    Msfg2->setRows(1);
    RecordSet rs;
    if (!OpenQuery(ReceiptLinesStatement(filter, ChkiN->isChecked()), rs))
        return;

    const QString whole = QStringLiteral("#,###");
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    const QList<GridColumn> columns{
        {.col = ReceiptLineColumn::Order, .field = "prdoco", .align = right},
        {.col = ReceiptLineColumn::OrderType, .field = "prdcto", .align = centre},
        {.col = ReceiptLineColumn::Supplier, .field = "pran8", .align = right},
        {.col = ReceiptLineColumn::SupplierName, .field = "an8", .align = left, .prefix = " "},
        {.col = ReceiptLineColumn::Item, .field = "prlitm", .align = centre},
        {.col = ReceiptLineColumn::ItemName, .field = "litmnm", .align = left},
        {.col = ReceiptLineColumn::ReceiptDay, .field = "dgl", .align = left, .prefix = " ", .backColor = WhiteCell()},
        {.col = ReceiptLineColumn::InputDay, .field = "trdj", .align = left, .prefix = " "},
        {.col = ReceiptLineColumn::Lot, .field = "prlotn", .align = left},
        {.col = ReceiptLineColumn::Carrier, .field = "prp5", .align = left},
        // The freight remark: a remark that is no number shows as it stands and has no VAT.
        {.col = ReceiptLineColumn::Freight, .format = whole, .align = right,
         .text = [](const RecordSet& rs) { return rs.text(QStringLiteral("prvrmk")); }},
        {.col = ReceiptLineColumn::FreightVat, .format = whole, .align = right, .text = freight(FreightPart::Tax)},
        {.col = ReceiptLineColumn::FreightWithVat, .format = whole, .align = right, .text = freight(FreightPart::WithTax)},
        {.col = ReceiptLineColumn::Invoiced, .field = "prsqor", .format = whole, .align = right},
        {.col = ReceiptLineColumn::Weighed, .field = "prshpn", .format = whole, .align = right},
        {.col = ReceiptLineColumn::Difference, .field = "sil", .format = whole, .align = right},
        {.col = ReceiptLineColumn::Unit, .field = "pruom", .align = centre},
        {.col = ReceiptLineColumn::Price, .field = "prprrc", .format = QStringLiteral("#,###.###0"), .align = right},
        {.col = ReceiptLineColumn::Vat, .field = "tax", .format = whole, .align = right},
        {.col = ReceiptLineColumn::Amount, .field = "prapd", .format = whole, .align = right},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    const int n = FillGrid(*Msfg2, rs, columns, options);

    // The totals add the figures as shown, the quantities in kilograms.
    RedrawOff off(*Msfg2);
    using namespace ReceiptLineColumn;
    // The first list holds the quantities, which depend on the line's unit, the second the money
    // columns, which do not. A new figure column has to join the matching list to be totalled.
    ReceiptTotals totals({Invoiced, Weighed, Difference}, {Freight, FreightVat, FreightWithVat, Vat, Amount});
    // The record set is passed along with the grid because the unit is named by its field pruom,
    // so it must still be open here.
    totals.addRows(*Msfg2, 1, n, rs, QStringLiteral("pruom"));
    totals.writeTotalRow(*Msfg2, ReceiptLineColumn::SupplierName, TotalLabel());
}

void PageReceiptLines::ChkiN_Click()
{
    // Changes the label alone. The lines on show stay as they are until the next query reads the
    // box.
    Bar().Label1->setText(ChkiN->isChecked() ? QStringLiteral("입력일자") : QStringLiteral("입고일자"));
}

void PageReceiptLines::Msfg2_DblClick(int row, int col)
{
    const FilterBar& bar = Bar();
    const auto clear = [&bar] {
        bar.CboCust->setEditText(QString());
        bar.TxtItem->clear();
        bar.TxtLot->clear();
        bar.TxtCar->clear();
        bar.TxtNo->clear();
    };
    // With the header row alone there is no line to pick, so a double-click anywhere resets the
    // boxes.
    if (Msfg2->Rows() <= 1) {
        clear();
        return;
    }
    // The header row and the total row are no lines.
    if (row < 1 || row >= Msfg2->Rows() - 1)
        return;
    // With 10 lines the grid has 12 rows: 0 is the header, 1 to 10 are lines and 11 is the total,
    // so rows 1 to 10 get this far.
    Msfg2->setRow(row);
    Msfg2->setCol(col);
    // A case fills its own box and leaves the others, so picks add up: a double-click on a lot and
    // then on an item sets both for the next query. The supplier's number and name cells give the
    // same entry.
    switch (col) {
    case ReceiptLineColumn::Supplier:
    case ReceiptLineColumn::SupplierName:
        bar.CboCust->setEditText(SupplierEntry(Msfg2->TextMatrix(row, ReceiptLineColumn::Supplier),
                                               Msfg2->TextMatrix(row, ReceiptLineColumn::SupplierName)));
        break;
    case ReceiptLineColumn::Item: bar.TxtItem->setText(Msfg2->TextMatrix(row, ReceiptLineColumn::Item)); break;
    case ReceiptLineColumn::Lot: bar.TxtLot->setText(Msfg2->TextMatrix(row, ReceiptLineColumn::Lot)); break;
    case ReceiptLineColumn::Carrier: bar.TxtCar->setText(Msfg2->TextMatrix(row, ReceiptLineColumn::Carrier)); break;
    // A column without a filter box of its own serves as the reset for the five boxes.
    default: clear(); break;
    }
}
