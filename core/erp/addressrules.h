#pragma once
// The rules of the ERP's address book that more than one window reads by.
#include "sqlbuilder.h"

#include <QString>

namespace erp {

// The address row in force of an address number: of the rows of proddta.f0116 that `alias`
// stands for, the one with the latest effective day (ALEFTB), so that each address number has
// one address. `an8Col` is the address number the row belongs to. The condition without its
// "and"/"where", for example
//   b.aleftb = (select max(af.aleftb) from proddta.f0116 af where af.alan8 = a.aban8)
QString AddressInForce(const QString& alias, const QString& an8Col);

// A business-unit column (CHAR, the code right-aligned) below the unit number `limit`, compared
// as text: a unit that holds anything but digits is never below, and no conversion can fail on it
// (the server may test a condition before the others, so to_number(trim(col)) would fail with
// ORA-01722 on any row whose unit holds a letter). A blank unit is not below either. The
// condition without its "and"/"where", for example
//   ltrim(trim(abmcu),'0123456789') is null and lpad(trim(abmcu),12,'0') < :b1
QString UnitBelow(SqlBuilder& q, const QString& col, qint64 limit);

} // namespace erp
