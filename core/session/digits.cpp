/*
 * Tests typed text character by character, rejecting empty text up front.
 */
#include "digits.h"

bool IsDigitsOnly(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
