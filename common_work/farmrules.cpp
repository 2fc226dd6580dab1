/*
 * Works out the farm page's calendar geometry, its laying rate and its SQL, without touching a
 * widget or a connection. The layout turns a year and month into cell numbers and a frame height.
 * The statement builders return a query for the caller to run, with the fixed farm and flock
 * written into the text and the caller's values bound. A day's entry is summed by eggs() while
 * FarmDayInsert builds its row.
 */
#include "farmrules.h"

#include "numberformat.h"

#include <QDate>

namespace commonwork {

// The widest cycle is tested first: 2000 gives 29 by the first test, 1900 falls to the second and
// gives 28, 2024 reaches the last and gives 29.
int FebruaryDays(int year)
{
    if (year % 400 == 0)
        return 29;
    if (year % 100 == 0)
        return 28;
    return year % 4 == 0 ? 29 : 28;
}

FarmMonthLayout LayOutFarmMonth(int year, int month, int monthDays[12])
{
    // This writes into the caller's array, so the February figure stays there after the call.
    if (month == 2)
        monthDays[1] = FebruaryDays(year);
    FarmMonthLayout l;
    // Qt counts Monday 1 to Sunday 7; the calendar Sunday 1 to Saturday 7.
    l.firstWeekday = QDate(year, month, 1).dayOfWeek() % 7 + 1;
    l.days = monthDays[month - 1];
    // Cells count from 0: a 1st on Sunday gives 1 + 1 - 2 = 0, a 1st on Saturday 1 + 7 - 2 = 6.
    l.firstCell = l.cellOf(1);
    l.lastCell = l.cellOf(l.days);
    // Cell 35 opens the sixth row. Thirty days from a Friday end in 30 + 6 - 2 = 34 and fit five
    // rows; 31 days from a Saturday end in cell 36, the last one.
    l.frameHeight = l.lastCell >= 35 ? kCalendarSixRows : kCalendarFiveRows;
    return l;
}

SqlBuilder FarmDayStatement(const QString& day, bool today)
{
    SqlBuilder q;
    const QString farm = QString::fromLatin1(kFarmNo);
    const QString flock = QString::fromLatin1(kFlockNo);
    // The sums in d have no grouping, so d is exactly one row and needs no join condition; c is
    // joined by farm and flock further down.
    if (today) {
        q.line(QStringLiteral("select a.*,b.hd산란율,b.hh산란율,c.입식수수,d.p,d.k,d.s"))
            .line(QStringLiteral("from   tesmar.산란일일입력 a, tesmar.주령마스터 b,tesmar.농장입식 c,(select sum(폐사) p,"
                                 "sum(수당급이량) k,sum(총산란수) s from tesmar.산란일일입력 where 농장번호 = '%1' and 계군번호 = '%2') d")
                      .arg(farm, flock));
    } else {
        q.line(QStringLiteral("select a.*,b.hd산란율,b.hh산란율"))
            .line(QStringLiteral("from   tesmar.산란일일입력 a, tesmar.주령마스터 b"));
    }
    q.line(QStringLiteral("where  a.농장번호 = '%1'").arg(farm)).line(QStringLiteral("and    a.계군번호 = '%1'").arg(flock));
    if (today)
        q.line(QStringLiteral("and    c.농장번호 = '%1'").arg(farm)).line(QStringLiteral("and    c.계군번호 = '%1'").arg(flock));
    // This is an inner join: a day whose 주령 has no row in the master gives no record.
    q.line(QStringLiteral("and    a.일자 = ") + q.bind(day)).line(QStringLiteral("and    a.주령 = b.주령"));
    return q;
}

SqlBuilder FarmMonthStatement(const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.산란일일입력,tesmar.pps_calendar"))
        .line(QStringLiteral("where  농장번호 = '%1'").arg(QString::fromLatin1(kFarmNo)))
        .line(QStringLiteral("and    계군번호 = '%1'").arg(QString::fromLatin1(kFlockNo)))
        .line(QStringLiteral("and    일자 like ") + q.bind(month) + QStringLiteral(" || '%'"))
        .line(QStringLiteral("and    일자 = ymd"))
        .line(QStringLiteral("and    ymd like ") + q.bind(month) + QStringLiteral(" || '%'"))
        .line(QStringLiteral("order  by 일자"));
    return q;
}

QString FarmLayingRate(const QVariant& eggs, const QVariant& birds)
{
    if (eggs.isNull() || birds.isNull())
        return QString();
    FigureTotal part, whole;
    part.addValue(eggs);
    whole.addValue(birds);
    if (!whole.held() || whole.value().isNegative() || whole.value().isZero())
        return QString();
    // Two decimals: in the narrow box a rate of fifteen digits showed only its tail. Worked out
    // exactly and rounded once, as shown.
    const QString rate = PercentText(part, whole, QStringLiteral("0.00"));
    // An empty rate is passed on as it is, so that no percent sign stands alone.
    return rate.isEmpty() ? rate : rate + QStringLiteral(" %");
}

// The sum comes into being with the first grade given, which keeps "nothing typed" apart from a
// typed 0: 120, none and 30 give 150, a lone 0 gives 0.
std::optional<Decimal> FarmDayEntry::eggs() const
{
    std::optional<Decimal> sum;
    for (const auto& g : grades)
        if (g) {
            Decimal d = sum.value_or(Decimal());
            d.add(*g);
            sum = d;
        }
    return sum;
}

SqlBuilder FarmDayCountStatement(const QString& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar.산란일일입력 where 농장번호 = '%1' and 계군번호 = '%2' and 일자 = ")
               .arg(QString::fromLatin1(kFarmNo), QString::fromLatin1(kFlockNo))
           + q.bind(day));
    return q;
}

namespace {
// A figure bound as its exact plain text, which the database reads unrounded.
QVariant optionalValue(const std::optional<Decimal>& v)
{
    return v ? QVariant(v->text()) : QVariant();
}
QVariant textValue(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}
} // namespace

SqlBuilder FarmDayInsert(const FarmDayEntry& e)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.산란일일입력 (일자,농장번호,계군번호,일령,주령,폐사,수당급이량,총산란수,왕란,특란,대란,중란,소란,경란,등외란1,"))
        .line(QStringLiteral("       주의사항,공지사항,입력자,입력일자)"));
    // The values must follow the column list above: three key values, four figures, the egg sum,
    // seven grades, two texts, the user and the time, 19 in all.
    QStringList v;
    v << q.bind(e.day) << QStringLiteral("'%1'").arg(QString::fromLatin1(kFarmNo)) << QStringLiteral("'%1'").arg(QString::fromLatin1(kFlockNo));
    for (const auto* o : {&e.dayAge, &e.weekAge, &e.deaths, &e.feed})
        v << q.bind(optionalValue(*o));
    v << q.bind(optionalValue(e.eggs()));
    for (const auto& g : e.grades)
        v << q.bind(optionalValue(g));
    v << q.bind(textValue(e.caution)) << q.bind(textValue(e.notice)) << q.bind(e.user) << QStringLiteral("sysdate");
    q.line(QStringLiteral("values (") + v.join(QLatin1Char(',')) + QLatin1Char(')'));
    return q;
}

} // namespace commonwork
