#pragma once
// Display patterns of numbers and texts ("#,##0", "#,###.000", "0#:##:##", "@@@@/@@/@@", ...)
// and the one test of whether a text reads as a number, shared by the grids, their sums and
// sorts, the exports and the input checks.
#include "decimal.h"

#include <QString>
#include <QDateTime>
#include <QStringView>
#include <QVariant>
#include <QVarLengthArray>
#include <memory>
#include <string>

class RecordSet;

// Whether `text` reads as a number, as Decimal::fromText reads one: blanks around it, one sign
// ("+" or "-") in front, digits, "," as thousands separators between groups of three digits of the
// whole part, and at most one decimal point ("12", "-1,234.5", " 0.5 ", ".5", "3."); nothing else
// ("1,5" is no number). On success `value` (when given) receives the number.
// The number as a double is only for a measure (a width, a ratio shown to a few places): a figure
// (an amount, a weight, a key) is read exactly with Decimal::fromText or ParseDecimal.
//
// A sheet's cell stores its number in the notation of a double (NumberNotation::Stored): the same
// grammar, and after the digits an exponent "E" or "e" with an optional sign and at most three
// digits, up to 400 either way ("1.2345678901234567E+16", "1E-6"); nothing else ("nan", "inf" are
// no numbers).
enum class NumberNotation { Typed, Stored };
bool ParseNumber(QStringView text, double* value = nullptr, NumberNotation notation = NumberNotation::Typed);
inline bool ReadsAsNumber(QStringView text) { return ParseNumber(text); }
// Whether `text` is a number or one on its way as it is typed: a number whose last group after a
// thousands separator has yet to get its three digits ("1,", "1,2", "12,34" on the way to
// "12,345"), without a decimal point.
bool ReadsAsNumberBeingTyped(QStringView text);
// The same reading kept exact: the decimal the text stands for as its plain text, without
// separators, exponent, leading zeros of the whole part or trailing zeros of the fraction
// ("-1,234.50" -> "-1234.5", "0012" -> "12", ".5" -> "0.5", "-0" -> "0", stored "1E-6" ->
// "0.000001"), however many digits it has.
bool ParseDecimal(QStringView text, QString* plain, NumberNotation notation = NumberNotation::Typed);
// The number a text reads as, 0 for a text that is no number (a measure, as ParseNumber).
double NumberOf(QStringView text);

// A display pattern, read once and applied to many values.
//
// Number patterns: "0" a digit always shown, "#" a digit shown when there is one, "." the
// decimal point, "," between digit placeholders groups thousands (a "," right before the point
// or at the end divides by 1000), "%" multiplies by 100 and stands as written. The value is
// rounded half away from zero to the pattern's decimals; trailing zeros of the decimals are
// dropped down to the last "0" of the pattern ("#,###.###": 1.5 -> "1.5", 2 -> "2."). With no
// "0" before the point a value below 1 shows no leading zero (".500") and a value that rounds to
// zero under "#,###" or "###" shows as the empty text. Every other character (such as "/",
// ":" and "-") is written as it stands, "\x" writes x and "..." writes what is between the quotes.
// Up to four sections separated by ";": positive; negative (written without its own minus);
// zero; empty value.
//
// Date patterns ("yyyy-mm-dd", "yyyy/mm/dd", "hh:nn", "yyyy-mm-dd hh:nn": yyyy or yy the year, mm
// the month, dd the day, hh the hour, nn the minute, ss the second, anything else as written)
// show a DATE value, or a text holding a date ("yyyy-mm-dd hh:mm:ss", "yyyy-mm-dd", "yyyymmdd");
// any other value stands as it is. Without a pattern a DATE shows as "yyyy-mm-dd".
//
// Text patterns (a pattern with "@" or "&"): each "@" takes one character of the text, or a
// blank when the text has run out; "&" takes one character or nothing. Characters are placed from
// the right unless the pattern begins with "!"; characters left over stand in front of the
// first placeholder; "<" and ">" put the text in lower or upper case.
// Room on the stack for a formatted number.
using FormatBuffer = QVarLengthArray<QChar, 48>;

class DisplayPattern {
public:
    DisplayPattern() = default;                  // no pattern: texts and numbers as they stand
    explicit DisplayPattern(const QString& pattern);
    DisplayPattern(const DisplayPattern&) = default;
    DisplayPattern& operator=(const DisplayPattern&) = default;

    bool isEmpty() const { return !m_d; }
    bool isTextPattern() const;
    // A pattern that shows numbers (neither a text nor a date pattern).
    bool isNumberPattern() const;
    QString pattern() const;

    // A number under the pattern; a text pattern shows the number's plain text. A double is
    // shown as the decimal it stands for (its shortest text that reads back as it); a whole
    // number and a Decimal every digit of them.
    QString format(double value) const;
    QString format(qint64 value) const;
    QString format(const Decimal& value) const;
    // The same text put at the end of `out`, without a string of its own.
    void formatTo(double value, FormatBuffer& out) const;
    void formatTo(qint64 value, FormatBuffer& out) const;
    void formatTo(const Decimal& value, FormatBuffer& out) const;
    // A text: a text pattern places its characters; a number pattern formats a text that reads
    // as a number, as the decimal it writes with every digit of it, and leaves any other text
    // (the empty text included) unchanged.
    QString format(const QString& text) const;
    // A field value: null gives the empty-value section or the empty text; numbers and texts as above.
    QString format(const QVariant& value) const;
    // A decimal as ParseDecimal writes it ("-1234.5"), every digit of it kept: a number pattern
    // rounds the decimal itself, never a binary value near it ("#,##0": 100000000000000000001.5 ->
    // "100,000,000,000,000,000,002"); other patterns as for a text.
    QString formatDecimal(const QString& plain) const;

    struct Data;
private:
    std::shared_ptr<const Data> m_d;
};

// Whether a field value is a number (not null), which a pattern formats as a number.
bool IsNumberValue(const QVariant& value);

// A DATE as a grid shows it without a pattern: "yyyy-mm-dd".
QString DateDisplayText(const QDateTime& value);

// One-off forms of the same.
QString FormatNumber(double value, const QString& pattern);
QString FormatText(const QString& text, const QString& pattern);
QString FormatValue(const QVariant& value, const QString& pattern);
QString FormatDecimal(const Decimal& value, const QString& pattern);

// A number written as text (Decimal::fromText's reading) as the value to bind for it: a whole
// number within 64 bits as an integer, any other number as its exact plain text ("1234.5"), which
// the database reads into a number unrounded; a null QVariant for a text that is no number.
QVariant ExactNumberValue(QStringView text);

// The figure of a field of a row of the record set's view, exactly (RecordSet::decimalAt); a null,
// a text that is no number and a figure past what a Decimal holds count 0.
Decimal FigureAt(const RecordSet& rs, int row, int col);
// The same of the row the record set stands on.
Decimal FigureOf(const RecordSet& rs, int col);
Decimal FigureOf(const RecordSet& rs, const QString& field);

// A total of figures, added exactly as a grid's total row adds them: a figure or a sum past what a
// Decimal holds leaves the total not held, and it shows "####" rather than a rounded total. What
// is no number (a null, an empty text, a word) adds nothing.
class FigureTotal {
public:
    void add(const Decimal& figure);
    void addText(QStringView text);
    void addValue(const QVariant& value);
    void addDouble(double value);   // a stored double, as the decimal it stands for
    // The field of a row of the record set's view.
    void addField(const RecordSet& rs, int row, int col);
    // Another total added or taken away: not held when either is not.
    void add(const FigureTotal& other);
    void subtract(const FigureTotal& other);
    // The total times a factor, exactly.
    void multiply(const Decimal& factor);
    // The total over a divisor, exactly to `places` decimals and 38 significant digits, halves
    // away from zero (Decimal::divide); not held when the divisor is zero or the quotient is past
    // what a Decimal holds.
    void divide(const Decimal& divisor, int places = Decimal::kMaxScale);
    // The total brought to `places` decimals, halves away from zero (as a pattern shows it).
    void roundTo(int places);
    bool held() const { return m_held; }
    const Decimal& value() const { return m_total; }
    // The total under a pattern; "####" when it is not held.
    QString format(const DisplayPattern& pattern) const;
    QString format(const QString& pattern) const;

private:
    Decimal m_total;
    bool m_held = true;
};

// The percentage `part` is of `whole` (part * 100 / whole) under a pattern ("#,##0.00"): the
// quotient worked out exactly and rounded once, as the pattern shows it, never a quotient of two
// binary values; the empty text when either total is not held or the whole is zero, "####" for a
// percentage past what a Decimal holds.
QString PercentText(const FigureTotal& part, const FigureTotal& whole, const QString& pattern);
