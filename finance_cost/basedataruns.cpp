/*
 * Builds the SQL and the Korean messages of three runs that prepare cost data; nothing here
 * executes a statement. Values enter through bind, while table and column names are pasted in from
 * constants. In the month copy and the expense split the delete has to run before its insert, so
 * that a repeated run replaces its rows instead of adding to them. In the interest run the
 * customer query yields a first day per customer, which goes into the calendar query, and the
 * insert then stores one balance at a time. One table list drives the copy, its row counts and its
 * message.
 */
#include "basedataruns.h"

#include "financecostrules.h"
#include "routines.h"

#include <iterator>

namespace {
// Eight-digit text sorts in the order of the days, which the range comparisons on 일자 and ymd rely
// on.
QString day(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}
} // namespace

bool IsMonthText(const QString& text)
{
    if (text.size() != 6)
        return false;
    // Only the ASCII digits pass, so the toInt below cannot fail on a digit of another script.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // "202412" gives 12 and passes; "202400" and "202413" are refused. The year is not limited.
    const int month = text.mid(4, 2).toInt();
    return month >= 1 && month <= 12;
}

namespace {
struct CopiedTable {
    const char* name;
    const char* columns;   // after 년월
    const char* shown;     // the table as a message names it
};
// An entry's position is its index in the counts that MonthCopySourceRows selects and
// MonthCopyKeptText reads, so those two and the copy follow a change of this list together.
const CopiedTable kCopiedTables[] = {
    {"tesmar.a_operate", "자물량,OEM", "a_operate(생산물량)"},
    {"tesmar.a_stepexp", "구분,물량1,물량2,kg단가", "a_stepexp(물량구간 kg단가)"},
    {"tesmar.a_fuel", "구분,전력비,연료비,가공인건비", "a_fuel(전력비·연료비·가공인건비)"},
    {"tesmar.a_oemamt", "거래처,제품,제비용", "a_oemamt(OEM 제비용)"},
};
} // namespace

QList<SqlBuilder> MonthCopyStatements(const QString& source, const QString& target)
{
    // The two months must differ: with the same month twice, the delete would remove the very rows
    // the copy is about to read.
    QList<SqlBuilder> out;
    for (const CopiedTable& t : kCopiedTables) {
        const QString name = QString::fromLatin1(t.name);
        const QString cols = QString::fromUtf8(t.columns);
        SqlBuilder del;
        // Without the exists clause a table that lacks source rows would lose its target rows and
        // get nothing back.
        del.line(QStringLiteral("delete from %1 where 년월 = ").arg(name) + del.bind(target))
            .line(QStringLiteral("and    exists (select 1 from %1 where 년월 = ").arg(name) + del.bind(source) + QLatin1Char(')'));
        SqlBuilder copy;
        // One column list serves both insert and select, so values cannot shift between columns;
        // 년월 alone is replaced, by the target month bound as a constant.
        copy.line(QStringLiteral("insert into %1 (년월,%2)").arg(name, cols))
            .line(QStringLiteral("select ") + copy.bind(target) + QStringLiteral(",%1 from %2").arg(cols, name))
            .line(QStringLiteral("where  년월 = ") + copy.bind(source));
        out << del << copy;
    }
    return out;
}

SqlBuilder MonthCopySourceRows(const QString& source)
{
    SqlBuilder q;
    QStringList counts;
    for (const CopiedTable& t : kCopiedTables)
        counts << QStringLiteral("(select count(*) from %1 where 년월 = ").arg(QString::fromLatin1(t.name)) + q.bind(source)
                + QLatin1Char(')');
    // The scalar subqueries over dual give a single row even when the tables hold nothing for the
    // month, each count then being 0.
    q.line(QStringLiteral("select ") + counts.join(QStringLiteral(", ")) + QStringLiteral(" from dual"));
    return q;
}

QString MonthCopyEmptySourceText(const QString& source)
{
    return QStringLiteral("전월(") + source + QStringLiteral(")의 기초자료가 없어 Copy하지 않았습니다.");
}

QString MonthCopyKeptText(const QString& source, const QString& target, const QList<qint64>& counts)
{
    QStringList kept;
    // value(i) gives 0 past the end of the list, so a missing count is treated as an empty table.
    // Counts of 12, 0, 31, 0 name a_stepexp and a_oemamt.
    for (qsizetype i = 0; i < qsizetype(std::size(kCopiedTables)); ++i)
        if (counts.value(i) == 0)
            kept << QString::fromUtf8(kCopiedTables[i].shown);
    if (kept.isEmpty())
        return QString();
    return QStringLiteral("전월(") + source + QStringLiteral(")에 자료가 없어 당월(") + target
           + QStringLiteral(") 자료를 그대로 둔 표: ") + kept.join(QStringLiteral(", "));
}

SqlBuilder StoreExpenseSplitDelete(const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from tesmar.a_dexpcust where 년월 = ") + q.bind(month));
    return q;
}

SqlBuilder StoreExpenseSplitInsert(const QString& month, const QDate& first, const QDate& last)
{
    SqlBuilder q;
    QString columns, values;
    // Both lists grow in the same pass, which keeps the inserted columns and the selected values
    // in the same order.
    for (const QString& k : StoreExpenseKinds()) {
        columns += QLatin1Char(',') + k;
        values += QStringLiteral(",round(b.%1 * a.퍼센트,0) %1").arg(k);
    }
    // Bound once and written into both subqueries, so the store totals and the customer weights
    // cover the same days. The caller must pass the first and last day that belong to `month`,
    // since the expenses are picked by month alone.
    const QString j1 = q.bind(julian(first)), j2 = q.bind(julian(last));
    // The share is rounded before it is multiplied: 5 of a store's 20 is 0.25 and takes 250,000 of
    // an expense of 1,000,000, while three equal customers get 0.333 each and 999,000 together.
    // The filter on s.twt keeps the division from meeting 0, and a store without an a_dexp row in
    // the month yields no rows.
    q.line(QStringLiteral("insert into tesmar.a_dexpcust (년월,qzmcu,qzan8,퍼센트") + columns + QStringLiteral(")"))
        .line(QStringLiteral("select b.년월,a.qzmcu,a.qzan8,a.퍼센트") + values)
        .line(QStringLiteral("from  (select trim(c.qzmcu) qzmcu,c.qzan8,round(c.twt / s.twt,3) 퍼센트"))
        .line(QStringLiteral("       from  (select qzmcu,sum(qzitwt) / 10000 twt"))
        .line(QStringLiteral("              from   proddta.f58k4250"))
        .line(QStringLiteral("              where  qzdgj >= %1 and qzdgj <= %2").arg(j1, j2))
        .line(QStringLiteral("              group  by qzmcu) s"))
        .line(QStringLiteral("       inner join (select qzmcu,qzan8,sum(qzitwt) / 10000 twt"))
        .line(QStringLiteral("              from   proddta.f58k4250"))
        .line(QStringLiteral("              where  qzdgj >= %1 and qzdgj <= %2").arg(j1, j2))
        .line(QStringLiteral("              group  by qzmcu,qzan8) c on c.qzmcu = s.qzmcu"))
        .line(QStringLiteral("       where  s.twt <> 0) a"))
        .line(QStringLiteral("inner  join tesmar.a_dexp b on b.직매소 = a.qzmcu"))
        .line(QStringLiteral("where  b.년월 = ") + q.bind(month));
    return q;
}

SqlBuilder InterestCustomersStatement(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    // dt and d1 are the same day in two forms, because InterestDaysStatement compares krdgj with
    // the number and the calendar's ymd with the text.
    q.line(QStringLiteral("select kran8,min(krdgj) dt,to_char(f_get_jd(min(krdgj)),'yyyymmdd') d1"))
        .line(QStringLiteral("from   proddta.f58k4252"))
        .line(QStringLiteral("where  krdgj >= ") + q.bind(julian(from)))
        .line(QStringLiteral("and    krdgj <= ") + q.bind(julian(to)))
        .line(QStringLiteral("group  by kran8"))
        .line(QStringLiteral("order  by kran8"));
    return q;
}

SqlBuilder InterestDeleteStatement(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("delete from tesmar.a_interest where 일자 >= ") + q.bind(day(from)) + QStringLiteral(" and 일자 <= ")
           + q.bind(day(to)));
    return q;
}

SqlBuilder InterestDaysStatement(qint64 an8, qint64 firstJulian, const QString& firstDay, const QDate& to)
{
    SqlBuilder q;
    // The customer and date conditions stand in the join, not in the where clause, so that
    // calendar days without a record survive. With records on the 3rd and the 5th, the 4th still
    // comes back, with kran8 and krenbl null; two records on one day give two rows.
    q.line(QStringLiteral("select b.ymd,a.kran8,a.krenbl"))
        .line(QStringLiteral("from   tesmar.pps_calendar b"))
        .line(QStringLiteral("left   join proddta.f58k4252 a on a.kran8 = ") + q.bind(an8) + QStringLiteral(" and a.krdgj >= ")
              + q.bind(firstJulian) + QStringLiteral(" and a.krdgj <= ") + q.bind(julian(to))
              + QStringLiteral(" and a.krdgj = f_get_dj(b.ymd)"))
        .line(QStringLiteral("where  b.ymd >= ") + q.bind(firstDay) + QStringLiteral(" and b.ymd <= ") + q.bind(day(to)))
        .line(QStringLiteral("order  by b.ymd,a.kran8"));
    return q;
}

SqlBuilder InterestInsertStatement()
{
    // Bound by name: a run rebinds them for each day of each customer.
    SqlBuilder q;
    // The local name hides the helper day() in this function. The empty QVariant merely reserves
    // the name until a row's value is bound.
    const QString day = q.bindAs(u"balance_day", QVariant());
    const QString customer = q.bindAs(u"customer_no", QVariant());
    const QString balance = q.bindAs(u"balance", QVariant());
    q.line(QStringLiteral("insert into tesmar.a_interest (일자,거래처,채권액) values (%1,%2,%3)").arg(day, customer, balance));
    return q;
}

QString BaseDataRunNote()
{
    return QStringLiteral("◈참고◈ 영업팀 판수집계마감이 되어 있지 않으면 마감이전의 값이 생성됩니다.");
}

QString InterestRunQuestion(const QDate& from, const QDate& to)
{
    const QString f = QStringLiteral("yyyy/MM/dd");
    return from.toString(f) + QStringLiteral("에서") + to.toString(f)
           + QStringLiteral("까지 채권이자를 계산하기 위한 기초자료생성입니다.\r\n계속 진행 하시겠습니까?\r\n") + BaseDataRunNote();
}
