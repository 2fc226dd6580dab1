// Page 0 "일일마감조회": the order lines of the chosen days through the window's query button,
// with each filter of the band, the green next status 999, and what a second or an empty query
// leaves in the grid.
#include "dailyclosingpage.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>

namespace {
const QDate kDay(2024, 3, 15);

void fixture(TestDatabase& db)
{
    AddStore(db, "14220", "영천");
    AddStore(db, "11000", "본사");
    AddCustomer(db, 30012, "O'Ne 농장", "11000");
    AddCustomer(db, 30013, "두레1234목장", "14220");
    AddCustomer(db, 12345, "큰들한우", "14220");
    AddOrderLine(db, 1001, "SO", "11000", 30012, kDay, "540", "560");
    AddOrderLine(db, 1002, "CO", "14220", 30013, kDay, "620", "999");
    AddOrderLine(db, 1003, "SJ", "14220", 12345, kDay, "502", "540", "1101M1B");
    AddOrderLine(db, 1004, "CU", "14220", 12345, kDay, "620", "999");
    AddOrderLine(db, 1005, "SU", "11000", 30012, kDay, "980", "999");
    AddOrderLine(db, 1006, "CU", "11000", 30012, kDay.addDays(1), "620", "999");
    AddOrderLine(db, 1007, "SO", "14220", 30013, kDay.addDays(-1), "540", "560");
}

// The order numbers in the grid, sorted (the statement asks for no order).
QStringList orderNumbers(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, 2);
    out.sort();
    return out;
}

std::unique_ptr<FrmSale3> openOnDay(const SalesStatusUser& u = SalesStatusUser())
{
    auto w = OpenSalesStatus(u);
    w->DTPicker1->setDate(kDay);
    w->DTPicker2->setDate(kDay);
    return w;
}
} // namespace

class TestDailyClosing : public QObject {
    Q_OBJECT

private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("gb");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("days");   // DTPicker2 = kDay + days
        QTest::addColumn<QString>("found");
        QTest::newRow("one day, every kind and stage") << "" << "" << "" << "" << "" << 0 << "1001,1002,1003,1004,1005";
        QTest::newRow("as the window opens") << "" << "2.정상+반품(SO,SU,CO,CU)" << "1.오더전체(502~912)" << "" << "" << 0
                                             << "1001,1002,1004";
        QTest::newRow("returns at 620") << "" << "4.반품(CO,CU)" << "3.매출확정(620)" << "" << "" << 1 << "1002,1004,1006";
        QTest::newRow("samples") << "" << "3.샘플(SJ,CJ)" << "" << "" << "" << 0 << "1003";
        QTest::newRow("stage 2") << "" << "" << "2.거래명세표(540~912)" << "" << "" << 0 << "1001,1002,1004";
        QTest::newRow("store picked") << "" << "" << "" << "14220 [영천]" << "" << 0 << "1002,1003,1004";
        QTest::newRow("managed stores") << "'11000'" << "" << "" << "" << "" << 0 << "1001,1005";
        QTest::newRow("store over managed stores") << "'11000','14220'" << "" << "" << "14220" << "" << 0
                                                   << "1002,1003,1004";
        QTest::newRow("customer picked") << "" << "" << "" << "" << "12345 [큰들한우]" << 0 << "1003,1004";
        QTest::newRow("four digits search names") << "" << "" << "" << "" << "1234" << 0 << "1002";
        QTest::newRow("name with apostrophe") << "" << "" << "" << "" << "O'Ne" << 0 << "1001,1005";
        QTest::newRow("nothing found") << "" << "" << "" << "" << "없는농장" << 0 << "";
    }
    void filters()
    {
        QFETCH(QString, mngDept);
        QFETCH(QString, gb);
        QFETCH(QString, type);
        QFETCH(QString, store);
        QFETCH(QString, customer);
        QFETCH(int, days);
        QFETCH(QString, found);
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.mngDept = mngDept;
        auto w = openOnDay(u);
        w->DTPicker2->setDate(kDay.addDays(days));
        w->CboGB->setEditText(gb);
        w->CboType->setEditText(type);
        w->CboDept->setEditText(store);
        w->CboCust->setEditText(customer);
        w->CmdQry_Click();
        QCOMPARE(orderNumbers(*w->Page0->Msfg0).join(QLatin1Char(',')), found);
        QVERIFY(db.msgs.boxes.isEmpty());
        // The typed values are bound, never part of the statement.
        const QString text = dailyclosing::Query(w->Filter()).text();
        for (const QString& v : {store.left(5), customer})
            if (!v.isEmpty())
                QVERIFY2(!text.contains(v), qPrintable(text));
    }

    // A row: the running number, the date, the line's fields; 250 twips; green at 999 only.
    void rowsAsShown()
    {
        TestDatabase db;
        fixture(db);
        auto w = openOnDay();
        w->CboCust->setEditText("12345 [큰들한우]");
        w->CboGB->setEditText(QString());
        w->CmdQry_Click();
        FlexGrid& g = *w->Page0->Msfg0;
        QCOMPARE(g.Rows(), 3);
        QList<QStringList> rows{RowTexts(g, 1), RowTexts(g, 2)};
        std::sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[2] < b[2]; });
        QCOMPARE(rows[0].mid(1), (QStringList{"2024-03-15", "1003", "SJ", "502", "540"}));
        QCOMPARE(rows[1].mid(1), (QStringList{"2024-03-15", "1004", "CU", "620", "999"}));
        QCOMPARE((QStringList{g.TextMatrix(1, 0), g.TextMatrix(2, 0)}), (QStringList{"1", "2"}));
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(g.RowHeight(r), 250);
            const bool done = g.TextMatrix(r, 5) == u"999";
            QCOMPARE(g.CellBackColor(r, 5) == QColor(0, 255, 0), done);
            QVERIFY(g.CellBackColor(r, 4) != QColor(0, 255, 0));
        }
        QCOMPARE(g.BackColor(), QColor(255, 255, 192));
    }

    void secondQueryReplacesTheRows()
    {
        TestDatabase db;
        fixture(db);
        auto w = openOnDay();
        w->CboGB->setEditText(QString());
        w->CboType->setEditText(QString());
        w->CmdQry_Click();
        QCOMPARE(w->Page0->Msfg0->Rows(), 6);
        w->CboGB->setEditText("3.샘플(SJ,CJ)");
        w->CmdQry_Click();
        QCOMPARE(orderNumbers(*w->Page0->Msfg0), QStringList{"1003"});
        // A day without lines leaves the header alone, without a message.
        w->DTPicker1->setDate(kDay.addDays(10));
        w->CmdQry_Click();
        QCOMPARE(w->Page0->Msfg0->Rows(), 1);
        QCOMPARE(RowTexts(*w->Page0->Msfg0, 0), (QStringList{"No", "일자", "전표", "구분", "현상태", "다음상태"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // An empty field fills an empty cell and the rows after it still come.
    void emptyFieldsFillEmptyCells()
    {
        TestDatabase db;
        fixture(db);
        db.exec(Db::Erp, "update proddta.f4211 set sdnxtr = null where sddoco = 1001");
        auto w = openOnDay();
        w->CboGB->setEditText(QString());
        w->CboType->setEditText(QString());
        w->CboCust->setEditText("O'Ne");
        w->CmdQry_Click();
        FlexGrid& g = *w->Page0->Msfg0;
        QCOMPARE(orderNumbers(g), (QStringList{"1001", "1005"}));
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.TextMatrix(r, 5), g.TextMatrix(r, 2) == u"1001" ? QString() : QStringLiteral("999"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A click on a header sorts by its column.
    void headerClickSorts()
    {
        TestDatabase db;
        fixture(db);
        auto w = openOnDay();
        w->CboGB->setEditText(QString());
        w->CboType->setEditText(QString());
        w->CmdQry_Click();
        FlexGrid& g = *w->Page0->Msfg0;
        QHeaderView* h = g.horizontalHeader();
        auto clickAndRead = [&] {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 10, h->height() / 2));
            QStringList column;
            for (int r = 1; r < g.Rows(); ++r)
                column << g.TextMatrix(r, 2);
            return column;
        };
        QCOMPARE(clickAndRead(), (QStringList{"1001", "1002", "1003", "1004", "1005"}));
        QCOMPARE(clickAndRead(), (QStringList{"1005", "1004", "1003", "1002", "1001"}));
        QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("전표"));
    }
};

XOV_TEST_CLASS(TestDailyClosing)
#include "tst_dailyclosing.moc"
