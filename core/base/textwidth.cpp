#include "textwidth.h"

#include <QRegularExpression>

int ServerTextWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += ServerCharWidth(c);
    return width;
}

QString CutToServerWidth(const QString& text, int width)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size();
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1)) : text.at(end).unicode();
        if (used + ServerCharWidth(c) > width)
            break;
        used += ServerCharWidth(c);
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

namespace {
QString tooWideMessage(const QString& field, int width, qint64 bytes)
{
    // In one step: the field's words may hold a value with "%2" in it.
    return QStringLiteral("%1의 길이가 %2바이트로, 최대 %3바이트(한글 %4자)를 넘습니다.")
        .arg(field, QString::number(bytes), QString::number(width), QString::number(width / 2));
}
} // namespace

QString TextTooWideMessage(const QString& field, int width, const QString& text)
{
    return tooWideMessage(field, width, ServerTextWidth(text));
}

QString ColumnTooWideMessage(const QString& serverError)
{
    // The column is the last of the quoted names; the names before it (schema, table) may be
    // left out, and a quoted name holds no double quote.
    static const QRegularExpression refusal(QStringLiteral("ORA-12899: value too large for column (?:\"[^\"]*\"\\.)*"
                                                           "\"([^\"]+)\" \\(actual: (\\d+), maximum: (\\d+)\\)"));
    const QRegularExpressionMatch m = refusal.match(serverError);
    if (!m.hasMatch())
        return QString();
    return tooWideMessage(m.captured(1), m.captured(3).toInt(), m.captured(2).toLongLong());
}
