/*
 * Colours a background through the palette, which shows with auto-fill on.
 */
#include "itwidgets.h"

#include <QPalette>
#include <QWidget>

void SetBackColor(QWidget* w, const QColor& color)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}
