// Demo rows of the application core: users, business units, address book, leave days,
// customer groups, the company code table, the company calendar and schedule entries.
#include "demo.h"

#include "demo_keys.h"

namespace {
QString mcu(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}
}

void DemoCore(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QString now = today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 08:30:00");
    const QString hash = DemoPasswordHash();

    // Users: the demo user of the computing department sees every team menu; the second user
    // is a salesman limited to two business units and two customer groups.
    struct User {
        const char* id; const char* name; const char* dept; const char* site;
        const char* mngDept; const char* custGroups; const char* etc1; const char* etc2;
    };
    const QList<User> users{
        {"DEM10001", "김데모", "전산", "본사", "", "", "", ""},
        {"DEM20002", "이영업", "영업", "본사", "'11000','18000'", "'1','2'", "", ""},
        {"DEM30003", "박생산", "생산", "영천", "'18000'", "", "", "출고시간"},
    };
    for (const auto& u : users) {
        ctx.exec(Db::Erp,
                 "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,관리부서,관리사업부,자금관리,"
                 "비고,기타1,기타2,축종,수정자,수정일) values (?,?,'0',?,?,?,?,?,?,?,?,?,?,?,?)",
                 {u.id, hash, QString::fromUtf8(u.name), QString::fromUtf8(u.dept), QString::fromUtf8(u.site),
                  QString::fromUtf8(u.mngDept), QString(), QString(), QString(), QString::fromUtf8(u.etc1),
                  QString::fromUtf8(u.etc2), QString::fromUtf8(u.custGroups), u.id, now});
    }
    // A retired user who can no longer log in.
    ctx.exec(Db::Erp,
             "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속) values ('DEM90009',?,'9','최퇴사','영업','본사')",
             {hash});

    // Business units (12 characters, right-aligned, as the ERP keeps them).
    struct Unit { const char* code; const char* name; const char* style; };
    const QList<Unit> units{
        {"10000", "본사", "IS"},          {"11000", "본사영업팀", "OS"}, {"12000", "경기지점", "OS"},
        {"13000", "충청지점", "OS"},      {"14000", "호남지점", "OS"},   {"15000", "영남지점", "OS"},
        {"18000", "영천공장", "IS"},      {"19000", "관리부", "BS"},
    };
    for (const auto& u : units)
        ctx.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)",
                 {mcu(u.code), QString::fromUtf8(u.name), u.style});

    // Address book: the employees (address number = the last five digits of the id) and customers.
    for (const auto& u : users)
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E',?)",
                 {QString::fromLatin1(u.id).right(5).toInt(), QString::fromUtf8(u.name), mcu("10000")});
    const QStringList farms{"행복", "푸른", "대한", "새벽", "한솔", "금강", "태백", "소백", "청솔", "들녘",
                            "황금", "삼성", "동부", "서해", "남해", "백두", "한라", "은하", "미래", "보람"};
    const QStringList kinds{"농장", "축산", "목장", "양돈", "양계", "한우"};
    const QStringList salesUnits{"11000", "12000", "13000", "14000", "15000", "18000"};
    for (int i = 0; i < 60; ++i) {
        const int an8 = kDemoCoreCustomerFirst + i;
        const QString name = farms[i % farms.size()] + kinds[(i / farms.size() + i) % kinds.size()];
        // Business registration numbers (3-2-5 with dashes); the first one is the number of the examples.
        const QString tax = i == 0 ? QStringLiteral("123-45-67890")
                                   : QStringLiteral("%1-%2-%3").arg(301 + i).arg(81 + i % 7).arg(10000 + i * 137, 5, 10, QLatin1Char('0'));
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'C',?,?)",
                 {an8, name, mcu(salesUnits[i % salesUnits.size()]), tax});
        // Customer groups: 1 pigs, 2 poultry, 3 cattle.
        ctx.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처) values (?,?)",
                 {QString::number(i % 3 + 1), an8});
    }

    // Annual leave taken this year by the demo users (kind '24').
    const QDate jan1(today.year(), 1, 1);
    for (const auto& u : users) {
        const QString emp = QString::fromLatin1(u.id).right(5);
        const int days = ctx.between(2, 9);
        for (int d = 0; d < days; ++d) {
            const QDate day = jan1.addDays(ctx.between(0, int(jan1.daysTo(today))));
            ctx.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values (?,?,'24')",
                     {emp, ctx.day(day)});
        }
        ctx.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values (?,?,'01')",
                 {emp, ctx.day(today)});
    }

    // The company code table: class 02 code 02 is the address of the ERP web client.
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('02','02','http://localhost/jde/E1Menu.maf')");
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('02','01','인트라넷')");

    // The company calendar: every day from the month 13 months back to the end of next month.
    const QDate calendarEnd = QDate(today.year(), today.month(), 1).addMonths(2).addDays(-1);
    for (QDate d = QDate(today.year(), today.month(), 1).addMonths(-13); d <= calendarEnd; d = d.addDays(1))
        ctx.exec(Db::Erp, "insert into tesmar.pps_calendar (ymd) values (?)", {ctx.day(d)});

    // Schedule entries of the computing and sales departments around today.
    const QStringList titles{"서버 점검", "ERP 패치 적용", "월마감 백업", "거래처 방문", "신제품 설명회",
                             "재고 실사", "보안 교육", "전산 장비 교체"};
    for (int i = 0; i < 24; ++i) {
        const QDate day = today.addDays(ctx.between(-40, 20));
        const QString dept = i % 3 == 0 ? QStringLiteral("영업") : QStringLiteral("전산");
        const QString author = dept == QStringLiteral("영업") ? QStringLiteral("DEM20002") : QStringLiteral("DEM10001");
        ctx.exec(Db::Erp,
                 "insert into tesmar.schedule (일자,순번,입력부서,우선순위,제목,내용,비고,종료,알림일,입력일,입력자) "
                 "values (?,(select nvl(max(순번),0)+1 from tesmar.schedule where 일자 = ?),?,?,?,?,?,?,?,?,?)",
                 {ctx.day(day), ctx.day(day), dept, ctx.between(1, 3), titles[i % titles.size()],
                  QStringLiteral("세부 내용 %1").arg(i + 1), QString(), day < today ? "1" : "0", ctx.between(0, 3),
                  now, author});
    }

    // The MIS database holds rows of its own, so that switching to it shows other rows.
    ctx.exec(Db::Mis,
             "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,수정자,수정일) values ('DEM10001',?,'0','김데모','전산','본사','DEM10001',?)",
             {hash, now});
    ctx.exec(Db::Mis, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,'MIS 본사','IS')", {mcu("10000")});
    ctx.exec(Db::Mis, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,'MIS 영업','OS')", {mcu("11000")});
    for (int i = 0; i < 10; ++i)
        ctx.exec(Db::Mis, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)",
                 {kDemoMisCustomerFirst + i, QStringLiteral("MIS거래처%1").arg(i + 1), mcu("11000")});
}
