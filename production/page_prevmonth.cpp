#include "page_prevmonth.h"

PagePrevMonth::PagePrevMonth(QWidget* parent)
    : ProPage(QStringLiteral("전월 주문량"), parent)
{
    setObjectName(QStringLiteral("PagePrevMonth"));
}
