#include "frmpopwindows.h"

#include "twips.h"

namespace {
void setUp(QWidget* w, const char* name, const QString& caption)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setWindowTitle(caption);
    w->resize(px(12000), px(8000));
}
}

FrmPro3::FrmPro3(QWidget* parent)
    : QWidget(parent)
{
    setUp(this, "FrmPro3", QStringLiteral("생산팀(재고조회)"));
}

FrmPro5::FrmPro5(QWidget* parent)
    : QWidget(parent)
{
    setUp(this, "FrmPro5", QStringLiteral("지대제품 입력 조회"));
}

FrmPro4::FrmPro4(QWidget* parent)
    : QWidget(parent)
{
    setUp(this, "FrmPro4", QStringLiteral("SMS"));
}
