/*
 * Reads the server's dates first and derives from them the periods of two separate views: weekday
 * figures per item with a customer breakdown, and a comparison of two periods. Query,
 * Msfg7_DblClick and Cmd73_Click each read the dates afresh, so no period is kept between clicks.
 * Query fills Msfg7 and empties Msfg71, which a double-click on an item row then fills. The
 * comparison lives in a group box laid over both grids, shown by the check box and filled by its
 * own button. The SQL comes from the query builders; here the results are mapped to grid columns.
 */
#include "page_prevmonth.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "picturebutton.h"
#include "recordset.h"
#include "routines.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// Serves both ways: it parses the day texts the date queries return and writes the periods into
// the labels. It must match the yyyymmdd those queries ask the database for.
const QString kDay = QStringLiteral("yyyyMMdd");
const QColor kGreen(183, 240, 177);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

// A null, empty or malformed text gives an invalid QDate rather than an error, so the callers test
// isValid before they use the day.
QDate dayOf(const RecordSet& rs, int col)
{
    return QDate::fromString(rs.text(col), kDay);
}

int julian(const QDate& d)
{
    return int(ToJulian(d));
}

// The palette is copied, changed and set back, because the widget hands out its own as read-only.
// Both text roles are set so that one helper serves the check box and the label.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

} // namespace

// Takes the four days by column position, so it depends on the column order of PrevMonthDaysQuery.
// The struct may be partly filled when the result is false and must not be used then.
bool ReadPrevMonthDays(PrevMonthDays* days)
{
    RecordSet rs;
    if (!OpenQuery(PrevMonthDaysQuery(), rs))
        return false;
    days->today = dayOf(rs, 0);
    days->monthAgo = dayOf(rs, 1);
    days->previousFirst = dayOf(rs, 2);
    days->previousLast = dayOf(rs, 3);
    rs.close();
    // One unreadable day is enough to fail, since adding days to an invalid date gives another
    // invalid date and the windows would have no bounds.
    return days->today.isValid() && days->monthAgo.isValid() && days->previousFirst.isValid()
        && days->previousLast.isValid();
}

// The two periods meet without gap or overlap. With today 20 May 2024 the first choice gives 1 to
// 30 April against 1 to 20 May; with lastFifteen, dt3 is 5 May, dt2 is 4 May and dt1, one month
// before dt3, is 5 April.
bool ReadComparePeriods(const PrevMonthDays& days, bool lastFifteen, ComparePeriods* p)
{
    p->dt4 = days.today;
    if (!lastFifteen) {
        p->dt1 = days.previousFirst;
        p->dt2 = days.previousLast;
        p->dt3 = QDate(days.today.year(), days.today.month(), 1);
        return true;
    }
    p->dt2 = days.today.addDays(-16);
    p->dt3 = days.today.addDays(-15);
    // The step of one month is left to the database, so months of different length follow the same
    // rule here as in PrevMonthDaysQuery.
    RecordSet rs;
    if (!OpenQuery(MonthBeforeQuery(p->dt3), rs))
        return false;
    p->dt1 = dayOf(rs, 0);
    rs.close();
    return p->dt1.isValid();
}

PagePrevMonth::PagePrevMonth(QWidget* parent)
    : ProPage(QStringLiteral("전월 주문량"), parent)
{
    setObjectName(QStringLiteral("PagePrevMonth"));
    Cmd71 = PictureButton(this, "Cmd71", QStyle::SP_DialogSaveButton, QString(), QStringLiteral("엑셀로 저장"));
    PlaceOnPage(Cmd71, 120, 450, 450, 420);
    Label28 = new QLabel(QStringLiteral("3일전 기준 한달데이타"), this);
    Label28->setObjectName(QStringLiteral("Label28"));
    PlaceOnPage(Label28, 700, 520, 2600, 300);
    Chk전당월 = new QCheckBox(QStringLiteral("전월대비 당월 주문량 조회"), this);
    Chk전당월->setObjectName(QStringLiteral("Chk전당월"));
    setTextColour(Chk전당월, kBlue);
    PlaceOnPage(Chk전당월, 3500, 510, 3200, 300);
    Cmd72 = PictureButton(this, "Cmd72", QStyle::SP_DialogSaveButton, QString(), QStringLiteral("엑셀로 저장"));
    PlaceOnPage(Cmd72, 7800, 450, 450, 420);
    Msfg7 = new FlexGrid(this);
    Msfg7->setObjectName(QStringLiteral("Msfg7"));
    PlaceOnPage(Msfg7, 120, 930, 7500, 6900);
    Msfg71 = new FlexGrid(this);
    Msfg71->setObjectName(QStringLiteral("Msfg71"));
    PlaceOnPage(Msfg71, 7800, 930, 10300, 6900);

    Fme전당월 = new QGroupBox(QStringLiteral("전월대비 당월 주문량"), this);
    KeepGridsInside(Fme전당월);
    Fme전당월->setObjectName(QStringLiteral("Fme전당월"));
    // Without a filled background the grids under the frame would show through between its
    // controls.
    Fme전당월->setAutoFillBackground(true);
    // Over both grids.
    PlaceOnPage(Fme전당월, 120, 930, 17980, 6900);
    Cmd73 = new QPushButton(QStringLiteral("주문량 조회"), Fme전당월);
    Cmd73->setObjectName(QStringLiteral("Cmd73"));
    Place(Cmd73, 150, 330, 1400, 420);
    Command4 = PictureButton(Fme전당월, "Command4", QStyle::SP_DialogSaveButton, QString(), QStringLiteral("엑셀로 저장"));
    Place(Command4, 1650, 330, 450, 420);
    Opt73 = new QRadioButton(QStringLiteral("전월과 당월비교"), Fme전당월);
    Opt73->setObjectName(QStringLiteral("Opt73"));
    Place(Opt73, 2300, 300, 2300, 270);
    Opt74 = new QRadioButton(QStringLiteral("45일전한달과 15일전 비교"), Fme전당월);
    Opt74->setObjectName(QStringLiteral("Opt74"));
    Place(Opt74, 2300, 570, 2900, 270);
    // One button of the pair must be set from the start, as Cmd73_Click looks at Opt74 alone and
    // takes its unticked state as the calendar-month comparison.
    Opt73->setChecked(true);
    LblDt12 = new QLabel(Fme전당월);
    LblDt12->setObjectName(QStringLiteral("LblDt12"));
    Place(LblDt12, 5400, 300, 2600, 270);
    LblDt34 = new QLabel(Fme전당월);
    LblDt34->setObjectName(QStringLiteral("LblDt34"));
    setTextColour(LblDt34, kBlue);
    Place(LblDt34, 5400, 570, 2600, 270);
    Msfg72 = new FlexGrid(Fme전당월);
    Msfg72->setObjectName(QStringLiteral("Msfg72"));
    Place(Msfg72, 150, 930, 12200, 5800);
    Fme전당월->hide();

    connect(Chk전당월, &QCheckBox::clicked, this, &PagePrevMonth::Chk전당월_Click);
    connect(Cmd71, &QToolButton::clicked, this, &PagePrevMonth::Cmd71_Click);
    connect(Cmd72, &QToolButton::clicked, this, &PagePrevMonth::Cmd72_Click);
    connect(Command4, &QToolButton::clicked, this, &PagePrevMonth::Command4_Click);
    connect(Cmd73, &QPushButton::clicked, this, &PagePrevMonth::Cmd73_Click);
    // The row double-clicked, which the click has selected (0 on the header).
    connect(Msfg7, &FlexGrid::DblClick, this, [this] { Msfg7_DblClick(Msfg7->MouseRow()); });
}

void PagePrevMonth::LayoutGrids()
{
    SetGridHeadings(*Msfg7, {{"No", 500}, {"제품", 1000}, {"제품명", 2000}, {"요일", 500}, {"평균물량", 1000},
                             {"횟수", 500}, {"전체물량", 1000}},
                    300);
    SetGridHeadings(*Msfg71, {{"No", 500}, {"거래처", 800}, {"거래처명", 2000}, {"제품", 1000}, {"제품명", 2000},
                              {"요일", 500}, {"평균물량", 1000}, {"횟수", 500}, {"전체물량", 1000}},
                    300);
    SetGridHeadings(*Msfg72, {{"No", 500}, {"제품", 1000}, {"제품명", 2000}, {"요일", 800}, {"전월평균", 1200},
                              {"전월횟수", 800}, {"전월물량", 1200}, {"당월물량", 1200}, {"당월횟수", 800}},
                    300);
    for (FlexGrid* g : {Msfg7, Msfg71, Msfg72})
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
    Msfg7->setColAlignment(3, flexAlignCenterCenter);
    Msfg71->setColAlignment(5, flexAlignCenterCenter);
    Msfg72->setColAlignment(3, flexAlignCenterCenter);
}

FlexGrid* PagePrevMonth::ExportGrid()
{
    return Msfg7;
}

// The context supplies the item filters only; its date range is not used. With today 20 May the
// window runs from 18 April (20 April less two days) to 17 May.
void PagePrevMonth::Query(const ProQueryContext& context)
{
    // The customer rows belong to an item of the old list, so they go before the new one is read.
    Msfg71->setRows(1);
    FlexGrid& g = *Msfg7;
    RedrawOff off(g);
    // Cut to the heading row before anything is read, so a failed read leaves an empty grid and
    // not figures of an earlier query.
    g.setRows(1);
    PrevMonthDays days;
    if (!ReadPrevMonthDays(&days))
        return;
    RecordSet rs;
    if (!OpenQuery(PrevMonthQuery(days.windowFrom(), days.windowTo(), context.itemCode, context.itemName), rs))
        return;
    const QString whole = QStringLiteral("#,##0");
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(g, rs,
             {{.col = PrevMonthColumn::Item, .field = QStringLiteral("제품")},
              {.col = PrevMonthColumn::ItemName, .field = QStringLiteral("제품명")},
              {.col = PrevMonthColumn::Weekday, .field = QStringLiteral("요일")},
              {.col = PrevMonthColumn::Average, .field = QStringLiteral("평균물량"), .format = whole},
              {.col = PrevMonthColumn::Count, .field = QStringLiteral("횟수")},
              {.col = PrevMonthColumn::Total, .field = QStringLiteral("전체물량"), .format = whole}},
             options);
    rs.close();
}

// Reads the dates again instead of keeping those of Query. The item code comes from the grid cell,
// so the row must be a data row; row 0 and rows past the end are ignored.
void PagePrevMonth::Msfg7_DblClick(int row)
{
    if (row < 1 || row >= Msfg7->Rows())
        return;
    const QString item = Msfg7->TextMatrix(row, PrevMonthColumn::Item).trimmed();
    RedrawOff off(*Msfg71);
    // The old customers are cleared before the tests below, so an empty item cell or a failed read
    // ends with an empty grid.
    Msfg71->setRows(1);
    PrevMonthDays days;
    if (item.isEmpty() || !ReadPrevMonthDays(&days))
        return;
    RecordSet rs;
    if (!OpenQuery(PrevMonthCustomersQuery(days.windowFrom(), days.windowTo(), item), rs))
        return;
    using namespace PrevMonthCustomerColumn;
    // Pairs a grid column with the query's column alias. The aliases are not the headings: the
    // query says 고객 where the grid shows 거래처.
    const std::pair<int, const char*> fields[] = {{Customer, "고객"}, {CustomerName, "고객명"}, {Item, "제품"},
                                                  {ItemName, "제품명"}, {Weekday, "요일"},      {Average, "평균물량"},
                                                  {Count, "횟수"},      {Total, "전체물량"}};
    QList<GridColumn> columns;
    for (const auto& [col, field] : fields)
        columns << GridColumn{.col = col, .field = QString::fromUtf8(field)};
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg71, rs, columns, options);
    rs.close();
}

// The frame shares its place with both grids, so it is raised when shown to lie on top of them.
// Label28 describes the window of the first view and is hidden while the comparison is up.
void PagePrevMonth::Chk전당월_Click()
{
    const bool ticked = Chk전당월->isChecked();
    Fme전당월->setVisible(ticked);
    if (ticked)
        Fme전당월->raise();
    Label28->setVisible(!ticked);
}

void PagePrevMonth::Cmd71_Click()
{
    // GridToExcel wants a variable for the last column; the value is not used afterwards.
    int lastCol = 0;
    GridToExcel(*Msfg7, lastCol);
}

void PagePrevMonth::Cmd72_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg71, lastCol);
}

void PagePrevMonth::Command4_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg72, lastCol);
}

// Reads the days, derives the two periods, runs the comparison and fills the grid. If the days or
// periods cannot be read, it returns before the grid or the labels are touched.
void PagePrevMonth::Cmd73_Click()
{
    BusyCursor busy;
    PrevMonthDays days;
    ComparePeriods periods;
    if (!ReadPrevMonthDays(&days) || !ReadComparePeriods(days, Opt74->isChecked(), &periods))
        return;
    RecordSet rs;
    if (!OpenQuery(PrevMonthCompareQuery(periods), rs)) {
        Msfg72->setRows(1);
        return;
    }
    const QString whole = QStringLiteral("###,##0");
    // Wraps a fixed colour in the per-record function that a grid column expects. Green marks the
    // earlier period's count and weight, yellow the later one's.
    auto colour = [](const QColor& c) { return [c](const RecordSet&) { return c; }; };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg72, rs,
             {{.col = PrevMonthCompareColumn::Item, .field = QStringLiteral("제품")},
              {.col = PrevMonthCompareColumn::ItemName, .field = QStringLiteral("제품명")},
              {.col = PrevMonthCompareColumn::Weekday, .field = QStringLiteral("요일")},
              {.col = PrevMonthCompareColumn::LastAverage, .field = QStringLiteral("전월평균"), .format = whole},
              {.col = PrevMonthCompareColumn::LastCount, .field = QStringLiteral("전월횟수"), .backColor = colour(kGreen)},
              {.col = PrevMonthCompareColumn::LastWeight, .field = QStringLiteral("전월물량"), .format = whole, .backColor = colour(kGreen)},
              {.col = PrevMonthCompareColumn::ThisWeight, .field = QStringLiteral("당월물량"), .format = whole, .backColor = colour(kYellow)},
              {.col = PrevMonthCompareColumn::ThisCount, .field = QStringLiteral("당월횟수"), .backColor = colour(kYellow)}},
             options);
    rs.close();
    // Written after the fill and from the same periods object, so the labels name the days the
    // figures were summed over.
    LblDt12->setText(periods.dt1.toString(kDay) + QStringLiteral(" ~ ") + periods.dt2.toString(kDay));
    LblDt34->setText(periods.dt3.toString(kDay) + QStringLiteral(" ~ ") + periods.dt4.toString(kDay));
}
