#pragma once
// The server's calendar of one click: the server's today, read once through the query routine,
// and the ERP Julian numbers (1YYDDD) the statements bind in place of date arithmetic in SQL.
#include <QDate>
#include <QList>

struct DbError;

class ServerCalendar {
public:
    // Reads the server's today ("select to_char(sysdate,'yyyymmdd') from dual"). A failed read has
    // shown the query routine's box and gives an invalid calendar; `failure`, when given, receives
    // it as RunQuery hands it back.
    static ServerCalendar Read(DbError* failure = nullptr);

    ServerCalendar() = default;   // invalid
    explicit ServerCalendar(const QDate& today)
        : m_today(today)
    {
    }

    bool isValid() const { return m_today.isValid(); }
    QDate today() const { return m_today; }

    // The Julian number of a date; 0 for an invalid date. Every number below is 0 on an invalid
    // calendar.
    static qint64 Julian(const QDate& d);
    // Oracle's add_months: the same day `months` later; the last day of a month, or a day the
    // other month lacks, gives that month's last day.
    static QDate AddMonths(const QDate& d, int months);

    qint64 Today() const { return Julian(m_today); }
    // Today less n days.
    qint64 DaysBack(int n) const;
    // The first and the last day of the month k months back (0 this month).
    qint64 MonthFirst(int k = 0) const;
    qint64 MonthLast(int k = 0) const;
    // The last days of the m months before this one, the latest first.
    QList<qint64> PreviousMonthEnds(int m) const;
    // The day after the same date one month back (add_months(today, -1) + 1).
    qint64 DayAfterOneMonthBack() const;

private:
    QDate m_today;
};
