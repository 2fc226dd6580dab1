#include "page_bulk.h"

PageBulkSchedule::PageBulkSchedule(QWidget* parent)
    : ProPage(QStringLiteral("벌크스케쥴"), parent)
{
    setObjectName(QStringLiteral("PageBulkSchedule"));
}
