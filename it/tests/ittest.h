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

// The texts of a grid's data rows in some columns, each row's cells joined by '|'.
#include "flexgrid.h"
inline QStringList GridRows(const FlexGrid& g, const QList<int>& cols)
{
    QStringList rows;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c : cols)
            cells << g.TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A computer entry: key, kind, state, department, user, OS, company, hid; the other columns empty.
struct ComputerRow {
    int key;
    QString kind;
    QString state;
    QString dept;
    QString user;
    QString os;
    QString company = QStringLiteral("0");
    int hid = 1;
    QString place;
};

inline void AddComputer(TestDatabase& db, const ComputerRow& c)
{
    db.exec(Db::Erp,
            "insert into tesmar.com (관리코드,제품종류,상태,사용부서,사용자,OS,회사구분,hid,현재위치) "
            "values (?,?,?,?,?,?,?,?,?)",
            {c.key, c.kind, c.state, c.dept, c.user, c.os, c.company, c.hid, c.place});
}
