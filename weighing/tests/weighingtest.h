#pragma once
// Shared by the weighing-room tests: a loaded window for a user of a department, the rows of the
// pass and receipt tables, and the receipt entry opened from the list.
#include "connections.h"
#include "flexgrid.h"
#include "frmsale2truck.h"
#include "loginstate.h"
#include "page_receipts.h"
#include "testdatabase.h"
#include "weighingrules.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

inline std::unique_ptr<FrmSale2Truck> OpenWeighingRoom(const QString& dept, const QString& etc1 = QString())
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    s.gEtc1 = etc1;
    SetLoginState(s);
    auto w = std::make_unique<FrmSale2Truck>();
    w->Form_Load();
    return w;
}

// A truck-scale pass; a null QVariant leaves the column empty.
inline void AddPass(TestDatabase& db, const QString& day, const QString& kind, const QString& car, const QString& in,
                    const QVariant& out, const QVariant& gross, const QVariant& tare, const QVariant& net = QVariant(),
                    const QVariant& cust = QVariant(), const QVariant& product = QVariant())
{
    db.exec(Db::Plant,
            "insert into truckschedule (jobdate,gubun,carcode,intime,outtime,tot_weight,empty_weight,act_weight,"
            "custcode,mt_code) values (?,?,?,?,?,?,?,?,?,?)",
            {day, kind, car, in, out, gross, tare, net, cust, product});
}

struct ReceiptRow {
    QString car;
    QString day;        // 'yyyymmdd'
    QString time;       // the pass's entry time
    QString material;
    QString packing = QStringLiteral("벌크");
    QVariant count = 0;
    QVariant packing1;
    QVariant count1 = 0;
    QVariant ship;
    QVariant invoice;
    QVariant gross;
    QString receivedAt;  // 입고시간
    QVariant bin;
    QVariant remark;
    QVariant net;       // 실중량
};

inline void AddReceipt(TestDatabase& db, const ReceiptRow& r)
{
    db.exec(Db::Plant,
            "insert into tesmar_ipgo (차량번호,입고일자,계량시간,원료명,포장구분,포장수량,포장구분1,포장수량1,모선명,"
            "계량중량,송장량,입고시간,빈번호,비고,실중량) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {r.car, r.day, r.time, r.material, r.packing, r.count, r.packing1, r.count1, r.ship, r.gross, r.invoice,
             r.receivedAt.isEmpty() ? r.time : r.receivedAt, r.bin, r.remark, r.net});
}

// The window on page 0, shown, listing the passes of 5 March 2024; null when it did not show.
inline std::unique_ptr<FrmSale2Truck> OpenReceiptsList(const QString& dept = QStringLiteral("구매"))
{
    auto w = OpenWeighingRoom(dept);
    w->SSTab1->setCurrentIndex(FrmSale2Truck::PageReceiptsIndex);
    w->DTPicker1->setDate(QDate(2024, 3, 5));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    w->CmdQry_Click();
    return w;
}

// The list's row of a car, -1 when it lists none.
inline int RowOfCar(FlexGrid* g, const QString& car)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, ReceiptColumn::Vehicle) == car)
            return r;
    return -1;
}

// The entry opened by a double click on the car's row of the list.
inline PageReceipts* OpenReceiptEntry(FrmSale2Truck* w, const QString& car)
{
    PageReceipts* p = w->Page0;
    FlexGrid* g = p->Msfg;
    const QModelIndex cell = g->gridModel()->index(RowOfCar(g, car) - 1, 3);
    g->scrollTo(cell);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
    return p;
}
