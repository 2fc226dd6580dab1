#pragma once
// The rules of the ERP's address book that more than one window reads by.
#include <QString>

namespace erp {

// The address row in force of an address number: of the rows of proddta.f0116 that `alias`
// stands for, the one with the latest effective day (ALEFTB), so that each address number has
// one address. `an8Col` is the address number the row belongs to. The condition without its
// "and"/"where", for example
//   b.aleftb = (select max(af.aleftb) from proddta.f0116 af where af.alan8 = a.aban8)
QString AddressInForce(const QString& alias, const QString& an8Col);

// The width, in the server's bytes, of the explanation of a voucher's distribution line (VNEXA),
// which takes the name of a card voucher's merchant and of a sales invoice's customer.
constexpr int kVoucherNameWidth = 30;

} // namespace erp
