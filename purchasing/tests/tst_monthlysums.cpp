// Pages 3, 5, 6 and 7: the receipts summed per month and item, supplier, carrier, or supplier and
// item; the kilogram totals, VAT per page, the bands and headers of page 7 and the drill-downs.
#include "flexgrid.h"
#include "monthlysums.h"
#include "page_carriers.h"
#include "page_items.h"
#include "page_suppliersums.h"
#include "page_supplieritems.h"
#include "purchasingtest.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
void masters(TestDatabase& db)
{
    AddSupplier(db, 61001, "Alpha Grain");
    AddSupplier(db, 61002, "Beta Feed");
    AddSupplier(db, 61003, "Gamma Mills");
    db.exec(Db::Erp, "update proddta.f0101 set ABAC30 = ? where ABAN8 = ?", {QStringLiteral("O"), 61001});
    AddItem(db, 665, "CORN-US", "CORN US NO.2");
    AddItem(db, 675, "SBM-AR", "대두박 아르헨");
    AddCarrier(db, "C01", "한길운수");
    AddCarrier(db, "C02", "대한물류");
}

ReceiptLine line(qint64 an8, const char* litm, const QDate& dgl)
{
    ReceiptLine r;
    r.an8 = an8;
    r.litm = QString::fromLatin1(litm);
    r.dgl = dgl;
    return r;
}

} // namespace

class TestMonthlySums : public QObject {
    Q_OBJECT

private slots:
    // Page 3: one line per item, month, order type, unit, supplier category and tax code; VAT
    // and amount per line rounded in the query; an empty VAT for a group without VAT.
    void itemLines()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine a = line(61002, "CORN-US", QDate(2024, 3, 5));
        a.aopn = 12345;   // VAT round(1234.5) = 1235, amount round(13579.5) = 13580
        AddReceiptLine(db, a);
        a.doco = 1002;
        a.dgl = QDate(2024, 3, 20);
        a.aopn = 0;
        a.aptd = 1000;    // VAT 100, amount 1100
        AddReceiptLine(db, a);
        a.doco = 1003;
        a.exr1 = QStringLiteral("E ");   // another tax code: a line of its own
        a.aopn = 5000;
        AddReceiptLine(db, a);
        auto w = OpenPurchasingOn(FrmPus1::PageItemsIndex, QDate(2024, 1, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page3->Msfg3;
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "OF", "CORN-US", "CORN US NO.2", " 2024/03", "1,000", "1,000", "", "KG", "", "5,000"}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"2", "OF", "CORN-US", "CORN US NO.2", " 2024/03", "2,000", "2,000", "", "KG", "1,335", "14,680"}));
        QCOMPARE(RowTexts(g, 3), (QStringList{"", "", "", "    합    계", "", "3,000", "3,000", "0", "", "1,335", "19,680"}));
        QCOMPARE(g.CellBackColor(1, MonthlyItemColumn::ItemName), QColor(255, 255, 255));
        for (int c = 1; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(3, c), QColor(255, 255, 0));
    }

    // The quantity totals are kilograms of the figures shown: EA 25, KG with blanks counts 1, an
    // unknown unit 0; lines showing 1 and 1 (from 1.4 and 1.4) add 2.
    void kilogramTotals()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine bags = line(61002, "CORN-US", QDate(2024, 1, 10));   // invoiced is prshpn
        bags.uom = QStringLiteral("EA");
        bags.shpn = 40;
        bags.sqor = 4000;
        AddReceiptLine(db, bags);
        ReceiptLine small = line(61002, "CORN-US", QDate(2024, 2, 10));
        small.shpn = 1.4;
        small.sqor = 140;
        AddReceiptLine(db, small);
        small.dgl = QDate(2024, 3, 10);
        AddReceiptLine(db, small);
        ReceiptLine other = line(61002, "SBM-AR", QDate(2024, 3, 11));
        other.uom = QStringLiteral("LT");
        other.shpn = 500;
        other.sqor = 50000;
        AddReceiptLine(db, other);
        for (int page : {FrmPus1::PageItemsIndex, FrmPus1::PageSupplierSumsIndex, FrmPus1::PageSupplierItemsIndex}) {
            auto w = OpenPurchasingOn(page, QDate(2024, 1, 1), QDate(2024, 3, 31));
            w->CmdQry_Click();
            QCOMPARE(db.msgs.texts(), QStringList());
            FlexGrid* g = w->Page(page)->ExportGrid();
            QCOMPARE(g->Rows(), 6);
            const int invoiced = page == FrmPus1::PageSupplierItemsIndex ? 7 : 5;
            QStringList shown;
            for (int r = 1; r <= 4; ++r)
                shown << g->TextMatrix(r, invoiced);
            shown.sort();
            QCOMPARE(shown, (QStringList{"1", "1", "40", "500"}));
            QCOMPARE(g->TextMatrix(5, invoiced), QStringLiteral("1,002"));
        }
    }

    // Page 6: trips and freight per carrier and month; a carrier without remarks shows empty
    // freight cells; an unknown carrier code an empty name; a remark that is no number fails the
    // page's statement (the query's box, the header row alone) while page 3 lists as usual.
    void carriers()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine a = line(61002, "CORN-US", QDate(2024, 1, 5));
        a.prp5 = QStringLiteral("C01");
        a.vrmk = QStringLiteral("12340");
        AddReceiptLine(db, a);
        a.vrmk = QStringLiteral("  ");
        AddReceiptLine(db, a);
        ReceiptLine b = line(61002, "CORN-US", QDate(2024, 1, 6));
        b.prp5 = QStringLiteral("C02");
        AddReceiptLine(db, b);
        b.prp5 = QStringLiteral("C77");   // no name among the carriers
        AddReceiptLine(db, b);
        auto w = OpenPurchasingOn(FrmPus1::PageCarriersIndex, QDate(2024, 1, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page6->Msfg6;
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(RowTexts(g, 1, 1, 7), (QStringList{"OF", " 2024/01", "한길운수", "2", "12,340", "1,234", "13,574"}));
        QCOMPARE(RowTexts(g, 2, 1, 7), (QStringList{"OF", " 2024/01", "대한물류", "1", "", "", ""}));
        QCOMPARE(RowTexts(g, 3, 1, 7), (QStringList{"OF", " 2024/01", "", "1", "", "", ""}));
        QCOMPARE(RowTexts(g, 4, 3, 5), (QStringList{"합    계", "", "12,340", "1,234", "13,574"}));
        // The carrier's name goes into the filter; an empty name and the total row change nothing.
        w->Page6->Msfg6_DblClick(1);
        QCOMPARE(w->TxtCar->text(), QStringLiteral("한길운수"));
        w->Page6->Msfg6_DblClick(3);
        w->Page6->Msfg6_DblClick(4);
        QCOMPARE(w->TxtCar->text(), QStringLiteral("한길운수"));

        ReceiptLine bad = line(61002, "CORN-US", QDate(2024, 2, 1));
        bad.vrmk = QStringLiteral("abc");
        AddReceiptLine(db, bad);
        w->TxtCar->clear();
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.texts().first().contains(QStringLiteral("ORA-01722")), qPrintable(db.msgs.texts().first()));
        db.msgs.clear();
        w->SSTab1->setCurrentIndex(FrmPus1::PageItemsIndex);
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(w->Page3->Msfg3->Rows(), 4);
    }

    // Page 7: bands per run of one supplier (green) or item (light red), the headers relabelled
    // after a query with rows and kept after one without.
    void bandsAndHeaders()
    {
        TestDatabase db;
        masters(db);
        AddReceiptLine(db, line(61001, "CORN-US", QDate(2024, 1, 5)));
        AddReceiptLine(db, line(61001, "SBM-AR", QDate(2024, 1, 5)));
        AddReceiptLine(db, line(61002, "CORN-US", QDate(2024, 1, 5)));
        AddReceiptLine(db, line(61003, "CORN-US", QDate(2024, 2, 5)));
        auto w = OpenPurchasingOn(FrmPus1::PageSupplierItemsIndex, QDate(2024, 1, 1), QDate(2024, 3, 31));
        const FlexGrid& g = *w->Page7->Msfg7;
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(g.Rows(), 6);
        QCOMPARE(RowTexts(g, 0, 2, 4), (QStringList{"공급자", "공급자명", "원료", "원료명"}));
        const QColor green(0, 255, 0);
        const QList<bool> greenRows{true, true, false, true};
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(g.CellBackColor(r, MonthlyPairColumn::OrderType) == green, greenRows[r - 1]);
            QCOMPARE(g.CellBackColor(r, MonthlyPairColumn::Amount) == green, greenRows[r - 1]);
            QCOMPARE(g.CellForeColor(r, MonthlyPairColumn::FirstName), QColor(0, 0, 255));
        }
        QCOMPARE(RowTexts(g, 1, 2, 4), (QStringList{"61001", " Alpha Grain", "CORN-US", "CORN US NO.2"}));
        QCOMPARE(g.TextMatrix(5, MonthlyPairColumn::FirstName), QStringLiteral("    합    계"));

        // The option at the double-click decides where the keys go, without a new query.
        w->Page7->Msfg7_DblClick(3);
        QCOMPARE(w->CboCust->currentText(), QStringLiteral("61002 [Beta Feed]"));
        w->Page7->Opt72->setChecked(true);
        w->Page7->Msfg7_DblClick(1);
        QCOMPARE(w->TxtItem->text(), QStringLiteral("61001"));
        QCOMPARE(w->TxtItemNm->text(), QStringLiteral("Alpha Grain"));
        w->Page7->Msfg7_DblClick(5);   // the total row
        QCOMPARE(w->TxtItem->text(), QStringLiteral("61001"));

        w->TxtItem->clear();
        w->TxtItemNm->clear();
        w->CboCust->setEditText(QString());
        w->CmdQry_Click();
        QCOMPARE(RowTexts(g, 0, 2, 4), (QStringList{"원료", "원료명", "공급자", "공급자명"}));
        const QColor red(255, 180, 180);
        // CORN-US (three lines) light red, SBM-AR plain.
        const QList<bool> redRows{true, true, true, false};
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(g.CellBackColor(r, MonthlyPairColumn::OrderType) == red, redRows[r - 1]);

        w->Page7->Opt71->setChecked(true);
        w->DTPicker1->setDate(QDate(2025, 1, 1));
        w->DTPicker2->setDate(QDate(2025, 1, 31));
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(RowTexts(g, 0, 2, 4), (QStringList{"원료", "원료명", "공급자", "공급자명"}));
    }

    // Every page's VAT is a tenth of the amount on lines of tax code 'V ' only: a line of another
    // code adds its amount and no VAT.
    void vatOnTaxedLinesOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("vat");
        QTest::addColumn<int>("amount");
        QTest::newRow("items") << int(FrmPus1::PageItemsIndex) << int(MonthlyItemColumn::Vat) << int(MonthlyItemColumn::Amount);
        QTest::newRow("suppliers") << int(FrmPus1::PageSupplierSumsIndex) << int(MonthlySupplierColumn::Vat)
                                   << int(MonthlySupplierColumn::Amount);
        QTest::newRow("carriers") << int(FrmPus1::PageCarriersIndex) << int(MonthlyCarrierColumn::Vat)
                                  << int(MonthlyCarrierColumn::Amount);
        QTest::newRow("suppliers and items") << int(FrmPus1::PageSupplierItemsIndex) << int(MonthlyPairColumn::Vat)
                                             << int(MonthlyPairColumn::Amount);
    }
    void vatOnTaxedLinesOnly()
    {
        QFETCH(int, page);
        QFETCH(int, vat);
        QFETCH(int, amount);
        TestDatabase db;
        masters(db);
        ReceiptLine taxed = line(61002, "CORN-US", QDate(2024, 3, 5));
        taxed.aopn = 1000;   // VAT 100, amount 1,100
        AddReceiptLine(db, taxed);
        ReceiptLine exempt = taxed;
        exempt.doco = 1002;
        exempt.exr1 = QStringLiteral("N ");
        exempt.aopn = 2000;   // no VAT, amount 2,000
        AddReceiptLine(db, exempt);
        auto w = OpenPurchasingOn(page, QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page(page)->ExportGrid();
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(3, vat), QStringLiteral("100"));
        QCOMPARE(g.TextMatrix(3, amount), QStringLiteral("3,100"));
    }

    // Page 5: the supplier's lines; a double-click puts "number [name]" into the supplier box;
    // page 3 puts the item into the item box. A grid of the header row alone ignores it.
    void supplierAndItemDrillDowns()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine a = line(61002, "SBM-AR", QDate(2024, 1, 5));
        a.aopn = 12345;   // round(12345, -1) / 10 = 1235; amount 12345 + 1234.5
        AddReceiptLine(db, a);
        auto w = OpenPurchasingOn(FrmPus1::PageSupplierSumsIndex, QDate(2024, 1, 1), QDate(2024, 3, 31));
        w->Page5->Msfg5_DblClick(1);
        QCOMPARE(w->CboCust->currentText(), QString());
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(RowTexts(*w->Page5->Msfg5, 1, 2, 2), (QStringList{"61002", " Beta Feed"}));
        QCOMPARE(RowTexts(*w->Page5->Msfg5, 1, 9, 2), (QStringList{"1,235", "13,580"}));
        QCOMPARE(w->Page5->Msfg5->CellBackColor(1, MonthlySupplierColumn::SupplierName), QColor(255, 255, 255));
        w->Page5->Msfg5_DblClick(1);
        QCOMPARE(w->CboCust->currentText(), QStringLiteral("61002 [Beta Feed]"));

        w->SSTab1->setCurrentIndex(FrmPus1::PageItemsIndex);
        w->CmdQry_Click();
        w->Page3->Msfg3_DblClick(1);
        QCOMPARE(w->TxtItem->text(), QStringLiteral("SBM-AR"));
    }
};

XOV_TEST_CLASS(TestMonthlySums)
#include "tst_monthlysums.moc"
