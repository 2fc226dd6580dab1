/*
 * Builds two SQL statements as text with bound values and checks one kind of amount text; it runs
 * nothing itself. The main statement starts from the customers in scope and left-joins subqueries
 * keyed by customer for the opening balance, sales, receipts, credit limit and open bills, so a
 * customer without any of these still gets a row. Two helpers append the sales and receipt parts,
 * both for the running month and for carrying an older closing forward. The parts go into one
 * builder, so the order of the calls is the order of the SQL.
 */
#include "receivablesquery.h"

#include "digits.h"
#include "sale2_conditions.h"
#include "salesrules.h"
#include "servercalendar.h"

using namespace sale2;

namespace receivables {

namespace {
// The confirmed sales of a period with their VAT per line, per customer.
void addSales(SqlBuilder& q, const QString& customerAlias, qint64 from, qint64 to, const char* indent)
{
    const QString in = QString::fromLatin1(indent);
    // The alias lets one select serve two places: as "kran8" it lines up with the closing rows in
    // a union, as "sdan8" it keeps its own name for the join.
    q.line(in + QStringLiteral("select sdan8 ") + customerAlias + QStringLiteral(", sum(sdaexp + ") + salesrules::Vat()
           + QStringLiteral(") amt"));
    q.line(in + QStringLiteral("from   proddta.f4211"));
    q.line(in + QStringLiteral("where  sdtrdj >= ") + q.bind(from));
    // A `to` of 0 leaves the period open at its end.
    if (to)
        q.line(in + QStringLiteral("and    sdtrdj <= ") + q.bind(to));
    AddOrderKind(q, QStringLiteral("2"));
    AddOrderStage(q, QStringLiteral("1"));
    q.line(in + QStringLiteral("group  by sdan8"));
}

// Receipts of company 00001 by their receipt day (valid ones) or voiding day (voided ones).
void addReceipts(SqlBuilder& q, const char* select, const char* dayCol, bool voided, qint64 from, qint64 to,
                 const char* groupBy = nullptr)
{
    // The caller writes the sign into `select` and must pair `voided` with the fitting day column:
    // rydmtj for valid receipts, ryvdgj for voided ones.
    q.line(QStringLiteral("       select ") + QString::fromUtf8(select));
    q.line(QStringLiteral("       from   proddta.f03b13"));
    q.line(QStringLiteral("       where  %1 >= ").arg(QLatin1String(dayCol)) + q.bind(from));
    if (to)
        q.line(QStringLiteral("       and    %1 <= ").arg(QLatin1String(dayCol)) + q.bind(to));
    q.line(QStringLiteral("       and    ryco = '00001'"));
    q.line(voided ? QStringLiteral("       and    rynfvd = 'N'") : QStringLiteral("       and    rynfvd = ' '"));
    if (groupBy)
        q.line(QStringLiteral("       group  by ") + QLatin1String(groupBy));
}
} // namespace

SqlBuilder Query(const Sale2Filter& f, const Options& o, const ServerCalendar& cal)
{
    SqlBuilder q;
    // Leaving here also means that the last branch of the kind conditions below can stand for
    // stopped customers alone.
    if (!o.stopped && !o.ordinary)
        return q;
    // The helpers read 0 as no upper bound, so sales and receipts dated after this month count
    // unless the option is set.
    const qint64 monthEnd = o.thisMonthOnly ? cal.MonthLast(0) : 0;
    q.line(QStringLiteral("select a.aban8, trim(a.abalph) abalph, trim(a.abmcu) abmcu, f_get_item('1',a.abmcu) abmcun, a.absic,"));
    q.line(QStringLiteral("       nvl(b.krenbl,0) krenbl, nvl(c.amt,0) amt, nvl(d.ryckam,0) ryckam, nvl(f.fryckam,0) fryckam, "
                          "nvl(f.cnt,0) cnt, e.aiacl"));
    // a: the customers of the range in the user's scope.
    q.line(QStringLiteral("from  (select aban8, abalph, abmcu, absic, 대표거래처"));
    q.line(QStringLiteral("       from   proddta.f0101, tesmar.custgb"));
    q.line(QStringLiteral("       where  abat1 = 'C  '"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("aban8"));
    q.line(QStringLiteral("       and    숨김 = 'N'"));
    AddSalesman(q, f.salesman);
    q.line(QStringLiteral("       and    aban8 >= ") + q.bind(kFirstCustomer));
    q.line(QStringLiteral("       and    aban8 <= ") + q.bind(kLastCustomer) + QStringLiteral(") a"));
    // b: the opening balance.
    if (!o.fromMonthBeforeLast) {
        q.line(QStringLiteral("left   join (select kran8, krenbl from proddta.f58k4252 where krdgj = ") + q.bind(cal.MonthLast(1))
               + QStringLiteral(") b on b.kran8 = a.aban8"));
    } else {
        // Carries the older closing through last month. A closing of 1000, sales of 300, valid
        // receipts of 200 and voided ones of 50 give 1000 + 300 - 200 + 50 = 1150.
        q.line(QStringLiteral("left   join (select kran8, sum(krenbl) krenbl"));
        q.line(QStringLiteral("             from  (select kran8, krenbl from proddta.f58k4252 where krdgj = ") + q.bind(cal.MonthLast(2)));
        // It has to be `union all`: a plain union would merge a closing of 100 and sales of 100 of
        // the same customer into one row and lose one of them.
        q.line(QStringLiteral("                    union all"));
        addSales(q, QStringLiteral("kran8"), cal.MonthFirst(1), cal.MonthLast(1), "                    ");
        q.line(QStringLiteral("                    union all"));
        addReceipts(q, "ryan8, - sum(ryckam)", "rydmtj", false, cal.MonthFirst(1), cal.MonthLast(1), "ryan8");
        q.line(QStringLiteral("                    union all"));
        addReceipts(q, "ryan8, sum(ryckam)", "ryvdgj", true, cal.MonthFirst(1), cal.MonthLast(1), "ryan8");
        q.line(QStringLiteral("                   )"));
        q.line(QStringLiteral("             group  by kran8) b on b.kran8 = a.aban8"));
    }
    // c: the sales since the opening.
    q.line(QStringLiteral("left   join ("));
    addSales(q, QStringLiteral("sdan8"), cal.MonthFirst(0), monthEnd, "       ");
    q.line(QStringLiteral("            ) c on c.sdan8 = a.aban8"));
    // d: the receipts since the opening, less those voided since.
    q.line(QStringLiteral("left   join (select ryan8, sum(ryckam) ryckam"));
    q.line(QStringLiteral("             from  ("));
    addReceipts(q, "rypyid, ryan8, ryckam", "rydmtj", false, cal.MonthFirst(0), monthEnd);
    q.line(QStringLiteral("                    union all"));
    // The signs are the reverse of those in the opening, because d is subtracted from the balance:
    // valid receipts of 200 and voided ones of 50 give 150, and the balance falls by 150.
    addReceipts(q, "rypyid, ryan8, - ryckam", "ryvdgj", true, cal.MonthFirst(0), monthEnd);
    q.line(QStringLiteral("                   )"));
    q.line(QStringLiteral("             group  by ryan8) d on d.ryan8 = a.aban8"));
    // e: the credit limits; f: the open bills.
    // The customer master holds a row per company: one limit per customer.
    q.line(QStringLiteral("left   join (select aian8, max(aiacl) aiacl from proddta.f03012 where aian8 > ") + q.bind(kLimitsAbove)
           + QStringLiteral(" group by aian8) e on e.aian8 = a.aban8"));
    // Unlike the sales and receipts, the open bills have no bounds on their day.
    q.line(QStringLiteral("left   join (select ryan8, sum(ryckam) fryckam, count(*) cnt from proddta.f03b13"));
    q.line(QStringLiteral("             where  rynfvd = ' ' and ryddst <> '0' and ryicut = 'DB'"));
    q.line(QStringLiteral("             group  by ryan8) f on f.ryan8 = a.aban8"));
    // The customer kinds open the conditions.
    if (o.stopped && o.ordinary)
        q.line(QStringLiteral("where  a.absic <> 'D         '"));
    else if (o.ordinary)
        q.line(QStringLiteral("where  a.absic = '          '"));
    else
        q.line(QStringLiteral("where  trim(a.absic) = 'J'"));
    // Continues the `where` that the kind branches opened. The nvl calls matter: a null from one
    // left join would make the whole sum null, and the row would drop out whatever its other
    // amounts. An opening of 500 with receipts of 500 is 0 and is left out.
    if (!o.zeroIncluded)
        q.line(QStringLiteral("and    (nvl(b.krenbl,0) + nvl(c.amt,0) - nvl(d.ryckam,0)) <> 0"));
    if (!f.store.isEmpty())
        AddStore(q, QStringLiteral("a.abmcu"), f.store);
    else
        AddManagedStores(q, QStringLiteral("a.abmcu"));
    AddRegionStores(q, QStringLiteral("a.abmcu"), f.region);
    AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.aban8"), QStringLiteral("a.대표거래처"));
    return q;
}

SqlBuilder BadDebtQuery(const Sale2Filter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select abmcu, f_get_item('1',abmcu) mcu, maan8, f_get_item('2',maan8) nm, f_get_jd(mabefd) dt, "
                          "marmk amt, mauser, f_get_jd(maupmj) dt1, maupmt"));
    q.line(QStringLiteral("from   proddta.f0150 a, proddta.f0101 b, tesmar.custgb c"));
    q.line(QStringLiteral("where  maostp = 'K5 '"));
    // This compares characters, not numbers: '20' and '100' pass, '1' and '0500' do not. Letters
    // can pass as well, so an amount still has to go through BadDebtAmount before it is counted.
    q.line(QStringLiteral("and    trim(marmk) > '1'"));
    q.line(QStringLiteral("and    maan8 = aban8"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("aban8"));
    AddSalesman(q, f.salesman);
    if (!f.store.isEmpty())
        AddStore(q, QStringLiteral("abmcu"), f.store, StoreMatch::Suffix);
    else
        AddManagedStores(q, QStringLiteral("abmcu"));
    q.line(QStringLiteral("order  by abmcu, aban8"));
    return q;
}

bool BadDebtAmount(const QString& text, Decimal* amount)
{
    const QString t = text.trimmed();
    // The checks run from left to right, so the text is converted only after the first two hold. "
    // 500 " is read as 500, while "-500", "1,000" and a text of 16 digits are refused.
    return IsDigitsOnly(t) && t.size() <= 15 && Decimal::fromText(t, amount) == Decimal::Read::Number;
}

} // namespace receivables
