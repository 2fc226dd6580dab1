#include "frmactbiz.h"

#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "menurights.h"
#include "messages.h"
#include "page_cardupload.h"
#include "picturebutton.h"
#include "routines.h"
#include "twips.h"

#include <QDateEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {
FlexGrid* pageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromLatin1(name));
    PlaceOnPage(g, left, top, width, height);
    return g;
}
} // namespace

ActBizSizes ActBizResize(int h, int w)
{
    ActBizSizes s;
    if (h > 6000) {
        s.tabHeight = h - 1500;
        s.msfg05Height = h - 2700;
        s.msfg01Height = h - 2650;
        s.msfg06Height = h - 2750;
    }
    if (w > 9000) {
        s.tabWidth = w - 280;
        s.msfg01Width = w - 410;
    }
    return s;
}

FrmActBiz::FrmActBiz(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmActBiz"));
    setWindowTitle(QStringLiteral("카드내역 전송"));
    resize(px(19200), px(10500));

    Dtp1 = MakeDatePicker(this, "Dtp1");
    Place(Dtp1, 150, 240, 1600, 330);
    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(CmdQry, 2000, 30, 705, 675);
    CmdEx = PictureButton(this, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("엑셀로 저장"));
    Place(CmdEx, 2720, 30, 705, 675);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    Place(CmdExit, 3440, 30, 705, 675);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 60, 780, 18920, 9000);

    CardUpload = new PageCardUpload(this);
    SSTab1->addTab(CardUpload, QStringLiteral("카드내역 Upload"));

    PageUsers = new QWidget;
    PageUsers->setObjectName(QStringLiteral("PageUsers"));
    SSTab1->addTab(PageUsers, QStringLiteral("카드사용자"));
    Msfg01 = pageGrid(PageUsers, "Msfg01", 60, 1100, 18500, 7000);

    PageSalesBonds = new QWidget;
    PageSalesBonds->setObjectName(QStringLiteral("PageSalesBonds"));
    SSTab1->addTab(PageSalesBonds, QStringLiteral("매출채권 Upload"));
    Msfg06 = pageGrid(PageSalesBonds, "Msfg06", 60, 1100, 7600, 6900);
    Msfg07 = pageGrid(PageSalesBonds, "Msfg07", 7800, 1100, 10900, 6900);

    // The window opens on the sales-bond page, as it was designed.
    SSTab1->setCurrentIndex(PageSales);

    connect(CmdQry, &QToolButton::clicked, this, &FrmActBiz::CmdQry_Click);
    connect(CmdEx, &QToolButton::clicked, this, &FrmActBiz::CmdEx_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmActBiz::CmdExit_Click);
    // The query button is the window's default button: Enter presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this] {
            if (CmdQry->isEnabled())
                CmdQry->click();
        });
    }
}

FrmActBiz::~FrmActBiz() = default;

void FrmActBiz::Form_Load()
{
    Dtp1->setDate(QDate::currentDate());
    CardUpload->LayoutGrid();
    SetGridHeadings(*Msfg06, {{"No", 500}, {"작성일", 1000}, {"승인번호", 1100}, {"사업자번호", 1400}, {"합계액", 1100},
                              {"공급가", 1000}, {"세액", 1000}, {"비고", 2000}});
    SetGridHeadings(*Msfg07, {{"No", 500}, {"승인번호", 1100}, {"작성일", 1000}, {"사업자번호", 1200}, {"합계액", 1200},
                              {"공급가", 1200}, {"세액", 1000}, {"비고", 2000}, {"거래처", 3000}, {"", 200}});
    SetGridHeadings(*Msfg01, {{"No", 500}, {"이름", 1000}, {"사번", 800}, {"부서", 800}, {"카드번호", 2000},
                              {"GL코드", 800}, {"회사코드", 800}, {"사용유무", 500}});
    for (int c = 0; c < Msfg01->Cols(); ++c)
        Msfg01->setColAlignmentFixed(c, flexAlignCenterCenter);
    Form_Resize();
}

void FrmActBiz::Form_Resize()
{
    const ActBizSizes s = ActBizResize(WindowHeightTwips(this), WindowWidthTwips(this));
    auto height = [](QWidget* w, int twips) {
        if (twips >= 0)
            w->resize(w->width(), px(twips));
    };
    auto width = [](QWidget* w, int twips) {
        if (twips >= 0)
            w->resize(px(twips), w->height());
    };
    height(SSTab1, s.tabHeight);
    height(CardUpload->Msfg05, s.msfg05Height);
    height(Msfg01, s.msfg01Height);
    height(Msfg06, s.msfg06Height);
    height(Msfg07, s.msfg06Height);
    width(SSTab1, s.tabWidth);
    width(Msfg01, s.msfg01Width);
}

void FrmActBiz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmActBiz::CmdQry_Click()
{
    // The card list and the invoice inquiry come with their pages; the upload page has none.
}

void FrmActBiz::CmdEx_Click()
{
    // The export of the card list comes with its page; the upload pages have none.
}

void FrmActBiz::CmdExit_Click()
{
    if (!ConfirmExit())
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void FrmActBiz::Pipes(const QString& path)
{
    hh1.close();
    V_rows = 0;
    if (OpenWorkbook(hh1, path))
        V_rows = hh1.usedRows();
}

void FrmActBiz::Pipe_Close()
{
    hh1.close();
}

void FrmActBiz::P_Bar(QProgressBar* bar, int percent)
{
    StepProgressBar(bar, percent);
}

bool FrmActBiz::CheckWriteRight()
{
    if (IsMenuEnabled(QStringLiteral("m_acc")) && IsMenuEnabled(QStringLiteral("m_acc02")))
        return true;
    MsgBox(QStringLiteral("권한이 없습니다."));
    return false;
}
