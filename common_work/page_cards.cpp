#include "page_cards.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "flexgrid.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace commonwork;

PageCards::PageCards(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCards"));
    Label27 = PageLabel(this, "Label27", QStringLiteral("이름 또는 사번"), 120, 445);
    Txt직원 = PageTextBox(this, "Txt직원", 1300, 400, 1100);
    Label39 = PageLabel(this, "Label39", QStringLiteral("거래처명"), 2550, 445);
    Txt거래처명 = PageTextBox(this, "Txt거래처명", 3300, 400, 1600);
    FmeBiz = PageFrame(this, "FmeBiz", QString(), 5050, 330, 3900, 420);
    const char* kinds[] = {"전체", "전표생성", "전표 미생성"};
    const char* kindNames[] = {"OptBiz_0", "OptBiz_1", "OptBiz_2"};
    int x = 90;
    for (int i = 0; i < 3; ++i) {
        OptBiz[i] = FrameOption(FmeBiz, kindNames[i], QString::fromUtf8(kinds[i]), x, 75);
        x = RightOf(OptBiz[i], 150);
    }
    OptBiz[0]->setChecked(true);
    Cmd사번생성 = PageButton(this, "Cmd사번생성", QStringLiteral("사번생성"), 9100, 385, 1100);
    Cmd사번생성->setToolTip(QStringLiteral("사번이 입력되지 않아 조회되지 않을때 사용"));
    CmdBiz카드집계 = PageButton(this, "CmdBiz카드집계", QStringLiteral("카드별 집계"), 10300, 385, 1300);
    Label35 = PageLabel(this, "Label35", QStringLiteral("비즈 데이타 ☞"), 11800, 445);
    Cmd대 = PageButton(this, "Cmd대", QStringLiteral("↑"), 13000, 385, 450);
    CmdEXBiz = PageButton(this, "CmdEXBiz", QStringLiteral("엑셀"), 13550, 385, 800);
    LblSum = PageLabel(this, "LblSum", QString(), 14600, 445);

    MsfgBiz = PageGrid(this, "MsfgBiz", 60, 800, 22200, 5800);
    MsfgBiz->setFixedCols(1);
    MsfgBiz1 = PageGrid(this, "MsfgBiz1", 60, 6700, 22200, 3745);
    MsfgBiz1->setFixedCols(1);

    FmeBiz집계 = PageFrame(this, "FmeBiz집계", QStringLiteral("카드별 금액집계"), 2000, 1000, 12300, 5400);
    Opt승인금액[0] = FrameOption(FmeBiz집계, "Opt승인금액_0", QStringLiteral("비즈합계"), 120, 270);
    Opt승인금액[1] = FrameOption(FmeBiz집계, "Opt승인금액_1", QStringLiteral("카드사합계"), RightOf(Opt승인금액[0], 150), 270);
    Opt승인금액[0]->setChecked(true);
    Cmd비즈집계조회 = FrameButton(FmeBiz집계, "Cmd비즈집계조회", QStringLiteral("조회"), 3200, 225, 800);
    LblDt1 = FrameLabel(FmeBiz집계, "LblDt1", QString(), 4200, 285);
    LblDt2 = FrameLabel(FmeBiz집계, "LblDt2", QString(), 5700, 285);
    Msfg비즈집계 = FrameGrid(FmeBiz집계, "Msfg비즈집계", 60, 660, 12150, 4000);
    Msfg비즈집계->setFixedCols(1);
    Label37 = FrameLabel(FmeBiz집계, "Label37", QStringLiteral("전표금액이 없음 : 전표생성 하지 않았음 (한달에 1번 생성함)"), 120, 4720);
    Label38 = FrameLabel(FmeBiz집계, "Label38", QStringLiteral("카드금액이 없음 : 재무팀에서 카드사의 합계액 미입력 (한달에 1번 입력)"), 120, 5020);
    FmeBiz집계->hide();

    Fme거래처저장 = PageFrame(this, "Fme거래처저장", QString(), 6000, 2000, 6200, 2700);
    const char* fields[] = {"거래처명", "사업자번호", "대표자", "전화번호", "주소", "업종"};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Txt거래처_" + QByteArray::number(i);
        FrameLabel(Fme거래처저장, "", QString::fromUtf8(fields[i]), 120, 200 + i * 360);
        Txt거래처[i] = FrameTextBox(Fme거래처저장, name.constData(), 1300, 160 + i * 360, 4700);
    }
    Cmd사업자저장 = FrameButton(Fme거래처저장, "Cmd사업자저장", QStringLiteral("저장"), 3700, 2290, 1100);
    Cmd거래처취소 = FrameButton(Fme거래처저장, "Cmd거래처취소", QStringLiteral("취소"), 4900, 2290, 1100);
    Fme거래처저장->hide();
}

void PageCards::LayoutGrids()
{
    LayoutGrid(*MsfgBiz, CardVoucherHeadings(), AllButFirst(21));
    LayoutGrid(*MsfgBiz1, CardUsageHeadings(), AllButFirst(27));
    LayoutGrid(*Msfg비즈집계, CardTotalHeadings(), {3});
}
