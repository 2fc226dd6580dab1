// Page 4 of the HR window: the personnel record card in the page's viewer.
#include "appsettings.h"
#include "frmhr1.h"
#include "frmprint.h"
#include "hrrules.h"
#include "hrtest.h"
#include "messages.h"
#include "page_recordcard.h"
#include "rightslists.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Both names come from the page class, so the tests copy, remove and overwrite the same file names
// that the page declares. fromUtf8 is needed because the names hold Korean text.
const QString kCard = QString::fromUtf8(PageRecordCard::FileName);
const QString kLeaversCard = QString::fromUtf8(PageRecordCard::LeaversFileName);

// An install folder whose report folder holds the chosen definitions of the source tree.
struct CardFolder {
    // The folder on disk lives as long as this member, so a test must keep its CardFolder in scope
    // until its last query has run.
    QTemporaryDir install;
    // The default copies both definitions. A shorter list leaves a file out from the start, as
    // leaversDefinitionMissing does with kCard alone.
    explicit CardFolder(const QStringList& files = {kCard, kLeaversCard})
    {
        QDir(install.path()).mkpath(QStringLiteral("report"));
        // XOV_REPORT_SOURCE must expand to a string literal, because it is joined to "/" at
        // compile time. The tests work on copies, so removing or overwriting a definition leaves
        // the source tree as it was.
        for (const QString& f : files)
            QFile::copy(QStringLiteral(XOV_REPORT_SOURCE "/") + f, path(f));
        // This setting ties the page to the temporary folder. The tests create the CardFolder
        // before they open the window, so the setting is in place by then.
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), install.path());
    }
    // The destructor's body runs before its members are destroyed, so the setting is emptied first
    // and the folder deleted after. Otherwise the setting would go on naming a folder that is
    // gone.
    ~CardFolder() { SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), QString()); }
    QString path(const QString& file) const { return install.path() + QStringLiteral("/report/") + file; }
    void write(const QString& file, const QByteArray& text) const
    {
        QFile f(path(file));
        // QVERIFY returns from the function it stands in, so this helper has to return void. The
        // file is closed when f goes out of scope, which puts the new text on disk before the test
        // clicks the query button.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

// A null `resigned` means the employee is still in service. Department D110 and position 55 are
// the same for everybody, which is why the expected cards read "직위: 55".
void addEmployee(TestDatabase& db, const char* id, const char* name, const char* joined,
                 const QVariant& resigned = QVariant())
{
    db.exec(Db::Erp,
            "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,POS_CD,comp_in_dt) values (?,?,'D110',?,55,?)",
            {QString::fromLatin1(id), QString::fromUtf8(name), resigned, QString::fromLatin1(joined)});
}

void addOrder(TestDatabase& db, const char* emp, qint64 no, const char* kind, const char* day, const char* remark)
{
    db.exec(Db::Erp,
            "insert into vodi.hha_announce_history (EMP_ID,ORDISSUE_NO,ORDISSUE_CD,ORDISSUE_DO_DT,AF_DEPT_CD,AF_DEPT_NM,"
            "AF_GRD_CD,AF_PAY_DIV,RMK_TXT) values (?,?,?,?,'D110','전산팀','G2','09',?)",
            {QString::fromLatin1(emp), no, QString::fromLatin1(kind), QString::fromLatin1(day), QString::fromUtf8(remark)});
}

// Five employees: 48001 김철수 with two orders and a pay master, 48002 이영희 without orders,
// 48003 박민수 who has left, with one order, 48004 another 김철수, 48005 남궁민수입.
void staff(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) values ('D110','전산팀')");
    // The card prints a grade's name instead of its code. With these rows G2 reads 대리, both in the
    // card's head and in the order lines.
    db.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H604','G1','사원')");
    db.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H604','G2','대리')");
    addEmployee(db, "48001", "김철수", "20100301");
    addEmployee(db, "48002", "이영희", "20150102");
    addEmployee(db, "48003", "박민수", "20120401", QStringLiteral("20230601"));
    addEmployee(db, "48004", "김철수", "20200701");
    addEmployee(db, "48005", "남궁민수입", "20210301");
    // This is the one pay master row. The other four employees test that a card still appears when
    // grade and pay step have to stay blank.
    db.exec(Db::Erp, "insert into vodi.hpm_pay_master (emp_id,grd_cd,pay_div,daily_base_amt) values ('48001','G2','09',1)");
    addOrder(db, "48001", 202200007, "B2", "20220202", "승급");
    addOrder(db, "48001", 202300001, "D3", "20230202", "정기승급");
    addOrder(db, "48003", 202100004, "C1", "20210505", "부서이동");
}

// Logs the user in before the window is made, then selects the card page, so that the window's
// query button works for it. A refused Form_Load gives nullptr, which a caller can check before
// using the window.
std::unique_ptr<FrmHR1> openOnCard(const QString& dept, const QString& userId = QStringLiteral("TST48001"))
{
    LogInHr(dept, QString(), userId);
    auto w = std::make_unique<FrmHR1>();
    if (!w->Form_Load())
        return nullptr;
    w->SSTab1->setCurrentIndex(FrmHR1::PageRecordCardIndex);
    return w;
}

// The card's text: every page's lines.
QString cardText(const FrmHR1& w)
{
    // There is no document until a first card has been shown, so "no report" and "no text" both
    // come back as the empty string.
    const ReportDocument* doc = w.Page4->report();
    return doc ? doc->pageTexts().join(QLatin1Char('\n')) : QString();
}

// The employee numbers whose card heads a page, in order.
QStringList cardsShown(const FrmHR1& w)
{
    // The first cell of a card's head starts with "사번: ", which is four characters, so mid(4, 5)
    // cuts "48001" out of "사번: 48001 ...". This relies on employee numbers of five characters. A
    // viewer without a report gives the same empty list as a report without cards, so a test that
    // must tell them apart checks report() itself.
    QStringList ids;
    const ReportDocument* doc = w.Page4->report();
    if (!doc)
        return ids;
    for (const ReportPage& p : doc->pages())
        for (const ReportLine& l : p.lines)
            if (l.kind == ReportLine::GroupHeader && l.cells.value(0).startsWith(QStringLiteral("사번: ")))
                ids << l.cells.value(0).mid(4, 5);
    return ids;
}

// Joins title and text of each recorded box, so that a failed check prints which message came up
// unexpectedly.
QStringList boxTexts(const TestDatabase& db)
{
    QStringList out;
    for (const auto& b : db.msgs.boxes)
        out << b.title + QStringLiteral(" / ") + b.text;
    return out;
}
} // namespace

// Qt Test runs the private slots as tests and feeds each X_data table to the slot X. The tests
// that open the window build their own database, folder and window in that order. Locals are
// destroyed in reverse, so the window goes before the folder and the database it works with.
class TestRecordCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }

    void key_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("empno");
        QTest::addColumn<QString>("nm");
        // Blanks alone leave both values empty, which stands for "no restriction": the cards test
        // expects the whole staff for an empty box.
        QTest::newRow("empty") << "   " << "" << "";
        QTest::newRow("picked item") << "48001 김철수" << "48001" << "";
        // Four digits are enough for a number; the blanks around them are dropped and nothing is
        // padded.
        QTest::newRow("number with blanks") << "  4800  " << "4800" << "";
        QTest::newRow("name") << " 김철수 " << "" << "김철수";
        QTest::newRow("long name cut") << "남궁민수입니다" << "" << "남궁민수입";
        // Inner blanks count towards the five characters: 홍, blank, 길, blank, 동 make five, so the
        // second half of the text, " x", falls away.
        QTest::newRow("cut then trimmed") << "홍 길 동 x" << "" << "홍 길 동";
        QTest::newRow("apostrophe") << "O'Br" << "" << "O'Br";
    }
    // The employee key and the two values chosen from it.
    void key()
    {
        QFETCH(QString, box);
        QFETCH(QString, empno);
        QFETCH(QString, nm);
        // The key is made from the box text first and then split into number or name. In the table
        // at most one of the two is filled, since a text is looked up either as a number or as a
        // name.
        const RecordCardSelection s = RecordCardSelectionOf(RecordCardKey(box));
        QCOMPARE(s.empno, empno);
        QCOMPARE(s.nm, nm);
    }

    void cards_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("leavers");
        QTest::addColumn<QStringList>("cards");
        // The expected lists follow from staff(): 48003 is the one employee with a resignation
        // date, so he is missing here and appears in the next row, where the box is ticked.
        QTest::newRow("총무, all in service") << "총무" << "" << false << QStringList{"48001", "48002", "48004", "48005"};
        QTest::newRow("총무, all with leavers") << "총무" << "" << true << QStringList{"48001", "48002", "48003", "48004", "48005"};
        QTest::newRow("임원, picked item") << "임원" << "48002 이영희" << false << QStringList{"48002"};
        // Naming a leaver directly does not bring him in; the check box alone decides. The result
        // is an empty report and not a message.
        QTest::newRow("임원, leaver without the box ticked") << "임원" << "48003 박민수" << false << QStringList{};
        QTest::newRow("임원, leaver with the box ticked") << "임원" << "48003" << true << QStringList{"48003"};
        // A name can stand for several people. 48001 and 48004 are both 김철수, so two cards are
        // expected, in the order of their numbers.
        QTest::newRow("typed name: both of that name") << "총무" << "김철수" << false << QStringList{"48001", "48004"};
        QTest::newRow("typed name cut to five") << "총무" << "남궁민수입니다" << false << QStringList{"48005"};
        // The whole name has to match, so "김철" must not find 김철수.
        QTest::newRow("part of a name finds nothing") << "총무" << "김철" << false << QStringList{};
        // The apostrophe has to reach the query as plain data. If it broke the statement, a box
        // would come up and the check for no boxes would fail.
        QTest::newRow("apostrophe") << "총무" << "O'Br" << true << QStringList{};
    }
    // Who gets which cards, one card a page.
    void cards()
    {
        QFETCH(QString, dept);
        QFETCH(QString, box);
        QFETCH(bool, leavers);
        QFETCH(QStringList, cards);
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(dept);
        QVERIFY(w);
        // setEditText puts in free text without choosing a list item, so picked entries and typed
        // names take the same way through the test.
        w->CboCust->setEditText(box);
        w->Page4->Chk4->setChecked(leavers);
        w->CmdQry->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(boxTexts(db).join('\n')));
        // An empty result still has to produce a report. Without this check a missing report would
        // pass the next comparison in the rows that expect no cards.
        QVERIFY(w->Page4->report());
        QCOMPARE(cardsShown(*w), cards);
        // No card: one page with the title and the column heads alone.
        QCOMPARE(w->Page4->report()->pageCount(), std::max<qsizetype>(1, cards.size()));
        // The check box picks the definition file, whatever the box text is and however many cards
        // are found.
        QCOMPARE(QFileInfo(w->Page4->reportPath()).fileName(), leavers ? kLeaversCard : kCard);
        // A busy pointer set during the query must be gone again, or the whole application would
        // keep it.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w->Page4->CmdRefresh->isEnabled(), true);
        // Showing cards must leave the employee table alone: the five rows of staff() are still
        // there.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from vodi.hha_emp_master").toInt(), 5);
    }

    // What a card holds: the employee's facts and his orders in the order they took effect; an
    // employee without orders still has his card.
    void cardContent()
    {
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(QStringLiteral("총무"));
        // With leavers included the report has all five employees in the order of their numbers,
        // so pages 0, 1 and 2 belong to 48001, 48002 and 48003.
        w->Page4->Chk4->setChecked(true);
        w->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        const QStringList pages = w->Page4->report()->pageTexts();
        QCOMPARE(pages.size(), 5);
        const QString first = pages.at(0);
        QVERIFY2(first.contains(QStringLiteral("사번: 48001      성명: 김철수      부서: 전산팀")), qPrintable(first));
        // Grade and pay step come from the pay master row (G2 gives 대리, then 09). The stored
        // 20100301 is shown as 2010-03-01, and a null resignation date reads 재직.
        QVERIFY2(first.contains(QStringLiteral("직급: 대리      직위: 55      호봉: 09      입사일: 2010-03-01      퇴사일: 재직")),
                 qPrintable(first));
        const int b2 = first.indexOf(QStringLiteral("2022-02-02\t202200007\tB2\t전산팀\t대리\t09\t승급"));
        const int d3 = first.indexOf(QStringLiteral("2023-02-02\t202300001\tD3\t전산팀\t대리\t09\t정기승급"));
        // indexOf gives -1 for a missing line. The first condition catches a missing B2 line; the
        // second catches a missing D3 line as well as one printed before B2.
        QVERIFY2(b2 > 0 && d3 > b2, qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("48002")));
        // No pay master, no orders: the facts there are, no order line.
        const QString second = pages.at(1);
        QVERIFY2(second.contains(QStringLiteral("사번: 48002      성명: 이영희")), qPrintable(second));
        // The grade and the pay step are blank because 48002 has no pay master row, yet the rest
        // of the head must be filled. A query that dropped employees without that row would fail
        // here.
        QVERIFY2(second.contains(QStringLiteral("직급:       직위: 55      호봉:       입사일: 2015-01-02")), qPrintable(second));
        QVERIFY(!second.contains(QStringLiteral("정기승급")));
        const QString third = pages.at(2);
        QVERIFY2(third.contains(QStringLiteral("퇴사일: 2023-06-01")), qPrintable(third));
        // 48003 has no pay master row either, but his order line shows 대리 and 09, because those
        // belong to the order itself.
        QVERIFY2(third.contains(QStringLiteral("2021-05-05\t202100004\tC1\t전산팀\t대리\t09\t부서이동")), qPrintable(third));
        // Every card of the report reads the same title and column heads.
        for (const QString& p : pages)
            QVERIFY(p.startsWith(QStringLiteral("인 사 기 록 카 드")));
    }

    void missingDefinition_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("leavers");
        QTest::newRow("총무") << "총무" << false;
        QTest::newRow("총무, box ticked") << "총무" << true;
        // This user would otherwise be turned away without a box, as the right() test shows.
        // Expecting the message here fixes the order: the file is looked for before the right is
        // checked.
        QTest::newRow("전산 without the right") << "전산" << false;
    }
    // Without "인사기록카드.rpt" every user gets the message, whichever file the box chooses, and
    // the viewer keeps its card.
    void missingDefinition()
    {
        QFETCH(QString, dept);
        QFETCH(bool, leavers);
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(dept);
        // Only 총무 may load a card first. For 전산 the viewer starts empty and has to stay so, which
        // is why the comparison after the query expects an empty list there.
        if (dept == QStringLiteral("총무")) {
            w->CboCust->setEditText(QStringLiteral("48001"));
            w->CmdQry->click();
            QCOMPARE(cardsShown(*w), QStringList{"48001"});
        }
        // The file disappears after the window has opened and, for 총무, after a card has been
        // shown, so the page has to look for it again at the next query.
        QVERIFY(QFile::remove(folder.path(kCard)));
        w->CboCust->setEditText(QString());
        w->Page4->Chk4->setChecked(leavers);
        w->CmdQry->click();
        // Comparing the whole list also proves that exactly one box came up.
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("인사기록카드파일이 없습니다.")});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::None);
        QCOMPARE(int(db.msgs.boxes.first().buttons.toInt()), int(MsgButton::Ok));
        QCOMPARE(cardsShown(*w), dept == QStringLiteral("총무") ? QStringList{"48001"} : QStringList{});
        QVERIFY(!QApplication::overrideCursor());
    }

    // Only the leavers' definition missing: the card without leavers shows; with the box ticked,
    // the query button's box, and the viewer keeps its card.
    void leaversDefinitionMissing()
    {
        TestDatabase db;
        staff(db);
        CardFolder folder({kCard});
        auto w = openOnCard(QStringLiteral("총무"));
        w->CboCust->setEditText(QStringLiteral("48002"));
        w->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(cardsShown(*w), QStringList{"48002"});
        w->Page4->Chk4->setChecked(true);
        // An empty box with leavers ticked would give five cards. If 48002 alone is still shown
        // afterwards, the viewer really kept its old report.
        w->CboCust->setEditText(QString());
        w->CmdQry->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        const auto box = db.msgs.boxes.first();
        QCOMPARE(box.title, AppTitle());
        // The path in the middle changes with the temporary folder, so the test compares the
        // beginning, the file name and the closing " : 0".
        QVERIFY2(box.text.startsWith(QStringLiteral("리포트 파일을 읽을 수 없습니다: ")) && box.text.contains(kLeaversCard)
                     && box.text.endsWith(QStringLiteral(" : 0")),
                 qPrintable(box.text));
        QCOMPARE(cardsShown(*w), QStringList{"48002"});
        QVERIFY(!QApplication::overrideCursor());
    }

    void otherFailures_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<QString>("message");
        // This definition can be read but declares empno alone. The page also supplies nm, so the
        // message has to name the parameter that is missing.
        QTest::newRow("no parameter nm") << QByteArray(R"({"title": "x", "parameters": [{"name": "empno"}],
            "sql": "select emp_id from vodi.hha_emp_master where :empno is null", "columns": [{"field": "EMP_ID"}]})")
                                         << QStringLiteral("리포트 인사기록카드.rpt에 매개변수 nm이(가) 없습니다. : 0");
        // The text is not valid JSON. The table gives just the start of the message, since
        // startsWith leaves the details after it open.
        QTest::newRow("not a definition") << QByteArray("{ broken")
                                          << QStringLiteral("리포트 파일의 형식이 잘못되었습니다: ");
        // Both parameters are there and the definition reads well, so the failure comes from the
        // query itself. The empty message sends the test to the check for the table's name.
        QTest::newRow("failing query") << QByteArray(R"({"title": "x", "parameters": [{"name": "empno"}, {"name": "nm"}],
            "sql": "select emp_id from vodi.no_such_table where :empno is null and :nm is null", "columns": [{"field": "EMP_ID"}]})")
                                       << QString();
    }
    // A definition that does not fit: one box, the viewer keeps its card, the pointer is normal.
    void otherFailures()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QString, message);
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(QStringLiteral("총무"));
        w->CboCust->setEditText(QStringLiteral("48001"));
        w->CmdQry->click();
        QCOMPARE(cardsShown(*w), QStringList{"48001"});
        // The definition is replaced while the window is open and has already used the old one.
        // The test therefore also proves that the file is read anew for each query.
        folder.write(kCard, definition);
        w->CboCust->setEditText(QString());
        w->CmdQry->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        if (message.isEmpty()) {
            // The database's own box of the failed query.
            QVERIFY(db.msgs.boxes.first().text.contains(QStringLiteral("no_such_table"), Qt::CaseInsensitive));
        } else {
            QCOMPARE(db.msgs.boxes.first().title, AppTitle());
            QVERIFY2(db.msgs.boxes.first().text.startsWith(message), qPrintable(db.msgs.boxes.first().text));
        }
        QCOMPARE(cardsShown(*w), QStringList{"48001"});
        QVERIFY(!QApplication::overrideCursor());
    }

    // A 전산 user outside the list gets nothing and no box; in the list he gets the card.
    void right()
    {
        TestDatabase db;
        staff(db);
        CardFolder folder;
        // The department 전산 does not give the right by itself; it hangs on the user id being in
        // the list HrRecordCardUsers.
        auto w = openOnCard(QStringLiteral("전산"), QStringLiteral("ITX00001"));
        QVERIFY(w);
        w->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY(!w->Page4->report());
        // With no report shown there is nothing to run again, so the refresh button has to stay
        // disabled.
        QVERIFY(!w->Page4->CmdRefresh->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // The same window is used again without a new login, so the list must be read at each
        // click.
        SaveSetting(QStringLiteral("Rights"), QStringLiteral("HrRecordCardUsers"), QStringLiteral("VIZ48316,ITX00001"));
        w->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(cardsShown(*w), (QStringList{"48001", "48002", "48004", "48005"}));
        // An id only like one of the list's is not in it.
        SaveSetting(QStringLiteral("Rights"), QStringLiteral("HrRecordCardUsers"), QStringLiteral("ITX0000"));
        // Had this query run, the viewer would show 48001 alone. The four cards from before prove
        // that it was refused.
        w->CboCust->setEditText(QStringLiteral("48001"));
        w->CmdQry->click();
        QCOMPARE(cardsShown(*w), (QStringList{"48001", "48002", "48004", "48005"}));
        QVERIFY(db.msgs.boxes.isEmpty());
        // The departments that need no list (사장 may not open the window, the rule still names it).
        for (const char* d : {"임원", "사장", "총무"})
            QVERIFY(HasRecordCardRight(QString::fromUtf8(d)));
        // The department has to match exactly; a longer name that begins with 총무 gives no right.
        QVERIFY(!HasRecordCardRight(QStringLiteral("총무팀")));
        // The list's default member.
        QCOMPARE(RightsLists::withDefaults().members(QStringLiteral("HrRecordCardUsers")), QStringList{"VIZ48316"});
    }

    // The refresh button runs the card shown again: a new order appears; the values stay those of
    // the card, not of the box now.
    void refresh()
    {
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(QStringLiteral("총무"));
        w->CboCust->setEditText(QStringLiteral("48002"));
        w->CmdQry->click();
        // Makes sure the remark is not there yet, so that finding it later can only come from the
        // order added below.
        QVERIFY(!cardText(*w).contains(QStringLiteral("신규발령")));
        addOrder(db, "48002", 202400001, "C1", "20240301", "신규발령");
        // The box changes without a query. If refresh read the box, the card of 48001 would appear
        // in place of 48002.
        w->CboCust->setEditText(QStringLiteral("48001"));
        w->Page4->CmdRefresh->click();
        QCOMPARE(cardsShown(*w), QStringList{"48002"});
        QVERIFY(cardText(*w).contains(QStringLiteral("2024-03-01\t202400001\tC1\t전산팀\t대리\t09\t신규발령")));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The viewer fits the card to its width and follows the window's size.
    void fittedToWidth()
    {
        TestDatabase db;
        staff(db);
        CardFolder folder;
        auto w = openOnCard(QStringLiteral("총무"));
        w->show();
        w->resize(1200, 700);
        // The resize has to be handled before widths are read; until the events are processed the
        // viewer may still have its old size.
        QApplication::processEvents();
        w->CboCust->setEditText(QStringLiteral("48001"));
        w->CmdQry->click();
        ReportPreview* v = w->Page4->CrystalActiveXReportViewer1;
        QCOMPARE(v->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // The width itself depends on the window's layout, so the test compares before and after
        // and not with a fixed number.
        const int before = v->width();
        w->resize(1000, 700);
        QApplication::processEvents();
        QVERIFY(v->width() < before);
        // Still being in this mode after the resize is what makes the card follow the window; a
        // fixed zoom would stay as it was.
        QCOMPARE(v->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }
};

XOV_TEST_CLASS(TestRecordCard)
#include "tst_recordcard.moc"
