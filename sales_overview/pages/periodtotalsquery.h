#pragma once
// The statements of the period totals: the sales of the order lines and the receipts of the
// period summed per store, per salesman or per store and customer, and the credit line of one
// customer.
#include "decimal.h"
#include "sale2filter.h"
#include "sqlbuilder.h"

#include <QStringList>

class ServerCalendar;

namespace periodtotals {

// What the rows are summed by.
enum class Level {
    Stores,      // fields sdemcu (trimmed), sdemcum (a blank and the name)
    Salesmen,    // 담당자, 이름 (customers without a salesman form one row, the last)
    Customers,   // sdemcum, sdan8n, sdan8 (ordered by store name and customer name)
};

// Which stores and salesmen a statement takes, beyond the filter bar's other values.
struct Scope {
    QString store;              // a store code: trim(sdemcu), trim(abmcu) equal to it
    bool managedStores = true;  // without a store: the user's managed stores
    QString region;             // the fixed store list of a region ("01" to "05"), both halves
    bool bySalesman = false;    // the salesman of a salesman row (`salesman`, an empty one matches nobody)
    QString salesman;
};

// The period's sales (by the order line's store) and receipts (by the customer's home store)
// of the customers of tesmar.custgb, from DTPicker1 to DTPicker2. Fields besides the keys: wt
// (kg, null without a known unit), sdaexp, tax1, hap, cash, credit, iphap (not for Customers).
SqlBuilder Query(const Sale2Filter& f, Level level, const Scope& scope);

// Columns of the grid that Query fills by stores or salesmen (Key: the store code or the salesman's
// number, Name: the store's or the salesman's name).
namespace PeriodTotalsColumn {
enum : int {
    Day = 1, Key = 2, Name = 3, Weight = 4, Amount = 5, Vat = 6, Total = 7, Cash = 8, Bills = 9, Received = 10
};
}

// Columns of the grid that Query fills by customers.
namespace PeriodCustomerColumn {
enum : int {
    Store = 1, CustomerName = 2, Weight = 3, Amount = 4, Vat = 5, Total = 6, Cash = 7, Bills = 8, Received = 9,
    Customer = 10
};
}

// This month by customer group: per group (그룹, 비고 its label) the weight of `day` (awt1, awt2
// rounded to thousands) and from `start` to `day` (bwt1, bwt2) with the sales and VAT (hap,
// rounded to thousands; samples SJ and CJ weigh but bring no amount), ordered by the label.
// Customers without a group row drop out; the salesman applies, no store does.
SqlBuilder MonthByGroup(const Sale2Filter& f, const QDate& start, const QDate& day);

// Columns of the grid that MonthByGroup fills.
namespace MonthByGroupColumn {
enum : int { Group = 1, DayWeight = 2, DayRounded = 3, MonthWeight = 4, MonthRounded = 5, MonthTotal = 6 };
}

// The credit line of a customer: the balance of last month's end, this month's sales of every
// tax code with their VAT, this month's valid receipts, and the credit limit.
struct CreditLine {
    Decimal receivable;   // balance + sales - receipts
    Decimal limit;        // 0 without a limit row
};
CreditLine ReadCreditLine(qint64 an8, const ServerCalendar& cal);

} // namespace periodtotals
