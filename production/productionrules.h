#pragma once
// The production team's rules that need no widgets: the statements its pages run, with the
// options and figures they are built from.
#include "querycontext.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// ---- The window's lists

// The business units of the strip's list (code and name), by code.
SqlBuilder BizUnitListQuery();

// ---- The daily orders, their item totals and the packaging frames

// The three views of the page.
enum class OrdersView {
    AllLines,       // Opt1: every line with its status
    ItemTotals,     // Opt2: totals per item
    LoadingTimes,   // Opt3: the lines without cancelled ones, for registering loading times
};
// What the page reads besides the query context: its view, the feed-form and packing options of
// the strip, the ship-date mode and the texts of the customer and order-number boxes.
struct OrdersOptions {
    OrdersView view = OrdersView::AllLines;
    QChar form;              // 5th character of the item: 'M', 'P', 'F', 'C'; null: every form
    QChar packing;           // 7th character: 'B', 'T', 'P'; null: every packing
    bool shipDates = false;  // ChkC: the range applies to the lines' ship dates
    QString customerText;    // CboCust as typed (the name match reads it whole)
    QString orderNo;         // TxtNo
};
// The kilograms of a group's summed quantity by its unit (KG 1, EA 25, EB 20, EC 15, ED 10);
// any other unit gives no weight.
QString OrderKilograms();
// The item totals of the range (stage 0 applies no status condition).
SqlBuilder OrderItemTotalsQuery(const ProQueryContext& context, const OrdersOptions& options);
// Columns of the order grid that OrderItemTotalsQuery fills: the item totals take some of the
// order lines' columns.
namespace OrderItemTotalsColumn {
enum : int { Quantity = 8, Item = 9, Weight = 11, Unit = 12, ItemName = 16 };
}
// The order lines with their marks, loading times and 520-to-524 changes.
SqlBuilder OrderLinesQuery(const ProQueryContext& context, const OrdersOptions& options);
// Columns of the order grid that OrderLinesQuery fills.
namespace OrderLineColumn {
enum : int {
    Day = 1,
    Order = 2,
    Letter = 3,
    BizUnit = 4,
    Customer = 5,
    CustomerName = 6,
    Vehicle = 7,
    Type = 8,
    Item = 9,
    Weight = 10,
    Quantity = 11,
    Unit = 12,
    Remark = 13,
    LoadingTime = 14,
    ShipDay = 15,
    ItemName = 16,
    Ip = 17,
    Changed = 18,
    Time = 19,
};
}
// The item's total order over the range, per unit.
SqlBuilder ItemOrderTotalQuery(const QString& item, int fromDay, int toDay);
// The packaging frames: per bag and ton-bag item, what was ordered on `day` and what of it has a
// loading time; with `byLoadingDay` what was loaded on `day` (bulk included).
SqlBuilder PackShipmentQuery(const QDate& day, bool byLoadingDay);
// Columns of the grid that PackShipmentQuery fills.
namespace PackShipmentColumn {
enum : int { Day = 1, Item = 2, Ordered = 3, Loaded = 4, Unit = 5, OrderedKg = 6, LoadedKg = 7 };
}
// The production the orders of the range need per bag and ton-bag item, leaving out orders loaded
// on another day than their order date.
SqlBuilder PackProductionQuery(const ProQueryContext& context);
// Columns of the grid that PackProductionQuery fills.
namespace PackProductionColumn {
enum : int { Item = 1, ItemName = 2, Quantity = 3, Unit = 4, Weight = 5 };
}
// The order a line of the grid belongs to, as the loading-time writers read it: the order date
// (positions 1-4, 6-7 and the last two of column 1) as yyyymmdd, the order number (column 2), its
// type (column 8) and the item (column 9). Not valid when a cell does not give its value.
struct LoadingOrder {
    QString trdj;
    int doco = 0;
    QString dcto;
    QString item;
    bool valid = false;
};

// ---- The item ledger

// The document types of the page: those of `typed` (split at the commas, each trimmed and upper
// case, empty ones dropped) when it holds any text, else the first two characters of `chosen`
// trimmed, else none (every type).
QStringList LedgerDocumentTypes(const QString& typed, const QString& chosen);
// The ledger summed by GL class, document type and unit (groups whose summed quantity or amount
// is 0 left out); kilograms of the units KG, EA, EB, EC, ED, TN and PC, 0 for any other.
SqlBuilder ItemLedgerQuery(const ProQueryContext& context, const QString& typed, const QString& chosen);
// Columns of the detail grid that ItemLedgerQuery fills.
namespace ItemLedgerColumn {
enum : int { GlClass = 1, DocumentType = 2, Unit = 3, Kilos = 4, Amount = 5 };
}
// Columns of the two folds of the detail: by GL class and document type, by GL class alone.
namespace TypeFoldColumn {
enum : int { GlClass = 1, DocumentType = 2, Kilos = 3, Amount = 4 };
}
namespace ClassFoldColumn {
enum : int { GlClass = 1, Kilos = 2, Amount = 3 };
}

// ---- The plant's dispatch lines

// The page's statement: lines of the days yyyymmdd (order days, or ship days with `byShipDay`),
// only those not yet weighed with `notWeighedOnly`, of one order when `order` is set.
SqlBuilder DispatchQuery(int fromDay, int toDay, bool byShipDay, bool notWeighedOnly, const QVariant& order);
// Columns of the dispatch grid that DispatchQuery fills.
namespace PopDispatchColumn {
enum : int {
    Day = 1,
    Order = 2,
    Type = 3,
    Vehicle = 4,
    Customer = 5,
    CustomerName = 6,
    Item = 7,
    ItemName = 8,
    Ordered = 9,
    Quantity = 10,
    Remark = 11,
    Status = 12,
    WeighDay = 13,
    WeighTime = 14,
    Price = 15,
};
}

// The co-op customer whose bulk orders have a statement of their own and whose prices the
// correction raises, and the step of that correction (12 won, unit prices being kept x 10000).
constexpr int kCoopCustomer = 33043;
constexpr int kCoopPriceStep = 120000;
// The number of lines of the plant's order `order` not yet loaded.
SqlBuilder OrderNotLoadedCountQuery(qint64 order);
// The co-op's price correction over the days from `fromJulian` to `toJulian`: each line's unit
// price raised by kCoopPriceStep once (its change mark set).
SqlBuilder CoopPriceCorrectionStatement(qint64 fromJulian, qint64 toJulian);

// ---- The ERP's finished-product bins

// The finished-product balances per item and location, of the items whose code contains
// `itemFilter` (every item when it is empty).
SqlBuilder ErpBinQuery(const QString& itemFilter);
// Columns of the bin grid that ErpBinQuery fills.
namespace ErpBinColumn {
enum : int { Item = 1, ProductCode = 2, ProductName = 3, Location = 4, OnHand = 5 };
}

// ---- The production difference

// The four flows summed per ledger day between the Julian days `fromJulian` and `toJulian`
// (both included), joined on the days with issues.
SqlBuilder ProductionDiffQuery(int fromJulian, int toJulian);
// Columns of the grid that ProductionDiffQuery fills: each flow's quantity, kilograms and amount,
// and the kilograms' difference.
namespace ProductionDiffColumn {
enum : int {
    Day = 1, InputQuantity = 2, InputKilos = 3, InputAmount = 4, SemiQuantity = 5, SemiKilos = 6, SemiAmount = 7,
    AdjustQuantity = 8, AdjustKilos = 9, AdjustAmount = 10, ProductQuantity = 11, ProductKilos = 12, ProductAmount = 13,
    Difference = 14
};
}

// ---- The monthly orders

// Which own-volume items a per-item query keeps.
enum class OwnVolume { All, Only, Without };
// The volumes of the range per feed (`perItem` false: the filters and the own-volume choice do
// not apply) or per item code, description and unit.
SqlBuilder MonthlyOrdersQuery(int fromJulian, int toJulian, bool perItem, const QString& itemCode,
                              const QString& itemName, OwnVolume own);
// Columns of the grid that MonthlyOrdersQuery fills (the quantity and unit per item only).
namespace MonthlyOrdersColumn {
enum : int { Item = 1, ItemName = 2, Quantity = 3, Unit = 4, Weight = 5 };
}
// The lines of the items beginning with `item`, per business unit, customer, item and unit.
SqlBuilder MonthlyItemCustomersQuery(int fromJulian, int toJulian, const QString& item);
// Columns of the grid that MonthlyItemCustomersQuery fills.
namespace MonthlyItemCustomersColumn {
enum : int { BizUnit = 1, CustomerName = 2, Item = 3, Quantity = 4, Unit = 5, Weight = 6, Customer = 7 };
}
// The orders of one customer of exactly one item, per order day and number.
SqlBuilder MonthlyCustomerOrdersQuery(int fromJulian, int toJulian, const QString& item, qint64 customer);
// Columns of the grid that MonthlyCustomerOrdersQuery fills.
namespace MonthlyCustomerOrdersColumn {
enum : int { Customer = 1, Item = 2, Day = 3, Order = 4, Quantity = 5, Unit = 6, Weight = 7 };
}

// ---- The plant's bins and the daily close

// The page's statement: the bins now (`current`), or the copies of the days 'yyyymmdd' from
// `fromDay` to `toDay`; the material's name from the items, else from the ingredients.
SqlBuilder BinStockQuery(bool current, const QString& fromDay, const QString& toDay);
// Columns of the grid that BinStockQuery fills (the entry time with a past range only).
namespace BinStockColumn {
enum : int {
    Day = 1, Bin = 2, Code = 3, Name = 4, Seq = 5, Scale = 6, Stock = 7, Capacity = 8, Fall = 9, Over = 10, Under = 11,
    FastFeed = 12, SlowFeed = 13, JogOn = 14, JogOff = 15, TempBin = 16, Kind = 17, Entered = 18
};
}

// ---- The previous month's orders

// The comparison's periods: previous dt1..dt2, current dt3..dt4.
struct ComparePeriods {
    QDate dt1, dt2, dt3, dt4;
};
// The weekday syllable of a DATE expression, the same whatever the server's date language.
QString WeekdayOf(const QString& dateExpression);
// The server's day, the same day a month back and the first and last day of the previous
// calendar month, each 'yyyymmdd' (today, ago, prev_first, prev_last).
SqlBuilder PrevMonthDaysQuery();
// The day a month before `day`, 'yyyymmdd' (dt1).
SqlBuilder MonthBeforeQuery(const QDate& day);
// The first view: per item and weekday between the two days, with the item filters.
SqlBuilder PrevMonthQuery(const QDate& from, const QDate& to, const QString& itemCode, const QString& itemName);
// Columns of the grid that PrevMonthQuery fills.
namespace PrevMonthColumn {
enum : int { Item = 1, ItemName = 2, Weekday = 3, Average = 4, Count = 5, Total = 6 };
}
// One item's figures per customer and weekday between the two days.
SqlBuilder PrevMonthCustomersQuery(const QDate& from, const QDate& to, const QString& item);
// Columns of the grid that PrevMonthCustomersQuery fills.
namespace PrevMonthCustomerColumn {
enum : int { Customer = 1, CustomerName = 2, Item = 3, ItemName = 4, Weekday = 5, Average = 6, Count = 7, Total = 8 };
}
// The comparison of two periods on item and weekday.
SqlBuilder PrevMonthCompareQuery(const ComparePeriods& periods);
// Columns of the grid that PrevMonthCompareQuery fills: last month's and this month's figures.
namespace PrevMonthCompareColumn {
enum : int { Item = 1, ItemName = 2, Weekday = 3, LastAverage = 4, LastCount = 5, LastWeight = 6, ThisWeight = 7, ThisCount = 8 };
}

// ---- The dosing lines

// The nine corn materials, in the order the statement names them.
const QStringList& CornMaterialCodes();
// The page's statement for the days 'yyyy-mm-dd' (both included): mash line 1 and line 2, closed
// and current, the flake line's rows with `flake` (the current ones dated the server's today),
// the corn materials alone with `cornOnly`.
SqlBuilder DosingQuery(const QString& fromDay, const QString& toDay, bool flake, bool cornOnly);
// Columns of the grid that DosingQuery fills: the stock and use of line 1 and of line 2, and the
// total use.
namespace DosingColumn {
enum : int { Day = 1, Material = 2, MaterialName = 3, Stock1 = 4, Used1 = 5, Stock2 = 6, Used2 = 7, Total = 8 };
}

// ---- The plant's customers

// The page's statement: customers whose name holds `name` (as typed, blanks kept; no condition
// when it is blank), and only those with a statement, with a composition sheet, not approved.
SqlBuilder CustomerFlagsQuery(const QString& name, bool statement, bool sheet, bool notApproved);
// Columns of the grid that CustomerFlagsQuery fills: the customer and its three switches.
namespace CustomerFlagsColumn {
enum : int { Customer = 1, CustomerName = 2, Bulk = 3, Ingredient = 4, Approval = 5 };
}

// The switch `column` (one of CustomerFlagColumn's) of a customer set to `value` ("Y" or "N").
SqlBuilder CustomerFlagUpdateStatement(const char* column, const QString& value, const QString& customer);

// ---- The finished products of the dosing lines

// Which lines the page reads: both, line 1 ("A도징") or line 2 ("B도징").
enum class DosingLines { Both = 0, A = 1, B = 2 };
// The page's statement for the days 'yyyy-mm-dd' (both included), the lines and the item filters
// of the strip (matched anywhere in the product's code and name; empty: every product).
SqlBuilder ProductsQuery(const QString& fromDay, const QString& toDay, DosingLines lines, const QString& itemCode,
                         const QString& itemName);
// Columns of the grid that ProductsQuery fills.
namespace ProductsColumn {
enum : int { Dosing = 1, Day = 2, Product = 3, ProductName = 4, Target = 5, Weight = 6, Difference = 7, DifferenceRate = 8 };
}

// ---- The bulk schedule

// The jobs of today and later by the server's clock, latest end first (jobs not ended first).
SqlBuilder BulkJobsQuery();
// Columns of the grid that BulkJobsQuery fills; the row colours end before JobDate.
namespace BulkJobColumn {
enum : int { Status = 1, Bin = 2, Vehicle = 3, Customer = 4, Item = 5, Planned = 6, Produced = 7, Times = 8, JobDate = 9, JobNo = 10 };
}
// The lines of the fifteen days before the server's day not yet weighed; of one vehicle when
// `vehicle` (trimmed) is digits alone.
SqlBuilder BulkDeleteListQuery(const QString& vehicle);
// Columns of the grid that BulkDeleteListQuery fills.
namespace BulkDeleteColumn {
enum : int { Day = 1, Order = 2, Customer = 3, Item = 4, Quantity = 5, Vehicle = 6, Made = 7, Out = 8, Inserted = 9 };
}
// A job's batches.
SqlBuilder BulkBatchQuery(const QString& jobDate, int jobNo);
// Columns of the grid that BulkBatchQuery fills (no running number).
namespace BulkBatchColumn {
enum : int { Sequence = 0, Quantity = 1 };
}
// The withdrawal of a plant order not yet made, loaded or sent on.
SqlBuilder BulkWithdrawStatement(qint64 order);

// ---- The feed label

enum class LabelTable { Title, One, Two, Three };
// The box arrays of the editor: the title lines, the component amounts, the drug lines and the
// precautions.
enum class LabelArray { Txt01, TxtS1, TxtS2, TxtS3 };
constexpr int kTxt01Count = 21;
constexpr int kTxtS1Count = 18;
constexpr int kTxtS2Count = 21;
constexpr int kTxtS3Count = 12;
constexpr int LabelArraySize(LabelArray a)
{
    return a == LabelArray::Txt01 ? kTxt01Count : a == LabelArray::TxtS1 ? kTxtS1Count : a == LabelArray::TxtS2 ? kTxtS2Count : kTxtS3Count;
}
// The texts of the label on screen, array by array.
struct LabelTexts {
    QStringList txt01 = QStringList(kTxt01Count, QString());
    QStringList txtS1 = QStringList(kTxtS1Count, QString());
    QStringList txtS2 = QStringList(kTxtS2Count, QString());
    QStringList txtS3 = QStringList(kTxtS3Count, QString());

    QString& at(LabelArray a, int index);
    const QString& at(LabelArray a, int index) const;
};
// The products that have a label and are not packed in paper bags (7th character "P"), the code
// and name containing the filters (trimmed, upper case; blanks only: no filter): itemcode,
// itemname and the label's code as bitem.
SqlBuilder LabelListStatement(const QString& codeFilter, const QString& nameFilter);
// Columns of the grid that LabelListStatement fills.
namespace LabelListColumn {
enum : int { Code = 1, Name = 2, HasLabel = 3 };
}
// Every box column of the label of `code`: the title row with its three detail rows, a missing
// detail row reading as nulls. The columns are named as in LabelBoxes(), plus ITEMCODE.
SqlBuilder LabelLoadStatement(const QString& code);
// The number of title rows of `code` (cnt).
SqlBuilder LabelCountStatement(const QString& code);
// The update of one part of the label of `code`: every box column of the table from `texts`; the
// fixed headings are never written.
SqlBuilder LabelUpdateStatement(LabelTable table, const QString& code, const LabelTexts& texts);
// The insert of one part of the label of `code`: the key, the box texts and the table's fixed
// headings.
SqlBuilder LabelInsertStatement(LabelTable table, const QString& code, const LabelTexts& texts);

// ---- The daily close and the loading time

// The daily close: today's copy of the bins (by the server's date) cleared, then every bin copied
// with today's date and the time of the copy.
SqlBuilder DailyCloseDeleteStatement();
SqlBuilder DailyCloseCopyStatement();
// Whether the order of `order` already has a loading time (a row 'X' when it has).
SqlBuilder LoadingTimeCheckQuery(const LoadingOrder& order);
// The order's loading time with the server's clock and the PC's address, written only when no
// row of the order is there.
SqlBuilder LoadingTimeInsertStatement(const LoadingOrder& order, const QString& localIp);
