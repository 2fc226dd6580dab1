#include "commonworkrules.h"

namespace commonwork {

QPair<QDate, QDate> MonthChoicePeriod(const QString& entry, const QDateTime& now)
{
    int month = 0;
    if (entry.endsWith(QStringLiteral("월"))) {
        bool ok = false;
        const int m = entry.chopped(1).toInt(&ok);
        if (ok && m >= 1 && m <= 12 && entry == QString::number(m) + QStringLiteral("월"))
            month = m;
    }
    if (month == 0)
        return {now.date(), now.date()};
    QDate first(now.date().year(), month, 1);
    // A month still to come this year: the same month of last year.
    if (QDateTime(first, QTime(0, 0)) > now)
        first = first.addYears(-1);
    return {first, QDate(first.year(), month, first.daysInMonth())};
}

QStringList MonthEntries()
{
    QStringList out{QString()};
    for (int m = 1; m <= 12; ++m)
        out << QString::number(m) + QStringLiteral("월");
    return out;
}

namespace {
QString yearMonthEntry(int year, int month)
{
    return QStringLiteral("%1년%2월").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}
} // namespace

QStringList YearMonthEntries(const QDate& today)
{
    QStringList out{yearMonthEntry(today.year() - 1, 12)};
    for (int m = 1; m <= 12; ++m)
        out << yearMonthEntry(today.year(), m);
    return out;
}

int YearMonthDefaultIndex(const QDate& today)
{
    return today.month() - 1;
}

QString YearMonthOfEntry(const QString& entry)
{
    if (entry.size() != 8 || entry.mid(4, 1) != QStringLiteral("년") || !entry.endsWith(QStringLiteral("월")))
        return QString();
    const QString ym = entry.left(4) + entry.mid(5, 2);
    for (QChar c : ym)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return ym;
}

int OfficeCodeOf(const QString& wcCd)
{
    bool ok = false;
    const int code = wcCd.trimmed().toInt(&ok);
    return ok ? code : 0;
}

bool IsGeneralAffairsOrIt(const QString& deptName)
{
    return deptName == QStringLiteral("전산") || deptName == QStringLiteral("총무");
}

OutingOffices OutingOfficesOf(const QString& deptName, const QString& etc1, int officeCode, const bool ticked[10])
{
    OutingOffices o;
    if (!IsGeneralAffairsOrIt(deptName)) {
        o.codes = QStringList{QString::number(officeCode)};
        o.reportText = o.codes.first();
        if (etc1 == SalesOutingTag()) {
            o.codes.clear();
            for (int i : {2, 7})
                if (ticked[i])
                    o.codes << QString::number(i);
            if (o.codes.isEmpty())
                o.codes << QStringLiteral("99");
            QStringList quoted;
            for (const QString& c : o.codes)
                quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
            o.reportText = quoted.join(QLatin1Char(','));
        }
        return o;
    }
    if (!ticked[0])
        for (int i = 1; i < 10; ++i)
            if (ticked[i])
                o.codes << QString::number(i);
    o.reportText = o.codes.isEmpty() ? QStringLiteral("사무실") : o.codes.join(QLatin1Char(','));
    return o;
}

CommonWorkSizes CommonWorkResize(int heightTwips, int widthTwips)
{
    CommonWorkSizes s;
    if (heightTwips > 6000) {
        s.tabHeight = heightTwips - 1600;
        s.pageGridHeight = heightTwips - 2350;
        s.outingGridHeight = heightTwips - 3400;
        if (heightTwips - 8450 > 1000)
            s.cardGridHeight = heightTwips - 8450;
    }
    if (widthTwips > 9000) {
        s.tabWidth = widthTwips - 320;
        s.gridWidth = widthTwips - 450;
    }
    return s;
}

} // namespace commonwork
