// Page 3: the ERP's finished-product balances per item and location, and the total of a location.
#include "flexgrid.h"
#include "page_erpbin.h"
#include "protest.h"
#include "testmain.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
void addItem(TestDatabase& db, int itm, const QString& code, const QString& name, const QString& gl)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMGLPT) values (?,?,?,?)",
            {itm, code.leftJustified(25), name, gl});
}

void addBalance(TestDatabase& db, int itm, const QString& location, qint64 hundredths, const QString& gl)
{
    db.exec(Db::Erp, "insert into proddta.f41021 (LIITM,LILOCN,LIPQOH,LIGLPT) values (?,?,?,?)",
            {itm, location.leftJustified(20), hundredths, gl});
}

// Items 30 to 32 finished products, 20 semi-finished; location B-07 holds three of them.
void balances(TestDatabase& db)
{
    addItem(db, 30, QStringLiteral("2101M1B"), QStringLiteral("양돈 자돈사료 벌크"), QStringLiteral("QZ30"));
    addItem(db, 31, QStringLiteral("2104C1P"), QStringLiteral("양돈 포유사료"), QStringLiteral("QZ40"));
    addItem(db, 32, QStringLiteral("3101F1B"), QStringLiteral("비육우 플레이크"), QStringLiteral("QZ30"));
    addItem(db, 20, QStringLiteral("9104M2B"), QStringLiteral("반제품 매쉬"), QStringLiteral("QZ20"));
    addBalance(db, 30, QStringLiteral("B-07"), 50000, QStringLiteral("QZ30"));
    addBalance(db, 30, QStringLiteral("A-01"), 12345, QStringLiteral("QZ30"));   // 123.45: shown 123
    addBalance(db, 31, QStringLiteral("B-07"), 40000, QStringLiteral("QZ40"));
    addBalance(db, 31, QStringLiteral("B-07"), 30000, QStringLiteral("QZ40"));   // two rows of one bin: 700
    addBalance(db, 31, QStringLiteral("B-07"), -5000, QStringLiteral("QZ40"));   // dropped before the sum
    addBalance(db, 31, QStringLiteral("A-01"), 0, QStringLiteral("QZ40"));       // zero: no row
    addBalance(db, 32, QStringLiteral("B-07"), 30000, QStringLiteral("QZ30"));
    addBalance(db, 32, QString(), 1000, QStringLiteral("QZ30"));                 // blank location
    addBalance(db, 20, QStringLiteral("B-07"), 99900, QStringLiteral("QZ20"));   // semi-finished: never shown
}

std::unique_ptr<FrmPro1> openPage3()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageErpBinIndex);
    return w;
}

} // namespace

class TestErpBin : public QObject {
    Q_OBJECT

private slots:
    void balancesPerItemAndLocation()
    {
        TestDatabase db;
        balances(db);
        auto w = openPage3();
        w->LblItem->setText(QStringLiteral("이전 합계"));
        w->CmdQry_Click();
        PageErpBin* p = w->Page3;
        QCOMPARE(ProGridRows(p->MsfgBin1),
                 (QStringList{"30|2101M1B|양돈 자돈사료 벌크|A-01|123||||", "30|2101M1B|양돈 자돈사료 벌크|B-07|500||||",
                              "31|2104C1P|양돈 포유사료|B-07|700||||", "32|3101F1B|비육우 플레이크|B-07|300||||",
                              "32|3101F1B|비육우 플레이크||10||||"}));
        QCOMPARE(w->LblItem->text(), QString());
        QCOMPARE(w->LblH->text(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());

        // The item filter: a part of the code.
        w->TxtItem->setText(QStringLiteral(" c1 "));
        w->CmdQry_Click();
        QCOMPARE(ProGridRows(p->MsfgBin1), QStringList{"31|2104C1P|양돈 포유사료|B-07|700||||"});
        w->TxtItem->setText(QStringLiteral("ZZZ"));
        w->CmdQry_Click();
        QCOMPARE(p->MsfgBin1->Rows(), 1);
    }

    // The total of a location over every row, from any of its rows (the first one too), however
    // the grid is sorted; the header row only empties the label.
    void locationTotal()
    {
        TestDatabase db;
        balances(db);
        auto w = openPage3();
        w->CmdQry_Click();
        FlexGrid* g = w->Page3->MsfgBin1;
        g->Sort(1, g->Rows() - 1, ErpBinColumn::Location, ErpBinColumn::Location, flexSortStringDescending);
        QCOMPARE(g->TextMatrix(1, ErpBinColumn::Location), QStringLiteral("B-07"));
        w->Page3->MsfgBin1_DblClick(1);
        QCOMPARE(w->LblItem->text(), QStringLiteral("B-07 bin의 합계 1,500"));
        w->Page3->MsfgBin1_DblClick(3);
        QCOMPARE(w->LblItem->text(), QStringLiteral("B-07 bin의 합계 1,500"));
        w->Page3->MsfgBin1_DblClick(4);
        QCOMPARE(w->LblItem->text(), QStringLiteral("A-01 bin의 합계 123"));
        w->Page3->MsfgBin1_DblClick(0);
        QCOMPARE(w->LblItem->text(), QString());

        // With the mouse, on the first data row.
        w->resize(1280, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect cell = g->visualRect(g->gridModel()->index(0, 4));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->LblItem->text(), QStringLiteral("B-07 bin의 합계 1,500"));

        // The total is the bin page's: another page does not show it.
        w->SSTab1->setCurrentIndex(FrmPro1::PageOrdersIndex);
        QCOMPARE(w->LblItem->text(), QString());
    }

    // A range of 305 days is refused on this page too, although its query uses no date.
    void longRangeRefused()
    {
        TestDatabase db;
        balances(db);
        auto w = openPage3();
        w->DTPicker1->setDate(QDate(2024, 1, 1));
        w->DTPicker2->setDate(QDate(2024, 1, 1).addDays(305));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(),
                 QStringList{"주문횟수가 많아 최대 10개월 기간만 조회되고,최대 10000 line만 보여드립니다."});
        QCOMPARE(w->Page3->MsfgBin1->Rows(), 1);
    }
};

XOV_TEST_CLASS(TestErpBin)
#include "tst_erpbin.moc"
