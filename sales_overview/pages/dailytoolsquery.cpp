#include "dailytoolsquery.h"

#include "digits.h"
#include "sale2_conditions.h"
#include "salesrules.h"

namespace dailytools {

SqlBuilder DateCheck(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("select ildoco, trim(iltrex) an8, trim(illitm) litm, f_get_jd(iltrdj) trdj, f_get_jd(ildgl) dgl, "
                          "f_get_weight(iltrum,iltrqt) wt"));
    q.line(QStringLiteral("from   proddta.f4111"));
    sale2::AddDateRange(q, QStringLiteral("iltrdj"), from, to);
    q.line(QStringLiteral("and    iltrdj <> ildgl"));
    q.line(QStringLiteral("and    ilipcd <> 'X'"));
    q.line(QStringLiteral("and    ildct in ('RI','SO')"));
    return q;
}

SqlBuilder OrderLineDateFix(qint64 from, qint64 to)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f4211"));
    q.line(QStringLiteral("set    sdaddj = sddgl, sdtrdj = sddgl"));
    q.line(QStringLiteral("where  sdtrdj >= ") + q.bind(from));
    q.line(QStringLiteral("and    sdtrdj <= ") + q.bind(to));
    q.line(QStringLiteral("and    sdtrdj <> sddgl"));
    q.line(QStringLiteral("and    sddgl > 0"));
    return q;
}

SqlBuilder LedgerDateFix(qint64 from, qint64 to)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f4111"));
    q.line(QStringLiteral("set    iltrdj = ildgl"));
    q.line(QStringLiteral("where  iltrdj >= ") + q.bind(from));
    q.line(QStringLiteral("and    iltrdj <= ") + q.bind(to));
    q.line(QStringLiteral("and    iltrdj <> ildgl"));
    q.line(QStringLiteral("and    ilipcd <> 'X'"));
    q.line(QStringLiteral("and    ildct in ('RI','SO')"));
    q.line(QStringLiteral("and    ildgl > 0"));
    return q;
}

SqlBuilder VehicleErrors(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("select shdoco, shan8, f_get_jd(shtrdj) shtrdj"));
    q.line(QStringLiteral("from   proddta.f4201"));
    sale2::AddDateRange(q, QStringLiteral("shtrdj"), from, to);
    q.line(QStringLiteral("and    shan8 = ") + q.bind(kDeliveryCustomer));
    q.line(QStringLiteral("and    shcars = 0"));
    return q;
}

bool PadCustomer(const QString& text, qint64* customer)
{
    const QString t = text.trimmed().left(5);
    if (t.size() != 5 || !IsDigitsOnly(t))
        return false;
    *customer = t.toLongLong();
    return true;
}

bool PadItem(const QString& text, QString* item)
{
    const QString t = text.trimmed().left(7);
    if (t.size() != 7 || t.at(6).isSpace())
        return false;
    *item = t;
    return true;
}

namespace {
// The customer's prices of the products `products` (a from-list entry of proddta.f4101 aliased
// d with imitm and imuom1).
void addCustomerPrices(SqlBuilder& q, qint64 customer, const QString& products)
{
    q.line(QStringLiteral("from   proddta.f0101 a"));
    q.line(QStringLiteral("join   ") + salesrules::CustomerPrices() + QStringLiteral(" p on p.mfan8 = a.aban8"));
    q.line(QStringLiteral("join   ") + products + QStringLiteral(" d on d.imitm = p.mfitm"));
    q.line(QStringLiteral("where  trim(a.abat1) = 'C'"));
    q.line(QStringLiteral("and    p.mfan8 = ") + q.bind(customer));
}
} // namespace

SqlBuilder PadItems(qint64 customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(p.mflitm) mflitm, f_get_item('18',p.mflitm) litmnm, p.mfdrqj, p.mffam, p.danga"));
    addCustomerPrices(q, customer,
                      QStringLiteral("(select imitm, imuom1 from proddta.f4101 where imglpt in ('QZ30','QZ40','QZ50') and imstkt <> 'O')"));
    q.line(QStringLiteral("order  by p.mflitm, p.mfmcu"));
    return q;
}

SqlBuilder PadPrice(qint64 customer, const QString& item)
{
    SqlBuilder q;
    q.line(QStringLiteral("select p.danga, d.imuom1"));
    const QString itemBind = q.bind(item);
    addCustomerPrices(q, customer,
                      QStringLiteral("(select imitm, imuom1 from proddta.f4101 where trim(imlitm) = ") + itemBind
                          + QStringLiteral(" and imstkt <> 'O')"));
    q.line(QStringLiteral("and    trim(p.mflitm) = ") + q.bind(item));
    q.line(QStringLiteral("order  by p.mfmcu"));
    return q;
}

} // namespace dailytools
