/*
 * Builds SQL text for the sales queries by putting column names or expressions into fixed
 * templates, so the database does all the arithmetic. Kilograms embeds the expression of
 * KilogramFactor, so a unit's weight is changed in one place. Arguments enter the text as they
 * are, without quoting, and have to be SQL expressions.
 */
#include "salesrules.h"

#include <QStringList>

namespace salesrules {

QString Vat(const QString& code, const QString& amount)
{
    return QStringLiteral("decode(trim(%1),'V',round(%2 * 0.1),0)").arg(code, amount);
}

QString KilogramFactor(const QString& unit)
{
    return QStringLiteral("decode(trim(%1),'KG',1,'EA',25,'EB',20,'EC',15,'ED',10)").arg(unit);
}

QString Kilograms(const QString& unit, const QString& quantity)
{
    // A stored quantity of 300 in 'EA' is 3 units: 300 * 25 / 100.0 = 75 kilograms.
    return QStringLiteral("(%1 * %2) / 100.0").arg(quantity, KilogramFactor(unit));
}

QString Quantity(const QString& col)
{
    return col + QStringLiteral(" / 100.0");
}

QString UnitPrice(const QString& col)
{
    return col + QStringLiteral(" / 10000.0");
}

QString CustomerPrices()
{
    // With a standard price of 1000, mffqt 5050 (50.50 won) and mfuorg 1000 (10 %), danga is
    // round(1150.5) = 1151 and insp is round(1100) + 50.5 = 1150.5.
    return QStringList{
        QStringLiteral("(select b.mfan8, b.mfitm, b.mflitm, b.mfmcu, b.mfdrqj, c.mfdrqj stddrqj, c.mffam,"),
        QStringLiteral("        b.mffqt / 100.0 mffqt, b.mfuorg / 100.0 mfuorg,"),
        QStringLiteral("        round(c.mffam + (b.mffqt / 100.0) + (c.mffam * (b.mfuorg / 10000.0))) danga,"),
        QStringLiteral("        round(c.mffam + (c.mffam * (b.mfuorg / 10000.0))) + (b.mffqt / 100.0) insp"),
        QStringLiteral(" from  (select x.* from proddta.f3460 x"),
        QStringLiteral("        join (select mfan8,mfitm,max(mfdrqj) mfdrqj from proddta.f3460 where mftypf = 'PE' "
                       "group by mfan8,mfitm) l"),
        QStringLiteral("          on l.mfan8 = x.mfan8 and l.mfitm = x.mfitm and l.mfdrqj = x.mfdrqj"),
        QStringLiteral("        where x.mftypf = 'PE') b"),
        QStringLiteral(" join  (select x.* from proddta.f3460 x"),
        QStringLiteral("        join (select mfitm,max(mfdrqj) mfdrqj from proddta.f3460 where mfan8 = 0 and mftypf = 'PS' "
                       "group by mfitm) l"),
        QStringLiteral("          on l.mfitm = x.mfitm and l.mfdrqj = x.mfdrqj"),
        QStringLiteral("        where x.mfan8 = 0 and x.mftypf = 'PS') c"),
        QStringLiteral("   on  b.mfmcu = c.mfmcu and b.mfitm = c.mfitm and b.mfdrqj >= c.mfdrqj)"),
    }.join(QStringLiteral("\r\n"));
}

} // namespace salesrules
