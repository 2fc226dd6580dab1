/*
 * Shows one month of the stock ledger in either of two grids, one with a column per movement kind
 * and one condensed to receipts and issues. Both are fed by the same statement; the tick box
 * decides which grid is visible, filled and exported. Quantities pass through a rule that adds the
 * named fields and scales the sum before the grid formats it. The window's filter has no part in
 * this, as the page has its own month picker.
 */
#include "page_ledger.h"

#include "appsettings.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "loginstate.h"
#include "numberformat.h"
#include "purchasingrules.h"
#include "recordset.h"
#include "routines.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>

using namespace purchasing;

QStringList ImportedLedgerItems()
{
    return ListItems(GetSetting(QStringLiteral("Purchasing"), QStringLiteral("ImportedLedgerItems"), QStringLiteral("665,675")));
}

namespace {
// A quantity of the ledger (kept times 100) as the grid shows it: the sum of `fields`, divided by
// 100; a null field leaves the cell empty.
GridTextRule Quantity(QStringList fields)
{
    // One null among the fields empties the whole cell, so a partial sum is not shown. The list is
    // moved into the rule, which outlives this call.
    return [fields = std::move(fields)](const RecordSet& rs) {
        Decimal sum;
        for (const QString& f : fields) {
            const int col = rs.fieldIndex(f);
            if (rs.isNullAt(rs.position(), col))
                return QString();
            sum.add(FigureAt(rs, rs.position(), col));
        }
        // Scaling after adding keeps the sum exact: 10000 and 250 make 10250, shown as 102.50. If
        // the point cannot be moved the cell stays empty.
        return sum.movePoint(-2) ? sum.text() : QString();
    };
}

GridColorRule Back(const QColor& c)
{
    // Wraps a fixed colour as a rule that ignores the row; the copy lets callers pass a temporary.
    return [c](const RecordSet&) { return c; };
}
} // namespace

PageLedger::PageLedger(QWidget* parent)
    : PurchasingPage(QStringLiteral("월별 수불"), parent)
{
    setObjectName(QStringLiteral("PageLedger"));
    Label9 = new QLabel(QStringLiteral("년월"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    PlaceOnPage(Label9, 120, 480);
    Dtp원재료수불 = MakeDatePicker(this, "Dtp원재료수불");
    // The picker shows year and month but still holds a full date, and that date goes to
    // LedgerStatement.
    Dtp원재료수불->setDisplayFormat(QStringLiteral("yyyy-MM"));
    PlaceOnPage(Dtp원재료수불, 600, 435, 1200, 315);
    Chk항목합 = new QCheckBox(QStringLiteral("항목합"), this);
    Chk항목합->setObjectName(QStringLiteral("Chk항목합"));
    PlaceOnPage(Chk항목합, 2000, 450, 1000, 300);
    Label10 = new QLabel(QStringLiteral("현재는 도입옥수수와 도입대두박만 월별 조회 되며, 수불이 일어나지 않은 일자의 원료는 "
                                        "해당일자에 조회되지 않습니다."),
                         this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    PlaceOnPage(Label10, 3150, 480);
    Msfg9 = MakePageGrid(this, "Msfg9", kControlRowDrop);
    // Both grids get the same drop, as they take turns in the same place.
    Msfg91 = MakePageGrid(this, "Msfg91", kControlRowDrop);
    // Matches the tick box, which starts unticked; the two must agree from the start because the
    // click handler has not run yet.
    Msfg91->hide();
    // Qt emits clicked on user action, not on setChecked, so code that sets the tick must call the
    // handler itself.
    connect(Chk항목합, &QCheckBox::clicked, this, &PageLedger::Chk항목합_Click);
}

void PageLedger::LoadDates(const QDate& today)
{
    Dtp원재료수불->setDate(today);
}

void PageLedger::LayoutGrids()
{
    // One look serves both grids; between the two calls just the header and empty-area colours
    // change, blue for the full ledger and green for the condensed one.
    GridLook look;
    look.back = QColor(255, 255, 255);
    look.foreFixed = QApplication::palette().color(QPalette::HighlightedText);
    look.backSel = QColor(192, 255, 255);
    look.foreSel = QColor(0, 0, 192);
    look.lines = QColor(128, 128, 255);

    look.backFixed = QColor(0, 0, 192);
    look.backBkg = QColor(236, 236, 255);
    LayoutGrid(*Msfg9, {{"No", 500}, {"일자", 1200}, {"원료명", 1200}, {"모선", 2000}, {"전일재고량", 1300}, {"입고/생산", 1200},
               {"투입", 1200}, {"투입차이조정", 1200}, {"폐기출고", 1200}, {"구매입고조정", 1200}, {"하역량조정", 1200}, {"실사", 1200},
               {"현재재고량", 1300}}, look, 0);

    look.backFixed = QColor(0, 128, 0);
    look.backBkg = QColor(227, 255, 231);
    // The first five captions repeat those of the full ledger, which lets Query share its leading
    // columns.
    LayoutGrid(*Msfg91, {{"No", 500}, {"일자", 1200}, {"원료명", 1200}, {"모선", 2000}, {"전일재고량", 1300}, {"입고/생산", 1200},
               {"투입", 1200}, {"현재재고량", 1300}}, look, 0);
}

FlexGrid* PageLedger::ExportGrid()
{
    // Follows the tick box as Query does, so the export takes the grid in view.
    return Chk항목합->isChecked() ? Msfg91 : Msfg9;
}

void PageLedger::Chk항목합_Click()
{
    const bool condensed = Chk항목합->isChecked();
    Msfg91->setVisible(condensed);
    Msfg9->setVisible(!condensed);
}

void PageLedger::Query(const PurchaseFilter& filter)
{
    Q_UNUSED(filter);   // the page reads its own month alone
    RecordSet rs;
    // A failure empties both grids, so swapping them afterwards cannot bring up old lines.
    if (!OpenQuery(LedgerStatement(Dtp원재료수불->date(), ImportedLedgerItems()), rs)) {
        Msfg9->setRows(1);
        Msfg91->setRows(1);
        return;
    }
    const int centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    const QString two = QStringLiteral("#,##0.00");
    // Three tints set apart the opening stock, the movements and the closing stock.
    const QColor before(230, 255, 255), movement(224, 255, 219), after(255, 234, 234);
    // The leading four columns stand alike in both grids.
    static_assert(StockLedgerSumColumn::Day == StockLedgerColumn::Day && StockLedgerSumColumn::Item == StockLedgerColumn::Item
                  && StockLedgerSumColumn::Vessel == StockLedgerColumn::Vessel
                  && StockLedgerSumColumn::Opening == StockLedgerColumn::Opening);
    // The constants of the full ledger are used for both grids here; the assertion above stops the
    // build if the positions drift apart.
    QList<GridColumn> columns{{.col = StockLedgerColumn::Day, .field = "일자", .align = centre},
                              {.col = StockLedgerColumn::Item, .field = "원료", .align = centre},
                              {.col = StockLedgerColumn::Vessel, .field = "모선", .align = centre},
                              {.col = StockLedgerColumn::Opening, .format = two, .align = right, .text = Quantity({"전일재고량"}),
                               .backColor = Back(before)}};
    // One grid is filled per query; the other keeps what it held.
    FlexGrid* grid = Msfg9;
    if (Chk항목합->isChecked()) {
        // The seven movement fields of the full ledger are split without overlap: two into
        // receipts, five into issues. A new kind must be added to one of these sums as well as to
        // the table below. Values are added with the sign they are stored with, and the closing
        // stock is read from the result, not computed.
        grid = Msfg91;
        columns << GridColumn{.col = StockLedgerSumColumn::Received, .format = two, .align = right,
                              .text = Quantity({"입고생산", "하역량조정"}), .backColor = Back(movement)}
                << GridColumn{.col = StockLedgerSumColumn::Issued, .format = two, .align = right,
                              .text = Quantity({"투입", "투입차이조정", "폐기출고", "구매입고조정", "실사조정"}), .backColor = Back(movement)}
                << GridColumn{.col = StockLedgerSumColumn::Closing, .format = two, .align = right, .text = Quantity({"현재재고량"}),
                              .backColor = Back(after)};
    } else {
        // Pairs each movement column with its result field; the loop gives them all the same
        // scaling and tint.
        const std::pair<int, const char*> kinds[] = {
            {StockLedgerColumn::Received, "입고생산"},           {StockLedgerColumn::Input, "투입"},
            {StockLedgerColumn::InputAdjustment, "투입차이조정"}, {StockLedgerColumn::Scrapped, "폐기출고"},
            {StockLedgerColumn::PurchaseAdjustment, "구매입고조정"}, {StockLedgerColumn::UnloadAdjustment, "하역량조정"},
            {StockLedgerColumn::Stocktake, "실사조정"},
        };
        // Scrap differs in format alone: a stored 12345 becomes 123.45 and shows as 123, where the
        // other kinds show 123.45.
        for (const auto& [col, kind] : kinds)
            columns << GridColumn{.col = col,
                                  .format = col == StockLedgerColumn::Scrapped ? QStringLiteral("#,##0") : two,   // scrap in whole numbers
                                  .align = right,
                                  .text = Quantity({QString::fromUtf8(kind)}),
                                  .backColor = Back(movement)};
        columns << GridColumn{.col = StockLedgerColumn::Closing, .format = two, .align = right, .text = Quantity({"현재재고량"}),
                              .backColor = Back(after)};
    }
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*grid, rs, columns, options);
}
