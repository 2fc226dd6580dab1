#pragma once
// The rules of the weighing room that need no widgets: the statements of its pages, with the
// filters they read and the figures worked out from the rows they give.
#include "decimal.h"
#include "sqlbuilder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class RecordSet;

namespace weighing {
// A day 'yyyy/mm/dd' as the company tables keep it: 'yyyymmdd'.
QString WithoutSlashes(const QString& day);
} // namespace weighing

// ---- The incoming passes and their receipts

// The filters of the page-0 query.
struct ReceiptFilter {
    QString fromDay;            // 'yyyy/mm/dd'
    QString toDay;              // 'yyyy/mm/dd'
    bool receiptsOnly = false;  // "원료차량": the registered receipts alone
    QString vehicle;            // Txt입고차
    QString material;           // TxtItem
    QString ship;               // TxtShip
};

// The page-0 statement: the incoming passes of the range with their receipts (or, with
// `receiptsOnly`, the receipts of the range), the filters that hold more than blanks appended.
SqlBuilder ReceiptsQuery(const ReceiptFilter& filter);
// Columns of the grid that ReceiptsQuery fills.
namespace ReceiptColumn {
enum : int {
    Day = 1,
    Kind = 2,
    Vehicle = 3,
    InTime = 4,
    OutTime = 5,
    Empty = 6,
    Net = 7,
    Invoice = 8,
    Difference = 9,
    Gross = 10,
    Material = 11,
    Packing = 12,
    PackCount = 13,
    Ship = 14,
    Bin = 15,
    Remark = 16,
};
}

// The packing deduction of a receipt in kilograms, exactly: 4 per ton bag ("톤백") and 19 per
// pallet ("파레트"); a missing count counts 0.
Decimal PackingDeduction(const QVariant& kind, const QVariant& count, const QVariant& kind1, const QVariant& count1);

// The figures of one row of the page-0 result (the record set standing on it), exactly.
struct PassFigures {
    bool hasNet = false;   // false when the gross or the tare weight is missing
    Decimal net;           // tot_weight - empty_weight - packing deduction
    Decimal invoice;       // 송장량, 0 when missing
    bool hasDiff = false;  // only when 송장량 > 0 and the net weight is known
    Decimal diff;          // net - 송장량
};
PassFigures FiguresOf(const RecordSet& rs);

// The forced exit of a pass: its exit time set to `outTime` ('hh:mm').
SqlBuilder ForcedExitStatement(const QString& day, const QString& vehicle, const QString& inTime,
                               const QString& outTime);
// Today's (the server's date) open passes of every vehicle that has more than one of them.
SqlBuilder DuplicateOpenPassDelete();

// ---- The receipt entry

// The net weight of a receipt in kilograms, exactly: gross - empty - packing - pallets, where the
// packing deduction is 4 kg per ton bag ("톤백") and 0.2 kg per PP bag ("PP"), and the pallets
// ("파레트" as the second packing) 19 kg each, rounded to whole kilograms half to even. False
// when the weight is past what a Decimal holds.
bool EntryNetWeight(const Decimal& gross, const Decimal& empty, const QString& packing, const Decimal& count,
                    const QString& packing1, const Decimal& count1, Decimal* net);

// Whether a receipt time is a time of day as the room writes one: "hh:mm:ss" or "hh:mm", hours
// 00 to 23, minutes and seconds 00 to 59.
bool IsReceiptTime(const QString& text);

// What the entry saves: the values of its boxes, the figures as the exact decimals typed
// (ParseDecimal's plain text), bound as such.
struct ReceiptEntry {
    QString car;          // 차량번호
    QString day;          // 입고일자 'yyyymmdd'
    QString weighTime;    // 계량시간, the pass's entry time
    QString material;     // 원료명
    QString packing;      // 포장구분
    QString count;        // 포장수량
    QString packing1;     // 포장구분1
    QString count1;       // 포장수량1
    QString ship;         // 모선명
    QString gross;        // 계량중량
    QString invoice;      // 송장량
    QString net;          // 실중량
    QString empty;        // 공차중량
    QString receivedAt;   // 입고시간
    QString bin;          // 빈번호
    QString remark;       // 비고
};

// The stored receipt of a pass, found by its entry time (or, with `byReceiptTime`, by 입고시간).
SqlBuilder StoredReceiptQuery(const QString& car, const QString& day, const QString& time, bool byReceiptTime);
// One row (with the server's day as `sysdt` and the bin it was stored under) when the receipt exists.
SqlBuilder ReceiptExistsQuery(const QString& car, const QString& day, const QString& weighTime);
SqlBuilder ReceiptUpdate(const ReceiptEntry& e);
SqlBuilder ReceiptInsert(const ReceiptEntry& e, const QString& userId, const QString& localIp);
// One row (with `sysdt`) when the silo book has a row for the bin and day.
SqlBuilder SiloRowExistsQuery(const QString& day, const QString& bin);
// The silo row's receipts: the sum of the net weights of the day's receipts into the bin.
SqlBuilder SiloReceiptsUpdate(const QString& day, const QString& bin);
// The day's first silo row of the bin, made by a receipt: its receipts are the receipt's invoice
// quantity (a truck still in the yard has no net weight yet); the next save of any receipt of the
// day and bin sets them to the sum of the net weights.
SqlBuilder SiloReceiptsInsert(const QString& day, const QString& bin, const QString& invoice, const QString& remark,
                              const QString& material, const QString& userId, const QString& localIp);
// The material now assigned to a silo bin.
SqlBuilder BinMaterialQuery(qint64 bin);

// The code page.
// Code groups kept on this page.
constexpr int kShipGroup = 3;       // "모선": ships and suppliers
constexpr int kMaterialGroup = 4;   // "원료": raw materials

// Every code of a group, by name.
SqlBuilder CodeListQuery(int group);
// Columns of the grid that CodeListQuery fills.
namespace CodeListColumn {
enum : int { Name = 1, InUse = 2 };
}
// How many codes of the group carry exactly this name.
SqlBuilder CodeCountQuery(int group, const QString& name);
// A new code in use; its running number is the group's largest plus 1 (1 in an empty group).
SqlBuilder CodeInsert(int group, const QString& name);
// The names of a group, their rows locked until the write ends: the lock that makes two users
// adding codes at once take turns.
SqlBuilder CodeGroupLock(int group);
// Removes every code of the group with this name.
SqlBuilder CodeDelete(int group, const QString& name);
// Sets the in-use mark ('1' or '0') of every code of the group with this name.
SqlBuilder CodeInUseUpdate(int group, const QString& name, const QString& inUse);
// The names in use of a group, in order: the lists the window reads at its load.
SqlBuilder CodeNamesInUseQuery(int group);

// The dispatch page.
// Every vehicle of the carrier with its plan rows of the range ('yyyy/mm/dd' texts, both ends
// included), or once with empty plan columns when it has none; by day, order and the vehicle's
// running number, the vehicles without a plan last.
SqlBuilder DispatchQuery(const QString& fromDay, const QString& toDay);
// Columns of the grid that DispatchQuery fills: the plan row's day, vehicle and order, its three
// materials and its remark; column 0 marks a row changed since the query.
namespace DispatchColumn {
enum : int { Mark = 0, Day = 1, Vehicle = 2, Order = 3, FirstMaterial = 4, SecondMaterial = 5, ThirdMaterial = 6, Remark = 7 };
}
// The server's date as 'yyyymmdd' (column sysdt).
SqlBuilder ServerDayQuery();
// How many plan rows a vehicle has on a day ('yyyymmdd').
SqlBuilder DispatchCountQuery(const QString& day, const QString& vehicle);

// The texts of one plan row as the grid holds them.
struct DispatchRow {
    QString day;        // 'yyyymmdd'
    QString vehicle;
    QString order;      // 순번 as shown; empty: none
    QString first;
    QString second;
    QString third;
    QString remark;
};
// The materials and the remark of an existing row; its order stays as stored.
SqlBuilder DispatchUpdate(const DispatchRow& row);
// A new row with its order.
SqlBuilder DispatchInsert(const DispatchRow& row);
// The order of a vehicle on a day.
SqlBuilder DispatchOrderUpdate(const QString& day, const QString& vehicle, const QString& order);

// An order text as the value stored: a whole number, or NULL when the text is empty.
QVariant DispatchOrderValue(const QString& order);

// The silo page.
// The bins of the five issue boxes, in the order of the boxes.
inline const QStringList& SiloIssueBins()
{
    static const QStringList bins{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                  QStringLiteral("102"), QStringLiteral("103")};
    return bins;
}

// Reads the bin filter: a comma-separated list of whole numbers, blanks around each allowed.
// An empty (or blank) text gives an empty list. False for anything else ("1,", "a1", "1,,2").
bool ParseBinFilter(const QString& text, QStringList* bins);

// The filters of the page-2 query.
struct SiloFilter {
    QString fromDay;          // 'yyyy/mm/dd'
    QString toDay;            // 'yyyy/mm/dd'
    bool importedCornOnly = true;   // Chk21: the bins holding '11001B0' only
    QStringList bins;         // TxtBin21 read by ParseBinFilter; empty: every silo bin
};

// The page-2 statement: every silo bin once per book row of the range (with that day's receipts
// summed in tonnes and the issue), or once with empty day, receipts and issue when it has none.
SqlBuilder SiloQuery(const SiloFilter& filter);
// Columns of the grid that SiloQuery fills.
namespace SiloColumn {
enum : int { Bin = 1, Material = 2, MaterialName = 3, Capacity = 4, Stock = 5, Day = 6, Received = 7, Issued = 8 };
}

// The look-up of a bin's book row of a day ('yyyymmdd'): one row, carrying the server's date
// as sysdt, only when the book row exists.
SqlBuilder SiloRowLookup(const QString& bin, const QString& day);
// A new book row holding the issue; its material is the bin's material code.
SqlBuilder SiloIssueInsert(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId,
                           const QString& localIp);
// The issue of an existing book row replaced.
SqlBuilder SiloIssueUpdate(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId);

// The shipments page.
// The page-1 statement: outgoing passes of the range ('yyyy/mm/dd' texts, both ends included),
// of one car when `car` holds more than blanks, customer and product names joined when present.
SqlBuilder ShipmentsQuery(const QString& fromDay, const QString& toDay, const QString& car);
// Columns of the grid that ShipmentsQuery fills.
namespace ShipmentColumn {
enum : int {
    Day = 1, Kind = 2, Vehicle = 3, InTime = 4, OutTime = 5, EmptyWeight = 6, NetWeight = 7, GrossWeight = 8,
    Customer = 9, CustomerName = 10, Item = 11, ItemName = 12
};
}
