#include "page_dispatch.h"

PageDispatch::PageDispatch(QWidget* parent)
    : WeighingPage(QStringLiteral("소펠배차등록"), parent)
{
    setObjectName(QStringLiteral("PageDispatch"));
}
