/*
 * Builds the SQL for the sales and collection totals, the balances, their forced correction and
 * the customer ledger. The functions only put text and bound values into a SqlBuilder and return
 * it; running it is left to the caller. Some selects also read the login's customer groups, so
 * rows can depend on the user as well as the filter. The ambiguity select has to come back empty
 * before the forced-balance update can succeed.
 */
#include "salescollectionquery.h"

#include "loginstate.h"
#include "sale2_conditions.h"
#include "salesrules.h"
#include "servercalendar.h"

using namespace sale2;

namespace salescollection {

namespace {
// The common filters of a select, in their order: customer, the join to tesmar.custgb and the
// group, the salesman, the store (or the managed stores) and the region.
void addCommonFilters(SqlBuilder& q, const Sale2Filter& f, const QString& customerCol, const QString& storeCol)
{
    AddCustomer(q, f.customer, f.byGroup, customerCol);
    // This also joins tesmar.custgb to the customer column, so it is needed even without a chosen
    // group; otherwise the comma join would multiply the rows.
    AddCustomerGroup(q, f.groupCode, customerCol);
    AddSalesman(q, f.salesman);
    if (!f.store.isEmpty())
        AddStore(q, storeCol, f.store, StoreMatch::Suffix);
    else
        AddManagedStores(q, storeCol);
    AddRegionStores(q, storeCol, f.region);
}

// Fills the seven collection columns on sales rows, so both branches of the union have 17 columns
// in the same order.
const char* const kNoCollection =
    "null krag, null kratxa, null kratxn, null krstam, null krpaap, null krenbl, null kricu";
} // namespace

SqlBuilder TotalsQuery(const Sale2Filter& f, bool byProduct)
{
    SqlBuilder q;
    if (byProduct) {
        q.line(QStringLiteral("select f_get_item('1',qzmcu) mcu, f_get_item('2',qzan8) an8, qzlitm, qzuprc / 10000.0 qzuprc,"));
        q.line(QStringLiteral("       sum(qzuorg) / 100.0 qzuorg, sum(qzitwt) / 10000.0 qzitwt, sum(qzatxa) qzatxa, "
                              "sum(qzstam) qzstam, sum(qzag) qzag,"));
        q.line(QStringLiteral("       ") + QLatin1String(kNoCollection));
        q.line(QStringLiteral("from   proddta.f58k4250, tesmar.custgb"));
        AddDateRange(q, QStringLiteral("qzdgj"), f.start, f.end);
        q.line(QStringLiteral("and    qzag <> 0"));
        addCommonFilters(q, f, QStringLiteral("qzan8"), QStringLiteral("qzmcu"));
        q.line(QStringLiteral("group  by qzmcu, qzan8, qzlitm, qzuprc"));
        q.line(QStringLiteral("order  by qzmcu, qzan8, qzlitm, qzuprc"));
        return q;
    }
    q.line(QStringLiteral("select f_get_jd(qzdgj) dgjj, f_get_item('1',qzmcu) mcu, f_get_item('2',qzan8) an8, qzlitm,"));
    q.line(QStringLiteral("       qzuprc / 10000.0 qzuprc, qzuorg / 100.0 qzuorg, qzitwt / 10000.0 qzitwt, qzatxa, qzstam, qzag,"));
    q.line(QStringLiteral("       ") + QLatin1String(kNoCollection));
    q.line(QStringLiteral("from   proddta.f58k4250, tesmar.custgb"));
    AddDateRange(q, QStringLiteral("qzdgj"), f.start, f.end);
    q.line(QStringLiteral("and    qzag <> 0"));
    addCommonFilters(q, f, QStringLiteral("qzan8"), QStringLiteral("qzmcu"));
    // Two equal summary rows are two rows: union all keeps both.
    q.line(QStringLiteral("union  all"));
    // The null qzlitm also settles the sort below: Oracle puts nulls last in ascending order, so
    // the collection row follows that day's products.
    q.line(QStringLiteral("select f_get_jd(krdgj) dgjj, f_get_item('1',krmcu) mcu, f_get_item('2',kran8) an8, null qzlitm,"));
    q.line(QStringLiteral("       null qzuprc, null qzuorg, null qzitwt, null qzatxa, null qzstam, null qzag,"));
    q.line(QStringLiteral("       krag, kratxa, kratxn, krstam, krpaap, krenbl, kricu"));
    q.line(QStringLiteral("from   proddta.f58k4252, tesmar.custgb"));
    AddDateRange(q, QStringLiteral("krdgj"), f.start, f.end);
    addCommonFilters(q, f, QStringLiteral("kran8"), QStringLiteral("krmcu"));
    // On one day and customer the sales rows come before the collection row.
    q.line(QStringLiteral("order  by dgjj, an8, qzlitm"));
    return q;
}

// Finds the latest day with more than 30 sales rows: with 412 rows on the 8th and 30 on the 9th,
// the answer is the 8th. If no day qualifies, max still returns one row, holding null.
SqlBuilder LastAggregationDayQuery(const ServerCalendar& calendar)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(max(qzdgj)) qzdgj"));
    q.line(QStringLiteral("from  (select qzdgj, count(*) cnt"));
    q.line(QStringLiteral("       from   proddta.f58k4250"));
    q.line(QStringLiteral("       where  qzdgj >= ") + q.bind(calendar.DaysBack(10)));
    q.line(QStringLiteral("       group  by qzdgj"));
    q.line(QStringLiteral("       having count(*) > 30)"));
    return q;
}

SqlBuilder BalanceQuery(const Sale2Filter& f, bool byCustomer)
{
    SqlBuilder q;
    if (byCustomer)
        q.line(QStringLiteral("select f_get_jd(a.krdgj) dgjj, f_get_item('1',a.krmcu) mcu, f_get_item('2',a.kran8) an8, "
                              "a.krstam, a.krpaap, a.krenbl, a.kricu"));
    else
        q.line(QStringLiteral("select f_get_item('1',a.krmcu) mcu, sum(a.krstam) krstam, sum(a.krpaap) krpaap, "
                              "sum(a.krenbl) krenbl, avg(a.kricu) kricu"));
    q.line(QStringLiteral("from   proddta.f58k4252 a"));
    // Picks each customer's last balance date up to f.end: rows on the 3rd, 9th and 15th with an
    // end of the 10th give the 9th. The date is found before the store filter, so a customer whose
    // latest row lies in another store drops out.
    q.line(QStringLiteral("join  (select kran8, max(krdgj) krdgj from proddta.f58k4252 where krdgj <= ")
           + q.bind(qint64(ServerCalendar::Julian(f.end))) + QStringLiteral(" group by kran8) b"));
    q.line(QStringLiteral("on     a.kran8 = b.kran8"));
    q.line(QStringLiteral("where  a.krdgj = b.krdgj"));
    // Per store, zero balances are removed before grouping and count neither in the sums nor in
    // avg(kricu): 10 and 30 with balances and 0 without average 20, not 13.3.
    if (byCustomer)
        AddCustomer(q, f.customer, false, QStringLiteral("a.kran8"));
    else
        q.line(QStringLiteral("and    a.krenbl <> 0"));
    if (!f.store.isEmpty())
        AddStore(q, QStringLiteral("a.krmcu"), f.store, StoreMatch::Suffix);
    else
        AddManagedStores(q, QStringLiteral("a.krmcu"));
    if (byCustomer) {
        q.line(QStringLiteral("order  by a.krmcu, a.kran8"));
    } else {
        q.line(QStringLiteral("group  by a.krmcu"));
        q.line(QStringLiteral("order  by a.krmcu"));
    }
    return q;
}

SqlBuilder CustomerPickQuery(const QString& namePiece)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.거래처, a.거래처명"));
    q.line(QStringLiteral("from  (select 거래처, f_get_item('2',거래처) 거래처명 from tesmar.custgb"));
    if (!gCustGroups.isEmpty())
        q.line(QStringLiteral("       where  ") + q.inList(QStringLiteral("그룹"), ListItems(gCustGroups)));
    q.line(QStringLiteral("      ) a"));
    q.line(QStringLiteral("where  a.거래처명 like ") + q.like(namePiece));
    q.line(QStringLiteral("order  by a.거래처명, a.거래처"));
    return q;
}

namespace {
// The forced-balance rows of tesmar.code (alias `a`) that qualify for the balance row in scope.
QString qualifying(const QString& alias)
{
    // kran8 and krdgj carry no alias and refer to the balance row of the enclosing statement. An
    // entry dated 124060 applies to its customer's rows from 124060 on, not to 124059. Non-numeric
    // text in 코드 or 비고 makes to_number fail the statement.
    return QStringLiteral("from tesmar.code %1 where %1.분류 = '%2' and to_number(%1.코드) = kran8 "
                          "and to_number(%1.비고) <= krdgj")
        .arg(alias, QLatin1String(kForcedBalanceClass));
}
} // namespace

// Looks for a balance row matched by several entries: entries dated 124001 and 124100 for one
// customer both match from 124100 on. ForcedBalanceUpdate reads its value through a scalar
// subquery, which Oracle rejects when it yields two rows.
SqlBuilder AmbiguousForcedBalanceQuery()
{
    SqlBuilder q;
    q.line(QStringLiteral("select kran8 from proddta.f58k4252"));
    q.line(QStringLiteral("where  (select count(*) ") + qualifying(QStringLiteral("a")) + QStringLiteral(") > 1"));
    q.line(QStringLiteral("fetch  first 1 rows only"));
    return q;
}

SqlBuilder ForcedBalanceUpdate()
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f58k4252"));
    q.line(QStringLiteral("set    krenbl = (select to_number(a.비고1) ") + qualifying(QStringLiteral("a")) + QLatin1Char(')'));
    // Without this condition, rows with no matching entry would get a null balance. All matching
    // rows are overwritten, not just the latest.
    q.line(QStringLiteral("where  exists (select * ") + qualifying(QStringLiteral("b")) + QLatin1Char(')'));
    return q;
}

SqlBuilder LedgerCustomerQuery(const QString& customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(aban8) an8, trim(abalph) 거래처명"));
    q.line(QStringLiteral("from   proddta.f0101"));
    q.line(QStringLiteral("where  trim(abat1) = 'C'"));
    // Exactly five ASCII digits count as a customer number: 10023 is compared with aban8, while
    // 1002 is searched as part of a name.
    bool code = customer.size() == 5;
    for (const QChar c : customer)
        code = code && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (code)
        q.line(QStringLiteral("and    aban8 = ") + q.bind(customer.toLongLong()));
    else
        q.line(QStringLiteral("and    trim(abalph) like ") + q.like(customer));
    AddManagedStores(q, QStringLiteral("abmcu"));
    // A user tied to customer groups opens only his own customers.
    if (!gCustGroups.isEmpty() && gEtc1 != u"1")
        q.line(QStringLiteral("and    aban8 in (select 거래처 from tesmar.custgb where 담당자 = ") + q.bind(EmpNoOf(gUserId))
               + QLatin1Char(')'));
    q.line(QStringLiteral("order  by aban8"));
    return q;
}

SqlBuilder LedgerQuery(qint64 an8, const ServerCalendar& calendar, const Sale2Filter& f)
{
    // The opening balance is read at MonthLast(2) and movements start at MonthFirst(1). These must
    // stay adjacent days, or movements are lost or counted twice. f.start and f.end are not used,
    // and there is no upper date limit.
    const qint64 start = calendar.MonthFirst(1);
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(일자) 일자, trim(제품코드) 제품코드, trim(제품명) 제품명, 매출량, 매출액, 입금액, 잔액"));
    q.line(QStringLiteral("from  (select krdgj 일자, '잔액' 제품코드, null 제품명, 0 매출량, 0 매출액, 0 입금액, krenbl 잔액"));
    q.line(QStringLiteral("       from   proddta.f58k4252"));
    q.line(QStringLiteral("       where  krdgj = ") + q.bind(calendar.MonthLast(2)));
    q.line(QStringLiteral("       and    kran8 = ") + q.bind(an8));
    q.line(QStringLiteral("       union  all"));
    q.line(QStringLiteral("       select sdtrdj 일자, trim(sdlitm) 제품코드, sddsc1 제품명,"));
    // A matching f47132 row supplies the quantity, otherwise the weight does: szuorg 1250 gives
    // 12.5; null with sditwt 83000 gives 8.3.
    q.line(QStringLiteral("              sum(nvl(szuorg / 100.0, sditwt / 10000.0)) 매출량,"));
    // sum skips nulls, so one line with szuorg prices the whole group: the 12.5 and 8.3 above
    // become 20.8 times f_get_danga. Only when no line has it are sdaexp and the tax added up.
    q.line(QStringLiteral("              nvl2(sum(szuorg), sum(nvl(szuorg / 100.0, sditwt / 10000.0)) * f_get_danga(sdan8, sdlitm),"));
    q.line(QStringLiteral("                   sum(sdaexp) + sum(") + salesrules::Vat() + QStringLiteral(")) 매출액,"));
    q.line(QStringLiteral("              0 입금액, 0 잔액"));
    q.line(QStringLiteral("       from   tesmar.custgb, proddta.f4211"));
    // The date bound belongs in the on clause: in where it would reject the null szaddj of
    // unmatched lines and drop those sales from the ledger.
    q.line(QStringLiteral("       left   join proddta.f47132 on szedsp = ' ' and szaddj = sdtrdj and szdoco = sddoco "
                          "and szlnid = sdlnid and szaddj >= ")
           + q.bind(calendar.DaysBack(5)));
    q.line(QStringLiteral("       where  sdtrdj >= ") + q.bind(start));
    q.line(QStringLiteral("       and    sddcto in ('SO','SU','CO','CU')"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("sdan8"));
    AddSalesman(q, f.salesman);
    q.line(QStringLiteral("       and    sdlttr >= 502 and sdlttr <= 912"));
    q.line(QStringLiteral("       and    sdan8 = ") + q.bind(an8));
    q.line(QStringLiteral("       group  by sdan8, sdtrdj, sdexr1, sdlitm, sddsc1"));
    q.line(QStringLiteral("       union  all"));
    q.line(QStringLiteral("       select rydmtj 일자, '입금' 제품코드, null 제품명, 0 매출량, 0 매출액,"));
    // Grouping by rynfvd gives one row per mark: 500 under a blank and 200 under N become 500 and
    // -200, while other marks yield 0.
    q.line(QStringLiteral("              decode(rynfvd,' ',sum(ryckam),0) - decode(rynfvd,'N',sum(ryckam),0) 입금액, 0 잔액"));
    q.line(QStringLiteral("       from   proddta.f03b13"));
    q.line(QStringLiteral("       where  rydmtj >= ") + q.bind(start));
    q.line(QStringLiteral("       and    ryco = '00001'"));
    q.line(QStringLiteral("       and    ryan8 = ") + q.bind(an8));
    q.line(QStringLiteral("       group  by rydmtj, rynfvd)"));
    q.line(QStringLiteral("order  by 일자, 제품코드"));
    return q;
}

} // namespace salescollection
