// Page 2 "입고상세조회": the receipt lines with their quantities as invoiced and weighed, freight,
// VAT and amounts, the kilogram totals, the input-date switch and the double-click drill-downs.
#include "flexgrid.h"
#include "gridmouse.h"
#include "page_receiptlines.h"
#include "purchasingrules.h"
#include "purchasingtest.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
// Suppliers 61001 (category 30 'O') and 61002 (none), items and a carrier.
void masters(TestDatabase& db)
{
    AddSupplier(db, 61001, "Global Grain");
    AddSupplier(db, 61002, "대한곡물상사");
    db.exec(Db::Erp, "update proddta.f0101 set ABAC30 = ? where ABAN8 = ?", {QStringLiteral("O"), 61001});
    AddItem(db, 665, "CORN-US", "CORN US NO.2");
    AddCarrier(db, "C01", "한길운수");
}

} // namespace

class TestReceiptLines : public QObject {
    Q_OBJECT

private slots:
    // One line per supplier kind: which stored quantity is invoiced and which weighed, the
    // difference, tax and amount, freight; the cells as the user reads them.
    void lineCells_data()
    {
        QTest::addColumn<qint64>("an8");
        QTest::addColumn<QVariant>("vrmk");
        QTest::addColumn<QString>("exr1");
        QTest::addColumn<QVariant>("aopn");
        QTest::addColumn<QVariant>("aptd");
        QTest::addColumn<QStringList>("freight");   // 운임, 부가세, 운임계
        QTest::addColumn<QStringList>("quantities");   // 송장량, 실중량, 차이
        QTest::addColumn<QStringList>("money");   // 부가세, 입고액
        // Stored: prsqor 100000 (1,000 after / 100), prshpn 1200.
        QTest::newRow("category O, VAT") << qint64(61001) << QVariant("12340") << "V " << QVariant(12345) << QVariant(0)
                                         << QStringList{"12,340", "1,234", "13,574"} << QStringList{"1,000", "1,200", "200"}
                                         << QStringList{"1,235", "13,580"};
        QTest::newRow("other supplier, no VAT") << qint64(61002) << QVariant() << "N " << QVariant(12345) << QVariant(0)
                                                << QStringList{"", "", ""} << QStringList{"1,200", "1,000", "-200"}
                                                << QStringList{"", "12,345"};
        QTest::newRow("amount 0 takes the second") << qint64(61002) << QVariant("  ") << "V " << QVariant(0) << QVariant(5000)
                                                   << QStringList{"", "", ""} << QStringList{"1,200", "1,000", "-200"}
                                                   << QStringList{"500", "5,500"};
        QTest::newRow("remark no number") << qint64(61001) << QVariant("abc") << "V " << QVariant(1000) << QVariant(0)
                                          << QStringList{"abc", "", ""} << QStringList{"1,000", "1,200", "200"}
                                          << QStringList{"100", "1,100"};
        // Freight and amounts past what a double holds: every digit, its tenth exactly.
        QTest::newRow("17 digits") << qint64(61002) << QVariant("12345678901234567") << "V " << QVariant(12345678901234567LL)
                                   << QVariant(0)
                                   << QStringList{"12,345,678,901,234,567", "1,234,567,890,123,457", "13,580,246,791,358,024"}
                                   << QStringList{"1,200", "1,000", "-200"}
                                   << QStringList{"1,234,567,890,123,457", "13,580,246,791,358,024"};
    }
    void lineCells()
    {
        QFETCH(qint64, an8);
        QFETCH(QVariant, vrmk);
        QFETCH(QString, exr1);
        QFETCH(QVariant, aopn);
        QFETCH(QVariant, aptd);
        QFETCH(QStringList, freight);
        QFETCH(QStringList, quantities);
        QFETCH(QStringList, money);
        TestDatabase db;
        masters(db);
        ReceiptLine r;
        r.an8 = an8;
        r.vrmk = vrmk;
        r.exr1 = exr1;
        r.aopn = aopn;
        r.aptd = aptd;
        r.sqor = 100000;
        r.shpn = 1200;
        r.lotn = QStringLiteral("PAN OCEAN-01");
        r.prp5 = QStringLiteral("C01");
        r.prrc = 2512345;
        r.trdj = QDate(2024, 3, 7);
        AddReceiptLine(db, r);
        auto w = OpenPurchasingOn(FrmPus1::PageReceiptLinesIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page2->Msfg2;
        QCOMPARE(g.Rows(), 3);
        const QStringList cells = RowTexts(g, 1);
        const QString name = an8 == 61001 ? QStringLiteral("Global Grain") : QStringLiteral("대한곡물상사");
        QCOMPARE(cells.mid(0, 11), (QStringList{"1", "1001", "OF", QString::number(an8), " " + name, "CORN-US", "CORN US NO.2",
                                                " 2024-03-05", " 2024-03-07", "PAN OCEAN-01", "한길운수"}));
        QCOMPARE(cells.mid(11, 3), freight);
        QCOMPARE(cells.mid(14, 3), quantities);
        QCOMPARE(cells.mid(17, 2), (QStringList{"KG", "251.2345"}));
        QCOMPARE(cells.mid(19, 2), money);
        QCOMPARE(g.CellBackColor(1, ReceiptLineColumn::ReceiptDay), QColor(255, 255, 255));
        // The total row adds the figures shown (KG counts 1 kilogram).
        const QStringList total = RowTexts(g, 2);
        QCOMPARE(total[0], QString());
        QCOMPARE(total[4], QStringLiteral("    합    계"));
        const auto shownOrZero = [](const QString& t) { return t.isEmpty() || t == u"abc" ? QStringLiteral("0") : t; };
        QCOMPARE(total.mid(11, 3), (QStringList{shownOrZero(freight[0]), shownOrZero(freight[1]), shownOrZero(freight[2])}));
        QCOMPARE(total.mid(14, 3), quantities);
        QCOMPARE(total.mid(19, 2), (QStringList{shownOrZero(money[0]), money[1]}));
        for (int c = 1; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(2, c), QColor(255, 255, 0));
    }

    // The unit price (stored in ten-thousandths) as the server gives it, every digit, past what a
    // double holds too.
    void priceCell_data()
    {
        QTest::addColumn<QVariant>("prrc");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four decimals") << QVariant(2512345) << "251.2345";
        QTest::newRow("17 digits") << QVariant(12345678901234567LL) << "1,234,567,890,123.4567";
        QTest::newRow("18 digits, negative") << QVariant(-123456789012345678LL) << "-12,345,678,901,234.5678";
    }
    void priceCell()
    {
        QFETCH(QVariant, prrc);
        QFETCH(QString, shown);
        TestDatabase db;
        masters(db);
        ReceiptLine r;
        r.prrc = prrc;
        AddReceiptLine(db, r);
        auto w = OpenPurchasingOn(FrmPus1::PageReceiptLinesIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page2->Msfg2;
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(1, ReceiptLineColumn::Price), shown);
    }

    // The quantity totals are kilograms; freight and VAT totals add the rounded figures shown;
    // a null field shows an empty cell and the fill goes on.
    void totals()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine bags;   // supplier without category: invoiced is prshpn
        bags.an8 = 61002;
        bags.uom = QStringLiteral("EA");
        bags.shpn = 10;
        bags.sqor = 1000;   // 10 weighed
        bags.vrmk = QStringLiteral("15");   // VAT 1.5 shows "2"
        bags.aopn = 15;     // VAT 1.5 shows "2"
        AddReceiptLine(db, bags);
        ReceiptLine other = bags;
        other.doco = 1002;
        other.uom = QStringLiteral("BG");
        other.litm = QStringLiteral("NO-ITEM");   // no name in the item master
        other.shpn = 7;
        AddReceiptLine(db, other);
        ReceiptLine kg = bags;
        kg.doco = 1003;
        kg.uom = QStringLiteral("KG");
        kg.shpn = 1000;
        kg.sqor = QVariant();   // no weighed quantity
        AddReceiptLine(db, kg);
        auto w = OpenPurchasingOn(FrmPus1::PageReceiptLinesIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page2->Msfg2;
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(2, ReceiptLineColumn::ItemName), QString());   // the unknown item's name
        QCOMPARE(g.TextMatrix(2, ReceiptLineColumn::ReceiptDay), QStringLiteral(" 2024-03-05"));
        QCOMPARE(g.TextMatrix(3, ReceiptLineColumn::Weighed), QString());
        QCOMPARE(g.TextMatrix(3, ReceiptLineColumn::Difference), QString());
        QCOMPARE(g.TextMatrix(3, ReceiptLineColumn::Invoiced), QStringLiteral("1,000"));
        // 송장량: 10 EA = 250, BG adds 0, 1000 KG; 실중량 10 EA = 250.
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::Invoiced), QStringLiteral("1,250"));
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::Weighed), QStringLiteral("250"));
        // 운임 15 x 3, its VAT "2" x 3 (1.5 each, shown rounded), 운임계 "17" x 3.
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::Freight), QStringLiteral("45"));
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::FreightVat), QStringLiteral("6"));
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::FreightWithVat), QStringLiteral("51"));
        QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::Vat), QStringLiteral("6"));
        // A sort by a header, either way, orders the lines and leaves the total row last.
        const QString totalRow = g.TextMatrix(4, ReceiptLineColumn::Invoiced);
        for (int click = 0; click < 2; ++click) {
            xovtest::ClickHeader(*w->Page2->Msfg2, 14);
            QCOMPARE(g.TextMatrix(4, ReceiptLineColumn::Invoiced), totalRow);
            QCOMPARE(g.CellBackColor(4, ReceiptLineColumn::Invoiced), QColor(255, 255, 0));
        }
        QCOMPARE(g.TextMatrix(1, ReceiptLineColumn::Invoiced), QStringLiteral("1,000"));

        // A period without lines: the header row only, no total row.
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // ChkiN renames the period's label and moves the period to the input date; both dates stay shown.
    void inputDateSwitch()
    {
        TestDatabase db;
        masters(db);
        ReceiptLine received;   // received in March, entered in April
        received.trdj = QDate(2024, 4, 2);
        AddReceiptLine(db, received);
        ReceiptLine entered;   // received in February, entered in March
        entered.doco = 1002;
        entered.dgl = QDate(2024, 2, 27);
        entered.trdj = QDate(2024, 3, 1);
        AddReceiptLine(db, entered);
        auto w = OpenPurchasingOn(FrmPus1::PageReceiptLinesIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(w->Label1->text(), QStringLiteral("일      자"));
        w->CmdQry_Click();
        QCOMPARE(w->Page2->Msfg2->TextMatrix(1, ReceiptLineColumn::Order), QStringLiteral("1001"));
        QCOMPARE(w->Page2->Msfg2->Rows(), 3);
        w->Page2->ChkiN->click();
        QCOMPARE(w->Label1->text(), QStringLiteral("입력일자"));
        w->CmdQry_Click();
        QCOMPARE(w->Page2->Msfg2->Rows(), 3);
        QCOMPARE(RowTexts(*w->Page2->Msfg2, 1).mid(7, 2), (QStringList{" 2024-02-27", " 2024-03-01"}));
        QCOMPARE(w->Page2->Msfg2->TextMatrix(1, ReceiptLineColumn::Order), QStringLiteral("1002"));
        w->Page2->ChkiN->click();
        QCOMPARE(w->Label1->text(), QStringLiteral("입고일자"));
    }

    // A double-click copies the line's supplier, item, lot or carrier into the filters; any other
    // column, and a grid of the header row alone, clear the five filters; the item name stays.
    void drillDown_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("filters");   // CboCust, TxtItem, TxtLot, TxtCar, TxtNo
        QTest::newRow("supplier number") << 3 << QStringList{"61002 [대한곡물상사]", "x", "y", "z", "7"};
        QTest::newRow("supplier name") << 4 << QStringList{"61002 [대한곡물상사]", "x", "y", "z", "7"};
        QTest::newRow("item") << 5 << QStringList{"c", "CORN-US", "y", "z", "7"};
        QTest::newRow("lot") << 9 << QStringList{"c", "x", "O'NEIL-07", "z", "7"};
        QTest::newRow("carrier") << 10 << QStringList{"c", "x", "y", "한길운수", "7"};
        QTest::newRow("unit") << 17 << QStringList{"", "", "", "", ""};
        QTest::newRow("header only") << -1 << QStringList{"", "", "", "", ""};
    }
    void drillDown()
    {
        QFETCH(int, col);
        QFETCH(QStringList, filters);
        TestDatabase db;
        masters(db);
        ReceiptLine r;
        r.an8 = 61002;
        r.lotn = QStringLiteral("O'NEIL-07");
        r.prp5 = QStringLiteral("C01");
        AddReceiptLine(db, r);
        auto w = OpenPurchasingOn(FrmPus1::PageReceiptLinesIndex, QDate(2024, 3, 1), QDate(2024, 3, 31));
        if (col >= 0)
            w->CmdQry_Click();
        QCOMPARE(w->Page2->Msfg2->Rows(), col >= 0 ? 3 : 1);
        w->CboCust->setEditText(QStringLiteral("c"));
        w->TxtItem->setText(QStringLiteral("x"));
        w->TxtItemNm->setText(QStringLiteral("name"));
        w->TxtLot->setText(QStringLiteral("y"));
        w->TxtCar->setText(QStringLiteral("z"));
        w->TxtNo->setText(QStringLiteral("7"));
        w->Page2->Msfg2_DblClick(col >= 0 ? 1 : 0, qMax(col, 1));
        QCOMPARE((QStringList{w->CboCust->currentText(), w->TxtItem->text(), w->TxtLot->text(), w->TxtCar->text(), w->TxtNo->text()}),
                 filters);
        QCOMPARE(w->TxtItemNm->text(), QStringLiteral("name"));
        QCOMPARE(db.msgs.texts(), QStringList());
    }
};

XOV_TEST_CLASS(TestReceiptLines)
#include "tst_receiptlines.moc"
