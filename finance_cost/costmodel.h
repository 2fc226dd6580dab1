#pragma once
// The cost model of the finance-cost window: every sale of a period valued at full cost, one row
// per customer, store, item and month (the line valuation), which the four inquiries sum in their
// own way; the excluded customer's volumes that correct the plant volumes; and the profit ladder
// the result grids derive from the figures.
#include "decimal.h"
#include "financecostrules.h"
#include "gridfill.h"
#include "sqlbuilder.h"

#include <QColor>

class FlexGrid;
class RecordSet;

// The excluded customer's volumes over the whole period: own products (QZ30) and OEM products
// (QZ40), in kilograms.
struct ExcludedVolumes {
    Decimal own;
    Decimal oem;
};

// What sets the inquiries' valuations apart.
struct CostVariant {
    enum class ZeroFilter {
        None,              // every line
        Weight,            // lines and customers without weight left out
        WeightPlusAmount,  // lines whose weight plus amount is 0 left out
    };
    bool trimStore = false;         // the store code trimmed (the region inquiries)
    ZeroFilter zeroFilter = ZeroFilter::None;
    // The period's interest of a customer spread by the line's amount; otherwise each month's
    // interest of the customer spread over its lines of that month by weight.
    bool interestSpread = false;
    bool rawByOtherCost = true;     // 원재료비 from the OEM other cost where there is one

    static CostVariant Detail();              // per customer, product and month
    static CostVariant CustomerGroups();      // per customer group, store and customer
    static CostVariant MonthRegion();         // per month and region
    static CostVariant RegionStoreCustomer(); // per region, store and customer
};

// The statement of the excluded customer's volumes (자물량합계, OEM물량합계); only with an
// excluded customer.
SqlBuilder ExcludedVolumeStatement(const CostInputs& in);
// The volumes of its result: 0 for a missing row or an empty sum.
ExcludedVolumes ExcludedVolumesOf(RecordSet& rs);
// Reads the excluded customer's volumes into `out` (0 without an exclusion); false when the read
// failed, after its box: the inquiry then ends.
bool ReadExcludedVolumes(const CostInputs& in, ExcludedVolumes* out);

// The line valuation as a subquery (in parentheses, without an alias), its values bound in `q`.
// Columns: sdan8, sdemcu, 주문년월, litm, sdglc, wt, amt, twt, tamt, 물량수치, OEM단가, 제비용,
// oem단가1, 구분1, 전력비, 연료비, 운반비, 운반비1, 자물량단가, 전체물량단가, 중량장려금, 매출장려금,
// 중량주선, 매출주선, 채권율 (the spread form only), and the figures 원재료비, 전력비배부액,
// 연료비배부액, 가공인건비, 최종운반비, 판매장려금, 주선위탁, 제조비배부액, 판관비배부액, 채권이자,
// 잡이익. Store and customer names are left to the inquiry (f_get_item of sdemcu and sdan8).
QString LineValuation(SqlBuilder& q, const CostInputs& in, const ExcludedVolumes& ex, const CostVariant& v);

// The customer-group summary of page 0: per group, store and customer (부서, 직매소, nm, wt, amt
// and the summed figures), ordered by group (customers without a group last), store name and
// customer name.
SqlBuilder CustomerGroupStatement(const CostInputs& in, const ExcludedVolumes& ex);
// Columns of the grid that CustomerGroupStatement fills; from column 4 on the figures of
// ReportFigureColumns.
namespace CustomerGroupColumn {
enum : int { Group = 1, Store = 2, CustomerName = 3 };
}

// The detail of page 3: every valued line with the customer's and the store's names (nm,
// 직매소), ordered by customer and month, then item and store.
SqlBuilder DetailStatement(const CostInputs& in, const ExcludedVolumes& ex);
// Columns of the grid that DetailStatement fills: the line, its figures, the profit ladder and
// the rates behind the row.
namespace DetailColumn {
enum : int {
    Customer = 1, CustomerName = 2, Month = 3, Item = 4, ItemName = 5, Weight = 6, Amount = 7, SalesIncentive = 8,
    RawMaterial = 9, Freight = 10, Brokerage = 11, Iomc = 12, Power = 13, Fuel = 14, ProcessingLabour = 15, Pl1 = 16,
    Manufacturing = 17, Pl2 = 18, SellingAdmin = 19, Pl3 = 20, BondInterest = 21, OtherIncome = 22, Pl4 = 23,
    Kind1 = 24, PowerRate = 25, FuelRate = 26, FreightRate = 27, Freight1Rate = 28, OwnVolumePrice = 29,
    AllVolumePrice = 30, WeightIncentive = 31, SalesIncentiveRate = 32, WeightBrokerage = 33, SalesBrokerage = 34,
    OemPrice = 35, GlClass = 36, Store = 37, IomcLessInterest = 38
};
}

// The month-by-region view of page 1's upper grid: per month and region (년월, 지역) the summed
// figures of the region's stores that have a class-05 code row, and the month's expenses of
// those stores that sold (급여 … 수도광열비, empty when none has a row); ordered by month and region.
SqlBuilder MonthRegionStatement(const CostInputs& in, const ExcludedVolumes& ex);
// Columns of the grid that MonthRegionStatement fills (the columns between stay empty); from
// column 4 on the figures of ReportFigureColumns, from FirstExpense on StoreExpenseColumns.
namespace MonthRegionColumn {
enum : int { Region = 1, FirstExpense = 23, StoreExpenseTotal = 33 };
}
// The region, store and customer view of page 1's lower grid (지역, 직매소, nm and the summed
// figures); customers told apart by number; ordered by region, store and customer name.
SqlBuilder RegionStoreCustomerStatement(const CostInputs& in, const ExcludedVolumes& ex);
// Columns of the grid that RegionStoreCustomerStatement fills; from column 4 on the figures of
// ReportFigureColumns.
namespace RegionCustomerColumn {
enum : int { No = 0, Region = 1, Store = 2, CustomerName = 3 };
}

// The caption of the price basis that an inquiry shows (`detail`: the detail page's wording).
QString BasisCaption(PriceBasis basis, bool detail = false);

// The profit ladder of a result row: the figures read by name, exactly, an empty one counting 0.
struct ProfitLadder {
    Decimal iomc;
    Decimal pl1;
    Decimal pl2;
    Decimal pl3;
    Decimal pl4;
    Decimal iomcLessInterest;
};
ProfitLadder WorkOutProfitLadder(const RecordSet& rs);

// Where a grid shows the six profit figures.
struct ProfitColumnsAt {
    int iomc;
    int pl1;
    int pl2;
    int pl3;
    int pl4;
    int iomcLessInterest;
};
// The six profit columns of a grid, "#,###" on their fixed colours, summed in the total row.
QList<GridColumn> ProfitColumns(const ProfitColumnsAt& at);

// The total row of a result grid: the column of its label (centred) and the spans of columns
// painted yellow.
struct CostTotalRow {
    int labelCol;
    QList<std::pair<int, int>> yellow;
};
// Columns 4 to 22 of the report grids of pages 0 and 1: weight ("#,##0" in the total row),
// amount and figures summed, the profit ladder on its colours.
QList<GridColumn> ReportFigureColumns();
// Columns of the report grids that ReportFigureColumns fills.
namespace ReportFigureColumn {
enum : int {
    Weight = 4, Amount = 5, SalesIncentive = 6, RawMaterial = 7, Freight = 8, Brokerage = 9, Iomc = 10, Power = 11,
    Fuel = 12, ProcessingLabour = 13, Pl1 = 14, Manufacturing = 15, Pl2 = 16, SellingAdmin = 17, Pl3 = 18,
    BondInterest = 19, OtherIncome = 20, Pl4 = 21, IomcLessInterest = 22
};
}
// Columns 23 to 33 of the month-by-region grid: the ten store expenses ("0" when missing, empty
// when exactly 0) and their sum as shown, 직매소비용계.
QList<GridColumn> StoreExpenseColumns();

// Fills a result grid from an inquiry's rows: rows 300 twips high with the running number, then
// the total row. Drawing is off meanwhile and back on however it ends.
void FillCostReport(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, const CostTotalRow& total);
