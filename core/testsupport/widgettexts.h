#pragma once
// What a user reads of a list or a grid's header, for the tests of the windows' folders: the
// entries of a combo box, the header texts of a grid and of every grid of a window. Header only.
#include "flexgrid.h"

#include <QComboBox>
#include <QStringList>

namespace xovtest {

inline QStringList ComboItems(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

inline QStringList Headers(const FlexGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(0, c);
    return out;
}

// Every grid of a window by its name: its header row's texts, and its size.
inline QStringList GridHeaders(const QWidget& w)
{
    QStringList out;
    for (const FlexGrid* g : w.findChildren<FlexGrid*>())
        out << QStringLiteral("%1 %2x%3: %4").arg(g->objectName()).arg(g->width()).arg(g->height()).arg(Headers(*g).join('|'));
    out.sort();
    return out;
}

} // namespace xovtest
