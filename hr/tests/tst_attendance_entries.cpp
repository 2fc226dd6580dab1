// Manual attendance entries of the attendance dialog, and the attendance and annual-leave
// inquiries of the HR window's page 2.
#include "flexgrid.h"
#include "frmattendance.h"
#include "frmhr1.h"
#include "hrrules.h"
#include "hrtest.h"
#include "messages.h"
#include "page_promotion.h"
#include "recordset.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
// The server's time in every test. Expected values below derive from it: a check-out reads
// 10:30:05, and the leave year ends on 15 March 2024.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 30, 5));
// The address used both as the registered and as the local one when an entry is meant to go
// through. ManualEntry takes the local address as an argument, so the tests do not depend on the
// network of the machine they run on.
const QString kPc = QStringLiteral("10.1.2.3");

// Replaces the registered address in the current login and keeps the rest. LogInHr sets the whole
// state, with "x" as the address, so it has to run before this.
void logInOnPc(const QString& registered)
{
    LoginState s = Login();
    s.gUserIp = registered;
    SetLoginState(s);
}

// The people the dialog lists. They get a row even without an attendance record, and the tests
// count on that to find an employee who has none.
void addListed(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into tesmar.근태대상 (사번,성명,사용) select '48001','김철수','Y' from dual union all select '48002','이영희','Y' from dual union all select '48003','박민수','Y' from dual");
}

// The dialog listing the days from .. to, on the PC `kPc` registered for the user.
std::unique_ptr<Frm근태> openDialog(const QDate& from, const QDate& to, const QDate& entryDay)
{
    auto d = std::make_unique<Frm근태>();
    // The dates are set after Form_Load, so they replace whatever it put there. The list is
    // queried for the period first, and only then does Dtp2 move to the entry day, without a new
    // query. The rows shown and the day written can therefore differ: 14 to 15 March listed, 13
    // March entered.
    d->Form_Load(from);
    d->Dtp1->setDate(from);
    d->Dtp2->setDate(to);
    d->Command1_Click();
    d->Dtp2->setDate(entryDay);
    return d;
}

// Starts at 1 because row 0 holds the headings. An employee with several rows gives the first one;
// callers test for a result above 0 before they click.
int rowOf(const FlexGrid& g, const QString& emp)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, AttendanceColumn::EmployeeNo) == emp)
            return r;
    return -1;
}

// The first column of the first record, or an invalid QVariant when the statement cannot be
// opened.
QVariant value(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) ? rs.value(0) : QVariant();
}

void addDetail(TestDatabase& db, const char* emp, const char* day, const char* kind, const char* early = nullptr,
               const char* hour = nullptr, const char* minute = nullptr)
{
    // An argument left out is bound as SQL null, not as empty text, so a record can have an hour
    // without minutes.
    db.exec(Db::Erp,
            "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd,prev_leave_fg,leave_hour,leave_min) values (?,?,?,?,?,?)",
            {QString::fromLatin1(emp), QString::fromLatin1(day), QString::fromLatin1(kind),
             early ? QVariant(QString::fromLatin1(early)) : QVariant(), hour ? QVariant(QString::fromLatin1(hour)) : QVariant(),
             minute ? QVariant(QString::fromLatin1(minute)) : QVariant()});
}

void addInquiryRows(TestDatabase& db)
{
    // The joining dates drive the annual leave: 2001 for long service, January 2024 for someone
    // who joined in the server's year, 2021 in between. 48004 resigned on 1 February 2024 and
    // 48005 has no attendance record at all; both must stay out of that list.
    db.exec(Db::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,comp_in_dt,resign_dt) select "
                     "'48001','김철수','20010301',null from dual union all select '48002','이영희','20240102',null from dual union all select '48003','박민수','20210505',null from dual union all "
                     "select '48004','최퇴사','20100101','20240201' from dual union all select '48005','정무휴','20150101',null from dual");
    int n = 0;
    // The tests look up items of the kinds list by these names as soon as the window is loaded, so
    // addInquiryRows has to run before OpenHr.
    for (const auto& [code, name] : QList<QPair<const char*, const char*>>{{"01", "정상근무"}, {"21", "조퇴"}, {"24", "년차휴가"}})
        db.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H648',?,?)",
                {QString::fromLatin1(code), QString::fromUtf8(name)}), ++n;
    addDetail(db, "48001", "20240304", "24");
    addDetail(db, "48001", "20240305", "24");
    // Kind "01" with the early-leave flag: leaving early is a mark of its own and not tied to kind
    // "21", which 48002 has on 7 March without minutes.
    addDetail(db, "48001", "20240306", "01", "Y", "15", "30");
    addDetail(db, "48002", "20240304", "24");
    addDetail(db, "48002", "20240307", "21", "Y", "16", nullptr);
    addDetail(db, "48003", "20240305", "01");
    // 10 January lies before the inquiry period but inside the leave year, so this day counts as
    // annual leave used and never appears in the March inquiries.
    addDetail(db, "48003", "20240110", "24");
    addDetail(db, "48004", "20240110", "24");
    addDetail(db, "48001", "20231229", "24");
    // Beside the inquiries' period of 1 to 15 March and the leave year up to the server's day
    // (15 March): the days just outside.
    addDetail(db, "48003", "20240229", "01");
    addDetail(db, "48002", "20240316", "24");
    addDetail(db, "48002", "20231231", "24");
}
} // namespace

// Every test makes its own TestDatabase, then drives the dialog or the page through its handlers
// and buttons. The database's message service records each box and answers questions from a queue,
// so an answer has to be queued before the click that asks. Most checks pair what the user saw
// with what the table holds afterwards.
class TestAttendanceEntries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    // QtTest calls init() and cleanup() around each data row as well as each plain test, so the
    // clock is fixed anew every time and does not outlast the test.
    void init() { OracleSqlite::setClock(kNow); }
    void cleanup() { OracleSqlite::clearClock(); }

    void otherPc_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("local");
        // "x" is the address LogInHr puts into the login.
        QTest::newRow("placeholder x") << "x" << "10.1.2.3";
        QTest::newRow("another PC") << "10.1.2.4" << "10.1.2.3";
        QTest::newRow("no local address") << "" << "";
    }
    // On another PC every double-click shows the two addresses joined and writes nothing.
    void otherPc()
    {
        QFETCH(QString, registered);
        QFETCH(QString, local);
        TestDatabase db;
        addListed(db);
        LogInHr();
        logInOnPc(registered);
        auto d = openDialog(QDate(2024, 3, 15), QDate(2024, 3, 15), QDate(2024, 3, 15));
        d->ManualEntry(1, 9, local);
        QCOMPARE(db.msgs.texts(), QStringList{local + registered});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::None);
        QCOMPARE(value("select count(*) from tesmar.rfid_attend").toInt(), 0);
    }

    // A leave on an employee without a record: inserted for Dtp2's day with the server's time; the
    // next query shows it. The header and empty check-in cells do nothing.
    void leaveOnEmptyRow()
    {
        TestDatabase db;
        addListed(db);
        LogInHr();
        logInOnPc(kPc);
        // The list covers 14 and 15 March while the entry day is the 13th, so the date in the
        // question and in the new record can only come from Dtp2.
        auto d = openDialog(QDate(2024, 3, 14), QDate(2024, 3, 15), QDate(2024, 3, 13));
        const int r = rowOf(*d->Msfg1, QStringLiteral("48002"));
        QVERIFY(r > 0);
        // Columns 5, 6 and 9 are check-in, check-out and leave. The clicks without effect come
        // first, so the box list is still empty when the leave's question is checked as its first
        // entry.
        d->ManualEntry(0, 9, kPc);
        d->ManualEntry(r, 5, kPc);
        d->ManualEntry(r, 6, kPc);
        QVERIFY(db.msgs.boxes.isEmpty());
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r, 9, kPc);
        QCOMPARE(db.msgs.texts(), QStringList{"2024/03/13 일자 휴가 체크를 하시겠습니까?"});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        RecordSet rs;
        // The order of the selected columns fixes the indexes read below; 5 and 6 are the check-in
        // and check-out times, which an inserted leave leaves null.
        QVERIFY(OpenQuery(SqlBuilder("select 일자,사번,휴가,카드번호,insert_dt,출근,퇴근 from tesmar.rfid_attend"), rs));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text(0), QStringLiteral("20240313"));
        QCOMPARE(rs.text(1), QStringLiteral("48002"));
        QCOMPARE(rs.value(2).toInt(), 1);
        QCOMPARE(rs.text(3), QStringLiteral("수기입력"));
        QCOMPARE(rs.dateTime(QStringLiteral("insert_dt")), kNow);
        QVERIFY(rs.isNull(5) && rs.isNull(6));
        // The list is not queried again; the next query shows the leave.
        QCOMPARE(d->Msfg1->TextMatrix(r, AttendanceColumn::Leave), QString());
        // The period is widened to 13 to 15 March, because a list that starts on the 14th could
        // not show a leave of the 13th.
        d->Dtp2->setDate(QDate(2024, 3, 15));
        d->Dtp1->setDate(QDate(2024, 3, 13));
        d->Command1_Click();
        QCOMPARE(d->Msfg1->TextMatrix(rowOf(*d->Msfg1, QStringLiteral("48002")), 9), QStringLiteral("휴가"));
    }

    // Check-in or check-out on a leave row: "휴가상태입니다". Check-out on a row with a record of
    // Dtp2's day updates it; of an employee without a record of that day it inserts one; a check-in
    // always inserts. No writes nothing.
    void checkInAndOut()
    {
        TestDatabase db;
        addListed(db);
        // 48001 has a record of the entry day, 15 March, so its check-out is an update. 48003 has
        // one of the 14th only: its row shows times, but its check-out on the 15th must insert.
        db.exec(Db::Erp, "insert into tesmar.rfid_attend (일자,사번,출근,퇴근,카드번호) select "
                         "'20240315','48001','2024-03-15 08:01:00','2024-03-15 12:00:00','RF1' from dual union all "
                         "select '20240314','48003','2024-03-14 08:00:00','2024-03-14 17:00:00','RF3' from dual");
        db.exec(Db::Erp, "insert into tesmar.rfid_attend (일자,사번,휴가,카드번호) values ('20240315','48002',1,'RF2')");
        // 48001's record of the day before the listed days.
        db.exec(Db::Erp, "insert into tesmar.rfid_attend (일자,사번,출근,퇴근,카드번호) values "
                         "('20240313','48001','2024-03-13 08:00:00','2024-03-13 17:00:00','RF1')");
        // Every record except the one the update is meant to change. Comparing the list before and
        // after shows that the update is limited by employee and by day: 48001's record of the
        // 13th would change if the day were ignored, 48002's of the 15th if the employee were.
        const auto others = [] {
            QStringList out;
            RecordSet rs;
            if (OpenQuery(SqlBuilder("select 일자,사번,nvl(to_char(퇴근,'hh24:mi:ss'),'-') 퇴근,nvl(휴가,0) 휴가 from tesmar.rfid_attend "
                                     "where not (사번 = '48001' and 일자 = '20240315') order by 일자,사번"),
                          rs))
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    out << rs.text(0) + u' ' + rs.text(1) + u' ' + rs.text(2) + u' ' + rs.text(3);
            return out;
        };
        const QStringList besides = others();
        QCOMPARE(besides, (QStringList{"20240313 48001 17:00:00 0", "20240314 48003 17:00:00 0", "20240315 48002 - 1"}));
        LogInHr();
        logInOnPc(kPc);
        auto d = openDialog(QDate(2024, 3, 14), QDate(2024, 3, 15), QDate(2024, 3, 15));
        FlexGrid& g = *d->Msfg1;
        int leaveRow = -1, r1 = -1, r3 = -1;
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, AttendanceColumn::EmployeeNo) == QStringLiteral("48002"))
                leaveRow = r;
            if (g.TextMatrix(r, AttendanceColumn::EmployeeNo) == QStringLiteral("48001"))
                r1 = r;
            if (g.TextMatrix(r, AttendanceColumn::EmployeeNo) == QStringLiteral("48003"))
                r3 = r;
        }
        QVERIFY(leaveRow > 0 && r1 > 0 && r3 > 0);
        // A click on an empty check-in cell does nothing, so without a time in the cell the test
        // would never reach the notice about the leave.
        g.setTextMatrix(leaveRow, AttendanceColumn::CheckIn, QStringLiteral(" 08:00:00"));   // a leave row with a time shown
        d->ManualEntry(leaveRow, AttendanceColumn::CheckIn, kPc);
        QCOMPARE(db.msgs.texts(), QStringList{"휴가상태입니다"});
        db.msgs.clear();
        // No: nothing.
        db.msgs.answers.enqueue(MsgButton::No);
        d->ManualEntry(r1, 6, kPc);
        // The four records set up above: two of 48001, one of 48002 and one of 48003.
        QCOMPARE(value("select count(*) from tesmar.rfid_attend").toInt(), 4);
        // 48001 has a record of the 15th: its check-out becomes the server's time; the records
        // beside it stay.
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r1, 6, kPc);
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("2024/03/15 일자 퇴근 체크를 하시겠습니까?"));
        QCOMPARE(value("select count(*) from tesmar.rfid_attend").toInt(), 4);
        // The stored check-out was 12:00:00 and the clock stands at 10:30:05: the server's time is
        // written even when it is earlier than the old value.
        QCOMPARE(value("select to_char(퇴근,'hh24:mi:ss') from tesmar.rfid_attend where 사번 = '48001' and 일자 = '20240315'").toString(),
                 QStringLiteral("10:30:05"));
        QCOMPARE(others(), besides);
        // 48003's record is of the 14th: a row of the 15th is added.
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r3, 6, kPc);
        // The card number "수기입력" marks a record entered by hand and tells the new one from those
        // set up with card numbers such as RF3.
        QCOMPARE(value("select count(*) from tesmar.rfid_attend where 사번 = '48003' and 일자 = '20240315' and 퇴근 is not null "
                       "and 카드번호 = '수기입력'").toInt(), 1);
        // A check-in always inserts.
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r1, 5, kPc);
        // 48001 had records of the 13th and the 15th. A third one shows that the check-in did not
        // reuse the record of the entry day.
        QCOMPARE(value("select count(*) from tesmar.rfid_attend where 사번 = '48001'").toInt(), 3);
    }

    // A check-out on a listed row is one write: the update of Dtp2's record when there is one,
    // else the insert of a record of that day; a failed statement leaves nothing of the write and
    // shows the standard box once the write has ended.
    void checkOutIsOneWrite_data()
    {
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("refused");   // the statement a trigger refuses: "insert", "update" or none
        QTest::addColumn<QStringList>("records");   // 48001's and 48003's records afterwards
        // Records that must survive every case: the neighbouring days of 48001 and the only record
        // of 48003. Each text is day, employee and check-out time, listed in the order of the
        // final query.
        const QString kept13 = "20240313 48001 17:00:00";
        const QString kept14 = "20240314 48003 17:00:00";
        const QString kept16 = "20240316 48001 17:00:00";
        QTest::newRow("record of the day: updated")
            << "48001" << QString() << QStringList{kept13, kept14, "20240315 48001 10:30:05", kept16};
        QTest::newRow("no record of the day: inserted")
            << "48003" << QString() << QStringList{kept13, kept14, "20240315 48001 12:00:00", "20240315 48003 10:30:05", kept16};
        // Each failure needs the employee whose check-out reaches the refused statement: 48003 has
        // no record of the 15th and inserts, 48001 has one and updates.
        QTest::newRow("the insert fails: nothing written")
            << "48003" << "insert" << QStringList{kept13, kept14, "20240315 48001 12:00:00", kept16};
        QTest::newRow("the update fails: nothing written")
            << "48001" << "update" << QStringList{kept13, kept14, "20240315 48001 12:00:00", kept16};
    }
    void checkOutIsOneWrite()
    {
        QFETCH(QString, emp);
        QFETCH(QString, refused);
        QFETCH(QStringList, records);
        TestDatabase db;
        addListed(db);
        db.exec(Db::Erp, "insert into tesmar.rfid_attend (일자,사번,출근,퇴근,카드번호) select "
                         "'20240315','48001','2024-03-15 08:01:00','2024-03-15 12:00:00','RF1' from dual union all "
                         "select '20240314','48003','2024-03-14 08:00:00','2024-03-14 17:00:00','RF3' from dual union all "
                         "select '20240313','48001','2024-03-13 08:00:00','2024-03-13 17:00:00','RF1' from dual union all "
                         "select '20240316','48001','2024-03-16 08:00:00','2024-03-16 17:00:00','RF1' from dual");
        // Created after the records above, since a trigger that refuses inserts would have refused
        // those as well.
        if (!refused.isEmpty())
            QVERIFY(db.exec(Db::Erp, "create trigger tesmar.refuse_attend before " + refused
                                         + " on rfid_attend begin select raise(abort, 'refused by the register'); end"));
        LogInHr();
        logInOnPc(kPc);
        auto d = openDialog(QDate(2024, 3, 14), QDate(2024, 3, 15), QDate(2024, 3, 15));
        const int r = rowOf(*d->Msfg1, emp);
        QVERIFY(r > 0);
        QList<bool> openAtBox;
        // Notes for each box whether a write is still open at the moment it appears. A box inside
        // an open write would keep the transaction waiting for the user's answer.
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << AnyWriteOpen(); };
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r, 6, kPc);
        QStringList shown{"2024/03/15 일자 퇴근 체크를 하시겠습니까?"};
        if (!refused.isEmpty())
            shown << "refused by the register : 1811";
        QCOMPARE(db.msgs.texts(), shown);
        // One false for each expected box: a single one when the write succeeds, two when the
        // error box follows the question.
        QCOMPARE(openAtBox, QList<bool>(shown.size(), false));
        QStringList out;
        RecordSet rs;
        if (OpenQuery(SqlBuilder("select 일자,사번,to_char(퇴근,'hh24:mi:ss') from tesmar.rfid_attend where 사번 <> '48002' "
                                 "order by 일자,사번"),
                      rs))
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                out << rs.text(0) + u' ' + rs.text(1) + u' ' + rs.text(2);
        QCOMPARE(out, records);
        QCOMPARE(db.errorLog().size(), refused.isEmpty() ? 0 : 1);
    }

    // A leave changes the record of Dtp2's day when there is one, whatever the clicked row shows:
    // with the period typed in reverse (12/16 ~ 12/15) no row shows a day, and the day keeps one
    // record, so the list of that day shows the person once.
    void leaveWhateverTheRowShows_data()
    {
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("records");   // the employee's records afterwards: day, check-in, leave, card
        const QDate d15(2024, 12, 15), d16(2024, 12, 16), d13(2024, 12, 13);
        // The check-in of 08:01:00 and the card RF1 remain while the leave becomes 1, which shows
        // that the existing record was changed and not replaced.
        QTest::newRow("period in reverse, a record of the day")
            << "48001" << d16 << d15 << QStringList{"20241215 08:01:00 1 RF1"};
        QTest::newRow("period of other days, a record of the day")
            << "48001" << d13 << d13 << QStringList{"20241215 08:01:00 1 RF1"};
        // Without a record of the day one is inserted, recognisable by the missing check-in, shown
        // as "-", and by the card "수기입력".
        QTest::newRow("period in reverse, no record of the day")
            << "48002" << d16 << d15 << QStringList{"20241215 - 1 수기입력"};
    }
    void leaveWhateverTheRowShows()
    {
        QFETCH(QString, emp);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, records);
        TestDatabase db;
        addListed(db);
        db.exec(Db::Erp, "insert into tesmar.rfid_attend (일자,사번,출근,카드번호) values ('20241215','48001','2024-12-15 08:01:00','RF1')");
        LogInHr();
        logInOnPc(kPc);
        // The entry day lies months after the test clock's 15 March: the day of an entry comes
        // from Dtp2 and not from the server's date.
        const QDate day(2024, 12, 15);
        auto d = openDialog(from, to, day);
        const int r = rowOf(*d->Msfg1, emp);
        QVERIFY(r > 0);
        // Confirms the premise of the test: the row shows no day, so the record has to be found by
        // employee and Dtp2. trimmed() lets a cell of blanks count as empty.
        QCOMPARE(d->Msfg1->TextMatrix(r, AttendanceColumn::Day).trimmed(), QString());
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r, AttendanceColumn::Leave, kPc);
        QCOMPARE(db.msgs.texts(), QStringList{"2024/12/15 일자 휴가 체크를 하시겠습니까?"});
        QCOMPARE(db.rows(Db::Erp, "select 일자 || ' ' || nvl(to_char(출근,'hh24:mi:ss'),'-') || ' ' || nvl(휴가,0) || ' ' || 카드번호 "
                                  "from tesmar.rfid_attend where 사번 = ? order by 일자",
                         {emp}),
                 records);
        // The day's list shows each person once, the one on leave with the leave.
        d->Dtp1->setDate(day);
        d->Dtp2->setDate(day);
        d->Command1_Click();
        QStringList shown;
        for (int row = 1; row < d->Msfg1->Rows(); ++row)
            shown << d->Msfg1->TextMatrix(row, AttendanceColumn::EmployeeNo);
        // The order of the list is not the subject here. A second record for the day would show up
        // as a fourth entry.
        shown.sort();
        QCOMPARE(shown, (QStringList{"48001", "48002", "48003"}));
        QCOMPARE(d->Msfg1->TextMatrix(rowOf(*d->Msfg1, emp), AttendanceColumn::Leave), QStringLiteral("휴가"));
    }

    // A refused statement: the standard box; the dialog stays and the list is unchanged.
    void refusedStatement()
    {
        TestDatabase db;
        addListed(db);
        db.exec(Db::Erp, "create trigger tesmar.refuse_attend before insert on rfid_attend "
                         "begin select raise(abort, 'ORA-00001: unique constraint violated'); end");
        LogInHr();
        logInOnPc(kPc);
        auto d = openDialog(QDate(2024, 3, 15), QDate(2024, 3, 15), QDate(2024, 3, 15));
        const int r = rowOf(*d->Msfg1, QStringLiteral("48001"));
        // The row's text before the click, to show afterwards that the failed entry put nothing
        // into the grid.
        const QString before = RowText(*d->Msfg1, r, 0, 10);
        db.msgs.answers.enqueue(MsgButton::Yes);
        d->ManualEntry(r, 9, kPc);
        // The question comes first and the error second, so boxes[1] is the one that carries the
        // database's text.
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY2(db.msgs.boxes[1].text.contains(QStringLiteral("ORA-00001")), qPrintable(db.msgs.boxes[1].text));
        QCOMPARE(db.msgs.boxes[1].icon, MsgIcon::Exclamation);
        QCOMPARE(RowText(*d->Msfg1, r, 0, 10), before);
        QCOMPARE(value("select count(*) from tesmar.rfid_attend").toInt(), 0);
    }

    void inquiry_data()
    {
        QTest::addColumn<bool>("early");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QStringList>("rows");
        const QDate first(2024, 3, 1);
        // No kind ticked means every kind, not none. The records of 29 February and 16 March lie
        // one day outside the period and must be missing.
        QTest::newRow("every kind") << false << QStringList{} << "" << first
                                    << QStringList{"48001|20240304|년차휴가", "48001|20240305|년차휴가", "48001|20240306|정상근무",
                                                   "48002|20240304|년차휴가", "48002|20240307|조퇴", "48003|20240305|정상근무"};
        QTest::newRow("annual leave") << false << QStringList{"년차휴가"} << "" << first
                                      << QStringList{"48001|20240304|년차휴가", "48001|20240305|년차휴가", "48002|20240304|년차휴가"};
        // With the early-leave box ticked the kinds are ignored: "년차휴가" is ticked too, yet the
        // result is the two flagged records, one of them of kind "정상근무".
        QTest::newRow("early leaves whatever the kinds") << true << QStringList{"년차휴가"} << "" << first
                                                         << QStringList{"48001|20240306|정상근무", "48002|20240307|조퇴"};
        // The employee box takes a number with a name, as here, or just part of a name, as in the
        // next case, where "민수" finds 박민수.
        QTest::newRow("an employee") << false << QStringList{} << "48002 이영희" << first
                                     << QStringList{"48002|20240304|년차휴가", "48002|20240307|조퇴"};
        QTest::newRow("a name") << false << QStringList{} << "민수" << first << QStringList{"48003|20240305|정상근무"};
        // A period from 20 to 15 March gives an empty list and no message.
        QTest::newRow("start after the end") << false << QStringList{} << "" << QDate(2024, 3, 20) << QStringList{};
    }
    void inquiry()
    {
        QFETCH(bool, early);
        QFETCH(QStringList, kinds);
        QFETCH(QString, box);
        QFETCH(QDate, from);
        QFETCH(QStringList, rows);
        TestDatabase db;
        addInquiryRows(db);
        auto w = OpenHr();
        PagePromotion& p = *w->Page2;
        // Every item is set one way or the other, so the result does not depend on the ticks the
        // list opens with.
        for (int i = 0; i < p.Lst근태구분->count(); ++i)
            p.Lst근태구분->item(i)->setCheckState(kinds.contains(p.Lst근태구분->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
        // Has to follow the loop above: a change of a kind's tick clears this box, and the
        // early-leave case would then run as a search by kind.
        p.Chk조퇴->setChecked(early);
        w->CboCust->setEditText(box);
        w->DTPicker1->setDate(from);
        w->DTPicker2->setDate(QDate(2024, 3, 15));
        p.Cmd근태조회->click();
        QStringList got;
        // The cell " 2024/03/04" becomes "20240304", the form used in the expected rows.
        for (int r = 1; r < p.Msfg근태->Rows(); ++r)
            got << p.Msfg근태->TextMatrix(r, AttendanceInquiryColumn::EmployeeNo) + u'|' + p.Msfg근태->TextMatrix(r, AttendanceInquiryColumn::Day).trimmed().remove(u'/') + u'|'
                       + p.Msfg근태->TextMatrix(r, AttendanceInquiryColumn::Kind);
        got.sort();
        QCOMPARE(got, rows);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void inquiryCells()
    {
        TestDatabase db;
        addInquiryRows(db);
        auto w = OpenHr();
        PagePromotion& p = *w->Page2;
        // 4 to 7 March is just wide enough for the six records of the period, each of which
        // appears once in the expected rows below.
        w->DTPicker1->setDate(QDate(2024, 3, 4));
        w->DTPicker2->setDate(QDate(2024, 3, 7));
        for (int i = 0; i < p.Lst근태구분->count(); ++i)
            p.Lst근태구분->item(i)->setCheckState(Qt::Unchecked);
        p.Cmd근태조회->click();
        const FlexGrid& g = *p.Msfg근태;
        QStringList rows;
        for (int r = 1; r < g.Rows(); ++r) {
            rows << RowText(g, r, 1, 6);
            // Yellow marks the kind cell of annual leave and of no other kind, so both directions
            // are checked.
            if (g.TextMatrix(r, AttendanceInquiryColumn::Kind) == QStringLiteral("년차휴가"))
                QCOMPARE(g.CellBackColor(r, AttendanceInquiryColumn::Kind), QColor(255, 255, 0));
            else
                QVERIFY(g.CellBackColor(r, AttendanceInquiryColumn::Kind) != QColor(255, 255, 0));
            if (!g.TextMatrix(r, AttendanceInquiryColumn::EarlyLeave).isEmpty())
                QCOMPARE(g.CellForeColor(r, AttendanceInquiryColumn::EarlyLeave), QColor(0, 0, 255));
        }
        rows.sort();
        // The last cell joins hour and minutes as stored: "15" and "30" give "1530", and an hour
        // of "16" with null minutes gives "16". The day keeps its leading blank here, because the
        // cells are compared as they are.
        QCOMPARE(rows, (QStringList{"48001|김철수| 2024/03/04|년차휴가||", "48001|김철수| 2024/03/05|년차휴가||",
                                    "48001|김철수| 2024/03/06|정상근무|조퇴|1530", "48002|이영희| 2024/03/04|년차휴가||",
                                    "48002|이영희| 2024/03/07|조퇴|조퇴|16", "48003|박민수| 2024/03/05|정상근무||"}));
        QCOMPARE(g.RowHeight(1), 300);
    }

    // Ticking a kind unticks "only early leaves"; ticking that box leaves the kinds.
    void kindClickUnticksEarly()
    {
        TestDatabase db;
        addInquiryRows(db);
        auto w = OpenHr();
        PagePromotion& p = *w->Page2;
        p.Chk조퇴->setChecked(true);
        p.Lst근태구분->item(0)->setCheckState(Qt::Checked);
        QVERIFY(!p.Chk조퇴->isChecked());
        p.Chk조퇴->setChecked(true);
        QCOMPARE(p.Lst근태구분->item(0)->checkState(), Qt::Checked);
        // Taking a tick away clears the early-leave box just as setting one does: what counts is
        // the change, not the new state.
        p.Lst근태구분->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(!p.Chk조퇴->isChecked());
    }

    // The annual leave of the server's year (2024): joined this year 0 due and "0" left; 23 years
    // ago 25 due; leavers and those without leave absent; last year's days not counted.
    void annualLeave()
    {
        TestDatabase db;
        addInquiryRows(db);
        auto w = OpenHr();
        w->Page2->Cmd휴가사용조회->click();
        const FlexGrid& g = *w->Page2->Msfg연차사용;
        QStringList rows;
        for (int r = 1; r < g.Rows(); ++r)
            rows << RowText(g, r, 0, 6);
        // The last three cells are days due, used and left. 48001 has 25 due and used 4 and 5
        // March, so 23 are left; 48003 has 16 due, used 10 January and keeps 15. 48002 has 0 due
        // and 1 used, and the rest stops at 0 instead of going to -1. Its leave of 16 March is not
        // counted, being after the server's day.
        QCOMPARE(rows, (QStringList{"1|48001|김철수| 2001/03/01|25|2|23", "2|48002|이영희| 2024/01/02|0|1|0",
                                    "3|48003|박민수| 2021/05/05|16|1|15"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestAttendanceEntries)
#include "tst_attendance_entries.moc"
