// Demo rows of the finance-cost window: the notice of the cost data (tesmar.code class 11) and the
// cost tables behind the inquiries, for the sales part's summary of the 13 months up to the day
// the database is made: raw-material prices of the three bases per product, power and fuel rates
// per feed form, each customer's freight, incentive and brokerage terms, the plant's volumes with
// the step bands that cover them, OEM costs of a few products, and the daily receivable balances
// of the last two months; the stores' regions and their monthly expenses.
#include "demo.h"

#include "engine.h"

#include <algorithm>

namespace {
// A product code as the cost tables keep it (the item code without blanks).
QString code(const DemoItem& it)
{
    return QString::fromLatin1(it.code);
}
} // namespace

void DemoFinanceCost(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QString noticeMonth = today.addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','01',?,'Y')",
             {noticeMonth + QStringLiteral("월까지 원가자료 입력완료되었습니다.")});

    QList<DemoItem> products;
    for (const DemoItem& it : DemoErpItems())
        if (QLatin1String(it.glpt) == QLatin1String("QZ30") || QLatin1String(it.glpt) == QLatin1String("QZ40")
            || QLatin1String(it.glpt) == QLatin1String("QZ50"))
            products << it;

    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-12);
    for (QDate m = first; m <= today; m = m.addMonths(1)) {
        const QString ym = m.toString(QStringLiteral("yyyyMM"));
        // Raw material per kilogram under the three bases.
        for (const DemoItem& it : products) {
            const double oem = ctx.between(3300, 4600) / 10.0;
            ctx.exec(Db::Erp, "insert into tesmar.a_rawmat (제품,년월,OEM단가,경리기준단가,총평균단가) values (?,?,?,?,?)",
                     {code(it), ym, oem, oem + ctx.between(-80, 120) / 10.0, oem + ctx.between(0, 250) / 10.0});
        }
        // Power, fuel and processing labour per feed form (the 5th character of the item code).
        for (const char* form : {"M", "P", "F", "C"})
            ctx.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values (?,?,?,?,?)",
                     {ym, QString::fromLatin1(form), ctx.between(60, 140) / 10.0, ctx.between(30, 90) / 10.0,
                      ctx.between(80, 180) / 10.0});
        // The customers' terms; every fourth a sundry income for the month.
        for (const DemoSalesCustomer& c : DemoSalesCustomers()) {
            const bool sundry = ctx.between(0, 3) == 0;
            ctx.exec(Db::Erp,
                     "insert into tesmar.a_valexp (년월,거래처코드,운반비,운반비1,중량장려금,매출장려금,정액장려금,중량주선,"
                     "매출주선,정액주선,잡이익) values (?,?,?,?,?,?,0,?,?,0,?)",
                     {ym, c.an8, ctx.between(90, 260) / 10.0, ctx.between(10, 50) / 10.0, ctx.between(0, 80) / 10.0,
                      ctx.between(0, 15) / 1000.0, ctx.between(0, 30) / 10.0, ctx.between(0, 5) / 1000.0,
                      sundry ? QVariant(ctx.between(2, 40) * 5000) : QVariant()});
        }
    }

    // The plant's volumes: the month's sold own and OEM products, with some stock production.
    ctx.exec(Db::Erp,
             "insert into tesmar.a_operate (년월,자물량,OEM) "
             "select 년월,round(sum(case when glpt = 'QZ30' then wt else 0 end) * 1.05),"
             "round(sum(case when glpt = 'QZ40' then wt else 0 end) * 1.02) "
             "from (select to_char(f_get_jd(q.qzdgj),'yyyymm') 년월,trim(i.imglpt) glpt,q.qzitwt / 10000 wt "
             "from proddta.f58k4250 q inner join proddta.f4101 i on trim(i.imlitm) = trim(q.qzlitm)) s "
             "group by 년월");
    // Step bands around each month's volumes: months whose number divides by 3 fall into the upper
    // band of each kind, the others into the lower one.
    ctx.exec(Db::Erp,
             "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) "
             "select 년월,'1',0,round(자물량 * case when mod(to_number(substr(년월,5,2)),3) = 0 then 0.8 else 1.2 end),28 "
             "from tesmar.a_operate");
    ctx.exec(Db::Erp,
             "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) "
             "select 년월,'1',round(자물량 * case when mod(to_number(substr(년월,5,2)),3) = 0 then 0.8 else 1.2 end),"
             "999999999999,24 from tesmar.a_operate");
    ctx.exec(Db::Erp,
             "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) "
             "select 년월,'2',0,round((자물량 + OEM) * case when mod(to_number(substr(년월,5,2)),3) = 0 then 0.8 else 1.2 end),42 "
             "from tesmar.a_operate");
    ctx.exec(Db::Erp,
             "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) "
             "select 년월,'2',round((자물량 + OEM) * case when mod(to_number(substr(년월,5,2)),3) = 0 then 0.8 else 1.2 end),"
             "999999999999,37 from tesmar.a_operate");

    // Other costs of the OEM products: per customer in a_oemamt, per product in a_oemamt1.
    for (QDate m = first; m <= today; m = m.addMonths(1)) {
        const QString ym = m.toString(QStringLiteral("yyyyMM"));
        for (const DemoItem& it : products) {
            if (QLatin1String(it.glpt) != QLatin1String("QZ40"))
                continue;
            const double cost = ctx.between(4200, 5200) / 10.0;
            for (int i = 0; i < 2; ++i)
                ctx.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values (?,?,?,?)",
                         {ym, DemoSalesCustomers()[i].an8, code(it), cost + i * 4});
            ctx.exec(Db::Erp, "insert into tesmar.a_oemamt1 (년월,제품,제비용) values (?,?,?)", {ym, code(it), cost + 2});
        }
    }

    // The stores' regions (tesmar.code class 05: 설명 the store code, 비고1 a three-character
    // prefix and the region) for every store that sells, so that the region report counts every
    // kilogram sold, and every store's expenses of each month; one expense of last month exactly
    // 0, one store without last month's row.
    QStringList stores{QStringLiteral("18000")};
    for (const DemoSalesCustomer& c : DemoSalesCustomers())
        if (!stores.contains(c.store))
            stores << c.store;
    std::sort(stores.begin(), stores.end());
    const auto region = [](const QString& store) {
        if (store.startsWith(u"11"))
            return QStringLiteral("01-경기남부");
        if (store.startsWith(u"12"))
            return QStringLiteral("02-경기북부");
        if (store.startsWith(u"13"))
            return QStringLiteral("03-충청");
        if (store.startsWith(u"14"))
            return QStringLiteral("04-호남");
        if (store.startsWith(u"18"))
            return QStringLiteral("06-본사");
        return QStringLiteral("05-영남");
    };
    int n = 0;
    for (const QString& store : stores)
        ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고,비고1) values ('05',?,?,null,?)",
                 {QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0')), store, region(store)});
    const QDate lastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
    for (QDate m = first; m <= today; m = m.addMonths(1)) {
        const QString ym = m.toString(QStringLiteral("yyyyMM"));
        for (int i = 0; i < stores.size(); ++i) {
            if (i == 1 && m == lastMonth)
                continue;
            QVariantList values{ym, stores[i]};
            for (int k = 0; k < 10; ++k)
                values << ctx.between(20, 900) * 1000 + ctx.between(0, 9) / 10.0;
            if (i == 0 && m == lastMonth)
                values[7] = 0;   // 접대비
            ctx.exec(Db::Erp,
                     "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,"
                     "잡비,수도광열비) values (?,?,?,?,?,?,?,?,?,?,?,?)",
                     values);
        }
    }

    // Daily receivable balances of the last two months: from each customer's first balance record
    // in that span, every calendar day carries its latest balance.
    const QDate from = QDate(today.year(), today.month(), 1).addMonths(-1).addDays(-1);
    ctx.exec(Db::Erp,
             "insert into tesmar.a_interest (일자,거래처,채권액) "
             "select c.ymd,to_char(k.kran8),"
             "(select b.krenbl from proddta.f58k4252 b where b.kran8 = k.kran8 and b.krdgj >= ? "
             "and b.krdgj <= f_get_dj(c.ymd) order by b.krdgj desc,b.krenbl fetch first 1 rows only) "
             "from tesmar.pps_calendar c "
             "inner join (select kran8,min(krdgj) dt from proddta.f58k4252 where krdgj >= ? and krdgj <= ? group by kran8) k "
             "on f_get_dj(c.ymd) >= k.dt "
             "where c.ymd >= ? and c.ymd <= ?",
             {qint64(OracleSqlite::toJulian(from)), qint64(OracleSqlite::toJulian(from)), qint64(OracleSqlite::toJulian(today)), ctx.day(from), ctx.day(today)});
}
