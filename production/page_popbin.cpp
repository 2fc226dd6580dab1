#include "page_popbin.h"

PagePopBin::PagePopBin(QWidget* parent)
    : ProPage(QStringLiteral("빈(POP)"), parent)
{
    setObjectName(QStringLiteral("PagePopBin"));
}
