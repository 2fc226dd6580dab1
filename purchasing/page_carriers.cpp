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
    LayoutGrid(*Msfg6,
               {"No", "구분", "입고일", "차량", "운송횟수", "운임", "부가세", "운임계", "송장량", "실중량", "차이", "단위",
                "부가세", "입고액"},
               {500, 500, 1000, 1200, 700, 1500, 1500, 1500, 1500, 1500, 1200, 500, 1500, 1500}, {});
}
