// Page 2 "기초자료2": the monthly copy of the cost tables, the split of the stores' expenses over
// their customers and the daily receivable balances of the interest; each asks first, writes in
// one transaction and leaves everything as it was when a statement fails.
#include "financecostfixture.h"
#include "financecosttest.h"
#include "page_basedata.h"
#include "engine.h"
#include "testmain.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
std::unique_ptr<Frm재무원가> openOnPage2(const CostUser& u = {})
{
    auto w = OpenFinanceCost(u, QDate(2024, 6, 10));
    w->SSTab1->setCurrentIndex(Frm재무원가::PageBaseDataIndex);
    return w;
}

// The rows of a table as texts "a|b|c", sorted; `columns` the select list.
QStringList rows(TestDatabase& db, const QString& columns, const QString& from)
{
    QStringList out;
    RecordSet rs;
    if (RunQuery(Db::Erp, QStringLiteral("select ") + columns + QStringLiteral(" from ") + from, rs) == QueryOutcome::Rows)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.text(c);
            out << cells.join(QLatin1Char('|'));
        }
    out.sort();
    Q_UNUSED(db);
    return out;
}

// The four tables of the copy for a month, without the month.
QStringList month(TestDatabase& db, const char* ym)
{
    const QString m = QString::fromLatin1(ym);
    QStringList out;
    out << rows(db, "'o'||자물량||'|'||OEM", "tesmar.a_operate where 년월 = '" + m + "'")
        << rows(db, "'s'||구분||'|'||물량1||'|'||물량2||'|'||kg단가", "tesmar.a_stepexp where 년월 = '" + m + "'")
        << rows(db, "'f'||구분||'|'||전력비||'|'||연료비||'|'||가공인건비", "tesmar.a_fuel where 년월 = '" + m + "'")
        << rows(db, "'m'||거래처||'|'||제품||'|'||제비용", "tesmar.a_oemamt where 년월 = '" + m + "'");
    return out;
}

const QString kCopyQuestion = QStringLiteral(
    "전월(202405)에서 당월(202406)로 기초자료를 Copy할려고 합니다.\r\n계속 진행 하시겠습니까?\r\n"
    "◈참고◈ 영업팀 판수집계마감이 되어 있지 않으면 마감이전의 값이 생성됩니다.");

void expense(TestDatabase& db, const char* store, double salary)
{
    db.exec(Db::Erp, "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,잡비,"
                     "수도광열비) values ('202405',?,?,100,0,0,0,0,0,0,0,10)",
            {QString::fromLatin1(store), salary});
}

// Balance records of the receivable summary.
void balance(TestDatabase& db, int an8, const QDate& day, QVariant amount)
{
    db.exec(Db::Erp, "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRENBL) values (?,'       18100',?,?)",
            {OracleSqlite::toJulian(day), an8, amount});
}

void calendar(TestDatabase& db, const QDate& from, const QDate& to)
{
    for (QDate d = from; d <= to; d = d.addDays(1))
        db.exec(Db::Erp, "insert into tesmar.pps_calendar (ymd) values (?)", {d.toString(QStringLiteral("yyyyMMdd"))});
}

// Customers 30012 (records on 1 and 5 March), 30013 (10 March), 30014 (before March only) and
// 30015 (two records on 3 March); February and March in the calendar; an old row inside March and
// one on each side of it.
void balances(TestDatabase& db)
{
    calendar(db, QDate(2024, 2, 1), QDate(2024, 3, 31));
    balance(db, 30012, QDate(2024, 3, 1), 1000);
    balance(db, 30012, QDate(2024, 3, 5), 2000);
    balance(db, 30013, QDate(2024, 3, 10), 500);
    balance(db, 30014, QDate(2024, 2, 20), 700);
    balance(db, 30015, QDate(2024, 3, 3), 100);
    balance(db, 30015, QDate(2024, 3, 3), 200);
    db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values ('20240228','30012',1)");
    db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values ('20240310','30099',1)");
    db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values ('20240320','30012',1)");
    // A record the day after 15 March, and rows of the day before 1 March and the day after 15 March.
    balance(db, 30016, QDate(2024, 3, 16), 300);
    db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values ('20240229','30098',1)");
    db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values ('20240316','30098',1)");
}

QStringList interestOf(TestDatabase& db, const char* an8)
{
    return rows(db, "일자||'|'||채권액", QStringLiteral("tesmar.a_interest where 거래처 = '%1'").arg(QLatin1String(an8)));
}

QStringList days(const QDate& from, const QDate& to, int balance)
{
    QStringList out;
    for (QDate d = from; d <= to; d = d.addDays(1))
        out << d.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('|') + QString::number(balance);
    return out;
}
} // namespace

class TestBaseDataRuns : public QObject {
    Q_OBJECT

private slots:
    // In June with the texts as loaded: June's rows of the four tables become May's, also the
    // keys May lacks go; a second run restores corrections; other months stay.
    void monthCopy()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        db.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values ('202406','Z',1,1,1)");
        db.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values ('202404','A',2,2,2)");
        const QStringList may = month(db, "202405");
        auto w = openOnPage2();
        QCOMPARE(w->Page2->Txt전월->text(), QStringLiteral("202405"));
        QCOMPARE(w->Page2->Txt당월->text(), QStringLiteral("202406"));
        db.msgs.answers << MsgButton::Yes;
        w->Page2->Command1->click();
        QCOMPARE(db.msgs.texts(), (QStringList{kCopyQuestion, "저장완료"}));
        QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("관계자외 클릭금지"));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[0].buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(month(db, "202406"), may);
        QCOMPARE(month(db, "202405"), may);
        QCOMPARE(month(db, "202404"), QStringList{"fA|2|2|2"});

        db.exec(Db::Erp, "update tesmar.a_fuel set 전력비 = 99 where 년월 = '202406'");
        db.exec(Db::Erp, "delete from tesmar.a_oemamt where 년월 = '202406'");
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command1_Click();
        QCOMPARE(month(db, "202406"), may);

        // No leaves everything.
        db.exec(Db::Erp, "delete from tesmar.a_operate where 년월 = '202406'");
        db.msgs.clear();
        db.msgs.answers << MsgButton::No;
        w->Command1_Click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY(rows(db, "자물량", "tesmar.a_operate where 년월 = '202406'").isEmpty());

        // A source two months back copies that month.
        db.exec(Db::Erp, "insert into tesmar.a_operate (년월,자물량,OEM) values ('202404',8000,2000)");
        db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202404','1',0,9000,4)");
        db.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values ('202404',30012,'2104C1P',430)");
        w->Page2->Txt전월->setText(QStringLiteral("202404"));
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command1_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장완료"));
        QCOMPARE(month(db, "202406"), (QStringList{"o8000|2000", "s1|0|9000|4", "fA|2|2|2", "m30012|2104C1P|430"}));
    }

    // A source month with rows in some of the tables replaces the target's rows of those tables
    // only: a table the source lacks keeps the target's rows, and the closing box names it. Other
    // months stay.
    void partialSourceKeepsTarget_data()
    {
        QTest::addColumn<QString>("filled");   // the tables April holds rows in: o, s, f, m
        QTest::addColumn<QString>("kept");     // the closing box's second line
        QTest::newRow("steps only")
            << "s" << "전월(202404)에 자료가 없어 당월(202406) 자료를 그대로 둔 표: a_operate(생산물량), "
                      "a_fuel(전력비·연료비·가공인건비), a_oemamt(OEM 제비용)";
        QTest::newRow("volumes and OEM")
            << "om" << "전월(202404)에 자료가 없어 당월(202406) 자료를 그대로 둔 표: a_stepexp(물량구간 kg단가), "
                       "a_fuel(전력비·연료비·가공인건비)";
        QTest::newRow("all but fuel") << "osm" << "전월(202404)에 자료가 없어 당월(202406) 자료를 그대로 둔 표: "
                                                  "a_fuel(전력비·연료비·가공인건비)";
    }
    void partialSourceKeepsTarget()
    {
        QFETCH(QString, filled);
        QFETCH(QString, kept);
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        db.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values ('202406','M',9,4,11)");
        db.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values ('202406',30012,'2104C1P',450)");
        QStringList april;
        if (filled.contains(u'o')) {
            db.exec(Db::Erp, "insert into tesmar.a_operate (년월,자물량,OEM) values ('202404',8000,2000)");
            april << "o8000|2000";
        }
        if (filled.contains(u's')) {
            db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202404','1',0,9000,4)");
            db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202404','2',0,90000,6)");
            april << "s1|0|9000|4" << "s2|0|90000|6";
        }
        if (filled.contains(u'm')) {
            db.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values ('202404',30013,'2104C1P',430)");
            april << "m30013|2104C1P|430";
        }
        const QStringList june = month(db, "202406");
        const QStringList may = month(db, "202405");
        QCOMPARE(june, (QStringList{"o10000|5000", "s1|0|10000|3", "s2|0|100000|7", "fM|9|4|11", "m30012|2104C1P|450"}));
        auto w = openOnPage2();
        w->Page2->Txt전월->setText(QStringLiteral("202404"));
        db.msgs.answers << MsgButton::Yes;
        w->Command1_Click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장완료\r\n") + kept);
        QStringList expected;
        for (const QString& row : june)
            if (!filled.contains(row.at(0)))
                expected << row;
        expected << april;
        expected.sort();
        QStringList got = month(db, "202406");
        got.sort();
        QCOMPARE(got, expected);
        QCOMPARE(month(db, "202405"), may);
    }

    // Texts that are no month, and a source not before the target, are refused before anything.
    void monthTextsRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QString notMonth = QStringLiteral("년월을 정확하게 입력하세요.");
        const QString order = QStringLiteral("전월의 일자가 당월의 일자보다 같거나 최근의 날짜입니다.");
        QTest::newRow("four digits") << "2024" << "202406" << notMonth;
        QTest::newRow("empty source") << "" << "202406" << notMonth;
        QTest::newRow("empty target") << "202405" << "" << notMonth;
        QTest::newRow("month 13") << "202405" << "202413" << notMonth;
        QTest::newRow("month 00") << "202400" << "202406" << notMonth;
        QTest::newRow("letters") << "2024O5" << "202406" << notMonth;
        QTest::newRow("equal") << "202406" << "202406" << order;
        QTest::newRow("later") << "202407" << "202406" << order;
    }
    void monthTextsRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        const QStringList june = month(db, "202406");
        auto w = openOnPage2();
        w->Page2->Txt전월->setText(source);
        w->Page2->Txt당월->setText(target);
        w->Command1_Click();
        QCOMPARE(db.msgs.texts(), QStringList{message});
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::None);
        QCOMPARE(month(db, "202406"), june);
    }

    // A source month without a row in any of the four tables would only empty the target month:
    // the copy is refused after the question and nothing changes.
    void emptySourceRefused()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        const QStringList june = month(db, "202406");
        QVERIFY(!june.isEmpty());
        auto w = openOnPage2();
        w->Page2->Txt전월->setText(QStringLiteral("202001"));
        db.msgs.answers << MsgButton::Yes;
        w->Command1_Click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("전월(202001)의 기초자료가 없어 Copy하지 않았습니다."));
        QCOMPARE(db.msgs.boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(month(db, "202406"), june);
    }

    // A failing statement rolls the copy back and shows the save-failure box; a user without the
    // page writes nothing.
    void copyFailureAndRight()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        const QStringList june = month(db, "202406");
        db.exec(Db::Erp, "drop table tesmar.a_oemamt");
        auto w = openOnPage2();
        db.msgs.answers << MsgButton::Yes;
        w->Command1_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY2(db.msgs.boxes[1].text.startsWith(QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n")),
                 qPrintable(db.msgs.boxes[1].text));
        QCOMPARE(db.msgs.boxes[1].buttons, MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore);
        QCOMPARE(db.msgs.boxes[1].icon, MsgIcon::Exclamation);
        QCOMPARE(month(db, "202406"), june);

        auto other = openOnPage2({QStringLiteral("연구")});
        db.msgs.clear();
        other->Command1_Click();
        other->Command3_Click();
        other->Command4_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The split of May (the start picker's month): shares of the store's weight, expenses times
    // the share; a store's only customer takes all, net returns a negative share, a store that
    // weighs nothing gives no row; a second run replaces the month's rows.
    void storeExpenseSplit()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::sale(db, 30013, "2101M1B", 100, 50000);
        CostFixture::sale(db, 30014, "2101M1B", 200, 100000, "18200");
        CostFixture::sale(db, 30014, "2101M1B", 300, 100000, "18200", 124162);   // June: not counted
        CostFixture::sale(db, 30013, "2101M1B", 900, 450000, "18100", 124111);   // April: not counted
        CostFixture::sale(db, 30013, "2101M1B", 500, 250000, "18100", 124121);   // 30 April: not counted
        CostFixture::sale(db, 30013, "2101M1B", 500, 250000, "18100", 124153);   // 1 June: not counted
        CostFixture::sale(db, 30015, "2101M1B", 100, 50000, "18300");
        CostFixture::sale(db, 30016, "2101M1B", -100, -50000, "18300");
        CostFixture::sale(db, 30017, "2101M1B", 300, 150000, "18400");
        CostFixture::sale(db, 30018, "2101M1B", -100, -50000, "18400");
        for (const char* store : {"18100", "18200", "18300", "18400"})
            expense(db, store, 1000000);
        // April's expenses of a store: not May's to split.
        db.exec(Db::Erp, "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,잡비,"
                         "수도광열비) values ('202404','18100',7000000,700,0,0,0,0,0,0,0,70)");
        db.exec(Db::Erp, "insert into tesmar.a_dexpcust (년월,qzmcu,qzan8,퍼센트,급여) values ('202404','18100',30012,1,5)");
        auto w = openOnPage2();
        w->DTPicker1->setDate(QDate(2024, 5, 25));
        w->DTPicker2->setDate(QDate(2024, 6, 10));
        for (int run = 0; run < 2; ++run) {
            db.msgs.clear();
            db.msgs.answers << MsgButton::Yes;
            w->Page2->Command3->click();
            QCOMPARE(db.msgs.texts(), (QStringList{"202405의 직매소 데이타를 매출량기준으로 거래처별 나눔생성합니다.\r\n계속 진행 하시겠습니까?",
                                                   "저장완료"}));
            QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("관계자외 클릭금지"));
            QCOMPARE(rows(db, "qzmcu||'|'||qzan8||'|'||퍼센트||'|'||급여||'|'||상여||'|'||차량유지비||'|'||수도광열비",
                          "tesmar.a_dexpcust where 년월 = '202405'"),
                     (QStringList{"18100|30012|.951|951000|95|0|10", "18100|30013|.049|49000|5|0|0",
                                  "18200|30014|1|1000000|100|0|10", "18400|30017|1.5|1500000|150|0|15",
                                  "18400|30018|-.5|-500000|-50|0|-5"}));
        }
        QCOMPARE(rows(db, "count(*)", "tesmar.a_dexpcust where 년월 = '202404'"), QStringList{"1"});

        // A failing statement leaves the month's rows.
        db.exec(Db::Erp, "drop table tesmar.a_dexp");
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command3_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY(db.msgs.boxes[1].text.startsWith(QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n")));
        QCOMPARE(rows(db, "count(*)", "tesmar.a_dexpcust where 년월 = '202405'"), QStringList{"5"});
    }

    // The manual run over 1 to 15 March: every day from a customer's first record with its
    // latest balance; records before the period give nothing; rows outside the period stay, rows
    // inside are replaced; two runs give the same rows.
    void interestManual()
    {
        TestDatabase db;
        balances(db);
        auto w = openOnPage2();
        w->DTPicker1->setDate(QDate(2024, 3, 1));
        w->DTPicker2->setDate(QDate(2024, 3, 15));
        // The bar moves now and then during the run and stands full at its end.
        QList<int> shown;
        connect(w->Page2->ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) { shown << v; });
        for (int run = 0; run < 2; ++run) {
            db.msgs.clear();
            db.msgs.answers << MsgButton::Yes;
            shown.clear();
            w->Page2->Command4->click();
            QVERIFY(!shown.isEmpty());
            QCOMPARE(shown.last(), w->Page2->ProgressBar1->maximum());
            QVERIFY(w->Page2->ProgressBar1->maximum() > 1);
            QCOMPARE(db.msgs.texts(),
                     (QStringList{"2024/03/01에서2024/03/15까지 채권이자를 계산하기 위한 기초자료생성입니다.\r\n계속 진행 하시겠습니까?\r\n"
                                  "◈참고◈ 영업팀 판수집계마감이 되어 있지 않으면 마감이전의 값이 생성됩니다.",
                                  "저장완료"}));
            QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("관계자외 클릭금지"));
            QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
            QCOMPARE(interestOf(db, "30012"), QStringList{"20240228|1"} + days(QDate(2024, 3, 1), QDate(2024, 3, 4), 1000)
                                                  + days(QDate(2024, 3, 5), QDate(2024, 3, 15), 2000) + QStringList{"20240320|1"});
            QCOMPARE(interestOf(db, "30013"), days(QDate(2024, 3, 10), QDate(2024, 3, 15), 500));
            QVERIFY(interestOf(db, "30014").isEmpty());
            QVERIFY(interestOf(db, "30099").isEmpty());
            QCOMPARE(interestOf(db, "30098"), (QStringList{"20240229|1", "20240316|1"}));
            QVERIFY(interestOf(db, "30016").isEmpty());
            // Two records on one day: two rows, the days after carry one of them.
            const QStringList two = interestOf(db, "30015");
            QCOMPARE(two.size(), 14);
            QCOMPARE(two.mid(0, 2), (QStringList{"20240303|100", "20240303|200"}));
        }
        QVERIFY(w->Page2->ProgressBar1->isHidden());
        QVERIFY(w->Page2->Command2->isEnabled());
    }

    // The automatic run covers the last day of the previous month to the server's today.
    void interestAutomatic()
    {
        TestDatabase db;
        balances(db);
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        auto w = openOnPage2();
        db.msgs.answers << MsgButton::Yes;
        w->Page2->Command2->click();
        OracleSqlite::setClock(QDateTime());
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY(db.msgs.boxes[0].text.startsWith(
            QStringLiteral("2024/02/29에서2024/03/15까지 채권이자를 계산하기 위한 기초자료생성입니다.")));
        QCOMPARE(db.msgs.boxes[1].text, QStringLiteral("저장완료"));
        QCOMPARE(interestOf(db, "30012"), QStringList{"20240228|1"} + days(QDate(2024, 3, 1), QDate(2024, 3, 4), 1000)
                                              + days(QDate(2024, 3, 5), QDate(2024, 3, 15), 2000) + QStringList{"20240320|1"});
        QVERIFY(interestOf(db, "30014").isEmpty());
        QCOMPARE(interestOf(db, "30098"), QStringList{"20240316|1"});
    }

    // A calendar without a customer's first day writes no row before its next record and never
    // another customer's number; a customer without any day says "오류" and rolls back; a failed
    // customer list keeps the period's rows; a failing insert shows the save-failure box.
    void interestFailures()
    {
        TestDatabase db;
        balances(db);
        db.exec(Db::Erp, "delete from tesmar.pps_calendar where ymd = '20240310'");
        auto w = openOnPage2();
        w->DTPicker1->setDate(QDate(2024, 3, 1));
        w->DTPicker2->setDate(QDate(2024, 3, 15));
        db.msgs.answers << MsgButton::Yes;
        w->Command4_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장완료"));
        QVERIFY(interestOf(db, "30013").isEmpty());
        QCOMPARE(rows(db, "count(*)", "tesmar.a_interest where 일자 >= '20240311' and 일자 <= '20240315'"), QStringList{"10"});
        const QStringList before = rows(db, "일자||거래처||채권액", "tesmar.a_interest");

        // No day at all for 30013: "오류", everything as it was.
        db.exec(Db::Erp, "delete from tesmar.pps_calendar where ymd >= '20240310'");
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command4_Click();
        QCOMPARE(db.msgs.texts().mid(1), QStringList{"오류"});
        QCOMPARE(rows(db, "일자||거래처||채권액", "tesmar.a_interest"), before);

        // An insert the table refuses: the save-failure box after the rollback.
        db.exec(Db::Erp, "delete from tesmar.pps_calendar where ymd >= '20240301' and ymd <= '20240315'");
        calendar(db, QDate(2024, 3, 1), QDate(2024, 3, 15));
        QVERIFY(db.exec(Db::Erp, "create trigger tesmar.refuse_interest before insert on a_interest when new.거래처 = '30015' "
                                 "begin select raise(abort, 'refused'); end"));
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command4_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY2(db.msgs.boxes[1].text.startsWith(QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n")),
                 qPrintable(db.msgs.boxes[1].text));
        QCOMPARE(rows(db, "일자||거래처||채권액", "tesmar.a_interest"), before);

        // The customer list unreadable: its box, no "저장완료", the rows stay.
        db.exec(Db::Erp, "drop table proddta.f58k4252");
        db.msgs.clear();
        db.msgs.answers << MsgButton::Yes;
        w->Command4_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY(!db.msgs.texts().contains(QStringLiteral("저장완료")));
        QCOMPARE(rows(db, "일자||거래처||채권액", "tesmar.a_interest"), before);
    }
};

XOV_TEST_CLASS(TestBaseDataRuns)
#include "tst_basedataruns.moc"
