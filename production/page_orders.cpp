#include "page_orders.h"

#include <QPushButton>

PageOrders::PageOrders(QWidget* parent)
    : ProPage(QStringLiteral("일일주문조회"), parent)
{
    setObjectName(QStringLiteral("PageOrders"));
    CmdBulk = new QPushButton(QStringLiteral("벌크강제출고"), this);
    CmdBulk->setObjectName(QStringLiteral("CmdBulk"));
    PlaceOnPage(CmdBulk, 13200, 420, 1500, 330);
    CmdBulk->hide();
}

void PageOrders::ApplyRights(const ProductionRights& rights)
{
    CmdBulk->setVisible(rights.cmdBulk);
}
