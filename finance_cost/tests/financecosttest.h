#pragma once
// Shared by the finance-cost tests: a loaded window for a user, and the texts of a grid's header
// and a list.
#include "flexgrid.h"
#include "frmfinancecost.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "widgettexts.h"

#include <QDateEdit>
#include <QTabWidget>
#include <memory>

struct CostUser {
    QString dept = QStringLiteral("자금");
    QString etc1;
    QString userId = QStringLiteral("TST00001");
};

inline void LogIn(const CostUser& u)
{
    LoginState s;
    s.gUserId = u.userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = u.dept;
    s.gEtc1 = u.etc1;
    SetLoginState(s);
}

inline std::unique_ptr<Frm재무원가> OpenFinanceCost(const CostUser& u = {}, const QDate& today = QDate(2024, 5, 10))
{
    LogIn(u);
    auto w = std::make_unique<Frm재무원가>();
    w->Form_Load(today);
    return w;
}

// The window opened on `page` (today `today`) with the period from `from` to `to`.
inline std::unique_ptr<Frm재무원가> OpenOnPage(int page, const QDate& from, const QDate& to, const QDate& today)
{
    auto w = OpenFinanceCost({}, today);
    w->SSTab1->setCurrentIndex(page);
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

// The texts of columns `from` to `to` of a grid's row.
inline QStringList CellTexts(const FlexGrid& g, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << g.TextMatrix(row, c);
    return out;
}

// A number as a grid shows it ("1,234").
inline double ShownNumber(const QString& shown)
{
    return QString(shown).remove(QLatin1Char(',')).toDouble();
}

using xovtest::ComboItems;
using xovtest::Headers;
