// The query button of the common-work window: the visit log, the visitor meals with their totals
// row and the outing log with its totals row, each narrowed by the page's filters and by what the
// user's department may see; the sort on a header click; the outing report.
#include "appsettings.h"
#include "commonworktest.h"
#include "frmprint.h"
#include "page_meals.h"
#include "page_outings.h"
#include "page_visits.h"
#include "report.h"
#include "reportdef.h"
#include "engine.h"
#include "testmain.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The one moment the tests take as now: init() gives it to OracleSqlite as its clock and openOn()
// passes it to Form_Load. It lies after the May 2024 periods queried, so results do not depend on
// the day the tests run.
const QDateTime kNow(QDate(2024, 6, 10), QTime(10, 0));

// One row for tesmar.외출부, filled by position in braces. The costs from parking on may be left off
// and are then null. Five members in a row are plain QVariants, so changing their order would
// compile and silently move the amounts: {…, 2, 0, 30, 2000} means office 2, fuel 0, distance 30,
// toll 2000.
struct Outing {
    int pk;
    const char* day;
    const char* empId;
    const char* name;
    int office;
    QVariant fuel;
    QVariant distance;
    QVariant toll;
    QVariant parking = QVariant();
    QVariant bus = QVariant();
    QVariant other = QVariant();
    const char* reason = "거래처 방문";
    const char* dest = "천안";
};

void addOuting(TestDatabase& db, const Outing& o)
{
    // The values are bound in the order of the column list, where distance comes before fuel, the
    // reverse of the struct. The odometers stay at 1000 and 1100 whatever the distance, so a total
    // of distances cannot be mistaken for a difference of readings. The note 주유 is written only
    // along with an other cost.
    db.exec(Db::Erp,
            "insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,거리,오일,통행료,주차비,"
            "대중교통비,기타비용,기타내역,입력자,입력일,사무실,사업부) values (?,?,'총무팀',?,?,?,?,1000,1100,?,?,?,?,?,?,?,'TST10001',"
            "to_date('20240601 090000','yyyymmdd hh24miss'),?,1)",
            {o.pk, QString::fromUtf8(o.day), QString::fromUtf8(o.empId), QString::fromUtf8(o.name), QString::fromUtf8(o.dest),
             QString::fromUtf8(o.reason), o.distance, o.fuel, o.toll, o.parking, o.bus, o.other,
             o.other.isNull() ? QVariant() : QVariant(QStringLiteral("주유")), o.office});
}

// Outings of May of the offices 2, 3, 5 and 7, one of April and one of June.
void addOutings(TestDatabase& db)
{
    // The employees are stored beside the outings because the name filter depends on them: 이수빈,
    // stored with the extra arguments, has outing 3 in the list, yet the case "resigned employee"
    // searches for that name and expects no row.
    AddEmployee(db, "47001", "김민수", "2");
    AddEmployee(db, "47002", "김민호", "3");
    AddEmployee(db, "47003", "이수빈", "5", 11, true);
    AddEmployee(db, "47004", "O'Neil", "7");
    // The five May outings add up to the totals row checked in outingCells(): distance
    // 30+45+12+0+20 = 107, tolls 2000+1000+500 = 3,500, parking 1,500, bus 3000+2500 = 5,500,
    // other 5,000. Changing an amount here means changing it there.
    addOuting(db, {1, "20240502", "47001", "김민수", 2, 0, 30, 2000});
    addOuting(db, {2, "20240503", "47002", "김민호", 3, 1, 45, QVariant(), 1500});
    addOuting(db, {3, "20240510", "47003", "이수빈", 5, 2, 12, 1000, QVariant(), 3000, 5000});
    addOuting(db, {4, "20240520", "47004", "O'Neil", 7, 3, 0, QVariant(), QVariant(), 2500, QVariant(), "O'Neil's visit"});
    addOuting(db, {5, "20240531", "47001", "김민수", 2, 1, 20, 500});
    // The days directly before and after May. Their distances are large enough to show a slipped
    // bound: with this outing the total would be 206 instead of 107.
    addOuting(db, {6, "20240430", "47001", "김민수", 2, 0, 99, 900});
    addOuting(db, {7, "20240601", "47002", "김민호", 3, 1, 77, 700});
}

// The keys of the list from row 1 on, below the header. The totals row has no key and yields "",
// so an expected list ending in "" also asserts that the totals row is there, and an empty list
// that it is missing.
QStringList pks(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, OutingColumn::Key);
    return out;
}

// Opens the window as the given user on one page with one period. The user's office goes into the
// employee table, not into CommonWorkUser. The default, 4, is an office without outings in the
// test data, so rows that appear cannot come from the user's own office.
std::unique_ptr<FrmComm1> openOn(TestDatabase& db, const CommonWorkUser& u, int page, const QDate& from, const QDate& to,
                                 const QString& office = QStringLiteral("4"))
{
    // The login and the employee row must precede Form_Load, so that the load finds the user it
    // works for.
    LogIn(u);
    AddEmployee(db, EmpNoOf(u.userId), QStringLiteral("시험자"), office);
    auto w = std::make_unique<FrmComm1>();
    w->Form_Load(kNow);
    // The page and the dates are set after the load, so that nothing the load puts there can
    // replace them. The page must be current before CmdQry or CmdPrint is clicked, since the two
    // buttons serve whichever page is shown.
    w->SSTab1->setCurrentIndex(page);
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

// The report definitions of the source tree as the install folder's.
bool useReports(const QTemporaryDir& install)
{
    // The link makes the definitions appear as the folder "report" below the install folder. Where
    // it cannot be made, the result is false, the setting stays untouched and the caller's QVERIFY
    // ends the test.
    if (!QFile::link(QStringLiteral(XOV_REPORT_SOURCE), install.filePath("report")))
        return false;
    // The setting holds just the path, while QTemporaryDir deletes the folder when it is
    // destroyed. The caller therefore has to keep its install object until the report has been
    // made.
    SaveSetting("Initialize", "InstallDir", install.path());
    return true;
}

// The offices the last report was asked for.
QString sentOffices()
{
    // Stays empty if the last call had no parameter "gb", which then fails the comparison with the
    // expected offices. Call it after the click on CmdPrint, as it reads the most recent call.
    QString sent;
    for (const auto& param : LastReportCall().params)
        if (param.first == QStringLiteral("gb"))
            sent = param.second.toString();
    return sent;
}
} // namespace

// Qt Test runs the private slots: a slot ending in _data fills the table for the slot of the same
// name, which then runs once per row. init() and cleanup() surround every such run, so each row
// starts with the clock set again and with its own database and window.
class TestInquiries : public QObject {
    Q_OBJECT

private slots:
    // Set once before the first window is built, so that the forms do not take up the default font
    // of the machine.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    void init() { OracleSqlite::setClock(kNow); }
    void cleanup() { OracleSqlite::clearClock(); }

    // Whose outings a user sees, by department, role tag, boxes, fuel kind, reason and name.
    void outingRows_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QString>("office");
        QTest::addColumn<QList<int>>("ticked");   // boxes ticked after the load (all others unticked)
        // The index of the option in Opt4. Index 1 leaves the outings stored with fuel 1, numbers
        // 2 and 5; index 3 does not narrow the list, as outings with fuel 0 to 3 all appear under
        // it.
        QTest::addColumn<int>("fuel");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        // Outings 6 and 7 are absent because they lie outside the period; the last "" is the
        // totals row.
        const QStringList may{"1", "2", "3", "4", "5", ""};
        QTest::newRow("총무, 전체") << "총무" << "" << "4" << QList<int>{0} << 3 << "" << "" << may;
        QTest::newRow("총무, 경유") << "총무" << "" << "4" << QList<int>{0} << 1 << "" << "" << QStringList{"2", "5", ""};
        // For 총무 no ticked box means the same as box 0, every office. For a user tagged 영업외출 it
        // means no row at all, as a later case shows.
        QTest::newRow("총무, no box") << "총무" << "" << "4" << QList<int>{} << 3 << "" << "" << may;
        // The box numbers match the office numbers: box 2 brings outings 1 and 5, box 5 brings
        // outing 3.
        QTest::newRow("전산, 영업 and 연구개발") << "전산" << "" << "4" << QList<int>{2, 5} << 3 << "" << ""
                                                << QStringList{"1", "3", "5", ""};
        // The boxes carry no weight for this user. Although 0 and 2 are ticked, the list holds
        // just outing 2, the one of the user's own office 3.
        QTest::newRow("ordinary user of office 3") << "생산" << "" << "3" << QList<int>{0, 2} << 3 << "" << ""
                                                   << QStringList{"2", ""};
        QTest::newRow("영업외출, both boxes") << "영업" << "영업외출" << "2" << QList<int>{2, 7} << 3 << "" << ""
                                             << QStringList{"1", "4", "5", ""};
        QTest::newRow("영업외출, box 7") << "영업" << "영업외출" << "2" << QList<int>{7} << 3 << "" << "" << QStringList{"4", ""};
        // Not even a totals row is written when nothing is found, hence the list without "".
        QTest::newRow("영업외출, no box") << "영업" << "영업외출" << "2" << QList<int>{} << 3 << "" << "" << QStringList{};
        // Part of a name is enough: 김민 fits 김민수 with outings 1 and 5 and 김민호 with outing 2.
        QTest::newRow("name of two employees") << "총무" << "" << "4" << QList<int>{0} << 3 << "" << "김민" << QStringList{"1", "2", "5", ""};
        QTest::newRow("resigned employee") << "총무" << "" << "4" << QList<int>{0} << 3 << "" << "이수빈" << QStringList{};
        QTest::newRow("apostrophe in the name") << "총무" << "" << "4" << QList<int>{0} << 3 << "" << "O'Ne" << QStringList{"4", ""};
        // The stored reason "O'Neil's visit" has no blank in front, so the row is found only if
        // the blanks around the typed reason are dropped. The visitor's name on the visits page is
        // treated differently and keeps its leading blank.
        QTest::newRow("apostrophe in the reason") << "총무" << "" << "4" << QList<int>{0} << 3 << " O'Neil's " << ""
                                                 << QStringList{"4", ""};
    }
    void outingRows()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(QString, office);
        QFETCH(QList<int>, ticked);
        QFETCH(int, fuel);
        QFETCH(QString, reason);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        TestDatabase db;
        addOutings(db);
        CommonWorkUser u;
        u.dept = dept;
        u.etc1 = etc1;
        auto w = openOn(db, u, FrmComm1::PageOutingsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31), office);
        // Every box is set, not just the ticked ones, because the load may have left some ticked.
        // That state is the subject of salesOutingUserAfterLoad().
        for (int i = 0; i < 10; ++i)
            w->Page4->Chk41[i]->setChecked(ticked.contains(i));
        w->Page4->Opt4[fuel]->setChecked(true);
        w->Page4->Txt사유->setText(reason);
        w->Page4->Txt40->setText(name);
        w->CmdQry->click();
        QCOMPARE(pks(*w->Page4->Msfg04), rows);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // A user tagged 영업외출, of any department, sees the offices 영업 and 영업외근 as the load
    // leaves the boxes: in the list, the per-employee totals and the report.
    void salesOutingUserAfterLoad_data()
    {
        QTest::addColumn<QString>("dept");
        // The same two offices reach the report in two spellings: quoted for the department 영업,
        // bare numbers for the others.
        QTest::addColumn<QString>("gb");
        QTest::newRow("총무") << "총무" << "2,7";
        QTest::newRow("전산") << "전산" << "2,7";
        QTest::newRow("영업") << "영업" << "'2','7'";
    }
    void salesOutingUserAfterLoad()
    {
        QFETCH(QString, dept);
        QFETCH(QString, gb);
        TestDatabase db;
        addOutings(db);
        QTemporaryDir install;
        QVERIFY(useReports(install));
        FrmPrint::setModalHook([](FrmPrint*) {});
        CommonWorkUser u;
        u.dept = dept;
        u.etc1 = QStringLiteral("영업외출");
        // The boxes are deliberately left alone from here on; the test is about the state in which
        // Form_Load leaves them.
        auto w = openOn(db, u, FrmComm1::PageOutingsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31), "2");
        w->CmdQry->click();
        QCOMPARE(pks(*w->Page4->Msfg04), (QStringList{"1", "4", "5", ""}));
        w->Page4->Cmd집계조회->click();
        // Sorted because the order of the totals is not under test. 김민수 has two outings but one
        // line, and 합계 is the line of the grand total.
        QStringList names = ColumnTexts(*w->Page4->Msfg041, 1);
        names.sort();
        QCOMPARE(names, (QStringList{"O'Neil", "김민수", "합계"}));
        w->CmdPrint->click();
        QCOMPARE(sentOffices(), gb);
        QCOMPARE(db.msgs.texts(), QStringList());
        // The hook is static and would otherwise still be in place for the next test.
        FrmPrint::setModalHook({});
    }

    // The cells of an outing and of the bold yellow totals row.
    void outingCells()
    {
        TestDatabase db;
        addOutings(db);
        auto w = openOn(db, {}, FrmComm1::PageOutingsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry->click();
        const FlexGrid& g = *w->Page4->Msfg04;
        // The header, five outings and the totals row.
        QCOMPARE(g.Rows(), 7);
        QCOMPARE(RowTexts(g, 3), (QStringList{"3", "3", " 2024/05/10", "총무팀", "47003", "이수빈", "천안", "거래처 방문", "1,000",
                                             "1,100", "12", "Gas", "1,000", "", "3,000", "5,000", "주유", "TST10001",
                                             " 2024-06-01 09:00:00"}));
        // Columns 11 to 16 of outing 4, stored with fuel 3 and null costs except for the bus fare.
        // That fuel code and the nulls show as empty cells, not as 0.
        QCOMPARE(RowTexts(g, 4).mid(11, 6), (QStringList{"", "", "", "2,500", "", ""}));
        // The label stands in the arrival odometer's column, just left of the first total. The
        // fuel column between distance and tolls has no sum and stays empty.
        QCOMPARE(RowTexts(g, 6), (QStringList{"", "", "", "", "", "", "", "", "", "합계", "107", "", "3,500", "1,500",
                                             "5,500", "5,000", "", "", ""}));
        for (int c = 0; c < g.Cols(); ++c) {
            QVERIFY(g.CellFontBold(6, c));
            QCOMPARE(g.CellBackColor(6, c), Bgr(0x0000FFFF));
        }
        QCOMPARE(g.CellAlignment(6, OutingColumn::ArrivalOdometer), flexAlignCenterCenter);
        QCOMPARE(g.RowHeight(1), 300);
        // A period that runs backwards gives the header alone.
        w->DTPicker1->setDate(QDate(2024, 5, 31));
        w->DTPicker2->setDate(QDate(2024, 5, 1));
        // The second query fills the same grid, so the seven rows of the first must be gone, the
        // totals row included.
        w->CmdQry->click();
        QCOMPARE(g.Rows(), 1);
    }

    // The visit log: the department's visits, the name and company filters, the marks.
    void visits_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("names");
        // The department that entered a visit decides, not the visitor's company: 전산팀 entered just
        // 박방문 in May. The similar name 전산 sees the visits of all departments, so the two must not
        // be treated alike.
        QTest::newRow("전산팀: its own department's") << "전산팀" << "" << "" << QStringList{"박방문"};
        QTest::newRow("전산: every department's") << "전산" << "" << "" << QStringList{"홍길동", "박방문", "O'Brien"};
        QTest::newRow("blanks add no condition") << "전산" << "   " << "" << QStringList{"홍길동", "박방문", "O'Brien"};
        QTest::newRow("name") << "총무" << "길동" << "" << QStringList{"홍길동"};
        // The search text is used as typed. No stored name contains a blank before 길동, so nothing
        // is found, while the case before finds 홍길동 without the blank.
        QTest::newRow("leading blank kept") << "총무" << " 길동" << "" << QStringList{};
        QTest::newRow("company with an apostrophe") << "임원" << "" << "Brien's" << QStringList{"O'Brien"};
        QTest::newRow("name with an apostrophe") << "임원" << "O'B" << "" << QStringList{"O'Brien"};
    }
    void visits()
    {
        QFETCH(QString, dept);
        QFETCH(QString, name);
        QFETCH(QString, company);
        QFETCH(QStringList, names);
        TestDatabase db;
        // Bound in turn are date, name, company, remark, start time, the two marks and the
        // entering department; the remaining columns are the same for every visit.
        const char* sql = "insert into tesmar.visit (일자,이름,회사,제목,방문내용,비고,방문시간1,방문시간2,방문,유지보수,입력일,입력자,입력부서) "
                          "values (?,?,?,'정기점검','서버 점검',?,?,'1200',?,?,to_date('20240502 1030','yyyymmdd hh24mi'),'TST10001',?)";
        db.exec(Db::Erp, sql, {"20240502", "홍길동", "한빛상사", QVariant(), "0930", 1, 0, "영업"});
        db.exec(Db::Erp, sql, {"20240502", "박방문", "", "점검 완료", "1000", 0, 1, "전산팀"});
        db.exec(Db::Erp, sql, {"20240503", "O'Brien", "O'Brien's", QVariant(), "0900", 1, 1, "총무"});
        // This visit and the next lie one day outside the period. 전산팀 entered both, so for that
        // department nothing but the dates can keep them out.
        db.exec(Db::Erp, sql, {"20240601", "김다음", "다음달", QVariant(), "0900", 1, 1, "전산팀"});
        db.exec(Db::Erp, sql, {"20240430", "이전달", "전달상사", QVariant(), "0900", 1, 1, "전산팀"});
        CommonWorkUser u;
        u.dept = dept;
        auto w = openOn(db, u, FrmComm1::PageVisitsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->Page0->Txt01->setText(name);
        w->Page0->Txt02->setText(company);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page0->Msfg00;
        QCOMPARE(ColumnTexts(g, 2), names);
        QCOMPARE(db.msgs.texts(), QStringList());
        // True for a single row of the table: the case with blanks also has 전산, but its name is
        // not empty.
        if (dept == QStringLiteral("전산") && name.isEmpty()) {
            QCOMPARE(RowTexts(g, 1), (QStringList{"1", " 2024/05/02", "홍길동", " 한빛상사", " 정기점검", " 서버 점검", "0930", "1200",
                                                 "", "●", "", "영업", " 2024-05-02 10:30:00", "TST10001"}));
            // An empty company still gets the leading blank of the text columns, whereas a null
            // remark, as in row 1, gives an empty cell. Of the marks, this visit has only the
            // second.
            QCOMPARE(RowTexts(g, 2).mid(3, 8), (QStringList{" ", " 정기점검", " 서버 점검", "1000", "1200", " 점검 완료", "", "●"}));
            QCOMPARE(g.CellAlignment(1, VisitColumn::Visited), flexAlignCenterCenter);
            QCOMPARE(g.ColAlignment(12), flexAlignLeftCenter);
        }
    }

    // Visitor meals: the card groups of the departments, the purchasing list and the totals row.
    void meals_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QStringList>("names");
        // The order does not matter, as both lists are sorted before they are compared. The final
        // "" added in the cases below holds the place of the totals label.
        const QStringList visitors{"방문01(총무)", "방문08(생산)", "방문12(영업)", "방문26(구매)", "방문05", "방문10", "방문11",
                                   "방문16",       "방문20",       "방문25",       "방문27",       "방문28"};
        // 방문10 and 방문16 also ate that day and must be missing here, which fixes both ends of this
        // department's group.
        QTest::newRow("영업") << "TST10001" << "영업" << QStringList{"방문11", "방문12(영업)", ""};
        QTest::newRow("생산팀") << "TST10001" << "생산팀" << QStringList{"방문08(생산)", "방문10", ""};
        QTest::newRow("연구소") << "TST10001" << "연구소" << QStringList{"방문25", ""};
        QTest::newRow("기획팀") << "TST10001" << "기획팀" << QStringList{"방문27", ""};
        QTest::newRow("총무") << "TST10001" << "총무" << visitors + QStringList{""};
        QTest::newRow("전산팀: every card holder") << "TST10001" << "전산팀" << visitors + QStringList{"김직원", ""};
        // Same department as the next case; the user id alone opens the list of all visitors.
        QTest::newRow("구매 on the list") << "PUF73058" << "구매" << visitors + QStringList{""};
        QTest::newRow("구매 off the list") << "TST10001" << "구매" << QStringList{"방문26(구매)", ""};
        QTest::newRow("no listed prefix") << "TST10001" << "경비" << QStringList{};
    }
    void meals()
    {
        QFETCH(QString, userId);
        QFETCH(QString, dept);
        QFETCH(QStringList, names);
        TestDatabase db;
        // The last column tells visitors from staff: it repeats the visitor's name, while 김직원 has
        // 사원 there and so appears only for 전산팀.
        const char* card = "insert into tesmar.foodtk (카드번호,부서명,직위,사번,이름,사용여부,기타1) values (?,?,?,?,?,'O',?)";
        db.exec(Db::Erp, card, {"C01", "총무팀", "방문", "V01", "방문01(총무)", "방문01"});
        db.exec(Db::Erp, card, {"C08", "생산팀", "방문", "V08", "방문08(생산)", "방문08"});
        db.exec(Db::Erp, card, {"C12", "영업팀", "방문", "V12", "방문12(영업)", "방문12"});
        db.exec(Db::Erp, card, {"C26", "구매팀", "방문", "V26", "방문26(구매)", "방문26"});
        db.exec(Db::Erp, card, {"C99", "총무팀", "대리", "E99", "김직원", "사원"});
        const char* meal = "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,기타) values ('20240531',?,?,?,?,?,?,?,?)";
        // Breakfast and dinner are null here, so the totals have to count null as nothing rather
        // than become null themselves.
        db.exec(Db::Erp, meal, {"120501", "V01", "방문01(총무)", QVariant(), 2, QVariant(), QVariant(), "거래처 미팅"});
        db.exec(Db::Erp, meal, {"120502", "V08", "방문08(생산)", 1, 1, 0, QVariant(), QVariant()});
        db.exec(Db::Erp, meal, {"120503", "V12", "방문12(영업)", 0, 1, 1, QVariant(), QVariant()});
        db.exec(Db::Erp, meal, {"120504", "V26", "방문26(구매)", 0, 3, 0, QVariant(), QVariant()});
        db.exec(Db::Erp, meal, {"120505", "E99", "김직원", 0, 1, 0, QVariant(), QVariant()});
        // Together with the next meal this gives the special meal total of 2, and three meals on
        // one card, which is why the names are reduced to one each before comparing.
        db.exec(Db::Erp, meal, {"120506", "V01", "방문01(총무)", 0, 1, 0, 1, QVariant()});
        db.exec(Db::Erp, meal, {"120507", "V01", "방문01(총무)", 0, 1, 0, 1, QVariant()});
        // The cards at the edges of the departments' ranges, each with an empty meal of the day.
        for (const char* no : {"05", "10", "11", "16", "20", "25", "27", "28"}) {
            const QString n = QString::fromLatin1(no);
            const QString name = QStringLiteral("방문%1").arg(n);
            const QString emp = QStringLiteral("W%1").arg(n);
            db.exec(Db::Erp, card, {QStringLiteral("K%1").arg(n), "총무팀", "방문", emp, name, name});
            // The meals count zero, so these cards add rows without changing a total. The card
            // number becomes the seconds, 05 giving 130005, which keeps the times distinct.
            db.exec(Db::Erp, meal, {QStringLiteral("1300%1").arg(n), emp, name, 0, 0, 0, QVariant(), QVariant()});
        }
        // The days beside the one queried.
        const char* otherDay = "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁) values (?,'120000','V12','방문12(영업)',1,1,1)";
        // Were this day or the next let in, the totals of 영업 would no longer be 0, 1 and 1.
        db.exec(Db::Erp, otherDay, {"20240530"});
        db.exec(Db::Erp, otherDay, {"20240601"});
        CommonWorkUser u;
        u.userId = userId;
        u.dept = dept;
        // Both dates are the same day, so the period must include its bounds.
        auto w = openOn(db, u, FrmComm1::PageMealsIndex, QDate(2024, 5, 31), QDate(2024, 5, 31));
        w->CmdQry->click();
        const FlexGrid& g = *w->Page3->Msfg03;
        // One row per meal of the cards, named once per card (the test's cards eat in one order).
        QStringList shown = ColumnTexts(g, 5);
        shown.removeDuplicates();
        // For a department without a card group both lists must be empty, and there is no last
        // entry to replace or leave out of the sort.
        if (!names.isEmpty()) {
            names.last() = QStringLiteral("    합  계");
            // The last entry stays out of the sort, so the comparison also proves that the totals
            // row is at the bottom.
            std::sort(shown.begin(), shown.end() - 1);
            std::sort(names.begin(), names.end() - 1);
        }
        QCOMPARE(shown, names);
        QCOMPARE(db.msgs.texts(), QStringList());
        if (dept == QStringLiteral("영업")) {
            // ColumnTexts() starts below the header, so index 0 is grid row 1.
            const int row = ColumnTexts(g, 5).indexOf(QStringLiteral("방문12(영업)")) + 1;
            QCOMPARE(RowTexts(g, row).mid(1),
                     (QStringList{" 2024/05/31", "12:05:03", "영업팀", "방문", "방문12(영업)", "0", "1", "1", "", ""}));
            // Row 3, because the department has two meals. A null special meal is empty in its own
            // row but counts as 0 in the total.
            QCOMPARE(RowTexts(g, 3), (QStringList{"", "", "", "", "", "    합  계", "0", "1", "1", "0", ""}));
            // The yellow leaves out the first column and the note at the end.
            for (int c = 0; c < 11; ++c)
                QCOMPARE(g.CellBackColor(3, c) == Bgr(0x0000FFFF), c >= 1 && c <= 9);
        }
        if (dept == QStringLiteral("총무")) {
            const QStringList last = RowTexts(g, g.Rows() - 1);
            // Lunches are 2+1+1+3+1+1 = 9. The lunch of 김직원 would make it 10, so the total covers
            // just the rows this user sees.
            QCOMPARE(last.mid(5, 5), (QStringList{"    합  계", "1", "9", "1", "2"}));
            int noted = 0;
            for (int r = 1; r < g.Rows() - 1; ++r)
                noted += g.TextMatrix(r, MealColumn::Note) == QStringLiteral("거래처 미팅");
            QCOMPARE(noted, 1);
        }
    }

    // The buttons on the pages without an inquiry change nothing.
    void otherPages()
    {
        TestDatabase db;
        auto w = openOn(db, {}, FrmComm1::PageCardsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        w->SSTab1->setCurrentIndex(FrmComm1::PageVisitsIndex);
        w->CmdPrint->click();
        // The messages collect over the whole test, so exactly one also shows that the query click
        // before it stayed silent.
        QCOMPARE(db.msgs.texts(), QStringList{"아직 없음"});
    }

    // The outing report: the month of the first date, the offices of the boxes.
    void outingReport_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("gb");
        QTest::addColumn<QStringList>("employees");
        QTest::addColumn<QString>("header");   // the header's offices
        // The header prints the names of the offices, while gb carries their numbers.
        QTest::newRow("'2','7'") << "영업" << "영업외출" << QList<int>{2, 7} << "'2','7'" << QStringList{"47001 김민수", "47004 O'Neil"}
                                 << "사무실: 영업, 영업외근";
        // Office 1 has no outing, so it adds its name 경영 to the header but no employee.
        QTest::newRow("1,2,5") << "총무" << "" << QList<int>{1, 2, 5} << "1,2,5" << QStringList{"47001 김민수", "47003 이수빈"}
                               << "사무실: 경영, 영업, 연구개발";
        // Box 0 sends the name of the office column instead of numbers, and the outings of every
        // office appear.
        QTest::newRow("사무실") << "전산" << "" << QList<int>{0} << "사무실"
                             << QStringList{"47001 김민수", "47002 김민호", "47003 이수빈", "47004 O'Neil"} << "사무실: 전체";
    }
    void outingReport()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, gb);
        QFETCH(QStringList, employees);
        QFETCH(QString, header);
        TestDatabase db;
        addOutings(db);
        QTemporaryDir install;
        QVERIFY(useReports(install));
        int shown = 0;
        FrmPrint::setModalHook([&shown](FrmPrint*) { ++shown; });
        CommonWorkUser u;
        u.dept = dept;
        u.etc1 = etc1;
        // The report takes the whole of May although the dates run from 20 May to 5 June: 이수빈 went
        // out on 10 May and is expected all the same. The second date has no influence on the
        // month.
        auto w = openOn(db, u, FrmComm1::PageOutingsIndex, QDate(2024, 5, 20), QDate(2024, 6, 5));
        for (int i = 0; i < 10; ++i)
            w->Page4->Chk41[i]->setChecked(ticked.contains(i));
        w->CmdPrint->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(shown, 1);
        QCOMPARE(LastReportCall().code, qint16(901));
        QCOMPARE(sentOffices(), gb);
        // The pages are joined, so an employee is found on whichever page the line falls.
        const QString text = FrmPrint::existing()->report()->pageTexts().join('\n');
        for (const QString& e : employees)
            QVERIFY2(text.contains(e), qPrintable(e + "\n" + text));
        QVERIFY2(text.contains(QStringLiteral("기간: 202405   ") + header + QLatin1Char('\n')), qPrintable(text));
        // 김민호 belongs to office 3 and may appear only where the case lists him, which proves that
        // the offices narrow the report.
        QVERIFY(!text.contains("47002 김민호") || employees.contains("47002 김민호"));
        // April's outing is not in May's report.
        QVERIFY(!text.contains("2024-04-30"));
        QVERIFY(text.contains(QStringLiteral("합    계")));
        FrmPrint::setModalHook({});
    }

    // Without the definition the user hears of the missing file twice.
    void outingReportMissing()
    {
        TestDatabase db;
        QTemporaryDir install;
        // The folder exists but has no "report" in it, since useReports() is not called here.
        SaveSetting("Initialize", "InstallDir", install.path());
        auto w = openOn(db, {}, FrmComm1::PageOutingsIndex, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdPrint->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"외출부파일이 존재하지 않습니다.", "REPORT파일이 없습니다."}));
    }
};

XOV_TEST_CLASS(TestInquiries)
#include "tst_inquiries.moc"
