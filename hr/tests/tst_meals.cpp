// Page 3 of the HR window: the meal count per person and day or per employee with its totals, and
// the register of the meal and ID cards.
#include "flexgrid.h"
#include "frmhr1.h"
#include "gridmouse.h"
#include "hrtest.h"
#include "messages.h"
#include "page_meals.h"
#include "recordset.h"
#include "routines.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The tests fill a test database with meals and cards, drive the meals page through its own
// widgets, and compare the grid, the count labels, the message boxes and the stored rows with what
// the data must give. The database is set up before the window opens, and answers to questions are
// queued before the click that asks them, because the question comes up inside that click. Every
// test runs under this fixed clock, set before it and cleared after it, so a saved change time can
// be compared to the second.
const QDateTime kNow(QDate(2024, 3, 15), QTime(11, 20, 30));

// Inserts one row of tesmar.foodilsu. Day and time are digit texts such as "20240311" and
// "115501". The special flag is a QVariant so that a row can hold null, 0 or 1, which the grid and
// its totals have to cope with. The name goes through fromUtf8 because fromLatin1 would garble
// Hangul.
void meal(TestDatabase& db, const char* day, const char* time, const char* emp, const char* name, int bf, int lunch, int din,
          const QVariant& special, const char* cls)
{
    // The values are bound by position, so this list must keep the order of the column list.
    db.exec(Db::Erp, "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,구분) values (?,?,?,?,?,?,?,?,?)",
            {QString::fromLatin1(day), QString::fromLatin1(time), QString::fromLatin1(emp), QString::fromUtf8(name), bf, lunch, din,
             special, QString::fromLatin1(cls)});
}

// Inserts one card. Department name and position are fixed in the statement, so seven values are
// bound for nine columns. Passing nullptr for inUse stores null, not an empty text, and a null cls
// gives a card without a class.
void card(TestDatabase& db, const char* no, const char* dept, const char* emp, const char* name, const char* kind,
          const QVariant& cls, const char* inUse = "O")
{
    // The use flag is bound before the kind and the class, following the columns 사용여부, 기타1, 기타2
    // and not the order of the parameters.
    db.exec(Db::Erp,
            "insert into tesmar.foodtk (카드번호,부서번호,부서명,직위,사번,이름,사용여부,기타1,기타2) values (?,?,'총무팀','사원',?,?,?,?,?)",
            {QString::fromLatin1(no), QString::fromLatin1(dept), QString::fromLatin1(emp), QString::fromUtf8(name),
             inUse ? QVariant(QString::fromLatin1(inUse)) : QVariant(), QString::fromUtf8(kind), cls});
}

// The shared data whose sums the tests rely on. 11 March has 1 breakfast, 3 lunches, 1 dinner and
// 1 special meal; 12 March adds 2 lunches, which makes 5 for both days. Another meal inside these
// days changes the expected labels and totals of several tests.
void addMeals(TestDatabase& db)
{
    meal(db, "20240311", "115501", "48001", "김철수", 0, 1, 0, QVariant(), "1");
    // A second lunch of the same person and day: it must add to the count, while the row keeps the
    // earlier 11:55:01. It is also the one special meal.
    meal(db, "20240311", "121502", "48001", "김철수", 0, 1, 0, 1, "1");
    meal(db, "20240311", "180003", "48001", "김철수", 0, 0, 1, QVariant(), "1");
    meal(db, "20240311", "070001", "48002", "이영희", 1, 0, 0, QVariant(), "4");
    meal(db, "20240311", "120101", "48002", "이영희", 0, 1, 0, 0, "4");
    // 48003 eats but has no card here, so he appears in the list by day and is missing from the
    // list by employee.
    meal(db, "20240312", "120500", "48003", "무카드", 0, 1, 0, QVariant(), "2");
    meal(db, "20240312", "121000", "48001", "김철수", 0, 1, 0, QVariant(), "1");
    card(db, "C1", "20000", "48001", "김철수", "사원증", QStringLiteral("1"));
    card(db, "C2", "20000", "48002", "이영희", "사원증", QStringLiteral("4"));
    // The days just outside the ranges queried (11 to 12 March): never counted nor listed.
    meal(db, "20240310", "120000", "48009", "정주말", 0, 1, 0, QVariant(), "1");
    // This row also carries a dinner, so a range reaching one day too far would change the dinner
    // sum as well as the lunches.
    meal(db, "20240313", "120000", "48009", "정주말", 0, 1, 1, QVariant(), "1");
}

// Opens the window on the meals page with the range set but queries nothing; the caller still sets
// its filters and clicks. The callers create their TestDatabase first, so it outlives the returned
// window.
std::unique_ptr<FrmHR1> openMeals(const QDate& from, const QDate& to)
{
    auto w = OpenHr();
    w->SSTab1->setCurrentIndex(FrmHR1::PageMealsIndex);
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

// The window on the card register, every card listed and the first one loaded for editing.
std::unique_ptr<FrmHR1> openFirstCard()
{
    auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 11));
    w->show();
    HrMealsPage& p = *w->Page3;
    // While this box is checked the list holds visitor, access and driver cards alone, and the 사원증
    // card of the callers would not appear.
    p.Chk31->setChecked(false);
    p.Cmd31->click();
    // Row 0 is the header. The callers insert a single card, so row 1 is that card.
    xovtest::DoubleClickCell(*p.Msfg31, 1, 3);
    return w;
}

QStringList rows(const FlexGrid& g, int from, int to)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << RowText(g, r, from, to);
    return out;
}

// Reads the first column of a query's first row. If OpenQuery returns false the result is an
// invalid QVariant, which toString() turns into an empty text.
QVariant value(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) ? rs.value(0) : QVariant();
}
} // namespace

class TestMeals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    // Qt Test runs this before each test function and each data row, and runs cleanup() afterwards
    // even when the test failed, so the fixed clock does not leak into the next one.
    void init() { OracleSqlite::setClock(kNow); }
    void cleanup() { OracleSqlite::clearClock(); }

    void emptyRange()
    {
        TestDatabase db;
        addMeals(db);
        // The range ends before the earliest meal, that of 10 March. The counts must read "0" and
        // not stay blank, and the grid keeps its header without a totals row.
        auto w = openMeals(QDate(2024, 3, 1), QDate(2024, 3, 2));
        w->CmdQry->click();
        QCOMPARE(w->Page3->LblCnt->text(), QStringLiteral("0"));
        QCOMPARE(w->Page3->LblCnt1->text(), QStringLiteral("0"));
        QCOMPARE(w->Page3->Msfg3->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Per person and day: two lunches with the earlier time, a blank dinner time, an empty special
    // cell for 0 while the totals row shows 0, the totals row on yellow.
    void perPersonAndDay()
    {
        TestDatabase db;
        addMeals(db);
        auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 11));
        w->CmdQry->click();
        HrMealsPage& p = *w->Page3;
        // 3 lunches: two of 48001 and one of 48002.
        QCOMPARE(p.LblCnt->text(), QStringLiteral("3"));
        QCOMPARE(p.LblCnt1->text(), QStringLiteral("1"));
        const FlexGrid& g = *p.Msfg3;
        // The header, one row for each of two persons, and the totals.
        QCOMPARE(g.Rows(), 4);
        QStringList data{RowText(g, 1, 1, 9), RowText(g, 2, 1, 9)};
        // Sorted so that the check does not depend on the order in which the two persons are
        // listed.
        data.sort();
        // The first time belongs to lunch: 48002 had breakfast at 07:00:01, yet the row shows
        // 12:01:01. His special flags are null and 0, and the cell stays empty.
        QCOMPARE(data, (QStringList{" 2024/03/11| 11:55:01| 18:00:03|김철수|0|2|1|1|25일",
                                    " 2024/03/11| 12:01:01||이영희|1|1|0||기타"}));
        // The sums of the two rows above: breakfast 0+1, lunch 2+1, dinner 1+0, special 1.
        QCOMPARE(RowText(g, 3, 0, 9), QStringLiteral("||||    합  계|1|3|1|1|"));
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(g.CellBackColor(3, c), QColor(255, 255, 0));
        QCOMPARE(g.RowHeight(1), 300);
    }

    // Counts past what a double holds: the lunch count and the totals row every digit.
    void countsPastADouble()
    {
        TestDatabase db;
        meal(db, "20240311", "115501", "48001", "김철수", 0, 0, 0, QVariant(), "1");
        // Set by a literal because meal() takes an int. 9007199254740993 is 2^53+1; from 2^53 on a
        // double holds even whole numbers only, so a count passing through one would lose its last
        // digit. With the 2 lunches below the sum is 9007199254740995, odd again and just as
        // impossible for a double.
        db.exec(Db::Erp, "update tesmar.foodilsu set 점심 = 9007199254740993 where 사번 = '48001'");
        meal(db, "20240311", "120101", "48002", "이영희", 0, 2, 0, QVariant(), "4");
        auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 11));
        w->CmdQry->click();
        HrMealsPage& p = *w->Page3;
        QCOMPARE(p.LblCnt->text(), QStringLiteral("9007199254740995"));
        const FlexGrid& g = *p.Msfg3;
        QCOMPARE(g.TextMatrix(g.Rows() - 1, EmployeeMealColumn::Lunch), QStringLiteral("9007199254740995"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The names stand in sorted order, because the test sorts what it reads before comparing.
    void classAndName_data()
    {
        QTest::addColumn<bool>("perEmployee");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("names");
        // 48001 ate on both days and gets a row for each, hence 김철수 twice.
        QTest::newRow("day, all") << false << 0 << "" << QStringList{"김철수", "김철수", "무카드", "이영희"};
        QTest::newRow("day, 팜: meals of class 4") << false << 4 << "" << QStringList{"이영희"};
        QTest::newRow("day, name") << false << 0 << "철수" << QStringList{"김철수", "김철수"};
        // Both sides are needed for a row here: 48003 has meals but no card, and 정주말 has a card
        // but no meal in the range.
        QTest::newRow("employee, all: no card, no row") << true << 0 << "" << QStringList{"김철수", "이영희"};
        QTest::newRow("employee, 팜: cards of class 4") << true << 4 << "" << QStringList{"이영희"};
        QTest::newRow("employee, 25일") << true << 1 << "" << QStringList{"김철수"};
        // The quote must reach the query as plain text: no row and, above all, no error box.
        QTest::newRow("employee, apostrophe") << true << 0 << "O'Neil" << QStringList{};
    }
    // Runs both forms of the list under a class and a name filter. The lunch label must stay at 5
    // (3 on the 11th, 2 on the 12th) whatever the filters hide, so it cannot be taken from the
    // rows shown.
    void classAndName()
    {
        QFETCH(bool, perEmployee);
        QFETCH(int, option);
        QFETCH(QString, box);
        QFETCH(QStringList, names);
        TestDatabase db;
        addMeals(db);
        // A card whose holder ate only on 10 and 13 March, just outside the range.
        card(db, "C9", "20000", "48009", "정주말", "사원증", QStringLiteral("1"));
        auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 12));
        w->Page3->ChkEmp->setChecked(perEmployee);
        w->Page3->Opt1[option]->setChecked(true);
        w->CboCust->setEditText(box);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page3->Msfg3;
        QStringList got;
        // Stops before the last row, which holds the totals. With nothing but the header, Rows()
        // is 1 and the loop does not run.
        for (int r = 1; r < g.Rows() - 1; ++r)
            got << g.TextMatrix(r, EmployeeMealColumn::Name);
        got.sort();
        QCOMPARE(got, names);
        // The labels count every meal of the range.
        QCOMPARE(w->Page3->LblCnt->text(), QStringLiteral("5"));
        // A row by employee covers several days and so shows none. Without names there may be no
        // row 1 to read.
        if (perEmployee && !names.isEmpty())
            QCOMPARE(g.TextMatrix(1, EmployeeMealColumn::Day), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void cardList_data()
    {
        QTest::addColumn<bool>("visitorsOnly");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("cards");
        // None of these holders has 김 in the name, while 김철수 of C1 does: with the box checked the
        // typed name is ignored.
        QTest::newRow("visitors, access, drivers") << true << "김" << QStringList{"D1", "V1", "X1", "X2"};
        QTest::newRow("a name") << false << "철수" << QStringList{"C1"};
        QTest::newRow("every card") << false << "" << QStringList{"C1", "C2", "D1", "V1", "X1", "X2"};
    }
    void cardList()
    {
        QFETCH(bool, visitorsOnly);
        QFETCH(QString, box);
        QFETCH(QStringList, cards);
        TestDatabase db;
        addMeals(db);
        card(db, "D1", "30100", "48201", "이기사", "기사", QVariant(), nullptr);
        card(db, "V1", "10000", "V01", "방문01(총무)", "방문", QStringLiteral("3"));
        card(db, "X1", "10000", "X01", "출입01", "출입증", QVariant(), nullptr);
        card(db, "X2", "10000", "X02", "출입02", "출입증", QVariant());
        auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 11));
        w->Page3->Chk31->setChecked(visitorsOnly);
        w->CboCust->setEditText(box);
        w->Page3->Cmd31->click();
        QCOMPARE(GridColumnTexts(*w->Page3->Msfg31, 1, true), cards);
        // Only the unfiltered list has D1 in row 3, after C1 and C2. D1 is stored with a null use
        // flag and a null class, and its row ends in two empty cells.
        if (!visitorsOnly && box.isEmpty())
            QCOMPARE(RowText(*w->Page3->Msfg31, 3, 1, 9), QStringLiteral("D1|30100|총무팀|사원|48201|기사|이기사||"));
    }

    // Loading and saving: no employee number, the question, the fields written with the user, the
    // PC's address and the server's time; the list again; a class kept when no option is chosen.
    void loadAndSave()
    {
        TestDatabase db;
        addMeals(db);
        card(db, "C3", "20000", "48003", "박민수", "사원증", QVariant());
        card(db, "C4", "20000", "48004", "팜직원", "사원증", QStringLiteral("4"));
        auto w = openMeals(QDate(2024, 3, 11), QDate(2024, 3, 11));
        w->show();
        HrMealsPage& p = *w->Page3;
        w->SSTab1->setCurrentIndex(FrmHR1::PageMealsIndex);
        // Nothing is loaded yet, so there is nothing to save; the button is enabled once C1 has
        // been loaded below.
        QVERIFY(!p.Cmd32->isEnabled());
        p.Chk31->setChecked(false);
        p.Cmd31->click();
        QApplication::processEvents();
        // Finds a card by its number, since sorting and listing again can move rows. Returns -1
        // when the card is not listed.
        const auto rowOf = [&p](const QString& no) {
            for (int r = 1; r < p.Msfg31->Rows(); ++r)
                if (p.Msfg31->TextMatrix(r, MealCardColumn::CardNo) == no)
                    return r;
            return -1;
        };
        // The header does nothing.
        xovtest::DoubleClickHeader(*p.Msfg31, 1);
        QCOMPARE(p.Lbl카드->text(), QString());
        p.Cmd31->click();   // the header's click sorted the list
        xovtest::DoubleClickCell(*p.Msfg31, rowOf(QStringLiteral("C1")), 3);
        QCOMPARE(p.Lbl카드->text(), QStringLiteral("C1"));
        QCOMPARE(p.Txt사번->text(), QStringLiteral("48001"));
        QVERIFY(p.Opt월급일[HrMealsPage::Pay25th]->isChecked());
        QVERIFY(p.Opt사용[HrMealsPage::InUse]->isChecked());
        QVERIFY(p.Cmd32->isEnabled());
        // A card without a class after one of class 1: no option; the save writes "0".
        xovtest::DoubleClickCell(*p.Msfg31, rowOf(QStringLiteral("C3")), 3);
        // C1 has just set an option. Were it left checked, saving C3 would give it the class of
        // C1.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!p.Opt월급일[i]->isChecked());
        // Checks two things in one save: the blanks around are cut off, and the apostrophe is
        // stored as typed.
        p.Txt이름->setText(QStringLiteral(" O'Brien "));
        // An empty number is refused before the question, so no answer is queued for this click.
        p.Txt사번->setText(QString());
        p.Cmd32->click();
        QCOMPARE(db.msgs.texts(), QStringList{"사번이 있어야 합니다."});
        p.Txt사번->setText(QStringLiteral("48003"));
        // The other cards before the save, compared again afterwards to show that the update
        // reaches C3 alone. nvl puts a visible mark in place of a null.
        const QStringList otherCards = db.rows(Db::Erp, "select 카드번호||' '||사번||' '||이름||' '||nvl(기타2,'-')||' '||nvl(사용여부,'-') "
                                                        "from tesmar.foodtk where 카드번호 <> 'C3' order by 1");
        // C1, C2 and C4. This also keeps the later comparison from passing on two empty lists.
        QCOMPARE(otherCards.size(), 3);
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd32->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"저장하시겠습니까?", "수정되었습니다."}));
        QCOMPARE(db.rows(Db::Erp, "select 카드번호||' '||사번||' '||이름||' '||nvl(기타2,'-')||' '||nvl(사용여부,'-') "
                                  "from tesmar.foodtk where 카드번호 <> 'C3' order by 1"),
                 otherCards);
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[1].icon, MsgIcon::None);
        QCOMPARE(db.msgs.boxes[1].title, AppTitle());
        RecordSet rs;
        QVERIFY(OpenQuery(SqlBuilder("select 이름,기타2,사용여부,수정자,수정ip,수정일 from tesmar.foodtk where 카드번호 = 'C3'"), rs));
        QCOMPARE(rs.text(0), QStringLiteral("O'Brien"));
        // C3 had a null class and no option was chosen, which is stored as "0"; C4 below keeps its
        // 4 under the same conditions.
        QCOMPARE(rs.text(1), QStringLiteral("0"));
        QCOMPARE(rs.text(2), QStringLiteral("O"));
        QCOMPARE(rs.text(3), QStringLiteral("TST48001"));
        QCOMPARE(rs.text(4), GetLocalIp());
        QCOMPARE(rs.dateTime(QStringLiteral("수정일")), kNow);
        QVERIFY(rowOf(QStringLiteral("C3")) > 0);   // listed again
        // A card of class 4 saved without a choice keeps 4.
        xovtest::DoubleClickCell(*p.Msfg31, rowOf(QStringLiteral("C4")), 3);
        // Not in use is stored as an empty value, not as a letter of its own, as the check after
        // the save shows.
        p.Opt사용[HrMealsPage::NotInUse]->setChecked(true);
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd32->click();
        QCOMPARE(value("select 기타2 from tesmar.foodtk where 카드번호 = 'C4'").toString(), QStringLiteral("4"));
        QVERIFY(value("select 사용여부 from tesmar.foodtk where 카드번호 = 'C4'").toString().isEmpty());
        // The card removed meanwhile: nothing saved, the failure text.
        db.exec(Db::Erp, "delete from tesmar.foodtk where 카드번호 = 'C4'");
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        // The page still holds C4 as loaded, so the question is asked as usual; the update then
        // finds no row, and that has to be reported as a failure instead of a success.
        p.Cmd32->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"저장하시겠습니까?", "저장오류 발생!!!\n" + NoRowChangedText()}));
    }

    // The holder's number has the form of one (five digits or capital letters) or is refused,
    // naming its box, before the question; the card's own number as loaded is saved as it is.
    void holderNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("employee") << "48001" << "48002" << true;
        // Digits and capitals may be mixed, as long as there are five characters in all.
        QTest::newRow("visitor card's code") << "48001" << "V4701" << true;
        QTest::newRow("blanks around") << "48001" << " 48003 " << true;
        QTest::newRow("20 digits") << "48001" << "12345678901234567890" << false;
        QTest::newRow("a quote") << "48001" << "4800'" << false;
        QTest::newRow("10,000 characters") << "48001" << QString(10000, QLatin1Char('9')) << false;
        QTest::newRow("four digits") << "48001" << "4800" << false;
        QTest::newRow("small letters") << "48001" << "v4701" << false;
        QTest::newRow("Hangul") << "48001" << "사번4800" << false;
        // The hyphen breaks the form, yet the text equals the number loaded with the card and
        // passes. In the next row OLD-8 has the same shape but is a new entry, so the form applies
        // and it is refused.
        QTest::newRow("own number kept") << "OLD-7" << "OLD-7" << true;
        QTest::newRow("own number changed") << "OLD-7" << "OLD-8" << false;
    }
    void holderNumber()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        TestDatabase db;
        card(db, "C1", "20000", "48001", "김철수", "사원증", QStringLiteral("1"));
        // No condition is needed, as C1 is the only card in the table.
        db.exec(Db::Erp, "update tesmar.foodtk set 사번 = ?", {stored});
        auto w = openFirstCard();
        HrMealsPage& p = *w->Page3;
        QCOMPARE(p.Txt사번->text(), stored);
        // From here on this name hides the helper card(), so further cards must be inserted above
        // this line.
        const QString card = "select 카드번호||' '||사번||' '||이름||' '||nvl(수정자,'-') from tesmar.foodtk";
        const QStringList before = db.rows(Db::Erp, card);
        p.Txt사번->setText(typed);
        // Queued for the refused rows too: there the answer stays unused, and the single refusal
        // text shows that the question was never asked.
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd32->click();
        if (saved) {
            QCOMPARE(db.msgs.texts(), (QStringList{"저장하시겠습니까?", "수정되었습니다."}));
            // The number is stored without the blanks around it, " 48003 " as 48003; the name is
            // unchanged and the user is recorded.
            QCOMPARE(db.rows(Db::Erp, card), QStringList{"C1 " + typed.trimmed() + " 김철수 TST48001"});
        } else {
            QCOMPARE(db.msgs.texts(), QStringList{"사번 칸에는 숫자나 영문 대문자 5자리를 입력하세요."});
            QCOMPARE(db.rows(Db::Erp, card), before);
        }
    }

    // The card's texts are held to their columns' width, 4,000 bytes where the column names none
    // (a Hangul syllable two): a text past it is refused with the width box before the question,
    // naming the box by its caption, and the card stays as it was; a text of the width is saved
    // whole.
    void cardTextsAgainstTheirColumns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");   // empty: saved
        // Column and caption are kept apart because they can differ: the box for 부서명 is called 부서
        // in the refusal.
        const struct {
            const char* column;
            const char* caption;
        } boxes[] = {{"이름", "이름"}, {"부서명", "부서"}, {"직위", "직위"}};
        for (const auto& b : boxes) {
            const char* c = b.column;
            const QString column = QString::fromUtf8(c);
            // Builds the expected refusal, which states the length in bytes and not in characters.
            const auto past = [&](int bytes) {
                return QString::fromUtf8(b.caption) + QStringLiteral("의 길이가 %1바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.").arg(bytes);
            };
            QTest::addRow("%s: 4,000 bytes", c) << column << QString(4000, QLatin1Char('a')) << "";
            // U+AC00 is a Hangul syllable counted as two bytes, so 2,000 of them fill the 4,000
            // exactly. Counted in UTF-8, at three bytes each, this text would come to 6,000 and be
            // refused.
            QTest::addRow("%s: 2,000 Hangul syllables", c) << column << QString(2000, QChar(0xAC00)) << "";
            QTest::addRow("%s: 4,001 bytes", c) << column << QString(4001, QLatin1Char('a')) << past(4001);
            // One syllable more adds two bytes, so the message says 4002, where the Latin text
            // above goes over by one at 4001.
            QTest::addRow("%s: 2,001 Hangul syllables", c) << column << QString(2001, QChar(0xAC00)) << past(4002);
            QTest::addRow("%s: 10,000 Hangul syllables", c) << column << QString(10000, QChar(0xAC00)) << past(20000);
        }
    }
    void cardTextsAgainstTheirColumns()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TestDatabase db;
        card(db, "C1", "20000", "48001", "김철수", "사원증", QStringLiteral("1"));
        auto w = openFirstCard();
        HrMealsPage& p = *w->Page3;
        // Maps the column of the data row to its edit box; anything but 이름 and 부서명 falls to 직위, so
        // a new column needs its own branch.
        QLineEdit* box = column == QStringLiteral("이름") ? p.Txt이름 : column == QStringLiteral("부서명") ? p.Txt부서 : p.Txt직위;
        box->setText(typed);
        const QString stored = "select " + column + " from tesmar.foodtk";
        const QString card = "select 카드번호||' '||사번||' '||이름||' '||부서명||' '||직위||' '||nvl(수정자,'-') from tesmar.foodtk";
        const QStringList before = db.rows(Db::Erp, card);
        // Selected with * to take in the columns that the text above leaves out, such as 수정ip and
        // 수정일.
        const QStringList everyColumn = db.rows(Db::Erp, "select * from tesmar.foodtk");
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd32->click();
        if (refusal.isEmpty()) {
            QCOMPARE(db.msgs.texts(), (QStringList{"저장하시겠습니까?", "수정되었습니다."}));
            // Compares the full text, so a value cut short on its way to the table would fail
            // here.
            QCOMPARE(db.rows(Db::Erp, stored), QStringList{typed});
        } else {
            QCOMPARE(db.msgs.texts(), QStringList{refusal});
            QCOMPARE(db.rows(Db::Erp, card), before);
            QCOMPARE(db.rows(Db::Erp, "select * from tesmar.foodtk"), everyColumn);
        }
    }
};

XOV_TEST_CLASS(TestMeals)
#include "tst_meals.moc"
