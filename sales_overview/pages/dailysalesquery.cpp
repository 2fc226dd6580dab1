#include "dailysalesquery.h"

#include "loginstate.h"
#include "routines.h"
#include "sale2_conditions.h"
#include "salesrules.h"

using namespace sale2;

namespace dailysales {

namespace {
// The columns every form shares up to the unit price (sdemcu1, the unit's code, is the caller's).
const char* const kLineColumns =
    "f_get_item('1',a.sdemcu) sdemcu, a.sdan8, f_get_item('2',a.sdan8) usnm, "
    "decode(a.sdcars,0,' ',a.sdcars) sdcars, a.sddcto, trim(a.sdlitm) sdlitm, trim(a.sddsc1) sddsc1, "
    "a.sduprc / 10000.0 as sduprc";

// The keys by which lines are summed.
const char* const kGroupKeys =
    "group  by a.sdtrdj, a.sddoco, a.sdan8, a.sdemcu, a.sdcars, a.sddcto, a.sdlitm, a.sddsc1, a.sduprc, a.sduom, a.sdexr1";

// The quantity of one ledger row of the line's step from status 520 to 524, in units.
const char* const kOrderedQuantity =
    "(select sluorg from proddta.f42199 where sllttr = '520' and slnxtr = '524' and sldoco = a.sddoco "
    "and sldcto = a.sddcto and sllitm = a.sdlitm fetch first 1 rows only) / 100.0 as qty";

QString summedAmounts()
{
    return QStringLiteral("sum(f_get_weight(a.sduom,a.sduorg)) as wt, a.sduom, sum(a.sdaexp) sdaexp, ")
        + salesrules::Vat(QStringLiteral("a.sdexr1"), QStringLiteral("sum(a.sdaexp)")) + QStringLiteral(" tax1");
}

const char* const kStatus = "a.sdlttr || ' / ' || a.sdnxtr";
} // namespace

SqlBuilder QuickQuery(const Sale2Filter& f, bool withStatus)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj, a.sddoco, a.sddcto, a.sdemcu sdemcu1, ") + QLatin1String(kLineColumns)
           + QStringLiteral(","));
    if (withStatus)
        q.line(QStringLiteral("       a.sdlttr || '/' || a.sdnxtr stcd, f_get_weight(a.sduom,a.sduorg) as wt, a.sduom, a.sdaexp, ")
               + salesrules::Vat(QStringLiteral("a.sdexr1"), QStringLiteral("a.sdaexp")) + QStringLiteral(" tax1"));
    else
        q.line(QStringLiteral("       ' ' stcd, ") + summedAmounts());
    q.line(QStringLiteral("from   proddta.f4211 a, tesmar.custgb b"));
    AddReferenceConditions(q, f);
    if (!withStatus)
        q.line(QLatin1String(kGroupKeys));
    q.line(QStringLiteral("order  by a.sdtrdj, a.sddoco, sdlitm"));
    return q;
}

SqlBuilder FullQuery(const Sale2Filter& f, bool oldStatus, bool byCustomerStore)
{
    SqlBuilder q;
    q.line(QStringLiteral("select b.sydoco, f_get_jd(c.syaddj) syaddj, c.syaddj shipj, lpad(c.syadtm,6,'0') syadtm, a.*, "
                          "f_get_weight(a.sduom,a.qty) * 100 as weight"));
    q.line(QStringLiteral("from  (select f_get_jd(a.sdtrdj) sdtrdj, a.sdtrdj trdj, a.sddoco, ")
           + (oldStatus ? QLatin1String(kStatus) + QStringLiteral(" as sdlttr, ") : QString())
           + QStringLiteral("a.sdemcu sdemcu1, ") + QLatin1String(kLineColumns) + QStringLiteral(","));
    q.line(QStringLiteral("              ") + QLatin1String(kOrderedQuantity) + QStringLiteral(", ") + summedAmounts());
    if (byCustomerStore) {
        q.line(QStringLiteral("       from   proddta.f4211 a, proddta.f0101 b, tesmar.custgb c"));
        q.line(QStringLiteral("where  a.sdan8 = b.aban8"));
        q.line(QStringLiteral("and    b.abat1 = 'C  '"));
        AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end, QStringLiteral("and"));
    } else {
        q.line(QStringLiteral("       from   proddta.f4211 a, tesmar.custgb"));
        AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end);
    }
    AddOrderKind(q, f.kindDigit);
    AddOrderStage(q, f.stageDigit);
    const QString storeCol = byCustomerStore ? QStringLiteral("abmcu") : QStringLiteral("sdemcu");
    if (!f.store.isEmpty())
        AddStore(q, storeCol, f.store);
    else
        AddManagedStores(q, storeCol);
    AddCustomer(q, f.customer, byCustomerStore ? false : f.byGroup);
    AddItem(q, f.item);
    AddCustomerGroup(q, f.groupCode);
    AddSalesman(q, f.salesman);
    AddOrderNo(q, f.orderNo);
    q.line(QLatin1String(kGroupKeys) + (oldStatus ? QStringLiteral(", ") + QLatin1String(kStatus) : QString())
           + QStringLiteral(") a"));
    q.line(QStringLiteral("left   join proddta.f47146 b on b.sydoco = a.sddoco and b.sydcto = a.sddcto"));
    q.line(QStringLiteral("left   join proddta.f47131 c on c.sydoco = a.sddoco and c.sydcto = a.sddcto"));
    AddRegionStores(q, QStringLiteral("a.sdemcu1"), f.region, QStringLiteral("where"));
    q.line(QStringLiteral("order  by a.trdj, a.sddoco, a.sdlitm"));
    return q;
}

SqlBuilder HoldQuery(const Sale2Filter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.sdtrdj) sdtrdj, a.sddoco, ") + QLatin1String(kLineColumns) + QStringLiteral(","));
    q.line(QStringLiteral("       ") + QLatin1String(kOrderedQuantity) + QStringLiteral(", ") + summedAmounts() + QStringLiteral(","));
    q.line(QStringLiteral("       null sydoco, null syaddj, null syadtm, 0 weight, ") + QLatin1String(kStatus)
           + QStringLiteral(" as sdlttr"));
    q.line(QStringLiteral("from   proddta.f4211 a"));
    q.line(QStringLiteral("where  a.sdemcu = ") + q.bindBusinessUnit(QString::fromLatin1(kHoldBusinessUnit)));
    AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end, QStringLiteral("and"));
    AddOrderKind(q, QStringLiteral("2"));
    q.line(QStringLiteral("and    sdlttr >= 502 and sdlttr <= 524"));
    if (!gMngDept.isEmpty())
        q.line(QStringLiteral("and    sdan8 in (select aban8 from proddta.f0101 where abat1 = 'C  ' and aban8 >= 30000 and ")
               + q.inList(QStringLiteral("trim(abmcu)"), ListItems(gMngDept)) + QStringLiteral(")"));
    q.line(QLatin1String(kGroupKeys) + QStringLiteral(", ") + QLatin1String(kStatus));
    q.line(QStringLiteral("order  by a.sdtrdj, a.sddoco, sdlitm"));
    return q;
}

} // namespace dailysales
