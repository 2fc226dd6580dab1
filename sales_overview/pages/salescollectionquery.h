#pragma once
// The statements of the sales and collection totals: the daily sales summary beside the daily
// collections and balances, the last aggregation day, the balances per customer or store, the
// customer picker of the realtime ledger and the forced balance correction.
#include "sale2filter.h"
#include "sqlbuilder.h"

class ServerCalendar;

namespace salescollection {

// The sales rows of the summary and, with `byProduct` false, the collection rows of the
// receivable summary for the same days (one result, "order by dgjj, an8"). Fields: dgjj (a date;
// absent by product), mcu, an8 (names), qzlitm (null on a collection row), qzuprc, qzuorg, qzitwt
// (scaled), qzatxa, qzstam, qzag, krag, kratxa, kratxn, krstam, krpaap, krenbl, kricu. By product
// the sales are summed per store, customer, item and unit price.
SqlBuilder TotalsQuery(const Sale2Filter& f, bool byProduct);

// Columns of the grid that TotalsQuery fills (Item: "입금" or "잔고" on a collection row).
namespace SalesCollectionColumn {
enum : int {
    Day = 1, Store = 2, Customer = 3, Item = 4, Price = 5, Quantity = 6, Weight = 7, Amount = 8, Vat = 9,
    SalesTotal = 10, SalesWithOther = 11, Cash = 12, Bills = 13, BillsPending = 14, BouncedBills = 15, Balance = 16,
    TurnoverDays = 17
};
}

// The latest day from ten days before the server's today on which the summary holds more than 30
// rows: one row, qzdgj a date or null.
SqlBuilder LastAggregationDayQuery(const ServerCalendar& calendar);

// Balances on the last day of the range. By customer: each customer's latest row on or before
// that day (dgjj, mcu, an8, krstam, krpaap, krenbl, kricu); by store: the non-zero latest
// balances summed per store (mcu, sums of krstam, krpaap, krenbl and the average of kricu).
SqlBuilder BalanceQuery(const Sale2Filter& f, bool byCustomer);
// Columns of the balance grid that BalanceQuery fills.
namespace BalanceColumn {
enum : int { Day = 1, Store = 2, Customer = 3, PendingBills = 4, BouncedBills = 5, Balance = 6, TurnoverDays = 7 };
}

// The customers of tesmar.custgb (of the user's groups when he has groups) whose name holds the
// text, ordered by name: 거래처, 거래처명.
SqlBuilder CustomerPickQuery(const QString& namePiece);

// The class of tesmar.code whose rows hold forced balances: 코드 the customer, 비고 the first day
// (Julian), 비고1 the balance.
inline constexpr const char* kForcedBalanceClass = "15";
// A balance row for which two or more forced-balance rows qualify (one row, kran8), or none.
SqlBuilder AmbiguousForcedBalanceQuery();
// Every balance row of a customer with a forced balance, from its first day on, takes that balance.
SqlBuilder ForcedBalanceUpdate();

// The realtime ledger's customer: a five-digit number, or a piece of the name; of the user's
// managed stores, and his own customers when he is tied to customer groups. Fields: an8, 거래처명.
SqlBuilder LedgerCustomerQuery(const QString& customer);

// The realtime ledger of one customer: the balance at the end of the month before last (제품코드
// "잔액"), then from the first day of last month every day's sales per item and tax code and every
// day's receipts ("입금", voided ones negative), "order by 일자, 제품코드". Fields: 일자 (a date),
// 제품코드, 제품명, 매출량, 매출액, 입금액, 잔액. Bulk lines of the last five days with an
// unprocessed EDI record are priced from its quantity at the customer's price, without VAT. The
// sales take the group and the salesman of the filter bar.
SqlBuilder LedgerQuery(qint64 an8, const ServerCalendar& calendar, const Sale2Filter& f);

// Columns of the ledger grids the page writes from LedgerQuery row by row (every row, and the
// rows of the chosen days with their total row); Quantity, Sales and Receipts side by side.
namespace LedgerColumn {
enum : int { No = 0, Day = 1, ItemCode = 2, ItemName = 3, Quantity = 4, Sales = 5, Receipts = 6, Balance = 7 };
}

} // namespace salescollection
