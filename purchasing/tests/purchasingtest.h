#pragma once
// Shared by the purchasing tests: a loaded window, and the rows of the address book, the items,
// the receipt lines, the order lines and their landing rows.
#include "connections.h"
#include "flexgrid.h"
#include "frmpus1.h"
#include "loginstate.h"
#include "routines.h"
#include "testdatabase.h"

#include <QDate>
#include <QDateEdit>
#include <QTabWidget>
#include <memory>

inline std::unique_ptr<FrmPus1> OpenPurchasing(const QString& dept = QStringLiteral("구매"))
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmPus1>();
    w->Form_Load();
    return w;
}

// The window opened on a page with the period from..to.
inline std::unique_ptr<FrmPus1> OpenPurchasingOn(int page, const QDate& from, const QDate& to)
{
    auto w = OpenPurchasing();
    w->DTPicker1->setDate(from);   // moves the end date too
    w->DTPicker2->setDate(to);
    w->SSTab1->setCurrentIndex(page);
    return w;
}

// The texts of a grid row, columns from..from+count-1 (all from `from` on with count -1).
inline QStringList RowTexts(const FlexGrid& g, int row, int from = 0, int count = -1)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(row, c);
    return out.mid(from, count);
}

// A supplier of the address book; `unit` the business unit as the ERP keeps it (right-aligned).
inline void AddSupplier(TestDatabase& db, qint64 an8, const QString& name, const QString& unit = QStringLiteral("16010"))
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'V',?)",
            {an8, name, unit.rightJustified(12, QLatin1Char(' '))});
}

inline void AddItem(TestDatabase& db, qint64 itm, const QString& litm, const QString& name)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1) values (?,?,?,'KG')",
            {itm, litm.leftJustified(25), name});
}

// A carrier of the user-defined codes 41/P5; another system or code type gives a code of
// another list under the same key.
inline void AddCarrier(TestDatabase& db, const QString& key, const QString& name, const QString& system = QStringLiteral("41"),
                       const QString& type = QStringLiteral("P5"))
{
    db.exec(Db::Erp, "insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values (?,?,?,?)",
            {system.leftJustified(4), type, key.leftJustified(10), name});
}

// A receipt line; codes are stored padded as the ERP keeps them.
struct ReceiptLine {
    qint64 doco = 1001;
    QString dcto = QStringLiteral("OF");
    qint64 an8 = 61001;
    QString litm = QStringLiteral("CORN-US");
    QDate dgl = QDate(2024, 3, 5);
    QDate trdj;                 // the receipt date when invalid
    QString lotn;
    QString prp5;
    QVariant vrmk;
    QVariant sqor = 100000;     // times 100
    QVariant shpn = 1000;
    QString uom = QStringLiteral("KG");
    QVariant prrc = 2500000;    // times 10000
    QVariant aopn = 250000;
    QVariant aptd = 0;
    QString exr1 = QStringLiteral("V ");
    QString matc = QStringLiteral("1");
};

inline void AddReceiptLine(TestDatabase& db, const ReceiptLine& r)
{
    const auto padded = [](const QString& s, int n) { return s.isEmpty() ? QVariant() : QVariant(s.leftJustified(n)); };
    db.exec(Db::Erp,
            "insert into proddta.f43121 (PRDOCO,PRDCTO,PRAN8,PRLITM,PRDGL,PRTRDJ,PRLOTN,PRPRP5,PRVRMK,PRSQOR,PRSHPN,"
            "PRUOM,PRPRRC,PRAOPN,PRAPTD,PREXR1,PRMATC) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {r.doco, r.dcto, r.an8, padded(r.litm, 25), qint64(ToJulian(r.dgl)),
             qint64(ToJulian(r.trdj.isValid() ? r.trdj : r.dgl)), padded(r.lotn, 30), padded(r.prp5, 3), r.vrmk, r.sqor,
             r.shpn, padded(r.uom, 2), r.prrc, r.aopn, r.aptd, padded(r.exr1, 2), r.matc});
}

// An order line of proddta.f4311.
struct OrderLine {
    qint64 doco = 5001;
    QString dcto = QStringLiteral("OF");
    QString litm = QStringLiteral("CORN-US");
    QString dsc1 = QStringLiteral("CORN US NO.2");
    QString lotn;
    qint64 an8 = 61001;
    QVariant uorg = 2500000;
    QVariant prrc = 1234500;
    QVariant aexp = 500;
    QDate trdj = QDate(2024, 1, 10);
};

inline void AddOrderLine(TestDatabase& db, const OrderLine& o)
{
    db.exec(Db::Erp,
            "insert into proddta.f4311 (PDDOCO,PDDCTO,PDLITM,PDDSC1,PDLOTN,PDAN8,PDUORG,PDPRRC,PDAEXP,PDTRDJ) "
            "values (?,?,?,?,?,?,?,?,?,?)",
            {o.doco, o.dcto, o.litm.leftJustified(25), o.dsc1, o.lotn.isEmpty() ? QVariant() : QVariant(o.lotn.leftJustified(30)),
             o.an8, o.uorg, o.prrc, o.aexp, qint64(ToJulian(o.trdj))});
}

// A landing row of an import order.
inline void AddLanding(TestDatabase& db, qint64 doco, const QDate& arrival, const QDate& declared = QDate(),
                       qint64 unloader = 61090, const QString& dcto = QStringLiteral("OF"))
{
    db.exec(Db::Erp,
            "insert into proddta.f564709 (V1ZXI002,V1ZXI003,V1ZXI051,V1ZXI141,V1ZXI101) values (?,?,?,?,?)",
            {doco, dcto, unloader, qint64(ToJulian(arrival)),
             declared.isValid() ? QVariant(qint64(ToJulian(declared))) : QVariant()});
}

// An order line of `item` under its own number and one landing row of it arriving on `arrival`.
inline void AddLandedOrder(TestDatabase& db, qint64 doco, const QDate& arrival, const QString& dcto = QStringLiteral("OF"),
                           const QString& item = QStringLiteral("CORN-US"))
{
    OrderLine o;
    o.doco = doco;
    o.dcto = dcto;
    o.litm = item;
    AddOrderLine(db, o);
    AddLanding(db, doco, arrival, QDate(), 61090, dcto);
}
