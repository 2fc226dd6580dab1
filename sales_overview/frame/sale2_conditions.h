#pragma once
// The query conditions of the sales overview's filter bar. Each function appends its lines, each
// with its values bound, to a statement; the column names are the caller's, since every page
// reads other tables. The daily view's member (ReferenceConditions) shows them in their order.
#include "sale2filter.h"
#include "sqlbuilder.h"

#include <QStringList>

namespace sale2 {

// "where  <col> >= :start" and "and    <col> <= :end" with the ERP Julian numbers of the dates.
// `first` is the keyword of the first line ("where" or "and").
void AddDateRange(SqlBuilder& q, const QString& col, const QDate& start, const QDate& end,
                  const QString& first = QStringLiteral("where"));

// Order kind by the kind digit: "1" SO, SU; "2" SO, SU, CO, CU; "3" SJ, CJ; "4" CO, CU; any other
// character adds nothing.
void AddOrderKind(SqlBuilder& q, const QString& kindDigit, const QString& col = QStringLiteral("sddcto"));
// Order stage over the last status by the stage digit: "1" 502 to 912, "2" 540 to 912, "3" 620.
void AddOrderStage(SqlBuilder& q, const QString& stageDigit, const QString& col = QStringLiteral("sdlttr"));

// How a page compares the chosen store with its business-unit column.
enum class StoreMatch {
    Trimmed,   // trim(col) = :store
    Suffix,    // col like '%' || :store (the right-aligned code ends with it)
};
// The chosen store (nothing when empty).
void AddStore(SqlBuilder& q, const QString& col, const QString& store, StoreMatch match = StoreMatch::Trimmed);
// The user's managed stores (gMngDept), one bound value each: trim(col) in (...); nothing when
// the user manages every store.
void AddManagedStores(SqlBuilder& q, const QString& col);

// A region code as the filter bar offers it: "01" to "07"; anything else counts as none.
bool IsRegionCode(const QString& region);
// The stores of a region through tesmar.sales_dept:
//   trim(col) in (select trim(직매소) from tesmar.sales_dept where 사용유무 = 'Y' and 사업장코드 in (:r))
// `keyword` opens the line ("and", or "where" when it is the statement's first condition).
void AddRegionStores(SqlBuilder& q, const QString& col, const QString& region, const QString& keyword = QStringLiteral("and"));
// The fixed store lists of the monthly and period pages ("01" to "05"; other regions none).
QStringList FixedRegionStores(const QString& region);
void AddFixedRegionStores(SqlBuilder& q, const QString& col, const QString& region);

// The customer: a five-digit number, or a piece of a name. With `byGroup` the customer stands for
// its group: the customers whose representative customer (`groupCol`) is that number or has that
// name piece.
void AddCustomer(SqlBuilder& q, const QString& customer, bool byGroup, const QString& customerCol = QStringLiteral("a.sdan8"),
                 const QString& groupCol = QStringLiteral("대표거래처"));
// The item code containing the text: trim(col) like '%' || :item || '%'.
void AddItem(SqlBuilder& q, const QString& item, const QString& col = QStringLiteral("sdlitm"));
// The customer-group join and the group: "and <customerCol> = 거래처" and "and 그룹 = :g", or
// "and 그룹 is not null" for every group (customers without a group are left out).
void AddCustomerGroup(SqlBuilder& q, const QString& groupCode, const QString& customerCol = QStringLiteral("sdan8"));
// The group alone, for a statement that joins tesmar.custgb itself; `keyword` opens the line.
void AddGroupCode(SqlBuilder& q, const QString& groupCode, const QString& keyword = QStringLiteral("and"));
// The salesman: a user tied to customer groups (without the role tag "1") sees only his own
// customers whatever is chosen; otherwise the chosen salesman, when there is one.
void AddSalesman(SqlBuilder& q, const QString& salesman, const QString& col = QStringLiteral("담당자"));
// The order number when TxtNo holds only digits (bound as a number); other texts add nothing.
void AddOrderNo(SqlBuilder& q, const QString& orderNo, const QString& col = QStringLiteral("sddoco"));

// Every condition of the daily view, in its order: dates on sdtrdj, kind, stage, store or managed
// stores and region, customer, item, group, salesman, order number.
void AddReferenceConditions(SqlBuilder& q, const Sale2Filter& f);

// The checks before a query: a store outside the user's managed stores shows "직매소 선택이
// 잘못되었습니다.", a region outside the managed regions "지역본부 선택이 잘못되었습니다." (OK only);
// false when refused. `region` false: the page does not check the region.
bool CheckStoreAndRegion(const Sale2Filter& f, bool region = true);

} // namespace sale2
