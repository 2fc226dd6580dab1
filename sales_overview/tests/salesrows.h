#pragma once
// Rows of the ERP sales tables for the overview's tests: the daily summary, the balance table,
// order lines and receipts, each with the few columns a case sets.
#include "flexgrid.h"
#include "gridmouse.h"
#include "routines.h"
#include "sale2test.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QMouseEvent>

// The stores and customers most cases start from: 은빛농장 30012 of 11000, 솔밭축산 30013 of 14220
// and 큰들목장 30014 of 18000, without their group rows.
inline void AddStoresAndCustomers(TestDatabase& db)
{
    AddStore(db, "11000", "본사영업");
    AddStore(db, "14220", "전주영업소");
    AddStore(db, "18000", "직판");
    AddCustomer(db, 30012, "은빛농장", "11000");
    AddCustomer(db, 30013, "솔밭축산", "14220");
    AddCustomer(db, 30014, "큰들목장", "18000");
}

inline qint64 Jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

// A row of the daily sales summary; `kg` kilograms, amounts in won.
struct SummaryRow {
    QDate day;
    int an8 = 30012;
    QString store = QStringLiteral("11000");
    double kg = 0;
    qint64 amount = 0;
    qint64 vat = 0;
    QString item = QStringLiteral("2101M1B");
};

inline void AddSummary(TestDatabase& db, const SummaryRow& s)
{
    db.exec(Db::Erp,
            "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZITWT,QZATXA,QZSTAM,QZAG) values (?,?,?,?,?,?,?,?)",
            {Jd(s.day), s.an8, Unit12(s.store), s.item.leftJustified(25), qint64(s.kg * 10000), s.amount, s.vat,
             s.amount + s.vat});
}

// A row of the receivable-balance table: the day's collections and the position that day.
struct BalanceRow {
    QDate day;
    int an8 = 30012;
    QString store = QStringLiteral("11000");
    qint64 cash = 0;
    qint64 bills = 0;
    qint64 openBills = 0;
    qint64 dishonoured = 0;
    qint64 balance = 0;
    qint64 turnover = 0;
};

inline void AddBalance(TestDatabase& db, const BalanceRow& b)
{
    db.exec(Db::Erp,
            "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRATXA,KRATXN,KRSTAM,KRPAAP,KRENBL,KRICU) "
            "values (?,?,?,?,?,?,?,?,?)",
            {Jd(b.day), Unit12(b.store), b.an8, b.cash, b.bills, b.openBills, b.dishonoured, b.balance, b.turnover});
}

// An order line; `units` in its unit, the amount in won.
struct OrderLine {
    int doco = 1;
    int lnid = 1;
    QDate day;
    int an8 = 30012;
    QString store = QStringLiteral("11000");
    QString dcto = QStringLiteral("SO");
    QString uom = QStringLiteral("KG");
    double units = 1000;
    qint64 amount = 500000;
    QString tax = QStringLiteral("V ");
    QString last = QStringLiteral("620");
    QString item = QStringLiteral("2101M1B");
};

inline void AddOrderLine(TestDatabase& db, const OrderLine& l)
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,SDNXTR,SDLITM,"
            "SDITM,SDDSC1,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDCARS) "
            "values (?,?,?,?,?,?,?,?,?,?,'999',?,1001,'양돈 자돈사료',?,?,0,?,?,0)",
            {l.doco, l.dcto, l.lnid, l.an8, l.an8, Unit12(l.store), Jd(l.day), Jd(l.day), Jd(l.day), l.last,
             l.item.leftJustified(25), l.uom, qint64(l.units * 100), l.amount, l.tax});
}

// A receipt: cash ('RB') or a bill ('DB'); `voided` a day makes it voided ('N') on that day.
struct Receipt {
    QDate day;
    int an8 = 30012;
    qint64 amount = 0;
    bool bill = false;
    QDate voided;
    QString state = QStringLiteral("0");
    int payId = 1;
    QString company = QStringLiteral("00001");
};

inline void AddReceipt(TestDatabase& db, const Receipt& r)
{
    db.exec(Db::Erp,
            "insert into proddta.f03b13 (RYAN8,RYCO,RYDMTJ,RYDGJ,RYVDGJ,RYCKAM,RYNFVD,RYICUT,RYDDST,RYPYID) "
            "values (?,?,?,?,?,?,?,?,?,?)",
            {r.an8, r.company, Jd(r.day), Jd(r.day), r.voided.isValid() ? Jd(r.voided) : 0, r.amount,
             r.voided.isValid() ? "N" : " ", r.bill ? "DB" : "RB", r.state, r.payId});
}

// The cells of a grid's column from row 1 on.
inline QStringList GridColumnTexts(FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// A drag with the left button from one cell to another; the grid must be shown.
inline void DragOver(FlexGrid& g, int row1, int col1, int row2, int col2)
{
    const auto at = [&g](int r, int c) { return g.visualRect(g.gridModel()->index(r - 1, c)).center(); };
    QWidget* vp = g.viewport();
    const auto send = [vp](QEvent::Type type, const QPoint& p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, at(row1, col1), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(row2, col2), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(row2, col2), Qt::LeftButton, Qt::NoButton);
}

// A click on a header cell of a grid, as the mouse gives it; the grid must be shown.
inline void ClickHeader(FlexGrid& g, int col)
{
    xovtest::ClickHeader(g, col);
}

// A double click on a cell as the mouse gives it (row 0: the header); the grid must be shown.
inline void DoubleClickCell(FlexGrid& g, int row, int col)
{
    if (row < 1)
        xovtest::DoubleClickHeader(g, col);
    else
        xovtest::DoubleClickCell(g, row, col);
}

// A filter combo showing a text of its own, as a user picks or types it.
inline void ChooseText(QComboBox* c, const QString& text)
{
    c->addItem(text);
    c->setCurrentIndex(c->count() - 1);
}
