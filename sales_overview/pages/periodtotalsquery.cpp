/*
 * Builds the SQL statements behind the period totals page, with the filter values bound as
 * parameters. The main statement joins sales from the order lines and receipts with union all;
 * each half fills the other's figures with 0, and an outer group by merges them into one row per
 * key. One set of column lists per level keeps the two halves in step. The credit figures are
 * different: there the statements are also run here, and their results are combined in exact
 * decimals.
 */
#include "periodtotalsquery.h"

#include "connections.h"
#include "numberformat.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "salesrules.h"
#include "servercalendar.h"

using namespace sale2;

namespace periodtotals {

namespace {
// Column lists for one level. salesMiddle and receipts must give the same columns in the same
// order, because union all matches by position and the outer select uses the names of the first
// half.
struct Keys {
    const char* salesInner;     // select list of the order lines
    const char* salesGroup;     // their group by (the unit and tax code single per group)
    const char* salesMiddle;
    const char* receipts;
    const char* receiptsGroup;
};

// The values follow the field order of Keys. The customer level is returned after the switch, so
// every path returns a value.
Keys keysOf(Level level)
{
    switch (level) {
    case Level::Stores:
        return {"trim(sdemcu) sdemcu", "sdemcu, sddsc1, sdexr1, sduom", "a.sdemcu", "trim(b.abmcu) sdemcu", "b.abmcu"};
    case Level::Salesmen:
        return {"담당자, 이름", "담당자, 이름, sddsc1, sdexr1, sduom", "a.담당자, a.이름", "d.담당자, d.이름",
                "d.담당자, d.이름"};
    case Level::Customers:
        break;
    }
    return {"trim(sdemcu) sdemcu, sdan8", "sdemcu, sdan8, sdexr1, sduom", "a.sdemcu, a.sdan8",
            "trim(b.abmcu) sdemcu, a.ryan8 sdan8", "b.abmcu, a.ryan8"};
}

// The store, managed stores, region and salesman of a half; `col` its store column.
void addScope(SqlBuilder& q, const Scope& s, const QString& col, const QString& salesmanCol)
{
    // One store takes precedence over the managed stores, and with neither set no store condition
    // is added here. The region's list applies in all cases.
    if (!s.store.isEmpty())
        AddStore(q, col, s.store);
    else if (s.managedStores)
        AddManagedStores(q, col);
    AddFixedRegionStores(q, col, s.region);
    if (s.bySalesman)
        q.line(QStringLiteral("and    ") + salesmanCol + QStringLiteral(" = ") + q.bind(s.salesman));
}

// Works in two steps. The inner select groups the order lines by unit and tax code, so that a
// summed quantity can be converted to kilograms with one unit; the outer one adds these groups up
// per key. A store selling in two units thus still gives one row.
void addSales(SqlBuilder& q, const Sale2Filter& f, const Keys& k, const Scope& s)
{
    q.line(QStringLiteral("       select ") + QString::fromUtf8(k.salesMiddle)
           + QStringLiteral(", sum(a.wt) wt, sum(a.sdaexp) sdaexp, sum(a.tax1) tax1, sum(a.sdaexp + a.tax1) hap, "
                            "0 cash, 0 credit"));
    q.line(QStringLiteral("       from  (select ") + QString::fromUtf8(k.salesInner) + QStringLiteral(", ")
           + salesrules::Kilograms(QStringLiteral("sduom"), QStringLiteral("sum(sduorg)"))
           + QStringLiteral(" wt, sum(sdaexp) sdaexp, sum(") + salesrules::Vat() + QStringLiteral(") tax1"));
    q.line(QStringLiteral("              from   proddta.f4211, tesmar.custgb"));
    AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end);
    AddOrderKind(q, f.kindDigit);
    AddOrderStage(q, f.stageDigit);
    addScope(q, s, QStringLiteral("sdemcu"), QStringLiteral("담당자"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("sdan8"));
    AddSalesman(q, f.salesman);
    AddCustomer(q, f.customer, f.byGroup, QStringLiteral("sdan8"));
    AddItem(q, f.item);
    AddOrderNo(q, f.orderNo);
    q.line(QStringLiteral("              group  by ") + QString::fromUtf8(k.salesGroup) + QStringLiteral(") a"));
    q.line(QStringLiteral("       group  by ") + QString::fromUtf8(k.salesMiddle));
}

// Receipts are placed by the store in the customer's master record, sales by the store on the
// order line. A customer of store B who bought at store A therefore gets two rows at customer
// level. The item, order number, kind and stage conditions are not applied here, so they narrow
// the sales only.
void addReceipts(SqlBuilder& q, const Sale2Filter& f, const Keys& k, const Scope& s)
{
    // Splits the amount by type: RB goes to cash and DB to credit. Receipts of 700 RB, 300 DB and
    // 50 of another type give cash 700 and credit 300; the 50 is in neither.
    q.line(QStringLiteral("       select ") + QString::fromUtf8(k.receipts)
           + QStringLiteral(", 0 wt, 0 sdaexp, 0 tax1, 0 hap, sum(decode(a.ryicut,'RB',a.ryckam,0)) cash, "
                            "sum(decode(a.ryicut,'DB',a.ryckam,0)) credit"));
    q.line(QStringLiteral("       from   proddta.f03b13 a, proddta.f0101 b, proddta.f0006 c, tesmar.custgb d"));
    // Must directly follow the from line: it supplies the where that the "and" lines below
    // continue.
    AddDateRange(q, QStringLiteral("a.rydmtj"), f.start, f.end);
    q.line(QStringLiteral("and    a.rynfvd = ' '"));
    q.line(QStringLiteral("and    a.ryan8 = b.aban8"));
    q.line(QStringLiteral("and    b.abmcu = c.mcmcu"));
    q.line(QStringLiteral("and    c.mcstyl in ('IS','OS')"));
    AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.ryan8"));
    addScope(q, s, QStringLiteral("b.abmcu"), QStringLiteral("d.담당자"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("b.aban8"));
    AddSalesman(q, f.salesman, QStringLiteral("d.담당자"));
    q.line(QStringLiteral("       group  by ") + QString::fromUtf8(k.receiptsGroup));
}

// Outer sums over both halves; the names must match the aliases that addSales and addReceipts
// give.
const char* const kSums = "sum(wt) wt, sum(sdaexp) sdaexp, sum(tax1) tax1, sum(hap) hap, sum(cash) cash, sum(credit) credit";

// The first column of a statement's rows added exactly; 0 without a row or on a failure (its
// box shown).
Decimal scalar(const SqlBuilder& q)
{
    RecordSet rs;
    Decimal sum;
    if (!OpenQuery(q, rs))
        return sum;
    // Goes through all rows because a statement may return several, such as the sales of the month
    // with one row per tax code.
    for (int i = 0; i < rs.recordCount(); ++i)
        sum.add(FigureAt(rs, i, 0));
    return sum;
}
} // namespace

// Only builds the statement; the caller opens it. A store with a sales row of hap 1100 and a
// receipts row of cash 700 ends as one row with both figures and iphap 700. A key found in only
// one half still appears, with 0 for the other.
SqlBuilder Query(const Sale2Filter& f, Level level, const Scope& scope)
{
    const Keys k = keysOf(level);
    SqlBuilder q;
    switch (level) {
    case Level::Stores:
        q.line(QStringLiteral("select sdemcu, ' ' || f_get_item('1',sdemcu) sdemcum, ") + QLatin1String(kSums)
               + QStringLiteral(", sum(cash) + sum(credit) iphap"));
        break;
    case Level::Salesmen:
        q.line(QStringLiteral("select 담당자, 이름, ") + QLatin1String(kSums) + QStringLiteral(", sum(cash) + sum(credit) iphap"));
        break;
    case Level::Customers:
        // The customer level nests one select deeper, so the names are looked up on the grouped
        // rows and can be used for sorting. This level opens two brackets, the others one; the
        // second switch must close the same number.
        q.line(QStringLiteral("select f_get_item('1',sdemcu) sdemcum, f_get_item('2',sdan8) sdan8n, sdan8, wt, sdaexp, tax1, "
                              "cash, credit"));
        q.line(QStringLiteral("from  (select sdemcu, sdan8, ") + QLatin1String(kSums));
        break;
    }
    q.line(QStringLiteral("from  ("));
    addSales(q, f, k, scope);
    q.line(QStringLiteral("       union all"));
    addReceipts(q, f, k, scope);
    switch (level) {
    case Level::Stores:
        q.line(QStringLiteral("      )"));
        q.line(QStringLiteral("group  by sdemcu"));
        q.line(QStringLiteral("order  by sdemcu"));
        break;
    case Level::Salesmen:
        q.line(QStringLiteral("      )"));
        q.line(QStringLiteral("group  by 담당자, 이름"));
        // Rows without a salesman come after the named ones.
        q.line(QStringLiteral("order  by 담당자 nulls last, 이름 nulls last"));
        break;
    case Level::Customers:
        q.line(QStringLiteral("      ) tot"));
        q.line(QStringLiteral("       group  by sdemcu, sdan8)"));
        q.line(QStringLiteral("order  by sdemcum, sdan8n"));
        break;
    }
    return q;
}

// Customer group totals: the awt columns cover the single day, the bwt columns and hap the period
// from start to day.
SqlBuilder MonthByGroup(const Sale2Filter& f, const QDate& start, const QDate& day)
{
    const QString weight = QStringLiteral("sum(f_get_weight(sduom,sduorg)) wt");
    // Sets the amount and the tax of order types SJ and CJ to 0, while their weight still counts.
    // The decode stands outside the sum, so sddcto has to be in that select's group by.
    const QString noSample = QStringLiteral("decode(sddcto,'SJ',0,decode(sddcto,'CJ',0,%1))");
    SqlBuilder q;
    // The digit in front of each label sets the order of the rows, since the statement sorts by
    // this column: group 4 comes first as 1_ and group 1 second as 2_. A group not listed gets
    // null and goes last.
    q.line(QStringLiteral("select b.그룹, decode(b.그룹,'1','2_양계','2','3_양돈','3','4_축우','4','1_특수','5','5_기타',"
                          "'6','4_양돈2팀','7','대군사양가') 비고,"));
    // Each weight is returned twice, exact and rounded to thousands after the group is summed:
    // 1,234,567 becomes 1,235,000.
    q.line(QStringLiteral("       sum(a.awt1) awt1, round(sum(a.awt2),-3) awt2, sum(a.bwt1) bwt1, round(sum(a.bwt2),-3) bwt2, "
                          "round(sum(a.hap),-3) hap"));
    q.line(QStringLiteral("from  (select b.sdan8, a.wt awt1, a.wt awt2, b.wt bwt1, b.wt bwt2, b.hap"));
    q.line(QStringLiteral("       from  (select sdan8, sum(wt) wt, sum(sdaexp) sdaexp, sum(tax1) tax1, sum(sdaexp + tax1) as hap"));
    q.line(QStringLiteral("              from  (select sdan8, ") + weight + QStringLiteral(", ")
           + noSample.arg(QStringLiteral("sum(sdaexp)")) + QStringLiteral(" sdaexp, ")
           + noSample.arg(salesrules::Vat(QStringLiteral("sdexr1"), QStringLiteral("sum(sdaexp)"))) + QStringLiteral(" tax1"));
    q.line(QStringLiteral("                     from   proddta.f4211"));
    q.line(QStringLiteral("                     where  sdtrdj >= ") + q.bind(ServerCalendar::Julian(start)));
    q.line(QStringLiteral("                     and    sdtrdj <= ") + q.bind(ServerCalendar::Julian(day)));
    AddOrderStage(q, QStringLiteral("1"));
    q.line(QStringLiteral("                     group  by sdan8, sddsc1, sdexr1, sduom, sddcto)"));
    q.line(QStringLiteral("              group  by sdan8) b"));
    // The day's weights are joined to the period's customers with a left join, so a customer
    // without sales that day stays, with a null day weight. The day is the last of the period, so
    // its customers are in the period too.
    q.line(QStringLiteral("       left   join (select sdan8, sum(wt) wt"));
    q.line(QStringLiteral("                    from  (select sdan8, ") + weight);
    q.line(QStringLiteral("                           from   proddta.f4211"));
    q.line(QStringLiteral("                           where  sdtrdj = ") + q.bind(ServerCalendar::Julian(day)));
    AddOrderStage(q, QStringLiteral("1"));
    q.line(QStringLiteral("                           group  by sdan8, sddsc1, sdexr1, sduom)"));
    q.line(QStringLiteral("                    group  by sdan8) a on a.sdan8 = b.sdan8) a"));
    // From here on a is the joined result and b the customer group table, not the inner selects of
    // the same names. The left join lets customers without a group entry through.
    q.line(QStringLiteral("left   join tesmar.custgb b on b.거래처 = a.sdan8"));
    AddGroupCode(q, f.groupCode, QStringLiteral("where"));
    AddSalesman(q, f.salesman);
    q.line(QStringLiteral("group  by b.그룹"));
    q.line(QStringLiteral("order  by 비고 nulls last"));
    return q;
}

// Works out the receivable as the balance stored for cal.MonthLast(1), plus the orders from
// cal.MonthFirst(0) to today with tax, less the receipts of the same days: 1,000,000 + 220,000 -
// 500,000 = 720,000. The limit is read separately and not set off here.
CreditLine ReadCreditLine(qint64 an8, const ServerCalendar& cal)
{
    SqlBuilder b;
    b.line(QStringLiteral("select krenbl from proddta.f58k4252 where kran8 = ") + b.bind(an8) + QStringLiteral(" and krdgj = ")
           + b.bind(cal.MonthLast(1)));
    b.line(QStringLiteral("fetch  first 1 rows only"));
    SqlBuilder s;
    // The tax is computed on the sum of one tax code, hence the group by sdexr1; scalar adds the
    // rows up.
    s.line(QStringLiteral("select sum(sdaexp) + ") + salesrules::Vat(QStringLiteral("sdexr1"), QStringLiteral("sum(sdaexp)"))
           + QStringLiteral(" amt"));
    s.line(QStringLiteral("from   proddta.f4211"));
    s.line(QStringLiteral("where  sdtrdj >= ") + s.bind(cal.MonthFirst(0)));
    s.line(QStringLiteral("and    sdtrdj <= ") + s.bind(cal.Today()));
    AddOrderKind(s, QStringLiteral("2"));
    AddOrderStage(s, QStringLiteral("1"));
    s.line(QStringLiteral("and    sdan8 = ") + s.bind(an8));
    s.line(QStringLiteral("group  by sdexr1"));
    SqlBuilder r;
    // Takes receipts of every type, unlike addReceipts, which counts only RB and DB.
    r.line(QStringLiteral("select sum(ryckam) from proddta.f03b13"));
    r.line(QStringLiteral("where  rydmtj >= ") + r.bind(cal.MonthFirst(0)));
    r.line(QStringLiteral("and    rydmtj <= ") + r.bind(cal.Today()));
    r.line(QStringLiteral("and    rynfvd = ' '"));
    r.line(QStringLiteral("and    ryan8 = ") + r.bind(an8));
    SqlBuilder l;
    // The customer master holds a row per company: one limit per customer.
    l.line(QStringLiteral("select max(aiacl) aiacl from proddta.f03012 where aian8 = ") + l.bind(an8)
           + QStringLiteral(" group by aian8"));
    CreditLine c;
    // Without a balance row this starts from 0, so the receivable then consists of this month's
    // movements alone.
    c.receivable = scalar(b);
    c.receivable.add(scalar(s));
    c.receivable.subtract(scalar(r));
    c.limit = scalar(l);
    return c;
}

} // namespace periodtotals
