// Demo rows of the report-selection window's reports: shipments with vehicles and freight, the
// customer ledger (sales, receipts, loans), quality checks, and the plant's bulk shipments,
// flashing work and material usage.
#include "demo.h"

namespace {
QString unit12(const QString& code) { return code.rightJustified(12, QLatin1Char(' ')); }
}

void DemoReports(DemoContext& ctx)
{
    const QDate today = ctx.today();

    // Customers with five-digit address numbers (the report window takes five characters).
    struct Cust { int an8; const char* name; const char* mcu; };
    const QList<Cust> custs{
        {33001, "한빛농장", "11000"}, {33002, "푸른목장", "11000"}, {33003, "들녘한우", "12000"},
        {33004, "새벽양돈", "13000"}, {33005, "금강축산", "14000"}, {33006, "오'키 목장", "15000"},
        {33007, "태백한우", "18000"}, {33008, "소백양계", "18000"},
    };
    for (const auto& c : custs) {
        // Each with its own business registration number (3-2-5 with dashes), as every customer has.
        ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'C',?,?)",
                 {c.an8, QString::fromUtf8(c.name), unit12(QString::fromLatin1(c.mcu)),
                  QStringLiteral("%1-81-%2").arg(c.an8 - 32600).arg(c.an8)});
        ctx.exec(DbKind::Erp, "insert into tesmar.custgb (그룹,거래처) values (?,?)",
                 {QString::fromUtf8(c.name).contains(QStringLiteral("한우")) ? QStringLiteral("3") : QStringLiteral("1"), c.an8});
    }
    struct Item { const char* name; int price; };
    const QList<Item> items{{"한우비육사료", 15000}, {"양돈육성사료", 14000}, {"낙농착유사료", 16000}, {"양계산란사료", 13000}};
    const QStringList cars{"1234", "2345", "3456", "4567", "5678"};
    const QStringList drivers{"김기사", "이기사", "박기사", "최기사", "정기사"};

    // Shipments and their sales in the ledger: the last 90 days, today included.
    for (int d = 0; d <= 90; ++d) {
        const QDate day = today.addDays(-d);
        if (day.dayOfWeek() == 7)
            continue;
        const int n = ctx.between(3, 7);
        for (int i = 0; i < n; ++i) {
            const Cust& c = ctx.pick(custs);
            const Item& it = ctx.pick(items);
            const int car = ctx.between(0, int(cars.size()) - 1);
            const int bags = ctx.between(5, 40);
            const int amount = bags * it.price;
            ctx.exec(DbKind::Erp, "insert into tesmar.rpt_shipment (출하일자,직매소,거래처,품목,수량,중량,금액,차량번호,기사,운임) "
                          "values (?,?,?,?,?,?,?,?,?,?)",
                     {ctx.day(day), QString::fromLatin1(c.mcu), c.an8, QString::fromUtf8(it.name), bags, bags * 25, amount,
                      cars[car], drivers[car], 20000 + bags * 500});
            ctx.exec(DbKind::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'매출',?,?,?)",
                     {ctx.day(day), QString::fromLatin1(c.mcu), c.an8, QString::fromUtf8(it.name), bags, amount});
        }
    }
    // Older sales, receipts every month and a few loans: 13 months.
    for (int m = 0; m < 13; ++m) {
        const QDate first(today.addMonths(-m).year(), today.addMonths(-m).month(), 1);
        for (const auto& c : custs) {
            if (m >= 3)
                ctx.exec(DbKind::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'매출','사료 매출',?,?)",
                         {ctx.day(first.addDays(ctx.between(0, 20))), QString::fromLatin1(c.mcu), c.an8, 100,
                          ctx.between(80, 200) * 10000});
            ctx.exec(DbKind::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'입금','현금 입금',0,?)",
                     {ctx.day(first.addDays(ctx.between(0, 25))), QString::fromLatin1(c.mcu), c.an8, ctx.between(50, 180) * 10000});
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Cust& c = custs[i * 3];
        const QDate lent = today.addMonths(-10 + i);
        ctx.exec(DbKind::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'대여','시설자금',0,?)",
                 {ctx.day(lent), QString::fromLatin1(c.mcu), c.an8, 30000000});
        ctx.exec(DbKind::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'대여회수','분할 상환',0,?)",
                 {ctx.day(lent.addMonths(3)), QString::fromLatin1(c.mcu), c.an8, 5000000});
    }

    // Quality checks: three items on every weekday of the last 60 days.
    struct Check { const char* item; const char* standard; double lo; double hi; };
    const QList<Check> checks{{"수분", "13.0 이하", 10.5, 13.4}, {"조단백", "15.0 이상", 14.6, 17.5}, {"조회분", "8.0 이하", 5.0, 8.2}};
    for (int d = 0; d <= 60; ++d) {
        const QDate day = today.addDays(-d);
        if (day.dayOfWeek() >= 6)
            continue;
        for (const Item& it : items) {
            for (const Check& ch : checks) {
                const double v = ch.lo + (ch.hi - ch.lo) * ctx.between(0, 100) / 100.0;
                const bool upper = QString::fromUtf8(ch.standard).contains(QStringLiteral("이하"));
                const double limit = QString::fromUtf8(ch.standard).left(4).toDouble();
                const bool pass = upper ? v <= limit : v >= limit;
                ctx.exec(DbKind::Erp, "insert into tesmar.rpt_quality (검사일자,품목,항목,규격,결과,판정) values (?,?,?,?,?,?)",
                         {ctx.day(day), QString::fromUtf8(it.name), QString::fromUtf8(ch.item), QString::fromUtf8(ch.standard),
                          QString::number(v, 'f', 1), pass ? QStringLiteral("합격") : QStringLiteral("불합격")});
            }
        }
    }

    // The plant: bulk shipments, flashing work and material usage of the last 60 days.
    struct Material { const char* code; const char* name; };
    const QList<Material> materials{{"M001", "옥수수"}, {"M002", "대두박"}, {"M003", "소맥피"}, {"M004", "당밀"}, {"M005", "석회석"}};
    for (int d = 0; d <= 60; ++d) {
        const QDate day = today.addDays(-d);
        if (day.dayOfWeek() == 7)
            continue;
        const QString slash = day.toString(QStringLiteral("yyyy/MM/dd"));
        for (int i = 0, n = ctx.between(2, 5); i < n; ++i) {
            const Cust& c = ctx.pick(custs);
            ctx.exec(DbKind::Plant, "insert into rpt_bulkship (출하일자,차량번호,거래처명,품목명,빈,중량) values (?,?,?,?,?,?)",
                     {slash, ctx.pick(cars), QString::fromUtf8(c.name), QString::fromUtf8(ctx.pick(items).name),
                      QStringLiteral("B%1").arg(ctx.between(1, 12), 2, 10, QLatin1Char('0')), ctx.between(80, 250) * 100});
        }
        for (const char* line : {"L1", "L2"})
            ctx.exec(DbKind::Plant, "insert into rpt_flashing (작업일자,라인,품목명,생산량,작업시간) values (?,?,?,?,?)",
                     {slash, QString::fromLatin1(line), ctx.between(0, 1) ? QStringLiteral("압편옥수수") : QStringLiteral("압편보리"),
                      ctx.between(60, 160) * 100, ctx.between(240, 540)});
        for (const Item& it : items)
            for (const Material& m : materials)
                ctx.exec(DbKind::Plant, "insert into rpt_material (사용일자,제품명,원료코드,원료명,사용량) values (?,?,?,?,?)",
                         {ctx.day(day), QString::fromUtf8(it.name), QString::fromLatin1(m.code), QString::fromUtf8(m.name),
                          ctx.between(50, 3000) / 2.0});
    }
}
