#include "page_carriers.h"

#include "flexgrid.h"

using namespace purchasing;

PageCarriers::PageCarriers(QWidget* parent)
    : PurchasingPage(QStringLiteral("운수회사별"), parent)
{
    setObjectName(QStringLiteral("PageCarriers"));
    Msfg6 = MakePageGrid(this, "Msfg6");
}

void PageCarriers::LayoutGrids()
{
    LayoutGrid(*Msfg6, {{"No", 500}, {"구분", 500}, {"입고일", 1000}, {"차량", 1200}, {"운송횟수", 700}, {"운임", 1500},
               {"부가세", 1500}, {"운임계", 1500}, {"송장량", 1500}, {"실중량", 1500}, {"차이", 1200}, {"단위", 500}, {"부가세", 1500},
               {"입고액", 1500}}, {});
}
