// The delete button (a visit within a week, an outing of an open month, the own outings unless
// IT or general affairs) and the note of a visitor's meal.
#include "commonworktest.h"
#include "commonworkrules.h"
#include "gridmouse.h"
#include "ownwrite.h"
#include "page_meals.h"
#include "page_outings.h"
#include "page_visits.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// Presses the delete button and double-clicks the meal grid of a common-work window, then compares
// the message texts, the grid and the tables with what each data row expects. openOn() fixes the
// database clock, opens the window for a user, picks a page and lists May and June 2024; the tests
// then select a row and act on it. Replies are queued in db.msgs before the click, because the
// boxes are answered while it runs. Near matches stand beside the row to be hit, so a key that is
// too loose shows. deleteStatements() runs the built SQL without a window.
std::unique_ptr<FrmComm1> openOn(TestDatabase& db, const CommonWorkUser& u, int page, const QDateTime& now)
{
    // The clock is global, so it outlives this call and the window; cleanup() takes it back after
    // the test.
    OracleSqlite::setClock(now);
    auto w = OpenCommonWork(db, u, now);
    w->SSTab1->setCurrentIndex(page);
    w->DTPicker1->setDate(QDate(2024, 5, 1));
    w->DTPicker2->setDate(QDate(2024, 6, 30));
    w->CmdQry->click();
    return w;
}

// The card goes in only while tesmar.foodtk is empty, so a second call would add a meal without
// doubling the card.
void addMeal(TestDatabase& db, const QString& day, const QString& note = QString())
{
    db.exec(Db::Erp, "insert into tesmar.foodtk (카드번호,부서명,사번,이름,기타1) select 'C01','총무팀','V01','방문01(총무)','방문01' from dual "
                     "where not exists (select 1 from tesmar.foodtk)");
    db.exec(Db::Erp, "insert into tesmar.foodilsu (일자,시간,사번,이름,점심,기타) values (?,'120501','V01','방문01(총무)',1,?)", {day, note});
}

// Meals just beside the visitor's one of `day`: another time, the day before and the day after,
// another name; under a card the page does not list, each with the note "old".
void addNeighbourMeals(TestDatabase& db, const QString& day)
{
    // The neighbouring days come from date arithmetic, not from the digits: 20240101 gives
    // 20231231 and 20240102, where subtracting one from the number would give no date.
    const QDate d = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    const QString before = d.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QString after = d.addDays(1).toString(QStringLiteral("yyyyMMdd"));
    // Each row differs from the visitor's meal in one of time, day or name, so an update that left
    // one of these out of its condition would hit a row here. The number V99 lets mealNote() read
    // the four back as a group.
    db.exec(Db::Erp, "insert into tesmar.foodilsu (일자,시간,사번,이름,점심,기타) select ?,'120502','V99','방문01(총무)',1,'old' from dual union all "
                     "select ?,'120501','V99','방문01(총무)',1,'old' from dual union all select ?,'120501','V99','방문01(총무)',1,'old' from dual union all "
                     "select ?,'120501','V99','방문02(총무)',1,'old' from dual",
            {day, before, after, day});
}
} // namespace

// Each test builds its own TestDatabase, so no rows carry over from one data row to the next. What
// the tests do share is the global clock, which has to be cleared in between.
class TestDelete : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the windows of all tests are built with the
    // same font.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    // Qt Test runs this after each data row, a failed one too, so a clock set by openOn() cannot
    // reach the next one.
    void cleanup() { OracleSqlite::clearClock(); }

    // A visit within a week of its date; the answer decides.
    // The delete statements remove the row of their whole key alone: a visit of the day, name and
    // company (not the same name and company another day, nor another company that day), an
    // outing of its key and, for one who may only remove his own, of its employee.
    void deleteStatements_data()
    {
        QTest::addColumn<int>("statement");
        // The complete contents expected in the table afterwards, columns joined by a bar, in the
        // order of the query that reads them.
        QTest::addColumn<QStringList>("left");
        QTest::newRow("visit") << 0 << QStringList{"20240530|홍길동|다른회사", "20240531|홍길동|한우마을"};
        // Outing 1 belongs to 47001 but the statement is built for 10001, so its condition matches
        // no row and both outings stay.
        QTest::newRow("another's outing") << 1 << QStringList{"1|47001", "2|10001"};
        QTest::newRow("own outing") << 2 << QStringList{"2|10001"};
        // Without an employee number the key alone decides, so outing 1 goes although it belongs
        // to 47001.
        QTest::newRow("any outing") << 3 << QStringList{"2|10001"};
    }
    // Reads back the whole table and not just the deleted key, so a row too many and a row too few
    // both fail the comparison.
    void deleteStatements()
    {
        QFETCH(int, statement);
        QFETCH(QStringList, left);
        TestDatabase db;
        // Two visits that agree in day and name: the company alone tells them apart.
        for (const char* company : {"한우마을", "다른회사"})
            db.exec(Db::Erp, "insert into tesmar.visit (일자,이름,회사) values ('20240530','홍길동',?)", {QString::fromUtf8(company)});
        db.exec(Db::Erp, "insert into tesmar.visit (일자,이름,회사) values ('20240531','홍길동','한우마을')");
        db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,사번) values (1,'47001')");
        db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,사번) values (2,'10001')");
        // Statements 1 to 3 all aim at outing 1 and differ in the employee number alone; outing 2
        // is there to be left alone.
        const SqlBuilder q = statement == 0   ? VisitDelete(QStringLiteral("20240530"), QStringLiteral("홍길동"), QStringLiteral("한우마을"))
                             : statement == 1 ? OutingDelete(1, QStringLiteral("10001"))
                             : statement == 2 ? OutingDelete(1, QStringLiteral("47001"))
                                              : OutingDelete(1, QString());
        // Must also succeed for statement 1, which removes nothing: a delete that matches no row
        // is not a failed write.
        QVERIFY(RunOwnWrite(QStringLiteral("test"), q, QueryFailureBoxOptions(Db::Erp)));
        QCOMPARE(statement == 0 ? db.rows(Db::Erp, "select 일자,이름,회사 from tesmar.visit order by 일자,회사")
                                : db.rows(Db::Erp, "select pk외출부,사번 from tesmar.외출부 order by pk외출부"),
                 left);
    }

    void visit_data()
    {
        QTest::addColumn<QString>("visitDay");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<MsgButton>("answer");
        QTest::addColumn<QString>("text");
        // Visits of visitDay under the name 홍길동 that remain: two are stored, so 1 means the
        // selected one went and 2 that nothing did.
        QTest::addColumn<int>("left");
        const QString ask = QStringLiteral("2024/05/30 홍길동(O'Neil's)의 내용을 삭제할까요?");
        // The last day on which deleting is allowed: 30 May plus 7 days is 6 June.
        QTest::newRow("6 June") << "20240530" << QDate(2024, 6, 6) << MsgButton::Yes << ask << 1;
        // The eighth day after the visit. The refusal comes in place of the question, so the text
        // list holds this one message.
        QTest::newRow("7 June") << "20240530" << QDate(2024, 6, 7) << MsgButton::Yes
                                << "방문일자로 부터 일주일이 지나면 삭제할 수 없습니다." << 2;
        // A visit still to come counts as within the week.
        QTest::newRow("tomorrow") << "20240531" << QDate(2024, 5, 30) << MsgButton::Yes
                                  << "2024/05/31 홍길동(O'Neil's)의 내용을 삭제할까요?" << 1;
        QTest::newRow("No") << "20240530" << QDate(2024, 6, 1) << MsgButton::No << ask << 2;
    }
    // Deletes through the window, then checks three things in turn: the boxes shown, the rows left
    // in the table and the list on the page.
    void visit()
    {
        QFETCH(QString, visitDay);
        QFETCH(QDate, today);
        QFETCH(MsgButton, answer);
        QFETCH(QString, text);
        QFETCH(int, left);
        TestDatabase db;
        // Beside the visit: another company, another name, another day (before the listed period).
        db.exec(Db::Erp, "insert into tesmar.visit (일자,이름,회사,입력부서) select ?,'홍길동','O''Neil''s','총무' from dual union all select ?,'홍길동','한빛','총무' from dual union all "
                         "select ?,'홍길순','O''Neil''s','총무' from dual union all select '20240430','홍길동','O''Neil''s','총무' from dual",
                {visitDay, visitDay, visitDay});
        auto w = openOn(db, {}, FrmComm1::PageVisitsIndex, QDateTime(today, QTime(10, 0)));
        FlexGrid* g = w->Page0->Msfg00;
        // The header and the three visits of visitDay; the one of 30 April lies before the listed
        // period.
        QCOMPARE(g->Rows(), 4);
        // The row is searched for because its place depends on the list's sort order. Both name
        // and company are compared, as each of them also occurs in another listed row.
        int row = 1;
        while (row < g->Rows() && !(g->TextMatrix(row, VisitColumn::Company).contains(QStringLiteral("Neil")) && g->TextMatrix(row, VisitColumn::Name) == u"홍길동"))
            ++row;
        // The loop stops at Rows() when nothing matches; without this check setRow() would get a
        // row that does not exist.
        QVERIFY(row < g->Rows());
        g->setRow(row);
        db.msgs.answers.enqueue(answer);
        w->CmdDel->click();
        QCOMPARE(db.msgs.texts(), QStringList{text});
        // Only the question has the title and the Yes and No buttons checked; the refusal after a
        // week skips this block.
        if (text.endsWith(QStringLiteral("삭제할까요?"))) {
            QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("삭제"));
            QCOMPARE(db.msgs.boxes.first().buttons, MsgButton::Yes | MsgButton::No);
        }
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.visit where 일자 = ? and 이름 = '홍길동'", {visitDay}).toInt(), left);
        // The header, the visits counted by left, and the one of 홍길순: 3 rows after a delete, 4
        // otherwise. The list must therefore follow the table without another click on CmdQry.
        QCOMPARE(g->Rows(), left + 2);
        // The count alone would also fit if the wrong company had gone, so the survivor is named.
        if (left == 1)
            QCOMPARE(db.scalar(Db::Erp, "select 회사 from tesmar.visit where 일자 = ? and 이름 = '홍길동'", {visitDay}).toString(),
                     QStringLiteral("한빛"));
        // The visit of another name and the one of another day must survive whatever the answer
        // was.
        QCOMPARE(db.rows(Db::Erp, "select 일자||' '||이름 from tesmar.visit where 일자 <> ? or 이름 <> '홍길동' order by 1", {visitDay}),
                 (QStringList{"20240430 홍길동", visitDay + " 홍길순"}));
    }

    // Outings: the totals row, the closed month, the own rows.
    void outing_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("closed");   // region of a closed price row of May, or none
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("left");
        const QString ask = QStringLiteral("선택한 내용을 삭제할까요?");
        // The question comes before the check of the owner: Yes is answered first, then the
        // refusal follows, and the outing stays.
        QTest::newRow("another's outing") << "영업" << "47001" << "" << 1 << QStringList{ask, "삭제는 본인만 가능합니다."} << 1;
        QTest::newRow("own outing") << "영업" << "10001" << "" << 1 << QStringList{ask} << 0;
        // The same foreign outing as in the first row, but this department may delete it, so no
        // refusal follows the question.
        QTest::newRow("총무, another's") << "총무" << "47001" << "" << 1 << QStringList{ask} << 0;
        // One closed region closes the month, although region 1 of May is open. It stops even 전산
        // with an own outing, and before any question is asked.
        QTest::newRow("closed in region 2, 전산") << "전산" << "10001" << "2" << 1
                                                  << QStringList{"마감된 상태라 삭제할 수 없습니다."} << 1;
        // With one outing listed, row 0 is the header, row 1 the outing and row 2 the totals,
        // which has no key to delete.
        QTest::newRow("totals row") << "총무" << "10001" << "" << 2 << QStringList{"삭제할 내용을 선택하세요"} << 1;
    }
    // Walks through the checks of the button for outing 3, while outing 2 of the same owner shows
    // whether the delete keeps to the key.
    void outing()
    {
        QFETCH(QString, dept);
        QFETCH(QString, owner);
        QFETCH(QString, closed);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        QFETCH(int, left);
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,일자,사번,이름,거리,오일,사무실) values (3,'20240515',?,'시험자',10,0,4)", {owner});
        // The same owner's outing before the listed period.
        db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,일자,사번,이름,거리,오일,사무실) values (2,'20240430',?,'시험자',10,0,4)", {owner});
        // Beside May's closing: April and June closed, May's region 1 open.
        db.exec(Db::Erp, "insert into tesmar.외출연료비 (년월,지역,마감) select '202404','1','1' from dual union all select '202405','1','0' from dual union all select '202406','1','1' from dual");
        // Adds the closed region beside the open region 1 of the same month, so the two rows of
        // May disagree.
        if (!closed.isEmpty())
            db.exec(Db::Erp, "insert into tesmar.외출연료비 (년월,지역,마감) values ('202405',?,'1')", {closed});
        CommonWorkUser u;
        u.dept = dept;
        auto w = openOn(db, u, FrmComm1::PageOutingsIndex, QDateTime(QDate(2024, 6, 10), QTime(10, 0)));
        FlexGrid* g = w->Page4->Msfg04;
        // The header, outing 3 and the totals. Outing 2 is outside the period; once outing 3 is
        // deleted the list has no totals row either and shrinks to the header.
        QCOMPARE(g->Rows(), 3);
        g->setRow(row);
        // Yes is queued for the refused rows too, so a question asked there by mistake would be
        // agreed to and show up in the texts and the count.
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->CmdDel->click();
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.외출부 where pk외출부 = 3").toInt(), left);
        // A delete by employee number alone would have taken this one as well.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.외출부 where pk외출부 = 2").toInt(), 1);
        // A delete lists the page again.
        QCOMPARE(g->Rows(), left == 0 ? 1 : 3);
    }

    // The button does nothing on other pages and on empty lists; a failing closing query deletes nothing.
    void nothingAndFailures()
    {
        TestDatabase db;
        // No outing exists yet, so the list is empty when the button is first pressed.
        auto w = openOn(db, {}, FrmComm1::PageOutingsIndex, QDateTime(QDate(2024, 6, 10), QTime(10, 0)));
        w->CmdDel->click();
        for (int page : {int(FrmComm1::PageVisitsIndex), int(FrmComm1::PageMealsIndex), int(FrmComm1::PageCardsIndex)}) {
            w->SSTab1->setCurrentIndex(page);
            w->CmdDel->click();
        }
        QCOMPARE(db.msgs.texts(), QStringList());
        // Stored after the list was read, so the page has to be queried again before there is a
        // row to select.
        db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,일자,사번,거리,오일,사무실) values (3,'20240515','10001',10,0,4)");
        w->SSTab1->setCurrentIndex(FrmComm1::PageOutingsIndex);
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 6, 30));
        w->CmdQry->click();
        QCOMPARE(w->Page4->Msfg04->Rows(), 3);
        // A real outing row is selected, so the click gets past the check for the totals row and
        // reaches the closing query.
        w->Page4->Msfg04->setRow(1);
        // Dropped after the list is filled, so that the failure falls into the click on the delete
        // button.
        db.exec(Db::Erp, "drop table tesmar.외출연료비");
        w->CmdDel->click();
        // last() must not be called on an empty list, so this check has to come first.
        QVERIFY(!db.msgs.texts().isEmpty());
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("삭제오류"));
        // An unknown closing state must count as a refusal: the outing is still there.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.외출부").toInt(), 1);
    }

    // The note of a visitor's meal: its age, the answer, the stored note.
    void mealNote_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("mealDay");
        QTest::addColumn<QVariant>("answer");   // null: Cancel
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("stored");
        // 11 May to 10 June is 20 + 10 = 30 days, the first age that is refused.
        QTest::newRow("30 days earlier") << "총무" << "20240511" << QVariant(QStringLiteral("x"))
                                         << QStringList{"30일 이상 지나면 수정할 수 없습니다."} << "old";
        // One day less is allowed. The note is stored without its outer blanks, and its apostrophe
        // must get through the update unharmed.
        QTest::newRow("29 days earlier") << "총무" << "20240512" << QVariant(QStringLiteral(" O'Neil 방문 ")) << QStringList{}
                                         << "O'Neil 방문";
        // 161 days old: the limit does not hold for this department.
        QTest::newRow("전산, any age") << "전산" << "20240101" << QVariant(QStringLiteral("점검")) << QStringList{} << "점검";
        QTest::newRow("in the future") << "총무" << "20240620" << QVariant(QStringLiteral("예약")) << QStringList{} << "예약";
        QTest::newRow("Cancel") << "총무" << "20240512" << QVariant() << QStringList{} << "old";
        // Blanks alone leave nothing after trimming, and the old note is kept instead of being
        // erased.
        QTest::newRow("emptied") << "총무" << "20240512" << QVariant(QStringLiteral("  ")) << QStringList{} << "old";
    }
    void mealNote()
    {
        QFETCH(QString, dept);
        QFETCH(QString, mealDay);
        QFETCH(QVariant, answer);
        QFETCH(QStringList, texts);
        QFETCH(QString, stored);
        TestDatabase db;
        addMeal(db, mealDay, QStringLiteral("old"));
        addNeighbourMeals(db, mealDay);
        CommonWorkUser u;
        u.dept = dept;
        auto w = openOn(db, u, FrmComm1::PageMealsIndex, QDateTime(QDate(2024, 6, 10), QTime(10, 0)));
        // openOn() lists from 1 May on; the meal of 20240101 needs the longer period.
        w->DTPicker1->setDate(QDate(2024, 1, 1));
        w->DTPicker2->setDate(QDate(2024, 6, 30));
        w->CmdQry->click();
        FlexGrid* g = w->Page3->Msfg03;
        // The header, the visitor's meal and the totals; the neighbours under V99 are not listed.
        QCOMPARE(g->Rows(), 3);
        w->show();
        // The double-clicks below are aimed at cells, so the window has to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The header row and the totals row do nothing.
        w->Msfg03_DblClick();   // the mouse has not been over a row: MouseRow 0, the header
        xovtest::DoubleClickCell(*g, 2, MealColumn::Name);
        // Checked before a reply is queued, so neither of the two double-clicks above may have
        // asked for a note.
        QCOMPARE(db.msgs.inputPrompts.size(), 0);
        // Cancel has to be queued as no value at all; toString() of a null answer would give an
        // empty text, which is the different case of an emptied note.
        if (answer.isNull())
            db.msgs.inputs.enqueue(std::nullopt);
        else
            db.msgs.inputs.enqueue(answer.toString());
        xovtest::DoubleClickCell(*g, 1, MealColumn::Name);
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(db.scalar(Db::Erp, "select 기타 from tesmar.foodilsu where 사번 = 'V01'").toString(), stored);
        // The cell must show the stored note too, without the page being queried again.
        QCOMPARE(g->TextMatrix(1, MealColumn::Note), stored);
        QCOMPARE(db.rows(Db::Erp, "select 기타 from tesmar.foodilsu where 사번 = 'V99'"), (QStringList{"old", "old", "old", "old"}));
    }
};

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included below it.
XOV_TEST_CLASS(TestDelete)
#include "tst_delete.moc"
