#include "itwidgets.h"

#include <QApplication>

QFont FixedPitchFont()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("굴림체"), QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                   QStringLiteral("D2Coding"), QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

void SetBackColor(QWidget* w, const QColor& color)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}
