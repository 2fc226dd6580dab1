// Demo rows of the report-selection window's reports that have no ERP table of their own: quality
// checks, and the plant's bulk shipments, flashing work and material usage. The shipments, the
// ledger and the loans come from the sales part.
#include "demo.h"

void DemoReports(DemoContext& ctx)
{
    const QDate today = ctx.today();

    // The plant's bulk customers by name.
    const QList<const char*> custs{"한빛농장", "푸른목장", "들녘한우", "새벽양돈", "금강축산", "오'키 목장", "태백한우", "소백양계"};
    struct Item { const char* name; int price; };
    const QList<Item> items{{"한우비육사료", 15000}, {"양돈육성사료", 14000}, {"낙농착유사료", 16000}, {"양계산란사료", 13000}};
    const QStringList cars{"1234", "2345", "3456", "4567", "5678"};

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
                ctx.exec(Db::Erp, "insert into tesmar.rpt_quality (검사일자,품목,항목,규격,결과,판정) values (?,?,?,?,?,?)",
                         {ctx.day(day), QString::fromUtf8(it.name), QString::fromUtf8(ch.item), QString::fromUtf8(ch.standard),
                          QString::number(v, 'f', 1), pass ? QStringLiteral("합격") : QStringLiteral("불합격")});
            }
        }
    }

    // The plant: bulk shipments, flashing work and material usage of the last 60 days, Sundays
    // off but today always worked, so the reports of the day show rows on any day.
    struct Material { const char* code; const char* name; };
    const QList<Material> materials{{"M001", "옥수수"}, {"M002", "대두박"}, {"M003", "소맥피"}, {"M004", "당밀"}, {"M005", "석회석"}};
    for (int d = 0; d <= 60; ++d) {
        const QDate day = today.addDays(-d);
        if (day.dayOfWeek() == 7 && day != today)
            continue;
        const QString slash = day.toString(QStringLiteral("yyyy/MM/dd"));
        for (int i = 0, n = ctx.between(2, 5); i < n; ++i) {
            const char* c = ctx.pick(custs);
            ctx.exec(Db::Plant, "insert into rpt_bulkship (출하일자,차량번호,거래처명,품목명,빈,중량) values (?,?,?,?,?,?)",
                     {slash, ctx.pick(cars), QString::fromUtf8(c), QString::fromUtf8(ctx.pick(items).name),
                      QStringLiteral("B%1").arg(ctx.between(1, 12), 2, 10, QLatin1Char('0')), ctx.between(80, 250) * 100});
        }
        for (const char* line : {"L1", "L2"})
            ctx.exec(Db::Plant, "insert into rpt_flashing (작업일자,라인,품목명,생산량,작업시간) values (?,?,?,?,?)",
                     {slash, QString::fromLatin1(line), ctx.between(0, 1) ? QStringLiteral("압편옥수수") : QStringLiteral("압편보리"),
                      ctx.between(60, 160) * 100, ctx.between(240, 540)});
        for (const Item& it : items)
            for (const Material& m : materials)
                ctx.exec(Db::Plant, "insert into rpt_material (사용일자,제품명,원료코드,원료명,사용량) values (?,?,?,?,?)",
                         {ctx.day(day), QString::fromUtf8(it.name), QString::fromLatin1(m.code), QString::fromUtf8(m.name),
                          ctx.between(50, 3000) / 2.0});
    }
}
