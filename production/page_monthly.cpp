#include "page_monthly.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    Place(o, left, 240, 1100, 270);
    return o;
}
}

PageMonthlyOrders::PageMonthlyOrders(QWidget* parent)
    : ProPage(QStringLiteral("월중 주문량조회"), parent)
{
    setObjectName(QStringLiteral("PageMonthlyOrders"));
    FrameOwn = new QGroupBox(this);
    FrameOwn->setObjectName(QStringLiteral("FrameOwn"));
    PlaceOnPage(FrameOwn, 120, 420, 3600, 600);
    Opt51 = makeOption(FrameOwn, "Opt51", QStringLiteral("전체"), 120);
    Opt52 = makeOption(FrameOwn, "Opt52", QStringLiteral("자물량"), 1200);
    Opt53 = makeOption(FrameOwn, "Opt53", QStringLiteral("자물량제외"), 2280);
    Opt51->setChecked(true);
}

void PageMonthlyOrders::ApplyRights(const ProductionRights& rights)
{
    Opt51->setEnabled(rights.opt51Enabled);
    Opt52->setEnabled(rights.opt52Enabled);
}
