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
    LayoutGrid(*Msfg4, {{"No", 500}, {"전표", 800}, {"BL일자", 1100}, {"입고일", 900}, {"모선(lot)", 1600}, {"거래처", 2500},
               {"BL량", 1200}, {"송장량", 1300}, {"실중량", 1300}, {"차이", 1100}, {"부가세", 1200}, {"입고액", 1400}, {"합계액", 1400},
               {"BL금액", 1400}}, look);
}
