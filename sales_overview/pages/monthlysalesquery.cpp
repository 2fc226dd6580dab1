/*
 * Builds one statement that sets sales, collections and month-end balances side by side per
 * customer, store and month. Three branches joined by union all deliver the figures under the same
 * keys, each with nulls in the columns of the others, and the outer grouping folds them into one
 * row. The filter's conditions apply once, to the folded keys outside the branches.
 */
#include "monthlysalesquery.h"

#include "sale2_conditions.h"
#include "servercalendar.h"

namespace monthlysales {

namespace {
// The key columns of a branch over the summary (QZ) or the balance table (KR).
QString keys(const char* p)
{
    // Each %1 takes the column prefix, so "qz" gives qzdgj, qzmcu and qzan8. The month as yyyy/mm
    // text sorts in calendar order.
    return QStringLiteral("to_char(f_get_jd(%1dgj),'yyyy/mm') dgjj, f_get_item('1',%1mcu) mcum, %1mcu mcu, "
                          "f_get_item('2',%1an8) an8m, %1an8 an8")
        .arg(QLatin1String(p));
}

QString groupKeys(const char* p)
{
    return QStringLiteral("group  by %1mcu, %1an8, to_char(f_get_jd(%1dgj),'yyyy/mm')").arg(QLatin1String(p));
}
} // namespace

SqlBuilder Query(const Sale2Filter& f, int months, const ServerCalendar& cal)
{
    SqlBuilder q;
    // Both bounds go into the sales and the collection branch alike, so the two cover the same
    // days.
    const QString first = q.bind(cal.MonthFirst(months));
    const QString last = q.bind(cal.MonthLast(1));
    q.line(QStringLiteral("select dgjj, mcum, mcu, an8m, an8,"));
    // max ignores nulls and so picks the figure of the branch that has one: 700, null, null gives
    // 700.
    q.line(QStringLiteral("       max(qzitwt) qzitwt, max(qzatxa) qzatxa, max(qzstam) qzstam, max(qzag) qzag,"));
    q.line(QStringLiteral("       max(kratxa) kratxa, max(kratxn) kratxn,"));
    q.line(QStringLiteral("       max(krstam) krstam, max(krpaap) krpaap, max(krenbl) krenbl, max(kricu) kricu"));
    q.line(QStringLiteral("from  (select ") + keys("qz") + QStringLiteral(","));
    q.line(QStringLiteral("              sum(qzitwt) / 10000.0 qzitwt, sum(qzatxa) qzatxa, sum(qzstam) qzstam, sum(qzag) qzag,"));
    // A union matches columns by position and takes the names from this first branch, so all three
    // must keep four sales figures followed by six of f58k4252 in this order.
    q.line(QStringLiteral("              null kratxa, null kratxn, null krstam, null krpaap, null krenbl, null kricu"));
    q.line(QStringLiteral("       from   proddta.f58k4250"));
    q.line(QStringLiteral("       where  qzdgj >= ") + first + QStringLiteral(" and qzdgj <= ") + last);
    q.line(QStringLiteral("       ") + groupKeys("qz"));
    q.line(QStringLiteral("       union all"));
    q.line(QStringLiteral("       select ") + keys("kr") + QStringLiteral(","));
    q.line(QStringLiteral("              null, null, null, null, sum(kratxa), sum(kratxn), null, null, null, null"));
    q.line(QStringLiteral("       from   proddta.f58k4252"));
    q.line(QStringLiteral("       where  krdgj >= ") + first + QStringLiteral(" and krdgj <= ") + last);
    q.line(QStringLiteral("       ") + groupKeys("kr"));
    q.line(QStringLiteral("       union all"));
    q.line(QStringLiteral("       select ") + keys("kr") + QStringLiteral(","));
    // Balances are standing amounts, so they are taken as they are on the chosen days and not
    // summed over the month.
    q.line(QStringLiteral("              null, null, null, null, null, null, krstam, krpaap, krenbl, kricu"));
    q.line(QStringLiteral("       from   proddta.f58k4252"));
    QStringList endDays;
    // One bind per month-end day, joined by commas for the in list; each balance falls into the
    // month of its own day through keys.
    for (qint64 day : cal.PreviousMonthEnds(months))
        endDays << q.bind(day);
    q.line(QStringLiteral("       where  krdgj in (") + endDays.join(QLatin1Char(',')) + QStringLiteral(")) a, proddta.f0101 b, tesmar.custgb"));
    q.line(QStringLiteral("where  a.an8 = b.aban8"));
    q.line(QStringLiteral("and    b.absic <> 'D         '"));
    sale2::AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.an8"));
    sale2::AddCustomerGroup(q, f.groupCode, QStringLiteral("aban8"));
    sale2::AddSalesman(q, f.salesman);
    if (!f.store.isEmpty())
        sale2::AddStore(q, QStringLiteral("a.mcu"), f.store, sale2::StoreMatch::Suffix);
    else
        sale2::AddManagedStores(q, QStringLiteral("a.mcu"));
    sale2::AddFixedRegionStores(q, QStringLiteral("a.mcu"), f.region);
    q.line(QStringLiteral("group  by an8, dgjj, an8m, mcu, mcum"));
    // Customer first, then month: Fill compares neighbouring rows and would grey wrong rows if a
    // customer's months were not together.
    q.line(QStringLiteral("order  by an8, dgjj, an8m, mcu, mcum"));
    return q;
}

} // namespace monthlysales
