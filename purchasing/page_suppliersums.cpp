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
    LayoutGrid(*Msfg5, {{"No", 500}, {"구분", 500}, {"거래처", 700}, {"거래처명", 3000}, {"입고일", 1100}, {"송장량", 1500},
               {"실중량", 1500}, {"차이", 1300}, {"단위", 500}, {"부가세", 1500}, {"입고액", 1500}}, {});
}
