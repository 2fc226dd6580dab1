#include "salescollectionpage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using sale2::Make;

SalesCollectionPage::SalesCollectionPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("판매/수금 집계"), context, parent)
{
    setObjectName(QStringLiteral("SalesCollectionPage"));
    Chk3실시간 = Make<QCheckBox>(this, "Chk3실시간", QStringLiteral("실시간"));
    PlaceOnPage(Chk3실시간, 120, 430, 900, 240);
    Frame7 = Make<QGroupBox>(this, "Frame7", QString());
    PlaceOnPage(Frame7, 1080, 360, 12100, 380);
    CmdTot1 = Make<QPushButton>(Frame7, "CmdTot1", QStringLiteral("잔액집계"));
    Place(CmdTot1, 60, 30, 1000, 315);
    CmdTot1->hide();
    ChkTest = Make<QCheckBox>(Frame7, "ChkTest", QString());
    ChkTest->hide();
    Chk31 = Make<QCheckBox>(Frame7, "Chk31", QStringLiteral("제품별합계"));
    Place(Chk31, 1140, 70, 1300, 240);
    Lbl_ip = Make<QLabel>(Frame7, "Lbl_ip", QString());
    Place(Lbl_ip, 2500, 70, 2000, 240);
    Cmd미수강제 = Make<QPushButton>(this, "Cmd미수강제", QStringLiteral("미수금 강제수정"));
    PlaceOnPage(Cmd미수강제, 13300, 390, 1500, 315);
    Cmd미수강제->hide();

    Msfg3 = Make<FlexGrid>(this, "Msfg3");
    PlaceOnPage(Msfg3, 60, 750, 13200, 7815);

    FmeJan = Make<QGroupBox>(this, "FmeJan", QStringLiteral("거래처별 잔액 집계"));
    PlaceOnPage(FmeJan, 1500, 1000, 10000, 6000);
    FmeJan->hide();
    Msfg31 = Make<FlexGrid>(FmeJan, "Msfg31");
    Place(Msfg31, 120, 700, 9760, 5180);

    Fme실시간판수 = Make<QGroupBox>(this, "Fme실시간판수", QString());
    PlaceOnPage(Fme실시간판수, 60, 750, 13200, 7815);
    Fme실시간판수->hide();
    Dtp3일자1 = sale2::MakeDate(Fme실시간판수, "Dtp3일자1");
    Place(Dtp3일자1, 120, 120, 1400, 330);
    Dtp3일자2 = sale2::MakeDate(Fme실시간판수, "Dtp3일자2");
    Place(Dtp3일자2, 1600, 120, 1400, 330);
    Txt3거래처 = Make<QLineEdit>(Fme실시간판수, "Txt3거래처");
    Place(Txt3거래처, 3100, 120, 1200, 330);
    Cbo실판수거래처 = Make<QComboBox>(Fme실시간판수, "Cbo실판수거래처");
    Place(Cbo실판수거래처, 4400, 120, 3000, 330);
    Msfg03 = Make<FlexGrid>(Fme실시간판수, "Msfg03");
    Place(Msfg03, 120, 600, 6400, 7000);
    Msfg031 = Make<FlexGrid>(Fme실시간판수, "Msfg031");
    Place(Msfg031, 6600, 600, 6480, 7000);
}

void SalesCollectionPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg3, QStringList{"No", "일자", "직매소", "거래처", "제품", "단가", "수량", "중량(KG)", "공급가액",
                                          "부가세액", "매출합계액", "매출액+사료외", "현금수금", "어음수금", "미경과어음",
                                          "부도어음", "잔액(미경제외)", "회전일"});
    sale2::SetHeaders(*Msfg31, QStringList{"No", "일자", "직매소", "거래처", "미경과어음", "부도어음", "외상잔액", "회전일"});
    sale2::SetHeaders(*Msfg031, QStringList{"No", "일자", "제품코드", "제품명", "판매량", "판매액", "입금액", "미경포함 잔액"});
    for (int c = 1; c <= 7; ++c)
        Msfg031->setColAlignmentFixed(c, flexAlignCenterCenter);
}

FlexGrid* SalesCollectionPage::ExportGrid()
{
    return FmeJan->isHidden() ? Msfg3 : Msfg31;
}

void SalesCollectionPage::FitHeight(int h)
{
    Msfg3->resize(Msfg3->width(), px(h - 3150));
    Msfg031->resize(Msfg031->width(), px(h - 3650));
    Fme실시간판수->resize(Fme실시간판수->width(), px(h - 3060));
}

void SalesCollectionPage::FitWidth(int w)
{
    Msfg3->resize(px(w - 500), Msfg3->height());
}

void SalesCollectionPage::CmdTot_Click()
{
    Msfg3->setRows(1);
}

void SalesCollectionPage::CmdTot1_Click()
{
    FmeJan->show();
    FmeJan->raise();
}
