#include "receivablespage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using sale2::Header;
using sale2::Make;

ReceivablesPage::ReceivablesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("실시간 미수금조회"), context, parent)
{
    setObjectName(QStringLiteral("ReceivablesPage"));
    ChkJ = Make<QCheckBox>(this, "ChkJ", QStringLiteral("중단자"));
    ChkJ->setStyleSheet(QStringLiteral("color: blue"));
    ChkJ->setChecked(true);
    PlaceOnPage(ChkJ, 90, 430, 850, 240);
    ChkN = Make<QCheckBox>(this, "ChkN", QStringLiteral("일반거래자"));
    ChkN->setStyleSheet(QStringLiteral("color: blue"));
    ChkN->setChecked(true);
    PlaceOnPage(ChkN, 960, 430, 1200, 240);
    Chk0w = Make<QCheckBox>(this, "Chk0w", QStringLiteral("미수0원포함"));
    Chk0w->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
    Chk0w->setChecked(true);
    PlaceOnPage(Chk0w, 2220, 430, 1300, 240);
    ChkErr = Make<QCheckBox>(this, "ChkErr", QStringLiteral("판수집계 전전월기준"));
    ChkErr->setToolTip(QStringLiteral("판수집계 전전월기준(전월판수가 오류일경우 사용)"));
    PlaceOnPage(ChkErr, 90, 700, 2000, 240);
    Chk당월 = Make<QCheckBox>(this, "Chk당월", QStringLiteral("당월까지 조회"));
    PlaceOnPage(Chk당월, 4200, 700, 1500, 240);
    Chk입금 = Make<QCheckBox>(this, "Chk입금", QStringLiteral("테스트"));
    Chk입금->hide();
    Cmd60 = Make<QPushButton>(this, "Cmd60", QStringLiteral("대손금액 조회"));
    PlaceOnPage(Cmd60, 7400, 400, 1300, 315);

    Msfg6 = Make<FlexGrid>(this, "Msfg6");
    PlaceOnPage(Msfg6, 60, 1000, 13200, 7315);
    Fme60 = Make<QGroupBox>(this, "Fme60", QStringLiteral("최종 대손금액 조회"));
    PlaceOnPage(Fme60, 2000, 1100, 10000, 7515);
    Fme60->hide();
    Msfg61 = Make<FlexGrid>(Fme60, "Msfg61");
    Place(Msfg61, 120, 600, 9760, 6915);
}

void ReceivablesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg6, QList<Header>{
        {"No", 500}, {"거래처코드"}, {"거래처명", 2000}, {"부서코드"}, {"부서명", 1200}, {"거래구분"},
        {"전월미수금", 1200}, {QString(), 200}, {"당월판매액", 1200}, {QString(), 200}, {"당월입금액", 1200},
        {QString(), 200}, {"미경제외미수금", 1400}, {QString(), 200}, {"미경과어음", 1200}, {QString(), 200},
        {"횟수"}, {"미경포함미수금", 1400}, {QString(), 200}, {"한도액", 1200}, {QString(), 200}, {"한도초과", 1200},
        {QString(), 200}});
    sale2::SetHeaders(*Msfg61, QList<Header>{{"No", 500}, {"부서코드"}, {"부서명", 1200}, {"거래처코드"},
                                             {"거래처명", 2000}, {"대손일"}, {"대손금액", 1200}, {QString(), 200},
                                             {"입력자"}, {"입력일"}, {"입력시간"}});
}

void ReceivablesPage::FitHeight(int h)
{
    Msfg6->resize(Msfg6->width(), px(h - 3650));
    Fme60->resize(Fme60->width(), px(h - 3450));
    Msfg61->resize(Msfg61->width(), px(h - 4050));
}

void ReceivablesPage::FitWidth(int w)
{
    Msfg6->resize(px(w - 500), Msfg6->height());
}

void ReceivablesPage::CmdMisu_Click()
{
    Msfg6->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;
}
