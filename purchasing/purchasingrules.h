#pragma once
// The statements of the purchasing pages, with the rules they are built by.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct PurchaseFilter;

// The suppliers of the filter bar's list: number and name of the address-book rows of business
// unit 16010, by name and number.
SqlBuilder SupplierList();

// The days of the ledger's month: its first and last day as ERP Julian numbers, and its year.
// Only the year and month of `picked` count.
struct LedgerMonth {
    int year = 0;
    int month = 0;
    qint64 firstDay = 0;
    qint64 lastDay = 0;
};
LedgerMonth LedgerMonthOf(const QDate& picked);
// The balance at the start of month `month` (1 to 12) as the yearly balance table keeps it: the
// quantity brought forward into the year plus the movements of the months before, "(...) 재고".
QString OpeningBalanceColumn(int month);

// The import orders page (오더별): the lines of 'OF' orders with each landing row whose arrival date lies in
// the period, under the order-line filters, by order number.
SqlBuilder ImportOrdersStatement(const PurchaseFilter& filter);
// Columns of the grid that ImportOrdersStatement fills.
namespace ImportOrderColumn {
enum : int {
    Order = 1, Material = 2, MaterialName = 3, Lot = 4, Supplier = 5, SupplierName = 6, Quantity = 7, UnitCost = 8,
    Total = 9, Stevedore = 10, StevedoreName = 11, Arrival = 12, Declared = 13
};
}
// The monthly ledger page (월별 수불): one row per item, lot and day with movements in the month of `picked`,
// the balance before and after the day and the day's sums per movement kind (quantities times
// 100), by day, item and lot.
SqlBuilder LedgerStatement(const QDate& picked, const QStringList& items);
// Columns of the grid that LedgerStatement fills, a column per movement kind, and of the grid
// that shows the movements summed into receipts and issues (its first four the same).
namespace StockLedgerColumn {
enum : int {
    Day = 1, Item = 2, Vessel = 3, Opening = 4, Received = 5, Input = 6, InputAdjustment = 7, Scrapped = 8,
    PurchaseAdjustment = 9, UnloadAdjustment = 10, Stocktake = 11, Closing = 12
};
}
namespace StockLedgerSumColumn {
enum : int { Day = 1, Item = 2, Vessel = 3, Opening = 4, Received = 5, Issued = 6, Closing = 7 };
}
// The lots page: the bill-of-lading totals of the 'OF' orders (narrowed by the order
// number alone) joined to their receipts per lot, month, order, supplier, unit, supplier category
// and tax code under the window's receipt conditions; by lot (receipts without lot last) and month.
SqlBuilder LotsStatement(const PurchaseFilter& filter);
// Columns of the grid that LotsStatement fills.
namespace LotColumn {
enum : int {
    Order = 1, BillDay = 2, Month = 3, Lot = 4, Supplier = 5, BillQuantity = 6, Invoiced = 7, Weighed = 8,
    Difference = 9, Vat = 10, Amount = 11, Total = 12, BillAmount = 13
};
}
// The receipt lines page: the lines of the period (on the input date when `byInputDate`) under
// the window's filters, in the order of the compared date and the order number.
SqlBuilder ReceiptLinesStatement(const PurchaseFilter& filter, bool byInputDate);
// Columns of the grid that ReceiptLinesStatement fills.
namespace ReceiptLineColumn {
enum : int {
    Order = 1, OrderType = 2, Supplier = 3, SupplierName = 4, Item = 5, ItemName = 6, ReceiptDay = 7, InputDay = 8,
    Lot = 9, Carrier = 10, Freight = 11, FreightVat = 12, FreightWithVat = 13, Invoiced = 14, Weighed = 15,
    Difference = 16, Unit = 17, Price = 18, Vat = 19, Amount = 20
};
}
// The suppliers page: the suppliers of business unit 16010 with their first telephone number,
// under the address and supplier filters, by supplier number.
SqlBuilder SupplierDirectoryStatement(const QString& address, const QString& supplierText);
