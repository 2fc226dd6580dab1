/*
 * Reads the server's day once and derives from it, without another query, the day numbers that
 * statements bind. Read gives a calendar holding that day, or an invalid one; the other methods
 * compute on QDate and pass the day through Julian. An invalid date thus becomes 0 instead of a
 * number.
 */
#include "servercalendar.h"

#include "connections.h"
#include "recordset.h"
#include "engine.h"

ServerCalendar ServerCalendar::Read(DbError* failure)
{
    RecordSet rs;
    if (RunQuery(Db::Erp, SqlBuilder("select to_char(sysdate,'yyyymmdd') from dual"), rs, failure) != QueryOutcome::Rows)
        return ServerCalendar();
    return ServerCalendar(QDate::fromString(rs.text(0), QStringLiteral("yyyyMMdd")));
}

qint64 ServerCalendar::Julian(const QDate& d)
{
    return d.isValid() ? OracleSqlite::toJulian(d) : 0;
}

QDate ServerCalendar::AddMonths(const QDate& d, int months)
{
    if (!d.isValid())
        return QDate();
    // Counts the months from the first of the month, so the step itself cannot clip the day: 31
    // January 2023 plus one month gives first = 1 February, whose 28 days then bound the result.
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(months);
    if (d.day() == d.daysInMonth() || d.day() > first.daysInMonth())
        return QDate(first.year(), first.month(), first.daysInMonth());
    return QDate(first.year(), first.month(), d.day());
}

qint64 ServerCalendar::DaysBack(int n) const
{
    return isValid() ? Julian(m_today.addDays(-n)) : 0;
}

qint64 ServerCalendar::MonthFirst(int k) const
{
    return isValid() ? Julian(QDate(m_today.year(), m_today.month(), 1).addMonths(-k)) : 0;
}

qint64 ServerCalendar::MonthLast(int k) const
{
    if (!isValid())
        return 0;
    const QDate first = QDate(m_today.year(), m_today.month(), 1).addMonths(-k);
    return Julian(QDate(first.year(), first.month(), first.daysInMonth()));
}

QList<qint64> ServerCalendar::PreviousMonthEnds(int m) const
{
    QList<qint64> out;
    for (int k = 1; k <= m && isValid(); ++k)
        out << MonthLast(k);
    return out;
}

qint64 ServerCalendar::DayAfterOneMonthBack() const
{
    return isValid() ? Julian(AddMonths(m_today, -1).addDays(1)) : 0;
}
