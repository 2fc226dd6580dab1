#pragma once
// The program's one exact number: a figure read from a sheet, a cell, a typed text or a field is
// held, added and shown through it, never through a binary double, so that what the program took
// exactly comes back digit for digit or is refused where it comes in.
//
// A Decimal holds up to 38 significant digits (as many as the server's NUMBER) with up to 80
// digits after the point. A sum that would need more digits after the point is rounded to them as
// the server rounds, half away from zero; a sum whose whole part would need more than 38 digits is
// not held: the add refuses and leaves the value as it was.
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

class ScannedNumber;

class Decimal {
public:
    static constexpr int kDigits = 38;
    static constexpr int kMaxScale = 80;

    enum class Read {
        Number,     // read exactly
        NotNumber,  // the text is no number (the empty text included)
        TooLong,    // a number of more digits than a Decimal holds
    };

    Decimal() = default;   // zero
    static Decimal fromInteger(qint64 value);
    // The decimal a stored double stands for: the shortest decimal that reads back as the same
    // double (the figure the engine wrote). False for infinities, NaN and figures past 38 digits.
    static bool fromDouble(double value, Decimal* out)
    {
        // A whole number a double holds exactly (nearly every stored figure) is itself.
        if (value > -kWholeDouble && value < kWholeDouble) {
            const qint64 whole = qint64(value);
            if (double(whole) == value) {
                out->m_coef = whole;
                out->m_scale = 0;
                return true;
            }
        }
        return fromOtherDouble(value, out);
    }
    // A text read as a number: blanks around it, one sign ("+" or "-") in front, digits, "," as
    // thousands separators between groups of three digits of the whole part (the first group of
    // one to three), and at most one decimal point ("12", "-1,234.5", "1,234,567", " 0.5 ", ".5",
    // "3."); nothing else ("1,5", "12,34,5" and "1,2345" are no numbers).
    static Read fromText(QStringView text, Decimal* out);
    // The same reading of a text in ASCII (UTF-8) bytes.
    static Read fromLatin1(std::string_view text, Decimal* out);
    // A field's value: a whole number exactly, a double as fromDouble, a text as fromText;
    // NotNumber for a null and any other kind of value.
    static Read fromValue(const QVariant& value, Decimal* out);

    // A number of any size as its significant digits, a whole Decimal without zeros at its end,
    // and the power of ten they stand at: the number is digits * 10^power (1.5E+50 is 15 and 49,
    // 0.00120 is 12 and -4, zero is 0 and 0).
    // - of a scanned number, its first 38 significant digits, the digit past them rounded half
    //   away from zero, as the server holds a number it reads;
    static void digitsOf(const ScannedNumber& number, Decimal* digits, int* power);
    // - of a double, the shortest digits that read back as it (as fromDouble reads it), or with
    //   `significant` (1 to 38) its binary value rounded to that many digits; false for
    //   infinities and NaN.
    static bool digitsOf(double value, int significant, Decimal* digits, int* power);
    // digits * 10^power exactly, where a Decimal holds it (at most 38 whole digits and 80
    // decimals); false otherwise.
    static bool fromDigits(const Decimal& digits, int power, Decimal* out);
    // The double nearest to digits * 10^power (an infinity past the doubles, zero below them).
    static double toDouble(const Decimal& digits, int power);

    // this + other, exactly; false (and the value unchanged) when the whole part of the result
    // would need more than 38 digits.
    bool add(const Decimal& other)
    {
        __int128 sum;
        if (m_scale == other.m_scale && !__builtin_add_overflow(m_coef, other.m_coef, &sum) && sum < kCoefLimit
            && sum > -kCoefLimit) {
            m_coef = sum;
            if (sum == 0)
                m_scale = 0;
            return true;
        }
        return addScaled(other);
    }
    bool subtract(const Decimal& other);
    // Adds the number a text reads as (fromText's reading): Number when added; NotNumber or
    // TooLong (a number not held, or a sum past 38 whole digits) add nothing.
    Read addText(QStringView text);
    // this * other, exactly, its fraction rounded to 38 significant digits (and 80 decimals) as a
    // sum's is; false (and the value unchanged) when the product's whole part would need more than
    // 38 digits.
    bool multiply(const Decimal& other);
    // this / divisor, exactly to `places` decimals (0 to 80) and at most 38 significant digits,
    // the digit past them rounded half away from zero as the server's ROUND rounds (2 / 3 to 4
    // places is 0.6667, -1 / 8 to 2 places -0.13); false (and the value unchanged) for a zero
    // divisor or a quotient whose whole part would need more than 38 digits.
    bool divide(const Decimal& divisor, int places = kMaxScale);
    // What is left of this after taking the divisor out a whole number of times, towards zero:
    // this - divisor * trunc(this / divisor), with this one's sign (-7.5 and 2 leave -1.5), exactly;
    // false (and the value unchanged) for a zero divisor.
    bool remainder(const Decimal& divisor);
    // this * 10^places, exactly (1234 with places -2 is 12.34); false (and the value unchanged)
    // when the result no longer fits. Past 80 decimals the value is rounded as a sum's is.
    bool movePoint(int places);
    Decimal negated() const;

    // How a value is brought to fewer decimals.
    enum class Rounding {
        HalfAwayFromZero,   // as the server's ROUND: 2.5 -> 3, -2.5 -> -3
        HalfEven,           // a half to the even neighbour: 2.5 -> 2, 3.5 -> 4
        Floor,              // towards minus infinity: 2.7 -> 2, -2.1 -> -3
        Ceiling,            // towards plus infinity: 2.1 -> 3, -2.7 -> -2
        TowardZero,         // the digits dropped: 2.7 -> 2, -2.7 -> -2
    };
    // The value brought to `places` decimals (a negative number of places rounds to tens,
    // hundreds, ...); false (and the value unchanged) when the result no longer fits.
    bool roundTo(int places, Rounding rounding = Rounding::HalfAwayFromZero);

    bool isZero() const { return m_coef == 0; }
    bool isNegative() const { return m_coef < 0; }
    // -1, 0 or 1 as this is below, equal to or above other.
    int compare(const Decimal& other) const
    {
        if (m_scale == other.m_scale)
            return m_coef < other.m_coef ? -1 : m_coef > other.m_coef ? 1 : 0;
        return compareScaled(other);
    }
    bool operator==(const Decimal& other) const { return compare(other) == 0; }
    bool operator!=(const Decimal& other) const { return compare(other) != 0; }
    bool operator<(const Decimal& other) const { return compare(other) < 0; }

    // Its plain text: an optional "-", the whole part (at least "0"), and the fraction without
    // trailing zeros after a point ("-1234.5", "0", "0.05", "100000000000000000000").
    QString text() const;
    // The same text, without the sign, appended to `out`.
    void appendMagnitude(std::string& out) const;
    // Its significant digits without the sign and without zeros before or after them (none for
    // zero) appended to `out`; returns where the point stands among them: the value is
    // 0.<digits> * 10^point (12.5 gives "125" and 2, 0.0012 "12" and -2, zero "" and 0).
    int appendDigits(std::string& out) const;
    // The whole value when it has no fraction and fits in 64 bits.
    bool toInteger(qint64* out) const;
    // The nearest double: only for a measure (a ratio, a width), never to show or add a figure.
    double toDouble() const;
    // The nearest double when it stands for this value (fromDouble reads it back as this one:
    // every value of up to 15 significant digits, some of 16 and 17); false otherwise.
    bool toExactDouble(double* out) const;
    // How many significant digits it has (0 for zero; 1.50 has 2).
    int significantDigits() const;

private:
    static constexpr double kWholeDouble = 9007199254740992.0;   // 2^53
    static constexpr __int128 kCoefLimit = __int128(10000000000000000000ULL) * 10000000000000000000ULL;   // 10^38
    static bool fromOtherDouble(double value, Decimal* out);
    static Read fromPlainScan(const ScannedNumber& scanned, Decimal* out);
    bool addScaled(const Decimal& other);
    // The sum of two values of opposite signs whose digits lie too far apart to be added at one
    // scale, worked out digit by digit and rounded to 38 significant digits.
    bool addApart(const Decimal& other);
    bool multiplyWide(const Decimal& other);
    int compareScaled(const Decimal& other) const;

    // value = m_coef / 10^m_scale, |m_coef| < 10^38.
    __int128 m_coef = 0;
    int m_scale = 0;
};

// A double as its shortest plain text: the fewest significant digits that read back as the same
// double (the decimal it stands for, as Decimal::fromDouble reads it), written out with zeros,
// no exponent, no separators (12000.6 -> "12000.6", 3 -> "3", 1e-6 -> "0.000001", 1e20 ->
// "100000000000000000000", 1.5e30 -> "1500000000000000000000000000000", never the binary
// value's own digits "1499999999999999889...").
QString PlainNumberText(double value);
// The same digits without the sign, for a finite double, appended to `out`.
void AppendPlainMagnitude(double value, std::string& out);

// A text read as Decimal::fromText describes, kept as typed: its digits and point without blanks,
// sign and separators ("-1,234.50" -> "1234.50", negative), on the stack for a short text.
class ScannedNumber {
public:
    // How the number is written.
    enum class Syntax {
        Plain,          // as Decimal::fromText reads it
        Server,         // as the server's SQL writes a number: blanks of ASCII's white space
                        // around it (space, tab, line feed, carriage return, form feed, vertical
                        // tab), a sign, digits with at most one point, and an exponent after them
                        // ("1.5E+3", "2e-4", "7.e2"); no separators
        ServerGroups,   // the same with "," anywhere before the point (a number format's groups)
    };
    ScannedNumber() = default;
    ScannedNumber(const ScannedNumber&) = delete;   // its digits may stand in its own buffer
    ScannedNumber& operator=(const ScannedNumber&) = delete;
    // False for a text that is no number.
    bool scan(QStringView text, Syntax syntax = Syntax::Plain);
    // The same reading of a text in bytes, each read as its Latin-1 character (the digits, signs
    // and blanks of ASCII and UTF-8 alike).
    bool scan(std::string_view text, Syntax syntax = Syntax::Plain);
    std::string_view digits() const { return {m_buf, size_t(m_size)}; }
    bool negative() const { return m_negative; }
    // The power of ten the digits are written to ("1.5E+3": 3); 0 without an exponent.
    int exponent() const { return m_exponent; }
    // All its significant digits without zeros before or after them (none for zero) appended to
    // `out`; returns where the point stands among them, the exponent counted: the number is
    // 0.<digits> * 10^point ("0.0120" gives "12" and -1, "1.5E+3" "15" and 4), as
    // Decimal::appendDigits gives them.
    int appendDigits(std::string& out) const;
    // The double nearest to the number, all its digits read (an infinity past the doubles, zero
    // below them).
    double toDouble() const;
    // The whole part's digits without the zeros before them ("" for a number below one), and the
    // fraction's without the zeros after them ("" for a whole number): "0012.50" -> "12", "5".
    std::string_view whole() const;
    std::string_view fraction() const;

private:
    char m_small[72];
    std::string m_big;
    char* m_buf = m_small;
    int m_size = 0;
    bool m_negative = false;
    int m_exponent = 0;
};
