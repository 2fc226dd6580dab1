/*
 * Builds the SQL of the sales pages as SqlBuilder objects, with one namespace for each group of
 * statements; nothing here runs a statement, so transactions and commits are the caller's. Filter
 * values go in as bound values, while fixed column and table names are put in as text. Conditions
 * are added piece by piece, so the piece that opens the where clause has to come before the pieces
 * that start with "and". Some statements form a sequence over the same rows, above all the
 * bad-debt ones, and depend on what the earlier ones stored. Day columns differ between tables:
 * some take Julian numbers, others yyyymmdd.
 */
#include "salesstatusrules.h"

#include "addressrules.h"
#include "digits.h"
#include "loginstate.h"
#include "orderconditions.h"
#include "recordset.h"
#include "routines.h"
#include "salesrules.h"
#include "salesstatuspage.h"
#include "servercalendar.h"

namespace {
// A day as the number yyyymmdd.
qint64 dayNumber(const QDate& d)
{
    // 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 = 20240305. An invalid date gives 0, because
    // QDate then returns 0 for year, month and day.
    return qint64(d.year()) * 10000 + d.month() * 100 + d.day();
}
} // namespace

namespace expectedorders {

// Two periods are at work: `base` limits the orders that are listed, while kDaysBack limits the
// summary rows that rank the customers by weight. A customer can therefore rank high and still
// have no order in the result. The distinct turns several lines of one item on one day into a
// single order day.
SqlBuilder OrderDaysQuery(const ServerCalendar& calendar, qint64 base)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct a.sdan8 거래처,f_get_item('2',a.sdan8) 거래처명,trim(a.sdlitm) 제품,"
                          "trim(a.sddsc1) 제품명,f_get_jd(a.sdtrdj) 주문일"));
    q.line(QStringLiteral("from   proddta.f4211 a"));
    q.line(QStringLiteral("where  a.sdtrdj >= ") + q.bind(base));
    q.line(QStringLiteral("and    a.sddcto = 'SO'"));
    q.line(QStringLiteral("and    a.sdlttr >= 502"));
    q.line(QStringLiteral("and    a.sdlttr <= 912"));
    q.line(QStringLiteral("and    a.sdan8 in (select qzan8"));
    q.line(QStringLiteral("                   from   (select qzan8,sum(qzitwt) / 10000 wt"));
    q.line(QStringLiteral("                           from   proddta.f58k4250"));
    q.line(QStringLiteral("                           where  qzdgj >= ") + q.bind(calendar.DaysBack(kDaysBack)));
    q.line(QStringLiteral("                           and    qzdgj <= ") + q.bind(calendar.Today()));
    q.line(QStringLiteral("                           and    qzag <> 0"));
    q.line(QStringLiteral("                           group  by qzan8"));
    // The customer number settles equal weights; without it, the customers kept at the cut-off of
    // kCustomers rows could change from one run to the next.
    q.line(QStringLiteral("                           order  by wt desc,qzan8"));
    q.line(QStringLiteral("                           fetch  first %1 rows only))").arg(kCustomers));
    return q;
}

// The lines behind one customer and item of OrderDaysQuery, newest first, under the same order
// type and status limits. Give it the same `base`, or the days shown here will not match the days
// listed there.
SqlBuilder DetailQuery(qint64 base, qint64 customer, const QString& item)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.sdan8 거래처,f_get_item('2',a.sdan8) 거래처명,trim(a.sdlitm) 제품,trim(a.sddsc1) 제품명,"));
    q.line(QStringLiteral("       f_get_jd(a.sdtrdj) 주문일,f_get_weight(a.sduom,a.sduorg) 주문량"));
    q.line(QStringLiteral("from   proddta.f4211 a"));
    q.line(QStringLiteral("where  a.sdtrdj >= ") + q.bind(base));
    q.line(QStringLiteral("and    a.sdan8 = ") + q.bind(customer));
    // The column is trimmed before it is compared, so `item` has to come without padding, as
    // OrderDaysQuery returns it.
    q.line(QStringLiteral("and    trim(a.sdlitm) = ") + q.bind(item));
    q.line(QStringLiteral("and    a.sddcto = 'SO'"));
    q.line(QStringLiteral("and    a.sdlttr >= 502"));
    q.line(QStringLiteral("and    a.sdlttr <= 912"));
    q.line(QStringLiteral("order  by a.sdtrdj desc"));
    return q;
}

} // namespace expectedorders

namespace baddebt {

namespace {
// The customer's base amount and stop date, as subqueries.
QString baseOf(SqlBuilder& q, qint64 customer, const char* col)
{
    // The table holds two sorts of rows: a base row, with 기준일 filled, and deposit rows, where 기준일
    // is null and 기준금액 is a running balance. The null test picks the base row. As a scalar
    // subquery it allows one base row per customer; a second one makes the statement fail, and
    // none gives null. `col` is a UTF-8 literal with a Korean name, hence fromUtf8.
    return QStringLiteral("(select %1 from %2 where 거래처 = %3 and 기준일 is not null)")
        .arg(QString::fromUtf8(col), kTable, q.bind(customer));
}

// The bad-debt balance after a deposit of `amount` on `day`: the base amount less this deposit
// and the deposits from the stop date to the day before.
QString balanceAfter(SqlBuilder& q, qint64 customer, const QString& day, const QVariant& amount)
{
    // With a base of 1000, earlier deposits of 200 and an `amount` of 300, the result is 1000 -
    // 300 - 200 = 500. The day's own row is kept out by the strict "<", because `amount` already
    // stands for it; "<=" would take it off twice. nvl covers a customer without earlier deposits,
    // whose sum would be null and make the whole balance null.
    return QStringLiteral("(select a.기준금액 - ") + q.bind(amount) + QStringLiteral(" - (select nvl(sum(b.입금액),0) from ")
           + kTable + QStringLiteral(" b where b.거래처 = a.거래처 and b.입금일 >= a.기준일 and b.입금일 < ") + q.bind(day)
           + QStringLiteral(") from ") + kTable + QStringLiteral(" a where a.거래처 = ") + q.bind(customer)
           + QStringLiteral(" and a.기준일 is not null)");
}
} // namespace

// Gives no row for a number that is unknown or whose abat1 is not 'C', so an empty result means
// that the number is not a customer.
SqlBuilder CustomerName(qint64 customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(abalph) nm from proddta.f0101"));
    q.line(QStringLiteral("where  trim(abat1) = 'C' and aban8 = ") + q.bind(customer));
    return q;
}

SqlBuilder RegisteredCustomer(qint64 customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('2',거래처) nm,기준금액,기준일 from tesmar.임시대손관리"));
    q.line(QStringLiteral("where  거래처 = ") + q.bind(customer) + QStringLiteral(" and 기준일 is not null"));
    return q;
}

// Lists base rows and deposit rows together. 기준금액 is the base amount on the first sort and the
// balance after the deposit on the second, which is why it can also be returned as 잔액 for both.
SqlBuilder Query(const SalesStatusFilter& f, bool latestOnly)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('20',a.거래처) jik,f_get_item('2',a.거래처) nm,a.거래처,a.기준일,a.기준금액,"
                          "a.입금일,a.입금액,nvl(a.기준금액,0) 잔액,a.비고"));
    q.line(QStringLiteral("from   ") + kTable + QStringLiteral(" a"));
    // The newest day is looked up per customer over the whole table, before any store or customer
    // filter. Rows that share that day are all returned. The other branch is true for any row with
    // a customer and is there to open the where clause for the conditions that follow.
    if (latestOnly)
        q.line(QStringLiteral("where  a.입금일 = (select max(b.입금일) from ") + kTable
               + QStringLiteral(" b where b.거래처 = a.거래처)"));
    else
        q.line(QStringLiteral("where  a.거래처 is not null"));
    // The table has no store column, so the store is looked up from the customer number and the
    // store filters work on that expression.
    const QString office = QStringLiteral("f_get_item('21',a.거래처)");
    if (!f.store.isEmpty())
        erp::AddStore(q, office, f.store);
    else
        erp::AddManagedStores(q, office);
    erp::AddCustomer(q, f.customer, false, QStringLiteral("a.거래처"));
    q.line(QStringLiteral("order by a.거래처, a.입금일"));
    return q;
}

// The base row carries the same day in 기준일 and 입금일. The second makes it sort among the deposits
// and lets the newest-day search of Query find a customer who has no deposit yet. 입금액 stays null,
// which sum() passes over.
SqlBuilder InsertBase(qint64 customer, const QString& day, const QString& amount)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into ") + kTable + QStringLiteral(" (거래처,기준일,기준금액,입금일)"));
    q.line(QStringLiteral("values (") + q.bind(customer) + QLatin1Char(',') + q.bind(day) + QLatin1Char(',') + q.bind(amount)
           + QLatin1Char(',') + q.bind(day) + QLatin1Char(')'));
    return q;
}

// Takes a row lock on the customer's base row, held until the transaction commits or rolls back.
// Run it before the deposit statements: two savers of one customer would otherwise both work out
// balances from sums that lack the other's deposit. Without a base row nothing is returned and
// nothing is locked.
SqlBuilder LockBase(qint64 customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 거래처,기준일,기준금액 from ") + kTable);
    q.line(QStringLiteral("where  거래처 = ") + q.bind(customer) + QStringLiteral(" and 기준일 is not null"));
    q.line(QStringLiteral("for update"));
    return q;
}

// The test for a null 기준일 protects the base row, which has the same 입금일 as a deposit made on the
// stop date. Balances stored on later rows are not touched here; UpdateLaterBalances works them
// out again.
SqlBuilder DeleteDeposits(qint64 customer, const QString& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from ") + kTable);
    q.line(QStringLiteral("where  거래처 = ") + q.bind(customer) + QStringLiteral(" and 기준일 is null and 입금일 = ")
           + q.bind(day));
    return q;
}

// Stores a deposit together with the balance after it. Deposits already stored for the same day
// are part of the sum, so to replace a day's deposit run DeleteDeposits first, or the old amount
// is taken off as well. Rows of later days keep their old balances until UpdateLaterBalances runs.
SqlBuilder InsertDeposit(qint64 customer, const QString& day, const QString& amount, const QString& note)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into ") + kTable + QStringLiteral(" (거래처,기준금액,입금일,입금액,비고)"));
    const QString k = q.bind(customer);
    // Base minus (deposits so far + this one): with a base of 1000, 200 already stored and 300
    // coming in, 1000 - (200 + 300) = 500. The amount arrives as text, hence to_number. Without a
    // base row the balance is null.
    const QString balance = baseOf(q, customer, "기준금액") + QStringLiteral(" - (nvl((select sum(입금액) from ") + kTable
                            + QStringLiteral(" where 거래처 = ") + q.bind(customer) + QStringLiteral(" and 입금일 >= ")
                            + baseOf(q, customer, "기준일") + QStringLiteral(" and 입금일 <= ") + q.bind(day)
                            + QStringLiteral("),0) + to_number(") + q.bind(amount) + QStringLiteral("))");
    q.line(QStringLiteral("select ") + k + QLatin1Char(',') + balance + QLatin1Char(',') + q.bind(day) + QLatin1Char(',')
           + q.bind(amount) + QLatin1Char(',') + q.bind(note) + QStringLiteral(" from dual"));
    return q;
}

// Each later deposit row gets its balance from the base amount and all deposits up to its own day,
// not from the row before it, so the order of the updates does not matter and a second run gives
// the same figures. It reads stored deposits, so it has to follow DeleteDeposits and
// InsertDeposit.
SqlBuilder UpdateLaterBalances(qint64 customer, const QString& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("update ") + kTable + QStringLiteral(" x"));
    // With a base of 1000, 200 stored on the 1st and 300 on the 5th, a new 100 on the 3rd changes
    // the row of the 5th to 1000 - (200 + 100 + 300) = 400.
    q.line(QStringLiteral("set    x.기준금액 = ") + baseOf(q, customer, "기준금액")
           + QStringLiteral(" - nvl((select sum(y.입금액) from ") + kTable + QStringLiteral(" y where y.거래처 = ")
           + q.bind(customer) + QStringLiteral(" and y.입금일 >= ") + baseOf(q, customer, "기준일")
           + QStringLiteral(" and y.입금일 <= x.입금일),0)"));
    // Without the null test the base amount itself could be overwritten by a balance, and every
    // later calculation would start from the wrong figure.
    q.line(QStringLiteral("where  x.거래처 = ") + q.bind(customer) + QStringLiteral(" and x.기준일 is null and x.입금일 > ")
           + q.bind(day));
    return q;
}

// Lists the deposits to carry into the daily summary f58k4252. Base rows drop out because they
// have no 입금액, and customers without a base row drop out because balanceAfter would give null for
// them. The day order matters: PostLaterDays relies on earlier deposits being posted first.
SqlBuilder PostedDeposits(const QString& customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.거래처,a.입금일,a.입금액 from ") + kTable + QStringLiteral(" a where nvl(a.입금액,0) > 0"));
    q.line(QStringLiteral("and    exists (select 1 from ") + kTable
           + QStringLiteral(" b where b.거래처 = a.거래처 and b.기준일 is not null)"));
    // Digits alone are matched as one exact customer number; anything else goes through the
    // customer filter shared with the other queries.
    if (IsDigitsOnly(customer))
        q.line(QStringLiteral("and    a.거래처 = ") + q.bind(customer.toLongLong()));
    else
        erp::AddCustomer(q, customer, false, QStringLiteral("a.거래처"));
    q.line(QStringLiteral("order by a.거래처,a.입금일"));
    return q;
}

// Uses the same customer and day as the where clause of PostOnDay: a count of 0 means that update
// would change nothing and the day needs PostNewDay.
SqlBuilder SummaryRowsOfDay(qint64 customer, qint64 julianDay)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from proddta.f58k4252 where krdgj = ") + q.bind(julianDay)
           + QStringLiteral(" and kran8 = ") + q.bind(customer));
    return q;
}

// `day` and `julianDay` have to be the same day in two forms: the bad-debt table is searched by
// the first, the summary by the second. The deposit amount is set, not added, so posting the same
// deposit again leaves the same figures.
SqlBuilder PostOnDay(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f58k4252 set kratxa = ") + q.bind(amount) + QStringLiteral(",krenbl = ")
           + balanceAfter(q, customer, day, amount));
    q.line(QStringLiteral("where  kran8 = ") + q.bind(customer) + QStringLiteral(" and krdgj = ") + q.bind(julianDay));
    return q;
}

// Makes the missing summary row by copying the customer's business unit and related keys from the
// latest earlier day and filling in the deposit and the balance. `day` has to be yyyymmdd, since
// year and month are cut from it by position: "20240315" gives 2024 and 3.
SqlBuilder PostNewDay(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount,
                      const PostStamp& stamp)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into proddta.f58k4252 (krdgj,krmcu,kran86,kran8,krag,kratxa,kratxn,krstam,krpaap,krenbl,"
                          "kricu,kryear,krmonth,krprogram,kruser,krstampdj,krstamptime,krstation)"));
    q.line(QStringLiteral("select ") + q.bind(julianDay) + QStringLiteral(",krmcu,kran86,kran8,0,") + q.bind(amount)
           + QStringLiteral(",0,0,0,") + balanceAfter(q, customer, day, amount) + QStringLiteral(",0,")
           + q.bind(day.left(4).toInt()) + QLatin1Char(',') + q.bind(day.mid(4, 2).toInt()) + QStringLiteral(",'R58K4253',")
           + q.bind(stamp.user) + QLatin1Char(',') + q.bind(stamp.julianDay) + QLatin1Char(',') + q.bind(stamp.time)
           + QStringLiteral(",'ZAREV2'"));
    q.line(QStringLiteral("from   proddta.f58k4252"));
    // The customer is tested twice: inside, to find that customer's latest earlier day, and
    // outside, to take only that customer's rows of the day. A customer without an earlier row
    // gives an empty select, and then nothing is inserted.
    q.line(QStringLiteral("where  krdgj = (select max(krdgj) from proddta.f58k4252 where kran8 = ") + q.bind(customer)
           + QStringLiteral(" and krdgj < ") + q.bind(julianDay) + QStringLiteral(") and kran8 = ") + q.bind(customer));
    return q;
}

// Writes one and the same balance into all summary rows after the day, up to the end. With a base
// of 1000 and deposits of 100 on the 1st and 50 on the 5th, the first posting puts 900 everywhere
// after the 1st, and the second puts 850 after the 5th. In the reverse order the 900 would
// overwrite the 850.
SqlBuilder PostLaterDays(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f58k4252 set krenbl = ") + balanceAfter(q, customer, day, amount));
    q.line(QStringLiteral("where  kran8 = ") + q.bind(customer) + QStringLiteral(" and krdgj > ") + q.bind(julianDay));
    return q;
}

} // namespace baddebt

namespace coopdaily {

// One row for each order, item, unit and price: quantities and amounts are summed, but an item
// sold at two prices within an order stays on two rows. The stored price and quantity are scaled
// integers, so 1250000 is returned as 125 and 1250 as 12.5.
SqlBuilder Query(const QDate& start, const QDate& end, int coop)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,trim(b.shdel1) shdel1,a.sdcars,trim(a.sdlitm) sdlitm,"
                          "trim(a.sddsc1) sddsc1,"));
    q.line(QStringLiteral("       (a.sduprc / 10000) sduprc,sum(a.sduorg)/100 sduorg,sduom,sum(a.sdaexp) sdaexp"));
    q.line(QStringLiteral("from   proddta.f4211 a, proddta.f4201 b"));
    // Has to come straight after the from clause, because it opens the where clause that the "and"
    // lines continue.
    erp::AddDateRange(q, QStringLiteral("sdtrdj"), start, end);
    q.line(QStringLiteral("and    a.sddoco = b.shdoco"));
    // The order number is matched together with the order type, so a header of another type with
    // the same number is not joined.
    q.line(QStringLiteral("and    a.sddcto = b.shdcto"));
    q.line(QStringLiteral("and    a.sdan8 = ") + q.bind(coop));
    q.line(QStringLiteral("and    a.sdlttr >= 502"));
    q.line(QStringLiteral("and    a.sdlttr <= 912"));
    q.line(QStringLiteral("group  by a.sdtrdj,a.sddoco,b.shdel1,a.sdcars,sdlitm,a.sddsc1,sduom,sduprc"));
    return q;
}

} // namespace coopdaily

namespace coopsales {

// Works like the daily query but without the order header, for the fixed customer kPoultryCoop.
// The column returned as sdan8 is the name looked up from sdshan, not the customer number that the
// where clause tests.
SqlBuilder Query(const QDate& start, const QDate& end)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,f_get_item('2',a.sdshan) sdan8,a.sdcars,"
                          "trim(a.sdlitm) sdlitm,a.sddsc1,"));
    q.line(QStringLiteral("       (a.sduprc / 10000) sduprc,sum(a.sduorg)/100 sduorg,sduom,sum(a.sdaexp) sdaexp"));
    q.line(QStringLiteral("from   proddta.f4211 a"));
    erp::AddDateRange(q, QStringLiteral("sdtrdj"), start, end);
    q.line(QStringLiteral("and    a.sdan8 = %1").arg(kPoultryCoop));
    q.line(QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
    q.line(QStringLiteral("group by a.sdtrdj,a.sddoco,a.sdshan,a.sdcars,sdlitm,a.sddsc1,sduom,sduprc"));
    return q;
}

} // namespace coopsales

namespace dailyclosing {

// Returns single order lines with their status codes, neither summed nor sorted. The empty fields
// of the filter are dealt with here or in the erp helpers; for the store, no choice means the
// stores that the user manages.
SqlBuilder Query(const SalesStatusFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,a.sddcto,a.sdlttr,a.sdnxtr"));
    q.line(QStringLiteral("from   proddta.f4211 a"));
    erp::AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end);
    erp::AddOrderKind(q, f.kindDigit);
    erp::AddOrderStage(q, f.stageDigit);
    if (!f.store.isEmpty())
        erp::AddStore(q, QStringLiteral("sdemcu"), f.store);
    else
        erp::AddManagedStores(q, QStringLiteral("sdemcu"));
    erp::AddCustomer(q, f.customer, false);
    erp::AddItem(q, f.item);
    return q;
}

} // namespace dailyclosing

namespace discountrate {

namespace {
// The blanks that pad a standard price's item code to the 25 characters of the ERP's item column.
const QString kItemPadding(18, QLatin1Char(' '));

// The inner groups of the summary levels: the daily summary's rows of the days priced at the
// standard price of their day and item, per month, store, item and standard price, where the
// group's sales add up to more than 0. `columns` are the group's select items; `store` narrows
// to one store, else the left-out store is left out.
void addPricedGroups(SqlBuilder& q, const QString& columns, const QDate& start, const QDate& end, const QString& store)
{
    // Both qzdgj and 일자 are compared with Julian numbers, so lab_amt has to hold its days in that
    // form. The same range is put on both tables, although the join already makes the days equal.
    const qint64 from = ToJulian(start), to = ToJulian(end);
    q.line(QStringLiteral("from  (select ") + columns);
    q.line(QStringLiteral("       from   proddta.f58k4250 a, tesmar.lab_amt b"));
    q.line(QStringLiteral("       where  a.qzdgj >= ") + q.bind(from) + QStringLiteral(" and a.qzdgj <= ") + q.bind(to));
    q.line(QStringLiteral("       and    b.일자 >= ") + q.bind(from) + QStringLiteral(" and b.일자 <= ") + q.bind(to));
    if (store.isEmpty())
        q.line(QStringLiteral("       and    trim(a.qzmcu) <> ") + q.bind(QString::fromLatin1(kLeftOutStore)));
    else
        q.line(QStringLiteral("       and    trim(a.qzmcu) = ") + q.bind(store));
    q.line(QStringLiteral("       and    a.qzdgj = b.일자"));
    q.line(QStringLiteral("       and    a.qzlitm = b.품명 || '") + kItemPadding + QStringLiteral("'"));
    // The standard price is part of the group, so a month in which it changed is split and each
    // part is valued at its own price: 10 units at 1000 and 20 at 1100 give 10000 + 22000 = 32000
    // once the outer query adds them up.
    q.line(QStringLiteral("       group  by to_char(f_get_jd(a.qzdgj),'yyyy/mm'), a.qzmcu, a.qzlitm, b.단가"));
    q.line(QStringLiteral("       having sum(a.qzatxa) > 0) a"));
}

// A day as the number yyyymmdd.

// The rate of sums: sales as a percentage of the standard amount; none where that is 0.
QString rateOf(const QString& sales, const QString& standard)
{
    // Sales of 90000 against a standard amount of 100000 give 90, so the column 할인율 holds the
    // share of the standard price that was reached, not the 10 per cent taken off. Both sums are
    // made before the division, which weights each group by its size.
    return QStringLiteral("round(sum(%1) / nullif(sum(%2), 0) * 100, 2)").arg(sales, standard);
}
} // namespace

// The top level: one row for each month and store. The inner groups value each item at its
// standard price, and the outer query adds them up, so the rate is worked out from sums and not as
// an average of rates.
SqlBuilder MonthsQuery(const QDate& start, const QDate& end)
{
    const QString kg = QStringLiteral("sum(a.qzitwt) / 10000");
    SqlBuilder q;
    q.line(QStringLiteral("select a.일자, trim(a.부서) 부서, f_get_item('1', a.부서) 부서명, sum(a.판매량) 판매량,"));
    q.line(QStringLiteral("       sum(a.기준판매액) 기준판매액, sum(a.판매액) 판매액, ") + rateOf(QStringLiteral("a.판매액"), QStringLiteral("a.기준판매액"))
           + QStringLiteral(" 할인율"));
    // The standard price applies to one sales unit, so the kilograms are first divided by the
    // unit's kilogram factor: 100 kg at a factor of 2 and a price of 3000 give 50 * 3000 = 150000.
    // The empty store makes the query cover all stores but the left-out one.
    addPricedGroups(q,
                    QStringLiteral("to_char(f_get_jd(a.qzdgj),'yyyy/mm') 일자, a.qzmcu 부서, sum(a.qzatxa) 판매액, ") + kg
                        + QStringLiteral(" 판매량,\r\n              ") + kg + QStringLiteral(" * b.단가 / ")
                        + salesrules::KilogramFactor(QStringLiteral("f_get_item('23', a.qzlitm)")) + QStringLiteral(" 기준판매액"),
                    start, end, QString());
    q.line(QStringLiteral("group  by a.일자, a.부서"));
    q.line(QStringLiteral("having sum(a.판매량) > 0"));
    q.line(QStringLiteral("order  by a.일자, a.부서"));
    return q;
}

// The second level: the items of one store over the whole period, with the months added together.
// An empty `store` gives the items of all stores but the left-out one, still on separate rows for
// each store.
SqlBuilder ProductsQuery(const QDate& start, const QDate& end, const QString& store)
{
    const QString kg = QStringLiteral("sum(a.qzitwt) / 10000");
    const QString unit = QStringLiteral("f_get_item('23', a.qzlitm)");
    const QString factor = salesrules::KilogramFactor(unit);
    SqlBuilder q;
    q.line(QStringLiteral("select a.부서, f_get_item('1', a.부서) 부서명, a.제품, f_get_item('18', a.제품) 제품명,"));
    q.line(QStringLiteral("       sum(a.판매량KG) 판매량KG, sum(a.판매량) 판매량, sum(a.판매액) 판매액, sum(a.기준판매액) 기준판매액,"));
    q.line(QStringLiteral("       a.단위, ") + rateOf(QStringLiteral("a.판매액"), QStringLiteral("a.기준판매액")) + QStringLiteral(" 할인율"));
    // Quantity is returned twice, in kilograms and in the item's own unit, which is kilograms
    // divided by the same factor that is used for the standard amount. The factor is plain SQL
    // text repeated in both places, so the two cannot drift apart.
    addPricedGroups(q,
                    QStringLiteral("trim(a.qzmcu) 부서, trim(a.qzlitm) 제품, sum(a.qzatxa) 판매액, ") + kg
                        + QStringLiteral(" 판매량KG,\r\n              ") + kg + QStringLiteral(" / ") + factor
                        + QStringLiteral(" 판매량, ") + unit + QStringLiteral(" 단위, ") + kg + QStringLiteral(" * b.단가 / ")
                        + factor + QStringLiteral(" 기준판매액"),
                    start, end, store);
    q.line(QStringLiteral("group  by a.부서, a.제품, a.단위"));
    q.line(QStringLiteral("having sum(a.판매량KG) > 0"));
    q.line(QStringLiteral("order  by a.제품, a.단위"));
    return q;
}

// The last level reads order lines, not the daily summary, because only they carry the customer
// and the price charged. Rows are grouped by customer name, unit, price charged and standard
// price, so a change of either price within the period gives a further row.
SqlBuilder LinesQuery(const QDate& start, const QDate& end, const QString& store, const QString& product,
                      Customers customers)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('1', a.sdemcu) sdemcu, f_get_item('2', a.sdan8) sdan8, trim(a.sdlitm) sdlitm,"));
    q.line(QStringLiteral("       sum(a.sduorg) / 100 sduorg, a.sduom, a.sduprc / 10000 sduprc, sum(a.sdaexp) sdaexp,"));
    q.line(QStringLiteral("       sum(") + salesrules::Kilograms(QStringLiteral("a.sduom"), QStringLiteral("a.sduorg"))
           + QStringLiteral(") wt, b.적용일, b.단가"));
    q.line(QStringLiteral("from   proddta.f4211 a, tesmar.lab_amt b"));
    // Here the days go in as yyyymmdd numbers and the database turns them into Julian ones with
    // f_get_dj, unlike in addPricedGroups, which binds Julian numbers directly.
    q.line(QStringLiteral("where  a.sdtrdj >= f_get_dj(") + q.bind(dayNumber(start)) + QStringLiteral(")"));
    q.line(QStringLiteral("and    a.sdtrdj <= f_get_dj(") + q.bind(dayNumber(end)) + QStringLiteral(")"));
    q.line(QStringLiteral("and    a.sdlitm = ") + q.bindItem(product));
    q.line(QStringLiteral("and    trim(a.sdemcu) = ") + q.bind(store));
    q.line(QStringLiteral("and    a.sddcto in ('SO','SU','CO','CU')"));
    q.line(QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
    q.line(QStringLiteral("and    a.sdtrdj = b.일자"));
    q.line(QStringLiteral("and    a.sdlitm = b.품명 || '") + kItemPadding + QStringLiteral("'"));
    switch (customers) {
    case Customers::Sobaek:
        q.line(QStringLiteral("and    a.sdan8 between ") + q.bind(qint64(kSobaekFirst)) + QStringLiteral(" and ")
               + q.bind(qint64(kSobaekLast)));
        break;
    case Customers::Osung:
        q.line(QStringLiteral("and    a.sdan8 = ") + q.bind(qint64(kOsung)));
        break;
    case Customers::Others: {
        // The list repeats the exact customers of the two cases above, range ends included, so
        // that those two and this one together make up All without overlap. Whoever changes one of
        // the ranges has to keep both sides equal; the shared constants see to that. A range of 10
        // to 12 gives three bound values, plus the single customer.
        QStringList left;
        for (int c = kSobaekFirst; c <= kSobaekLast; ++c)
            left << q.bind(qint64(c));
        left << q.bind(qint64(kOsung));
        q.line(QStringLiteral("and    a.sdan8 not in (") + left.join(QLatin1Char(',')) + QStringLiteral(")"));
        break;
    }
    case Customers::All:
        break;
    }
    q.line(QStringLiteral("group  by f_get_item('1', a.sdemcu), f_get_item('2', a.sdan8), a.sdlitm, a.sduom, a.sduprc,"));
    q.line(QStringLiteral("       b.적용일, b.단가"));
    q.line(QStringLiteral("order  by sdemcu, sdan8, a.sduprc"));
    return q;
}

} // namespace discountrate

namespace etax {

namespace {
// The feed invoices' business unit and their G/L offset class, and the company.
const QString kFeedUnit = QStringLiteral("18000");
const QString kFeedGlClass = QStringLiteral("A10");
const QString kCompany = QStringLiteral("00001");

// The ledger rows of the month that every sheet reads.
void addLedgerMonth(SqlBuilder& q, const SheetDates& d, bool feed)
{
    // Opens the where clause, so it has to follow the from line directly and further conditions go
    // after it.
    q.line(QStringLiteral("        where  r.rpfy = ") + q.bind(d.ledgerYear) + QStringLiteral(" and r.rpctry = 20 and r.rppn = ")
           + q.bind(d.period));
    q.line(QStringLiteral("        and    r.rpdct = 'RI' and r.rpicut = 'IB' and r.rppost = 'D' and r.rpvod <> 'V'"));
    q.line(QStringLiteral("        and    r.rpco = ") + q.bind(kCompany));
    // The feed sheet takes the feed unit with one G/L class, the other sheet every unit but that
    // one. A feed-unit row of another class is therefore on neither sheet.
    if (feed)
        q.line(QStringLiteral("        and    trim(r.rpmcu) = ") + q.bind(kFeedUnit) + QStringLiteral(" and trim(r.rpglc) = ")
               + q.bind(kFeedGlClass));
    else
        q.line(QStringLiteral("        and    trim(r.rpmcu) <> ") + q.bind(kFeedUnit));
}
} // namespace

// One statement in two shapes with the same columns, so that a reader of the result can treat both
// sheets alike. With `feed` the ledger rows are summed into invoices and the item text comes from
// the order lines; without it each ledger row is an invoice and the item is its own remark.
SqlBuilder SheetQuery(const SheetDates& d, bool feed)
{
    SqlBuilder q;
    // The order-line window of the feed invoices' item texts.
    const QString from = feed ? q.bind(qint64(ToJulian(d.start))) : QString();
    // Each end of the window is bound once and its placeholder is used in two places, the item
    // subquery and the join of alias c. The other sheet has neither of them, so nothing is bound
    // for it.
    const QString to = feed ? q.bind(qint64(ToJulian(d.end))) : QString();
    // Order and line number as one text, for example 1001-2000. The join of alias c finds the
    // smallest such key and the item subquery looks the line up again by it, so both have to build
    // it in the same way.
    const QString lineKey = QStringLiteral("to_char(%1.sddoco) || '-' || to_char(%1.sdlnid)");
    // Any code other than 'E' or 'V' gives a null kind.
    q.line(QStringLiteral("select case trim(a.rpexr1) when 'E' then '02' when 'V' then '01' end kind,"));
    q.line(QStringLiteral("       b.abtax buyer_tax,trim(a.rpalph) buyer_name,b.wwmlnm buyer_rep,b.aladd1 buyer_address,"));
    q.line(QStringLiteral("       b.wwattl buyer_type,b.wwalph buyer_item,b.alcty1 buyer_mail,a.supply,a.tax,"));
    // The null test is needed because Oracle treats null as empty text when joining strings: a
    // customer without an order line would otherwise get the bare suffix as an item. max() keeps
    // the subquery to one value even when several lines share the key.
    if (feed)
        q.line(QStringLiteral("       case when c.k is null then null else (select max(trim(x.sddsc1)) from proddta.f4211 x "
                              "where x.sdan8 = c.sdan8 and x.sdtrdj >= ")
               + from + QStringLiteral(" and x.sdtrdj <= ") + to + QStringLiteral(" and ") + lineKey.arg(QStringLiteral("x"))
               + QStringLiteral(" = c.k) || ' 외' end item"));
    else
        q.line(QStringLiteral("       a.rprmk item"));
    // The invoices.
    if (feed) {
        // The ledger amount includes the tax, so the supply amount is the difference: 110000 with
        // 10000 tax gives 100000. The invoice reference and date are in the group, which keeps
        // separate invoices of one customer on separate rows.
        q.line(QStringLiteral("from   (select r.rpan8,r.rpalph,r.rpexr1,r.rptxa1,r.rpurrf,r.rpurdt,"
                              "sum(r.rpag - r.rpstam) supply,sum(r.rpstam) tax"));
        q.line(QStringLiteral("        from   proddta.f03b11 r"));
        addLedgerMonth(q, d, true);
        q.line(QStringLiteral("        group by r.rpan8,r.rpalph,r.rpexr1,r.rptxa1,r.rpurrf,r.rpurdt) a"));
    } else {
        q.line(QStringLiteral("from   (select r.rpan8,r.rpalph,r.rpexr1,r.rpurrf,r.rpurdt,r.rpag - r.rpstam supply,"
                              "r.rpstam tax,trim(r.rprmk) rprmk"));
        q.line(QStringLiteral("        from   proddta.f03b11 r"));
        addLedgerMonth(q, d, false);
        q.line(QStringLiteral("       ) a"));
    }
    // The buyers: customers with their who's-who line 1 and their address in force.
    q.line(QStringLiteral("join   (select ab.aban8,replace(trim(ab.abtax),'-','') abtax,replace(trim(ww.wwmlnm),' ','') wwmlnm,"
                          "trim(al.aladd1) aladd1,trim(ww.wwattl) wwattl,trim(ww.wwalph) wwalph,trim(al.alcty1) alcty1"));
    q.line(QStringLiteral("        from   proddta.f0101 ab"));
    // A left join keeps buyers without a contact line, with nulls in those columns. The test of
    // wwidln is in the join condition for the same reason: in the where clause it would drop them.
    q.line(QStringLiteral("        left join proddta.f0111 ww on ww.wwan8 = ab.aban8 and ww.wwidln = 1"));
    q.line(QStringLiteral("        left join proddta.f0116 al on al.alan8 = ab.aban8 and ")
           + erp::AddressInForce(QStringLiteral("al"), QStringLiteral("ab.aban8")));
    // This join is an inner one, so invoices whose buyer is not of type 'C' do not reach the
    // sheet.
    q.line(QStringLiteral("        where  trim(ab.abat1) = 'C') b on b.aban8 = a.rpan8"));
    // The first order line of each customer in the window, by order and line number as text.
    if (feed) {
        // The smallest key is found per customer, not per invoice, so all invoices of a customer
        // in the window show the same item. As text, 1000-1000 comes before 999-1000.
        q.line(QStringLiteral("left join (select m.sdan8,min(") + lineKey.arg(QStringLiteral("m")) + QStringLiteral(") k"));
        q.line(QStringLiteral("        from   proddta.f4211 m"));
        q.line(QStringLiteral("        where  m.sdtrdj >= ") + from + QStringLiteral(" and m.sdtrdj <= ") + to);
        q.line(QStringLiteral("        group by m.sdan8) c on c.sdan8 = a.rpan8"));
    }
    q.line(QStringLiteral("order by a.rpan8,a.rpurrf,a.rpurdt,a.rpexr1"));
    return q;
}

} // namespace etax

namespace feedbin {

namespace {
// The installations of the feed-bin customers, one row each with twice the kilograms of the
// customer's bulk order lines on or after its installation day (0 without any): the lines are
// summed here, before any customer-master row joins, so each line counts once. Alias b.
void addInstallations(SqlBuilder& q, const QString& indent)
{
    q.line(indent + QStringLiteral("(select f.거래처,f.설치일,f.수량,f.설치금액,f.비고,nvl(sum(")
           + salesrules::Quantity(QStringLiteral("a.sduorg")) + QStringLiteral("),0) * 2 amt"));
    q.line(indent + QStringLiteral(" from   tesmar.feedbin f"));
    // The conditions on the order lines belong to the join and not to a where clause: an
    // installation without matching lines then stays in the result, and nvl turns its sum into 0.
    q.line(indent + QStringLiteral("        left join proddta.f4211 a on a.sdan8 = f.거래처"));
    q.line(indent + QStringLiteral("                                 and a.sdtrdj >= f_get_dj(f.설치일)"));
    q.line(indent + QStringLiteral("                                 and a.sdlttr >= 502 and a.sdlttr <= 912"));
    q.line(indent + QStringLiteral("                                 and a.sddcto not in ('SJ','CJ')"));
    q.line(indent + QStringLiteral("                                 and substr(trim(a.sdlitm),7,1) = 'B'"));
    q.line(indent + QStringLiteral(" group  by f.거래처,f.설치일,f.수량,f.설치금액,f.비고) b"));
    // Follows the closed subquery, so the caller writes the "from" before this helper and can add
    // further joins on alias b after it.
    q.line(indent + QStringLiteral("join   proddta.f0101 d on d.aban8 = b.거래처 and trim(d.abac09) = 'F'"));
}
} // namespace

// Shows what is left of each installation amount beside the stored limit. With 1000000 installed,
// an amt of 300000 and an aimaxo of 750000, curamt is 700000 and diffamt is -50000. Without an
// f03012 row, aimaxo and diffamt are null but the installation is still listed.
SqlBuilder ListQuery()
{
    SqlBuilder q;
    q.line(QStringLiteral("select b.거래처,f_get_item('2',b.거래처) nm,b.설치일,b.수량,b.설치금액,b.비고,b.amt,c.aimaxo,"));
    q.line(QStringLiteral("       (b.설치금액 - b.amt) curamt,((b.설치금액 - b.amt) - c.aimaxo) diffamt"));
    q.line(QStringLiteral("from"));
    addInstallations(q, QStringLiteral("       "));
    q.line(QStringLiteral("       left join proddta.f03012 c on c.aian8 = b.거래처"));
    // No column is aggregated, so the group only removes duplicates: several f03012 rows of a
    // customer with the same aimaxo show as one line, those with different values as several.
    q.line(QStringLiteral("group  by b.거래처,b.설치일,b.수량,b.설치금액,b.비고,b.amt,c.aimaxo"));
    q.line(QStringLiteral("order  by b.거래처,b.설치일,c.aimaxo"));
    return q;
}

// Finds the customers whose stored aimaxo differs from the remaining amount, which is summed over
// all their installations. The result holds the customer and the amount that SetBalance takes.
SqlBuilder DifferingQuery()
{
    SqlBuilder q;
    q.line(QStringLiteral("select k.거래처,k.realamt"));
    q.line(QStringLiteral("from   (select b.거래처,sum(b.설치금액 - b.amt) realamt"));
    q.line(QStringLiteral("        from"));
    addInstallations(q, QStringLiteral("        "));
    q.line(QStringLiteral("        group  by b.거래처) k"));
    // exists gives one row per customer however many f03012 rows differ. A customer without an
    // f03012 row, or with a null aimaxo, is not reported.
    q.line(QStringLiteral("where  exists (select c.aian8 from proddta.f03012 c where c.aian8 = k.거래처 and c.aimaxo <> k.realamt)"));
    q.line(QStringLiteral("order  by k.거래처"));
    return q;
}

// Sets all f03012 rows of the customer to the amount, whatever they held, so DifferingQuery stops
// reporting that customer until an installation or an order line changes the sum.
SqlBuilder SetBalance(const Balance& b)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f03012 set aimaxo = ") + q.bind(b.amount));
    q.line(QStringLiteral("where  aian8 = ") + q.bind(b.customer));
    return q;
}

} // namespace feedbin

namespace groupsales {

// Sales lines with their order header, limited to customers entered in custgb. With no store
// chosen, the limit is the customers of the managed stores and not the store on the line.
SqlBuilder Query(const SalesStatusFilter& f, const QString& instruction)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,trim(b.shdel1) shdel1,a.sdcars,trim(a.sdlitm) sdlitm,"));
    q.line(QStringLiteral("       trim(a.sddsc1) sddsc1,trim(a.sddsc2) sddsc2,(a.sduprc / 10000) sduprc,sum(a.sduorg)/100 sduorg,sduom,"));
    q.line(QStringLiteral("       ") + salesrules::Vat(QStringLiteral("sdexr1"), QStringLiteral("sum(sdaexp)"))
           + QStringLiteral(" tax,sum(a.sdaexp) sdaexp,f_get_item('2',sdan8) 거래처,a.sdan8"));
    q.line(QStringLiteral("from   proddta.f4211 a,proddta.f4201 b,tesmar.custgb c"));
    erp::AddDateRange(q, QStringLiteral("a.sdtrdj"), f.start, f.end);
    q.line(QStringLiteral("and    a.sddoco = b.shdoco"));
    q.line(QStringLiteral("and    a.sddcto = b.shdcto"));
    q.line(QStringLiteral("and    a.sdan8 = c.거래처"));
    // Read from the global at the moment of the call. When it is empty there is no condition on
    // the group, but the join above still leaves out customers that custgb does not list.
    if (!gCustGroups.isEmpty())
        q.line(QStringLiteral("and    c.그룹 in (") + q.bindList(ListItems(gCustGroups)) + QLatin1Char(')'));
    erp::AddCustomer(q, f.customer, false, QStringLiteral("a.sdan8"));
    if (!f.store.isEmpty())
        erp::AddStore(q, QStringLiteral("a.sdemcu"), f.store, erp::StoreMatch::Suffix);
    else
        erp::AddManagedStoreCustomers(q, QStringLiteral("a.sdan8"));
    if (!instruction.isEmpty())
        q.line(QStringLiteral("and    shdel1 like ") + q.like(instruction));
    q.line(QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
    // One list serves both group by and order by. sdexr1 is not returned but has to be in it,
    // because the tax expression uses it beside a sum; without it the database rejects the
    // statement.
    static const QString groups =
        QStringLiteral("a.sdtrdj,a.sddoco,b.shdel1,a.sdcars,sdlitm,a.sddsc1,a.sddsc2,a.sduom,sduprc,a.sdexr1,a.sdan8");
    q.line(QStringLiteral("group by ") + groups);
    q.line(QStringLiteral("order by ") + groups);
    return q;
}

// Weight per shdel1 text for one fixed customer. An empty `name` leaves the text open, otherwise
// shdel1 has to match it.
SqlBuilder PanelQuery(const QDate& start, const QDate& end, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(b.shdel1) shdel1,sum(f_get_weight(sduom,sduorg)) wt"));
    q.line(QStringLiteral("from   proddta.f4211 a,proddta.f4201 b"));
    erp::AddDateRange(q, QStringLiteral("sdtrdj"), start, end);
    q.line(QStringLiteral("and    a.sddoco = b.shdoco"));
    q.line(QStringLiteral("and    a.sddcto = b.shdcto"));
    q.line(QStringLiteral("and    a.sdan8 = %1").arg(kGrapeBeefCustomer));
    q.line(QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
    if (!name.isEmpty())
        q.line(QStringLiteral("and    b.shdel1 like ") + q.like(name));
    // The unit is part of the group although it is not returned, so one text can come back on
    // several rows, one for each unit. The weights are already converted and can be added
    // together.
    q.line(QStringLiteral("group by b.shdel1,sduom"));
    return q;
}

} // namespace groupsales

namespace ledgerimport {

namespace {
QString columnList()
{
    QStringList names;
    // The names are UTF-8 literals and have to be decoded as such; read as Latin-1 they would turn
    // into other characters and the database would not know the columns.
    for (const char* c : kColumns)
        names << QString::fromUtf8(c);
    return names.join(QLatin1Char(','));
}
} // namespace

// The order counts: ListQuery returns the columns, and InsertLine lists them and its values, in
// this sequence. A change in the number of columns also has to be made in the loop of InsertLine.
const char* const kColumns[12] = {"거래처코드", "일자",     "품목",     "단가",       "수량",       "공급가액",
                                  "부가세액",   "현금보수", "수표어음", "외상잔고", "미경과어음", "수량KG"};

SqlBuilder ListQuery(const QDate& start, const QDate& end, const QString& customer)
{
    SqlBuilder q;
    // The rowid goes first, ahead of the data columns, and is the value DeleteLine needs to remove
    // exactly this row, even when another row holds the same data.
    q.line(QStringLiteral("select a.rowid rid,") + columnList());
    q.line(QStringLiteral("from   tesmar.거래원장 a"));
    // 일자 is compared with a yyyymmdd number such as 20240305, not with a Julian one.
    q.line(QStringLiteral("where  일자 >= ") + q.bind(dayNumber(start)));
    q.line(QStringLiteral("and    일자 <= ") + q.bind(dayNumber(end)));
    erp::AddCustomer(q, customer, false, QStringLiteral("거래처코드"));
    q.line(QStringLiteral("order  by 거래처코드,일자,a.rowid"));
    return q;
}

// The twelve bound nulls only hold the places. The caller has to put in the values of a line, in
// the order of kColumns, before running the statement.
SqlBuilder InsertLine()
{
    SqlBuilder q;
    QStringList marks;
    for (int c = 0; c < 12; ++c)
        marks << q.bind(QVariant());
    q.line(QStringLiteral("insert into tesmar.거래원장 (") + columnList() + QStringLiteral(")"));
    q.line(QStringLiteral("values (") + marks.join(QLatin1Char(',')) + QStringLiteral(")"));
    return q;
}

// `rowId` is the rid of a row read by ListQuery. If that row has gone in the meantime, nothing is
// deleted.
SqlBuilder DeleteLine(const QVariant& rowId)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from tesmar.거래원장 where rowid = ") + q.bind(rowId));
    return q;
}

} // namespace ledgerimport

namespace plantcustomers {

namespace {
// The ERP customers of the range joined to their address in force.
void addErpCustomers(SqlBuilder& q)
{
    // Writes the from and the where clause, so the caller supplies the select list before it and
    // can add more "and" lines after it. The inner join drops customers without an address in
    // force.
    q.line(QStringLiteral("from   proddta.f0101 a,"));
    q.line(QStringLiteral("       proddta.f0116 b"));
    q.line(QStringLiteral("where  a.aban8 = b.alan8"));
    q.line(QStringLiteral("and    ") + erp::AddressInForce(QStringLiteral("b"), QStringLiteral("a.aban8")));
    // The two limits name different columns, but the join makes them the same number: together
    // they keep customers 30000 to 69999.
    q.line(QStringLiteral("and    a.aban8 > 29999"));
    q.line(QStringLiteral("and    b.alan8 < 70000"));
}

// One column of a plant customer; the value is bound first.
SqlBuilder updateOne(const char* column, const QString& code, const QString& value)
{
    // `column` becomes part of the SQL text, because a column name cannot be bound. Pass only
    // fixed names, as the two callers below do; the value and the code are bound.
    SqlBuilder q;
    const QString v = q.bindAs(u"new_value", value);
    q.line(QStringLiteral("update customer set ") + QLatin1String(column) + QStringLiteral(" = ") + v
           + QStringLiteral(" where custcode = ") + q.bindAs(u"customer_code", code));
    return q;
}
} // namespace

QString CodeOf(const QString& typed)
{
    return typed.trimmed();
}

bool IsNumericCode(const QString& code)
{
    return IsDigitsOnly(code);
}

// Brings a typed code into the form in which Insert writes it: "00123" becomes "123". "A12" stays
// as it is, and so does a row of digits too long for 64 bits, for which toLongLong reports
// failure. The digits test also keeps "+5" unchanged, which toLongLong would accept.
QString StoredCode(const QString& code)
{
    bool isNumber = false;
    const qint64 number = code.toLongLong(&isNumber);
    return IsNumericCode(code) && isNumber ? QString::number(number) : code;
}

// Only a numeric code narrows the list. An empty or other text adds no condition and lists all
// plant customers.
SqlBuilder List(const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("select custcode,custname,conum from customer"));
    if (IsNumericCode(code))
        q.line(QStringLiteral("where  custcode = ") + q.bind(StoredCode(code)));
    q.line(QStringLiteral("order by custcode"));
    return q;
}

// Compares the code just as it is given. Pass it through StoredCode first, or "00123" will not
// find the customer stored as "123".
SqlBuilder Count(const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from customer where custcode = ") + q.bind(code));
    return q;
}

// Returns the columns under the names that Insert reads. No row comes back for a number outside
// the range or without an address in force.
SqlBuilder ErpCustomer(qint64 an8)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.aban8,trim(a.abalph) custname,trim(a.abdc) searchname,trim(b.aladd1) address,"));
    // A number of 14 characters keeps its first 8 and gets six asterisks, so its length stays 14;
    // any other length is copied whole. The masking is done in the database, so the full number
    // does not come back in the result.
    q.line(QStringLiteral("       case when length(trim(a.abtax)) = 14 then substr(trim(a.abtax),1,8) || '******' "
                          "else trim(a.abtax) end conum,"));
    q.line(QStringLiteral("       trim(a.abac08) abac8"));
    addErpCustomers(q);
    q.line(QStringLiteral("and    a.aban8 = ") + q.bind(an8));
    return q;
}

// `r` has to stand on a row of ErpCustomer, since the values are fetched by that query's column
// names. It does not check for an existing customer; Count answers that beforehand.
SqlBuilder Insert(const RecordSet& r)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into customer (custcode,custname,searchname,zipcode,address,conum,telnum,faxnum,bigo,"
                          "mt_code,tax,abac8,bulk_flag,ingred_flag,approve_flag)"));
    // Bound once, with its placeholder used for both conum and tax, so the two columns start out
    // equal.
    const QString number = q.bind(r.value(QStringLiteral("conum")));
    q.line(QStringLiteral("values (") + q.bind(QString::number(r.value(QStringLiteral("aban8")).toLongLong())) + QLatin1Char(',')
           + q.bind(r.value(QStringLiteral("custname"))) + QLatin1Char(',') + q.bind(r.value(QStringLiteral("searchname")))
           + QStringLiteral(",null,") + q.bind(r.value(QStringLiteral("address"))) + QLatin1Char(',') + number
           + QStringLiteral(",null,null,null,null,") + number + QLatin1Char(',') + q.bind(r.value(QStringLiteral("abac8")))
           + QStringLiteral(",'Y','N','Y')"));
    return q;
}

SqlBuilder Delete(const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from customer where custcode = ") + q.bind(code));
    return q;
}

// The ERP side of the address copy: each row gives the number and address for one UpdateAddress.
// The number has to be turned into text without padding, as Insert does, to match custcode.
SqlBuilder ErpAddresses()
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.aban8,trim(b.aladd1) address"));
    addErpCustomers(q);
    q.line(QStringLiteral("order by a.aban8"));
    return q;
}

SqlBuilder UpdateAddress(const QString& code, const QString& address)
{
    return updateOne("address", code, address);
}

SqlBuilder UpdateNumber(const QString& code, const QString& number)
{
    return updateOne("conum", code, number);
}

} // namespace plantcustomers

namespace popresend {

// The lines of an order dated today or later that carry the mark szedsp = 'Y'. The weight is
// stored as a scaled integer, so 125000 is returned as 12.5.
SqlBuilder ErpLines(qint64 order, qint64 julianToday)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(sztrdj) trdj,szdoco,szlnid,szan8,trim(szlitm) item,trim(szdsc1) itemnm,"
                          "szitwt / 10000 as wt,szwtum,szedsp,szlnid from proddta.f47147"));
    q.line(QStringLiteral("where  sztrdj >= ") + q.bind(julianToday) + QStringLiteral(" and szedsp = 'Y' and szdoco = ")
           + q.bind(order));
    return q;
}

// d_sorder uses the column names of f47147, so its rows can be set against those of ErpLines by
// order and line number. There is no test of szedsp here.
SqlBuilder PlantLines(qint64 order, qint64 julianToday)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(sztrdj) trdj,szdoco,szlnid,szan8,trim(szlitm) item from d_sorder"));
    q.line(QStringLiteral("where  sztrdj >= ") + q.bind(julianToday) + QStringLiteral(" and szdoco = ") + q.bind(order));
    return q;
}

// Applies the day limit of PlantLines to a single line; 0 means that the plant table has no such
// line from that day on. `line` has to be in the form in which d_sorder stores szlnid.
SqlBuilder PlantLineCount(qint64 order, qint64 line, qint64 julianToday)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) cnt from d_sorder where  sztrdj >= ") + q.bind(julianToday)
           + QStringLiteral(" and szdoco = ") + q.bind(order) + QStringLiteral(" and szlnid = ") + q.bind(line));
    return q;
}

// Overwrites the mark by which ErpLines selects a line. `storedLine` is the number as f47147 holds
// it. There is no day limit, so the line is changed whatever its date.
SqlBuilder ClearLine(qint64 order, qint64 storedLine)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f47147 set szedsp = ") + q.bind(QString()) + QStringLiteral(" where szdoco = ")
           + q.bind(order) + QStringLiteral(" and szlnid = ") + q.bind(storedLine));
    return q;
}

// The counterpart of ClearLine for the order's own row in f47146. The two tables are updated by
// separate statements, so both belong in one transaction if they are to stay in step.
SqlBuilder ClearOrder(qint64 order)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f47146 set syedsp = ") + q.bind(QString()) + QStringLiteral(" where sydoco = ")
           + q.bind(order));
    return q;
}

// Finds orders with a positive shurat while shcars is 0. The join to the order lines leaves only
// orders with a line of the same date within the status range, and returns an order once for each
// such line.
SqlBuilder FreightWithoutVehicle(const QDate& start, const QDate& end)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.shdoco,f_get_jd(a.shtrdj) trdj"));
    q.line(QStringLiteral("from   proddta.f4201 a,"));
    q.line(QStringLiteral("       proddta.f4211 b"));
    erp::AddDateRange(q, QStringLiteral("shtrdj"), start, end);
    q.line(QStringLiteral("and    sddoco = shdoco"));
    q.line(QStringLiteral("and    sddcto = shdcto"));
    q.line(QStringLiteral("and    sdtrdj = shtrdj"));
    q.line(QStringLiteral("and    sdlttr between '502' and '912'"));
    q.line(QStringLiteral("and    shcars = 0"));
    q.line(QStringLiteral("and    shurat > 0 order by shtrdj"));
    return q;
}

} // namespace popresend

namespace priceexpiry {

namespace {
// The conditions both buttons share: on the price row (alias a) and on its customer's
// address-book row (alias b).
void addPriceConditions(SqlBuilder& q, const Filter& f, const QString& indent)
{
    // Empty fields add no condition. The aliases are fixed: both callers have to name the price
    // table a.
    if (!f.itemPrefix.isEmpty())
        q.line(indent + QStringLiteral("and    a.bplitm like ") + q.likePrefix(f.itemPrefix));
    if (!f.customers.isEmpty())
        q.line(indent + QStringLiteral("and    ") + q.inList(QStringLiteral("a.bpan8"), f.customers));
}

// Expects the address-book table under alias b. The two store lists work together: a store that is
// in both is left out, because both conditions have to hold.
void addCustomerConditions(SqlBuilder& q, const Filter& f, const QString& indent)
{
    q.line(indent + QStringLiteral("and    trim(b.abat1) = 'C'"));
    if (!f.storesLeftOut.isEmpty())
        q.line(indent + QStringLiteral("and    ") + q.notInList(QStringLiteral("trim(b.abmcu)"), f.storesLeftOut));
    if (!f.storesKept.isEmpty())
        q.line(indent + QStringLiteral("and    ") + q.inList(QStringLiteral("trim(b.abmcu)"), f.storesKept));
}
} // namespace

// Lists the prices that end exactly on the given day, not those that ended before it. It takes the
// same conditions as MoveExpiry, so the list shows which rows that update would reach.
SqlBuilder ListQuery(const Filter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(bplitm) litm,trim(abmcu) abmcu,f_get_item('1',abmcu) abmcunm,bpan8,f_get_item('2',bpan8) an8nm,"
                          "f_get_jd(bpeftj) eftj,f_get_jd(bpexdj) exdj,(bpuprc / 10000) uprc"));
    q.line(QStringLiteral("from   proddta.f4106 a,proddta.f0101 b"));
    q.line(QStringLiteral("where  a.bpexdj = ") + q.bind(qint64(ToJulian(f.expiry))));
    q.line(QStringLiteral("and    a.bpan8 = b.aban8"));
    addCustomerConditions(q, f, QString());
    addPriceConditions(q, f, QString());
    q.line(QStringLiteral("order  by bplitm,abmcu"));
    return q;
}

// Changes the end day of the prices that ListQuery shows for the same filter. Once moved, the rows
// no longer match the old expiry, so a second run finds nothing unless the new day equals the old
// one.
SqlBuilder MoveExpiry(const Filter& f, const QDate& raise)
{
    SqlBuilder q;
    // The old price ends on the day before the raise: a raise on 1 March 2024 sets 29 February
    // 2024.
    q.line(QStringLiteral("update proddta.f4106 a set bpexdj = ") + q.bind(qint64(ToJulian(raise.addDays(-1)))));
    q.line(QStringLiteral("where  a.bpexdj = ") + q.bind(qint64(ToJulian(f.expiry))));
    // An update has no join to the address book, so the customer conditions sit in a subquery tied
    // to the price row by the customer number.
    q.line(QStringLiteral("and    exists (select b.aban8"));
    q.line(QStringLiteral("               from   proddta.f0101 b"));
    q.line(QStringLiteral("               where  b.aban8 = a.bpan8"));
    addCustomerConditions(q, f, QStringLiteral("               "));
    // Closes the exists after the last customer condition, however many of them the filter added.
    // The price conditions come after it because they test the updated row itself.
    q.append(QStringLiteral(")"));
    addPriceConditions(q, f, QString());
    return q;
}

} // namespace priceexpiry

namespace yearsales {

// The twelve full months before the month of `start`: 15 March 2024 gives 1 March 2023 to 29
// February 2024. Starting from the first of the month makes the day within the month irrelevant
// and avoids the shortening that addMonths does at month ends.
Months MonthsBefore(const QDate& start)
{
    const QDate month(start.year(), start.month(), 1);
    return {month.addMonths(-12), month.addDays(-1)};
}

// Totals per month over the period of MonthsBefore, so the month of `start` itself is not
// included. A month without summary rows gives no row, so fewer than twelve can come back; match
// them by 판매월 and not by position.
SqlBuilder Query(const QDate& start)
{
    const Months m = MonthsBefore(start);
    SqlBuilder q;
    q.line(QStringLiteral("select to_char(F_GET_JD(QZDGJ),'yyyy/mm') 판매월,"));
    q.line(QStringLiteral("       sum(QZITWT) / 10000 판매량,"));
    q.line(QStringLiteral("       sum(QZATXA) 공급가"));
    q.line(QStringLiteral("from   proddta.F58K4250"));
    // The days go in as yyyymmdd text and f_get_dj turns them into the form of QZDGJ.
    q.line(QStringLiteral("where  QZDGJ >= f_get_dj(") + q.bind(m.first.toString(QStringLiteral("yyyyMMdd"))) + QLatin1Char(')'));
    q.line(QStringLiteral("and    QZDGJ <= f_get_dj(") + q.bind(m.last.toString(QStringLiteral("yyyyMMdd"))) + QLatin1Char(')'));
    q.line(QStringLiteral("group  by to_char(F_GET_JD(QZDGJ),'yyyy/mm')"));
    q.line(QStringLiteral("order  by to_char(F_GET_JD(QZDGJ),'yyyy/mm')"));
    return q;
}

} // namespace yearsales
