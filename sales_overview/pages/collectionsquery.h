#pragma once
// The realtime collections: the receipts of the ERP with the state of their batch, the
// customer's status and the bill's number, due date and state, and the grid they fill.
#include "numberformat.h"
#include "sale2filter.h"
#include "sqlbuilder.h"

#include <QColor>
#include <optional>

class FlexGrid;
class RecordSet;

namespace collections {

// At most this many receipts are shown; the count above the tabs gives every receipt found.
inline constexpr int kMaxRows = 10000;

// The date a range applies to (OptDt).
enum class DateBasis { Receipt = 0, GeneralLedger = 1, DueDate = 2 };
// The customer status (Combo05): every customer, the ordinary ones, the stopped ones.
enum class CustomerStatus { All = 0, Ordinary = 1, Stopped = 2 };
// The receipt kind (OptEm): all, cash ('RB'), bills ('DB').
enum class ReceiptKind { All = 0, Cash = 1, Bill = 2 };

struct PageFilter {
    DateBasis basis = DateBasis::Receipt;
    CustomerStatus status = CustomerStatus::All;
    ReceiptKind kind = ReceiptKind::All;
    std::optional<QString> amount;  // the exact amount, as ParseDecimal writes it
    QString number;                 // the exact receipt or bill number
    QString remark;                 // a piece of the remark
};

// The receipts of the range, "order by a.rydmtj". Fields: rydmtj, rydgj, ryvldt (dates), rycknu,
// ryddst (the bill's state as text), ryicut, ryan8, ryalph, absic, ryexr, cash ('G' negative),
// credit, rypost, abmcu (the store's name), ryicu, icist (the batch's state as text).
SqlBuilder ReceiptsQuery(const Sale2Filter& f, const PageFilter& p);
// Columns of the receipt grid (Msfg5) that ReceiptsQuery fills; each amount is followed by its
// unformatted companion, by which it sorts.
namespace ReceiptColumn {
enum : int {
    State = 1, ReceiptDay = 2, GlDay = 3, Department = 4, Customer = 5, CustomerName = 6, Stopped = 7, Batch = 8,
    Kind = 9, BillNo = 10, DueDay = 11, Cash = 12, CashSort = 13, Bill = 14, BillSort = 15, Posted = 16, Remark = 17,
    BillState = 18
};
}

// A batch neither approved nor posted.
bool Unposted(const QString& batchState);

inline const QColor kUnpostedBack{255, 0, 0};
inline const QColor kUnpostedText{255, 255, 255};
inline const QColor kStatusText{0, 0, 255};       // "중단자", "대손자"
inline const QColor kPlainAmount{250, 230, 200};  // the unformatted amounts: text and background
inline const QColor kBillReceived{0, 255, 0};     // "어음수령"

struct Totals {
    FigureTotal cash;
    FigureTotal credit;
};
// Shows only the first kMaxRows rows of `rs`.
void CapRows(RecordSet& rs);
// Msfg5 (columns 0 to 18) from the visible rows; the cash and bill totals of the rows shown.
Totals FillReceipts(FlexGrid& grid, RecordSet& rs);

} // namespace collections
