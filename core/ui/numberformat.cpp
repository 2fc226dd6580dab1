#include "numberformat.h"

#include "recordset.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Reading a number

namespace {
// The stored notation's exponent: an optional sign and one to three digits, at most 400.
bool readExponent(QStringView text, int* exponent)
{
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || text.size() > 3)
        return false;
    int e = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        e = e * 10 + (c.unicode() - u'0');
    }
    if (e > 400)
        return false;
    *exponent = negative ? -e : e;
    return true;
}

// Scans `text` in the notation asked for: the core's number, in the stored notation followed by
// its exponent (returned apart; 0 without one).
bool scanNotation(QStringView text, NumberNotation notation, ScannedNumber& scanned, int* exponent)
{
    *exponent = 0;
    if (notation == NumberNotation::Stored) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        const qsizetype e = std::max(text.left(end).lastIndexOf(u'E'), text.left(end).lastIndexOf(u'e'));
        if (e >= 0) {
            // The exponent follows the last digit or point directly.
            if (e == 0 || text[e - 1].isSpace() || !readExponent(text.mid(e + 1, end - e - 1), exponent))
                return false;
            text = text.left(e);
        }
    }
    return scanned.scan(text);
}
} // namespace

bool ParseNumber(QStringView text, double* value, NumberNotation notation)
{
    ScannedNumber scanned;
    int exponent = 0;
    if (!scanNotation(text, notation, scanned, &exponent))
        return false;
    if (value) {
        std::string written(scanned.digits());
        if (exponent != 0)
            written += 'e' + std::to_string(exponent);
        double v = 0;
        std::from_chars(written.data(), written.data() + written.size(), v);
        *value = scanned.negative() ? -v : v;
    }
    return true;
}

bool ParseDecimal(QStringView text, QString* plain, NumberNotation notation)
{
    ScannedNumber scanned;
    int exponent = 0;
    if (!scanNotation(text, notation, scanned, &exponent))
        return false;
    if (plain) {
        std::string whole(scanned.whole());
        std::string fraction(scanned.fraction());
        if (exponent != 0) {
            // The point moved by the exponent, zeros filled in where it passes the digits.
            const std::string digits = whole + fraction;
            long point = long(whole.size()) + exponent;
            std::string shifted = point < 0 ? std::string(size_t(-point), '0') + digits : digits;
            point = std::max(point, 0L);
            if (point > long(shifted.size()))
                shifted.append(size_t(point) - shifted.size(), '0');
            whole = shifted.substr(0, size_t(point));
            fraction = shifted.substr(size_t(point));
            whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
            while (!fraction.empty() && fraction.back() == '0')
                fraction.pop_back();
        }
        QString out;
        if (scanned.negative() && !(whole.empty() && fraction.empty()))
            out += QLatin1Char('-');
        out += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole.data(), qsizetype(whole.size()));
        if (!fraction.empty())
            out += QLatin1Char('.') + QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
        *plain = out;
    }
    return true;
}

bool ReadsAsNumberBeingTyped(QStringView text)
{
    if (ParseNumber(text))
        return true;
    const QStringView t = text.trimmed();
    const qsizetype comma = t.lastIndexOf(u',');
    const qsizetype coming = 3 - (t.size() - comma - 1);   // the digits the last group still lacks
    if (comma < 0 || t.contains(u'.') || coming <= 0)
        return false;
    return ParseNumber(t.toString() + QString(coming, u'0'));
}

double NumberOf(QStringView text)
{
    double v = 0;
    return ParseNumber(text, &v) ? v : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Patterns

namespace {
enum class Kind : quint8 { Zero, Hash, Point, Literal, Comma, Text, TextOpt };

struct Item {
    Kind kind;
    QString literal;
};

struct NumberSection {
    std::vector<Item> items;       // integer part items, then Point, then fraction items
    int pointAt = -1;              // index of the Point item, -1 when none
    int intPlaces = 0;             // digit placeholders before the point
    int minIntDigits = 0;          // from the first "0" before the point to the point
    int decimals = 0;              // digit placeholders after the point
    int requiredDecimals = 0;      // up to the last "0" after the point
    bool grouping = false;
    int scale = 0;                 // divisions by 1000
    bool percent = false;
};

struct TextSection {
    std::vector<Item> items;
    int places = 0;
    bool leftToRight = false;
    int caseMode = 0;              // -1 lower, 1 upper
};

// Splits a pattern into its sections at ";" outside quotes.
QStringList splitSections(QStringView pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\\' && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

void addLiteral(std::vector<Item>& items, QChar c)
{
    if (!items.empty() && items.back().kind == Kind::Literal)
        items.back().literal += c;
    else
        items.push_back({Kind::Literal, QString(c)});
}

void addLiteral(std::vector<Item>& items, const QString& s)
{
    if (s.isEmpty())
        return;
    if (!items.empty() && items.back().kind == Kind::Literal)
        items.back().literal += s;
    else
        items.push_back({Kind::Literal, s});
}

bool isTextSection(QStringView s)
{
    bool quoted = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'@' || c == u'&'))
            return true;
    }
    return false;
}

NumberSection parseNumberSection(QStringView s)
{
    NumberSection sec;
    std::vector<Item> raw;
    bool point = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            QString lit;
            while (++i < s.size() && s[i] != u'"')
                lit += s[i];
            addLiteral(raw, lit);
        } else if (c == u'\\') {
            if (i + 1 < s.size())
                addLiteral(raw, s[++i]);
        } else if (c == u'0') {
            raw.push_back({Kind::Zero, {}});
        } else if (c == u'#') {
            raw.push_back({Kind::Hash, {}});
        } else if (c == u'.' && !point) {
            raw.push_back({Kind::Point, {}});
            point = true;
        } else if (c == u',') {
            raw.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            sec.percent = true;
            addLiteral(raw, c);
        } else {
            addLiteral(raw, c);
        }
    }
    // Commas of the integer part: between two digit placeholders they group thousands; after
    // the last digit placeholder they divide by 1000; in front of every placeholder they stand.
    qsizetype pointIdx = raw.size();
    for (qsizetype i = 0; i < qsizetype(raw.size()); ++i)
        if (raw[size_t(i)].kind == Kind::Point) {
            pointIdx = i;
            break;
        }
    auto isPlace = [](Kind k) { return k == Kind::Zero || k == Kind::Hash; };
    for (qsizetype i = 0; i < qsizetype(raw.size()); ++i) {
        const Item& it = raw[size_t(i)];
        if (it.kind != Kind::Comma) {
            if (it.kind == Kind::Literal)
                addLiteral(sec.items, it.literal);
            else
                sec.items.push_back(it);
            continue;
        }
        if (i > pointIdx)
            continue;   // a comma among the decimals means nothing
        bool before = false, after = false;
        for (qsizetype j = 0; j < i; ++j)
            before = before || isPlace(raw[size_t(j)].kind);
        for (qsizetype j = i + 1; j < pointIdx; ++j)
            after = after || isPlace(raw[size_t(j)].kind);
        if (before && after)
            sec.grouping = true;
        else if (before)
            ++sec.scale;
        else
            addLiteral(sec.items, u',');
    }
    bool firstZeroSeen = false;
    int lastZero = 0, fracIdx = 0;
    for (qsizetype i = 0; i < qsizetype(sec.items.size()); ++i) {
        const Kind k = sec.items[size_t(i)].kind;
        if (k == Kind::Point) {
            sec.pointAt = int(i);
            continue;
        }
        if (!isPlace(k))
            continue;
        if (sec.pointAt < 0) {
            ++sec.intPlaces;
            if (k == Kind::Zero)
                firstZeroSeen = true;
            if (firstZeroSeen)
                ++sec.minIntDigits;
        } else {
            ++fracIdx;
            if (k == Kind::Zero)
                lastZero = fracIdx;
        }
    }
    sec.decimals = fracIdx;
    sec.requiredDecimals = lastZero;
    return sec;
}

TextSection parseTextSection(QStringView s)
{
    TextSection sec;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            QString lit;
            while (++i < s.size() && s[i] != u'"')
                lit += s[i];
            addLiteral(sec.items, lit);
        } else if (c == u'\\') {
            if (i + 1 < s.size())
                addLiteral(sec.items, s[++i]);
        } else if (c == u'@') {
            sec.items.push_back({Kind::Text, {}});
            ++sec.places;
        } else if (c == u'&') {
            sec.items.push_back({Kind::TextOpt, {}});
            ++sec.places;
        } else if (c == u'!') {
            sec.leftToRight = true;
        } else if (c == u'<') {
            sec.caseMode = -1;
        } else if (c == u'>') {
            sec.caseMode = 1;
        } else {
            addLiteral(sec.items, c);
        }
    }
    return sec;
}

// A decimal written as its digits with at most one point ("1234.5678", no sign) rounded half away
// from zero to `decimals` places, as its integer digits (without leading zeros, empty for zero)
// and exactly `decimals` fraction digits.
void roundedDecimalDigits(std::string_view s, int decimals, std::string& intDigits, std::string& frac)
{
    const size_t dot = s.find('.');
    intDigits.assign(s.substr(0, dot));
    frac.assign(dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1));
    bool up = false;
    if (int(frac.size()) > decimals) {
        up = frac[size_t(decimals)] >= '5';
        frac.resize(size_t(decimals));
    }
    frac.append(size_t(decimals) - frac.size(), '0');
    if (up) {
        int i = int(frac.size()) - 1;
        for (; i >= 0; --i) {
            if (frac[size_t(i)] == '9') {
                frac[size_t(i)] = '0';
            } else {
                ++frac[size_t(i)];
                break;
            }
        }
        if (i < 0) {
            int j = int(intDigits.size()) - 1;
            for (; j >= 0; --j) {
                if (intDigits[size_t(j)] == '9') {
                    intDigits[size_t(j)] = '0';
                } else {
                    ++intDigits[size_t(j)];
                    break;
                }
            }
            if (j < 0)
                intDigits.insert(intDigits.begin(), '1');
        }
    }
    const size_t nz = intDigits.find_first_not_of('0');
    intDigits.erase(0, nz == std::string::npos ? intDigits.size() : nz);
}

// The value rounded as roundedDecimalDigits rounds the shortest decimal that reads back as it.
void roundedDigits(double v, int decimals, std::string& intDigits, std::string& frac)
{
    const double whole = std::fabs(v);
    if (whole < 9007199254740992.0 && whole == std::trunc(whole)) {
        // A whole number (the usual amount or weight): its digits without a detour through text.
        char digits[20];
        int n = 0;
        for (quint64 u = quint64(whole); u; u /= 10)
            digits[n++] = char('0' + u % 10);
        intDigits.assign(std::make_reverse_iterator(digits + n), std::make_reverse_iterator(digits));
        frac.assign(size_t(decimals), '0');
        return;
    }
    std::string plain;
    AppendPlainMagnitude(whole, plain);
    roundedDecimalDigits(plain, decimals, intDigits, frac);
}

// Rounded digits placed as a number section places them.
void placeDigits(const NumberSection& sec, std::string& intDigits, std::string& frac, bool withMinus, FormatBuffer& out);

void formatDecimalSection(const NumberSection& sec, std::string_view digits, bool withMinus, FormatBuffer& out);

// A stored double under a number section: the decimal it stands for (its shortest text that reads
// back as it), so that a percent or a scaling comma moves the point of that decimal instead of
// multiplying a binary value.
void formatNumberSection(const NumberSection& sec, double v, bool withMinus, FormatBuffer& out)
{
    std::string intDigits, frac;
    if (sec.percent || sec.scale > 0) {
        std::string plain;
        AppendPlainMagnitude(v, plain);
        formatDecimalSection(sec, plain, withMinus, out);
        return;
    }
    roundedDigits(v, sec.decimals, intDigits, frac);
    placeDigits(sec, intDigits, frac, withMinus, out);
}

// A whole number's magnitude under a number section, every digit of it.
void formatIntegerSection(const NumberSection& sec, quint64 magnitude, bool withMinus, FormatBuffer& out)
{
    char digits[20];
    int n = 0;
    for (quint64 u = magnitude; u; u /= 10)
        digits[n++] = char('0' + u % 10);
    std::string intDigits(std::make_reverse_iterator(digits + n), std::make_reverse_iterator(digits));
    if (sec.percent || sec.scale > 0) {
        formatDecimalSection(sec, intDigits.empty() ? std::string_view("0") : std::string_view(intDigits), withMinus, out);
        return;
    }
    std::string frac(size_t(sec.decimals), '0');
    placeDigits(sec, intDigits, frac, withMinus, out);
}

// A decimal's digits ("1234.5", no sign) under a number section, every digit of it kept: the
// percent sign and the scaling commas move its point instead of multiplying a binary value.
void formatDecimalSection(const NumberSection& sec, std::string_view digits, bool withMinus, FormatBuffer& out)
{
    const size_t dot = digits.find('.');
    std::string all(digits.substr(0, dot));
    long long point = qsizetype(all.size()) + (sec.percent ? 2 : 0) - 3LL * sec.scale;
    if (dot != std::string_view::npos)
        all += digits.substr(dot + 1);
    if (point < 0) {
        all.insert(0, size_t(-point), '0');
        point = 0;
    }
    if (point > qsizetype(all.size()))
        all.append(size_t(point) - all.size(), '0');
    all.insert(size_t(point), 1, '.');
    std::string intDigits, frac;
    roundedDecimalDigits(all, sec.decimals, intDigits, frac);
    placeDigits(sec, intDigits, frac, withMinus, out);
}

void placeDigits(const NumberSection& sec, std::string& intDigits, std::string& frac, bool withMinus, FormatBuffer& out)
{
    while (int(frac.size()) > sec.requiredDecimals && frac.back() == '0')
        frac.pop_back();
    const bool zero = intDigits.empty() && frac.find_first_not_of('0') == std::string::npos;
    if (int(intDigits.size()) < sec.minIntDigits)
        intDigits.insert(0, size_t(sec.minIntDigits) - intDigits.size(), '0');

    const auto put = [&out](QStringView t) { out.append(t.data(), t.size()); };
    if (withMinus && !zero)
        out.append(u'-');
    const int intEnd = sec.pointAt < 0 ? int(sec.items.size()) : sec.pointAt;

    if (sec.grouping || sec.intPlaces == 0) {
        // Literals in front of the first placeholder, then all digits (grouped), then the rest.
        bool placed = false;
        for (int i = 0; i < intEnd; ++i) {
            const Item& it = sec.items[size_t(i)];
            if (it.kind == Kind::Literal) {
                put(it.literal);
                continue;
            }
            if (placed)
                continue;
            placed = true;
            const int n = int(intDigits.size());
            for (int d = 0; d < n; ++d) {
                out.append(QChar(intDigits[size_t(d)]));
                const int left = n - d - 1;
                if (sec.grouping && left > 0 && left % 3 == 0)
                    out.append(u',');
            }
        }
        if (!placed) {
            for (char d : intDigits)
                out.append(QChar(d));
        }
    } else {
        // Digits fill the placeholders from the right; literals between them stand as written;
        // digits beyond the placeholders stand at the first one.
        const int digits = int(intDigits.size());
        int place = 0;   // placeholders passed, from the left
        for (int i = 0; i < intEnd; ++i) {
            const Item& it = sec.items[size_t(i)];
            if (it.kind == Kind::Literal) {
                put(it.literal);
                continue;
            }
            if (place == 0)
                for (int k = 0; k < digits - sec.intPlaces; ++k)
                    out.append(QChar(intDigits[size_t(k)]));
            const int k = digits - sec.intPlaces + place;
            if (k >= 0)
                out.append(QChar(intDigits[size_t(k)]));
            ++place;
        }
    }

    if (sec.pointAt >= 0) {
        out.append(u'.');
        int f = 0;
        for (size_t i = size_t(sec.pointAt) + 1; i < sec.items.size(); ++i) {
            const Item& it = sec.items[i];
            if (it.kind == Kind::Literal)
                put(it.literal);
            else if (f < int(frac.size()))
                out.append(QChar(frac[size_t(f++)]));
        }
    }
}

// Built on the stack: a grid formats a column's every row, one string each.
QString formatNumberSection(const NumberSection& sec, double v, bool withMinus)
{
    FormatBuffer out;
    formatNumberSection(sec, v, withMinus, out);
    return QString(out.constData(), out.size());
}

// A decimal's magnitude ("1234.5") under the section its sign asks for: the third for zero, the
// second (without its own minus) for a negative value, else the first.
void formatDecimalSections(const std::vector<NumberSection>& secs, bool negative, std::string_view digits, FormatBuffer& out)
{
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    if (zero && secs.size() >= 3)
        formatDecimalSection(secs[2], "0", false, out);
    else if (negative && !zero && secs.size() >= 2)
        formatDecimalSection(secs[1], digits, false, out);
    else
        formatDecimalSection(secs[0], digits, negative && !zero, out);
}

QString formatTextSection(const TextSection& sec, QString text)
{
    if (sec.caseMode < 0)
        text = text.toLower();
    else if (sec.caseMode > 0)
        text = text.toUpper();
    std::vector<QString> parts(sec.items.size());
    const qsizetype n = text.size();
    int first = -1, last = -1;
    for (int i = 0; i < int(sec.items.size()); ++i) {
        if (sec.items[size_t(i)].kind == Kind::Literal) {
            parts[size_t(i)] = sec.items[size_t(i)].literal;
        } else {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (sec.leftToRight) {
        qsizetype t = 0;
        for (int i = 0; i < int(sec.items.size()); ++i) {
            const Kind k = sec.items[size_t(i)].kind;
            if (k == Kind::Literal)
                continue;
            if (t < n)
                parts[size_t(i)] = text[t++];
            else if (k == Kind::Text)
                parts[size_t(i)] = QStringLiteral(" ");
        }
        if (last >= 0 && t < n)
            parts[size_t(last)] += text.mid(t);
    } else {
        qsizetype t = n - 1;
        for (int i = int(sec.items.size()) - 1; i >= 0; --i) {
            const Kind k = sec.items[size_t(i)].kind;
            if (k == Kind::Literal)
                continue;
            if (t >= 0)
                parts[size_t(i)] = text[t--];
            else if (k == Kind::Text)
                parts[size_t(i)] = QStringLiteral(" ");
        }
        if (first >= 0 && t >= 0)
            parts[size_t(first)].prepend(text.left(t + 1));
    }
    QString out;
    for (const QString& p : parts)
        out += p;
    return out;
}
}

namespace {
// A date pattern ("yyyy-mm-dd", "yyyy/mm/dd", "hh:nn", "yyyy-mm-dd hh:nn") as Qt's date format:
// yyyy/yy year, mm month, dd day, hh hour, nn minute, ss second, anything else as it stands.
// Empty when the pattern is no date pattern.
QString datePatternFormat(const QString& pattern)
{
    const QString p = pattern.toLower();
    if (p.contains(u'#') || p.contains(u'0') || p.contains(u'@') || p.contains(u'&') || p.contains(u';'))
        return QString();
    if (!p.contains(QLatin1String("yy")) && !p.contains(QLatin1String("dd")) && !p.contains(QLatin1String("hh"))
        && !p.contains(QLatin1String("nn")))
        return QString();
    QString out;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            out += u'\'' + literal + u'\'';
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < p.size();) {
        auto take = [&](QLatin1String token, QLatin1String qt) {
            if (!p.mid(i).startsWith(token))
                return false;
            flush();
            out += qt;
            i += token.size();
            return true;
        };
        if (take(QLatin1String("yyyy"), QLatin1String("yyyy")) || take(QLatin1String("yy"), QLatin1String("yy"))
            || take(QLatin1String("mm"), QLatin1String("MM")) || take(QLatin1String("dd"), QLatin1String("dd"))
            || take(QLatin1String("hh"), QLatin1String("HH")) || take(QLatin1String("nn"), QLatin1String("mm"))
            || take(QLatin1String("ss"), QLatin1String("ss")))
            continue;
        literal += pattern[i];
        ++i;
    }
    flush();
    return out;
}

// A text that holds a date: a DATE's text, a day "yyyy-mm-dd" or a day "yyyymmdd".
QDateTime dateOfText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 19)
        return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (t.size() == 10)
        return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).startOfDay();
    if (t.size() == 8)
        return QDate::fromString(t, QStringLiteral("yyyyMMdd")).startOfDay();
    return QDateTime();
}
}

QString DateDisplayText(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

struct DisplayPattern::Data {
    QString pattern;
    QString dateFormat;                   // a date pattern in Qt's form
    bool text = false;
    std::vector<NumberSection> numbers;   // 1 to 4 sections
    std::vector<TextSection> texts;       // 1 or 2 sections
};

DisplayPattern::DisplayPattern(const QString& pattern)
{
    if (pattern.isEmpty())
        return;
    auto d = std::make_shared<Data>();
    d->pattern = pattern;
    d->dateFormat = datePatternFormat(pattern);
    if (!d->dateFormat.isEmpty()) {
        m_d = std::move(d);
        return;
    }
    const QStringList sections = splitSections(pattern);
    d->text = isTextSection(sections.first());
    for (const QString& s : sections) {
        if (d->text)
            d->texts.push_back(parseTextSection(s));
        else
            d->numbers.push_back(parseNumberSection(s));
    }
    m_d = std::move(d);
}

bool DisplayPattern::isTextPattern() const { return m_d && m_d->text; }
bool DisplayPattern::isNumberPattern() const { return m_d && !m_d->text && m_d->dateFormat.isEmpty(); }
QString DisplayPattern::pattern() const { return m_d ? m_d->pattern : QString(); }

QString DisplayPattern::format(double value) const
{
    if (!m_d || !m_d->dateFormat.isEmpty())
        return PlainNumberText(value);
    if (m_d->text)
        return format(PlainNumberText(value));
    const auto& secs = m_d->numbers;
    if (value == 0 && secs.size() >= 3)
        return formatNumberSection(secs[2], 0.0, false);
    if (value < 0 && secs.size() >= 2)
        return formatNumberSection(secs[1], -value, false);
    return formatNumberSection(secs[0], value, value < 0);
}

void DisplayPattern::formatTo(double value, FormatBuffer& out) const
{
    if (!m_d || m_d->text || !m_d->dateFormat.isEmpty()) {
        const QString t = format(value);
        out.append(t.constData(), t.size());
        return;
    }
    const auto& secs = m_d->numbers;
    if (value == 0 && secs.size() >= 3)
        formatNumberSection(secs[2], 0.0, false, out);
    else if (value < 0 && secs.size() >= 2)
        formatNumberSection(secs[1], -value, false, out);
    else
        formatNumberSection(secs[0], value, value < 0, out);
}

QString DisplayPattern::formatDecimal(const QString& plain) const
{
    if (!m_d || !m_d->dateFormat.isEmpty())
        return plain;
    if (m_d->text)
        return format(plain);
    const QByteArray latin = plain.toLatin1();
    const bool negative = latin.startsWith('-');
    const std::string_view digits(latin.constData() + (negative ? 1 : 0), size_t(latin.size() - (negative ? 1 : 0)));
    FormatBuffer out;
    formatDecimalSections(m_d->numbers, negative, digits, out);
    return QString(out.constData(), out.size());
}

void DisplayPattern::formatTo(qint64 value, FormatBuffer& out) const
{
    if (!m_d || m_d->text || !m_d->dateFormat.isEmpty()) {
        const QString t = format(value);
        out.append(t.constData(), t.size());
        return;
    }
    const auto& secs = m_d->numbers;
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    if (value == 0 && secs.size() >= 3)
        formatIntegerSection(secs[2], 0, false, out);
    else if (value < 0 && secs.size() >= 2)
        formatIntegerSection(secs[1], magnitude, false, out);
    else
        formatIntegerSection(secs[0], magnitude, value < 0, out);
}

QString DisplayPattern::format(qint64 value) const
{
    if (!m_d || !m_d->dateFormat.isEmpty())
        return QString::number(value);
    if (m_d->text)
        return format(QString::number(value));
    FormatBuffer out;
    formatTo(value, out);
    return QString(out.constData(), out.size());
}

void DisplayPattern::formatTo(const Decimal& value, FormatBuffer& out) const
{
    if (!m_d || m_d->text || !m_d->dateFormat.isEmpty()) {
        const QString t = format(value);
        out.append(t.constData(), t.size());
        return;
    }
    qint64 whole = 0;
    if (value.toInteger(&whole)) {   // most figures: the whole number's own way, on the stack
        formatTo(whole, out);
        return;
    }
    std::string digits;
    value.appendMagnitude(digits);
    formatDecimalSections(m_d->numbers, value.isNegative(), digits, out);
}

QString DisplayPattern::format(const Decimal& value) const
{
    if (!m_d || !m_d->dateFormat.isEmpty())
        return value.text();
    if (m_d->text)
        return format(value.text());
    FormatBuffer out;
    formatTo(value, out);
    return QString(out.constData(), out.size());
}

QString DisplayPattern::format(const QString& text) const
{
    if (!m_d)
        return text;
    if (!m_d->dateFormat.isEmpty()) {
        const QDateTime dt = dateOfText(text);
        return dt.isValid() ? dt.toString(m_d->dateFormat) : text;
    }
    if (m_d->text) {
        if (text.isEmpty() && m_d->texts.size() >= 2)
            return formatTextSection(m_d->texts[1], text);
        return formatTextSection(m_d->texts[0], text);
    }
    // A text that reads as a number is shown as the decimal it writes, every digit of it.
    ScannedNumber scanned;
    if (!scanned.scan(text))
        return text;
    FormatBuffer out;
    formatDecimalSections(m_d->numbers, scanned.negative(), scanned.digits(), out);
    return QString(out.constData(), out.size());
}

QString DisplayPattern::format(const QVariant& value) const
{
    if (value.isNull() || !value.isValid()) {
        if (m_d && !m_d->text && m_d->numbers.size() >= 4)
            return formatNumberSection(m_d->numbers[3], 0.0, false);
        return QString();
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return format(qint64(value.toLongLong()));
    case QMetaType::ULongLong:
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return format(qint64(value.toLongLong()));
        return format(value.toString());
    default:
        break;
    }
    if (IsNumberValue(value))
        return format(value.toDouble());
    switch (value.typeId()) {
    case QMetaType::QString:
        return format(value.toString());
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime dt = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        if (!m_d)
            return DateDisplayText(dt);
        if (!m_d->dateFormat.isEmpty())
            return dt.toString(m_d->dateFormat);
        return format(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    default:
        return format(value.toString());
    }
}

bool IsNumberValue(const QVariant& value)
{
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

QString FormatNumber(double value, const QString& pattern) { return DisplayPattern(pattern).format(value); }
QString FormatText(const QString& text, const QString& pattern) { return DisplayPattern(pattern).format(text); }
QString FormatValue(const QVariant& value, const QString& pattern) { return DisplayPattern(pattern).format(value); }

// ---------------------------------------------------------------------------------------------
// Exact figures

QString FormatDecimal(const Decimal& value, const QString& pattern) { return DisplayPattern(pattern).format(value); }

QVariant ExactNumberValue(QStringView text)
{
    Decimal d;
    if (Decimal::fromText(text, &d) != Decimal::Read::Number)
        return QVariant();
    qint64 n = 0;
    if (d.toInteger(&n))
        return qlonglong(n);
    return d.text();
}

Decimal FigureAt(const RecordSet& rs, int row, int col)
{
    Decimal d;
    return rs.decimalAt(row, col, &d) == Decimal::Read::Number ? d : Decimal();
}

Decimal FigureOf(const RecordSet& rs, int col) { return FigureAt(rs, rs.position(), col); }

Decimal FigureOf(const RecordSet& rs, const QString& field) { return FigureAt(rs, rs.position(), rs.fieldIndex(field)); }

void FigureTotal::add(const Decimal& figure)
{
    if (m_held && !m_total.add(figure))
        m_held = false;
}

void FigureTotal::addText(QStringView text)
{
    if (m_held && m_total.addText(text) == Decimal::Read::TooLong)
        m_held = false;
}

void FigureTotal::addValue(const QVariant& value)
{
    Decimal d;
    switch (Decimal::fromValue(value, &d)) {
    case Decimal::Read::Number: add(d); break;
    case Decimal::Read::TooLong: m_held = false; break;
    case Decimal::Read::NotNumber: break;
    }
}

void FigureTotal::addDouble(double value)
{
    Decimal d;
    if (Decimal::fromDouble(value, &d))
        add(d);
    else
        m_held = false;
}

void FigureTotal::addField(const RecordSet& rs, int row, int col)
{
    Decimal d;
    switch (rs.decimalAt(row, col, &d)) {
    case Decimal::Read::Number: add(d); break;
    case Decimal::Read::TooLong: m_held = false; break;
    case Decimal::Read::NotNumber: break;
    }
}

void FigureTotal::add(const FigureTotal& other)
{
    if (!other.m_held)
        m_held = false;
    else
        add(other.m_total);
}

void FigureTotal::subtract(const FigureTotal& other)
{
    if (!other.m_held)
        m_held = false;
    else
        add(other.m_total.negated());
}

void FigureTotal::multiply(const Decimal& factor)
{
    if (m_held && !m_total.multiply(factor))
        m_held = false;
}

void FigureTotal::divide(const Decimal& divisor, int places)
{
    if (m_held && !m_total.divide(divisor, places))
        m_held = false;
}

QString PercentText(const FigureTotal& part, const FigureTotal& whole, const QString& pattern)
{
    if (!part.held() || !whole.held() || whole.value().isZero())
        return QString();
    FigureTotal rate = part;
    rate.multiply(Decimal::fromInteger(100));
    rate.divide(whole.value());
    return rate.format(pattern);
}

void FigureTotal::roundTo(int places)
{
    if (m_held && !m_total.roundTo(places))
        m_held = false;
}

QString FigureTotal::format(const DisplayPattern& pattern) const
{
    return m_held ? pattern.format(m_total) : QStringLiteral("####");
}

QString FigureTotal::format(const QString& pattern) const { return format(DisplayPattern(pattern)); }
