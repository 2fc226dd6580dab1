#pragma once
// The statements of the small tools of page 0: the check of movements whose transaction date
// differs from their GL date and its correction, the orders of the delivery customer without a
// vehicle, and the order pad's items and price of a customer.
#include "sqlbuilder.h"

#include <QDate>

namespace dailytools {

// The customer whose orders must name a delivery vehicle.
inline constexpr qint64 kDeliveryCustomer = 42120;

// The RI and SO movements of the item ledger dated from `from` to `to` whose transaction date
// differs from their GL date, but those marked 'X': ildoco, an8, litm, trdj, dgl (null when the
// GL date gives no day), wt (kilograms).
SqlBuilder DateCheck(const QDate& from, const QDate& to);
// Columns of the date-check grid that DateCheck fills.
namespace DateCheckColumn {
enum : int { Order = 1, Customer = 2, Item = 3, Day = 4, GlDay = 5, Weight = 6 };
}

// The corrections of the transaction dates to the GL dates, from the Julian day `from` to `to`:
// the order lines (sdtrdj and sdaddj) and the RI and SO movements not marked 'X' (iltrdj). Rows
// without a GL date (0 or none) keep their dates.
SqlBuilder OrderLineDateFix(qint64 from, qint64 to);
SqlBuilder LedgerDateFix(qint64 from, qint64 to);

// The orders of the delivery customer dated from `from` to `to` without a vehicle: shdoco,
// shan8, shtrdj (the day).
SqlBuilder VehicleErrors(const QDate& from, const QDate& to);
// Columns of the grid that VehicleErrors fills.
namespace VehicleErrorColumn {
enum : int { Order = 1, Customer = 2, Day = 3 };
}

// The order pad: whether a typed customer is a customer number (five digits first) and a typed
// item an item code (seven characters first, the seventh not a blank); the value they stand for.
bool PadCustomer(const QString& text, qint64* customer);
bool PadItem(const QString& text, QString* item);
// The items of the products (QZ30 to QZ50, not of stocking type 'O') the customer has a price
// for: mflitm (trimmed), litmnm, mfdrqj, mffam, danga; ordered by item.
SqlBuilder PadItems(qint64 customer);
// The customer's price of an item not of stocking type 'O': danga, imuom1.
SqlBuilder PadPrice(qint64 customer, const QString& item);

} // namespace dailytools
