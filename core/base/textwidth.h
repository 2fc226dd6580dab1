#pragma once
// Texts against the server's column widths, which count bytes of the company's Korean character
// set: one for an ASCII character, two for any other (a Hangul syllable), as the embedded engine
// and the server's rpad and lpad count them.
#include <QString>

// The bytes one character takes: one for ASCII, two for any other. The engine's lpad, rpad and
// column widths count by it too.
constexpr int ServerCharWidth(char32_t c)
{
    return c < 0x80 ? 1 : 2;
}
// The longest text the server holds in a VARCHAR2 column without a width of its own, writes as a
// literal, or gives from a text function: 4,000 bytes.
constexpr int kServerTextBytes = 4000;
// The bytes a text takes in a column.
int ServerTextWidth(const QString& text);
// The text cut to at most `width` bytes; a character that would not fit whole is left out, so
// a Hangul syllable is never split.
QString CutToServerWidth(const QString& text, int width);
// The refusal of a text too wide for its column: the field, its limit in bytes and in Hangul
// syllables, and the text's own width ("비고의 길이가 32바이트로, 최대 30바이트(한글 15자)를 넘습니다.").
QString TextTooWideMessage(const QString& field, int width, const QString& text);
// The refusal of a write the database refused for a text wider than its column, in the words of
// TextTooWideMessage: the server's error ORA-12899 ("value too large for column
// "SCHEMA"."TABLE"."COLUMN" (actual: 4001, maximum: 4000)", with whatever the driver puts before
// it) names the column, the text's bytes and the column's. Empty for any other error, and for an
// ORA-12899 that names no column.
QString ColumnTooWideMessage(const QString& serverError);
