#pragma once
// Shared by the HR tests: a login, a loaded HR window and the texts of a grid's rows.
#include "flexgrid.h"
#include "frmhr1.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <memory>

inline void LogInHr(const QString& dept = QStringLiteral("총무"), const QString& etc1 = QString(),
                    const QString& userId = QStringLiteral("TST48001"))
{
    LoginState s;
    s.gUserId = userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    s.gEtc1 = etc1;
    s.gServerDate = QStringLiteral("20240315");
    s.gUserIp = QStringLiteral("x");
    SetLoginState(s);
}

// The window loaded for a user of general affairs (or the given one); null when refused.
inline std::unique_ptr<FrmHR1> OpenHr(const QString& dept = QStringLiteral("총무"), const QString& etc1 = QString())
{
    LogInHr(dept, etc1);
    auto w = std::make_unique<FrmHR1>();
    if (!w->Form_Load())
        return nullptr;
    return w;
}

// The cells of a grid's row, columns from..to, joined by '|'.
inline QString RowText(const FlexGrid& g, int row, int from, int to)
{
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << g.TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
}

// The texts of a grid's column in its data rows, sorted when asked.
inline QStringList GridColumnTexts(const FlexGrid& g, int col, bool sorted = false)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    if (sorted)
        out.sort();
    return out;
}

inline QStringList GridHeaders(const FlexGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(0, c);
    return out;
}
