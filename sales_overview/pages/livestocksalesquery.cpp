/*
 * Builds the three statements behind the livestock grids, all summing the weights of the daily
 * summary f58k4250 joined to the item table f4101. They go from kind to store and customer, then
 * to day and item, each taking the keys of the level above as conditions. In each, addDays must
 * come directly after the from line, because it opens the where clause that the later "and" lines
 * continue.
 */
#include "livestocksalesquery.h"

#include "sale2_conditions.h"

namespace livestocksales {

namespace {
// Brings the stored weight to kilograms: a sum of 125000 gives 12.5.
const char* const kWeight = "sum(qzitwt) / 10000.0";

void addDays(SqlBuilder& q, const Sale2Filter& f)
{
    sale2::AddDateRange(q, QStringLiteral("qzdgj"), f.start, f.end, QStringLiteral("Where"));
}

void addItemClass(SqlBuilder& q, int itemClass)
{
    // Any other value, 0 included, adds no condition, so the statement's own item conditions alone
    // decide.
    if (itemClass == 1)
        q.line(QStringLiteral("and    imglpt = 'QZ30'"));
    else if (itemClass == 2)
        q.line(QStringLiteral("and    imglpt = 'QZ40'"));
}

// The customer, the store (or the managed stores) and the region of the kind and store queries.
void addCustomerStoreRegion(SqlBuilder& q, const QString& customer, bool byGroup, const QString& store, const QString& region)
{
    sale2::AddCustomer(q, customer, byGroup, QStringLiteral("qzan8"));
    if (!store.isEmpty())
        sale2::AddStore(q, QStringLiteral("qzmcu"), store, sale2::StoreMatch::Suffix);
    else
        sale2::AddManagedStores(q, QStringLiteral("qzmcu"));
    sale2::AddRegionStores(q, QStringLiteral("qzmcu"), region);
}

QString withoutEquals(QString text)
{
    return text.remove(QLatin1Char('='));
}
} // namespace

SqlBuilder KindQuery(const Sale2Filter& f, int itemClass)
{
    const QString customer = withoutEquals(f.customer);
    // Tested after the "=" signs are gone: a customer typed as "=" becomes empty and counts as no
    // group. The same flag adds the custgb table and its join condition below; the table without
    // the condition would pair each summary row with each custgb row.
    const bool byGroup = f.byGroup && !customer.isEmpty();
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item(16,b.imsrp2) 축종, b.imsrp2, ") + QLatin1String(kWeight)
           + QStringLiteral(" 중량, count(qzan8) 주문휫수"));
    q.line(byGroup ? QStringLiteral("from   proddta.f58k4250 a, proddta.f4101 b, tesmar.custgb c")
                   : QStringLiteral("from   proddta.f58k4250 a, proddta.f4101 b"));
    addDays(q, f);
    addItemClass(q, itemClass);
    q.line(QStringLiteral("and    qzlitm = imlitm"));
    if (byGroup)
        q.line(QStringLiteral("and    qzan8 = 거래처"));
    addCustomerStoreRegion(q, customer, f.byGroup, withoutEquals(f.store), withoutEquals(f.region));
    q.line(QStringLiteral("group  by imsrp2"));
    return q;
}

SqlBuilder StoreQuery(const Sale2Filter& f, int itemClass, const QString& kind)
{
    SqlBuilder q;
    // The two codes are returned trimmed because the page hands them back to DayQuery, which
    // compares them with trimmed columns.
    q.line(QStringLiteral("select f_get_item(16,b.imsrp2) 축종, f_get_item('1',qzmcu) 부서, f_get_item('2',qzan8) 거래처명, qzan8, ")
           + QLatin1String(kWeight) + QStringLiteral(" 중량, trim(imsrp2) imsrp2, trim(qzmcu) qzmcu"));
    q.line(QStringLiteral("from   proddta.f58k4250 a, proddta.f4101 b, tesmar.custgb c"));
    addDays(q, f);
    q.line(QStringLiteral("and    trim(imsrp2) = ") + q.bind(kind.trimmed()));
    q.line(QStringLiteral("and    qzlitm = imlitm"));
    addItemClass(q, itemClass);
    sale2::AddCustomerGroup(q, f.groupCode, QStringLiteral("qzan8"));
    sale2::AddSalesman(q, f.salesman);
    addCustomerStoreRegion(q, f.customer, f.byGroup, f.store, f.region);
    q.line(QStringLiteral("group  by imsrp2, qzmcu, qzan8"));
    return q;
}

SqlBuilder DayQuery(const Sale2Filter& f, int itemClass, const QString& kind, const QString& store, qint64 an8)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item(16,b.imsrp2) 축종, f_get_jd(qzdgj) 일자, f_get_item('1',qzmcu) 부서, "
                          "f_get_item('2',qzan8) 거래처, ")
           + QLatin1String(kWeight) + QStringLiteral(" 중량, f_get_item('18',qzlitm) qzlitm"));
    q.line(QStringLiteral("from   proddta.f58k4250 a, proddta.f4101 b, tesmar.custgb c"));
    addDays(q, f);
    q.line(QStringLiteral("and    qzlitm = imlitm"));
    // This limit holds for class 0 too; with class 1 or 2 the line from addItemClass narrows it
    // further to one of the two.
    q.line(QStringLiteral("and    imglpt in ('QZ30','QZ40')"));
    q.line(QStringLiteral("and    trim(imsrp2) = ") + q.bind(kind.trimmed()));
    addItemClass(q, itemClass);
    sale2::AddCustomerGroup(q, f.groupCode, QStringLiteral("qzan8"));
    sale2::AddSalesman(q, f.salesman);
    // The store is matched whole here, not by suffix as in the other two statements, since it is
    // the full code of one row.
    q.line(QStringLiteral("and    trim(qzmcu) = ") + q.bind(store));
    q.line(QStringLiteral("and    qzan8 = ") + q.bind(an8));
    // Every column selected outside the sum must be listed here, directly or as the argument of
    // its function, so a new output column needs an entry too.
    q.line(QStringLiteral("group  by imsrp2, qzan8, qzdgj, qzmcu, qzlitm"));
    return q;
}

} // namespace livestocksales
