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
    LayoutGrid(*Msfg7,
               {"No", "구분", "공급자", "거래처명", "원료", "원료명", "입고일", "송장량", "실중량", "차이", "단위", "부가세",
                "입고액"},
               {500, 500, 650, 3000, 1000, 2000, 1100, 1500, 1500, 1000, 500, 1700, 1700}, {});
}
