#include "frmsale3.h"

#include "baddebtpage.h"
#include "codelists.h"
#include "connections.h"
#include "controls.h"
#include "coopsalespage.h"
#include "dailyclosingpage.h"
#include "discountratepage.h"
#include "etaxsheetpage.h"
#include "feedbinpage.h"
#include "groupsalespage.h"
#include "ledgerimportpage.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "orderconditions.h"
#include "plantcustomertool.h"
#include "popresendpage.h"
#include "priceexpirypage.h"
#include "rightslists.h"
#include "routines.h"
#include "twips.h"
#include "webaddress.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace {
// The resize table: a control of the pages, the height it leaves of the window's height above
// 6000 twips and the width it leaves of the window's width above 5000 twips (0: the control keeps
// its design size in that dimension). A control not yet on a page is passed over.
struct FitRule {
    const char* name;
    int heightLess;
    int widthLess;
};
constexpr FitRule kFitRules[] = {
    {"Msfg0", 2950, 500},  {"Msfg1", 2950, 0},    {"Msfg11", 2950, 9800}, {"Msfg2", 2950, 500},
    {"Msfg3", 2950, 500},  {"Msfg4", 2950, 500},  {"Msfg6", 2950, 500},   {"Msfg7", 2950, 0},
    {"Msfg70", 2950, 8500}, {"Msfg5", 3400, 0},   {"Msfg51", 3400, 0},    {"Fme7", 4000, 0},
    {"Msfg71", 5000, 0},   {"Msfg8", 3600, 500},
};

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(FixedPitchFont());
    c->setMaxVisibleItems(25);
    c->addItems(items);
    return c;
}

// The company logo.
QLabel* makeLogo(QWidget* parent)
{
    auto* logo = new QLabel(QStringLiteral("XOV 사료"), parent);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setFrameShape(QFrame::Box);
    logo->setAlignment(Qt::AlignCenter);
    QFont f = logo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 5);
    logo->setFont(f);
    logo->setStyleSheet(QStringLiteral("color: #1f4e99;"));
    logo->setCursor(Qt::PointingHandCursor);
    return logo;
}
} // namespace

FrmSale3::FrmSale3(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSale3"));
    setWindowTitle(QStringLiteral("영업현황(회의용)"));
    resize(px(15960), px(10965));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("주문일자"));
    Place(Label1, 150, 240);
    DTPicker1 = MakeDatePicker(this, "DTPicker1");
    Place(DTPicker1, 900, 180, 1275, 285);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("~"));
    QFont tilde(QStringLiteral("굴림"));
    tilde.setPointSizeF(9.75);
    tilde.setBold(true);
    Label2->setFont(tilde);
    Place(Label2, 2220, 240);
    DTPicker2 = MakeDatePicker(this, "DTPicker2");
    Place(DTPicker2, 2430, 180, 1275, 285);

    Label4 = MakeLabel(this, "Label4", QStringLiteral("거래처"));
    Place(Label4, 300, 570);
    CboCust = makeCombo(this, "CboCust");
    Place(CboCust, 900, 510, 2805, 300);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("직매소"));
    Place(Label6, 300, 900);
    CboDept = makeCombo(this, "CboDept");
    Place(CboDept, 900, 840, 2805, 300);

    Label3 = MakeLabel(this, "Label3", QStringLiteral("주문구분"));
    Place(Label3, 3990, 240);
    CboType = makeCombo(this, "CboType",
                        {QStringLiteral("1.오더전체(502~912)"), QStringLiteral("2.거래명세표(540~912)"),
                         QStringLiteral("3.매출확정(620)")});
    Place(CboType, 4770, 210, 2925, 300);
    CboGB = makeCombo(this, "CboGB",
                      {QStringLiteral("1.정상출고(SO,SU)"), QStringLiteral("2.정상+반품(SO,SU,CO,CU)"),
                       QStringLiteral("3.샘플(SJ,CJ)"), QStringLiteral("4.반품(CO,CU)")});
    Place(CboGB, 4770, 540, 2925, 300);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("품목"));
    Label5->setEnabled(false);
    Place(Label5, 4350, 930);
    txtItem = MakeTextBox(this, "txtItem");
    txtItem->setEnabled(false);
    Place(txtItem, 4770, 870, 1185, 285);

    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("조회합니다"));
    Place(CmdQry, 9120, 150, 705, 675);
    CmdEx = PictureButton(this, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("엑셀로 저장"));
    Place(CmdEx, 9840, 150, 705, 675);
    CmdPrint = PictureButton(this, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"),
                             QStringLiteral("프린트(출력)"));
    Place(CmdPrint, 10560, 150, 705, 675);
    CmdPrint->setEnabled(false);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    Place(CmdExit, 11280, 150, 705, 675);
    Image1 = makeLogo(this);
    Place(Image1, 13200, 150, 1905, 600);
    Image1->installEventFilter(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 60, 1455, 22215, 9465);
    Page0 = new DailyClosingPage(*this);
    m_pages[PageDailyClosing] = Page0;
    Page1 = new LedgerImportPage(*this);
    m_pages[PageLedger] = Page1;
    Page2 = new GroupSalesPage(*this);
    m_pages[PageDailySales] = Page2;
    Page3 = new CoopSalesPage(*this);
    m_pages[PagePoultry] = Page3;
    Page4 = new FeedBinPage(*this);
    m_pages[PageFeedBin] = Page4;
    Page5 = new BadDebtPage(*this);
    m_pages[PageAdmin] = Page5;
    PlantCustomers = new PlantCustomerTool(*Page5, *this, Page5->Msfg5);
    Page6 = new EtaxSheetPage(*this);
    m_pages[PageEtax] = Page6;
    Page7 = new DiscountRatePage(*this);
    m_pages[PageDiscount] = Page7;
    Page8 = new PriceExpiryPage(*this);
    m_pages[PagePriceDates] = Page8;
    Page9 = new PopResendPage(*this);
    m_pages[PageResend] = Page9;
    // The pages that come later stand empty under their captions.
    static const char* const later[] = {nullptr,         "ONLY영업관리",   "일일판매",     "양계협동조합", "실시간 피드빈잔액",
                                        "영업관리팀",   "전자세금계산서", "할인율조회",   "단가일자수정", "POP재전송"};
    for (int i = 1; i < kPageCount; ++i)
        if (!m_pages[i])
            m_pages[i] = new SalesStatusPage(QString::fromUtf8(later[i]), *this);
    for (SalesStatusPage* p : m_pages)
        SSTab1->addTab(p, p->caption());

    connect(CmdQry, &QToolButton::clicked, this, &FrmSale3::CmdQry_Click);
    connect(CmdEx, &QToolButton::clicked, this, &FrmSale3::CmdEx_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmSale3::CmdPrint_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmSale3::CmdExit_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmSale3::SSTab1_Click);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &FrmSale3::DTPicker1_Change);
}

FrmSale3::~FrmSale3()
{
    Form_Unload();
}

void FrmSale3::Form_Load()
{
    // 1. The first page; 2. today in the pickers.
    SSTab1->setCurrentIndex(PageDailyClosing);
    const QDate today = QDate::currentDate();
    DTPicker1->setDate(today);
    DTPicker2->setDate(today);
    Page5->Dtp51->setDate(today);
    Page5->Dtp52->setDate(today);
    Page6->SetStartDate(today);
    Page8->Dtp81->setDate(today);
    // 4. Order kind and stage.
    CboGB->setCurrentText(QStringLiteral("2.정상+반품(SO,SU,CO,CU)"));
    CboType->setCurrentText(QStringLiteral("1.오더전체(502~912)"));
    // 5., 6. The store and customer lists, of the user's stores.
    FillCodeNameLists(erp::StoreListQuery(), {CboDept});
    FillCodeNameLists(erp::CustomerListQuery(), {CboCust});
    CboDept->setEditText(QString());
    CboCust->setEditText(QString());
    // 3., 7. The rights.
    m_rights = WorkOutSalesStatusRights(gDeptName, ListItems(gMngDept), ListItems(gCustGroups),
                                        IsInRightsList(QString::fromLatin1(kDailySalesUserIds)));
    for (int i = 0; i < kPageCount; ++i)
        SSTab1->setTabEnabled(i, m_rights.pageEnabled[i]);
    Page2->Cmd2->setVisible(m_rights.grapeBeefVisible);
    PlantCustomers->Cmd주소동기화->setVisible(m_rights.addressSyncVisible);
    SSTab1->setCurrentIndex(m_rights.selectedPage);
    // 8. The plant connection, held while the window is loaded.
    OpenSubConnection(this);
    // 9. The grids' header rows.
    for (SalesStatusPage* p : m_pages)
        p->LayoutGrids();
    PlantCustomers->LayoutGrids();
    Form_Resize();
}

void FrmSale3::ReplacePageForTests(int index, SalesStatusPage* page)
{
    SSTab1->removeTab(index);
    SSTab1->insertTab(index, page, page->caption());
    delete m_pages[index];
    m_pages[index] = page;
}

void FrmSale3::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    CloseSubConnection(this);
}

const LoginState& FrmSale3::UserLogin() const
{
    return Login();
}

SalesStatusFilter FrmSale3::Filter() const
{
    SalesStatusFilter f;
    f.kindDigit = CboGB->currentText().trimmed().left(1);
    f.stageDigit = CboType->currentText().trimmed().left(1);
    f.store = CboDept->currentText().trimmed().left(5);
    const QString customer = CboCust->currentText().trimmed();
    const QString code = customer.left(5);
    f.customer = code.size() == 5 && IsDigitsOnly(code) ? code : customer;
    f.item = txtItem->text().trimmed().toUpper();
    f.start = DTPicker1->date();
    f.end = DTPicker2->date();
    return f;
}

void FrmSale3::CmdQry_Click()
{
    try {
        const SalesStatusFilter f = Filter();
        // A store outside the user's own: nothing else happens.
        if (!f.store.isEmpty() && !IsManagedDept(f.store)) {
            MsgBox(QStringLiteral("직매소 선택이 잘못되었습니다."), MsgButton::Ok);
            return;
        }
        // Only a page the user may use is served.
        const int page = SSTab1->currentIndex();
        if (page < 0 || page >= kPageCount || !SSTab1->isTabEnabled(page) || !m_pages[page]->HasQuery())
            return;
        m_pages[page]->Query(f);
    } catch (const std::exception& e) {
        // The busy pointer and the grid's drawing have been put back on the way out.
        MsgBox(QString::fromLocal8Bit(e.what()), MsgButton::Ok, MsgIcon::None, AppTitle());
    }
}

void FrmSale3::CmdEx_Click()
{
    const int page = SSTab1->currentIndex();
    if (page < 0 || page >= kPageCount)
        return;
    if (FlexGrid* grid = m_pages[page]->ExportGrid()) {
        int lastCol = 0;
        GridToExcel(*grid, lastCol);
    }
}

void FrmSale3::CmdPrint_Click()
{
    // The print button stays disabled: there is nothing to print.
}

void FrmSale3::CmdExit_Click()
{
    if (!ConfirmExit())
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void FrmSale3::Image1_Click()
{
    OpenCompanyWebAddress();
}

void FrmSale3::SSTab1_Click()
{
    const int page = SSTab1->currentIndex();
    if (page >= 0 && page < kPageCount)
        m_pages[page]->Selected();
}

void FrmSale3::DTPicker1_Change()
{
    DTPicker2->setDate(DTPicker1->date());
}

void FrmSale3::Form_Resize()
{
    const int h = WindowHeightTwips(this);
    const int w = WindowWidthTwips(this);
    if (h > 6000) {
        SSTab1->resize(SSTab1->width(), px(h - 2100));
        for (const FitRule& r : kFitRules)
            if (auto* c = r.heightLess ? SSTab1->findChild<QWidget*>(QString::fromLatin1(r.name)) : nullptr)
                c->resize(c->width(), px(h - r.heightLess));
    }
    if (w > 5000) {
        SSTab1->resize(px(w - 350), SSTab1->height());
        for (const FitRule& r : kFitRules)
            if (auto* c = r.widthLess ? SSTab1->findChild<QWidget*>(QString::fromLatin1(r.name)) : nullptr)
                c->resize(px(w - r.widthLess), c->height());
    }
}

void FrmSale3::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmSale3::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

bool FrmSale3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Image1_Click();
    return QWidget::eventFilter(watched, event);
}
