#pragma once
// The statement of page 1 "월별영업현황": monthly sales and collections per customer.
#include "sale2filter.h"
#include "sqlbuilder.h"

class ServerCalendar;

namespace monthlysales {

// The statement of the last `months` complete months before the server's month: per customer,
// month ("yyyy/mm") and store the sales of the daily summary, the collections of the balance
// table and the balance rows of the month ends, merged into one row. Fields: dgjj, mcum, mcu,
// an8m, an8, qzitwt (kg), qzatxa, qzstam, qzag, kratxa, kratxn, krstam, krpaap, krenbl, kricu.
// Bad-debt customers ('D') are left out; the customer, group, salesman, store (or managed
// stores) and the fixed store list of the region narrow the rows.
SqlBuilder Query(const Sale2Filter& f, int months, const ServerCalendar& cal);

// Columns of the grid that Query fills.
namespace MonthlySalesColumn {
enum : int {
    Store = 1, Customer = 2, CustomerName = 3, Month = 4, Weight = 5, Amount = 6, Vat = 7, Total = 8, Cash = 9,
    Bills = 10, Collected = 11, BillsPending = 12, BouncedBills = 13, Receivable = 14, TurnoverDays = 15
};
}

} // namespace monthlysales
