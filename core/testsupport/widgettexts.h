#pragma once
// What a user reads of a list or a grid's header, for the tests of the windows' folders: the
// entries of a combo box and the header texts of a grid. Header only.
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

} // namespace xovtest
