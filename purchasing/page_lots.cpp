#include "page_lots.h"

#include "flexgrid.h"

using namespace purchasing;

PageLots::PageLots(QWidget* parent)
    : PurchasingPage(QStringLiteral("모선별"), parent)
{
    setObjectName(QStringLiteral("PageLots"));
    Msfg4 = MakePageGrid(this, "Msfg4");
}

void PageLots::LayoutGrids()
{
    GridLook look;
    look.back = QColor(255, 255, 255);
    look.backFixed = QColor(255, 255, 192);
    look.backBkg = QColor(255, 254, 223);
    look.lines = QColor(128, 128, 255);
    LayoutGrid(*Msfg4,
               {"No", "전표", "BL일자", "입고일", "모선(lot)", "거래처", "BL량", "송장량", "실중량", "차이", "부가세", "입고액",
                "합계액", "BL금액"},
               {500, 800, 1100, 900, 1600, 2500, 1200, 1300, 1300, 1100, 1200, 1400, 1400, 1400}, look);
}
