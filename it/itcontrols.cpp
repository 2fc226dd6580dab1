#include "itcontrols.h"

#include <QLabel>

int PlaceRow(int left, int top, int height, int gap, std::initializer_list<RowItem> items)
{
    int x = left;
    for (const RowItem& item : items) {
        const int width = item.width > 0 ? item.width : item.widget->sizeHint().width() * kTwips;
        Place(item.widget, x, top, width, height);
        if (auto* label = qobject_cast<QLabel*>(item.widget))
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        x += width + gap;
    }
    return x - gap;
}

int PlaceRowOnPage(int left, int top, int height, int gap, std::initializer_list<RowItem> items)
{
    return PlaceRow(left, top - kTabRowTwips, height, gap, items);
}
