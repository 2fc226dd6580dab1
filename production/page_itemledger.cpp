#include "page_itemledger.h"

PageItemLedger::PageItemLedger(QWidget* parent)
    : ProPage(QStringLiteral("품목마스터조회"), parent)
{
    setObjectName(QStringLiteral("PageItemLedger"));
}
