// Demo rows of the production dashboard: the users whose rights the production window tells
// apart. The pages of the window add their rows here.
#include "demo.h"

#include "routines.h"

#include <QTime>

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QString isoDay(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

struct Material {
    const char* code;
    const char* name;
};
// Dosed materials: the nine corn codes first, then the other materials of the mash lines.
const QList<Material> kDosed{
    {"11001BB", "옥수수(브라질)"}, {"11001BL", "옥수수(미국)"},   {"11001BF", "압편옥수수"},
    {"11001BM", "옥수수(남아공)"}, {"11001BN", "옥수수(우크라)"}, {"11001BS", "옥수수(세르비아)"},
    {"11001BT", "옥수수(태국)"},   {"18001A8", "옥수수글루텐"},   {"11001BK", "옥수수(국내)"},
    {"12001A0", "대두박"},         {"12003A0", "채종박"},         {"13001A0", "소맥피"},
    {"13004A0", "단백피"},         {"14001A0", "당밀"},           {"15001A0", "석회석"},
    {"17002A0", "라이신"},
};

// The dosing records of one line and day: a few materials, two to four records each.
void dosingDay(DemoContext& ctx, const QString& table, const QString& dayColumn, const QString& day, int materials)
{
    for (int m = 0; m < materials; ++m) {
        const Material& mat = kDosed[ctx.between(0, int(kDosed.size()) - 1)];
        const int records = ctx.between(2, 4);
        for (int r = 0; r < records; ++r) {
            const int set = ctx.between(40, 300) * 10;
            const double act = set + ctx.between(-250, 250) / 10.0;
            ctx.exec(DbKind::Plant,
                     QStringLiteral("insert into %1 (%2,material_code,material_name,set_qty,act_qty) values (?,?,?,?,?)")
                         .arg(table, dayColumn),
                     {day, u(mat.code), u(mat.name), set, act});
        }
    }
}
// The plant's dosing records of the mash and flake lines and the closed mash batches.
void dosingAndBatches(DemoContext& ctx);
// The production bins of the plant and the daily copies of the bin table.
void binsAndDailyCopies(DemoContext& ctx);
} // namespace

void DemoProduction(DemoContext& ctx)
{
    const QString now = ctx.today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 08:40:00");
    const QString hash = DemoPasswordHash();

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

    dosingAndBatches(ctx);
    binsAndDailyCopies(ctx);
}

namespace {
void dosingAndBatches(DemoContext& ctx)
{
    const QDate today = ctx.today();
    // Mash lines: closed days up to the day before yesterday, today and yesterday still open;
    // line 2 rests now and then, so some days show line 1 alone.
    for (int back = 60; back >= 0; --back) {
        const QString day = isoDay(today.addDays(-back));
        const bool open = back <= 1;
        dosingDay(ctx, open ? QStringLiteral("mashschdetail1") : QStringLiteral("mashschdetail1_c"),
                  open ? QStringLiteral("pdate") : QStringLiteral("cdate"), day, ctx.between(5, 8));
        if (back % 7 != 3)
            dosingDay(ctx, open ? QStringLiteral("mashschdetail2") : QStringLiteral("mashschdetail2_c"),
                      open ? QStringLiteral("pdate") : QStringLiteral("cdate"), day, ctx.between(4, 7));
    }
    // A closed day of line 1 kept in its open table as well, with the same records.
    ctx.exec(DbKind::Plant,
             "insert into mashschdetail1 (pdate,material_code,material_name,set_qty,act_qty) "
             "select cdate,material_code,material_name,set_qty,act_qty from mashschdetail1_c where cdate = ?",
             {isoDay(today.addDays(-2))});

    // Flake line: closed days, and current records of the last four days.
    const QList<int> flaked{2, 8, 0};   // 압편옥수수, 옥수수(국내), 옥수수(브라질)
    for (int back = 60; back >= 4; --back) {
        if (back % 3 == 0)
            continue;
        for (int m : flaked)
            ctx.exec(DbKind::Plant,
                     "insert into flakeschdetail_c (cdate,material_code,material_name,set_qty,act_qty) values (?,?,?,?,?)",
                     {isoDay(today.addDays(-back)), u(kDosed[m].code), u(kDosed[m].name), ctx.between(100, 400) * 10,
                      ctx.between(990, 4010)});
    }
    for (int back = 3; back >= 0; --back) {
        for (int m : flaked) {
            const QDateTime start(today.addDays(-back), QTime(6 + ctx.between(0, 10), ctx.between(0, 59)));
            ctx.exec(DbKind::Plant,
                     "insert into flakeschdetail (start_time,material_code,material_name,set_qty,act_qty) "
                     "values (to_date(?,'yyyy-mm-dd hh24:mi:ss'),?,?,?,?)",
                     {start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), u(kDosed[m].code), u(kDosed[m].name),
                      ctx.between(50, 200) * 10, ctx.between(490, 2010)});
        }
    }

    // Closed mash batches per day, line and product, today included.
    struct Product { const char* code; const char* name; };
    const QList<Product> products{
        {"F10101", "양돈 자돈1호"}, {"F10203", "양돈 육성돈"},   {"F10305", "양돈 비육돈"},
        {"F20101", "한우 송아지"},  {"F20307", "한우 비육후기"}, {"F30102", "젖소 착유우"},
        {"F40101", "산란계 전기"},  {"F50204", "육계 후기"},     {"F60101", "오리 육성"},
    };
    for (int back = 60; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        for (const QString& table : {QStringLiteral("mashsch1_c"), QStringLiteral("mashsch2_c")}) {
            const int kinds = ctx.between(2, 4);
            for (int k = 0; k < kinds; ++k) {
                const Product& p = products[ctx.between(0, int(products.size()) - 2)];
                const int batches = ctx.between(2, 6);
                for (int b = 0; b < batches; ++b) {
                    const int size = ctx.pick(QList<int>{2000, 3000, 4000});
                    ctx.exec(DbKind::Plant,
                             QStringLiteral("insert into %1 (cdate,pdate,prod_code,prod_name,act_size,act_total) "
                                            "values (?,?,?,?,?,?)").arg(table),
                             {isoDay(day), isoDay(day), u(p.code), u(p.name), size, size + ctx.between(-60, 60)});
                }
            }
        }
    }
    // One product-day batched without a target and one whose batches produced nothing.
    const Product& odd = products.last();
    const QString batch = QStringLiteral("insert into mashsch1_c (cdate,pdate,prod_code,prod_name,act_size,act_total) "
                                         "values (?,?,?,?,?,?)");
    for (int b = 0; b < 2; ++b) {
        ctx.exec(DbKind::Plant, batch, {isoDay(today.addDays(-5)), isoDay(today.addDays(-5)), u(odd.code), u(odd.name), 0,
                                        1480 + b * 30});
        ctx.exec(DbKind::Plant, batch, {isoDay(today.addDays(-6)), isoDay(today.addDays(-6)), u(odd.code), u(odd.name),
                                        2000, 0});
    }
}

void binsAndDailyCopies(DemoContext& ctx)
{
    // Production bins on the scales of the mill (the silo bins are the weighing room's): products,
    // ingredients, one code found in neither master and one bin without a material.
    const QStringList scales{"A", "B", "PL", "MX"};
    const QStringList products{"F10101", "F10203", "F10305", "F20101", "F20307", "F30102", "F40101", "F50204"};
    const QStringList ingredients{"11001B0", "11002A0", "12001A0", "12003A0", "13001A0", "13004A0", "15001A0",
                                  "17002A0"};
    for (int i = 0; i < 30; ++i) {
        QVariant code;
        if (i == 28)
            code = QStringLiteral("ZZ999");
        else if (i != 29)
            code = i % 2 ? products[(i / 2) % products.size()] : ingredients[(i / 2) % ingredients.size()];
        const int capacity = ctx.pick(QList<int>{20000, 30000, 40000, 60000});
        ctx.exec(DbKind::Plant,
                 "insert into bin (bin,scale,mt_code,capacity,stock,seq,fall,over,under,fastfeed,slowfeed,jogon,jogoff,"
                 "tempbin,gubun) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {301 + i, scales[i % scales.size()], code, capacity, ctx.between(0, capacity / 10) * 10,
                  i % 9 == 4 ? QVariant() : QVariant(i % 6 + 1), ctx.between(5, 40), ctx.between(2, 9),
                  ctx.between(2, 9), ctx.between(600, 1200), ctx.between(100, 300), ctx.between(1, 5),
                  ctx.between(1, 3), i % 5 == 0 ? QStringLiteral("T") : QString(),
                  i % 2 ? QStringLiteral("제품") : QStringLiteral("원료")});
    }
    // The daily close of most of the last 60 days, as the close copies the table.
    for (int back = 60; back >= 1; --back) {
        if (back % 6 == 0)
            continue;
        const QDate day = ctx.today().addDays(-back);
        const QString closedAt = day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:50:")
            + QString::number(ctx.between(10, 59));
        ctx.exec(DbKind::Plant,
                 "insert into tesmar_bin (dt,bin,scale,mt_code,capacity,stock,seq,fall,over,under,fastfeed,slowfeed,"
                 "jogon,jogoff,tempbin,gubun,입력일) "
                 "select ?,bin,scale,mt_code,capacity,round(stock * ? / 100),seq,fall,over,under,fastfeed,slowfeed,"
                 "jogon,jogoff,tempbin,gubun,to_date(?,'yyyy-mm-dd hh24:mi:ss') from bin",
                 {ctx.day(day), ctx.between(60, 140), closedAt});
    }
}
} // namespace
