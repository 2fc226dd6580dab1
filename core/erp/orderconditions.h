#pragma once
// The conditions on the ERP's sales order lines that the sales windows' filters give, and the
// statements of their store and customer lists. Each condition appends its lines, each with its
// values bound, to a statement; the column names are the caller's, since every page reads other
// tables.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>

namespace erp {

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

// The customers of the user's managed stores (gMngDept), one bound value each:
// col in (select aban8 from proddta.f0101 where trim(abmcu) in (...)); nothing when the user
// manages every store.
void AddManagedStoreCustomers(SqlBuilder& q, const QString& col);

// The customer: a five-digit number, or a piece of a name. With `byGroup` the customer stands for
// its group: the customers whose representative customer (`groupCol`) is that number or has that
// name piece.
void AddCustomer(SqlBuilder& q, const QString& customer, bool byGroup, const QString& customerCol = QStringLiteral("a.sdan8"),
                 const QString& groupCol = QStringLiteral("대표거래처"));
// The item code containing the text: trim(col) like '%' || :item || '%'.
void AddItem(SqlBuilder& q, const QString& item, const QString& col = QStringLiteral("sdlitm"));

// The stores of the filter lists: the business units of type 'OS' or 'IS' (of the user's managed
// stores, when he has any), as trimmed code MCMCU and description MCDC, in the order of the code.
SqlBuilder StoreListQuery();
// The customers of the filter lists (of the user's managed stores, when he has any), as trimmed
// number ABAN8 and name ABALPH, in the order of the name.
SqlBuilder CustomerListQuery();
// Every customer (address type C), by name and number, for the lists that offer them all.
SqlBuilder AllCustomersQuery();
// The customers whose name holds `namePiece` (of the user's managed stores, when he has any), as
// trimmed number ABAN8 and name ABALPH, in the order of the number.
SqlBuilder CustomerSearchQuery(const QString& namePiece);
// How many of the user's customer groups (gCustGroups) hold the customer: cnt.
SqlBuilder CustomerOfGroupsQuery(const QString& customer);

} // namespace erp
