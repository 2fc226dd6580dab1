#pragma once
// Shared by the lab tests: a loaded lab window for a user of a department, and clicks on grids.
#include "flexgrid.h"
#include "frmlab1.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <memory>

inline std::unique_ptr<FrmLab1> OpenLab(const QString& dept = QStringLiteral("연구"))
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmLab1>();
    w->Form_Load();
    return w;
}

inline void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A left click on a header cell of a grid.
inline void ClickHeader(FlexGrid& g, int col)
{
    QHeaderView* h = g.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    SendMouse(h->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(h->viewport(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// A double click on a data cell of a grid (row 1 and below).
inline void DoubleClickCell(FlexGrid& g, int row, int col)
{
    g.scrollTo(g.gridModel()->index(row - 1, col));
    const QPoint p = g.visualRect(g.gridModel()->index(row - 1, col)).center();
    SendMouse(g.viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(g.viewport(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    SendMouse(g.viewport(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(g.viewport(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// The texts of one row, column 0 first.
inline QStringList RowTexts(const FlexGrid& g, int row)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(row, c);
    return out;
}

// The texts of every row below the header, each as RowTexts gives it.
inline QList<QStringList> DataRows(const FlexGrid& g)
{
    QList<QStringList> out;
    for (int r = 1; r < g.Rows(); ++r)
        out << RowTexts(g, r);
    return out;
}

inline QStringList ColumnTexts(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}
