// Demo rows of the production dashboard: the users whose rights the production window tells
// apart. The pages of the window add their rows here.
#include "demo.h"

#include "passwordhash.h"
#include "routines.h"

void DemoProduction(DemoContext& ctx)
{
    const QString now = ctx.today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 08:40:00");
    const QString hash = HashPassword(QStringLiteral("demo"));

    // The packing team's login registers loading times from its own PC: the registered address
    // is the address of the machine that makes the demo.
    struct User {
        const char* id; const char* name; const char* dept; const char* site; const char* etc1; const char* etc2;
        QString ip; const char* hrDept;
    };
    const QList<User> users{
        {"DIDOD", "포장상차반", "생산", "영천", "", "", GetLocalIp(), nullptr},
        {"DAD36284", "정월주문", "영업", "본사", "", "", QString(), "D210"},
        {"DEM40004", "한영관", "영업관리", "본사", "", "", QString(), "D210"},
        {"DEM50005", "오명세", "생산", "영천", "", "거래명세표", QString(), "D310"},
        {"DEM60006", "윤출력", "생산", "영천", "출력", "", QString(), "D310"},
        {"DEM70007", "장거래", "생산", "영천", "거래처", "", QString(), "D310"},
    };
    for (const auto& u : users) {
        ctx.exec(DbKind::Erp,
                 "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,비고,기타1,기타2,수정자,수정일) "
                 "values (?,?,'0',?,?,?,?,?,?,?,?)",
                 {u.id, hash, QString::fromUtf8(u.name), QString::fromUtf8(u.dept), QString::fromUtf8(u.site), u.ip,
                  QString::fromUtf8(u.etc1), QString::fromUtf8(u.etc2), u.id, now});
        // The employees among them in the address book and the HR master (number: the id's last five
        // digits); the packing team's login is shared by the team.
        if (!u.hrDept)
            continue;
        const QString emp = QString::fromLatin1(u.id).right(5);
        ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E',?)",
                 {emp.toInt(), QString::fromUtf8(u.name), QStringLiteral("       10000")});
        ctx.exec(DbKind::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt) values (?,?,?,null)",
                 {emp, QString::fromUtf8(u.name), QString::fromLatin1(u.hrDept)});
    }

}
