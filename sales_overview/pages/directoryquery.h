#pragma once
// The statements of page 7 "거래처주소": the customer directory with address, telephone and the
// price-print flag (and the last sale), the telephones of one customer, and the plant's list of
// customers with their price-print flag and its switch.
#include "sale2filter.h"
#include "sqlbuilder.h"

namespace directory {

// The store the directory never lists, and the first store code it lists only with the last
// sale (the plants and the stores above).
inline const QString kExcludedStore = QStringLiteral("12020");
inline constexpr qint64 kStoresBelow = 16010;
// The days since the last sale of a customer who never bought.
inline constexpr int kNoSaleDays = 9999;
// The plant's flag of a customer whose delivery statements print no unit price.
inline const QString kNoPriceFlag = QStringLiteral("IPN");

// The customers of the filter's scope listed in tesmar.custgb with a group and not hidden, whose
// first address line contains `address` (empty: any). Fields: abmcunm (the store's name), abtax,
// abtx2, abtxct (trimmed), absic (중단자, 대손자 or the code), aban8, abalph (trimmed), aladd4 (the
// six-character postal code as "123-456", else null), aladd1, aladd3 (trimmed), phone (the
// line-1 number, area code and number), abac08; with `lastSale` also trdj (the day of the last
// sale of kinds SO, SU, CO, CU in stages 502 to 912, null when none), and the stores from
// 16010 on. Ordered by store.
SqlBuilder Query(const Sale2Filter& f, const QString& address, bool lastSale);

// Columns of the grid that Query fills.
namespace CustomerDirectoryColumn {
enum : int {
    Store = 1, RegistrationCode = 2, ResidentNumber = 3, Kind = 4, Code = 5, Name = 6, PostalCode = 7, Address = 8,
    AddressDetail = 9, Distance = 10, Phone = 11, LastSale = 12, DaysSinceSale = 13, PricePrint = 14
};
}

// Every telephone of a customer: wpp (the type), tel (area code, a blank and the number).
SqlBuilder PhoneQuery(qint64 customer);

// Columns of the grid that PhoneQuery fills (one number a row from row 0 on).
namespace CustomerPhoneColumn {
enum : int { Type = 0, Number = 1 };
}

// The plant's customers: custcode, custname, abac8 (a blank for 'IPN', else "단가출력").
SqlBuilder PopListQuery();

// Columns of the grid that PopListQuery fills.
namespace PlantCustomerColumn {
enum : int { Code = 1, PricePrint = 2 };
}
// Sets (or, with `noPrice` false, removes) the flag 'IPN' of a plant customer.
SqlBuilder FlagUpdate(const QString& customer, bool noPrice);

} // namespace directory
