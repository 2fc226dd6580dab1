#pragma once
// Shared by the treasury tests: a loaded treasury window for a user, and the texts of lists.
#include "flexgrid.h"
#include "frmact1.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "widgettexts.h"

#include <memory>

struct TreasuryUser {
    QString dept = QStringLiteral("자금");
    QString userId = QStringLiteral("TST00001");
    QString fundDept;
    QString mngDept;
};

inline void LogIn(const TreasuryUser& u)
{
    LoginState s;
    s.gUserId = u.userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = u.dept;
    s.gFundDept = u.fundDept;
    s.gMngDept = u.mngDept;
    s.gMngDeptArr = CutCodes(u.mngDept, 5);
    s.gMngDeptCnt = qint16(s.gMngDeptArr.size());
    SetLoginState(s);
}

inline std::unique_ptr<FrmAct1> OpenTreasury(const TreasuryUser& u = {}, const QDate& today = QDate(2024, 3, 15))
{
    LogIn(u);
    auto w = std::make_unique<FrmAct1>();
    w->Form_Load(today);
    return w;
}

// The texts of a grid's column `col` in its data rows, in grid order.
inline QStringList ColumnTexts(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// The cells of a grid row from column 1 (column 0 holds the running number).
inline QStringList RowTexts(const FlexGrid& g, int row)
{
    QStringList out;
    for (int c = 1; c < g.Cols(); ++c)
        out << g.TextMatrix(row, c);
    return out;
}

// The first data row whose column `col` reads `text`; -1 when none does.
inline int RowOf(const FlexGrid& g, int col, const QString& text)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col) == text)
            return r;
    return -1;
}

using xovtest::ComboItems;
using xovtest::Headers;
