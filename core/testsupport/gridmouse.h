#pragma once
// The mouse on a grid as a user moves it: clicks and double clicks sent through the grid's own
// widgets (its cells' viewport, its header), so that a handler reads what the grid tells it at
// that moment (MouseRow, MouseCol, Row). Header only; the tests of the windows' folders use it.
#include "flexgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace xovtest {

inline void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A press and release, then a double click and release, at a point of a widget.
inline void SendDoubleClick(QWidget* target, const QPoint& p)
{
    SendMouse(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    SendMouse(target, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// The middle of a header cell, in the header's viewport.
inline QPoint HeaderCellCentre(const FlexGrid& g, int col)
{
    const QHeaderView* h = g.horizontalHeader();
    return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
}

// A left click on a header cell of a grid.
inline void ClickHeader(FlexGrid& g, int col)
{
    QWidget* vp = g.horizontalHeader()->viewport();
    const QPoint p = HeaderCellCentre(g, col);
    SendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// A double click on a header cell of a grid.
inline void DoubleClickHeader(FlexGrid& g, int col)
{
    SendDoubleClick(g.horizontalHeader()->viewport(), HeaderCellCentre(g, col));
}

// A double click on a data cell of a grid (row 1 and below), scrolled into view first.
inline void DoubleClickCell(FlexGrid& g, int row, int col)
{
    g.scrollTo(g.gridModel()->index(row - 1, col));
    SendDoubleClick(g.viewport(), g.visualRect(g.gridModel()->index(row - 1, col)).center());
}

// A double click on the empty part of the grid below its last row, in a column's band.
inline void DoubleClickBelowRows(FlexGrid& g, int col)
{
    const QRect last = g.Rows() > 1 ? g.visualRect(g.gridModel()->index(g.Rows() - 2, col)) : QRect();
    const int x = g.horizontalHeader()->sectionViewportPosition(col) + g.horizontalHeader()->sectionSize(col) / 2;
    const int y = g.Rows() > 1 ? last.bottom() + 10 : 10;
    SendDoubleClick(g.viewport(), QPoint(x, y));
}

} // namespace xovtest
