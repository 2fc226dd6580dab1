// Demo rows of the production dashboard: the users whose rights the production window tells
// apart. The pages of the window add their rows here.
#include "demo.h"

#include "routines.h"
#include "engine.h"

#include <QTime>
#include <algorithm>
#include <cmath>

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
            ctx.exec(Db::Plant,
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
// The order lines handed to the plant, with the items and customers they name.
void plantOrderLines(DemoContext& ctx);
// Plant customers with their three switches.
void plantCustomerFlags(DemoContext& ctx);
// The bulk-truck loading jobs of today and tomorrow, their scales and batches.
void bulkJobs(DemoContext& ctx);
// The daily orders page's own ERP order lines of today and the days before, with their headers,
// marks, loading times and 520-to-524 changes.
void dailyOrders(DemoContext& ctx);
// The ERP item ledger of thirteen months for the item ledger page.
void itemLedger(DemoContext& ctx);
// The production part's items in the ERP item master.
void erpItems(DemoContext& ctx);
// Issues into production and what came out of it, per day of thirteen months, for the
// production differences page.
void productionFlows(DemoContext& ctx);
// The ERP's location balances of finished products and semi-finished goods.
void erpBins(DemoContext& ctx);
// The production part's own order lines of this month and the month before.
void monthOrders(DemoContext& ctx);
// The statutory feed labels of the plant's products.
void feedLabels(DemoContext& ctx);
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
        ctx.exec(Db::Erp,
                 "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,비고,기타1,기타2,수정자,수정일) "
                 "values (?,?,'0',?,?,?,?,?,?,?,?)",
                 {u.id, hash, QString::fromUtf8(u.name), QString::fromUtf8(u.dept), QString::fromUtf8(u.site), u.ip,
                  QString::fromUtf8(u.etc1), QString::fromUtf8(u.etc2), u.id, now});
        // The employees among them in the address book and the HR master (number: the id's last five
        // digits); the packing team's login is shared by the team.
        if (!u.hrDept)
            continue;
        const QString emp = QString::fromLatin1(u.id).right(5);
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E',?)",
                 {emp.toInt(), QString::fromUtf8(u.name), QStringLiteral("       10000")});
        ctx.exec(Db::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt) values (?,?,?,null)",
                 {emp, QString::fromUtf8(u.name), QString::fromLatin1(u.hrDept)});
    }

    dosingAndBatches(ctx);
    binsAndDailyCopies(ctx);
    plantOrderLines(ctx);
    plantCustomerFlags(ctx);
    bulkJobs(ctx);
    dailyOrders(ctx);
    itemLedger(ctx);
    erpItems(ctx);
    productionFlows(ctx);
    erpBins(ctx);
    monthOrders(ctx);
    feedLabels(ctx);
    // The poultry co-op, a customer of the store 14220; the sales status part writes its orders.
    ctx.exec(Db::Erp,
             "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (33033,?,'C',?,'610-82-33033',?)",
             {QString::fromUtf8("양계협동조합"), QStringLiteral("14220").rightJustified(12, QLatin1Char(' ')),
              QString(10, QLatin1Char(' '))});
    // The livestock co-op 의성 (주지), whose plant rows this part writes; the sales analysis window
    // lists its orders.
    ctx.exec(Db::Erp,
             "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (33043,?,'C',?,'508-82-33043',?)",
             {QString::fromUtf8("주지축산농협"), QStringLiteral("14220").rightJustified(12, QLatin1Char(' ')),
              QString(10, QLatin1Char(' '))});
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
    ctx.exec(Db::Plant,
             "insert into mashschdetail1 (pdate,material_code,material_name,set_qty,act_qty) "
             "select cdate,material_code,material_name,set_qty,act_qty from mashschdetail1_c where cdate = ?",
             {isoDay(today.addDays(-2))});

    // Flake line: closed days, and current records of the last four days.
    const QList<int> flaked{2, 8, 0};   // 압편옥수수, 옥수수(국내), 옥수수(브라질)
    for (int back = 60; back >= 4; --back) {
        if (back % 3 == 0)
            continue;
        for (int m : flaked)
            ctx.exec(Db::Plant,
                     "insert into flakeschdetail_c (cdate,material_code,material_name,set_qty,act_qty) values (?,?,?,?,?)",
                     {isoDay(today.addDays(-back)), u(kDosed[m].code), u(kDosed[m].name), ctx.between(100, 400) * 10,
                      ctx.between(990, 4010)});
    }
    for (int back = 3; back >= 0; --back) {
        for (int m : flaked) {
            const QDateTime start(today.addDays(-back), QTime(6 + ctx.between(0, 10), ctx.between(0, 59)));
            ctx.exec(Db::Plant,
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
                    ctx.exec(Db::Plant,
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
        ctx.exec(Db::Plant, batch, {isoDay(today.addDays(-5)), isoDay(today.addDays(-5)), u(odd.code), u(odd.name), 0,
                                        1480 + b * 30});
        ctx.exec(Db::Plant, batch, {isoDay(today.addDays(-6)), isoDay(today.addDays(-6)), u(odd.code), u(odd.name),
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
        ctx.exec(Db::Plant,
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
        ctx.exec(Db::Plant,
                 "insert into tesmar_bin (dt,bin,scale,mt_code,capacity,stock,seq,fall,over,under,fastfeed,slowfeed,"
                 "jogon,jogoff,tempbin,gubun,입력일) "
                 "select ?,bin,scale,mt_code,capacity,round(stock * ? / 100),seq,fall,over,under,fastfeed,slowfeed,"
                 "jogon,jogoff,tempbin,gubun,to_date(?,'yyyy-mm-dd hh24:mi:ss') from bin",
                 {ctx.day(day), ctx.between(60, 140), closedAt});
    }
}

void plantOrderLines(DemoContext& ctx)
{
    // Items under the ERP's 7-character codes (the weighing room's products have codes of their own)
    // and customers under their address numbers; the co-op 33043 among them.
    struct Named { const char* code; const char* name; };
    const QList<Named> items{
        {"2101M1B", "양돈 자돈사료 벌크"}, {"2102P1P", "양돈 육성사료"},   {"2103P2T", "양돈 비육사료 톤백"},
        {"1101M1B", "육계 전기사료 벌크"}, {"1102P1P", "육계 후기사료"},   {"1104M2T", "산란 전기사료 톤백"},
        {"3101F1B", "비육우 플레이크 벌크"}, {"3102F1P", "번식우 플레이크"}, {"3104M1T", "한우 TMR 톤백"},
        {"4103M1B", "흑염소사료 벌크"},
    };
    for (const auto& it : items)
        ctx.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)", {u(it.code), u(it.name)});
    const QList<Named> customers{
        {"34001", "행복농장"}, {"34002", "푸른축산"}, {"34003", "대한목장"}, {"34004", "새벽양돈"},
        {"34005", "한솔농원"}, {"34006", "금강한우"}, {"34007", "태백목장"}, {"34008", "소백축산"},
        {"33043", "주지축산농협"},
    };
    for (const auto& c : customers)
        ctx.exec(Db::Plant, "insert into customer (custcode,custname) values (?,?)", {u(c.code), u(c.name)});

    const QString sql = QStringLiteral(
        "insert into d_sorder (szdoco,szdcto,szan8,szlitm,sztrdj,szaddj,szadtm,o_szuorg,szuorg,szuom,szdsc2,szcars,"
        "szuprc,szchgc,make_flag,out_flag,insert_flag) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QStringList notes{"비타민 추가", "항생제 무첨가", "효소제 0.1%", "생균제 추가"};
    const QStringList cars{"4521", "7788", "3310", "5094", "6127", "8342", "2915"};
    struct Flags { const char* make; const char* out; const char* weighed; };
    // Done, loaded, in bulk work, waiting, withdrawn by the bulk room.
    const QList<Flags> states{{"Y", "Y", "Y"}, {"N", "Y", "Y"}, {"Y", "Y", "N"}, {"Y", "N", "N"},
                              {"N", "N", "N"}, {"D", "N", "D"}};
    int order = 500001;
    auto line = [&](int doco, const QString& type, int an8, const QString& item, const QDate& orderedOn,
                    const QDate& shipped, const Flags& f, const QVariant& changed) {
        // Bulk and ton bags by the kilogram (about 500 won a kilogram), paper bags by the bag.
        const bool bags = item.endsWith(QLatin1Char('P'));
        const int ordered = bags ? ctx.between(10, 80) * 10 : ctx.between(4, 30) * 1000;
        const int loaded = ordered - (item.endsWith(QLatin1Char('B')) ? ctx.between(0, 4) * 50 : 0);
        const int price = bags ? ctx.between(120, 180) * 100 : ctx.between(420, 560);
        ctx.exec(Db::Plant, sql,
                 {doco, type, an8, item, OracleSqlite::toJulian(orderedOn),
                  shipped.isValid() ? QVariant(OracleSqlite::toJulian(shipped)) : QVariant(),
                  ctx.between(6, 18) * 10000 + ctx.between(0, 59) * 100 + ctx.between(0, 59), ordered, loaded,
                  bags ? QStringLiteral("EA") : QStringLiteral("KG"),
                  ctx.between(0, 3) == 0 ? QVariant(notes[ctx.between(0, 3)]) : QVariant(), ctx.pick(cars),
                  price * 10000, changed, u(f.make), u(f.out), u(f.weighed)});
    };
    // Fourteen days of orders up to today: older days done, today's in every state.
    for (int back = 14; back >= 0; --back) {
        const QDate day = ctx.today().addDays(-back);
        const int orders = ctx.between(3, 6);
        for (int o = 0; o < orders; ++o) {
            const Named& cust = customers[ctx.between(0, int(customers.size()) - 2)];
            const int lines = ctx.between(1, 3);
            const Flags f = back > 1 ? states[ctx.between(0, 1)] : states[ctx.between(0, int(states.size()) - 1)];
            for (int l = 0; l < lines; ++l)
                line(order, QStringLiteral("SO"), QString::fromLatin1(cust.code).toInt(),
                     u(items[ctx.between(0, int(items.size()) - 1)].code), day, f.out[0] == 'Y' ? day : QDate(), f,
                     QVariant());
            ++order;
        }
    }
    const QDate today = ctx.today();
    // An order fully loaded and one with a line still waiting.
    line(order, QStringLiteral("SO"), 34002, QStringLiteral("2102P1P"), today, today, states[2], QVariant());
    line(order, QStringLiteral("SO"), 34002, QStringLiteral("3102F1P"), today, today, states[2], QVariant());
    ++order;
    line(order, QStringLiteral("SO"), 34003, QStringLiteral("1102P1P"), today, today, states[2], QVariant());
    line(order, QStringLiteral("SO"), 34003, QStringLiteral("1104M2T"), today, QDate(), states[4], QVariant());
    ++order;
    // The co-op: a bulk and a ton-bag order, some lines already raised by the price correction.
    line(order++, QStringLiteral("SO"), 33043, QStringLiteral("3101F1B"), today, today, states[0], QVariant());
    line(order++, QStringLiteral("SO"), 33043, QStringLiteral("3104M1T"), today, today, states[2], QVariant());
    line(order++, QStringLiteral("SO"), 33043, QStringLiteral("3101F1B"), today.addDays(-1), today.addDays(-1),
         states[0], QStringLiteral("1"));
    // A customer the plant does not know, a product it does not know, and a line shipped before its
    // order day.
    line(order++, QStringLiteral("SU"), 34009, QStringLiteral("2101M1B"), today, today, states[1], QVariant());
    line(order++, QStringLiteral("SO"), 34004, QStringLiteral("9109X1B"), today, QDate(), states[4], QVariant());
    line(order++, QStringLiteral("SO"), 34005, QStringLiteral("4103M1B"), today, today.addDays(-1), states[1],
         QVariant());
    // Bulk orders of the last sixteen days never weighed (the bulk room's delete list), some of them
    // in bulk work or loaded already.
    const QList<Flags> unweighed{{"N", "N", "N"}, {"N", "N", "N"}, {"Y", "N", "N"}, {"N", "Y", "N"}};
    for (int back = 16; back >= 1; --back) {
        const QDate day = today.addDays(-back);
        const Flags& f = unweighed[back % unweighed.size()];
        const int an8 = QString::fromLatin1(customers[back % 8].code).toInt();
        line(order, QStringLiteral("SO"), an8, u(items[(back % 4) * 3].code), day, QDate(), f, QVariant());
        if (back % 3 == 0)
            line(order, QStringLiteral("SO"), an8, u(items[((back + 1) % 4) * 3].code), day, QDate(), f, QVariant());
        ++order;
    }
}

void plantCustomerFlags(DemoContext& ctx)
{
    // Plant customers under address numbers of their own, with every combination of the three
    // switches (some left null), names sharing fragments and one holding an apostrophe.
    const QStringList places{"가나", "다라", "마바", "사아", "자차", "카타", "파하", "한빛", "금강", "소백"};
    const QStringList kinds{"농협", "축산", "농장", "목장", "양돈", "영농조합"};
    const QList<QVariant> flags{QStringLiteral("Y"), QStringLiteral("N"), QVariant()};
    for (int i = 0; i < 80; ++i) {
        const QString name = i == 17 ? QStringLiteral("O'Neil 목장")
                                     : places[i % places.size()] + (i % 3 == 0 ? QStringLiteral(" ") : QString())
                                           + kinds[(i / places.size() + i) % kinds.size()]
                                           + (i >= 60 ? QStringLiteral(" ") + QString::number(i - 59) + QStringLiteral("호") : QString());
        ctx.exec(Db::Plant,
                 "insert into customer (custcode,custname,bulk_flag,ingred_flag,approve_flag) values (?,?,?,?,?)",
                 {QString::number(34101 + i), name, flags[i % 3], flags[(i / 3) % 3], flags[(i / 9) % 3]});
    }
}
void bulkJobs(DemoContext& ctx)
{
    // Seven loading scales with two bins each; bin T99 serves no scale.
    for (int scale = 1; scale <= 7; ++scale)
        for (int k = 0; k < 2; ++k)
            ctx.exec(Db::Plant, "insert into tanklist (scale_no,tank_no) values (?,?)",
                     {scale, QStringLiteral("T%1").arg(scale * 10 + k)});
    // The plant's bulk products (items of the dispatch lines, with the plant's two-digit suffix)
    // and one product the item table does not hold.
    const QStringList products{"2101M1B01", "1101M1B01", "3101F1B01", "4103M1B01"};
    const QStringList customers{"34001", "34002", "34003", "34004", "34005", "33043"};
    const QStringList cars{"4521", "7788", "3310", "5094", "6127", "8342", "2915"};
    for (const auto& it : {std::pair{"2101M1B01", "양돈 자돈사료 벌크"}, std::pair{"1101M1B01", "육계 전기사료 벌크"},
                           std::pair{"3101F1B01", "비육우 플레이크 벌크"}, std::pair{"4103M1B01", "흑염소사료 벌크"}})
        ctx.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)",
                 {QString::fromUtf8(it.first), QString::fromUtf8(it.second)});
    const QString sql = QStringLiteral(
        "insert into bulkschedule (jobdate,jobno,bin,custcode,itemcode,planqty,product,fqty,count,starttime,endtime,"
        "carcode,status) values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int day = 0; day <= 1; ++day) {
        const QString jobDate = ctx.today().addDays(day).toString(QStringLiteral("yyyy/MM/dd"));
        const int jobs = day == 0 ? 12 : 5;
        for (int no = 1; no <= jobs; ++no) {
            // Today: the first jobs done, then one running, then waiting ones; tomorrow all waiting.
            const bool done = day == 0 && no <= 7;
            const bool running = day == 0 && no == 8;
            const int start = 6 * 60 + no * 35;
            const auto hhmm = [](int minutes) {
                return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
            };
            const int plan = ctx.between(10, 30) * 1000;
            const int batches = plan / 4000 + 1;
            const int loaded = done ? plan - ctx.between(0, 8) * 25 : running ? plan / 2 : 0;
            const QString bin = no == 5 ? QStringLiteral("T99") : QStringLiteral("T%1").arg(ctx.between(1, 7) * 10 + ctx.between(0, 1));
            const QString product = day == 0 && no == 11 ? QStringLiteral("9109X1B01") : ctx.pick(products);
            ctx.exec(Db::Plant, sql,
                     {jobDate, no, bin, ctx.pick(customers), product, plan, loaded, 0, batches,
                      done || running ? QVariant(hhmm(start)) : QVariant(), done ? QVariant(hhmm(start + 30)) : QVariant(),
                      ctx.pick(cars),
                      done ? QVariant(QStringLiteral("작업완료")) : running ? QVariant(QStringLiteral("작업중")) : QVariant()});
            // The batches of the jobs loaded or loading, but none for job 3.
            if ((done || running) && no != 3) {
                int left = loaded;
                for (int seq = 1; left > 0; ++seq) {
                    const int qty = std::min(left, 4000 - ctx.between(0, 6) * 5);
                    ctx.exec(Db::Plant, "insert into bulkbatch (jobdate,jobno,seq,realqty) values (?,?,?,?)",
                             {jobDate, no, seq, qty});
                    left -= qty;
                }
            }
        }
    }
}
} // namespace

namespace {
void dailyOrders(DemoContext& ctx)
{
    const QDate today = ctx.today();
    auto jul = [](const QDate& d) { return OracleSqlite::toJulian(d); };
    auto item = [](const char* code) -> const DemoItem& {
        for (const DemoItem& it : DemoErpItems())
            if (qstrcmp(it.code, code) == 0)
                return it;
        return DemoErpItems().first();
    };
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    auto cust = [&](int i) -> const DemoSalesCustomer& { return custs[i % custs.size()]; };
    struct Line {
        const char* item;
        const char* uom;      // empty: the item's own unit
        double units;
    };
    struct Order {
        QDate day;
        QDate shipped;        // null: not shipped yet
        const char* dcto;
        int customer;         // index into the sales customers
        const char* last;
        const char* next;
        QList<Line> lines;
        bool sent;            // handed to the plant
        const char* mover;    // who moved it from 520 to 524
    };
    const QDate yesterday = today.addDays(-1);
    const QList<Order> orders{
        // 550001: bags of two forms, sent to the plant, moved by two users (one line each).
        {today, QDate(), "SO", 0, "540", "560", {{"2102P1P", "", 50}, {"1103C1P", "", 40}}, true, "DEM10001"},
        // 550002: a ton bag without a time.
        {today, QDate(), "SO", 1, "540", "560", {{"2103P2T", "", 2000}}, true, "DEM20002"},
        // 550003: bulk without a weighing or loading time (forced loading).
        {today, QDate(), "SO", 2, "540", "560", {{"2101M1B", "", 24000}}, true, "DEM30003"},
        // 550004: bulk weighed by the plant.
        {today, today, "SO", 3, "560", "580", {{"3101F1B", "", 18000}}, true, "DEM10001"},
        // 550005: bags with a registered loading time.
        {today, today, "SO", 4, "560", "580", {{"3102F1P", "", 80}}, true, "DEM20002"},
        // 550006: an item ordered in two units.
        {today, QDate(), "SO", 0, "520", "540", {{"4101P1P", "", 30}, {"4101P1P", "KG", 500.5}}, false, "DEM30003"},
        // 550007: a return of five bags.
        {today, QDate(), "CO", 1, "540", "560", {{"2102P1P", "", -5}}, false, "DEM10001"},
        // 550008: a mash ton bag waiting for the plant.
        {today, QDate(), "SO", 2, "520", "540", {{"1104M2T", "", 1500}}, false, "DEM20002"},
        // 550009: cancelled.
        {today, QDate(), "SO", 3, "980", "999", {{"4102C1P", "", 20}}, false, "DEM30003"},
        // 550010: shipped the day before its order date.
        {yesterday, yesterday.addDays(-1), "SO", 4, "580", "600", {{"3103P2P", "", 60}}, true, "DEM10001"},
        // 550011: ordered yesterday, loaded today.
        {yesterday, today, "SO", 0, "580", "600", {{"1102P1P", "", 60}}, true, "DEM20002"},
        // 550012: two days ago, loading time typed by hand.
        {today.addDays(-2), today.addDays(-2), "SO", 1, "580", "600", {{"3104M1T", "", 1000}}, true, "DEM30003"},
        // 550013: bulk given a loading time by the forced loading.
        {today, today, "SO", 2, "560", "580", {{"4103M1B", "", 12000}}, true, "DEM10001"},
        // 550014: a mash ton bag and a crumble bag, partly loaded.
        {today, QDate(), "SO", 3, "540", "560", {{"3104M1T", "", 1500}, {"2104C1P", "", 70}}, true, "DEM20002"},
        // 550015: pellet bags of the same item, another order already loaded.
        {today, today, "SO", 4, "560", "580", {{"2102P1P", "", 20}}, true, "DEM30003"},
    };
    int doco = 550001;
    for (const Order& o : orders) {
        const DemoSalesCustomer& c = cust(o.customer);
        const QVariant shipped = o.shipped.isValid() ? QVariant(jul(o.shipped)) : QVariant();
        ctx.exec(Db::Erp,
                 "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,?,?,?,?,?,?,0)",
                 {doco, u(o.dcto), c.an8, jul(o.day), shipped, 3000 + doco % 100, QString()});
        int lnid = 1;
        for (const Line& l : o.lines) {
            const DemoItem& it = item(l.item);
            const QString uom = *l.uom ? u(l.uom) : u(it.uom);
            const qint64 uorg = qint64(std::llround(l.units * 100));
            const int price = uom == u"KG" ? 520 : 13500;
            ctx.exec(Db::Erp,
                     "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,"
                     "SDNXTR,SDLITM,SDITM,SDDSC1,SDDSC2,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'V ',0,?)",
                     {doco, u(o.dcto), lnid, c.an8, c.an8, c.store.rightJustified(12), jul(o.day), shipped, jul(o.day),
                      u(o.last), u(o.next), u(it.code).leftJustified(25), it.itm, u(it.name),
                      lnid == 2 ? QVariant(u("생균제 추가")) : QVariant(), uom, uorg, qint64(price) * 10000,
                      qint64(std::llround(l.units * price)), 3000 + doco % 100});
            // Who moved the line from 520 to 524: the second line of the first order by another user.
            const QString mover = doco == 550001 && lnid == 2 ? QStringLiteral("DEM20002") : u(o.mover);
            ctx.exec(Db::Erp,
                     "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                     "values (?,?,?,'520','524',?,?,?,?,?)",
                     {doco, u(o.dcto), u(it.code).leftJustified(25), uorg, jul(o.day), jul(o.day),
                      80000 + (doco % 7) * 10000 + lnid * 1530, mover});
            ++lnid;
        }
        if (o.sent)
            ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,?)", {doco, u(o.dcto)});
        ++doco;
    }
    // The plant's weighing time of the weighed bulk order.
    ctx.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADDJ,SYADTM) values (550004,'SO',?,93512)",
             {jul(today)});
    // Loading times: registered at the packing team's PC, one typed by hand (the day at 01:00,
    // five digits), one forced for bulk.
    const QString pc = GetLocalIp();
    auto loaded = [&](int order, const QDate& ordered, const QDateTime& at, const QString& time) {
        ctx.exec(Db::Erp,
                 "insert into tesmar.pjtime (TRDJ,DOCO,DCTO,PJDATE,PJTIME,PJIP) "
                 "values (?,?,'SO',to_date(?,'yyyy-mm-dd hh24:mi:ss'),?,?)",
                 {ctx.day(ordered), order, at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), time, pc});
    };
    loaded(550005, today, QDateTime(today, QTime(9, 12, 30)), QStringLiteral("091230"));
    loaded(550011, yesterday, QDateTime(today, QTime(8, 5, 10)), QStringLiteral("080510"));
    loaded(550012, today.addDays(-2), QDateTime(today.addDays(-2), QTime(1, 0)), QStringLiteral("93000"));
    loaded(550013, today, QDateTime(today, QTime(10, 20, 45)), QStringLiteral("102045"));
    loaded(550015, today, QDateTime(today, QTime(11, 2, 0)), QStringLiteral("110200"));
}

void itemLedger(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QList<DemoItem>& items = DemoErpItems();
    // Issues of raw materials, produced goods, input adjustments, scrapping and purchases of the
    // last thirteen months, today included; quantities and amounts kept in hundredths.
    struct Kind {
        const char* dct;
        const char* glpt;
        int sign;
    };
    const QList<Kind> kinds{{"IM", "QZ10", -1}, {"IC", "QZ30", 1}, {"I7", "QZ20", -1}, {"PI", "QZ40", -1},
                            {"OV", "QZ10", 1}};
    const QStringList units{"EA", "EB", "EC", "ED", "KG", "TN", "PC"};
    qint64 doc = 5500001;
    for (int back = 395; back >= 0; back -= back > 14 ? 5 : 1) {
        const QDate day = today.addDays(-back);
        const int lines = ctx.between(2, 5);
        for (int l = 0; l < lines; ++l) {
            const DemoItem& it = items[ctx.between(0, int(items.size()) - 1)];
            const Kind& k = kinds[ctx.between(0, int(kinds.size()) - 1)];
            const QString uom = units[ctx.between(0, int(units.size()) - 1)];
            const qint64 qty = qint64(k.sign) * (uom == u"TN" ? ctx.between(1, 40) * 50 : ctx.between(10, 900) * 100);
            const qint64 paid = qint64(k.sign) * ctx.between(100, 9000) * 1000 + ctx.between(0, 99);
            ctx.exec(Db::Erp,
                     "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,"
                     "ILIPCD,ILGLPT,ILPAID) values (0,?,?,'  ',?,?,?,?,?,?,?,' ',?,?)",
                     {doc++, u(k.dct), u(it.code).leftJustified(25), it.itm, OracleSqlite::toJulian(day),
                      OracleSqlite::toJulian(day), qty, uom, u("생산 원장"), u(k.glpt), paid});
        }
    }
    // One line of today in a unit that has no weight.
    ctx.exec(Db::Erp,
             "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,ILIPCD,"
             "ILGLPT,ILPAID) values (0,?,'IM','  ',?,?,?,?,1200,'BX',?,' ','QZ10',-3600000)",
             {doc, u(items.first().code).leftJustified(25), items.first().itm, OracleSqlite::toJulian(today),
              OracleSqlite::toJulian(today), u("포장재")});
}
} // namespace

namespace {
struct ProItem {
    int itm;
    const char* code;
    const char* name;
    const char* uom;
    const char* glpt;
};
// Items of the production part: a raw material supplied by the customer (a QZ10 code beginning
// with 9, never issued as material of the mill).
const QList<ProItem> kProItems{
    {3001, "9201M1B", "사급 옥수수", "KG", "QZ10"},
    // Own-volume items (sixth character A).
    {3002, "2106PAB", "자물량 양돈사료 벌크", "KG", "QZ30"},
    {3003, "2106PAP", "자물량 양돈사료", "EA", "QZ30"},
    // One feed in bulk, ton bags and paper bags under one description.
    {3004, "2107P1B", "비육돈 후기사료", "KG", "QZ30"},
    {3005, "2107P1T", "비육돈 후기사료", "KG", "QZ30"},
    {3006, "2107P1P", "비육돈 후기사료", "EA", "QZ30"},
    // A new item, ordered only this month, and an item sold under two descriptions.
    {3007, "1106C1P", "육계 신제품", "EA", "QZ40"},
    {3008, "3105M1P", "한우 번식우사료", "EA", "QZ30"},
};

const DemoItem* erpItem(int itm)
{
    for (const DemoItem& it : DemoErpItems())
        if (it.itm == itm)
            return &it;
    return nullptr;
}

void erpItems(DemoContext& ctx)
{
    for (const ProItem& it : kProItems)
        ctx.exec(Db::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,?,'900')",
                 {it.itm, u(it.code).leftJustified(25), u(it.name), u(it.uom), u(it.glpt)});
}

void productionFlows(DemoContext& ctx)
{
    const QDate today = ctx.today();
    struct Moved {
        int itm;
        const char* code;
    };
    // Materials issued (QZ10, the supplied corn among them, and QZ20), semi-finished goods (QZ20)
    // and finished products (QZ30, QZ40) of the ERP part's items.
    const QList<Moved> issued{{1016, "5101M1B"}, {1017, "5102P1T"}, {1018, "5103F1P"}, {3001, "9201M1B"},
                              {1019, "9104M2B"}, {1020, "9105C1P"}};
    const QList<Moved> semi{{1019, "9104M2B"}, {1020, "9105C1P"}};
    const QList<Moved> finished{{1001, "2101M1B"}, {1002, "2102P1P"}, {1004, "2104C1P"}, {1007, "1103C1P"},
                                {1009, "3101F1B"}, {1011, "3103P2P"}};
    const QStringList units{"KG", "KG", "EA", "TN"};
    qint64 doc = 5560001;
    auto line = [&](const QDate& day, const char* dct, const Moved& m, int sign) {
        const QString uom = ctx.pick(units);
        const qint64 qty = uom == u"TN" ? ctx.between(2, 30) * 100 : uom == u"EA" ? ctx.between(20, 400) * 100
                                                                                 : ctx.between(500, 20000) * 100;
        const qint64 paid = qint64(ctx.between(50, 3000)) * 10000 + ctx.between(0, 99);
        ctx.exec(Db::Erp,
                 "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,"
                 "ILIPCD,ILGLPT,ILPAID) values (0,?,?,'  ',?,?,?,?,?,?,?,' ',?,?)",
                 {doc++, u(dct), u(m.code).leftJustified(25), m.itm, OracleSqlite::toJulian(day),
                  OracleSqlite::toJulian(day), sign * qty, uom, u("생산 실적"),
                  u(m.itm == 3001 ? "QZ10" : erpItem(m.itm)->glpt), sign * paid});
    };
    for (int back = 395; back >= 0; --back) {
        // The mill rests one day a week.
        if (back % 7 == 6)
            continue;
        const QDate day = today.addDays(-back);
        // One day with production but no issue.
        if (back != 17) {
            const int issues = ctx.between(2, 5);
            for (int i = 0; i < issues; ++i)
                line(day, "IM", issued[ctx.between(0, int(issued.size()) - 1)], -1);
        }
        if (ctx.between(0, 2) > 0)
            line(day, "IC", semi[ctx.between(0, int(semi.size()) - 1)], 1);
        const int products = ctx.between(1, 4);
        for (int i = 0; i < products; ++i)
            line(day, "IC", finished[ctx.between(0, int(finished.size()) - 1)], 1);
        // Input adjustments now and then, the supplied corn among them.
        if (back % 9 == 2)
            line(day, "I7", issued[ctx.between(0, int(issued.size()) - 1)], ctx.between(0, 1) ? 1 : -1);
    }
}

void erpBins(DemoContext& ctx)
{
    struct Balance {
        int itm;
        const char* location;
        qint64 hundredths;
        const char* glpt;
    };
    // Finished products in several bins (bin B-07 holds three products, 2101M1B stands in two
    // bins), a zero and a negative row, a blank location, and semi-finished balances that the
    // page never shows.
    const QList<Balance> balances{
        {1001, "B-07", 1250000, "QZ30"}, {1001, "A-01", 830050, "QZ30"},  {1002, "B-07", 42000, "QZ30"},
        {1004, "B-07", 18000, "QZ40"},   {1004, "B-07", -3000, "QZ40"},   {1005, "A-03", 2210000, "QZ30"},
        {1006, "C-11", 64000, "QZ30"},   {1007, "C-12", 0, "QZ40"},       {1009, "A-02", 1780000, "QZ30"},
        {1010, "C-11", 35000, "QZ30"},   {1011, "", 12000, "QZ40"},       {1014, "C-14", 27500, "QZ40"},
        {1015, "A-04", 960000, "QZ30"},  {1019, "B-07", 450000, "QZ20"},  {1020, "S-01", 88000, "QZ20"},
    };
    for (const Balance& b : balances)
        ctx.exec(Db::Erp, "insert into proddta.f41021 (LIITM,LILOCN,LIPQOH,LIGLPT) values (?,?,?,?)",
                 {b.itm, u(b.location).leftJustified(20), b.hundredths, u(b.glpt)});
}
} // namespace

namespace {
void monthOrders(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QDate monthStart(today.year(), today.month(), 1);
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    struct Ordered {
        int itm;
        const char* code;
        const char* desc;
        const char* uom;
        int lo, hi;          // quantity range in the unit
    };
    const QList<Ordered> lines{
        {3002, "2106PAB", "자물량 양돈사료 벌크", "KG", 8000, 24000},
        {3003, "2106PAP", "자물량 양돈사료", "EA", 40, 200},
        {3004, "2107P1B", "비육돈 후기사료", "KG", 10000, 30000},
        {3005, "2107P1T", "비육돈 후기사료", "KG", 1000, 3000},
        {3006, "2107P1P", "비육돈 후기사료", "EA", 20, 160},
        {3006, "2107P1P", "비육돈 후기사료", "KG", 200, 900},     // the same item in a second unit
        {3008, "3105M1P", "한우 번식우사료", "EA", 30, 120},
        {3008, "3105M1P", "한우 번식우사료(개량)", "EA", 30, 120}, // a second description
    };
    auto kilosPer = [](const QString& uom) { return uom == u"EA" ? 25 : uom == u"TN" ? 1000 : 1; };
    int doco = 551001;
    auto add = [&](const QDate& day, const Ordered& o, const QString& uom, double units) {
        const DemoSalesCustomer& c = custs[ctx.between(0, int(custs.size()) - 1)];
        const qint64 uorg = qint64(std::llround(units * 100));
        const double kilos = units * kilosPer(uom);
        // Each line is an order of its own, with its header as every order has one.
        ctx.exec(Db::Erp,
                 "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,'SO',?,?,?,0,?,0)",
                 {doco, c.an8, OracleSqlite::toJulian(day), QVariant(), QString()});
        ctx.exec(Db::Erp,
                 "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDDGL,SDLTTR,SDNXTR,SDLITM,"
                 "SDITM,SDDSC1,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                 "values (?,'SO',1,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'V ',?,0)",
                 {doco++, c.an8, c.an8, c.store.rightJustified(12), OracleSqlite::toJulian(day),
                  OracleSqlite::toJulian(day), ctx.pick(QStringList{"540", "560"}), QStringLiteral("999"),
                  u(o.code).leftJustified(25), o.itm, u(o.desc), uom, uorg, qint64(520) * 10000,
                  qint64(std::llround(kilos * 520)), qint64(std::llround(kilos * 10000))});
        // Its entry in the line history, as every order line has one.
        ctx.exec(Db::Erp,
                 "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                 "values (?,'SO',?,'520','524',?,?,?,?,?)",
                 {doco - 1, u(o.code).leftJustified(25), uorg, OracleSqlite::toJulian(day), OracleSqlite::toJulian(day),
                  90000, QStringLiteral("DEM20002")});
    };
    // Open orders only (confirmed lines are the sales part's, whose balances and monthly sums
    // they make up): the previous month and this one, today included, most items on most days.
    for (int back = 50; back >= 0; --back) {
        if (back % 7 == 6)
            continue;
        const QDate day = today.addDays(-back);
        for (const Ordered& o : lines)
            if (ctx.between(0, 2) > 0)
                add(day, o, u(o.uom), ctx.between(o.lo, o.hi));
        if (day >= monthStart)
            add(day, {3007, "1106C1P", "육계 신제품", "EA", 40, 120}, QStringLiteral("EA"), ctx.between(40, 120));
    }
    // A ton-bag line in tonnes, a unit the kilogram conversion does not know.
    add(today, lines[3], QStringLiteral("TN"), 2);
}

void feedLabels(DemoContext& ctx)
{
    // Thirteen products of the ERP's item master across feed forms and packings, in the plant's
    // product table where another part has not put them yet. Labels for eight: 2101M1B with the
    // drug-feed marker and three drug lines, 1104M2T without its drug row, 2102P1P packed in paper
    // bags (never listed); 5101M1B and 9104M2B without a label (9104M2B with a stray component row).
    const QStringList products{"2101M1B", "2103P2T", "1101M1B", "1104M2T", "3101F1B", "3104M1T", "4103M1B",
                               "2102P1P", "5101M1B", "9104M2B", "1102P1P", "3103P2P", "2104C1P"};
    const QStringList labelled = products.mid(0, 8);
    for (const QString& code : products) {
        QString name;
        for (const DemoItem& it : DemoErpItems())
            if (code == QLatin1String(it.code))
                name = u(it.name);
        ctx.exec(Db::Plant,
                 "insert into item (itemcode,itemname) select ?,? from dual where not exists (select 1 from item where itemcode = ?)",
                 {code, name, code});
    }

    const auto form = [](const QString& code) {
        switch (code.at(4).unicode()) {
        case 'M': return u("가루(매쉬)");
        case 'P': return u("펠렛");
        case 'F': return u("후레이크");
        default: return u("크럼블");
        }
    };
    const auto use = [](const QString& code) {
        switch (code.at(0).unicode()) {
        case '1': return u("닭 사육용");
        case '2': return u("돼지 사육용");
        case '3': return u("소 사육용");
        default: return u("기타 가축 사육용");
        }
    };
    const QStringList components{"조단백질", "조지방", "조섬유", "조회분", "칼슘", "인", "라이신", "수분"};
    const QStringList limits{"이상", "이상", "이하", "이하", "이상", "이하", "이상", "이하"};
    const QStringList materials{"곡류(옥수수, 소맥) 56.0%", "박류(대두박, 채종박) 21.5%", "강피류(소맥피, 미강) 9.0%",
                                "식물성단백질류(옥수수글루텐) 4.0%", "무기물류(석회석, 인산칼슘) 3.5%",
                                "보조사료(비타민, 효소제, 아미노산) 2.0%", "기타(당밀, 소금) 4.0%"};
    const QStringList precautions{
        "1. 사료는 직사광선을 피하고 서늘하고 건조한 곳에 보관하십시오.", "2. 포장을 개봉한 후에는 가능한 빨리 급여하십시오.",
        "3. 곰팡이가 피거나 변질된 사료는 급여하지 마십시오.", "4. 급여 전 사료통과 급이기를 깨끗이 청소하십시오.",
        "5. 신선한 물을 충분히 공급하십시오.", "6. 사용 목적 이외의 용도로 사용하지 마십시오.",
        "7. 다른 사료와 섞어 급여할 때에는 전문가와 상의하십시오.", "8. 어린이의 손이 닿지 않는 곳에 보관하십시오.",
        "9. 유통기간이 지난 사료는 급여하지 마십시오.", "10. 이상이 있을 때에는 구입처로 연락하십시오.",
        "11. 본 제품은 사료관리법에 따라 등록된 제품입니다.", "12. 제품에 관한 문의: 고객상담실"};
    const QString title = QStringLiteral(
        "insert into sungbun_title (ITEMCODE,TITLE_4D,TITLE_5B,TITLE_7B,TITLE_9B,TITLE_10C,TITLE_11B,TITLE_12B,TITLE_26B,"
        "TITLE_27C,TITLE_28C,TITLE_29C,TITLE_30C,TITLE_31C,TITLE_32C,TITLE_33C,TITLE_4G,TITLE_12H,TITLE_13G,TITLE_14G,"
        "TITLE_15G,TITLE_16G,TITLE_17H,TITLE_18G,TITLE_19H,TITLE_20G,TITLE_21H,TITLE_22G) "
        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int k = 0; k < labelled.size(); ++k) {
        const QString code = labelled[k];
        const bool drugs = k == 0;
        QString name;
        for (const DemoItem& it : DemoErpItems())
            if (code == QLatin1String(it.code))
                name = u(it.name);
        QVariantList t{code, drugs ? QVariant(u("동물용의약품첨가사료")) : QVariant(),
                       u("경북-영천 제%1호").arg(2100 + k * 7), u("테스마 ") + name, use(code),
                       k % 2 ? QVariant(u("(성장단계별 급여)")) : QVariant(), form(code), u("5. 등록성분량"),
                       u("6. 사용한 원료의 명칭")};
        for (const QString& m : materials)
            t << m;
        t << u("7. 동물용의약품 첨가 내용") << (drugs ? QVariant(u("도축 전 7일간 급여 금지")) : QVariant()) << u("8. 실중량 : ")
          << u("9. 제조년월일 : 별도표기") << u("10. 유통기간 : 제조일로부터 %1개월").arg(k % 2 ? 3 : 2)
          << u("11. 제조원 : 주식회사 테스마르") << u("경상북도 영천시 금호읍 공단로 123") << u("전화번호 : 054-330-1234, 팩스 054-330-1299")
          << u("12. 판매원 :") << QVariant() << u("전화번호 : ") << u("주의사항");
        ctx.exec(Db::Plant, title, t);

        QVariantList one{code, u("성분명"), u("성분량")};
        QVariantList amounts;
        for (int c = 0; c < 9; ++c) {
            if (c < components.size()) {
                one << components[c];
                amounts << QStringLiteral("%1% %2").arg((c < 2 ? 16.0 + k : 2.0 + c * 0.5), 0, 'f', 1).arg(limits[c]);
            } else {
                one << QVariant();
                amounts << QVariant();
            }
        }
        one << amounts;
        ctx.exec(Db::Plant,
                 "insert into subdata_one (ITEMCODE,SUB_15C,SUB_15D,SUB_16C,SUB_17C,SUB_18C,SUB_19C,SUB_20C,SUB_21C,SUB_22C,"
                 "SUB_23C,SUB_24C,SUB_16D,SUB_17D,SUB_18D,SUB_19D,SUB_20D,SUB_21D,SUB_22D,SUB_23D,SUB_24D) "
                 "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 one);
        if (code != u"1104M2T") {
            // Drug lines: name, amount per tonne, unit; the medicated feed holds three.
            const QStringList drugNames{"아목시실린", "설파치아졸", "콜리스틴"};
            const QStringList doses{"300", "120", "40"};
            QVariantList h, i, j;
            for (int l = 0; l < 7; ++l) {
                const bool on = drugs && l < 3;
                h << (on ? QVariant(drugNames[l]) : QVariant());
                i << (on ? QVariant(doses[l]) : QVariant());
                j << (on ? QVariant(u("g/톤")) : QVariant());
            }
            ctx.exec(Db::Plant,
                     "insert into subdata_two (ITEMCODE,SUB_5H,SUB_6H,SUB_7H,SUB_8H,SUB_9H,SUB_10H,SUB_11H,SUB_5I,SUB_6I,SUB_7I,"
                     "SUB_8I,SUB_9I,SUB_10I,SUB_11I,SUB_5J,SUB_6J,SUB_7J,SUB_8J,SUB_9J,SUB_10J,SUB_11J) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     QVariantList{code} + h + i + j);
        }
        QVariantList three{code};
        for (const QString& p : precautions)
            three << p;
        ctx.exec(Db::Plant,
                 "insert into subdata_three (ITEMCODE,SUB_23H,SUB_24H,SUB_25H,SUB_26H,SUB_27H,SUB_28H,SUB_29H,SUB_30H,SUB_31H,"
                 "SUB_32H,SUB_33H,SUB_34H) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 three);
    }
    // A component row left behind without a title row: no label.
    ctx.exec(Db::Plant, "insert into subdata_one (ITEMCODE,SUB_15C,SUB_15D,SUB_16C,SUB_16D) values (?,?,?,?,?)",
             {QStringLiteral("9104M2B"), u("성분명"), u("성분량"), u("조단백질"), u("15.0% 이상")});
}
} // namespace
