/*
 * Builds the SQL of the customer directory, of one customer's telephones and of the plant's
 * price-print list, and returns each as a SqlBuilder for the caller to run. Query starts from the
 * address book, joins the group table, the address and the first telephone, and adds the last sale
 * when asked. The scope conditions follow, and the same store rule serves both the last-sale
 * subquery and the outer rows.
 */
#include "directoryquery.h"

#include "addressrules.h"
#include "sale2_conditions.h"

using namespace sale2;

namespace directory {

namespace {
// The chosen store, or the user's managed stores.
void addStores(SqlBuilder& q, const QString& col, const QString& store)
{
    if (!store.isEmpty())
        AddStore(q, col, store, StoreMatch::Suffix);
    else
        AddManagedStores(q, col);
}
} // namespace

SqlBuilder Query(const Sale2Filter& f, const QString& address, bool lastSale)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('1',a.abmcu) abmcunm, trim(a.abtax) abtax, trim(a.abtx2) abtx2, "
                          "trim(a.abtxct) abtxct,"));
    q.line(QStringLiteral("       decode(trim(a.absic),'J','중단자','D','대손자',a.absic) absic, a.aban8, trim(a.abalph) abalph,"));
    q.line(QStringLiteral("       decode(length(trim(b.aladd4)),6,substr(trim(b.aladd4),1,3)||'-'||substr(trim(b.aladd4),4,3)) aladd4,"));
    q.line(QStringLiteral("       trim(b.aladd1) aladd1, trim(b.aladd3) aladd3, trim(d.wpar1||d.wpph1) phone, a.abac08")
           + (lastSale ? QStringLiteral(", c.trdj") : QString()));
    q.line(QStringLiteral("from   proddta.f0101 a"));
    q.line(QStringLiteral("join   tesmar.custgb g on g.거래처 = a.aban8"));
    q.line(QStringLiteral("left   join proddta.f0116 b on b.alan8 = a.aban8"));
    // The line number is tested in the join, not in the where clause, so a customer without such a
    // telephone stays in the list with a null phone.
    q.line(QStringLiteral("left   join proddta.f0115 d on d.wpan8 = a.aban8 and d.wprck7 = 1"));
    if (lastSale) {
        // c: the last sale of each customer in the scope. With the customer standing for its
        // group the outer conditions narrow the rows.
        q.line(QStringLiteral("left   join (select sdan8, f_get_jd(max(sdtrdj)) trdj"));
        // The largest date is taken on the raw column and converted once per customer afterwards.
        q.line(QStringLiteral("             from   proddta.f4211"));
        q.line(QStringLiteral("             where  sddcto in ('SO','SU','CO','CU')"));
        q.line(QStringLiteral("             and    sdlttr >= 502 and sdlttr <= 912"));
        if (!f.byGroup)
            AddCustomer(q, f.customer, false, QStringLiteral("sdan8"));
        addStores(q, QStringLiteral("sdemcu"), f.store);
        // Grouping by sdan8 leaves at most one row per customer, so this join can't multiply
        // directory rows; a customer without a matching sale keeps a null trdj.
        q.line(QStringLiteral("             group  by sdan8) c on c.sdan8 = a.aban8"));
    }
    q.line(QStringLiteral("where  trim(a.abat1) = 'C'"));
    if (!lastSale)
        q.line(QStringLiteral("and    ") + erp::UnitBelow(q, QStringLiteral("a.abmcu"), kStoresBelow));
    q.line(QStringLiteral("and    trim(a.abmcu) <> ") + q.bind(kExcludedStore));
    // A null aladd1 never satisfies like, so an address search also drops customers without an
    // address row, although that table is left joined.
    if (!address.isEmpty())
        q.line(QStringLiteral("and    b.aladd1 like ") + q.like(address));
    AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.aban8"), QStringLiteral("g.대표거래처"));
    AddGroupCode(q, f.groupCode);
    q.line(QStringLiteral("and    g.숨김 = 'N'"));
    AddSalesman(q, f.salesman, QStringLiteral("g.담당자"));
    addStores(q, QStringLiteral("a.abmcu"), f.store);
    AddRegionStores(q, QStringLiteral("a.abmcu"), f.region);
    q.line(QStringLiteral("order  by a.abmcu"));
    return q;
}

SqlBuilder PhoneQuery(qint64 customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(wpphtp) wpp, trim(wpar1)||' '||trim(wpph1) tel"));
    q.line(QStringLiteral("from   proddta.f0115"));
    q.line(QStringLiteral("where  wpan8 = ") + q.bind(customer));
    return q;
}

SqlBuilder PopListQuery()
{
    // The decode default also takes a null abac8, so a customer whose flag FlagUpdate has removed
    // shows 단가출력 again.
    return SqlBuilder(QStringLiteral("select custcode, trim(custname) custname, decode(abac8,'IPN',' ','단가출력') abac8\r\n"
                                     "from   customer\r\n"
                                     "order  by custcode"));
}

SqlBuilder FlagUpdate(const QString& customer, bool noPrice)
{
    SqlBuilder q;
    // No flag is NULL, as the server stores an empty text.
    q.line(QStringLiteral("update customer set abac8 = ") + q.bind(noPrice ? QVariant(kNoPriceFlag) : QVariant())
           + QStringLiteral(" where custcode = ") + q.bind(customer));
    return q;
}

} // namespace directory
