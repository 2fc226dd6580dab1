#include "itwidgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QToolButton>

QToolButton* MakePictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& text,
                               const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(20, 20));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    return b;
}

QFont FixedPitchFont()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("굴림체"), QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                   QStringLiteral("D2Coding"), QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromUtf8(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

void SetBackColor(QWidget* w, const QColor& color)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}
