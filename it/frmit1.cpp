/*
 * Builds and runs the IT department's window: a strip with dates, item, customer and buttons above
 * a tab widget, whose first page holds a second tab widget with eight sub-pages. The constructor
 * creates the widgets and connects them, and Form_Load must follow to set the dates, open the
 * plant connection, load the customers and lay out the grids. The query and export buttons reach
 * the page in front through CurrentPage() and the ItPage interface, so they know nothing of its
 * grids. Double clicks in the computer and software lists store the row's key in ComNo or SwNo and
 * open a dialog on it. On each resize the sizes are worked out again from fixed margins.
 */
#include "frmit1.h"

#include "appsettings.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmit11.h"
#include "frmit21.h"
#include "numberformat.h"
#include "gridroutines.h"
#include "itcontrols.h"
#include "itrules.h"
#include "itwidgets.h"
#include "loginstate.h"
#include "menurights.h"
#include "messages.h"
#include "page_computers.h"
#include "page_contracts.h"
#include "page_equipment.h"
#include "page_erpid.h"
#include "page_files.h"
#include "page_import.h"
#include "page_locks.h"
#include "page_pricefix.h"
#include "page_reports.h"
#include "page_software.h"
#include "page_stock.h"
#include "page_tests.h"
#include "pcclock.h"
#include "picturebutton.h"
#include "recordset.h"
#include "routines.h"
#include "windowregistry.h"
#include "pagefit.h"
#include "orderconditions.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {
// The window's size at design; it opens maximised.
constexpr int kDesignHeight = 10965;
// The size is in the unit that px() turns into pixels. The placements below subtract margins from
// it, and ApplyLayout subtracts the same margins from the real window size.
constexpr int kDesignWidth = 15105;

// The bar along the top of each page of SSTab1, in the page's colour.
QFrame* makeBar(QWidget* page, int index, const QColor& color)
{
    auto* bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("Shape1(%1)").arg(index));
    bar->setFrameShape(QFrame::NoFrame);
    SetBackColor(bar, color);
    PlaceOnPage(bar, 15, 360, kDesignWidth - 300, 315);
    // Puts the bar behind its siblings, so that the page's controls lying on it stay visible.
    bar->lower();
    return bar;
}
} // namespace

FrmIT1::FrmIT1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmIT1"));
    setWindowTitle(QStringLiteral("전산팀업무"));
    resize(px(kDesignWidth), px(kDesignHeight));

    // --- the strip along the top
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("거래일자"));
    DTPicker1 = MakeDatePicker(this, "DTPicker1");
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("~"));
    DTPicker2 = MakeDatePicker(this, "DTPicker2");
    Label5 = Named<QLabel>(this, "Label5", QStringLiteral("품      목"));
    TxtItem = Named<QLineEdit>(this, "TxtItem");
    // The line edit's focus-out event is caught in eventFilter, which then tidies the text.
    TxtItem->installEventFilter(this);
    PlaceRow(150, 120, 315, 60,
                   {{Label1, 750}, {DTPicker1, 1450}, {Label2, 150}, {DTPicker2, 1450}});
    PlaceRow(4300, 120, 315, 60, {{Label5, 750}, {TxtItem, 1400}});
    Label4 = Named<QLabel>(this, "Label4", QStringLiteral("거 래  처"));
    CboCust = Named<QComboBox>(this, "CboCust");
    CboCust->setFont(FixedPitchFont());
    PlaceRow(150, 510, 315, 60, {{Label4, 750}, {CboCust, 3110}});

    CmdMv1 = PictureButton(this, "CmdMv1", QStyle::SP_FileDialogInfoView, QStringLiteral("달력"),
                               QStringLiteral("줄리안데이 계산"));
    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"),
                               QStringLiteral("일일매출조회"));
    CmdEx = PictureButton(this, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"),
                              QStringLiteral("엑셀로 저장"));
    CmdPrint = PictureButton(this, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"),
                                 QStringLiteral("프린트(출력)"));
    CmdPrint->setEnabled(false);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"),
                                QStringLiteral("종료"));
    // Each button is 720 wide and the step is 735, which leaves a gap of 15. The five start at
    // 6800, 7535, 8270, 9005 and 9740.
    int x = 6800;
    for (QToolButton* b : {CmdMv1, CmdQry, CmdEx, CmdPrint, CmdExit}) {
        Place(b, x, 75, 720, 780);
        x += 735;
    }

    Image1 = Named<QLabel>(this, "Image1", QStringLiteral("TESMAR"));
    QFont logo = Image1->font();
    logo.setBold(true);
    logo.setItalic(true);
    logo.setPointSize(16);
    Image1->setFont(logo);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setStyleSheet(QStringLiteral("color: %1").arg(Bgr(0x00800000).name()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    Place(Image1, 12400, 105, 2400, 720);

    // --- the pages
    SSTab1 = Named<QTabWidget>(this, "SSTab1");
    KeepGridsInside(SSTab1);
    // The margins 280 and 1500 are those of SSTab1's rule in ApplyLayout. If one place changes the
    // other must too, or the tab jumps at the first resize.
    Place(SSTab1, 30, 930, kDesignWidth - 280, kDesignHeight - 1500);

    Page전산 = new QWidget;
    Page전산->setObjectName(QStringLiteral("Page전산"));
    SSTab01 = Named<QTabWidget>(Page전산, "SSTab01");
    KeepGridsInside(SSTab01);
    PlaceOnPage(SSTab01, 60, 690, kDesignWidth - 400, kDesignHeight - 2300);
    // The pages are made without a parent; addTab below hands them to their tab widget, which then
    // owns them.
    Computers = new PageComputers;
    Software = new PageSoftware;
    Equipment = new PageEquipment;
    Contracts = new PageContracts;
    ErpId = new PageErpId;
    Import = new PageImport;
    Locks = new PageLocks;
    Reports = new PageReports;
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_ComputerIcon, QStyle::SP_DriveCDIcon, QStyle::SP_DriveHDIcon,
                                             QStyle::SP_FileIcon};
    int i = 0;
    // The tab indexes come from the order of subPages(), so the constants such as Sub컴퓨터 and
    // SubTest12 have to agree with it. There are four icons for eight pages, hence the test on i.
    for (ItPage* p : subPages()) {
        if (i < 4)
            SSTab01->addTab(p, style()->standardIcon(icons[i]), p->caption());
        else
            SSTab01->addTab(p, p->caption());
        ++i;
    }

    PriceFix = new PagePriceFix;
    Stock = new PageStock;
    Files = new PageFiles;
    Tests = new PageTests;
    SSTab1->addTab(Page전산, QStringLiteral("전산"));
    for (ItPage* p : std::initializer_list<ItPage*>{PriceFix, Stock, Files, Tests})
        SSTab1->addTab(p, p->caption());
    // A page that changed its data can ask for a new query this way. It takes the same path as the
    // query button, so it has an effect only while the first main tab is in front.
    for (ItPage* p : subPages() + QList<ItPage*>{PriceFix, Stock, Files, Tests})
        connect(p, &ItPage::requeryRequested, this, &FrmIT1::CmdQry_Click);

    // The bars: blue drawn in mask mode (AND-ed with the page beneath), then light green,
    // light orange, light cyan and light yellow.
    const QColor beneath = Page전산->palette().color(QPalette::Window);
    // The mask keeps the blue part and clears the others: a page colour of (240, 240, 240) gives
    // (0, 0, 240).
    const QColor masked(beneath.red() & 0x00, beneath.green() & 0x00, beneath.blue() & 0xFF);
    // Bgr() takes the blue part in the high byte, the reverse of the usual notation. 0x00C0E0FF is
    // red FF, green E0, blue C0, the light orange.
    const QColor colors[5] = {masked, Bgr(0x00C0FFC0), Bgr(0x00C0E0FF), Bgr(0x00FFFFC0), Bgr(0x00C0FFFF)};
    // The bar's number is also the tab's index, so the five pages must already be in SSTab1, in
    // the order of the colours.
    for (int p = 0; p < 5; ++p)
        Shape1[p] = makeBar(SSTab1->widget(p), p, colors[p]);
    LblWt = Named<QLabel>(Page전산, "LblWt");
    LblWt->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    PlaceOnPage(LblWt, 300, 360, 8000, 315);

    Mv1 = Named<QCalendarWidget>(this, "Mv1");
    Mv1->setGridVisible(true);
    Mv1->hide();

    // The signals are connected after the widgets are built. The first addTab already changes the
    // current tab, and its signal would otherwise reach the slots while the constructor is still
    // at work.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &FrmIT1::DTPicker1_Change);
    connect(Mv1, &QCalendarWidget::clicked, this, &FrmIT1::Mv1_Click);
    connect(CmdMv1, &QToolButton::clicked, this, &FrmIT1::CmdMv1_Click);
    connect(CmdQry, &QToolButton::clicked, this, &FrmIT1::CmdQry_Click);
    connect(CmdEx, &QToolButton::clicked, this, &FrmIT1::CmdEx_Click);
    connect(Computers->Cmd01, &QPushButton::clicked, this, &FrmIT1::Cmd01_Click);
    connect(Tests->Command4, &QPushButton::clicked, this, &FrmIT1::Command4_Click);
    // A header click sorts each register list.
    for (FlexGrid* g : {Computers->Msfg00, Software->Msfg01, Equipment->Msfg02, Contracts->Msfg03, ErpId->Msfg04,
                        Stock->Msfg20, Stock->Msfg21})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    connect(Computers->Msfg00, &FlexGrid::DblClick, this, &FrmIT1::Msfg00_DblClick);
    connect(Software->Msfg01, &FlexGrid::DblClick, this, &FrmIT1::Msfg01_DblClick);
    connect(Software->Msfg01, &FlexGrid::MouseDown, this, &FrmIT1::Msfg01_MouseDown);
    connect(Software->Msfg01, &FlexGrid::MouseUp, this, &FrmIT1::Msfg01_MouseUp);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmIT1::CmdPrint_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmIT1::CmdExit_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmIT1::SSTab1_Click);
    connect(SSTab01, &QTabWidget::currentChanged, this, &FrmIT1::SSTab01_Click);
}

FrmIT1::~FrmIT1()
{
    // closeEvent makes the same call. This one covers a window destroyed without being closed, so
    // the call can come twice for one window.
    ClosePlantConnection(this);
}

// The order here is the tab order of SSTab01. The pointers are set in the constructor, so the list
// may be used only after the eight pages exist.
QList<ItPage*> FrmIT1::subPages() const
{
    return {Computers, Software, Equipment, Contracts, ErpId, Import, Locks, Reports};
}

void FrmIT1::Form_Load()
{
    // "전산" / "컴퓨터관리" first.
    SSTab1->setCurrentIndex(Tab전산);
    SSTab01->setCurrentIndex(Sub컴퓨터);
    Stock->SSTab03->setCurrentIndex(0);

    // Today in the pickers and the calendar, which waits hidden below the strip.
    const QDate today = PcToday();
    // Setting the first picker also sets the second through DTPicker1_Change. The line below is
    // still needed, because no signal comes when the first picker already holds today.
    DTPicker1->setDate(today);
    DTPicker2->setDate(today);
    PriceFix->Dtp11->setDate(today);
    Mv1->setSelectedDate(today);
    Place(Mv1, 4740, 570);
    Mv1->hide();

    // The plant connection; the load goes on whatever the outcome.
    OpenPlantConnection(this);

    // Page "test12" for everybody, the filters' first choices, the version button by its list.
    SSTab01->setTabEnabled(SubTest12, true);
    Computers->Combo03->setCurrentIndex(1);
    // The button is hidden, not just disabled, for users outside the list VersionPublishers.
    Tests->Command6->setVisible(IsInRightsList(QStringLiteral("VersionPublishers")));
    Computers->Combo01->setCurrentIndex(0);
    Computers->Combo02->setCurrentIndex(0);

    // The ERP customers.
    loadCustomers();

    // The grids' header rows.
    Computers->LayoutGrids();
    Software->LayoutGrids();
    Equipment->LayoutGrids();
    Contracts->LayoutGrids();
    Tests->LayoutGrids();
    Stock->LayoutGrids();
    ErpId->LayoutGrids();
    Locks->LayoutGrids();
    PriceFix->LayoutGrids();
}

void FrmIT1::loadCustomers()
{
    RecordSet rs;
    // Emptied first, so that loading again does not list customers twice. If the query fails, the
    // box stays empty and the window still opens.
    CboCust->clear();
    if (OpenQuery(erp::AllCustomersQuery(), rs)) {
        QStringList entries;
        entries.reserve(rs.recordCount());
        // An entry is the number followed by the name in brackets: 1001 and ABC give "1001 [ABC]".
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            entries << rs.text(QStringLiteral("aban8")) + QStringLiteral(" [") + rs.text(QStringLiteral("abalph"))
                           + QStringLiteral("]");
        CboCust->addItems(entries);
    }
    // An empty combo box selects its first item when items are added, so the choice is taken back
    // here; no customer is chosen until the user picks one.
    CboCust->setCurrentIndex(-1);
    rs.close();
}

bool FrmIT1::HasItMenuRight()
{
    // Both have to be enabled: the menu itself and the entry for this window in it.
    return IsMenuEnabled(QStringLiteral("m_it")) && IsMenuEnabled(QStringLiteral("m_it전산팀업무"));
}

void FrmIT1::Form_Resize()
{
    ApplyLayout(WindowHeightTwips(this), WindowWidthTwips(this));
}

// Sizes are in twips. At the design size of 10965 by 15105, SSTab1 gets 10965 - 1500 = 9465 in
// height and 15105 - 280 = 14825 in width, the same as in the constructor.
void FrmIT1::ApplyLayout(int h, int w)
{
    struct Rule {
        QWidget* widget;
        int heightMargin;   // H - margin; 0: the height stays
        int widthMargin;    // W - margin
    };
    const Rule rules[] = {
        {SSTab1, 1500, 280},
        {SSTab01, 2300, 400},
        {Stock->SSTab03, 2300, 400},
        {Tests->SSTab2, 2150, 320},
        {Computers->Msfg00, 3100, 530},
        {Software->Msfg01, 3100, 530},
        {Equipment->Msfg02, 3100, 530},
        {Contracts->Msfg03, 3100, 530},
        {ErpId->Msfg04, 3100, 530},
        {Stock->Msfg20, 3100, 530},
        {Stock->Msfg21, 3100, 530},
        {Import->Msfg05, 4350, 530},
        {PriceFix->Msfg11, 3300, 500},
        {Shape1[0], 0, 300},
        {Shape1[1], 0, 300},
        {Shape1[2], 0, 300},
        {Shape1[3], 0, 300},
        {Shape1[4], 0, 300},
    };
    // Below this limit the heights stay as they were last set. Just above it the largest margin,
    // 4350, still leaves about 1650, so no height can become negative.
    if (h > 6000)
        for (const Rule& r : rules)
            if (r.heightMargin > 0)
                AskHeight(r.widget, h - r.heightMargin);
    // Width has its own limit, so a low but wide window still adapts its widths. The bars take
    // part here, though their zero margin left them out above.
    if (w > 9000)
        for (const Rule& r : rules)
            AskWidth(r.widget, w - r.widthMargin);
}

void FrmIT1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // ApplyLayout uses the pages, which do not exist yet when the constructor calls resize(). Qt
    // holds back the resize event of a hidden widget until it is shown, and by then they do.
    Form_Resize();
}

void FrmIT1::closeEvent(QCloseEvent* event)
{
    // The plant connection stays open for the other windows that use it.
    ClosePlantConnection(this);
    QWidget::closeEvent(event);
}

void FrmIT1::keyPressEvent(QKeyEvent* event)
{
    // The query button is the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CmdQry->isEnabled()) {
        // Goes through click(), so the key runs the same slot as the mouse. With the button
        // disabled the key goes on to the base class.
        CmdQry->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FrmIT1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtItem && event->type() == QEvent::FocusOut)
        TxtItem_LostFocus();
    else if (watched == Image1 && event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Image1_Click();
    // The events handled above are not swallowed: the base class still gets them, so the line edit
    // finishes its own focus-out work.
    return QWidget::eventFilter(watched, event);
}

void FrmIT1::DTPicker1_Change()
{
    // The end date follows each change of the start date. For a longer range the user has to set
    // the start first and the end after it.
    DTPicker2->setDate(DTPicker1->date());
}

void FrmIT1::TxtItem_LostFocus()
{
    // For example " ab12 " becomes "AB12" once the field is left.
    TxtItem->setText(TxtItem->text().trimmed().toUpper());
}

void FrmIT1::Mv1_Click(const QDate& day)
{
    MsgBox(QString::number(qint64(ToJulian(day))));
}

void FrmIT1::CmdMv1_Click()
{
    // isHidden() tells whether the calendar itself was hidden, so each click toggles it. It lies
    // over the strip and the pages and is raised so that they do not cover it.
    Mv1->setVisible(Mv1->isHidden());
    if (Mv1->isVisible())
        Mv1->raise();
}

ItPage* FrmIT1::CurrentPage() const
{
    // The first main tab is a plain widget and no ItPage, so the cast below would give null for
    // it; the page meant is the one in front in the inner tabs. Callers still check for null.
    if (SSTab1->currentIndex() == Tab전산)
        return qobject_cast<ItPage*>(SSTab01->currentWidget());
    return qobject_cast<ItPage*>(SSTab1->currentWidget());
}

void FrmIT1::CmdQry_Click()
{
    // The label is cleared before the tab is checked, so an old text goes away even when no query
    // follows.
    LblWt->clear();
    if (SSTab1->currentIndex() != Tab전산)
        return;
    if (ItPage* page = CurrentPage()) {
        // The busy pointer lasts as long as this object, so it is reset on leaving the block,
        // however Query() returns.
        BusyCursor busy;
        page->Query();
    }
}

void FrmIT1::Cmd01_Click()
{
    const FlexGrid* g = Computers->Msfg00;
    bool isKey = false;
    // Row 0 is the header, so a key is read only with more than one row. " 17 " gives 17; an empty
    // or non-numeric cell gives 0, and the dialog opens with 0.
    const int key = g->Rows() > 1 ? g->TextMatrix(g->Row(), ComputerListColumn::Key).trimmed().toInt(&isKey) : 0;
    ComNo = isKey ? key : 0;
    FrmIT11 dialog(ComNo, this);
    dialog.Form_Load();
    dialog.exec();
}

void FrmIT1::Msfg00_DblClick()
{
    FlexGrid* g = Computers->Msfg00;
    ComNo = 0;
    // With the header alone a double click does nothing, whereas Cmd01_Click opens the dialog with
    // 0 in that case.
    if (g->Rows() < 2)
        return;
    {
        // The block ends before the dialog opens, so the grid is drawn again by the time the modal
        // dialog waits for the user.
        RedrawOff still(*g);
        // A negative mouse row becomes row 0, the header, whose text is not a number, so the key
        // ends up as 0.
        g->setRow(std::max(0, g->MouseRow()));
        g->setCol(1);
        bool isKey = false;
        const int key = g->TextMatrix(g->Row(), ComputerListColumn::Key).trimmed().toInt(&isKey);
        ComNo = isKey ? key : 0;
        g->setCol(5);
    }
    FrmIT11 dialog(ComNo, this);
    dialog.Form_Load();
    dialog.exec();
}

void FrmIT1::Msfg01_DblClick()
{
    FlexGrid* g = Software->Msfg01;
    // The double click works only while ChkSw0 is ticked. Otherwise the user is told so, and the
    // chosen row and SwNo stay as they were.
    if (!Software->ChkSw0->isChecked()) {
        MsgBox(QStringLiteral("상세조회상태에서 사용함"));
        return;
    }
    // Limits the row on both sides: with 5 rows, 7 becomes 4 and -1 becomes 0. The outer max also
    // covers a grid without rows, where the upper limit is -1.
    g->setRow(std::max(0, std::min(g->MouseRow(), g->Rows() - 1)));
    g->setCol(1);
    bool isKey = false;
    const int key = g->TextMatrix(g->Row(), SoftwareListColumn::Key).trimmed().toInt(&isKey);
    SwNo = isKey ? key : 0;
    FrmIT21 dialog(SwNo, this);
    dialog.Form_Load();
    dialog.exec();
}

void FrmIT1::Msfg01_MouseDown()
{
    Software->LblSum->clear();
    // Marks where the selection starts; Msfg01_MouseUp then sums the selected cells. The old sum
    // is cleared first, so it does not stand beside a new selection.
    GridSelectionStart(*Software->Msfg01);
}

void FrmIT1::Msfg01_MouseUp()
{
    SetGrownText(Software->LblSum, GridSelectionSumText(*Software->Msfg01));
}

void FrmIT1::CmdEx_Click()
{
    ItPage* page = CurrentPage();
    // A page may have no grid to export, and there may be no page at all; in both cases the button
    // does nothing.
    FlexGrid* grid = page ? page->ExportGrid() : nullptr;
    if (!grid)
        return;
    int lastCol = 0;
    GridToExcel(*grid, lastCol);
}

void FrmIT1::CmdPrint_Click()
{
    MsgBox(QStringLiteral("개발중"));
}

void FrmIT1::CmdExit_Click()
{
    // The user is asked first; on a refusal the window simply stays open.
    if (ConfirmExit())
        CloseWindow(this);
}

void FrmIT1::Image1_Click()
{
}

void FrmIT1::SSTab1_Click(int page)
{
    // The card reader's port opens on every entry into "test4".
    if (page == TabTest4)
        Tests->Port_Open();
}

void FrmIT1::Command4_Click()
{
    // The same calculation as a click in the calendar, but for the start date in the strip.
    MsgBox(QString::number(qint64(ToJulian(DTPicker1->date()))));
}

void FrmIT1::SSTab01_Click(int page)
{
    // Fewer than 3 rows counts as not filled yet, so the contracts are queried on entering their
    // tab. Once the list holds more, it is kept on later entries and the query button renews it.
    if (page == Sub계약서 && Contracts->Msfg03->Rows() < 3)
        CmdQry_Click();
    else if (page == SubTest12)
        Import->Entered();
}
