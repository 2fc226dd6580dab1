#include "voucherrules.h"

#include "digits.h"

#include <QDate>

QString WithoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

bool IsDayText(const QString& text)
{
    if (text.size() != 8 || !IsDigitsOnly(text))
        return false;
    // The digits read as they stand (a format string is parsed again on every call of
    // QDate::fromString, which took a fifth of a card upload's save).
    const auto number = [&text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i)
            v = v * 10 + (text[i].unicode() - '0');
        return v;
    };
    return QDate(number(0, 4), number(4, 2), number(6, 2)).isValid();
}

bool RefuseRow(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}
