#pragma once
// The statements of the daily order lines: the quick list straight from the order lines, the
// full list with the ordered quantity, the plant transfer and the weighing, and the orders on
// hold of the head office's business unit.
#include "sale2filter.h"
#include "sqlbuilder.h"

namespace dailysales {

// The business unit whose orders on hold the hold-order list shows.
inline constexpr const char* kHoldBusinessUnit = "18000";
// The role tag of gEtc1 by which a user's store filters on the customer's own business unit
// instead of the order's.
inline constexpr const char16_t* kByCustomerStoreTag = u"예전거래처";

// Quick list: one row per order line with its status ("last/next"), or with `withStatus` false
// the lines of one order, item, price, unit and tax code summed into one row with a blank status
// and the VAT on their sum. Fields: sdtrdj (a date), sddoco, sddcto, sdemcu1, sdemcu (the unit's
// name), sdan8, usnm, sdcars, sdlitm, sddsc1, sduprc, stcd, wt, sduom, sdaexp, tax1.
SqlBuilder QuickQuery(const Sale2Filter& f, bool withStatus);

// Columns of the grid that QuickQuery fills.
namespace DailyQuickColumn {
enum : int {
    Day = 1, Order = 2, OrderType = 3, Status = 4, StoreCode = 5, StoreName = 6, Customer = 7,
    CustomerName = 8, Vehicle = 9, ItemCode = 10, ItemName = 11, Price = 12, Weight = 13, Unit = 14,
    Amount = 15, Vat = 16, Total = 17
};
}

// Full list: summed lines (kept apart by status with `oldStatus`, then sdlttr holds
// "last / next") with qty, the quantity of the line's step from 520 to 524 in units; weight, that
// quantity in kilograms; the EDI header sydoco, the shipping date syaddj (shipj its Julian number,
// trdj the line's) and time syadtm.
// `byCustomerStore`: the store filters on the customer's business unit (abmcu) of the address
// book. The region applies to the order's business unit, with or without a store.
SqlBuilder FullQuery(const Sale2Filter& f, bool oldStatus, bool byCustomerStore);

// Columns of the grid that FullQuery (and HoldQuery) fills.
namespace DailyFullColumn {
enum : int {
    Day = 1, Order = 2, Status = 3, Store = 4, Customer = 5, CustomerName = 6, Vehicle = 7,
    OrderType = 8, ItemCode = 9, Price = 10, Ordered = 11, Shipped = 12, Unit = 13, Amount = 14,
    Vat = 15, Total = 16, ShipDay = 17, ShipTime = 18, ItemName = 19
};
}

// Orders on hold: lines of kHoldBusinessUnit in status 502 to 524 of the date range, for the
// customers (from 30000) of the user's managed stores; no other filter applies. The fields of the
// full list, without EDI marks and with an ordered weight of 0.
SqlBuilder HoldQuery(const Sale2Filter& f);

} // namespace dailysales
