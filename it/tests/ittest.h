#pragma once
// Shared by the IT window's tests: a loaded window for a user of a department.
#include "connections.h"
#include "frmit1.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <memory>

inline void LogInAs(const QString& dept, const QString& userId = QStringLiteral("TST00001"))
{
    LoginState s;
    s.gUserId = userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    SetLoginState(s);
}

inline std::unique_ptr<FrmIT1> OpenItWindow(const QString& dept = QStringLiteral("전산"),
                                            const QString& userId = QStringLiteral("TST00001"))
{
    LogInAs(dept, userId);
    auto w = std::make_unique<FrmIT1>();
    w->Form_Load();
    return w;
}

// An address-book row of the ERP.
inline void AddAddress(TestDatabase& db, int number, const QString& name, const QString& type)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,?,?)", {number, name, type});
}
