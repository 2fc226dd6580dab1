#pragma once
// Shared by the sales overview's tests: a login of the window's users, the window loaded for it,
// and the rows of the customer tables.
#include "frmsale2.h"
#include "loginstate.h"
#include "engine.h"
#include "testdatabase.h"

#include <memory>

struct Sale2User {
    QString id = QStringLiteral("TST00001");
    QString name = QStringLiteral("시험자");
    QString dept = QStringLiteral("영업");
    QString site = QStringLiteral("본사");
    QString mngDept;      // '11000','18000'
    QString mngBiz;       // '06'
    QString custGroups;   // '1','2'
    QString etc1;
    QString serverDate;   // 'yyyymmdd' of the login
};

inline void LoginAs(const Sale2User& u)
{
    LoginState s;
    s.gUserId = u.id;
    s.gUserName = u.name;
    s.gDeptName = u.dept;
    s.gAffiliation = u.site;
    s.gMngDept = u.mngDept;
    s.gMngDeptArr = CutCodes(u.mngDept, 5);
    s.gMngDeptCnt = qint16(s.gMngDeptArr.size());
    s.gMngBiz = u.mngBiz;
    s.gMngBizArr = CutCodes(u.mngBiz, 2);
    s.gMngBizCnt = qint16(s.gMngBizArr.size());
    s.gCustGroups = u.custGroups;
    s.gEtc1 = u.etc1;
    s.gServerDate = u.serverDate;
    SetLoginState(s);
}

inline std::unique_ptr<FrmSale2> OpenSalesOverview(const Sale2User& u = Sale2User())
{
    LoginAs(u);
    auto w = std::make_unique<FrmSale2>();
    w->Form_Load();
    return w;
}

inline QString Unit12(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

// A customer of the address book; `store` five digits.
inline void AddCustomer(TestDatabase& db, int an8, const QString& name, const QString& store)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)", {an8, name, Unit12(store)});
}

// Its group row; a null group leaves the group empty.
inline void AddGroup(TestDatabase& db, int an8, const QVariant& group, const QString& salesman, int head = 0,
                     const QString& salesmanName = QStringLiteral("영업사원"))
{
    db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처,담당자,이름,대표거래처,숨김) values (?,?,?,?,?,'N')",
            {group, an8, salesman, salesmanName, head ? head : an8});
}

inline void AddStore(TestDatabase& db, const QString& code, const QString& name, const QString& style = QStringLiteral("OS"))
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)", {Unit12(code), name, style});
}

// The server's clock on a day (9 o'clock) for the lifetime of the guard.
class ServerDay {
public:
    explicit ServerDay(const QDate& d) { OracleSqlite::setClock(QDateTime(d, QTime(9, 0))); }
    ~ServerDay() { OracleSqlite::clearClock(); }
    ServerDay(const ServerDay&) = delete;
    ServerDay& operator=(const ServerDay&) = delete;
};
