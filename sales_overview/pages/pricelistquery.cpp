#include "pricelistquery.h"

#include "appsettings.h"
#include "numberformat.h"
#include "sale2_conditions.h"
#include "salesrules.h"
#include "servercalendar.h"

using namespace sale2;

namespace pricelist {

Decimal StepPrice(const Decimal& price, int step)
{
    // P * (100 + s) / 100, exactly, then to whole won.
    Decimal p = price;
    if (!p.multiply(Decimal::fromInteger(100 + step)) || !p.movePoint(-2) || !p.roundTo(0))
        return price;   // past 38 digits: not a price the table holds
    return p;
}

QStringList ExcludedPrefixes()
{
    QStringList out;
    const QStringList parts = GetSetting(QStringLiteral("SalesOverview"), QStringLiteral("ExcludedItemPrefixes"))
                                  .split(QLatin1Char(','));
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out;
}

SqlBuilder LatestPrices(const QString& item, const QStringList& excluded)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(a.mflitm) mflitm, f_get_item('18',a.mflitm) mflitmn, b.imglpt, "
                          "f_get_jd(a.mfdrqj) mfdrqj, a.mffam"));
    q.line(QStringLiteral("from   proddta.f3460 a"));
    // b: the latest day of each item's standard prices.
    q.line(QStringLiteral("join  (select b.mflitm, a.imglpt, max(b.mfdrqj) mfdrqj"));
    q.line(QStringLiteral("       from   proddta.f4101 a"));
    q.line(QStringLiteral("       join   proddta.f3460 b on a.imlitm = b.mflitm"));
    q.line(QStringLiteral("       where  a.imstkt <> 'O'"));
    q.line(QStringLiteral("       and    b.mftypf = 'PS'"));
    for (const QString& prefix : excluded)
        q.line(QStringLiteral("       and    a.imdsc1 not like ") + q.likePrefix(prefix));
    q.line(QStringLiteral("       and    a.imglpt > 'QZ20'"));
    q.line(QStringLiteral("       group  by b.mflitm, a.imglpt) b"));
    q.line(QStringLiteral("  on   a.mflitm = b.mflitm"));
    q.line(QStringLiteral(" and   a.mfdrqj = b.mfdrqj"));
    q.line(QStringLiteral("where  a.mftypf = 'PS'"));
    AddItem(q, item, QStringLiteral("a.mflitm"));
    q.line(QStringLiteral("order  by a.mflitm"));
    return q;
}

SqlBuilder RangePrices(const QString& item, const QDate& start, const QDate& end)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(a.mflitm) mflitm, f_get_item('3',a.mflitm) mflitmn, f_get_jd(a.mfdrqj) mfdrqj, a.mffam"));
    q.line(QStringLiteral("from   proddta.f3460 a"));
    q.line(QStringLiteral("where  a.mftypf = 'PS'"));
    AddDateRange(q, QStringLiteral("a.mfdrqj"), start, end, QStringLiteral("and"));
    AddItem(q, item, QStringLiteral("a.mflitm"));
    q.line(QStringLiteral("order  by a.mflitm"));
    return q;
}

SqlBuilder DiscountRates(const Sale2Filter& f, const QDate& today)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.abmcu, a.abmcunm, a.mfuorg, a.mfdrqj, a.mffqt, a.mffam, a.danga, a.insp, a.aban8, a.mfitm,"));
    q.line(QStringLiteral("       b.bpuprc / 10000.0 bpuprc, b.bpan8, trim(b.bplitm) bplitm, "
                          "nvl(a.litmnm,f_get_item('18',b.bplitm)) litmnm"));
    q.line(QStringLiteral("from   proddta.f4106 b"));
    // a: the customers' discount rows that have a standard price, in the scope of the group and
    // the salesman.
    q.line(QStringLiteral("left   join (select a.abmcu, f_get_item('1',a.abmcu) abmcunm, p.mfuorg, p.mfdrqj, p.mffqt, p.mffam,"));
    q.line(QStringLiteral("                    p.danga, p.insp, a.aban8, p.mfitm, d.litmnm"));
    q.line(QStringLiteral("             from   proddta.f0101 a"));
    q.line(QStringLiteral("             join   ") + salesrules::CustomerPrices() + QStringLiteral(" p on a.aban8 = p.mfan8"));
    q.line(QStringLiteral("             join  (select imitm, trim(imdsc1) litmnm from proddta.f4101"));
    q.line(QStringLiteral("                    where imglpt in ('QZ30','QZ40','QZ50') and imstkt <> 'O') d on p.mfitm = d.imitm"));
    q.line(QStringLiteral("             join   tesmar.custgb g on a.aban8 = g.거래처"));
    q.line(QStringLiteral("             where  trim(a.abat1) = 'C'"));
    AddGroupCode(q, f.groupCode);
    AddSalesman(q, f.salesman);
    q.line(QStringLiteral("            ) a"));
    q.line(QStringLiteral("  on   a.mfitm = b.bpitm"));
    q.line(QStringLiteral(" and   a.aban8 = b.bpan8"));
    q.line(QStringLiteral("where  b.bpexdj >= ") + q.bind(ServerCalendar::Julian(today)));
    if (!f.store.isEmpty())
        AddStore(q, QStringLiteral("a.abmcu"), f.store);
    else
        AddManagedStores(q, QStringLiteral("a.abmcu"));
    if (!f.customer.isEmpty()) {
        if (f.customer.size() == 5) {
            q.line(QStringLiteral("and    b.bpan8 = ") + q.bind(ExactNumberValue(f.customer)));
        } else {
            q.line(QStringLiteral("and    b.bpan8 in (select aban8 from proddta.f0101 where trim(abalph) like ") + q.like(f.customer)
                   + QLatin1Char(')'));
        }
    }
    q.line(QStringLiteral("order  by 1 nulls last, 3 nulls last, 4 nulls last"));
    return q;
}

bool PricesDisagree(const QVariant& danga, const QVariant& insp, const QVariant& basePrice)
{
    if (danga.isNull())
        return false;
    // Compared as the server's decimals are: to the millionth, exactly.
    const auto differ = [](const QVariant& a, const QVariant& b) {
        Decimal x, y;
        if (Decimal::fromValue(a, &x) != Decimal::Read::Number || Decimal::fromValue(b, &y) != Decimal::Read::Number)
            return false;
        x.roundTo(6);
        y.roundTo(6);
        return x != y;
    };
    return differ(insp, danga) || differ(basePrice, danga) || differ(basePrice, insp);
}

} // namespace pricelist
