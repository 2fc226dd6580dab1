#pragma once
// Making and placing the controls of the IT window's pages.
#include "twips.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>

// A control of the class W with the window's name for it; `args` are those of W's constructor
// before its parent (a caption, for instance).
template <class W, class... Args>
W* Named(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// A control of a row and its width in twips (0: as wide as its contents ask).
struct RowItem {
    QWidget* widget;
    int width = 0;
};

// Places controls left to right, `gap` twips apart, each `height` twips high; a label is centred
// on the row. Returns the right edge.
int PlaceRow(int left, int top, int height, int gap, std::initializer_list<RowItem> items);
// The same on a tab page (tops in the tab set's coordinates).
int PlaceRowOnPage(int left, int top, int height, int gap, std::initializer_list<RowItem> items);
