// Page 1: the item ledger by GL class, document type and unit, its two folds and its totals.
#include "flexgrid.h"
#include "page_itemledger.h"
#include "productionrules.h"
#include "protest.h"
#include "engine.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
const QDate kToday(2024, 5, 16);

// A ledger line of `back` days ago: quantity and amount as stored (hundredths).
void addLedger(TestDatabase& db, const QString& gl, const QString& dct, const QString& uom, qint64 qty, qint64 paid,
               int back = 0, const QString& item = QStringLiteral("2130P1P"))
{
    db.exec(Db::Erp,
            "insert into proddta.f4111 (ILGLPT,ILDCT,ILTRUM,ILTRQT,ILPAID,ILDGL,ILLITM) values (?,?,?,?,?,?,?)",
            {gl, dct, uom, qty, paid, OracleSqlite::toJulian(kToday.addDays(-back)), item.leftJustified(25)});
}

std::unique_ptr<FrmPro1> openPage1()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageItemLedgerIndex);
    w->DTPicker1->setDate(kToday);
    w->DTPicker2->setDate(kToday);
    return w;
}

QStringList rowTexts(FlexGrid* g)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
} // namespace

class TestItemLedger : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }
    void cleanup() { OracleSqlite::clearClock(); }

    void documentTypes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("typed wins") << " ic, ri " << "IM" << QStringList{"IC", "RI"};
        QTest::newRow("empty parts dropped") << "IC,,RI," << "" << QStringList{"IC", "RI"};
        QTest::newRow("first two of the list") << "" << " IMX" << QStringList{"IM"};
        QTest::newRow("none") << " " << "" << QStringList{};
    }

    void documentTypes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTEST(LedgerDocumentTypes(typed, chosen), "types");
    }

    void foldsAndTotals()
    {
        TestDatabase db;
        // QZ10 IM in two units: two detail rows, one fold row.
        addLedger(db, "QZ10", "IM", "EA", -4000, -500000);   // -40 EA = -1000 kg
        addLedger(db, "QZ10", "IM", "KG", -25050, -125250);  // -250.5 kg
        addLedger(db, "QZ10", "IC", "TN", 150, 900000);      // 1.5 t = 1500 kg
        addLedger(db, "QZ20", "RI", "BX", 300, 45000);       // a unit without a weight
        addLedger(db, "QZ20", "PI", "EB", 1000, 0);          // amount 0: not shown
        addLedger(db, "QZ20", "I7", "ED", 500, 700);
        addLedger(db, "QZ20", "I7", "ED", -500, 800);        // quantity sums to 0: not shown
        addLedger(db, "QZ30", "RI", "EA", 100, 100, 1);      // yesterday: outside the range
        addLedger(db, "QZ30", "RI", "EA", 100, 100, -1);     // tomorrow: outside too
        auto w = openPage1();
        PageItemLedger* p = w->Page1;
        w->CmdQry_Click();
        QCOMPARE(rowTexts(p->Msfg2), (QStringList{"1|QZ10|IC|TN|1,500.00|9,000.00", "2|QZ10|IM|EA|-1,000.00|-5,000.00",
                                                  "3|QZ10|IM|KG|-250.50|-1,252.50", "4|QZ20|RI|BX|0.00|450.00"}));
        QCOMPARE(rowTexts(p->Msfg21), (QStringList{"1|QZ10|IC|1,500.00|9,000.00", "2|QZ10|IM|-1,250.50|-6,252.50",
                                                   "3|QZ20|RI|0.00|450.00"}));
        QCOMPARE(rowTexts(p->Msfg22), (QStringList{"1|QZ10|249.50|2,747.50", "2|QZ20|0.00|450.00"}));
        QCOMPARE(p->LblTQ->text(), QStringLiteral("249.50"));
        QCOMPARE(p->LblTA->text(), QStringLiteral("3,197.50"));
        QCOMPARE(w->LblH->text(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());

        // No row: header-only grids and 0 in both totals.
        w->DTPicker1->setDate(kToday.addDays(-400));
        w->DTPicker2->setDate(kToday.addDays(-300));
        w->CmdQry_Click();
        QCOMPARE(p->Msfg2->Rows(), 1);
        QCOMPARE(p->Msfg21->Rows(), 1);
        QCOMPARE(p->Msfg22->Rows(), 1);
        QCOMPARE(p->LblTQ->text(), QStringLiteral("0"));
        QCOMPARE(p->LblTA->text(), QStringLiteral("0"));
    }

    void documentTypeFilter()
    {
        TestDatabase db;
        for (const char* t : {"IC", "RI", "IM", "PI"})
            addLedger(db, "QZ10", t, "KG", 1000, 100);
        addLedger(db, "QZ10", "RI", "KG", 1000, 100, 0, QStringLiteral("9999X1P"));
        auto w = openPage1();
        PageItemLedger* p = w->Page1;
        p->CboDct->setEditText(QStringLiteral("IM"));
        p->TxtDct->setText(QStringLiteral(" ic,ri "));
        p->TxtDct_LostFocus();
        QCOMPARE(p->TxtDct->text(), QStringLiteral("IC,RI"));
        w->CmdQry_Click();
        QCOMPARE(rowTexts(p->Msfg2), (QStringList{"1|QZ10|IC|KG|10.00|1.00", "2|QZ10|RI|KG|20.00|2.00"}));
        // The list's entry alone, and an item filter.
        p->TxtDct->clear();
        w->TxtItem->setText(QStringLiteral("p1"));
        w->CmdQry_Click();
        QCOMPARE(rowTexts(p->Msfg2), QStringList{"1|QZ10|IM|KG|10.00|1.00"});
    }

    // Kilograms that would round apart when added in floating point: kept in hundredths, the
    // folds agree with the total and no message shows; a range of 400 days runs on this page.
    void exactHundredths()
    {
        TestDatabase db;
        // Tenths and hundredths of a kilogram in twelve groups (0.1 + 0.2 + ... in floating point
        // lands beside the decimal figure), one line a month over 400 days.
        const QStringList classes{"QZ10", "QZ20", "QZ30", "QZ40"};
        const QStringList types{"IC", "IM", "I7"};
        const QList<qint64> hundredths{10, 20, 70, 30, 1, 2, 33, 17, 10, 20, 30, 7};
        qint64 total = 0;
        for (int i = 0; i < 12; ++i) {
            addLedger(db, classes[i / 3], types[i % 3], "KG", hundredths[i], 100 + i, i * 33);
            total += hundredths[i];
        }
        auto w = openPage1();
        w->DTPicker1->setDate(kToday.addDays(-400));
        w->DTPicker2->setDate(kToday);
        w->CmdQry_Click();
        PageItemLedger* p = w->Page1;
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(p->Msfg2->Rows(), 13);
        QCOMPARE(p->Msfg22->Rows(), 5);
        QCOMPARE(p->LblTQ->text(), QString::number(total / 100.0, 'f', 2));
        QCOMPARE(p->LblTA->text(), QStringLiteral("12.66"));
    }

    // Hundredths past what a double holds: every digit in the rows, the folds and the totals.
    void seventeenDigitKilograms()
    {
        TestDatabase db;
        addLedger(db, "QZ10", "IC", "KG", 1234567890123456789LL, 1234567890123456789LL);
        auto w = openPage1();
        w->CmdQry_Click();
        PageItemLedger* p = w->Page1;
        const QString shown = QStringLiteral("12,345,678,901,234,567.89");
        QCOMPARE(rowTexts(p->Msfg2), QStringList{"1|QZ10|IC|KG|" + shown + "|" + shown});
        QCOMPARE(rowTexts(p->Msfg21), QStringList{"1|QZ10|IC|" + shown + "|" + shown});
        QCOMPARE(p->LblTQ->text(), shown);
        QCOMPARE(p->LblTA->text(), shown);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The two totals show figures of 21 characters whole: the minus sign and every digit in the
    // label's room, past nothing.
    void totalsShowLongFiguresWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("figure");
        QTest::newRow("LblTQ") << "LblTQ" << "-1,234,567,890,123.45";
        QTest::newRow("LblTA") << "LblTA" << "-1,234,567,890,123.45";
    }
    void totalsShowLongFiguresWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, figure);
        TestDatabase db;
        addLedger(db, "QZ10", "IC", "KG", -123456789012345LL, -123456789012345LL);
        auto w = openPage1();
        w->resize(1280, 720);
        w->show();
        w->CmdQry_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        xovtest::ShootWidget(*w, QStringLiteral("itemledger-long-figure-%1.png").arg(label));
        auto* l = w->Page1->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), figure);
        QCOMPARE(xovtest::LabelFaults(l).join(QLatin1Char('\n')), QString());
    }

    void frameToggles()
    {
        TestDatabase db;
        auto w = openPage1();
        PageItemLedger* p = w->Page1;
        QVERIFY(p->Fme21->isHidden());
        p->Cmd21_Click();
        QVERIFY(!p->Fme21->isHidden());
        p->Cmd21_Click();
        QVERIFY(p->Fme21->isHidden());
        QCOMPARE(p->Msfg2->TextMatrix(0, ItemLedgerColumn::Kilos), QStringLiteral("물량"));
        QCOMPARE(p->Msfg22->Cols(), 4);
    }
};

XOV_TEST_CLASS(TestItemLedger)
#include "tst_itemledger.moc"
