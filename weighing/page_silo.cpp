#include "page_silo.h"

PageSilo::PageSilo(QWidget* parent)
    : WeighingPage(QStringLiteral("SILO"), parent)
{
    setObjectName(QStringLiteral("PageSilo"));
}
