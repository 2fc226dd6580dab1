#pragma once
// The statements of the sales status pages: what each page reads and writes, by page.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>

class RecordSet;
class ServerCalendar;
struct SalesStatusFilter;

namespace expectedorders {

constexpr int kDaysBack = 45;      // the days looked at
constexpr int kCustomers = 30;     // the largest customers by weight
// The distinct order days (거래처, 거래처명, 제품, 제품명, 주문일) of the 30 customers who bought the
// most kilograms over the calendar's last 45 days (ties by customer number), of their 'SO' lines in
// status 502 to 912 from the Julian day `base` on.
SqlBuilder OrderDaysQuery(const ServerCalendar& calendar, qint64 base);
// Columns of the grid filled from OrderDaysQuery (one row per order pair of PairsOf).
namespace ExpectedOrderColumn {
enum : int {
    Customer = 1, CustomerName = 2, Item = 3, ItemName = 4, FirstOrder = 5, LastOrder = 6, OrderDays = 7,
    Span = 8, AverageSpan = 9, SinceLast = 10, ExpectedDay = 11
};
}
// A customer's lines of an item from `base` on, newest first: 거래처, 거래처명, 제품, 제품명, 주문일, 주문량.
SqlBuilder DetailQuery(qint64 base, qint64 customer, const QString& item);
// Columns of the grid that DetailQuery fills.
namespace OrderDetailColumn {
enum : int { Customer = 1, CustomerName = 2, Item = 3, ItemName = 4, Day = 5, Quantity = 6 };
}

} // namespace expectedorders

namespace baddebt {

// The register's table.
inline const QString kTable = QStringLiteral("tesmar.임시대손관리");

// The name of an ERP customer (address type 'C'): nm.
SqlBuilder CustomerName(qint64 customer);
// A registered customer's base row: nm (the customer's name), 기준금액, 기준일.
SqlBuilder RegisteredCustomer(qint64 customer);
// The register's rows narrowed by the filter's store (the customer's office, or else the user's
// managed stores) and customer; with `latestOnly` each customer's rows of its latest day only.
// In the order of customer and day.
SqlBuilder Query(const SalesStatusFilter& filter, bool latestOnly);
// Columns of the grid that Query fills (the Plain columns the unformatted figures for the sheet).
namespace BadDebtColumn {
enum : int {
    No = 0, Region = 1, CustomerName = 2, Customer = 3, StopDay = 4, BaseAmount = 5, DepositDay = 6, Deposit = 7,
    DepositPlain = 8, Balance = 9, BalancePlain = 10, Note = 11
};
}
// The base row of a customer: stop date `day` ('yyyymmdd') and the amount outstanding, the
// exact decimal text the user typed (ReadAmount).
SqlBuilder InsertBase(qint64 customer, const QString& day, const QString& amount);
// The customer's base row, read and locked inside the save.
SqlBuilder LockBase(qint64 customer);
// The customer's deposit rows of a day (never the base row).
SqlBuilder DeleteDeposits(qint64 customer, const QString& day);
// A deposit with the balance left after it: the base amount less the deposits from the stop date
// to the day, this one included. The amount is the exact decimal text the user typed.
SqlBuilder InsertDeposit(qint64 customer, const QString& day, const QString& amount, const QString& note);
// The balances of the customer's deposits after the day, worked out again.
SqlBuilder UpdateLaterBalances(qint64 customer, const QString& day);
// The deposits to post into the receivable summary, of customers with a base row: every one, or
// those of the customer number or name piece typed; in the order of customer and day.
SqlBuilder PostedDeposits(const QString& customer);
// The rows of the customer's summary on a day (Julian).
SqlBuilder SummaryRowsOfDay(qint64 customer, qint64 julianDay);
// The posting of a deposit of `amount` on `day` ('yyyymmdd', Julian `julianDay`): the day's rows
// take the amount as their cash collection and the balance after it.
SqlBuilder PostOnDay(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount);
// A day without rows: one row per row of the customer's latest earlier day, stamped by the writer.
struct PostStamp {
    QString user;
    qint64 julianDay = 0;   // the server's day
    int time = 0;           // hhmmss
};
SqlBuilder PostNewDay(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount,
                      const PostStamp& stamp);
// The balance after the deposit on every later day of the customer.
SqlBuilder PostLaterDays(qint64 customer, const QString& day, qint64 julianDay, const QVariant& amount);

} // namespace baddebt

namespace coopdaily {

// The co-op's lines of every order type in the days (both included), status 502 to 912, with the
// first delivery instruction of their order, summed per day, order, instruction, vehicle, item,
// description, unit and price. It asks for no order.
SqlBuilder Query(const QDate& start, const QDate& end, int coop);

} // namespace coopdaily

namespace coopsales {

// The poultry co-op's customer number.
constexpr int kPoultryCoop = 33033;

// The co-op's lines of every order type in the days, status 502 to 912, summed per day, order,
// ship-to, vehicle, item, description, unit and price. It asks for no order.
SqlBuilder Query(const QDate& start, const QDate& end);
// Columns of the grid that Query fills.
namespace CoopSalesColumn {
enum : int { Day = 1, Order = 2, ShipTo = 3, Vehicle = 4, Item = 5, ItemName = 6, Price = 7, Quantity = 8, Unit = 9, Amount = 10 };
}

} // namespace coopsales

namespace dailyclosing {

// The statement of the order lines: order date (as a date), order number, type, last and next
// status, narrowed by the filter's dates, order kind and stage, store (or else the user's
// managed stores), customer and item. It asks for no order.
SqlBuilder Query(const SalesStatusFilter& filter);
// Columns of the grid that Query fills.
namespace DailyClosingColumn {
enum : int { Day = 1, Order = 2, OrderType = 3, Status = 4, NextStatus = 5 };
}

} // namespace dailyclosing

namespace discountrate {

// The customers of the options: 소백 (32001 to 32004) and 오성.
constexpr int kSobaekFirst = 32001;
constexpr int kSobaekLast = 32004;
constexpr int kOsung = 42120;
// The store the summary leaves out.
inline constexpr const char* kLeftOutStore = "13010";

enum class Customers { Sobaek, Osung, Others, All };
// Months and stores of the days: kilograms, standard amount, sales and rate.
SqlBuilder MonthsQuery(const QDate& start, const QDate& end);
// Columns of the grid that MonthsQuery fills.
namespace DiscountMonthColumn {
enum : int { Month = 1, Store = 2, StoreName = 3, Weight = 4, StandardAmount = 5, Sales = 6, Rate = 7 };
}
// The store's products over the days.
SqlBuilder ProductsQuery(const QDate& start, const QDate& end, const QString& store);
// Columns of the grid that ProductsQuery fills.
namespace DiscountProductColumn {
enum : int {
    Store = 1, StoreName = 2, Month = 3, Item = 4, ItemName = 5, Quantity = 6, Unit = 7, Weight = 8,
    StandardAmount = 9, Sales = 10, Rate = 11
};
}
// The order lines of the store and product per customer and price, narrowed by the option.
SqlBuilder LinesQuery(const QDate& start, const QDate& end, const QString& store, const QString& product,
                      Customers customers);
// Columns of the grid that LinesQuery fills.
namespace DiscountLineColumn {
enum : int {
    Store = 1, Customer = 2, Item = 3, Quantity = 4, Unit = 5, Price = 6, Weight = 7, Amount = 8, PriceDay = 9,
    StandardPrice = 10
};
}

} // namespace discountrate

namespace etax {

// The values the picked day and the month-end choice give the query.
struct SheetDates {
    QDate start;          // the first day of the picked month
    QDate end;            // its last day, or the picked day
    int ledgerYear = 0;   // the picked year's last two digits (2009: 9)
    int period = 0;       // the picked month
    QString issueText;    // the picked day, yyyymmdd
    QString endDay;       // the end's day, two digits
};
// The ledger's posted invoices of the month with their buyers. `feed`: the invoices of business
// unit 18000 summed per invoice, each with its customer's first order line of the start to the
// end as item text; else one row per ledger row of the other units with its remark. By customer,
// invoice number and date.
SqlBuilder SheetQuery(const SheetDates& dates, bool feed);
// Columns of the sheet that SheetQuery fills (the others stay empty): the supplier, the buyer,
// the invoice's amounts, its first item line and the receipt code.
namespace EtaxSheetColumn {
enum : int {
    Kind = 1, IssueDay = 2, SupplierRegNo = 3, SupplierName = 5, SupplierRep = 6, SupplierAddress = 7,
    SupplierBizType = 8, SupplierBizItem = 9, SupplierEmail = 10, BuyerRegNo = 11, BuyerName = 13, BuyerRep = 14,
    BuyerAddress = 15, BuyerBizType = 16, BuyerBizItem = 17, BuyerEmail = 18, Supply = 20, Tax = 21, LineDay = 23,
    LineItem = 24, LineSupply = 28, LineTax = 29, ReceiptCode = 59
};
}

} // namespace etax

namespace feedbin {

// Every installation of a customer whose address-book category 09 is "F", with the kilograms of
// its customer's bulk order lines since the installation day counted once (summed per
// installation before the customer master joins); one row per installation and ERP copy, by
// customer and day. Fields: 거래처, nm, 설치일, 수량, 설치금액, 비고, amt, aimaxo, curamt, diffamt.
SqlBuilder ListQuery();
// Columns of the grid that ListQuery fills (OrderedTwice: twice the kilograms ordered since the
// installation; ErpBalance: the ERP's copy).
namespace FeedBinColumn {
enum : int {
    Customer = 1, CustomerName = 2, Installed = 3, Count = 4, InstalledAmount = 5, OrderedTwice = 6, Balance = 7,
    ErpBalance = 8, Difference = 9, Remark = 10
};
}
// A customer's balance as the orders give it: the sum over its installations of the installed
// amount less twice the kilograms ordered since each.
struct Balance {
    qint64 customer = 0;
    QVariant amount;   // as the query gives it, bound unchanged
};
// The feed-bin customers whose ERP copy (any company's row) differs from their computed balance.
// Fields: 거래처, realamt.
SqlBuilder DifferingQuery();
// Sets the copy of every company's row of a customer.
SqlBuilder SetBalance(const Balance& b);

} // namespace feedbin

namespace groupsales {

// The customer whose orders name their sub-customers in the first delivery instruction.
constexpr int kGrapeBeefCustomer = 44155;

// The lines of the customers of the user's groups (every customer with a group row when he has
// none) in the filter's days, status 502 to 912, narrowed by the customer, the store (or else the
// customers of the user's managed stores) and a piece of the delivery instruction.
SqlBuilder Query(const SalesStatusFilter& filter, const QString& instruction);
// Columns of the grid that Query fills (Instruction: the customer or the delivery instruction).
namespace GroupLineColumn {
enum : int {
    Day = 1, Order = 2, Instruction = 3, Vehicle = 4, Item = 5, ItemName = 6, Description = 7, Price = 8, Quantity = 9,
    Unit = 10, Supply = 11, Vat = 12, Total = 13, Customer = 14, CustomerName = 15
};
}
// The grape-beef customer's ordered kilograms per sub-customer and unit in the days, narrowed by
// a piece of the sub-customer's name.
SqlBuilder PanelQuery(const QDate& start, const QDate& end, const QString& name);
// Columns of the grid that PanelQuery fills (WeightPlain: the weight unformatted, in white).
namespace GroupPanelColumn {
enum : int { Customer = 1, Weight = 2, WeightPlain = 3 };
}

} // namespace groupsales

namespace ledgerimport {

// The twelve ledger columns, in the table's order; grid columns 1 to 12 of the import grid.
extern const char* const kColumns[12];
// The position of the item among them (stored as text; the other eleven are numbers).
constexpr int kItemColumn = 2;
// Columns of the grid a sheet is loaded into: the sheet's column A, then the twelve ledger columns
// in kColumns' order.
namespace LedgerSheetColumn {
enum : int {
    SheetA = 0, Customer = 1, Day = 2, Item = 3, Price = 4, Quantity = 5, Supply = 6, Vat = 7, Cash = 8, Bills = 9,
    Credit = 10, OpenBills = 11, QuantityKg = 12
};
}

// The stored lines of the days (yyyymmdd, both inclusive) and the customer (a five-digit number,
// or a piece of the name of the address book's customers; empty: every customer), each with its
// row identity first ("rid"), then the twelve columns.
SqlBuilder ListQuery(const QDate& start, const QDate& end, const QString& customer);
// Columns of the grid that ListQuery fills: the delete mark ("X"), then the twelve columns in
// kColumns' order.
namespace StoredLedgerColumn {
enum : int {
    Mark = 1, Customer = 2, Day = 3, Item = 4, Price = 5, Quantity = 6, Supply = 7, Vat = 8, Cash = 9, Bills = 10,
    Credit = 11, OpenBills = 12, QuantityKg = 13
};
}
// One line's insert, naming the twelve columns; its values are bound in their order and rebound
// for each line.
SqlBuilder InsertLine();
// Deletes one stored line by its row identity.
SqlBuilder DeleteLine(const QVariant& rowId);

} // namespace ledgerimport

namespace plantcustomers {

// The customer code typed: trimmed; numeric only when it is digits.
QString CodeOf(const QString& typed);
bool IsNumericCode(const QString& code);
// A numeric code as the create writes it, the number without leading zeros ("045024" is 45024),
// so the list and the create's check find what the create wrote; a number too long for an
// address number stays as typed.
QString StoredCode(const QString& code);

// The plant customers: the one of a numeric code, else every one.
SqlBuilder List(const QString& code);
// Columns of the grid that List fills.
namespace PlantCustomerColumn {
enum : int { Code = 1, Name = 2, RegistrationNumber = 3 };
}
// How many plant customers have the code.
SqlBuilder Count(const QString& code);
// The ERP customer of an address number of the range (29999 < number < 70000) with its address in
// force: number, name, compressed name, address, the number to store (a 14-character resident
// number masked after its 8th character) and the category code 08. None without an address row.
SqlBuilder ErpCustomer(qint64 an8);
// The plant customer made from that ERP row (every column named).
SqlBuilder Insert(const RecordSet& erpRow);
SqlBuilder Delete(const QString& code);
// Every ERP customer of the range with its address in force: number and address, by number.
SqlBuilder ErpAddresses();
// One customer's address, or number, set; the values are bound as "new_value" and
// "customer_code", so that one statement serves every customer.
SqlBuilder UpdateAddress(const QString& code, const QString& address);
SqlBuilder UpdateNumber(const QString& code, const QString& number);

} // namespace plantcustomers

namespace popresend {

// The ERP's sent lines of the order from the day `julianToday` on.
SqlBuilder ErpLines(qint64 order, qint64 julianToday);
// The plant's lines of the order from that day on.
SqlBuilder PlantLines(qint64 order, qint64 julianToday);
// Columns of the grids that ErpLines and PlantLines fill (the plant's up to Item): the choice
// ("선택") first.
namespace ResendLineColumn {
enum : int {
    Choice = 1, Day = 2, Order = 3, Line = 4, Customer = 5, Item = 6, ItemName = 7, Weight = 8, Unit = 9,
    Sent = 10, StoredLine = 11
};
}
// The plant's copies of a line (its plain number).
SqlBuilder PlantLineCount(qint64 order, qint64 line, qint64 julianToday);
// The sent flag of an ERP line (stored number) cleared.
SqlBuilder ClearLine(qint64 order, qint64 storedLine);
// The sent flag of the order's EDI headers cleared.
SqlBuilder ClearOrder(qint64 order);
// The orders of the days with freight and no vehicle, one row per line in the status range.
SqlBuilder FreightWithoutVehicle(const QDate& start, const QDate& end);
// Columns of the grid that FreightWithoutVehicle fills.
namespace FreightColumn {
enum : int { Order = 1, Day = 2 };
}

} // namespace popresend

namespace priceexpiry {

// The boxes of the page, read when a button is pressed.
struct Filter {
    QDate expiry;                 // Dtp82: the expiry the prices carry now
    QStringList storesLeftOut;    // Txt81
    QStringList storesKept;       // Txt82 (empty: every store)
    QString itemPrefix;           // TxtLitm, trimmed, in capitals
    QStringList customers;        // TxtCust (empty: every customer)
};
// The prices of the filter with their store, customer and dates.
SqlBuilder ListQuery(const Filter& f);
// Columns of the grid that ListQuery fills.
namespace PriceExpiryColumn {
enum : int { Item = 1, Store = 2, StoreName = 3, Customer = 4, CustomerName = 5, Effective = 6, Expiry = 7, Price = 8 };
}
// The expiry of exactly the listed prices set to the day before `raise`.
SqlBuilder MoveExpiry(const Filter& f, const QDate& raise);

} // namespace priceexpiry

namespace yearsales {

// The twelve months before the month of `start`: the first day of the month twelve months back
// and the last day of the month before.
struct Months {
    QDate first;
    QDate last;
};
Months MonthsBefore(const QDate& start);

// The daily sales summary of the months, one row per calendar month: 판매월 ('yyyy/mm'), 판매량
// (kilograms) and 공급가 (supply value), in the order of the month.
SqlBuilder Query(const QDate& start);
// Columns of the grid that Query fills.
namespace YearSalesColumn {
enum : int { Month = 1, Weight = 2, Supply = 3 };
}

} // namespace yearsales
