#include "page_unitcost.h"

#include "controls.h"
#include "flexgrid.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace treasury;

namespace {
// Top of the inner pages' grids, in the inner tab set's coordinates.
constexpr int kInnerGridTop = 700;
constexpr int kInnerRowTop = 395;
} // namespace

PageUnitCost::PageUnitCost(QWidget* parent)
    : TreasuryPage(QStringLiteral("제품원가"), parent)
{
    setObjectName(QStringLiteral("PageUnitCost"));
    // The inner tab set fills the page; the period and the inquiry button stand right of its tabs.
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    PlaceOnPage(SSTab2, kGridLeft, kRowTop, 18055, 6300);

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    PlaceOnPage(Shape2, 7700, kRowTop - 30, 10300, 390);
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    PlaceOnPage(Frame4, 7800, kRowTop - 15, 2100, 360);
    OptCum[0] = new QRadioButton(QStringLiteral("누적"), Frame4);
    OptCum[0]->setObjectName(QStringLiteral("OptCum0"));
    Place(OptCum[0], 90, 45, 800, 270);
    OptCum[1] = new QRadioButton(QStringLiteral("해당월"), Frame4);
    OptCum[1]->setObjectName(QStringLiteral("OptCum1"));
    Place(OptCum[1], 950, 45, 1050, 270);
    OptCum[0]->setChecked(true);
    DTP3 = MakeDatePicker(this, "DTP3");
    PlaceOnPage(DTP3, 10000, kRowTop, 1500, kBoxHeight);
    Label26 = PageLabel(this, "Label26", QStringLiteral("~"), 11600, kRowTop + 45);
    DTP4 = MakeDatePicker(this, "DTP4");
    PlaceOnPage(DTP4, 11850, kRowTop, 1500, kBoxHeight);
    Cmd41 = PictureButton(this, "Cmd41", QStyle::SP_BrowserReload, QString(), QStringLiteral("조회"));
    PlaceOnPage(Cmd41, 13450, kRowTop - 15, 450, 345);
    Label25 = PageLabel(this, "Label25", QStringLiteral("※ 생성은 1개월씩만 가능"), 14000, kRowTop + 45);
    for (QWidget* w : std::initializer_list<QWidget*>{Shape2, Frame4, DTP3, Label26, DTP4, Cmd41, Label25})
        w->raise();

    // Inner page "원료~제품 원가".
    SSTab2Page0 = new QWidget;
    SSTab2Page0->setObjectName(QStringLiteral("SSTab2Page0"));
    Label27 = PageLabel(SSTab2Page0, "Label27", QStringLiteral("조회조건 ☞"), 120, kInnerRowTop + 45);
    Label28 = PageLabel(SSTab2Page0, "Label28", QStringLiteral("구분"), 1500, kInnerRowTop + 45);
    TxtKc = PageTextBox(SSTab2Page0, "TxtKc", 1950, kInnerRowTop, 2000);
    TxtKc->setPlaceholderText(QStringLiteral("(예  QZ10,QZ20 )"));
    Label29 = PageLabel(SSTab2Page0, "Label29", QStringLiteral("원료(제품)"), 4100, kInnerRowTop + 45);
    TxtItem0 = PageTextBox(SSTab2Page0, "TxtItem0", 4950, kInnerRowTop, 1500);
    Cmd42 = PageButton(SSTab2Page0, "Cmd42", QStringLiteral("단가생성"), 6600, kInnerRowTop - 15, 1100);
    Command2 = PageButton(SSTab2Page0, "Command2", QStringLiteral("단가생성"), 7800, kInnerRowTop - 15, 1100);
    Msfg40 = PageGrid(SSTab2Page0, "Msfg40", kGridLeft, kInnerGridTop, 17900, 5300);
    Msfg40s = PageGrid(SSTab2Page0, "Msfg40s", kGridLeft, kMsfg40sTop, 17900, 1000);
    Msfg40s->hide();
    SSTab2->addTab(SSTab2Page0, QStringLiteral("원료~제품 원가"));

    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("SSTab2Page1"));
    Msfg41 = PageGrid(page1, "Msfg41", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page1, QStringLiteral("집계내역"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("SSTab2Page2"));
    Msfg42 = PageGrid(page2, "Msfg42", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page2, QStringLiteral("BOM"));
    SSTab2->addTab(new QWidget, QStringLiteral("제품"));
    SSTab2->addTab(new QWidget, QStringLiteral("상품"));
}

void PageUnitCost::LayoutGrids()
{
    LayoutGrid(*Msfg40, UnitCostHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg40s, BomDetailHeadings(), {Bgr(0x00C0FFC0), Bgr(0x00FFC0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg41, UnitCostSumHeadings(), {Bgr(0x00E8FFE6), Bgr(0x00C0E0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg42, BomHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
}
