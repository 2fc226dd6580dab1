#include "addressrules.h"

namespace erp {

QString AddressInForce(const QString& alias, const QString& an8Col)
{
    return alias + QStringLiteral(".aleftb = (select max(af.aleftb) from proddta.f0116 af where af.alan8 = ") + an8Col
           + QLatin1Char(')');
}

QString UnitBelow(SqlBuilder& q, const QString& col, qint64 limit)
{
    const QString unit = QStringLiteral("trim(") + col + QLatin1Char(')');
    return QStringLiteral("ltrim(") + unit + QStringLiteral(",'0123456789') is null and lpad(") + unit
           + QStringLiteral(",12,'0') < ") + q.bind(QString::number(limit).rightJustified(12, QLatin1Char('0')));
}

} // namespace erp
