// The attendance dialog "근태조회": the list of the RFID attendance of the employees on the
// attendance list, by days and part of a name, its cells, its sort and its modal showing.
#include "flexgrid.h"
#include "frmattendance.h"
#include "gridmouse.h"
#include "hrtest.h"
#include "hrwindows.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// The window's title (Frm근태::Label8): the text and its silver shadow.
namespace title {
constexpr int text = 0;
constexpr int shadow = 1;
} // namespace title

const QDate kDay(2024, 3, 15);

void listEmployee(TestDatabase& db, const char* id, const QVariant& name, const char* use = "Y")
{
    db.exec(Db::Erp, "insert into tesmar.근태대상 (사번,성명,사용) values (?,?,?)", {QString::fromUtf8(id), name, QString::fromUtf8(use)});
}

void record(TestDatabase& db, const char* id, const QDate& day, const QTime& in, const QTime& out = QTime(),
            const QVariant& away = QVariant(), const QVariant& back = QVariant(), const QVariant& leave = QVariant())
{
    db.exec(Db::Erp,
            "insert into tesmar.rfid_attend (일자,사번,출근,퇴근,외출,귀사,휴가,카드번호) values (?,?,?,?,?,?,?,'RF1')",
            {day.toString(QStringLiteral("yyyyMMdd")), QString::fromUtf8(id),
             in.isValid() ? QVariant(QDateTime(day, in)) : QVariant(), out.isValid() ? QVariant(QDateTime(day, out)) : QVariant(),
             away, back, leave});
}

std::unique_ptr<Frm근태> openDialog(const QDate& today = kDay)
{
    LogInHr();
    auto d = std::make_unique<Frm근태>();
    d->Form_Load(today);
    return d;
}

// The rows of the list: day, name, the four times and the leave, and the hidden 사번.
QStringList listRows(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << RowText(g, r, 1, 1) + QLatin1Char('|') + RowText(g, r, 4, 10);
    return out;
}

QStringList names(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, AttendanceColumn::Name);
    return out;
}
} // namespace

class TestAttendanceDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }

    void layout()
    {
        TestDatabase db;
        auto d = openDialog();
        QCOMPARE(d->windowTitle(), QStringLiteral("근태조회"));
        QCOMPARE(d->Dtp1->date(), kDay);
        QCOMPARE(d->Dtp2->date(), kDay);
        QVERIFY(d->Command1->isDefault());
        const FlexGrid& g = *d->Msfg1;
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(GridHeaders(g), (QStringList{"No", "일자", "", "", "이름", "출근", "퇴근", "외출", "귀사", "휴가", ""}));
        for (int c : {2, 3, 10})
            QCOMPARE(g.ColWidth(c), 0);
        for (int c = 1; c <= 9; ++c)
            QCOMPARE(g.ColAlignmentFixed(c), flexAlignCenterCenter);
        QCOMPARE(g.ColAlignment(4), flexAlignCenterCenter);
        QCOMPARE(d->Label8[title::text]->text(), QStringLiteral("출퇴근 내역조회"));
        QCOMPARE(d->Label8[title::shadow]->x() - d->Label8[title::text]->x(), 2);
        // In the program's font the period's boxes, the "~" between them and the name box lie
        // side by side, none on another.
        const QStringList crowded = xovtest::ControlsOnOneAnother(d.get());
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QLatin1Char('\n'))));
        QVERIFY(d->Label11->x() > d->Dtp1->geometry().right());
        QVERIFY(d->Dtp2->x() > d->Label11->geometry().right());
        xovtest::ShootWidget(*d, QStringLiteral("attendance.png"));
    }

    // Today: every employee on the list; those without a record once, after the rows with a
    // check-in; an employee off the list never; three records fill three rows.
    void everyListedEmployee()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        listEmployee(db, "20002", QStringLiteral("이영업"));
        listEmployee(db, "30003", QStringLiteral("박생산"));
        listEmployee(db, "40004", QStringLiteral("최휴직"), "N");
        record(db, "20002", kDay, QTime(8, 10, 5), QTime(18, 0, 0));
        record(db, "10001", kDay, QTime(7, 55, 0));
        record(db, "40004", kDay, QTime(7, 0, 0));
        record(db, "30003", kDay.addDays(-1), QTime(8, 0, 0));
        record(db, "30003", kDay.addDays(1), QTime(8, 5, 0));
        auto d = openDialog();
        d->Command1_Click();
        QCOMPARE(listRows(*d->Msfg1), (QStringList{" 2024/03/15|김데모| 07:55:00|||||10001",
                                                   " 2024/03/15|이영업| 08:10:05| 18:00:00||||20002",
                                                   " |박생산||||||30003"}));
        QCOMPARE(d->Msfg1->TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(d->Msfg1->TextMatrix(3, 0), QStringLiteral("3"));
        QCOMPARE(d->Msfg1->RowHeight(1), 300);

        // Three days: 박생산's records of three days, each in its own row.
        record(db, "30003", kDay.addDays(-2), QTime(8, 20, 0));
        record(db, "30003", kDay.addDays(-3), QTime(8, 30, 0));
        d->Dtp1->setDate(kDay.addDays(-3));
        d->Command1_Click();
        QStringList days;
        for (int r = 1; r < d->Msfg1->Rows(); ++r)
            if (d->Msfg1->TextMatrix(r, AttendanceColumn::EmployeeNo) == QLatin1String("30003"))
                days << d->Msfg1->TextMatrix(r, AttendanceColumn::Day);
        days.sort();
        QCOMPARE(days, (QStringList{" 2024/03/12", " 2024/03/13", " 2024/03/14"}));
        QVERIFY(!names(*d->Msfg1).contains(QStringLiteral("최휴직")));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void nameBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("김 with blanks") << " 김 " << QStringList{"김데모", "이김수"};
        QTest::newRow("whole name") << "이영업" << QStringList{"이영업"};
        QTest::newRow("apostrophe") << "O'" << QStringList{"O'Neil"};
        QTest::newRow("percent matches itself") << "%" << QStringList{};
        QTest::newRow("underscore matches itself") << "이_수" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{"김데모", "이김수", "이영업", "O'Neil"};
    }
    void nameBox()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        listEmployee(db, "20002", QStringLiteral("이영업"));
        listEmployee(db, "30003", QStringLiteral("이김수"));
        listEmployee(db, "40004", QStringLiteral("O'Neil"));
        auto d = openDialog();
        d->Txt사번->setText(typed);
        d->Command1_Click();
        QStringList got = names(*d->Msfg1);
        got.sort();
        listed.sort();
        QCOMPARE(got, listed);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The cells: a leave whatever its value, times of going out stored as digits (text or number),
    // an employee without a name.
    void cells()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        listEmployee(db, "20002", QVariant(QMetaType(QMetaType::QString)));
        listEmployee(db, "30003", QStringLiteral("박생산"));
        record(db, "10001", kDay, QTime(8, 1, 2), QTime(17, 45, 0), QStringLiteral("093015"), 103000);
        record(db, "20002", kDay, QTime(9, 0, 0));
        record(db, "30003", kDay, QTime(), QTime(), QVariant(), QVariant(), 7);
        auto d = openDialog();
        d->Command1_Click();
        QCOMPARE(listRows(*d->Msfg1), (QStringList{" 2024/03/15|김데모| 08:01:02| 17:45:00| 09:30:15| 10:30:00||10001",
                                                   " 2024/03/15|| 09:00:00|||||20002",
                                                   " 2024/03/15|박생산|||||휴가|30003"}));
    }

    // A range whose first day lies after its last: every employee once, without records.
    void backwardRange()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        listEmployee(db, "20002", QStringLiteral("이영업"));
        record(db, "10001", kDay, QTime(8, 0, 0));
        record(db, "10001", kDay.addDays(-1), QTime(8, 0, 0));
        auto d = openDialog();
        d->Dtp1->setDate(kDay);
        d->Dtp2->setDate(kDay.addDays(-1));
        d->Command1_Click();
        QStringList rows = listRows(*d->Msfg1);
        rows.sort();
        QCOMPARE(rows, (QStringList{" |김데모||||||10001", " |이영업||||||20002"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A header click sorts with the marker, a second one the other way; a click on a data cell
    // changes nothing.
    void sortOnHeaderClick()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("다나"));
        listEmployee(db, "20002", QStringLiteral("가나"));
        listEmployee(db, "30003", QStringLiteral("나나"));
        record(db, "10001", kDay, QTime(7, 0, 0));
        record(db, "20002", kDay, QTime(8, 0, 0));
        record(db, "30003", kDay, QTime(9, 0, 0));
        auto d = openDialog();
        d->show();
        d->Command1_Click();
        QApplication::processEvents();
        QCOMPARE(names(*d->Msfg1), (QStringList{"다나", "가나", "나나"}));
        xovtest::ClickHeader(*d->Msfg1, 4);
        QCOMPARE(names(*d->Msfg1), (QStringList{"가나", "나나", "다나"}));
        QCOMPARE(d->Msfg1->SortMarkerCol(), 4);
        QVERIFY(d->Msfg1->SortMarkerAscending());
        xovtest::ClickHeader(*d->Msfg1, 4);
        QCOMPARE(names(*d->Msfg1), (QStringList{"다나", "나나", "가나"}));
        QVERIFY(!d->Msfg1->SortMarkerAscending());
        // A data cell.
        const QRect cell = d->Msfg1->visualRect(d->Msfg1->gridModel()->index(0, 5));
        QTest::mouseClick(d->Msfg1->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(names(*d->Msfg1), (QStringList{"다나", "나나", "가나"}));
    }

    // A failed query leaves the header row alone and the dialog open.
    void failedQuery()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        auto d = openDialog();
        d->Command1_Click();
        QCOMPARE(d->Msfg1->Rows(), 2);
        db.exec(Db::Erp, "drop table tesmar.rfid_attend");
        d->Command1_Click();
        QCOMPARE(d->Msfg1->Rows(), 1);
        QCOMPARE(db.msgs.boxes.size(), 1);
    }

    // Shown by name as the production window shows it: modal, everything inside it, Enter in the
    // name box runs the query.
    void shownModally()
    {
        TestDatabase db;
        listEmployee(db, "10001", QStringLiteral("김데모"));
        RegisterHrWindows();
        LogInHr();
        bool modal = false;
        QStringList outside;
        int rowsAfterEnter = 0;
        QTimer::singleShot(50, [&] {
            auto* d = dynamic_cast<Frm근태*>(QApplication::activeModalWidget());
            modal = d != nullptr;
            if (!d)
                return;
            outside = xovtest::WidgetsOutside(d);
            if (d->Msfg1->geometry().bottom() >= d->height())
                outside << QStringLiteral("Msfg1 below the dialog");
            d->Txt사번->setFocus();
            QTest::keyClick(d->Txt사번, Qt::Key_Return);
            rowsAfterEnter = d->Msfg1->Rows();
            d->close();
        });
        ShowWindow(QStringLiteral("Frm근태"));
        QVERIFY(modal);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        QCOMPARE(rowsAfterEnter, 2);
        QVERIFY(!FindWindow(QStringLiteral("Frm근태")));
    }
};

XOV_TEST_CLASS(TestAttendanceDialog)
#include "tst_frmattendance.moc"
