#pragma once
// The cost model of the finance-cost window: every sale of a period valued at full cost, one row
// per customer, store, item and month (the line valuation), which the four inquiries sum in their
// own way; the excluded customer's volumes that correct the plant volumes; and the profit ladder
// the result grids derive from the figures.
#include "financecostrules.h"
#include "gridfill.h"
#include "sqlbuilder.h"

#include <QColor>

class FlexGrid;
class RecordSet;

// The excluded customer's volumes over the whole period: own products (QZ30) and OEM products
// (QZ40), in kilograms.
struct ExcludedVolumes {
    double own = 0;
    double oem = 0;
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
    bool interestSpread = false;    // the period's interest of a customer spread by the line's amount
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

// The caption of the price basis that an inquiry shows (`detail`: the detail page's wording).
QString BasisCaption(PriceBasis basis, bool detail = false);

// The profit ladder of a result row: the figures read by name, an empty one counting 0.
struct ProfitLadder {
    double iomc = 0;
    double pl1 = 0;
    double pl2 = 0;
    double pl3 = 0;
    double pl4 = 0;
    double iomcLessInterest = 0;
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

// Fills a result grid from an inquiry's rows: rows 300 twips high with the running number, then
// the total row, whose cells from `firstTotalCol` to `lastTotalCol` are yellow, its label in
// `firstTotalCol` centred. Drawing is off meanwhile and back on however it ends.
void FillCostReport(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, int firstTotalCol, int lastTotalCol);
