#pragma once
// The statements of page 8 "축종 및 사육단계별실적": by livestock kind, by store and customer, by day.
#include "sale2filter.h"
#include "sqlbuilder.h"

namespace livestocksales {

// The item class of the options: 0 every class, 1 own brand (QZ30), 2 OEM (QZ40).
// Kind query: per kind of the daily summary's items, 축종 (name), imsrp2, 중량 (kg) and
// 주문휫수 (summary rows). The customer, store and region lose every "=".
SqlBuilder KindQuery(const Sale2Filter& f, int itemClass);

// Columns of the grid that KindQuery fills.
namespace LivestockKindColumn {
enum : int { Kind = 1, Weight = 2, KindCode = 3, Orders = 4 };
}
// The kind code is compared trimmed (the column is CHAR).
// One kind per store and customer of tesmar.custgb: 축종, 부서, 거래처명, qzan8, 중량, imsrp2,
// qzmcu (trimmed).
SqlBuilder StoreQuery(const Sale2Filter& f, int itemClass, const QString& kind);

// Columns of the grid that StoreQuery fills.
namespace LivestockStoreColumn {
enum : int { Kind = 1, Store = 2, CustomerName = 3, Weight = 4, KindCode = 5, StoreCode = 6, Customer = 7 };
}
// One kind, store and customer per day and item (QZ30 and QZ40 items only): 축종, 일자, 부서,
// 거래처, 중량, qzlitm (the item's name).
SqlBuilder DayQuery(const Sale2Filter& f, int itemClass, const QString& kind, const QString& store, qint64 an8);

// Columns of the grid that DayQuery fills.
namespace LivestockDayColumn {
enum : int { Kind = 1, Day = 2, Store = 3, Customer = 4, Item = 5, Weight = 6 };
}

} // namespace livestocksales
