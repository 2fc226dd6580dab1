#include "page_meals.h"

#include "controls.h"
#include "flexgrid.h"
#include "hrgrids.h"
#include "twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace hr;

namespace {
constexpr int kMealWidth = 8300;
constexpr int kFrameLeft = 8450;
constexpr int kFrameWidth = 6450;
constexpr int kFieldHeight = 285;

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    Place(o, left, top, width, 255);
    return o;
}

// A label at (left, top) of the frame and its text box right of it.
QLineEdit* field(QWidget* frame, const char* labelName, const QString& caption, QLabel** label, const char* boxName,
                 int left, int top, int boxWidth)
{
    *label = MakeLabel(frame, labelName, caption);
    Place(*label, left, top + 30);
    QLineEdit* t = MakeTextBox(frame, boxName);
    Place(t, left + 650, top, boxWidth, kFieldHeight);
    return t;
}
} // namespace

HrMealsPage::HrMealsPage(QWidget* parent)
    : HrPage(QStringLiteral("식수시스템"), parent)
{
    setObjectName(QStringLiteral("HrMealsPage"));

    // Above the meal grid: the pay-day classes, the per-employee box and the two totals.
    Frame6 = frame(this, "Frame6", QString());
    Frame6->setFlat(true);
    PlaceOnPage(Frame6, 60, kRowTop - 30, 4350, kGridTop - kRowTop + 15);
    const char* classes[5] = {"모두", "25일", "말일", "기타", "팜"};
    const int widths[5] = {840, 840, 840, 840, 700};
    for (int i = 0, left = 60; i < 5; left += widths[i], ++i)
        Opt1[i] = option(Frame6, QStringLiteral("Opt1(%1)").arg(i), QString::fromUtf8(classes[i]), left, 45, widths[i]);
    Opt1[0]->setChecked(true);
    ChkEmp = new QCheckBox(QStringLiteral("임직원별조회"), this);
    ChkEmp->setObjectName(QStringLiteral("ChkEmp"));
    PlaceOnPage(ChkEmp, 4500, kRowTop, 1500, kBoxHeight);
    for (QLabel** l : {&LblCnt, &LblCnt1}) {
        *l = MakeLabel(this, l == &LblCnt ? "LblCnt" : "LblCnt1", QString());
        (*l)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*l)->setFrameShape(QFrame::Panel);
        (*l)->setFrameShadow(QFrame::Sunken);
    }
    PlaceOnPage(LblCnt, 6100, kRowTop + 15, 1000, kFieldHeight);
    PlaceOnPage(LblCnt1, 7200, kRowTop + 15, 1000, kFieldHeight);
    Msfg3 = NewPageGrid(this, "Msfg3", 60, kGridTop, kMealWidth, 8665);
    Msfg3->setFixedCols(1);

    // The card register.
    Frame1 = frame(this, "Frame1", QStringLiteral("식권사용 및 부서등록"));
    PlaceOnPage(Frame1, kFrameLeft, kRowTop, kFrameWidth, 7050);
    Chk31 = new QCheckBox(QStringLiteral("방문,출입증,기사만 조회"), Frame1);
    Chk31->setObjectName(QStringLiteral("Chk31"));
    Chk31->setChecked(true);
    Place(Chk31, 120, 270, 2700, kFieldHeight);
    Cmd31 = new QPushButton(QStringLiteral("조회"), Frame1);
    Cmd31->setObjectName(QStringLiteral("Cmd31"));
    Place(Cmd31, 2900, 240, 900, 345);
    Msfg31 = new FlexGrid(Frame1);
    Msfg31->setObjectName(QStringLiteral("Msfg31"));
    Msfg31->setFixedCols(1);
    Place(Msfg31, 60, 660, kFrameWidth - 120, 3240);

    Label11 = MakeLabel(Frame1, "Label11", QStringLiteral("카드번호"));
    Place(Label11, 120, 4030);
    Lbl카드 = MakeLabel(Frame1, "Lbl카드", QString());
    Lbl카드->setFrameShape(QFrame::Panel);
    Lbl카드->setFrameShadow(QFrame::Sunken);
    Place(Lbl카드, 770, 4000, 1500, kFieldHeight);
    Txt사번 = field(Frame1, "Label7", QStringLiteral("사번"), &Label7, "Txt사번", 120, 4380, 1500);
    Txt이름 = field(Frame1, "Label5", QStringLiteral("이름"), &Label5, "Txt이름", 2550, 4380, 1800);
    Txt부서 = field(Frame1, "Label6", QStringLiteral("부서"), &Label6, "Txt부서", 120, 4760, 1500);
    Txt직위 = field(Frame1, "Label8", QStringLiteral("직위"), &Label8, "Txt직위", 2550, 4760, 1800);

    Frame5 = frame(Frame1, "Frame5", QStringLiteral("월급일 구분"));
    Place(Frame5, 120, 5120, 2700, 600);
    const char* payDays[3] = {"25일", "말일", "기타"};
    auto* payGroup = new QButtonGroup(Frame5);
    for (int i = 0; i < 3; ++i) {
        Opt월급일[i] = option(Frame5, QStringLiteral("Opt월급일(%1)").arg(i), QString::fromUtf8(payDays[i]), 120 + i * 850, 270, 820);
        payGroup->addButton(Opt월급일[i]);
    }
    Frame4 = frame(Frame1, "Frame4", QStringLiteral("사용구분"));
    Place(Frame4, 2900, 5120, 2000, 600);
    const char* uses[2] = {"사용", "미사용"};
    auto* useGroup = new QButtonGroup(Frame4);
    for (int i = 0; i < 2; ++i) {
        Opt사용[i] = option(Frame4, QStringLiteral("Opt사용(%1)").arg(i), QString::fromUtf8(uses[i]), 120 + i * 850, 270, 850);
        useGroup->addButton(Opt사용[i]);
    }
    Cmd32 = new QPushButton(QStringLiteral("저장"), Frame1);
    Cmd32->setObjectName(QStringLiteral("Cmd32"));
    Place(Cmd32, 5100, 5250, 1150, 420);

    Label10 = MakeLabel(Frame1, "Label10",
                        QStringLiteral("새로운 기사,경비 카드를 만들때에는 항상 직위란에 기사 또는 경비를 입력하셔야 합니다."));
    Label10->setStyleSheet(QStringLiteral("color: blue;"));
    Label10->setWordWrap(true);
    Place(Label10, 120, 5800, kFrameWidth - 240, 480);
    Label9 = MakeLabel(Frame1, "Label9",
                       QStringLiteral("※ 출입증/방문증 이름 수정시 꼭 \"방문01(총무자금)\" 이런 방식으로  수정해야 합니다. "));
    Label9->setStyleSheet(QStringLiteral("color: red;"));
    Label9->setWordWrap(true);
    Place(Label9, 120, 6330, kFrameWidth - 240, 480);

    // Hidden at design: the old bulk switch of the card kinds, and two frames of the page.
    Frame2 = frame(Frame1, "Frame2", QString());
    Place(Frame2, 120, 4000, 6000, 1000);
    const char* kinds[4] = {"방문", "출입증", "기사", "셋 모두"};
    for (int i = 0; i < 4; ++i)
        option(Frame2, QStringLiteral("Opt2(%1)").arg(i), QString::fromUtf8(kinds[i]), 120 + i * 1000, 300, 950);
    auto* unused = new QPushButton(QStringLiteral("미사용 저장"), Frame2);
    unused->setObjectName(QStringLiteral("Cmd33"));
    Place(unused, 4200, 600, 1300, 345);
    Frame2->hide();
    Frame3 = frame(this, "Frame3", QString());
    PlaceOnPage(Frame3, 60, kGridTop, 3000, 1500);
    Frame3->hide();
    Frame7 = frame(this, "Frame7", QString());
    PlaceOnPage(Frame7, 60, kGridTop, 3000, 1500);
    Frame7->hide();
}

void HrMealsPage::LayoutGrids()
{
    LayoutGrid(*Msfg3, MealHeadings(), 2);
    LayoutGrid(*Msfg31, CardHeadings(), 2);
}
