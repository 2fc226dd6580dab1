#include "amountinput.h"

#include "connections.h"
#include "messages.h"
#include "numberformat.h"
#include "schema.h"

#include <algorithm>

namespace {
// The digits a number holds on the server when its column declares none.
constexpr int kServerDigits = 38;

// The digits the ERP connection keeps exactly (the embedded engine's before it is opened).
ConnectionProfile::ExactDigits erpExactDigits()
{
    return gConErp ? gConErp->profile().exactDigits() : ConnectionProfile().exactDigits();
}
} // namespace

QString AmountDoesNotFit(const QString& plain, const AmountColumn& column)
{
    const OracleSqlite::ColumnInfo info = SchemaColumn(column.table, column.column);
    QStringView digits(plain);
    if (digits.startsWith(QLatin1Char('-')))
        digits = digits.mid(1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? digits : digits.left(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.mid(point + 1);
    const int wholeDigits = whole == u"0" ? 0 : int(whole.size());
    const int fractionDigits = int(fraction.size());
    if (info.scale == 0 && fractionDigits > 0)
        return QStringLiteral("소수는 입력할 수 없습니다.");
    if (info.scale > 0 && fractionDigits > info.scale)
        return QStringLiteral("소수 부분은 %1자리까지 입력할 수 있습니다.").arg(info.scale);
    if (info.precision > 0 && wholeDigits > info.precision - std::max(info.scale, 0))
        return QStringLiteral("정수 부분은 %1자리까지 입력할 수 있습니다.").arg(info.precision - std::max(info.scale, 0));
    // Significant digits: the whole part's and the fraction's, less the zeros before the first
    // figure of a number below one.
    int significant = wholeDigits + fractionDigits;
    if (wholeDigits == 0)
        for (QChar c : fraction) {
            if (c != QLatin1Char('0'))
                break;
            --significant;
        }
    if (significant > kServerDigits)
        return QStringLiteral("숫자는 %1자리까지 입력할 수 있습니다.").arg(kServerDigits);
    // What the connection keeps exactly, as the refusal says it. (The embedded engine holds some
    // longer numbers, 64-bit whole numbers and 16 or 17 figures a double gives back, but takes a
    // stored value of 16 or 17 figures for a binary one in its sums: an amount stays within the
    // rule it is told.)
    const ConnectionProfile::ExactDigits held = erpExactDigits();
    if (fractionDigits > 0 ? significant > held.figures : wholeDigits > held.whole)
        return QStringLiteral("이 데이터베이스는 정수 %1자리, 소수가 있는 숫자 %2자리까지 정확하게 저장합니다.")
            .arg(held.whole)
            .arg(held.figures);
    return {};
}

AmountRead CheckAmount(QStringView text, const AmountColumn& column, const QString& caption, QString* exact,
                       QString* refusal)
{
    QString plain;
    if (!ParseDecimal(text, &plain))
        return AmountRead::NotNumber;
    const QString why = AmountDoesNotFit(plain, column);
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = caption + QStringLiteral(" 칸의 숫자 ") + text.trimmed().toString()
                       + QStringLiteral("은(는) 저장할 수 없습니다.\n") + why;
        return AmountRead::Refused;
    }
    if (exact)
        *exact = plain;
    return AmountRead::Read;
}

AmountRead CheckSheetAmount(QStringView cell, const AmountColumn& column, const QString& caption, QString* exact,
                            QString* refusal)
{
    QString ungrouped;
    ungrouped.reserve(cell.size());
    for (QChar ch : cell)
        if (ch != QLatin1Char(','))
            ungrouped += ch;
    QString plain;
    if (!ParseDecimal(ungrouped, &plain))
        return AmountRead::NotNumber;
    const QStringView shown = ParseDecimal(cell, &plain) ? cell : QStringView(ungrouped);
    return CheckAmount(shown, column, caption, exact, refusal);
}

QString SheetLineRefusal(int line, const QString& refusal)
{
    return QString::number(line) + QStringLiteral("번째 줄 ") + refusal;
}

AmountRead ReadAmount(QStringView text, const AmountColumn& column, const QString& caption, QString* exact)
{
    QString refusal;
    const AmountRead read = CheckAmount(text, column, caption, exact, &refusal);
    if (read == AmountRead::Refused)
        MsgBox(refusal);
    return read;
}
