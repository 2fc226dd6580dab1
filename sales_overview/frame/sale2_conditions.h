#pragma once
// The query conditions of the sales overview's filter bar: the shared order conditions and the
// overview's own (region, group, salesman, order number). Each function appends its lines, each
// with its values bound, to a statement; the column names are the caller's, since every page
// reads other tables. The daily view's member (ReferenceConditions) shows them in their order.
#include "orderconditions.h"
#include "sale2filter.h"
#include "sqlbuilder.h"

#include <QStringList>

namespace sale2 {

// The conditions shared with the other sales windows (orderconditions.h).
using erp::AddCustomer;
using erp::AddDateRange;
using erp::AddItem;
using erp::AddManagedStores;
using erp::AddOrderKind;
using erp::AddOrderStage;
using erp::AddStore;
using erp::StoreMatch;

// A region code as the filter bar offers it: "01" to "07"; anything else counts as none.
bool IsRegionCode(const QString& region);
// The stores of a region through tesmar.sales_dept:
//   trim(col) in (select trim(직매소) from tesmar.sales_dept where 사용유무 = 'Y' and 사업장코드 in (:r))
// `keyword` opens the line ("and", or "where" when it is the statement's first condition).
void AddRegionStores(SqlBuilder& q, const QString& col, const QString& region, const QString& keyword = QStringLiteral("and"));
// The fixed store lists of the monthly and period pages ("01" to "05"; other regions none).
QStringList FixedRegionStores(const QString& region);
void AddFixedRegionStores(SqlBuilder& q, const QString& col, const QString& region);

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

// The salesman list of the filter bar: each salesman (담당자, 이름) of tesmar.custgb once, by his
// code; with `custGroups` (the user's comma-separated customer groups) only those groups'. A row
// without a salesman names nobody and gives no entry.
SqlBuilder SalesmanListQuery(const QString& custGroups);

// Every condition of the daily view, in its order: dates on sdtrdj, kind, stage, store or managed
// stores and region, customer, item, group, salesman, order number.
void AddReferenceConditions(SqlBuilder& q, const Sale2Filter& f);

// The checks before a query: a store outside the user's managed stores shows "직매소 선택이
// 잘못되었습니다.", a region outside the managed regions "지역본부 선택이 잘못되었습니다." (OK only);
// false when refused. `region` false: the page does not check the region.
bool CheckStoreAndRegion(const Sale2Filter& f, bool region = true);

} // namespace sale2
