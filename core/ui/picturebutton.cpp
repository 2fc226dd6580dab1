#include "picturebutton.h"

#include <QToolButton>

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& caption,
                           const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setText(caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    return b;
}
