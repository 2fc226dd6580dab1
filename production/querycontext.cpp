/*
 * Turns the raw texts and dates of the filter strip into one set of values to bind, keeping each
 * date as a QDate, a number and a text.
 */
#include "querycontext.h"

namespace {
QString firstChar(const QString& text)
{
    return text.trimmed().left(1);
}

int dayNumber(const QDate& d)
{
    // 16 May 2024 gives 20240516; an invalid date gives 0.
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}
}

QString ListCode(const QString& text)
{
    // The cut comes before the drop, so "=12345" gives "1234".
    return text.trimmed().left(5).remove(QLatin1Char('='));
}

QString ItemFilter(const QString& text)
{
    return text.trimmed().toUpper().remove(QLatin1Char('='));
}

bool RangeTooLong(int page, const QDate& from, const QDate& to)
{
    return page != 1 && from.daysTo(to) >= 305;
}

ProQueryContext MakeQueryContext(const ProFilterTexts& f)
{
    ProQueryContext c;
    c.orderKind = firstChar(f.orderKind);
    c.orderStage = firstChar(f.orderStage);
    c.bizUnit = ListCode(f.bizUnit);
    c.customer = ListCode(f.customer);
    c.itemCode = ItemFilter(f.itemCode);
    c.itemName = ItemFilter(f.itemName);
    c.from = f.from;
    c.to = f.to;
    c.fromDay = dayNumber(f.from);
    c.toDay = dayNumber(f.to);
    c.fromDayText = f.from.toString(QStringLiteral("yyyy-MM-dd"));
    c.toDayText = f.to.toString(QStringLiteral("yyyy-MM-dd"));
    return c;
}
