#pragma once
// The rules of the weighing room that need no widgets: the statements of its pages, with the
// filters they read and the figures worked out from the rows they give.
#include "sqlbuilder.h"

#include <QString>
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

// The packing deduction of a receipt in whole kilograms: 4 per ton bag ("톤백") and 19 per
// pallet ("파레트"); a missing count counts 0.
double PackingDeduction(const QVariant& kind, const QVariant& count, const QVariant& kind1, const QVariant& count1);

// The figures of one row of the page-0 result (the record set standing on it).
struct PassFigures {
    bool hasNet = false;   // false when the gross or the tare weight is missing
    double net = 0;        // tot_weight - empty_weight - packing deduction
    double invoice = 0;    // 송장량, 0 when missing
    bool hasDiff = false;  // only when 송장량 > 0 and the net weight is known
    double diff = 0;       // net - 송장량
};
PassFigures FiguresOf(const RecordSet& rs);

// The forced exit of a pass: its exit time set to `outTime` ('hh:mm').
SqlBuilder ForcedExitStatement(const QString& day, const QString& vehicle, const QString& inTime,
                               const QString& outTime);
// Today's (the server's date) open passes of every vehicle that has more than one of them.
SqlBuilder DuplicateOpenPassDelete();

// ---- The receipt entry

// The net weight of a receipt in whole kilograms: gross - empty - packing - pallets, where the
// packing deduction is 4 kg per ton bag ("톤백") and 0.2 kg per PP bag ("PP"), and the pallets
// ("파레트" as the second packing) 19 kg each, rounded half to even.
double EntryNetWeight(double gross, double empty, const QString& packing, double count, const QString& packing1,
                      double count1);

// What the entry saves: the values of its boxes, numbers already read.
struct ReceiptEntry {
    QString car;          // 차량번호
    QString day;          // 입고일자 'yyyymmdd'
    QString weighTime;    // 계량시간, the pass's entry time
    QString material;     // 원료명
    QString packing;      // 포장구분
    double count = 0;     // 포장수량
    QString packing1;     // 포장구분1
    double count1 = 0;    // 포장수량1
    QString ship;         // 모선명
    double gross = 0;     // 계량중량
    double invoice = 0;   // 송장량
    double net = 0;       // 실중량
    double empty = 0;     // 공차중량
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
SqlBuilder SiloReceiptsInsert(const QString& day, const QString& bin, double invoice, const QString& remark,
                              const QString& material, const QString& userId, const QString& localIp);
// The material now assigned to a silo bin.
SqlBuilder BinMaterialQuery(int bin);
