#include "addressrules.h"

namespace erp {

QString AddressInForce(const QString& alias, const QString& an8Col)
{
    return alias + QStringLiteral(".aleftb = (select max(af.aleftb) from proddta.f0116 af where af.alan8 = ") + an8Col
           + QLatin1Char(')');
}

} // namespace erp
