#include "standardprices.h"

int DayNumber(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

StandardPriceMonth StandardPriceMonthBefore(const QDate& picked)
{
    const QDate first = QDate(picked.year(), picked.month(), 1).addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

SqlBuilder StandardPriceDeleteQuery(const QDate& first, const QDate& last)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from tesmar.lab_amt where 일자 >= f_get_dj(") + q.bind(DayNumber(first))
           + QStringLiteral(") and 일자 <= f_get_dj(") + q.bind(DayNumber(last)) + QStringLiteral(")"));
    return q;
}

SqlBuilder StandardPriceInsertQuery(const QDate& first, const QDate& last)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.lab_amt"))
        .line(QStringLiteral("select f_get_dj(a.ymd) ymd, trim(b.mflitm) mflitm, b.mffam, f_get_jd(b.mfdrqj)"))
        .line(QStringLiteral("from   proddta.f3460 b"))
        .line(QStringLiteral("cross  join tesmar.pps_calendar a"))
        .line(QStringLiteral("where  b.mfdrqj = (select max(c.mfdrqj)"))
        .line(QStringLiteral("                   from   proddta.f3460 c"))
        .line(QStringLiteral("                   where  c.mfdrqj <= f_get_dj(a.ymd)"))
        .line(QStringLiteral("                   and    b.mfitm = c.mfitm"))
        .line(QStringLiteral("                   and    b.mfmcu = c.mfmcu"))
        .line(QStringLiteral("                   and    c.mftypf = 'PS'"))
        .line(QStringLiteral("                   and    b.mflitm = c.mflitm)"))
        .line(QStringLiteral("and    a.ymd >= ") + q.bind(first.toString(QStringLiteral("yyyyMMdd"))))
        .line(QStringLiteral("and    a.ymd <= ") + q.bind(last.toString(QStringLiteral("yyyyMMdd"))))
        .line(QStringLiteral("and    b.mftypf = 'PS'"))
        .line(QStringLiteral("and    b.mffam > 0"))
        .line(QStringLiteral("order  by b.mflitm, a.ymd, b.mfdrqj"));
    return q;
}
