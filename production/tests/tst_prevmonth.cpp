// Page 7: the weekday figures of the month that ended three days ago, split by customer, and the
// comparison of two periods item by item and weekday by weekday.
#include "flexgrid.h"
#include "page_prevmonth.h"
#include "protest.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
void names(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) select 34001,'행복농장','C' from dual union all select 34002,'푸른축산','C' from dual");
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) select 1,?,'양돈 육성사료' from dual union all select 2,?,'육계 후기사료' from dual",
            {QStringLiteral("2102P1P").leftJustified(25), QStringLiteral("1102P1P").leftJustified(25)});
}

// A day's sales summary row: weight in kilograms times 10000.
void addSummary(TestDatabase& db, const QDate& day, int an8, const QString& item, qint64 weight)
{
    db.exec(Db::Erp, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZLITM,QZITWT) values (?,?,?,?)",
            {OracleSqlite::toJulian(day), an8, item.leftJustified(25), weight});
}

void addOrder(TestDatabase& db, int doco, const QDate& day, const QString& item, const QVariant& desc, qint64 kilos,
              const QString& status = QStringLiteral("540"))
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDTRDJ,SDLITM,SDDSC1,SDITWT,SDLTTR) values (?,'SO',1,?,?,?,?,?)",
            {doco, OracleSqlite::toJulian(day), item.leftJustified(25), desc, kilos * 10000, status});
}

// Orders of February and early March 2024: one item on two Mondays (two lines on the first) and
// a Tuesday, one item under two descriptions, one without a description, one ordered only in
// March, and a cancelled line.
void comparisonOrders(TestDatabase& db)
{
    const QString feed = QStringLiteral("2102P1P");
    addOrder(db, 1, QDate(2024, 2, 5), feed, QStringLiteral("양돈 육성사료"), 100);
    addOrder(db, 2, QDate(2024, 2, 5), feed, QStringLiteral("양돈 육성사료"), 50);
    addOrder(db, 3, QDate(2024, 2, 12), feed, QStringLiteral("양돈 육성사료"), 200);
    addOrder(db, 4, QDate(2024, 2, 6), feed, QStringLiteral("양돈 육성사료"), 30);
    addOrder(db, 5, QDate(2024, 3, 4), feed, QStringLiteral("양돈 육성사료"), 70);
    addOrder(db, 6, QDate(2024, 3, 5), QStringLiteral("1106C1P"), QStringLiteral("육계 신제품"), 40);
    addOrder(db, 7, QDate(2024, 2, 7), QStringLiteral("2104C1P"), QStringLiteral("양돈 포유사료"), 20);
    addOrder(db, 8, QDate(2024, 2, 14), QStringLiteral("2104C1P"), QStringLiteral("양돈 포유사료(신)"), 10);
    addOrder(db, 9, QDate(2024, 3, 6), QStringLiteral("2104C1P"), QStringLiteral("양돈 포유사료"), 5);
    addOrder(db, 10, QDate(2024, 2, 8), QStringLiteral("3103P2P"), QVariant(), 12);
    addOrder(db, 11, QDate(2024, 2, 5), feed, QStringLiteral("양돈 육성사료"), 900, QStringLiteral("980"));
    // Left out too: a line not yet shipped, and the days just before the earlier period and just
    // after the later one of the last fifteen days on the 10th.
    addOrder(db, 12, QDate(2024, 2, 5), feed, QStringLiteral("양돈 육성사료"), 800, QStringLiteral("501"));
    addOrder(db, 13, QDate(2024, 1, 23), feed, QStringLiteral("양돈 육성사료"), 700);
    addOrder(db, 14, QDate(2024, 3, 11), feed, QStringLiteral("양돈 육성사료"), 600);
}

std::unique_ptr<FrmPro1> openPage7(const QDate& today)
{
    OracleSqlite::setClock(QDateTime(today, QTime(9, 0)));
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PagePrevMonthIndex);
    return w;
}

} // namespace

class TestPrevMonth : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { OracleSqlite::clearClock(); }

    // Run on 10 March 2024: 8 February to 7 March, whatever the pickers say.
    void firstViewAndCustomers()
    {
        TestDatabase db;
        names(db);
        const QString feed = QStringLiteral("2102P1P");
        addSummary(db, QDate(2024, 3, 4), 34001, feed, 15000);    // Monday: 1.5 kg
        addSummary(db, QDate(2024, 2, 26), 34002, feed, 25000);   // Monday
        addSummary(db, QDate(2024, 2, 8), 34002, feed, 10000);    // Thursday, the first day
        addSummary(db, QDate(2024, 3, 7), 34001, feed, 20000);    // Thursday, the last day
        addSummary(db, QDate(2024, 3, 5), 34001, QStringLiteral("1102P1P"), 15000);
        addSummary(db, QDate(2024, 3, 8), 34001, feed, 990000);   // after the window
        addSummary(db, QDate(2024, 2, 7), 34001, feed, 990000);   // before it
        auto w = openPage7(QDate(2024, 3, 10));
        w->DTPicker1->setDate(QDate(2023, 1, 1));
        w->DTPicker2->setDate(QDate(2023, 1, 2));
        PagePrevMonth* p = w->Page7;
        p->Msfg71->setRows(2);
        w->CmdQry_Click();
        QCOMPARE(ProGridRows(p->Msfg7), (QStringList{"1102P1P|육계 후기사료|화|2|1|2", "2102P1P|양돈 육성사료|목|2|2|3",
                                                    "2102P1P|양돈 육성사료|월|2|2|4"}));
        QCOMPARE(p->Msfg71->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());

        // A customer split of one item; the header row does nothing.
        int row = 1;
        while (p->Msfg7->TextMatrix(row, PrevMonthColumn::Item) != feed)
            ++row;
        p->Msfg7_DblClick(row);
        QCOMPARE(ProGridRows(p->Msfg71),
                 (QStringList{"34001|행복농장|2102P1P|양돈 육성사료|목|2|1|2", "34001|행복농장|2102P1P|양돈 육성사료|월|2|1|2",
                              "34002|푸른축산|2102P1P|양돈 육성사료|목|1|1|1", "34002|푸른축산|2102P1P|양돈 육성사료|월|3|1|3"}));
        p->Msfg7_DblClick(0);
        QCOMPARE(p->Msfg71->Rows(), 5);

        // The item filter.
        w->TxtItem->setText(QStringLiteral("1102"));
        w->CmdQry_Click();
        QCOMPARE(ProGridRows(p->Msfg7), QStringList{"1102P1P|육계 후기사료|화|2|1|2"});

        // A range of 305 days is refused before the page runs.
        w->DTPicker1->setDate(QDate(2023, 1, 1));
        w->DTPicker2->setDate(QDate(2023, 1, 1).addDays(305));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(),
                 QStringList{"주문횟수가 많아 최대 10개월 기간만 조회되고,최대 10000 line만 보여드립니다."});
        QCOMPARE(p->Msfg7->Rows(), 2);
    }

    void comparison_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("lastFifteen");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("previous month, on the 1st")
            << QDate(2024, 3, 1) << false << "20240201 ~ 20240229" << "20240301 ~ 20240301"
            << QStringList{"2102P1P|양돈 육성사료|월|175|2|350||", "2102P1P|양돈 육성사료|화|30|1|30||",
                           "2104C1P|양돈 포유사료(신)|수|10|1|10||", "2104C1P|양돈 포유사료|수|20|1|20||",
                           "3103P2P||목|12|1|12||"};
        QTest::newRow("last fifteen days, on the 10th")
            << QDate(2024, 3, 10) << true << "20240124 ~ 20240223" << "20240224 ~ 20240310"
            << QStringList{"2102P1P|양돈 육성사료|월|175|2|350|70|1", "2102P1P|양돈 육성사료|화|30|1|30||",
                           "2104C1P|양돈 포유사료(신)|수|10|1|10|5|1", "2104C1P|양돈 포유사료|수|20|1|20|5|1",
                           "3103P2P||목|12|1|12||"};
    }

    void comparison()
    {
        QFETCH(QDate, today);
        QFETCH(bool, lastFifteen);
        TestDatabase db;
        comparisonOrders(db);
        auto w = openPage7(today);
        PagePrevMonth* p = w->Page7;
        QVERIFY(p->Fme전당월->isHidden());
        p->Chk전당월->setChecked(true);
        p->Chk전당월_Click();
        QVERIFY(!p->Fme전당월->isHidden());
        QVERIFY(p->Label28->isHidden());
        (lastFifteen ? p->Opt74 : p->Opt73)->setChecked(true);
        p->Cmd73_Click();
        QTEST(ProGridRows(p->Msfg72), "expected");
        QTEST(p->LblDt12->text(), "previous");
        QTEST(p->LblDt34->text(), "current");
        QVERIFY(db.msgs.boxes.isEmpty());
        for (int r = 1; r < p->Msfg72->Rows(); ++r) {
            QCOMPARE(p->Msfg72->CellBackColor(r, PrevMonthCompareColumn::LastCount), QColor(183, 240, 177));
            QCOMPARE(p->Msfg72->CellBackColor(r, PrevMonthCompareColumn::LastWeight), QColor(183, 240, 177));
            QCOMPARE(p->Msfg72->CellBackColor(r, PrevMonthCompareColumn::ThisWeight), QColor(255, 255, 0));
            QCOMPARE(p->Msfg72->CellBackColor(r, PrevMonthCompareColumn::ThisCount), QColor(255, 255, 0));
        }

        // Unticking and ticking again queries nothing; the grid keeps its rows.
        const QStringList shown = ProGridRows(p->Msfg72);
        db.exec(Db::Erp, "delete from proddta.f4211");
        p->Chk전당월->setChecked(false);
        p->Chk전당월_Click();
        QVERIFY(p->Fme전당월->isHidden());
        QVERIFY(!p->Label28->isHidden());
        p->Chk전당월->setChecked(true);
        p->Chk전당월_Click();
        QCOMPARE(ProGridRows(p->Msfg72), shown);

        // No rows: the header alone, the period labels as they were.
        p->Cmd73_Click();
        QCOMPARE(p->Msfg72->Rows(), 1);
        QTEST(p->LblDt12->text(), "previous");
    }
};

XOV_TEST_CLASS(TestPrevMonth)
#include "tst_prevmonth.moc"
