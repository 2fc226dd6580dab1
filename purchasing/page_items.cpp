#include "page_items.h"

#include "flexgrid.h"

using namespace purchasing;

PageItems::PageItems(QWidget* parent)
    : PurchasingPage(QStringLiteral("품목별"), parent)
{
    setObjectName(QStringLiteral("PageItems"));
    Msfg3 = MakePageGrid(this, "Msfg3");
}

void PageItems::LayoutGrids()
{
    LayoutGrid(*Msfg3,
               {"No", "구분", "원료", "원료명", "입고일", "송장량", "실중량", "차이", "단위", "부가세", "입고액"},
               {500, 500, 1000, 2500, 1100, 1500, 1500, 1300, 500, 1500, 1500}, {});
}
