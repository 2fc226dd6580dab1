#include "textwidth.h"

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

QString TextTooWideMessage(const QString& field, int width, const QString& text)
{
    // In one step: the field's words may hold a value with "%2" in it.
    return QStringLiteral("%1의 길이가 %2바이트로, 최대 %3바이트(한글 %4자)를 넘습니다.")
        .arg(field, QString::number(ServerTextWidth(text)), QString::number(width), QString::number(width / 2));
}
