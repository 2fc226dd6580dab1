/*
 * Fills a grid of period totals per store or per salesman and drills down from it: a double click
 * on a row opens a customer summary, and a double click on a customer there fills the credit
 * labels below. Each fill takes the shared filter from the context, checks the store and region,
 * opens a statement from periodtotals and hands the record set to FillGrid with a column list. The
 * kind of rows in the main grid is kept as a tag, because the drill-down has to know whether a
 * row's key is a store or a salesman. A second panel shows totals by customer group. Both frames
 * are moved by drag and drop, which the event filter handles together with the main grid's
 * viewport.
 */
#include "periodtotalspage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "periodtotalsquery.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "servercalendar.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;
namespace PeriodTotalsColumn = periodtotals::PeriodTotalsColumn;
namespace PeriodCustomerColumn = periodtotals::PeriodCustomerColumn;
namespace MonthByGroupColumn = periodtotals::MonthByGroupColumn;

namespace {
const QColor kYellow{255, 255, 0};
// Private drag format: its presence tells the grid that a frame of the page is being dragged, and
// its data is the frame's object name in UTF-8.
const char* const kFrameMime = "application/x-xov-frame";
const char* const kModeTag = "Tag";
const QString kSummaryCaption = QStringLiteral("▒ 거래처별 실적집계 ▒");

// Column read straight from a field and summed in the total row. The format argument applies to
// the rows only; the total keeps its own fixed format.
GridColumn amount(int col, const char* field, const QString& format)
{
    return GridColumn{.col = col, .field = QString::fromLatin1(field), .format = format, .total = GridTotal::Sum,
                      .totalFormat = QStringLiteral("###,##0")};
}

// A sum of two fields, null ones counting 0.
GridColumn sumOf(int col, const char* a, const char* b, const QString& format)
{
    // The names are turned into QStrings that the lambda captures by value, so it does not depend
    // on the caller's pointers when FillGrid calls it for each record.
    const QString fa = QString::fromLatin1(a), fb = QString::fromLatin1(b);
    return GridColumn{.col = col, .format = format,
                      .text = [fa, fb](const RecordSet& r) {
                          // The addition and the rounding both report failure, and either one
                          // leaves the cell empty instead of showing a partial sum. With 1000.50
                          // and 100.25 the text is that of 1100.75.
                          Decimal sum = FigureOf(r, fa);
                          return sum.add(FigureOf(r, fb)) && sum.roundTo(2) ? sum.text() : QString();
                      },
                      .total = GridTotal::Sum, .totalFormat = QStringLiteral("###,##0")};
}

// Shared by the three fills of the page. The total row matters beyond its looks: Msfg1_DblClick
// counts on the last row being the total and leaves it out.
GridFillOptions totalsOptions()
{
    GridFillOptions o;
    o.rowHeight = 270;
    o.totalRow = true;
    o.totalRowHeight = 270;
    o.totalBackColor = kYellow;
    o.widenToFit = false;
    return o;
}

// Right-aligned blue label that starts empty; the handlers of the summary frame fill and clear it.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* l = Make<QLabel>(parent, name, QString());
    l->setStyleSheet(QStringLiteral("color: blue"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Called once for the layout and again before each customer summary, because that fill ends by
// setting the width of the customer number column to 0.
void setSummaryHeaders(FlexGrid& g)
{
    sale2::SetHeaders(g, QList<Header>{{"No", 500}, {"직매소", 1200}, {"거래처", 2000}, {"실중량", 1250}, {"공급가액", 1400},
                                       {"부가세액", 1300}, {"판매합계", 1400}, {"현금입금", 1400}, {"어음입금", 1400},
                                       {"입금합계", 1400}, {QString(), 1000}});
}
} // namespace

// Builds the controls first and installs the event filters last. The filter compares each watched
// object with Msfg1's viewport and Label40, so both must exist before the first filtered event
// arrives.
PeriodTotalsPage::PeriodTotalsPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("기간별실적집계"), context, parent)
{
    setObjectName(QStringLiteral("PeriodTotalsPage"));
    Fme직매소담당자구분 = Make<QGroupBox>(this, "Fme직매소담당자구분", QString());
    PlaceOnPage(Fme직매소담당자구분, 120, 380, 2400, 340);
    Opt직매소 = Make<QRadioButton>(Fme직매소담당자구분, "Opt직매소", QStringLiteral("직매소별"));
    Opt직매소->setChecked(true);
    Place(Opt직매소, 90, 50, 1100, 240);
    Opt담당자 = Make<QRadioButton>(Fme직매소담당자구분, "Opt담당자", QStringLiteral("담당자별"));
    Place(Opt담당자, 1200, 50, 1100, 240);
    Chk02 = Make<QCheckBox>(this, "Chk02", QString());
    Chk02->hide();
    CmdNu = Make<QPushButton>(this, "CmdNu", QStringLiteral("당월내역조회"));
    PlaceOnPage(CmdNu, 2700, 390, 1300, 315);
    CmdNu->hide();
    ChkNu = Make<QCheckBox>(this, "ChkNu", QString());
    ChkNu->hide();

    // Created before the two frames, so that as a sibling it lies beneath them; they are meant to
    // float over the grid.
    Msfg1 = Make<FlexGrid>(this, "Msfg1");
    PlaceOnPage(Msfg1, 60, 750, 13200, 7815);

    FmeNu = Make<QGroupBox>(this, "FmeNu", QString());
    KeepGridsInside(FmeNu);
    // The selector names this one frame, which keeps the dark background and the missing border
    // from spreading to the controls inside it.
    FmeNu->setStyleSheet(QStringLiteral("QGroupBox#FmeNu { background: rgb(0,0,192); border: none; margin: 0; }"));
    PlaceOnPage(FmeNu, 2000, 1200, 9000, 4000);
    FmeNu->hide();
    Opt21 = Make<QRadioButton>(FmeNu, "Opt21", QStringLiteral("당월기준"));
    Opt21->setChecked(true);
    Place(Opt21, 120, 60, 1200, 240);
    Option1 = Make<QRadioButton>(FmeNu, "Option1", QStringLiteral("입력일기준"));
    Place(Option1, 1400, 60, 1400, 240);
    // The captions are drawn on the dark blue of the frame, so their text colour is set to white.
    for (QRadioButton* o : {Opt21, Option1}) {
        QPalette white = o->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        o->setPalette(white);
    }
    CmdNuEx = Make<QPushButton>(FmeNu, "CmdNuEx", QStringLiteral("엑 셀"));
    Place(CmdNuEx, 7300, 30, 1000, 300);
    Label40 = Make<QLabel>(FmeNu, "Label40", QStringLiteral("ⓧ"));
    Label40->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent"));
    Label40->setCursor(Qt::PointingHandCursor);
    Place(Label40, 8550, 40, 300, 260);
    Msfg11 = Make<FlexGrid>(FmeNu, "Msfg11");
    Place(Msfg11, 60, 400, 8880, 3540);

    FrmSDt = Make<QGroupBox>(this, "FrmSDt", kSummaryCaption);
    KeepGridsInside(FrmSDt);
    FrmSDt->setStyleSheet(QStringLiteral("QGroupBox#FrmSDt { background: rgb(254,255,232); font-weight: bold; }"
                                         "QGroupBox#FrmSDt::title { color: rgb(0,0,255); }"));
    FrmSDt->setAutoFillBackground(true);
    PlaceOnPage(FrmSDt, 180, 3040, 13635, 4545);
    FrmSDt->hide();
    CmdSDt = Make<QPushButton>(FrmSDt, "CmdSDt", QStringLiteral("EXCEL"));
    Place(CmdSDt, 11300, 120, 1000, 300);
    CmdSdtex = Make<QPushButton>(FrmSDt, "CmdSdtex", QStringLiteral("닫기"));
    Place(CmdSdtex, 12400, 120, 1000, 300);
    MsfgSdt = Make<FlexGrid>(FrmSDt, "MsfgSdt");
    Place(MsfgSdt, 60, 460, 13515, 3600);
    // A child of FrmSDt, so the credit line is shown, hidden and dragged along with the summary.
    frmHando = Make<QGroupBox>(FrmSDt, "frmHando", QString());
    frmHando->setStyleSheet(QStringLiteral("QGroupBox#frmHando { background: rgb(192,255,192); border: none; }"));
    Place(frmHando, 60, 4100, 13515, 380);
    LblAn8 = valueLabel(frmHando, "LblAn8");
    Place(LblAn8, 60, 60, 2800, 260);
    // The fixed captions stay local: their text does not change after this, and the parent widget
    // owns and deletes them.
    auto* misu = Make<QLabel>(frmHando, "Label_misu", QStringLiteral("현재 미수금"));
    Place(misu, 3100, 60, 1100, 260);
    LblMisu = valueLabel(frmHando, "LblMisu");
    Place(LblMisu, 4200, 60, 1800, 260);
    auto* hando = Make<QLabel>(frmHando, "Label_hando", QStringLiteral("한도액"));
    hando->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
    Place(hando, 6300, 60, 800, 260);
    LblHando = valueLabel(frmHando, "LblHando");
    Place(LblHando, 7100, 60, 1800, 260);
    auto* left = Make<QLabel>(frmHando, "Label_jhando", QStringLiteral("잔여한도액"));
    Place(left, 9200, 60, 1100, 260);
    LblJHando = valueLabel(frmHando, "LblJHando");
    Place(LblJHando, 10300, 60, 1800, 260);

    // The clicked signal is sent for the user's clicks but not for setChecked, so checking the
    // default button above runs no handler.
    connect(Opt직매소, &QRadioButton::clicked, this, &PeriodTotalsPage::Opt직매소_Click);
    connect(Opt담당자, &QRadioButton::clicked, this, &PeriodTotalsPage::Opt담당자_Click);
    connect(Msfg1, &FlexGrid::DblClick, this, &PeriodTotalsPage::Msfg1_DblClick);
    connect(MsfgSdt, &FlexGrid::Click, this, &PeriodTotalsPage::MsfgSdt_Click);
    connect(MsfgSdt, &FlexGrid::DblClick, this, &PeriodTotalsPage::MsfgSdt_DblClick);
    connect(CmdSDt, &QPushButton::clicked, this, &PeriodTotalsPage::CmdSDt_Click);
    connect(CmdSdtex, &QPushButton::clicked, this, &PeriodTotalsPage::CmdSdtex_Click);
    connect(CmdNu, &QPushButton::clicked, this, &PeriodTotalsPage::CmdNu_Click);
    connect(CmdNuEx, &QPushButton::clicked, this, &PeriodTotalsPage::CmdNuEx_Click);
    // A QLabel has no clicked signal, so the close mark gets its clicks through the event filter.
    Label40->installEventFilter(this);
    SumSelections(Msfg11);

    // The frames drag themselves; the grid takes their drop.
    for (QWidget* frame : {static_cast<QWidget*>(FrmSDt), static_cast<QWidget*>(FmeNu)})
        frame->installEventFilter(this);
    // Drag events over a scroll area arrive at its viewport, so the viewport has to accept drops
    // and carry the filter as well.
    Msfg1->setAcceptDrops(true);
    Msfg1->viewport()->setAcceptDrops(true);
    Msfg1->viewport()->installEventFilter(this);
}

// Sets the starting captions and widths. The main grid begins with the store captions, matching
// the button checked in the constructor; the date column has width 0 and stays out of sight.
void PeriodTotalsPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg1, QList<Header>{{"No", 500}, {"일자", 0}, {"직매소코드", 1000}, {"직매소", 1500}, {"실중량", 1350},
                                            {"공급가액", 1350}, {"부가세액", 1500}, {"판매합계", 1500}, {"현금입금", 1500},
                                            {"어음입금", 1500}, {"입금합계", 1500}});
    sale2::SetHeaders(*Msfg11, QList<Header>{{"No", 400}, {"직매소", 1300}, {"당일실중량", 1250}, {"당일반올림", 1250},
                                             {"당월실중량", 1350}, {"당월반올림", 1350}, {"당월판매합계", 1600}});
    setSummaryHeaders(*MsfgSdt);
}

// Leaves 3150 twips of the window height for what is not grid: a height of 12000 asks for 8850.
void PeriodTotalsPage::FitHeight(int h)
{
    AskHeight(Msfg1, h - 3150);
}

// Keeps 500 twips of the width free: a width of 15000 asks for 14500.
void PeriodTotalsPage::FitWidth(int w)
{
    AskWidth(Msfg1, w - 500);
}

// The tag is a dynamic property of the mode frame. While it is unset the property is an invalid
// QVariant, whose toString gives an empty string.
QString PeriodTotalsPage::ModeTag() const
{
    return Fme직매소담당자구분->property(kModeTag).toString();
}

void PeriodTotalsPage::setModeTag(const QString& tag)
{
    Fme직매소담당자구분->setProperty(kModeTag, tag);
}

// Runs the main query for the checked mode. The old rows are cleared before the store check and
// the query, so after a failure the grid is empty and does not show rows of an earlier filter.
void PeriodTotalsPage::CmdS_Click()
{
    const Sale2Filter f = Context().Filter();
    // daysTo does not count the first day. In a common year 1 January to 3 May gives 122 and
    // passes, while 4 May gives 123 and is refused. The test comes first, so a refusal leaves the
    // page as it was.
    if (f.start.daysTo(f.end) >= 123) {
        MsgBox(QStringLiteral("주문횟수가 많아 최대 3개월간만 조회됩니다."), MsgButton::Ok);
        return;
    }
    Context().ShowPage(2);
    Msfg1->setRows(1);
    // The open customer summary belongs to the rows just removed, so it is emptied and closed with
    // them.
    CmdSdtex_Click();
    Context().RowCountLabel()->clear();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    Msfg1->setColWidth(PeriodTotalsColumn::Day, 0);
    // Read once, so that the statement, the columns and the tag below all agree on the same mode.
    const bool bySalesman = !Opt직매소->isChecked();
    periodtotals::Scope scope;
    scope.store = f.store;
    scope.region = f.region;
    RecordSet rs;
    if (!OpenQuery(periodtotals::Query(f, bySalesman ? periodtotals::Level::Salesmen : periodtotals::Level::Stores, scope), rs))
        return;
    BusyCursor busy;
    const QString n0 = QStringLiteral("#,##0");
    // Only the key and name columns depend on the mode; both statements deliver the figures under
    // the same field names, including the sums hap and iphap.
    const QList<GridColumn> columns{
        bySalesman ? GridColumn{.col = PeriodTotalsColumn::Key, .field = QStringLiteral("담당자")}
                   : GridColumn{.col = PeriodTotalsColumn::Key, .text = [](const RecordSet& r) { return r.text(QStringLiteral("sdemcu")).trimmed(); }},
        {.col = PeriodTotalsColumn::Name, .field = bySalesman ? QStringLiteral("이름") : QStringLiteral("sdemcum"), .totalText = QStringLiteral("  합계")},
        amount(PeriodTotalsColumn::Weight, "wt", n0),
        amount(PeriodTotalsColumn::Amount, "sdaexp", n0),
        amount(PeriodTotalsColumn::Vat, "tax1", n0),
        amount(PeriodTotalsColumn::Total, "hap", n0),
        amount(PeriodTotalsColumn::Cash, "cash", n0),
        amount(PeriodTotalsColumn::Bills, "credit", n0),
        amount(PeriodTotalsColumn::Received, "iphap", n0),
    };
    FillGrid(*Msfg1, rs, columns, totalsOptions());
    // Set only once the rows are in the grid. The user may click the other mode button afterwards
    // without a new query, and the tag then still describes the rows on display.
    setModeTag(bySalesman ? QStringLiteral("2") : QStringLiteral("1"));
}

// Changes the two captions and nothing else; the rows wait for the next CmdS_Click. That method
// does not write these captions, so they depend on this handler and its counterpart.
void PeriodTotalsPage::Opt직매소_Click()
{
    Msfg1->setTextMatrix(0, PeriodTotalsColumn::Key, QStringLiteral("직매소코드"));
    Msfg1->setTextMatrix(0, PeriodTotalsColumn::Name, QStringLiteral("직매소"));
}

void PeriodTotalsPage::Opt담당자_Click()
{
    Msfg1->setTextMatrix(0, PeriodTotalsColumn::Key, QStringLiteral("담당사번"));
    Msfg1->setTextMatrix(0, PeriodTotalsColumn::Name, QStringLiteral("담당직원"));
}

// Opens the customer summary for the row under the mouse, using the row's key as the scope of a
// query at customer level.
void PeriodTotalsPage::Msfg1_DblClick()
{
    const int row = Msfg1->MouseRow();
    // Leaves out the heading in row 0 and the total in the last row. With five stores Rows() is 7,
    // so rows 1 to 5 pass and row 6 does not.
    if (row <= 0 || row >= Msfg1->Rows() - 1)
        return;
    // Read afresh, so the summary follows the dates and conditions as they stand at the double
    // click.
    const Sale2Filter f = Context().Filter();
    // The store chosen above the grid must be one of the user's, as for the period query.
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    setSummaryHeaders(*MsfgSdt);
    FrmSDt->show();
    FrmSDt->raise();
    MsfgSdt->setRows(1);
    periodtotals::Scope scope;
    // Decided by the tag and not by the radio buttons, which may have been switched since the
    // fill.
    const bool salesmanRow = ModeTag() == u"2";
    if (salesmanRow) {
        scope.bySalesman = true;
        scope.salesman = Msfg1->TextMatrix(row, PeriodTotalsColumn::Key).trimmed();
    } else {
        // A store chosen in the filter takes precedence; without one the store code of the row
        // limits the customers.
        scope.store = f.store.isEmpty() ? Msfg1->TextMatrix(row, PeriodTotalsColumn::Key).trimmed() : f.store;
    }
    RecordSet rs;
    if (!OpenQuery(periodtotals::Query(f, periodtotals::Level::Customers, scope), rs))
        return;
    BusyCursor busy;
    const QString salesman = salesmanRow ? Msfg1->TextMatrix(row, PeriodTotalsColumn::Name).trimmed() : QString();
    // Starts from the fixed caption each time, so names do not pile up over several double clicks.
    // A store row adds no name.
    FrmSDt->setTitle(kSummaryCaption + QLatin1Char(' ') + salesman);
    const QString n0 = QStringLiteral("###,##0");
    // The statement at customer level returns neither hap nor iphap, so the two totals are added
    // here from their parts with sumOf.
    const QList<GridColumn> columns{
        {.col = PeriodCustomerColumn::Store, .text = [](const RecordSet& r) { return QLatin1Char(' ') + r.text(QStringLiteral("sdemcum")).trimmed(); }},
        {.col = PeriodCustomerColumn::CustomerName, .field = QStringLiteral("sdan8n"), .prefix = QStringLiteral(" "), .totalText = QStringLiteral("  합계")},
        amount(PeriodCustomerColumn::Weight, "wt", n0),
        amount(PeriodCustomerColumn::Amount, "sdaexp", n0),
        amount(PeriodCustomerColumn::Vat, "tax1", n0),
        sumOf(PeriodCustomerColumn::Total, "sdaexp", "tax1", n0),
        amount(PeriodCustomerColumn::Cash, "cash", n0),
        amount(PeriodCustomerColumn::Bills, "credit", n0),
        sumOf(PeriodCustomerColumn::Received, "cash", "credit", n0),
        {.col = PeriodCustomerColumn::Customer, .field = QStringLiteral("sdan8")},
    };
    FillGrid(*MsfgSdt, rs, columns, totalsOptions());
    // Hidden but still filled: MsfgSdt_DblClick reads the customer number from this column. The
    // width is set after setSummaryHeaders, which would bring the column back.
    MsfgSdt->setColWidth(PeriodCustomerColumn::Customer, 0);
}

void PeriodTotalsPage::MsfgSdt_Click()
{
    // Clicks in the columns up to the customer name may sort; clicks in the figure columns do
    // nothing.
    if (MsfgSdt->MouseCol() <= PeriodCustomerColumn::CustomerName)
        GridSortByHeaderNum(*MsfgSdt);
}

// Shows the credit line of the customer under the mouse. Only the heading is excluded by row; any
// other row without a usable number is caught by the digit test.
void PeriodTotalsPage::MsfgSdt_DblClick()
{
    const int row = MsfgSdt->MouseRow();
    if (row <= 0)
        return;
    const QString number = MsfgSdt->TextMatrix(row, PeriodCustomerColumn::Customer);
    // The number must be exactly five digits: 12345 passes, while 1234, 12A45 or an empty cell
    // clears the labels. This also means that toLongLong below cannot overflow.
    bool digits = number.size() == 5;
    for (const QChar c : number)
        digits = digits && c.isDigit();
    if (!digits) {
        for (QLabel* l : {LblAn8, LblMisu, LblHando, LblJHando})
            l->clear();
        return;
    }
    LblAn8->setText(MsfgSdt->TextMatrix(row, PeriodCustomerColumn::CustomerName));
    const ServerCalendar cal = ServerCalendar::Read();
    if (!cal.isValid())
        return;
    const periodtotals::CreditLine c = periodtotals::ReadCreditLine(number.toLongLong(), cal);
    const QString n0 = QStringLiteral("#,##0");
    SetFittedText(LblMisu, FormatDecimal(c.receivable, n0));
    SetFittedText(LblHando, FormatDecimal(c.limit, n0));
    // What is left of the limit: the two figures as shown (to the won), exactly.
    Decimal left = c.limit, receivable = c.receivable;
    // Rounding comes before subtracting so that the three labels agree: a limit of 5,000,000 and a
    // receivable of 1,234,567.40 leave 3,765,433. It is done on copies because roundTo and
    // subtract change their object. A failed step clears the label, and a receivable above the
    // limit gives a negative figure.
    if (left.roundTo(0) && receivable.roundTo(0) && left.subtract(receivable))
        SetFittedText(LblJHando, FormatDecimal(left, n0));
    else
        LblJHando->clear();
}

void PeriodTotalsPage::CmdSDt_Click()
{
    int lastCol = 0;
    GridToExcel(*MsfgSdt, lastCol);
}

// Also called by CmdS_Click, so it must work when the frame is already hidden. One row remains in
// the grid, the heading.
void PeriodTotalsPage::CmdSdtex_Click()
{
    MsfgSdt->setRows(1);
    for (QLabel* l : {LblAn8, LblMisu, LblHando, LblJHando})
        l->clear();
    FrmSDt->hide();
}

void PeriodTotalsPage::Msfg1_DragDrop(QWidget* source, int x, int y)
{
    // Also covers a null source, which eventFilter passes when no widget of the page has the
    // dragged name.
    if (source != FrmSDt && source != FmeNu)
        return;
    // The drop point is relative to the viewport, but the frame is positioned relative to the
    // page. With the viewport at (4, 50) a drop at (100, 200) puts the frame's top left corner at
    // (104, 250).
    source->move(Msfg1->viewport()->mapTo(this, QPoint(x, y)));
}

// Serves three kinds of objects: the grid's viewport as drop target, the close mark as a button,
// and the two frames as drag sources. Returning true ends the handling of an event.
bool PeriodTotalsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Msfg1->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Enter and move events both derive from QDropEvent, so one cast serves them. They
            // must be accepted, or Qt delivers no drop; drags in other formats fall through to the
            // grid.
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasFormat(QString::fromLatin1(kFrameMime))) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasFormat(QString::fromLatin1(kFrameMime))) {
                // Only the name travels with the drag, so the widget is looked up again among the
                // page's children.
                QWidget* source = findChild<QWidget*>(QString::fromUtf8(e->mimeData()->data(QString::fromLatin1(kFrameMime))));
                const QPoint p = e->position().toPoint();
                Msfg1_DragDrop(source, p.x(), p.y());
                e->acceptProposedAction();
                return true;
            }
        }
        return false;
    }
    if (watched == Label40) {
        // The close mark: its press starts no drag of the panel.
        if (event->type() == QEvent::MouseButtonRelease)
            Label40_Click();
        // Both events end here. A label ignores mouse presses, so the press would otherwise go on
        // to FmeNu and start a drag there.
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    }
    if (event->type() == QEvent::MouseButtonPress && (watched == FrmSDt || watched == FmeNu)) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            auto* frame = static_cast<QWidget*>(watched);
            // The drag takes ownership of the mime data, so neither object is deleted here.
            auto* mime = new QMimeData;
            mime->setData(QString::fromLatin1(kFrameMime), frame->objectName().toUtf8());
            auto* drag = new QDrag(frame);
            drag->setMimeData(mime);
            // The picture under the mouse is the frame at a third of its size: 900 by 300 pixels
            // become 300 by 100.
            drag->setPixmap(frame->grab().scaled(frame->size() / 3));
            // Blocks until the drag ends. The viewport's events arrive meanwhile through this same
            // filter, and the frame is moved there at the drop, so the result is not needed.
            drag->exec(Qt::MoveAction);
            return true;
        }
    }
    return Sale2Page::eventFilter(watched, event);
}

// Fills the group panel with the figures of the filter's end day beside those of the period up to
// it. The panel is shown first and stays open with only its headings if the check or the query
// fails.
void PeriodTotalsPage::CmdNu_Click()
{
    FmeNu->show();
    FmeNu->raise();
    Context().ShowPage(2);
    Msfg11->setRows(1);
    Context().RowCountLabel()->clear();
    const Sale2Filter f = Context().Filter();
    // With Opt21 the period starts on the first of the end date's month, so an end of 17 May gives
    // 1 May; otherwise it starts at the filter's own start.
    const QDate start = Opt21->isChecked() ? QDate(f.end.year(), f.end.month(), 1) : f.start;
    // The store is only checked: the panel covers every store.
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    RecordSet rs;
    if (!OpenQuery(periodtotals::MonthByGroup(f, start, f.end), rs))
        return;
    BusyCursor busy;
    const QString n0 = QStringLiteral("#,##0");
    // An empty weight or amount shows 0 and counts 0.
    const auto shown = [n0](int col, const char* name, const QColor& back, GridTotal total) {
        // Works through FigureOf instead of the plain field. Customers without sales on the day
        // can leave a group's day weights null in the statement. A default QColor is invalid and
        // means no colour rule.
        const QString fieldName = QString::fromLatin1(name);
        return GridColumn{.col = col, .format = n0,
                          .text = [fieldName](const RecordSet& r) {
                              Decimal d = FigureOf(r, fieldName);
                              return d.roundTo(2) ? d.text() : QString();
                          },
                          .backColor = back.isValid() ? GridColorRule([back](const RecordSet&) { return back; }) : GridColorRule(),
                          .total = total, .totalFormat = n0};
    };
    const QList<GridColumn> columns{
        {.col = MonthByGroupColumn::Group, .field = QStringLiteral("비고"), .align = flexAlignLeftCenter, .totalText = QStringLiteral("합계")},
        shown(MonthByGroupColumn::DayWeight, "awt1", QColor(200, 250, 200), GridTotal::SumShown),
        shown(MonthByGroupColumn::DayRounded, "awt2", QColor(70, 250, 70), GridTotal::SumShown),
        shown(MonthByGroupColumn::MonthWeight, "bwt1", QColor(140, 160, 250), GridTotal::SumShown),
        shown(MonthByGroupColumn::MonthRounded, "bwt2", QColor(220, 220, 250), GridTotal::SumShown),
        shown(MonthByGroupColumn::MonthTotal, "hap", QColor(), GridTotal::Sum),
    };
    const int n = FillGrid(*Msfg11, rs, columns, totalsOptions());
    // The heading is row 0 and the n groups follow, so the total row is n + 1: with seven groups
    // it is row 8.
    Msfg11->setCellAlignment(n + 1, MonthByGroupColumn::Group, flexAlignCenterCenter);
}

void PeriodTotalsPage::CmdNuEx_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg11, lastCol);
}

// Only hides the panel; its rows stay until the next CmdNu_Click clears them.
void PeriodTotalsPage::Label40_Click()
{
    FmeNu->hide();
}
