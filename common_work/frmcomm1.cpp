/*
 * Builds the common-work window, a header with a period and command buttons over six tabbed pages,
 * and handles its events. Form_Load has to follow the constructor: it starts from the closed state
 * that denyRightsBoundControls leaves, opens what the user may use, and fills the dates, the farm
 * calendar and the month lists. The header buttons act on the current tab; a query gathers the
 * header's dates and the page's boxes into a filter and hands it to the page. Double clicks on the
 * visit, consumables and outing lists open the entry dialog FrmComm11.
 */
#include "frmcomm1.h"

#include "commonworkrules.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmcomm11.h"
#include "frmprint.h"
#include "pcclock.h"
#include "report.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "page_cards.h"
#include "page_consumables.h"
#include "page_farm.h"
#include "page_meals.h"
#include "page_outings.h"
#include "page_visits.h"
#include "recordset.h"
#include "rightslists.h"
#include "routines.h"
#include "twips.h"
#include "windowregistry.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

using namespace commonwork;

namespace {
constexpr int kHeaderRow = 300;
constexpr int kTabTop = 1000;

// Accepts the characters 0 to 9 only, so a sign, a space or a digit of another script fails, and
// so does an empty text.
bool isWholeNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

// Creates and connects the controls but reads no data. The connections come last because they
// reach into the pages, which must exist by then.
FrmComm1::FrmComm1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmComm1"));
    setWindowTitle(QStringLiteral("공통업무"));
    resize(px(22650), px(12195));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("일자"));
    Place(Label1, 150, kHeaderRow + 45);
    DTPicker1 = MakeDatePicker(this, "DTPicker1");
    Place(DTPicker1, 600, kHeaderRow, 1500, 315);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("~"));
    Place(Label2, 2200, kHeaderRow + 45);
    DTPicker2 = MakeDatePicker(this, "DTPicker2");
    Place(DTPicker2, 2400, kHeaderRow, 1500, 315);
    Label28 = MakeLabel(this, "Label28", QStringLiteral("기간(월별선택)"));
    Place(Label28, 4300, kHeaderRow + 45);
    Cbo월 = new QComboBox(this);
    Cbo월->setObjectName(QStringLiteral("Cbo월"));
    Cbo월->addItems(MonthEntries());
    // No month is chosen until fillMonthLists selects the current one.
    Cbo월->setCurrentIndex(-1);
    Place(Cbo월, 5500, kHeaderRow, 915, 300);

    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(CmdQry, 6700, 210, 705, 705);
    CmdDel = PictureButton(this, "CmdDel", QStyle::SP_TrashIcon, QStringLiteral("삭제"), QStringLiteral("선택된 내용을 삭제합니다."));
    Place(CmdDel, 7420, 210, 705, 705);
    CmdEx = PictureButton(this, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("엑셀로 저장"));
    Place(CmdEx, 8140, 210, 705, 705);
    CmdPrint = PictureButton(this, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"), QStringLiteral("프린트(출력)"));
    Place(CmdPrint, 8860, 210, 705, 705);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    Place(CmdExit, 9580, 210, 705, 705);

    SSTab1 = new QTabWidget(this);
    KeepGridsInside(SSTab1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 60, kTabTop, 22330, 10595);
    // The pages are made without a parent; addTab gives them one, and with it their owner. The
    // order of the addTab calls fixes each page's tab index, so it must agree with the
    // Page...Index constants used in the switches and the rights.
    Page0 = new PageVisits;
    Page1 = new PageConsumables;
    Page2 = new PageFarm;
    Page3 = new PageMeals;
    Page4 = new PageOutings;
    Page5 = new PageCards;
    SSTab1->addTab(Page0, QStringLiteral("방문등록"));
    SSTab1->addTab(Page1, QStringLiteral("소모품관리"));
    SSTab1->addTab(Page2, QStringLiteral("농장산란관리"));
    SSTab1->addTab(Page3, QStringLiteral("식권(방문)등록"));
    SSTab1->addTab(Page4, QStringLiteral("외출부"));
    SSTab1->addTab(Page5, QStringLiteral("카드 사용내역"));

    denyRightsBoundControls();

    // The activated signal comes from the user's choice only. Code that sets the index has to call
    // Cbo월_Click itself, as fillMonthLists does.
    connect(Cbo월, &QComboBox::activated, this, [this] { Cbo월_Click(); });
    // Unlike the month list, this signal also comes when code sets the date, so setting the start
    // always moves the end as well.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &FrmComm1::DTPicker1_Change);
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmComm1::SSTab1_Click);
    // The clicked signal is not sent by setChecked, so the handler can clear other boxes without
    // calling itself, and Form_Load must call it after ticking a box.
    for (int i = 0; i < 10; ++i)
        connect(Page4->Chk41[i], &QCheckBox::clicked, this, [this, i] { Chk41_Click(i); });
    connect(CmdQry, &QToolButton::clicked, this, &FrmComm1::CmdQry_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmComm1::CmdPrint_Click);
    connect(CmdDel, &QToolButton::clicked, this, &FrmComm1::CmdDel_Click);
    connect(Page3->Msfg03, &FlexGrid::DblClick, this, &FrmComm1::Msfg03_DblClick);
    connect(CmdEx, &QToolButton::clicked, this, &FrmComm1::CmdEx_Click);
    // A click on a header sorts the lists.
    for (FlexGrid* g : {Page0->Msfg00, Page3->Msfg03, Page4->Msfg04})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    connect(Page0->Msfg00, &FlexGrid::DblClick, this, &FrmComm1::Msfg00_DblClick);
    connect(Page1->Msfg01, &FlexGrid::DblClick, this, &FrmComm1::Msfg01_DblClick);
    connect(Page4->Msfg04, &FlexGrid::DblClick, this, &FrmComm1::Msfg04_DblClick);
    connect(Page4->Msfg04, &FlexGrid::DblClickOffCells, this, &FrmComm1::Msfg04_DblClickOffCells);
    connect(Page4->Msfg041, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Page4->Msfg041); });
    connect(Page4->Msfg042, &FlexGrid::DblClick, this, &FrmComm1::Msfg042_DblClick);
    connect(Page2->DtpCar, &QDateEdit::dateChanged, this, &FrmComm1::DtpCar_Change);
    connect(Page2, &PageFarm::dayCellClicked, this, &FrmComm1::LblDt_Click);
    connect(Page2->CmdToday, &QPushButton::clicked, this, &FrmComm1::CmdToday_Click);
    connect(Page2->Cmd산란, &QPushButton::clicked, this, &FrmComm1::Cmd산란_Click);
    connect(Page4->Chk집계, &QCheckBox::clicked, this, &FrmComm1::Chk집계_Click);
    connect(Page4->CmdNB, &QPushButton::clicked, this, &FrmComm1::CmdNB_Click);
    connect(Page4->Cmd연료계산, &QPushButton::clicked, this, &FrmComm1::Cmd연료계산_Click);
    // Both fuel saves share one handler; the argument tells which of the two buttons was pressed.
    connect(Page4->Cmd연료저장, &QPushButton::clicked, this, [this] { Cmd연료저장_Click(1); });
    connect(Page4->Cmd연료저장1, &QPushButton::clicked, this, [this] { Cmd연료저장_Click(2); });
    connect(Page4->Cmd연료조회, &QPushButton::clicked, this, &FrmComm1::Cmd연료조회_Click);
    connect(Page4->Cmd집계조회, &QPushButton::clicked, this, &FrmComm1::Cmd집계조회_Click);
    connect(Page4->Cmd집계엑셀, &QPushButton::clicked, this, &FrmComm1::Cmd집계엑셀_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmComm1::CmdExit_Click);
    // The card totals use the same filter as the header's query, so both follow the same period,
    // boxes and visibility.
    connect(Page5->Cmd비즈집계조회, &QPushButton::clicked, this, [this] {
        BusyCursor busy;
        Page5->QueryCardTotals(CardFilter());
    });
    connect(Page5->Cmd사번생성, &QPushButton::clicked, this,
            [this] { Page5->Cmd사번생성_Click(DTPicker1->date(), DTPicker2->date()); });
    // The query button is the window's default button: Enter presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, CmdQry, &QToolButton::click);
    }
}

FrmComm1::~FrmComm1() = default;

// A valid moment handed to Form_Load stays the window's time from then on; otherwise the PC clock
// is asked at each call.
QDateTime FrmComm1::Now() const
{
    return m_now.isValid() ? m_now : PcNow();
}

void FrmComm1::denyRightsBoundControls()
{
    // Every control a right opens starts closed; the load opens what the user has.
    SSTab1->setTabEnabled(PageConsumablesIndex, false);
    SSTab1->setTabEnabled(PageFarmIndex, false);
    Page5->Cmd사번생성->hide();
    Page4->Fme금액계산->hide();
    Page4->Fme사무실구분->hide();
    Page4->Cmd연료저장->setEnabled(false);
    Page4->Cmd연료저장1->setEnabled(false);
}

// The steps build on one another: the dates come first, then the farm calendar, then the
// employee's row, whose date decides which month's fuel closing is read. Each early return leaves
// the controls that later steps would open in their closed state.
void FrmComm1::Form_Load(const QDateTime& now)
{
    m_now = now;
    const QDate today = Now().date();
    // The employee number; the outing page first.
    mEmpNo = EmpNoOf(gUserId);
    SSTab1->setCurrentIndex(PageOutingsIndex);
    // An employee number that is not all digits ends the load before any right is opened or any
    // query is run.
    if (!isWholeNumber(mEmpNo)) {
        MsgBox(QStringLiteral("id가 이상합니다."), MsgButton::Ok);
        return;
    }
    // The period: the first of the month to today.
    DTPicker1->setDate(QDate(today.year(), today.month(), 1));
    DTPicker2->setDate(today);
    // The consumables and farm pages for the granted users.
    const bool farm = IsInRightsList(QStringLiteral("CommonWorkFarmUsers"));
    SSTab1->setTabEnabled(PageConsumablesIndex, farm);
    SSTab1->setTabEnabled(PageFarmIndex, farm);
    // The employee-number fill of the card page for IT and treasury.
    Page5->Cmd사번생성->setVisible(gDeptName.startsWith(QStringLiteral("전산")) || gDeptName.startsWith(QStringLiteral("자금")));
    Page5->FmeBiz->show();
    // The farm page on today: the month laid out with today marked, and, for the users
    // who see the page, its counts.
    {
        // Blocked so that DtpCar_Change does not run now: the month lengths and today's parts it
        // could meet are set only below.
        const QSignalBlocker quiet(Page2->DtpCar);
        Page2->DtpCar->setDate(today);
    }
    // February starts with 28; LayOutFarmMonth overwrites that entry by the year's rule when it
    // lays out month 2.
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::copy(std::begin(days), std::end(days), std::begin(mMonthDays));
    SetTodayParts();
    BuildMonthCalendar();
    // Year and month in one number: March 2024 gives 2024 * 100 + 3 = 202403.
    mCalendarMonth = today.year() * 100 + today.month();
    // The user's office and the server's date a month back. When that read fails, its box has
    // told it: the load reads nothing more, and lays the grids out all the same.
    const QueryOutcome employee = loadEmployee();
    if (employee == QueryOutcome::Failed) {
        layoutGrids();
        return;
    }
    // The calendar's counts do not depend on the employee's row, so they are filled even when none
    // was found.
    if (farm)
        FillMonthCalendar();
    // Without an employee row there is no office code and no fuel month, so the fuel saves, the
    // calculation and the office boxes stay closed.
    if (employee == QueryOutcome::Empty)
        return;
    // The closing state of last month's fuel prices.
    loadFuelClosing();
    // The fuel calculation and the office boxes.
    const bool affairs = IsGeneralAffairsOrIt(gDeptName);
    Page4->Fme금액계산->setVisible(affairs);
    Page4->Fme사무실구분->setVisible(affairs);
    // The sales field staff get the office frame whatever their department, even where the line
    // above has just hidden it.
    if (gEtc1 == SalesOutingTag()) {
        Page4->Fme사무실구분->show();
        // Ticked as a click ticks them, so that "전체" (hidden from here on) is cleared too.
        for (int i : {PageOutings::OfficeSales, PageOutings::OfficeSalesField}) {
            Page4->Chk41[i]->show();
            Page4->Chk41[i]->setChecked(true);
            Chk41_Click(i);
        }
        for (int i : {PageOutings::OfficeAll, PageOutings::OfficeManagement, PageOutings::OfficeProduction,
                      PageOutings::OfficeItPurchasing, PageOutings::OfficeResearch, PageOutings::OfficeExecutives})
            Page4->Chk41[i]->hide();
    }
    // Last month for the calculation.
    Page4->Txt년월->setText(today.addMonths(-1).toString(QStringLiteral("yyyyMM")));
    // The tally frame's place: over the outings grid from its top, below the report note
    // (higher up it covered the note's lower part in the program's font).
    Page4->Fme집계->move(px(60), Page4->Msfg04->y());
    // The month lists.
    fillMonthLists();
    // Runs at the end, when the frames and boxes have been shown or hidden.
    layoutGrids();
}

// Form_Resize comes last so that the window's current size has the final word over the grids'
// heights and widths.
void FrmComm1::layoutGrids()
{
    Page0->LayoutGrids();
    Page3->LayoutGrids();
    Page4->LayoutGrids();
    Page5->LayoutGrids();
    Form_Resize();
}

// Only a found row changes anything; on a failure or an empty result the office code, the stored
// date and the fuel month keep their former values. The outcome goes back to Form_Load, which
// treats the two cases differently.
QueryOutcome FrmComm1::loadEmployee()
{
    RecordSet rs;
    const QueryOutcome outcome = RunQuery(Db::Erp, EmployeeOfficeStatement(mEmpNo), rs);
    if (outcome != QueryOutcome::Rows)
        return outcome;
    mOfficeCode = OfficeCodeOf(rs.text(0));
    mPrevMonthDate = rs.text(1);
    Page4->Dtp연료->setDate(QDate::fromString(mPrevMonthDate, QStringLiteral("yyyyMMdd")));
    return outcome;
}

// Reads the month from Dtp연료, so loadEmployee must have set it first.
void FrmComm1::loadFuelClosing()
{
    RecordSet rs;
    const QueryOutcome outcome =
        RunQuery(Db::Erp, FuelClosingStatement(Page4->Dtp연료->date().toString(QStringLiteral("yyyyMM"))), rs);
    // A closing state that cannot be read keeps both saves closed; a month without prices is open.
    if (outcome == QueryOutcome::Failed)
        return;
    const bool rows = outcome == QueryOutcome::Rows;
    // Each save follows its own mark: "1" and "0" close the first button and open the second. Any
    // text other than "1" counts as open.
    Page4->Cmd연료저장->setEnabled(!rows || rs.text(0) != QLatin1String("1"));
    Page4->Cmd연료저장1->setEnabled(!rows || rs.text(1) != QLatin1String("1"));
}

void FrmComm1::fillMonthLists()
{
    const QDate today = Now().date();
    Page4->Cbo년월->clear();
    Page4->Cbo년월->addItems(YearMonthEntries(today));
    // Entry 0 is the empty one, so the month number is also the index: March is entry 3.
    Cbo월->setCurrentIndex(today.month());
    // Setting the index sends no activated signal, hence the direct call. It replaces the period
    // from Form_Load by the whole month: on 15 March the end moves from the 15th to the 31st.
    Cbo월_Click();
    Page4->Cbo년월->setCurrentIndex(YearMonthDefaultIndex(today));
}

void FrmComm1::Cbo월_Click()
{
    const auto [from, to] = MonthChoicePeriod(Cbo월->currentText(), Now());
    // Start before end again: in the other order DTPicker1_Change would overwrite the end with the
    // first day.
    DTPicker1->setDate(from);
    DTPicker2->setDate(to);
}

// A new start shrinks the period to that single day, so a longer period is entered by choosing the
// start first and the end after it.
void FrmComm1::DTPicker1_Change()
{
    DTPicker2->setDate(DTPicker1->date());
}

// Coming to the meal page with 1 to 31 March leaves 31 to 31 March. The period is not restored
// when the user moves on to another page.
void FrmComm1::SSTab1_Click()
{
    // The meal page shows the period's last day.
    if (SSTab1->currentIndex() == PageMealsIndex)
        DTPicker1->setDate(DTPicker2->date());
}

// Keeps box 0 and the boxes 1 to 9 from being ticked together. Unticking changes no other box, so
// all ten may end up empty, a case OutingOfficesOf has a rule for.
void FrmComm1::Chk41_Click(int index)
{
    QCheckBox* const* boxes = Page4->Chk41;
    if (!boxes[index]->isChecked())
        return;
    if (index == 0) {
        for (int i = 1; i < 10; ++i)
            boxes[i]->setChecked(false);
    } else {
        boxes[0]->setChecked(false);
    }
}

// The outing query and the printed report both take their offices from here, so the list and the
// paper cover the same ones.
OutingOffices FrmComm1::Offices() const
{
    bool ticked[10];
    for (int i = 0; i < 10; ++i)
        ticked[i] = Page4->Chk41[i]->isChecked();
    return OutingOfficesOf(gDeptName, gEtc1, mOfficeCode, ticked);
}

void FrmComm1::CmdQry_Click()
{
    const QString from = DTPicker1->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = DTPicker2->date().toString(QStringLiteral("yyyyMMdd"));
    BusyCursor busy;
    switch (SSTab1->currentIndex()) {
    case PageVisitsIndex:
        // The braces fill the filter by position: from, to, name, company, department. All five
        // are strings, so two swapped values would still compile.
        Page0->Query({from, to, Page0->Txt01->text(), Page0->Txt02->text(), gDeptName});
        break;
    case PageMealsIndex:
        Page3->Query({from, to, gDeptName, IsInRightsList(QStringLiteral("VisitorMealPurchasingUsers"))});
        break;
    case PageOutingsIndex:
        // Positional too, in the order of OutingFilter: period, fuel kind, offices, reason, name.
        // Reason and name are trimmed here because the filter expects them so.
        Page4->Query({from, to, Page4->FuelKind(), Offices().codes, Page4->Txt사유->text().trimmed(),
                      Page4->Txt40->text().trimmed()});
        break;
    case PageCardsIndex:
        Page5->Query(CardFilter());
        break;
    // The consumables and farm pages have no query behind this button.
    default:
        break;
    }
}

CardUsageFilter FrmComm1::CardFilter() const
{
    CardUsageFilter f;
    f.from = DTPicker1->date();
    f.to = DTPicker2->date();
    f.merchant = Page5->Txt거래처명->text().trimmed();
    f.employee = Page5->Txt직원->text().trimmed();
    // Visibility is read anew for each query from the signed-in user and department, not kept in
    // the window.
    f.visibility = ReadCardVisibility(gDeptName, gUserId);
    f.sent = Page5->SentChoice();
    return f;
}

void FrmComm1::CmdPrint_Click()
{
    if (SSTab1->currentIndex() != PageOutingsIndex) {
        MsgBox(QStringLiteral("아직 없음"), MsgButton::Ok);
        return;
    }
    qint16 code = 901;
    // The report covers one month, that of the start date: a period from 20 March to 5 April
    // prints 202403.
    QString dt1 = DTPicker1->date().toString(QStringLiteral("yyyyMM"));
    QString gb = Offices().reportText;
    QString p3, p4;
    if (ShowReport(code, dt1, gb, p3, p4))
        FrmPrint::showModal();
    else
        MsgBox(QStringLiteral("REPORT파일이 없습니다."), MsgButton::Ok);
}

void FrmComm1::Msfg00_DblClick()
{
    FlexGrid* g = Page0->Msfg00;
    // The header row, or a list without rows: no visit.
    const int row = g->RowSel();
    if (row < 1 || row >= g->Rows())
        return;
    FrmComm11 dlg(this);
    dlg.Form_Load();
    // The list's day loses its slashes to match the key form: 2024/03/05 becomes 20240305.
    dlg.dt = g->TextMatrix(row, VisitColumn::Day).trimmed().remove(QLatin1Char('/'));
    dlg.이름 = g->TextMatrix(row, VisitColumn::Name);
    dlg.회사 = g->TextMatrix(row, VisitColumn::Company).trimmed();
    dlg.SSTab1->setTabEnabled(FrmComm11::PageVisit, true);
    dlg.SSTab1->setTabEnabled(FrmComm11::PageConsumables, false);
    dlg.ShowModal();
}

void FrmComm1::Msfg01_DblClick()
{
    FrmComm11 dlg(this);
    dlg.Form_Load();
    // The consumables page is enabled and made current before the visit page is disabled, since Qt
    // moves off a current tab that gets disabled and would pick the next page itself.
    dlg.SSTab1->setTabEnabled(FrmComm11::PageConsumables, true);
    dlg.SSTab1->setCurrentIndex(FrmComm11::PageConsumables);
    dlg.SSTab1->setTabEnabled(FrmComm11::PageVisit, false);
    dlg.ShowModal();
}

void FrmComm1::Msfg04_DblClick()
{
    FlexGrid* g = Page4->Msfg04;
    // A selection past the last row is treated as row 0, which leads to a new outing instead of
    // reading a cell that is not there.
    const int row = g->RowSel() < g->Rows() ? g->RowSel() : 0;
    g->setRow(row);
    g->setCol(OutingColumn::Key);
    // The header row and the totals row hold no key: a new outing.
    openOuting(row == 0 ? QString() : g->TextMatrix(row, OutingColumn::Key));
}

void FrmComm1::Msfg04_DblClickOffCells()
{
    // The empty part of the list (all of it while the list is empty): a new outing.
    openOuting(QString());
}

// The key travels through the globals gOutingKey and gEntryMode, so both are set before the dialog
// is created and loaded. An empty key means a new outing.
void FrmComm1::openOuting(const QString& key)
{
    gOutingKey = key;
    gEntryMode = 4;
    FrmComm11 dlg(this);
    dlg.Form_Load();
    dlg.ShowModal();
}

// Exports the main list of the current tab; on the consumables, farm and meal pages the button
// does nothing.
void FrmComm1::CmdEx_Click()
{
    FlexGrid* grid = nullptr;
    switch (SSTab1->currentIndex()) {
    case PageVisitsIndex: grid = Page0->Msfg00; break;
    case PageOutingsIndex: grid = Page4->Msfg04; break;
    case PageCardsIndex: grid = Page5->MsfgBiz; break;
    default: return;
    }
    int lastCol = 0;
    GridToExcel(*grid, lastCol);
}

void FrmComm1::CmdExit_Click()
{
    if (ConfirmExit())
        CloseWindow(this);
}

int FrmComm1::HeightTwips() const
{
    return WindowHeightTwips(this);
}

int FrmComm1::WidthTwips() const
{
    return WindowWidthTwips(this);
}

// Applies the sizes from CommonWorkResize; AskHeight and AskWidth take the optional values as they
// are. The meal list gets a height but no width, and MsfgBiz a width but no height.
void FrmComm1::Form_Resize()
{
    const CommonWorkSizes s = CommonWorkResize(HeightTwips(), WidthTwips());
    AskHeight(SSTab1, s.tabHeight);
    for (QWidget* g : std::initializer_list<QWidget*>{Page0->Msfg00, Page1->Msfg01, Page3->Msfg03})
        AskHeight(g, s.pageGridHeight);
    AskHeight(Page4->Msfg04, s.outingGridHeight);
    // PlaceCardGrid takes a plain number, so the empty case has to be tested here.
    if (s.cardGridHeight)
        Page5->PlaceCardGrid(*s.cardGridHeight);
    AskWidth(SSTab1, s.tabWidth);
    for (QWidget* g : std::initializer_list<QWidget*>{Page0->Msfg00, Page1->Msfg01, Page4->Msfg04, Page5->MsfgBiz, Page5->MsfgBiz1})
        AskWidth(g, s.gridWidth);
}

// The resize call in the constructor runs before the pages exist, yet does not reach this handler
// then: Qt holds back the event of a hidden widget until it is shown.
void FrmComm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}
