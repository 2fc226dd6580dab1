// The expected-orders window: the 30 customers by weight, the pairs of two or more order days with
// their day counts and expected dates (across a year end), the recent-customers box, the detail of
// a double click, the tabs without work, and the menu.
#include "frmsale6.h"
#include "controls.h"
#include "gridmouse.h"
#include "gridroutines.h"
#include "salesstatusrules.h"
#include "servercalendar.h"
#include "salesstatustest.h"
#include "salesstatuswindows.h"
#include "engine.h"
#include "testmain.h"
#include "twips.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace ExpectedOrderColumn = expectedorders::ExpectedOrderColumn;
namespace OrderDetailColumn = expectedorders::OrderDetailColumn;

namespace {
const QDate kToday(2024, 1, 10);

// The server's day and the login's server date on kToday.
void loginOnToday()
{
    SalesStatusUser u;
    LoginAs(u);
    LoginState s = Login();
    s.gServerDate = kToday.toString(QStringLiteral("yyyyMMdd"));
    SetLoginState(s);
    OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0)));
}

void sold(TestDatabase& db, int an8, double kilograms, int gross = 100, const QDate& day = kToday.addDays(-5))
{
    db.exec(Db::Erp, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZITWT,QZAG) values (?,?,?,?)",
            {qint64(ToJulian(day)), an8, kilograms * 10000, gross});
}

int gDoco = 700000;
void ordered(TestDatabase& db, int an8, const QString& item, const QString& description, const QDate& day,
             const QString& dcto = QStringLiteral("SO"), const QString& status = QStringLiteral("560"),
             int kilograms = 2500)
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDTRDJ,SDLTTR,SDLITM,SDDSC1,SDUOM,SDUORG) "
            "values (?,?,1,?,?,?,?,?,'KG',?)",
            {++gDoco, dcto, an8, qint64(ToJulian(day)), status, item.leftJustified(25), description,
             kilograms * 100});
}

// 31 customers by weight (31030 and 31031 tied at the thirtieth place) and one with no gross
// amount; the order days of a few of them.
void fixture(TestDatabase& db)
{
    for (int k = 1; k <= 29; ++k)
        sold(db, 31000 + k, (40 - k) * 1000);
    sold(db, 31030, 5000);
    sold(db, 31031, 2000);
    sold(db, 31031, 3000, 100, kToday.addDays(-45));
    sold(db, 31040, 900000, 0);
    sold(db, 31041, 900000, 100, kToday.addDays(-46));   // outside the 45 days
    sold(db, 31041, 900000, 100, kToday.addDays(1));     // and tomorrow
    for (int an8 : {31001, 31002, 31003, 31004, 31005, 31031})
        AddCustomer(db, an8, QStringLiteral("거래처%1").arg(an8), "11000");
    const QString feed = QStringLiteral("1101M1B"), pig = QStringLiteral("비육돈사료");
    // Across the year end: span 6, average 6.
    ordered(db, 31001, feed, pig, QDate(2023, 12, 28));
    ordered(db, 31001, feed, pig, QDate(2024, 1, 3));
    ordered(db, 31001, feed, pig, QDate(2023, 11, 20));   // before the 45 days
    // Days 1, 4 and 10: span 9, average 4.5, expected 5 days after the 10th; 31 days ago.
    for (int d : {1, 4, 10})
        ordered(db, 31002, QStringLiteral("2101M1B"), QStringLiteral("육계사료"), QDate(2023, 12, d));
    // Three lines on one day count once; a line of another stage, another type, an item of one day.
    for (int i = 0; i < 3; ++i)
        ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2024, 1, 8));
    ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2024, 1, 2));
    ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2023, 12, 20), "SO", "980");
    ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2023, 12, 26), "SO", "501");   // not yet shipped
    ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2023, 12, 22), "SJ");
    ordered(db, 31003, QStringLiteral("3101F1B"), QStringLiteral("한우사료"), QDate(2023, 11, 25));   // the day before the 45 days
    ordered(db, 31003, QStringLiteral("3102F1P"), QStringLiteral("한우사료20"), QDate(2024, 1, 5));
    ordered(db, 31003, QStringLiteral("3102F1P"), QStringLiteral("한우사료20"), QDate(2024, 1, 5));
    // Nine days ago and ten days ago.
    ordered(db, 31004, feed, pig, QDate(2023, 12, 31));
    ordered(db, 31004, feed, pig, QDate(2024, 1, 1));
    ordered(db, 31005, feed, pig, QDate(2023, 12, 25));
    ordered(db, 31005, feed, pig, QDate(2023, 12, 31));
    // The 31st customer and the one without gross amounts order often.
    for (int an8 : {31031, 31040, 31041})
        for (int d : {2, 5, 8})
            ordered(db, an8, feed, pig, QDate(2024, 1, d));
}

std::unique_ptr<FrmSale6> openWindow()
{
    loginOnToday();
    auto w = std::make_unique<FrmSale6>();
    w->Form_Load();
    return w;
}

QStringList keys(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, ExpectedOrderColumn::Customer) + QLatin1Char('/') + g.TextMatrix(r, ExpectedOrderColumn::Item);
    return out;
}
} // namespace

class TestFrmSale6 : public QObject {
    Q_OBJECT

private slots:
    void loadLaysTheWindowOut()
    {
        TestDatabase db;
        auto w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("판수집계_분석"));
        QCOMPARE(w->Label3->text(), QStringLiteral("거래처별 예상 주문일"));
        QCOMPARE(w->Label6->text(), QStringLiteral("거래처별 예상 주문일"));
        QVERIFY(w->Chk제외거래처->isChecked());
        QCOMPARE(w->Chk제외거래처->text(), QStringLiteral("오래전 거래일 제외"));
        QVERIFY(!w->CmdPrint->isEnabled());
        QCOMPARE((QStringList{w->SSTab1->tabText(0), w->SSTab1->tabText(1), w->SSTab1->tabText(2)}),
                 (QStringList{"영업 주문 내역", "테스트", "테스트"}));
        QCOMPARE(RowTexts(*w->Msfg10, 0), (QStringList{"No", "거래처", "거래처명", "제품", "제품명", "시작주문", "최근주문",
                                                       "주문횟수", "기간", "평균기간", "주문후경과", "예상주문일"}));
        QCOMPARE(RowTexts(*w->Msfg11, 0), (QStringList{"No", "거래처", "거래처명", "제품", "제품명", "주문일", "주문량"}));
        QCOMPARE(w->Lbl상세내역->text(), QStringLiteral("주문 내역 상세 조회"));
    }

    // The expected-date cell by the days since the last order against the average.
    void expectedDateRule_data()
    {
        QTest::addColumn<int>("average10");
        QTest::addColumn<int>("since");
        QTest::addColumn<QString>("cell");
        QTest::newRow("equal to the average") << 60 << 6 << " 2024-01-09";
        QTest::newRow("below it") << 60 << 2 << " 2024-01-09";
        QTest::newRow("one day above") << 60 << 7 << " 2024/01/10";
        QTest::newRow("three days above") << 60 << 9 << " 2024/01/10";
        QTest::newRow("2.5 above") << 45 << 7 << " 2024/01/10";
        QTest::newRow("3.5 above") << 45 << 8 << "";
        QTest::newRow("3.1 above") << 59 << 9 << "";
    }
    void expectedDateRule()
    {
        QFETCH(int, average10);
        QFETCH(int, since);
        QFETCH(QString, cell);
        expectedorders::OrderPair p;
        p.average10 = average10;
        p.since = since;
        p.expected = QDate(2024, 1, 9);
        QCOMPARE(expectedorders::ExpectedText(p, kToday), cell);
    }

    // The pairs of the 30 customers, with and without the recent-customers box.
    void summary()
    {
        TestDatabase db;
        fixture(db);
        auto w = openWindow();
        const FlexGrid& g = *w->Msfg10;
        w->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(keys(g), (QStringList{"31001/1101M1B", "31003/3101F1B", "31004/1101M1B"}));
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "31001", "거래처31001", "1101M1B", "비육돈사료", " 2023-12-28", " 2024-01-03",
                                              "2", "6", "6", "7", " 2024/01/10"}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"2", "31003", "거래처31003", "3101F1B", "한우사료", " 2024-01-02", " 2024-01-08",
                                              "2", "6", "6", "2", " 2024-01-14"}));
        QCOMPARE(RowTexts(g, 3).mid(5), (QStringList{" 2023-12-31", " 2024-01-01", "2", "1", "1", "9", ""}));
        w->Chk제외거래처->setChecked(false);
        w->CmdQry->click();
        QCOMPARE(keys(g), (QStringList{"31001/1101M1B", "31002/2101M1B", "31003/3101F1B", "31004/1101M1B", "31005/1101M1B"}));
        QCOMPARE(RowTexts(g, 2).mid(5), (QStringList{" 2023-12-01", " 2023-12-10", "3", "9", "4.5", "31", ""}));
        QCOMPARE(RowTexts(g, 5).mid(7, 4), (QStringList{"2", "6", "6", "10"}));
        // The expected day of days 1, 4 and 10: five days after the 10th.
        RecordSet rs;
        QVERIFY(OpenQuery(expectedorders::OrderDaysQuery(ServerCalendar(kToday), ServerCalendar::Julian(kToday.addDays(-45))),
                          rs));
        const auto pairs = expectedorders::PairsOf(rs, kToday, false);
        QCOMPARE(pairs[1].expected, QDate(2023, 12, 15));
        QCOMPARE(pairs[0].expected, QDate(2024, 1, 9));
    }

    // A double click lists the customer's lines of the item of the row clicked, also after a sort;
    // on the header it only empties the label.
    void detail()
    {
        TestDatabase db;
        fixture(db);
        auto w = openWindow();
        w->show();
        w->CmdQry->click();
        FlexGrid& g = *w->Msfg10;
        xovtest::ClickHeader(g, 1);
        xovtest::ClickHeader(g, 1);
        QCOMPARE(g.TextMatrix(1, ExpectedOrderColumn::Customer), QStringLiteral("31004"));
        xovtest::DoubleClickCell(g, 1, 2);
        QCOMPARE(w->Lbl상세내역->text(), QStringLiteral("31004 의 [1101M1B] 일자별 상세 내역 조회"));
        QCOMPARE(RowsOf(*w->Msfg11), (QList<QStringList>{{"31004", "거래처31004", "1101M1B", "비육돈사료", "2024-01-01", "2,500"},
                                                         {"31004", "거래처31004", "1101M1B", "비육돈사료", "2023-12-31", "2,500"}}));
        xovtest::DoubleClickCell(g, 2, 2);
        QCOMPARE(w->Lbl상세내역->text(), QStringLiteral("31003 의 [3101F1B] 일자별 상세 내역 조회"));
        QCOMPARE(w->Msfg11->Rows(), 5);   // the four lines from the base day, lines of 980 and 501 and the day before left out
        QCOMPARE(w->Msfg11->TextMatrix(1, OrderDetailColumn::Day), QStringLiteral("2024-01-08"));
        QCOMPARE(w->Msfg11->TextMatrix(4, OrderDetailColumn::Day), QStringLiteral("2024-01-02"));
        xovtest::DoubleClickHeader(g, 2);
        QCOMPARE(w->Lbl상세내역->text(), QString());
        QCOMPARE(w->Msfg11->Rows(), 5);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // On tabs 1 and 2 the query button only resets the detail and the Excel button does nothing.
    void testTabs()
    {
        TestDatabase db;
        fixture(db);
        QStringList opened;
        SetFileOpener([&opened](const QString& path) { opened << path; return true; });
        auto w = openWindow();
        w->show();
        w->CmdQry->click();
        xovtest::DoubleClickCell(*w->Msfg10, 1, 2);
        QVERIFY(w->Msfg11->Rows() > 1);
        w->SSTab1->setCurrentIndex(1);
        w->CmdQry->click();
        QCOMPARE(w->Msfg11->Rows(), 1);
        QCOMPARE(w->Lbl상세내역->text(), QStringLiteral("주문 내역 상세 조회"));
        QCOMPARE(w->Msfg10->Rows(), 4);
        w->CmdEx->click();
        w->SSTab1->setCurrentIndex(2);
        w->CmdEx->click();
        QVERIFY(opened.isEmpty());
        w->SSTab1->setCurrentIndex(0);
        w->CmdEx->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(db.msgs.texts(), QStringList{"엑셀파일 작성완료!!!\n" + opened[0]});
        SetFileOpener({});
    }

    void resizeRules()
    {
        TestDatabase db;
        auto w = openWindow();
        w->resize(px(18000), px(9000));
        w->Form_Resize();
        const int h = WindowHeightTwips(w.get());
        QCOMPARE(w->SSTab1->height(), px(h - 2050));
        QCOMPARE(w->Msfg10->height(), px(h - 2830));
        QCOMPARE(w->Msfg11->height(), px(h - 2830));
        QCOMPARE(w->SSTab1->width(), px(WindowWidthTwips(w.get()) - 350));
    }
};

XOV_TEST_CLASS(TestFrmSale6)
#include "tst_frmsale6.moc"
