#pragma once
// The statement of the realtime receivables: per customer the balance of the last closing, the
// sales and receipts since, the open bills and the credit limit.
#include "decimal.h"
#include "sale2filter.h"
#include "sqlbuilder.h"

class ServerCalendar;

namespace receivables {

// The customers the list covers, and those whose credit limits it reads.
inline constexpr qint64 kFirstCustomer = 30001;
inline constexpr qint64 kLastCustomer = 60001;
inline constexpr qint64 kLimitsAbove = 30000;

struct Options {
    bool stopped = true;               // ChkJ: customers marked 'J'
    bool ordinary = true;              // ChkN: customers whose status is ten blanks
    bool zeroIncluded = true;          // Chk0w: receivables of 0 (without bills) listed too
    bool fromMonthBeforeLast = false;  // ChkErr: the opening from the closing of the month before last
    bool thisMonthOnly = false;        // Chk당월: sales and receipts up to this month's last day
};

// Fields: aban8, abalph, abmcu (trimmed), abmcun, absic, krenbl, amt, ryckam, fryckam, cnt,
// aiacl (null without a limit row). With neither `stopped` nor `ordinary` there is nothing to
// ask: the empty statement.
SqlBuilder Query(const Sale2Filter& f, const Options& o, const ServerCalendar& cal);

// Columns of the grid that Query fills. Each amount's column is followed by its companion, the
// amount in hundreds by which it sorts.
namespace ReceivablesColumn {
enum : int {
    Customer = 1, CustomerName = 2, Store = 3, StoreName = 4, Kind = 5, Opening = 6, Sales = 8, Receipts = 10,
    WithoutBills = 12, OpenBills = 14, Count = 16, WithBills = 17, Limit = 19, OverLimit = 21
};
}

// The final bad debts ('K5 ' entries of proddta.f0150 whose amount text is above '1') of the
// customers in the user's scope: abmcu, mcu, maan8, nm, dt, amt (the amount as its text),
// mauser, dt1, maupmt; ordered by store and customer.
SqlBuilder BadDebtQuery(const Sale2Filter& f);
// Columns of the bad-debt grid that BadDebtQuery fills (the amount followed by its companion).
namespace BadDebtColumn {
enum : int {
    DeptCode = 1, DeptName = 2, Customer = 3, CustomerName = 4, Day = 5, Amount = 6, AmountSort = 7, EnteredBy = 8,
    EnteredOn = 9, EnteredAt = 10
};
}
// The amount of a bad-debt entry: only a text of digits (blanks around) is one.
bool BadDebtAmount(const QString& text, Decimal* amount);

} // namespace receivables
