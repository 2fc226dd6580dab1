#include "page_popcustomers.h"

#include <QLabel>

PagePopCustomers::PagePopCustomers(QWidget* parent)
    : ProPage(QStringLiteral("POP 거래처"), parent)
{
    setObjectName(QStringLiteral("PagePopCustomers"));
    Lbl100 = new QLabel(QStringLiteral("\"거래명세표\", \"성분분석표\", \"출고승인\"을 변경하시려면 해당칸에 더블클릭을 하시면 됩니다."), this);
    Lbl100->setObjectName(QStringLiteral("Lbl100"));
    QPalette pal = Lbl100->palette();
    pal.setColor(QPalette::WindowText, Bgr(0x000000FF));
    Lbl100->setPalette(pal);
    PlaceOnPage(Lbl100, 7800, 480, 8000, 270);
}

void PagePopCustomers::ApplyRights(const ProductionRights& rights)
{
    Lbl100->setVisible(rights.lbl100);
}
