#pragma once
// Shared by the lab tests: a loaded lab window for a user of a department, and clicks on grids.
#include "flexgrid.h"
#include "gridmouse.h"
#include "frmlab1.h"
#include "loginstate.h"
#include "testdatabase.h"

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

using xovtest::ClickHeader;
using xovtest::DoubleClickCell;
using xovtest::SendMouse;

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
