// Page 4 "모선별" (each import order's bill of lading beside its receipts per lot and month, lot
// bands and kilogram totals) and page 8 "오더별" (import order lines by arrival date).
#include "flexgrid.h"
#include "page_importorders.h"
#include "page_lots.h"
#include "purchasingrules.h"
#include "purchasingtest.h"
#include "testmain.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
ReceiptLine receipt(qint64 doco, const char* lot, const QDate& dgl, qint64 an8 = 61002)
{
    ReceiptLine r;
    r.doco = doco;
    r.lotn = QString::fromLatin1(lot);
    r.dgl = dgl;
    r.an8 = an8;
    return r;
}

// Orders 5001 (two lines), 5002 and 5003; receipts on lots A (two months), B (in bags), C (a
// supplier without name) and D (another tax code).
void lotFixture(TestDatabase& db)
{
    AddSupplier(db, 61001, "Alpha Grain");
    AddSupplier(db, 61002, "Beta Feed");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABAT1,ABMCU) values (?,'V',?)", {61003, QStringLiteral("16010").rightJustified(12)});
    OrderLine o;
    AddOrderLine(db, o);
    o.litm = QStringLiteral("SBM-AR");
    AddOrderLine(db, o);
    OrderLine second;
    second.doco = 5002;
    second.uorg = 1000000;
    second.aexp = 2000;
    AddOrderLine(db, second);
    second.doco = 5003;
    AddOrderLine(db, second);
    // A domestic order under the number of an import order: not its bill of lading.
    OrderLine domestic;
    domestic.dcto = QStringLiteral("OP");
    domestic.uorg = 7700000;
    domestic.trdj = QDate(2024, 2, 1);
    AddOrderLine(db, domestic);
    AddReceiptLine(db, receipt(5001, "LOT-A", QDate(2024, 3, 5)));
    AddReceiptLine(db, receipt(5001, "LOT-A", QDate(2024, 4, 2)));
    ReceiptLine bags = receipt(5002, "LOT-B", QDate(2024, 3, 6));
    bags.uom = QStringLiteral("EA");
    bags.shpn = 40;    // invoiced (the supplier has no category)
    bags.sqor = 3960;  // weighed 39.6, shown 40
    AddReceiptLine(db, bags);
    AddReceiptLine(db, receipt(5003, "LOT-C", QDate(2024, 3, 7), 61003));
    ReceiptLine exempt = receipt(5001, "LOT-D", QDate(2024, 3, 8));
    exempt.exr1 = QStringLiteral("N ");   // another tax code: no VAT
    AddReceiptLine(db, exempt);
}
} // namespace

class TestLotsAndOrders : public QObject {
    Q_OBJECT

private slots:
    void lotRowsBandsAndTotals()
    {
        TestDatabase db;
        lotFixture(db);
        auto w = OpenPurchasingOn(FrmPus1::PageLotsIndex, QDate(2024, 3, 1), QDate(2024, 4, 30));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page4->Msfg4;
        QCOMPARE(g.Rows(), 7);
        // Lot A in two months: the order's whole bill of lading on each row.
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "5001", " 2024-01-10", " 2024/03", "LOT-A", "Beta Feed", "50,000", "1,000",
                                              "1,000", "", "25,000", "275,000", "300,000", "1,000"}));
        QCOMPARE(RowTexts(g, 2, 1, 6), (QStringList{"5001", " 2024-01-10", " 2024/04", "LOT-A", "Beta Feed", "50,000"}));
        QCOMPARE(RowTexts(g, 3, 4, 6), (QStringList{"LOT-B", "Beta Feed", "10,000", "40", "40", ""}));
        // A supplier without name: an empty cell, and the rows after it are filled.
        QCOMPARE(RowTexts(g, 4, 4, 2), (QStringList{"LOT-C", ""}));
        QCOMPARE(RowTexts(g, 5, 4, 2), (QStringList{"LOT-D", "Beta Feed"}));
        QCOMPARE(RowTexts(g, 5, 10, 2), (QStringList{"", "250,000"}));
        // Bands: A cyan, B white, C cyan, D white; the lot in blue on every row.
        const QColor cyan(0, 255, 255);
        const QList<bool> bands{true, true, false, true, false};
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(g.CellBackColor(r, LotColumn::Order) == cyan, bands[r - 1]);
            QCOMPARE(g.CellBackColor(r, LotColumn::BillAmount) == cyan, bands[r - 1]);
            QCOMPARE(g.CellForeColor(r, LotColumn::Lot), QColor(0, 0, 255));
        }
        // Totals in kilograms: 4 KG lines of 1,000 and 40 bags of 25 kg.
        QCOMPARE(RowTexts(g, 6), (QStringList{"", "", "", "", "    합    계", "", "", "5,000", "5,000", "0", "100,000", "1,350,000",
                                              "", ""}));
        for (int c = 1; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(6, c), QColor(255, 255, 0));

        w->Page4->Msfg4_DblClick(3);
        QCOMPARE(w->TxtLot->text(), QStringLiteral("LOT-B"));

        // The domestic option asks for OF and OP receipts at once: nothing.
        w->TxtLot->clear();
        w->OptoP->setChecked(true);
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        w->Page4->Msfg4_DblClick(1);
        QCOMPARE(w->TxtLot->text(), QString());
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // Page 8: one row per order line and landing row arriving in the period, scaled, no totals.
    void importOrderLines()
    {
        TestDatabase db;
        AddSupplier(db, 61001, "Alpha Grain");
        AddSupplier(db, 61090, "Harbor Stevedoring");
        OrderLine o;   // 2,500,000 / 100000, 1,234,500 / 10000, 500 / 1000
        AddOrderLine(db, o);
        o.litm = QStringLiteral("SBM-AR");
        o.dsc1 = QStringLiteral("대두박");
        AddOrderLine(db, o);
        o.litm = QStringLiteral("WHEAT-AU");
        o.dsc1 = QStringLiteral("소맥");
        o.lotn = QStringLiteral("STAR-07");
        AddOrderLine(db, o);
        AddLanding(db, 5001, QDate(2024, 3, 10), QDate(2024, 3, 12));
        AddLanding(db, 5001, QDate(2024, 3, 20));
        OrderLine late;   // ordered in the period, its ship arrives after it
        late.doco = 5002;
        late.trdj = QDate(2024, 3, 2);
        AddOrderLine(db, late);
        AddLanding(db, 5002, QDate(2024, 4, 5));
        OrderLine early;   // ordered the year before, arriving in the period
        early.doco = 5003;
        early.trdj = QDate(2023, 11, 20);
        AddOrderLine(db, early);
        AddLanding(db, 5003, QDate(2024, 3, 31));
        // A domestic order landing in the period, a landing of a domestic order under 5001's
        // number, and ships landing the day before the period and the day after it.
        AddLandedOrder(db, 5004, QDate(2024, 3, 15), QStringLiteral("OP"));
        AddLanding(db, 5001, QDate(2024, 3, 15), QDate(), 61090, QStringLiteral("OP"));   // of a domestic 5001
        AddLandedOrder(db, 5005, QDate(2024, 2, 29));
        AddLandedOrder(db, 5006, QDate(2024, 4, 1));
        auto w = OpenPurchasingOn(FrmPus1::PageImportOrdersIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page8->Msfg8;
        QCOMPARE(g.Rows(), 8);
        int ofFirst = 0;
        for (int r = 1; r <= 7; ++r)
            ofFirst += g.TextMatrix(r, 1) == u"5001";
        QCOMPARE(ofFirst, 6);
        QCOMPARE(g.TextMatrix(7, 1), QStringLiteral("5003"));
        QCOMPARE(RowTexts(g, 7), (QStringList{"7", "5003", "CORN-US", " CORN US NO.2", " ", "61001", "Alpha Grain", "25.000",
                                              "123.4500", ".500", "61090", "Harbor Stevedoring", " 2024-03-31", " "}));
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c < g.Cols(); ++c)
                QCOMPARE(g.CellBackColor(r, c), c == 3 ? QColor(255, 255, 255) : QColor(242, 238, 255));
    }
};

XOV_TEST_CLASS(TestLotsAndOrders)
#include "tst_lotsorders.moc"
