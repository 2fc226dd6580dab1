#include "page_erpbin.h"

PageErpBin::PageErpBin(QWidget* parent)
    : ProPage(QStringLiteral("빈(ERP)"), parent)
{
    setObjectName(QStringLiteral("PageErpBin"));
}
