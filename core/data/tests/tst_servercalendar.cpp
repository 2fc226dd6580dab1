// The server's calendar of a click: today read once through the query routine, the month bounds
// and Oracle's month-end rule as ERP Julian numbers, and a failed read with its failure.
#include "connections.h"
#include "servercalendar.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

// Checks date arithmetic against fixed expected values, with the server's clock set by the test
// instead of taken from the machine. Qt Test calls numbers() once per row of numbers_data(), and
// each run opens its own TestDatabase before Read. AddMonths is static and is tried without a
// database. The last case drops the ERP connection first and looks at what an unread calendar
// answers.
class TestServerCalendar : public QObject {
    Q_OBJECT

private slots:
    void numbers_data()
    {
        // Names and types here must match the QFETCH lines in numbers(), which look columns up at
        // run time.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("lastMonthEnd");
        QTest::addColumn<qint64>("dayAfterMonthBack");
        QTest::addColumn<qint64>("weekBack");
        // In 124091, 124 is 2024 less 1900 and 091 the day of the year. One month back is clipped
        // to 29 February, day 060, so the day after is 124061.
        QTest::newRow("31 March 2024") << QDate(2024, 3, 31) << qint64(124061) << qint64(124091) << qint64(124060)
                                       << qint64(124061) << qint64(124084);
        QTest::newRow("15 March 2024") << QDate(2024, 3, 15) << qint64(124061) << qint64(124091) << qint64(124060)
                                       << qint64(124047) << qint64(124068);
        // 29 February is the month's last day: one month back is 31 January.
        QTest::newRow("29 February 2024") << QDate(2024, 2, 29) << qint64(124032) << qint64(124060) << qint64(124031)
                                          << qint64(124032) << qint64(124053);
        // Crosses the year: 3 December 2022 is day 337, so the day after is 122338.
        QTest::newRow("3 January 2023") << QDate(2023, 1, 3) << qint64(123001) << qint64(123031) << qint64(122365)
                                        << qint64(122338) << qint64(122361);
    }
    void numbers()
    {
        QFETCH(QDate, today);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(qint64, lastMonthEnd);
        QFETCH(qint64, dayAfterMonthBack);
        QFETCH(qint64, weekBack);
        TestDatabase db;
        // Half a minute before midnight, so a time of day rounded up into the date would show as
        // tomorrow.
        OracleSqlite::setClock(QDateTime(today, QTime(23, 59, 30)));
        DbError failure;
        const ServerCalendar cal = ServerCalendar::Read(&failure);
        QVERIFY(cal.isValid());
        QVERIFY(!failure.isSet());
        QCOMPARE(cal.today(), today);
        QCOMPARE(cal.MonthFirst(), first);
        QCOMPARE(cal.MonthLast(), last);
        QCOMPARE(cal.MonthLast(1), lastMonthEnd);
        QCOMPARE(cal.DayAfterOneMonthBack(), dayAfterMonthBack);
        QCOMPARE(cal.DaysBack(7), weekBack);
        // The list runs newest first, starting at the month before today's.
        QCOMPARE(cal.PreviousMonthEnds(2).first(), lastMonthEnd);
        QCOMPARE(cal.PreviousMonthEnds(2).size(), 2);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void addMonths()
    {
        QCOMPARE(ServerCalendar::AddMonths(QDate(2024, 3, 31), -1), QDate(2024, 2, 29));
        // A month's last day maps to a last day, so the result is the 31st, not the 29th.
        QCOMPARE(ServerCalendar::AddMonths(QDate(2024, 2, 29), -1), QDate(2024, 1, 31));
        // In a leap year the 28th is not the last day, so it stays the 28th.
        QCOMPARE(ServerCalendar::AddMonths(QDate(2024, 2, 28), 1), QDate(2024, 3, 28));
        QCOMPARE(ServerCalendar::AddMonths(QDate(2023, 12, 15), 2), QDate(2024, 2, 15));
        QCOMPARE(ServerCalendar::AddMonths(QDate(2023, 5, 31), -3), QDate(2023, 2, 28));
    }

    void failedRead()
    {
        TestDatabase db;
        gConErp->simulateDrop();
        DbError failure;
        const ServerCalendar cal = ServerCalendar::Read(&failure);
        QVERIFY(!cal.isValid());
        QVERIFY(failure.lost);
        // The lost connection is told to the user once, besides being returned in failure.
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.msgs.texts().first(), LostConnectionText());
        // An invalid calendar gives 0 for a day number and an empty list for month ends, so
        // callers must test isValid() before using them in a query.
        QCOMPARE(cal.MonthFirst(), qint64(0));
        QCOMPARE(cal.DayAfterOneMonthBack(), qint64(0));
        QVERIFY(cal.PreviousMonthEnds(3).isEmpty());
    }
};

XOV_TEST_CLASS(TestServerCalendar)
#include "tst_servercalendar.moc"
