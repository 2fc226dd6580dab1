#include "page_dosing.h"

PageDosing::PageDosing(QWidget* parent)
    : ProPage(QStringLiteral("New 도징작업조회"), parent)
{
    setObjectName(QStringLiteral("PageDosing"));
}
