/*
 * Reads the supplier and order-number boxes and turns a PurchaseFilter into SQL conditions
 * appended to a statement being built. One public function serves the receipt lines, the other the
 * order lines with their landing rows; both hand their own column names to the same small helpers,
 * which write nothing for an empty value. The helpers' lines begin with "and", so a WHERE with a
 * first condition must already stand before them.
 */
#include "receiptfilter.h"

#include "numberformat.h"
#include "routines.h"

#include <QRegularExpression>


QVariant SupplierNumber(const QString& key)
{
    return ExactNumberValue(key);
}

std::optional<qint64> OrderNumber(const QString& text, bool* valid)
{
    // At most 18 digits keep the number inside qint64, whose largest value has 19, so the
    // conversion below cannot overflow: "+0012" gives 12, "12a" is refused.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    const QString t = text.trimmed();
    *valid = true;
    if (t.isEmpty())
        return std::nullopt;
    if (!whole.match(t).hasMatch()) {
        *valid = false;
        return std::nullopt;
    }
    return t.toLongLong();
}

namespace {
// The conditions both forms share, on the columns of their table.
void itemCode(SqlBuilder& q, const QString& pre, const QString& col, const PurchaseFilter& f)
{
    if (!f.item.isEmpty())
        q.line(pre + QStringLiteral("and    trim(%1) like ").arg(col) + q.like(f.item));
}

void itemName(SqlBuilder& q, const QString& pre, const QString& col, const PurchaseFilter& f)
{
    // The name is resolved to item codes through the item master; trimming both codes keeps their
    // padding from spoiling the match.
    if (!f.itemName.isEmpty())
        q.line(pre + QStringLiteral("and    trim(%1) in (select trim(imlitm) from proddta.f4101 where imdsc1 like ").arg(col)
               + q.like(f.itemName) + QStringLiteral(")"));
}

void supplier(SqlBuilder& q, const QString& pre, const QString& col, const PurchaseFilter& f)
{
    if (f.supplierKey.isEmpty())
        return;
    // A numeric key is compared for equality with the address number, so 6500 does not find 65006;
    // other text becomes a pattern on the supplier's name.
    if (const QVariant n = SupplierNumber(f.supplierKey); !n.isNull())
        q.line(pre + QStringLiteral("and    %1 = ").arg(col) + q.bind(n));
    else
        q.line(pre + QStringLiteral("and    %1 in (select aban8 from proddta.f0101 where trim(abalph) like ").arg(col)
               + q.like(f.supplierKey) + QStringLiteral(")"));
}

void lot(SqlBuilder& q, const QString& pre, const QString& col, const PurchaseFilter& f)
{
    if (!f.lot.isEmpty())
        q.line(pre + QStringLiteral("and    trim(%1) like ").arg(col) + q.like(f.lot));
}

void orderNo(SqlBuilder& q, const QString& pre, const QString& col, const PurchaseFilter& f)
{
    if (f.orderNo)
        q.line(pre + QStringLiteral("and    %1 = ").arg(col) + q.bind(*f.orderNo));
}
} // namespace

void AppendReceiptFilter(SqlBuilder& q, const PurchaseFilter& f, const ReceiptFilterForm& form)
{
    const QString& pre = form.indent;
    const QString date = form.date == ReceiptFilterForm::Date::Input ? QStringLiteral("prtrdj") : QStringLiteral("prdgl");
    // The period is written unconditionally, which supplies the WHERE that the optional conditions
    // below continue.
    q.line(pre + QStringLiteral("from   proddta.f43121 a"))
        .line(pre + QStringLiteral("join   proddta.f0101 b on b.aban8 = a.pran8"))
        .line(pre + QStringLiteral("where  %1 >= f_get_dj(").arg(date) + q.bind(f.fromNumber()) + QStringLiteral(")"))
        .line(pre + QStringLiteral("and    %1 <= f_get_dj(").arg(date) + q.bind(f.toNumber()) + QStringLiteral(")"));
    if (form.importOrdersOnly)
        q.line(pre + QStringLiteral("and    prdcto = 'OF'"));
    itemCode(q, pre, QStringLiteral("prlitm"), f);
    itemName(q, pre, QStringLiteral("prlitm"), f);
    supplier(q, pre, QStringLiteral("pran8"), f);
    lot(q, pre, QStringLiteral("prlotn"), f);
    orderNo(q, pre, QStringLiteral("prdoco"), f);
    // The receipt holds a carrier code, so the name is looked up in code list 41/P5; both codes
    // are trimmed because their padding may differ in width.
    if (!f.carrier.isEmpty())
        q.line(pre + QStringLiteral("and    trim(prprp5) in (select trim(drky) from prodctl.f0005 where drsy = '41  ' and drrt = 'P5' and trim(drdl01) like ")
               + q.like(f.carrier) + QStringLiteral(")"));
    if (f.orderType == PurchaseFilter::OrderType::OF)
        q.line(pre + QStringLiteral("and    prdcto = 'OF'"));
    else if (f.orderType == PurchaseFilter::OrderType::OP)
        q.line(pre + QStringLiteral("and    prdcto = 'OP'"));
    q.line(pre + QStringLiteral("and    prmatc = '1'"));
}

void AppendOrderLineFilter(SqlBuilder& q, const PurchaseFilter& f)
{
    const QString pre;
    // Here the period is converted to Julian numbers before binding, whereas the receipt form
    // leaves that to f_get_dj in the database.
    q.line(QStringLiteral("and    v1zxi141 >= ") + q.bind(qint64(ToJulian(f.from))))
        .line(QStringLiteral("and    v1zxi141 <= ") + q.bind(qint64(ToJulian(f.to))));
    orderNo(q, pre, QStringLiteral("pddoco"), f);
    itemCode(q, pre, QStringLiteral("pdlitm"), f);
    itemName(q, pre, QStringLiteral("pdlitm"), f);
    supplier(q, pre, QStringLiteral("pdan8"), f);
    lot(q, pre, QStringLiteral("pdlotn"), f);
}
