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
    LayoutGrid(*Msfg3, {{"No", 500}, {"구분", 500}, {"원료", 1000}, {"원료명", 2500}, {"입고일", 1100}, {"송장량", 1500},
               {"실중량", 1500}, {"차이", 1300}, {"단위", 500}, {"부가세", 1500}, {"입고액", 1500}}, {});
}
