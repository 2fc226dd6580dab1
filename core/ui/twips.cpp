#include "twips.h"

#include "pagefit.h"

#include <QAbstractSpinBox>
#include <QWidget>

#include <algorithm>

void Place(QWidget* w, int left, int top, int width, int height)
{
    const QSize hint = w->sizeHint();
    int wide = width > 0 ? px(width) : hint.width();
    // A date or number box is never narrower than its longest text and its arrows: the widths
    // were made for a smaller screen font, and a date must not run under the picker's arrow.
    if (qobject_cast<QAbstractSpinBox*>(w))
        wide = std::max(wide, w->minimumSizeHint().width());
    GiveGeometry(w, QRect(px(left), px(top), wide, height > 0 ? px(height) : hint.height()));
}

void PlaceOnPage(QWidget* w, int left, int top, int width, int height)
{
    Place(w, left, top - kTabRowTwips, width, height);
}

QColor Bgr(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
