#pragma once
// Shared by the finance-cost tests: a loaded window for a user, and the texts of a grid's header
// and a list.
#include "flexgrid.h"
#include "frmfinancecost.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "widgettexts.h"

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

using xovtest::ComboItems;
using xovtest::Headers;
