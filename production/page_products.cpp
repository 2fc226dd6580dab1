#include "page_products.h"

PageProducts::PageProducts(QWidget* parent)
    : ProPage(QStringLiteral("제품생산내역"), parent)
{
    setObjectName(QStringLiteral("PageProducts"));
}
