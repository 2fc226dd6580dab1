#include "page_codes.h"

PageCodes::PageCodes(QWidget* parent)
    : WeighingPage(QStringLiteral("코드등록"), parent)
{
    setObjectName(QStringLiteral("PageCodes"));
}
