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

using xovtest::ComboItems;
using xovtest::Headers;
