#include "page_supplieritems.h"

#include "flexgrid.h"

#include <QRadioButton>

using namespace purchasing;

PageSupplierItems::PageSupplierItems(QWidget* parent)
    : PurchasingPage(QStringLiteral("공급자/품목별"), parent)
{
    setObjectName(QStringLiteral("PageSupplierItems"));
    Opt71 = new QRadioButton(QStringLiteral("공급자별/품목별합계"), this);
    Opt71->setObjectName(QStringLiteral("Opt71"));
    PlaceOnPage(Opt71, 120, 450, 2700, 300);
    Opt72 = new QRadioButton(QStringLiteral("품목별/공급자별합계"), this);
    Opt72->setObjectName(QStringLiteral("Opt72"));
    PlaceOnPage(Opt72, 3000, 450, 2700, 300);
    Opt71->setChecked(true);
    Msfg7 = MakePageGrid(this, "Msfg7", kControlRowDrop);
}

void PageSupplierItems::LayoutGrids()
{
    LayoutGrid(*Msfg7, {{"No", 500}, {"구분", 500}, {"공급자", 650}, {"거래처명", 3000}, {"원료", 1000}, {"원료명", 2000},
               {"입고일", 1100}, {"송장량", 1500}, {"실중량", 1500}, {"차이", 1000}, {"단위", 500}, {"부가세", 1700}, {"입고액", 1700}}, {});
}
