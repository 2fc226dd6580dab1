#include "page_suppliersums.h"

#include "flexgrid.h"

using namespace purchasing;

PageSupplierSums::PageSupplierSums(QWidget* parent)
    : PurchasingPage(QStringLiteral("공급자별"), parent)
{
    setObjectName(QStringLiteral("PageSupplierSums"));
    Msfg5 = MakePageGrid(this, "Msfg5");
}

void PageSupplierSums::LayoutGrids()
{
    LayoutGrid(*Msfg5,
               {"No", "구분", "거래처", "거래처명", "입고일", "송장량", "실중량", "차이", "단위", "부가세", "입고액"},
               {500, 500, 700, 3000, 1100, 1500, 1500, 1300, 500, 1500, 1500}, {});
}
