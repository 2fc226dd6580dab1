/*
 * Shows a period's orders in three grids, each opened from the one to its left: items, the
 * customers of an item, and the orders of a customer for that item. Query fills the first grid and
 * writes its period into two labels. The double-clicks read the period back from those labels and
 * the keys from the clicked row, so a detail list belongs to the list on screen even if the
 * frame's dates have changed since. Refilling a grid empties those to its right first, so no
 * details remain from another selection.
 */
#include "page_monthly.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "recordset.h"
#include "routines.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kWhole = QStringLiteral("#,##0");
const QColor kYellow(255, 255, 0);
// The labels' date: the system's date separator is "-".
const QString kLabelDate = QStringLiteral("yyyy-MM-dd");

// Qt makes radio buttons with the same parent exclude each other. The parent box therefore decides
// which buttons form one choice: the three for own volume in one, the two for grouping in the
// other.
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, int left, int width = 1100)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    Place(o, left, 240, width, 270);
    return o;
}

// Kilograms of a group: the unit's weight times the group's sum (no kilograms for another unit).
const char* const kKilos = "(decode(a.sduom,'KG',sum(a.sduorg),'EA',sum(a.sduorg) * 25,'EB',sum(a.sduorg) * 20,"
                           "'EC',sum(a.sduorg) * 15,'ED',sum(a.sduorg) * 10 )) / 100.0 as wt";

// Shared by the three grids, so each list ends in the same kind of yellow total row.
GridFillOptions drillOptions()
{
    GridFillOptions o;
    o.rowHeight = 300;
    o.totalRow = true;
    o.totalBackColor = kYellow;
    o.totalRowHeight = 300;
    return o;
}
} // namespace

PageMonthlyOrders::PageMonthlyOrders(QWidget* parent)
    : ProPage(QStringLiteral("월중 주문량조회"), parent)
{
    setObjectName(QStringLiteral("PageMonthlyOrders"));
    FrameOwn = new QGroupBox(this);
    FrameOwn->setObjectName(QStringLiteral("FrameOwn"));
    PlaceOnPage(FrameOwn, 120, 420, 3600, 600);
    Opt51 = makeOption(FrameOwn, "Opt51", QStringLiteral("전체"), 120);
    Opt52 = makeOption(FrameOwn, "Opt52", QStringLiteral("자물량"), 1200);
    Opt53 = makeOption(FrameOwn, "Opt53", QStringLiteral("자물량제외"), 2280, 1250);
    Opt51->setChecked(true);
    FrameGroup = new QGroupBox(this);
    FrameGroup->setObjectName(QStringLiteral("FrameGroup"));
    PlaceOnPage(FrameGroup, 3840, 420, 2400, 600);
    OPt54 = makeOption(FrameGroup, "OPt54", QStringLiteral("품명별"), 120);
    Opt55 = makeOption(FrameGroup, "Opt55", QStringLiteral("제품별"), 1200);
    OPt54->setChecked(true);

    auto label = [this](const char* name, const QString& text, int left, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        PlaceOnPage(l, left, 600, width, 300);
        return l;
    };
    LblDt1 = label("LblDt1", QString(), 6400, 1300);
    Label19 = label("Label19", QStringLiteral("~"), 7700, 250);
    LblDt2 = label("LblDt2", QString(), 7950, 1300);
    for (QLabel* l : {LblDt1, LblDt2}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }

    auto grid = [this](const char* name, int left, int width) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(g, left, 1110, width, 6800);
        return g;
    };
    // Three grids side by side across the page's width.
    Msfg51 = grid("Msfg51", 90, 6060);
    // Each grid starts 60 after the right edge of the one before: 90 + 6060 + 60 = 6210, and 6210
    // + 6300 + 60 = 12570. A changed width moves all that follows.
    Msfg52 = grid("Msfg52", 6210, 6300);
    Msfg53 = grid("Msfg53", 12570, 6240);
    auto excel = [this](const char* name, int left) {
        auto* b = new QPushButton(QStringLiteral("Excel"), this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(b, left, 630, 900, 360);
        return b;
    };
    // The buttons end flush with the grids they export: 11610 + 900 = 12510 is the right edge of
    // Msfg52, and 17910 + 900 = 18810 that of Msfg53.
    CmdEx51 = excel("CmdEx51", 11610);
    CmdEx52 = excel("CmdEx52", 17910);

    // The row under the mouse is passed on, and the handlers sort out the header and positions
    // outside the rows.
    connect(Msfg51, &FlexGrid::DblClick, this, [this] { Msfg51_DblClick(Msfg51->MouseRow()); });
    connect(Msfg52, &FlexGrid::DblClick, this, [this] { Msfg52_DblClick(Msfg52->MouseRow()); });
    connect(CmdEx51, &QPushButton::clicked, this, &PageMonthlyOrders::CmdEx51_Click);
    connect(CmdEx52, &QPushButton::clicked, this, &PageMonthlyOrders::CmdEx52_Click);
}

void PageMonthlyOrders::ApplyRights(const ProductionRights& rights)
{
    // Only these two options depend on the rights; Opt53 and the grouping options are left as they
    // are.
    Opt51->setEnabled(rights.opt51Enabled);
    Opt52->setEnabled(rights.opt52Enabled);
}

void PageMonthlyOrders::LayoutGrids()
{
    // The kilogram columns hold the month's totals (seven digits with separators) and their headers.
    SetGridHeadings(*Msfg51, {{"No", 500}, {"제품", 800}, {"제품명", 2200}, {"주문량", 800}, {"단위", 450}, {"KG환산", 1100}},
                    300);
    // The last column has no heading and no width. It carries the customer number, which the
    // double-click needs as a key for the orders.
    SetGridHeadings(*Msfg52, {{"No", 500}, {"직매소", 1000}, {"거래처", 1400}, {"제품", 800}, {"주문량", 800},
                              {"단위", 450}, {"KG환산", 950}, {"", 0}},
                    300);
    SetGridHeadings(*Msfg53, {{"No", 500}, {"거래처", 1000}, {"제품", 800}, {"일자", 1000}, {"주문번호", 800},
                              {"주문량", 700}, {"단위", 400}, {"KG환산", 950}},
                    300);
    for (FlexGrid* g : {Msfg51, Msfg52, Msfg53})
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
}

FlexGrid* PageMonthlyOrders::ExportGrid()
{
    return Msfg51;
}

void PageMonthlyOrders::Query(const ProQueryContext& context)
{
    for (FlexGrid* g : {Msfg51, Msfg52, Msfg53})
        g->setRows(1);
    // These labels are more than display: queriedRange parses them again for the detail lists.
    // They must be written in the format it reads.
    LblDt1->setText(context.from.toString(kLabelDate));
    LblDt2->setText(context.to.toString(kLabelDate));
    Frame()->LblItem->clear();

    const bool perItem = Opt55->isChecked();
    // Opt51 is not asked: all orders are the result when neither of the other two is checked.
    const OwnVolume own = Opt52->isChecked() ? OwnVolume::Only : Opt53->isChecked() ? OwnVolume::Without : OwnVolume::All;
    FlexGrid& g = *Msfg51;
    RedrawOff off(g);
    RecordSet rs;
    if (!OpenQuery(MonthlyOrdersQuery(int(ToJulian(context.from)), int(ToJulian(context.to)), perItem,
                                      context.itemCode, context.itemName, own),
                   rs))
        return;
    QList<GridColumn> columns{{.col = MonthlyOrdersColumn::Item, .field = QStringLiteral("sdlitm")},
                              {.col = MonthlyOrdersColumn::ItemName, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral(" 합  계")}};
    // Quantity and unit are filled only when grouping by product; by item name the two cells stay
    // empty. The quantity has no total in either case, since rows can be in different units. Only
    // the converted kilograms are added up.
    if (perItem)
        columns << GridColumn{.col = MonthlyOrdersColumn::Quantity, .field = QStringLiteral("qty"), .format = kWhole}
                << GridColumn{.col = MonthlyOrdersColumn::Unit, .field = QStringLiteral("sduom")};
    // A group without kilograms (a unit outside the five) shows an empty cell and counts 0.
    columns << GridColumn{.col = MonthlyOrdersColumn::Weight, .field = QStringLiteral("wt"), .format = kWhole, .total = GridTotal::Sum};
    GridFillOptions options = drillOptions();
    FillGrid(g, rs, columns, options);
    rs.close();
}

// Before the first query the labels are empty, no valid date can be read and the result is false;
// the two outputs are then left untouched. If the list was queried for 2024-03-01 to 2024-03-31
// and the frame's dates are moved to April, the details still cover March.
bool PageMonthlyOrders::queriedRange(int* fromJulian, int* toJulian) const
{
    const QDate from = QDate::fromString(LblDt1->text(), kLabelDate);
    const QDate to = QDate::fromString(LblDt2->text(), kLabelDate);
    if (!from.isValid() || !to.isValid())
        return false;
    *fromJulian = int(ToJulian(from));
    *toJulian = int(ToJulian(to));
    return true;
}

void PageMonthlyOrders::Msfg51_DblClick(int row)
{
    // Emptied before the row is checked, so a double-click on the header clears both detail lists.
    Msfg52->setRows(1);
    Msfg53->setRows(1);
    if (row < 1 || row >= Msfg51->Rows())
        return;
    const QString item = Msfg51->TextMatrix(row, MonthlyOrdersColumn::Item).trimmed();
    int from = 0, to = 0;
    // This also stops the total row: its caption stands in the name column, so its item cell is
    // empty.
    if (item.isEmpty() || !queriedRange(&from, &to))
        return;
    RedrawOff off(*Msfg52);
    RecordSet rs;
    if (!OpenQuery(MonthlyItemCustomersQuery(from, to, item), rs))
        return;
    FillGrid(*Msfg52, rs,
             {{.col = MonthlyItemCustomersColumn::BizUnit, .field = QStringLiteral("sdemcu")},
              {.col = MonthlyItemCustomersColumn::CustomerName, .field = QStringLiteral("usnm")},
              {.col = MonthlyItemCustomersColumn::Item, .field = QStringLiteral("sdlitm"), .totalText = QStringLiteral(" 합계")},
              {.col = MonthlyItemCustomersColumn::Quantity, .field = QStringLiteral("qty"), .format = kWhole},
              {.col = MonthlyItemCustomersColumn::Unit, .field = QStringLiteral("sduom")},
              {.col = MonthlyItemCustomersColumn::Weight, .field = QStringLiteral("wt"), .format = kWhole, .total = GridTotal::Sum},
              {.col = MonthlyItemCustomersColumn::Customer, .field = QStringLiteral("sdan8")}},
             drillOptions());
    rs.close();
}

void PageMonthlyOrders::Msfg52_DblClick(int row)
{
    Msfg53->setRows(1);
    if (row < 1 || row >= Msfg52->Rows())
        return;
    const QString item = Msfg52->TextMatrix(row, MonthlyItemCustomersColumn::Item).trimmed();
    bool numbered = false;
    // In this grid the total row has its caption in the item column, so the item cannot tell it
    // apart. Its customer cell is empty, though, and an empty text does not convert to a number,
    // so numbered becomes false and the row is ignored.
    const qint64 customer = Msfg52->TextMatrix(row, MonthlyItemCustomersColumn::Customer).trimmed().toLongLong(&numbered);
    int from = 0, to = 0;
    if (!numbered || !queriedRange(&from, &to))
        return;
    RedrawOff off(*Msfg53);
    RecordSet rs;
    if (!OpenQuery(MonthlyCustomerOrdersQuery(from, to, item, customer), rs))
        return;
    // The last level: the order rows open nothing further, and the total caption stands in the day
    // column.
    FillGrid(*Msfg53, rs,
             {{.col = MonthlyCustomerOrdersColumn::Customer, .field = QStringLiteral("usnm")},
              {.col = MonthlyCustomerOrdersColumn::Item, .field = QStringLiteral("sdlitm")},
              {.col = MonthlyCustomerOrdersColumn::Day, .field = QStringLiteral("sdtrdj"), .totalText = QStringLiteral(" 합계")},
              {.col = MonthlyCustomerOrdersColumn::Order, .field = QStringLiteral("sddoco")},
              {.col = MonthlyCustomerOrdersColumn::Quantity, .field = QStringLiteral("qty"), .format = kWhole},
              {.col = MonthlyCustomerOrdersColumn::Unit, .field = QStringLiteral("sduom")},
              {.col = MonthlyCustomerOrdersColumn::Weight, .field = QStringLiteral("wt"), .format = kWhole, .total = GridTotal::Sum}},
             drillOptions());
    rs.close();
}

void PageMonthlyOrders::CmdEx51_Click()
{
    // This button exports the middle grid; the first one is handed out by ExportGrid. What
    // GridToExcel leaves in lastCol is not used.
    int lastCol = 0;
    GridToExcel(*Msfg52, lastCol);
}

void PageMonthlyOrders::CmdEx52_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg53, lastCol);
}
