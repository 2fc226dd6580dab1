#include "page_proddiff.h"

PageProductionDiff::PageProductionDiff(QWidget* parent)
    : ProPage(QStringLiteral("생산량차이조회"), parent)
{
    setObjectName(QStringLiteral("PageProductionDiff"));
}
