#include "decimal.h"

#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {
using i128 = __int128;

// 10^0 .. 10^38.
struct Powers {
    i128 p[Decimal::kDigits + 1];
    constexpr Powers()
        : p()
    {
        i128 v = 1;
        for (int i = 0; i <= Decimal::kDigits; ++i) {
            p[i] = v;
            if (i < Decimal::kDigits)
                v *= 10;
        }
    }
};
constexpr Powers kPow;
constexpr i128 kLimit = kPow.p[Decimal::kDigits];   // every coefficient is below it in magnitude

// kScaleLimit.p[by]: the magnitude from which c * 10^by reaches 10^38 (no division on every add).
struct ScaleLimits {
    i128 p[Decimal::kDigits + 1];
    constexpr ScaleLimits()
        : p()
    {
        for (int i = 0; i <= Decimal::kDigits; ++i)
            p[i] = kLimit / kPow.p[i];
    }
};
constexpr ScaleLimits kScaleLimit;

inline i128 magnitude(i128 v) { return v < 0 ? -v : v; }

// The last digit of a magnitude, in 64-bit steps (2^64 ends in 6).
inline unsigned lastDigit(i128 m)
{
    const auto u = static_cast<unsigned __int128>(m);
    return unsigned((quint64(u >> 64) % 10 * 6 + quint64(u) % 10) % 10);
}

// c * 10^by, false when the result would reach 10^38.
bool scaleUp(i128 c, int by, i128* out)
{
    if (by == 0) {
        *out = c;
        return true;
    }
    if (by > Decimal::kDigits || magnitude(c) >= kScaleLimit.p[by])
        return c == 0 ? (*out = 0, true) : false;
    *out = c * kPow.p[by];
    return true;
}

// c / 10^by rounded half away from zero.
i128 scaleDown(i128 c, int by)
{
    if (by == 0)
        return c;
    if (by > Decimal::kDigits)
        return 0;
    const i128 d = kPow.p[by];
    i128 q = c / d;
    const i128 r = magnitude(c % d);
    if (r * 2 >= d)
        q += c < 0 ? -1 : 1;
    return q;
}

// n / b and its remainder, for a quotient known to stay below 2^64 (n below b * 2^64): one
// 128-by-64-bit division where the processor has it.
inline quint64 quotientBelow(unsigned __int128 n, quint64 b, quint64* rest)
{
#if defined(__x86_64__)
    quint64 q, r;
    asm("divq %4" : "=a"(q), "=d"(r) : "a"(quint64(n)), "d"(quint64(n >> 64)), "rm"(b));
    *rest = r;
    return q;
#else
    const quint64 q = quint64(n / b);
    *rest = quint64(n - (unsigned __int128)(q) * b);
    return q;
#endif
}

// The coefficient c of scale `from` at scale `to`: exact when `to` is the finer, rounded when it
// is the coarser; false when it no longer fits.
bool rescale(i128 c, int from, int to, i128* out)
{
    if (to >= from)
        return scaleUp(c, to - from, out);
    *out = scaleDown(c, from - to);
    return true;
}

// The units a number's text is read in: UTF-16 ones, or bytes each read as its Latin-1 character.
inline unsigned unitOf(QChar c) { return c.unicode(); }
inline unsigned unitOf(char c) { return static_cast<unsigned char>(c); }

inline bool isDigit(unsigned c) { return c >= '0' && c <= '9'; }

inline bool isBlank(unsigned c, ScannedNumber::Syntax syntax)
{
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        return true;
    return syntax == ScannedNumber::Syntax::Plain ? c == 0xA0 || c == 0x3000 : c == '\f' || c == '\v';
}

// The digits of 0 to 99, two by two.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The digits of v written backwards from `end`, two at a time; at least `least` of them (zeros in
// front where v has fewer). Returns where they start.
char* digitsBackwards(quint64 v, char* end, int least)
{
    char* p = end;
    while (v >= 100) {
        const unsigned pair = unsigned(v % 100) * 2;
        v /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (v >= 10) {
        *--p = kDigitPairs[v * 2 + 1];
        *--p = kDigitPairs[v * 2];
    } else {
        *--p = char('0' + v);
    }
    while (end - p < least)
        *--p = '0';
    return p;
}

// The magnitude's digits, no sign, at least one.
int coefficientDigits(i128 c, char* buf)
{
    unsigned __int128 u = c < 0 ? (unsigned __int128)(-(c + 1)) + 1 : (unsigned __int128)c;
    char tmp[40];
    char* const end = tmp + sizeof tmp;
    char* start;
    // A magnitude past 64 bits: its last 19 digits with one 128-bit division, then the rest (below
    // 10^19 as every coefficient is below 10^38) in 64-bit steps, as nearly every figure is.
    constexpr quint64 kNineteen = 10000000000000000000ULL;
    if (u > std::numeric_limits<quint64>::max()) {
        const unsigned __int128 high = u / kNineteen;
        start = digitsBackwards(quint64(high), digitsBackwards(quint64(u - high * kNineteen), end, 19), 1);
    } else {
        start = digitsBackwards(quint64(u), end, 1);
    }
    const int n = int(end - start);
    std::memcpy(buf, start, size_t(n));
    return n;
}
} // namespace

namespace {
// An exponent's sign and digits, the whole of [p, e); at most 999999 in size, far past every
// number.
template <typename Unit>
bool scanExponent(const Unit* p, const Unit* e, int* exponent)
{
    bool negative = false;
    if (p < e && (unitOf(*p) == '-' || unitOf(*p) == '+')) {
        negative = unitOf(*p) == '-';
        ++p;
    }
    if (p == e)
        return false;
    int x = 0;
    for (; p < e; ++p) {
        if (!isDigit(unitOf(*p)))
            return false;
        if (x < 100000)
            x = x * 10 + int(unitOf(*p) - '0');
    }
    *exponent = negative ? -x : x;
    return true;
}

// The digits and point of the number [p, e) writes, in `buf`; their count, or -1 for a text that
// is no number in the syntax.
template <typename Unit>
int scanNumberText(const Unit* p, const Unit* e, ScannedNumber::Syntax syntax, char* buf, bool* negative,
                   int* exponent)
{
    using Syntax = ScannedNumber::Syntax;
    while (p < e && isBlank(unitOf(*p), syntax))
        ++p;
    while (e > p && isBlank(unitOf(e[-1]), syntax))
        --e;
    *negative = false;
    *exponent = 0;
    if (p == e)
        return -1;
    int n = 0;
    if (unitOf(*p) == '-' || unitOf(*p) == '+') {
        *negative = unitOf(*p) == '-';
        ++p;
    }
    // Thousands separators stand in the whole part only, between groups of three digits, the first
    // group of one to three besides the zeros before it: "1,234,567", "0,012"; never "1,5",
    // "12,34,5" or "1,2345".
    bool sawDigit = false, sawPoint = false, grouped = false, digitInGroup = false;
    int group = 0;                            // the digits of the whole part's group that counts them
    for (; p < e; ++p) {
        const unsigned c = unitOf(*p);
        if (isDigit(c)) {
            buf[n++] = char(c);
            sawDigit = true;
            if (!sawPoint) {
                digitInGroup = true;
                if ((grouped || group > 0 || c != '0') && ++group > 3 && grouped)
                    return -1;
            }
        } else if (c == ',' && !sawPoint && syntax == Syntax::ServerGroups) {
            // a number format's group separators, anywhere before the point
        } else if (c == ',' && !sawPoint && syntax == Syntax::Plain && digitInGroup
                   && (grouped ? group == 3 : group <= 3)) {
            grouped = true;
            digitInGroup = false;
            group = 0;
        } else if (c == '.' && !sawPoint && !(grouped && group != 3)) {
            buf[n++] = '.';
            sawPoint = true;
        } else if ((c == 'e' || c == 'E') && syntax != Syntax::Plain && sawDigit) {
            return scanExponent(p + 1, e, exponent) ? n : -1;
        } else {
            return -1;
        }
    }
    if (grouped && !sawPoint && group != 3)
        return -1;
    return sawDigit ? n : -1;
}
} // namespace

bool ScannedNumber::scan(QStringView text, Syntax syntax)
{
    m_buf = m_small;
    if (text.size() > qsizetype(sizeof m_small) - 8) {
        m_big.resize(size_t(text.size()) + 2);
        m_buf = m_big.data();
    }
    m_size = scanNumberText(text.data(), text.data() + text.size(), syntax, m_buf, &m_negative, &m_exponent);
    return m_size >= 0;
}

bool ScannedNumber::scan(std::string_view text, Syntax syntax)
{
    m_buf = m_small;
    if (text.size() > sizeof m_small - 8) {
        m_big.resize(text.size() + 2);
        m_buf = m_big.data();
    }
    m_size = scanNumberText(text.data(), text.data() + text.size(), syntax, m_buf, &m_negative, &m_exponent);
    return m_size >= 0;
}

std::string_view ScannedNumber::whole() const
{
    std::string_view s = digits();
    s = s.substr(0, s.find('.'));
    while (!s.empty() && s.front() == '0')
        s.remove_prefix(1);
    return s;
}

std::string_view ScannedNumber::fraction() const
{
    const std::string_view s = digits();
    const size_t point = s.find('.');
    std::string_view f = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    while (!f.empty() && f.back() == '0')
        f.remove_suffix(1);
    return f;
}

namespace {
// The double nearest to 0.<digits> * 10^point, the digits without a sign (an infinity past the
// doubles, zero below them).
double nearestDouble(bool negative, std::string_view digits, long long point)
{
    if (digits.empty())
        return 0.0;
    std::string text;
    text.reserve(digits.size() + 28);
    if (negative)
        text += '-';
    text += "0.";
    text += digits;
    text += 'e';
    text += std::to_string(point);
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        v = point > 0 ? HUGE_VAL : 0.0;
    return negative && v > 0 ? -v : negative && v == 0 ? -0.0 : v;
}
} // namespace

int ScannedNumber::appendDigits(std::string& out) const
{
    const std::string_view whole = this->whole();
    std::string_view fraction = this->fraction();
    int point = int(whole.size()) + m_exponent;
    if (whole.empty()) {
        const size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
        fraction.remove_prefix(zeros);
        point -= int(zeros);
    }
    const size_t start = out.size();
    out += whole;
    out += fraction;
    while (out.size() > start && out.back() == '0')
        out.pop_back();
    return out.size() == start ? 0 : point;
}

double ScannedNumber::toDouble() const
{
    std::string digits;
    const int point = appendDigits(digits);
    return nearestDouble(m_negative, digits, point);
}

void AppendPlainMagnitude(double value, std::string& out)
{
    value = std::fabs(value);
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "nan" : "inf";
        return;
    }
    if (value < 9007199254740992.0 && value == std::trunc(value)) {
        // A whole number a double holds exactly (nearly every stored figure) is its own digits.
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, quint64(value));
        out.append(buf, r.ptr);
        return;
    }
    // The shortest digits that read back as the double, "d.ddde+xx", written out: a fixed
    // notation's shortest text of a large number would be the binary value's own digits.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, size_t(r.ptr - buf));
    const size_t e = text.find('e');
    int exponent = 0;
    const char* x = buf + e + 1;
    if (*x == '+')
        ++x;
    std::from_chars(x, r.ptr, exponent);
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    const int n = int(digits.size());
    if (exponent >= n - 1) {
        out += digits;
        out.append(size_t(exponent - (n - 1)), '0');
    } else if (exponent >= 0) {
        out.append(digits, 0, size_t(exponent + 1));
        out += '.';
        out.append(digits, size_t(exponent + 1), std::string::npos);
    } else {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    }
}

QString PlainNumberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    std::string s;
    if (value < 0)
        s += '-';
    AppendPlainMagnitude(value, s);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

Decimal Decimal::fromInteger(qint64 value)
{
    Decimal d;
    d.m_coef = value;
    return d;
}

bool Decimal::fromOtherDouble(double value, Decimal* out)
{
    if (!std::isfinite(value))
        return false;
    if (value == 0) {
        *out = Decimal();
        return true;
    }
    // A figure below 10^9 of up to six decimals, as nearly every stored amount and weight is: the
    // fewest decimals k whose nearest whole r of value * 10^k reads back as it (r / 10^k is then
    // the shortest decimal of the double, as the general way below finds it).
    if (std::fabs(value) < 1e9) {
        static constexpr double kScale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
        static constexpr double kRoundWhole = 6755399441055744.0;   // 1.5 * 2^52
        for (int k = 1; k <= 6; ++k) {
            const double t = value * kScale[k];
            const double r = (t + kRoundWhole) - kRoundWhole;   // t to the nearest whole (|t| < 2^51)
            if (r / kScale[k] == value) {
                out->m_coef = qint64(r);
                out->m_scale = k;
                return true;
            }
        }
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    // "-d.ddddde+xx": the digits, then the exponent.
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    i128 coef = 0;
    int digits = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') {
            coef = coef * 10 + (*p - '0');
            ++digits;
        }
    // The exponent ends where the text does: the buffer holds no terminating zero.
    int exponent = 0;
    const char* e = p + 1;
    const bool minus = e < r.ptr && *e == '-';
    if (e < r.ptr && (*e == '-' || *e == '+'))
        ++e;
    std::from_chars(e, r.ptr, exponent);
    if (minus)
        exponent = -exponent;
    int scale = digits - 1 - exponent;
    if (scale < 0) {
        if (!scaleUp(coef, -scale, &coef))
            return false;
        scale = 0;
    }
    if (scale > kMaxScale)
        return false;
    out->m_coef = negative ? -coef : coef;
    out->m_scale = scale;
    return true;
}

Decimal::Read Decimal::fromText(QStringView text, Decimal* out)
{
    ScannedNumber scanned;
    if (!scanned.scan(text))
        return Read::NotNumber;
    return fromPlainScan(scanned, out);
}

Decimal::Read Decimal::fromLatin1(std::string_view text, Decimal* out)
{
    ScannedNumber scanned;
    if (!scanned.scan(text))
        return Read::NotNumber;
    return fromPlainScan(scanned, out);
}

Decimal::Read Decimal::fromPlainScan(const ScannedNumber& scanned, Decimal* out)
{
    const char* buf = scanned.digits().data();
    const int n = int(scanned.digits().size());
    const bool negative = scanned.negative();
    int point = n;
    for (int i = 0; i < n; ++i)
        if (buf[i] == '.') {
            point = i;
            break;
        }
    int begin = 0;
    while (begin < point && buf[begin] == '0')
        ++begin;
    int end = n;   // one past the last digit of the fraction kept
    if (point < n) {
        while (end > point + 1 && buf[end - 1] == '0')
            --end;
        if (end == point + 1)
            end = point;
    }
    const int scale = end > point ? end - point - 1 : 0;
    if (scale > kMaxScale)
        return Read::TooLong;
    i128 coef = 0;
    int significant = 0;
    for (int i = begin; i < end; ++i) {
        if (buf[i] == '.')
            continue;
        if (coef == 0 && buf[i] == '0')
            continue;
        if (++significant > kDigits)
            return Read::TooLong;
        coef = coef * 10 + (buf[i] - '0');
    }
    out->m_coef = negative ? -coef : coef;
    out->m_scale = scale;
    return Read::Number;
}

void Decimal::digitsOf(const ScannedNumber& number, Decimal* digits, int* power)
{
    std::string all;
    const int point = number.appendDigits(all);
    const size_t kept = std::min(all.size(), size_t(kDigits));
    i128 coef = 0;
    for (size_t i = 0; i < kept; ++i)
        coef = coef * 10 + (all[i] - '0');
    int place = point - int(kept);   // the power of ten of the last digit kept
    if (kept < all.size() && all[kept] >= '5')
        ++coef;   // 99..9 (38 nines) rounded up is 10^38, 1 below
    while (coef != 0 && coef % 10 == 0) {
        coef /= 10;
        ++place;
    }
    digits->m_coef = number.negative() ? -coef : coef;
    digits->m_scale = 0;
    *power = coef == 0 ? 0 : place;
}

bool Decimal::digitsOf(double value, int significant, Decimal* digits, int* power)
{
    if (!std::isfinite(value))
        return false;
    *digits = Decimal();
    *power = 0;
    if (value == 0)
        return true;
    char buf[64];
    const double a = std::fabs(value);
    const auto r = significant > 0
                       ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, qMin(significant, kDigits) - 1)
                       : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    // "d.ddde+xx": the digits, then the exponent of the first.
    i128 coef = 0;
    int count = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') {
            coef = coef * 10 + (*p - '0');
            ++count;
        }
    int exponent = 0;
    if (p < r.ptr)
        std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    int place = exponent - (count - 1);
    while (coef % 10 == 0) {
        coef /= 10;
        ++place;
    }
    digits->m_coef = value < 0 ? -coef : coef;
    *power = place;
    return true;
}

bool Decimal::fromDigits(const Decimal& digits, int power, Decimal* out)
{
    i128 c = digits.m_coef;
    if (c == 0) {
        *out = Decimal();
        return true;
    }
    long long scale = (long long)digits.m_scale - power;
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    if (scale > kMaxScale)
        return false;
    if (scale < 0) {
        if (-scale > kDigits || !scaleUp(c, int(-scale), &c))
            return false;
        scale = 0;
    }
    out->m_coef = c;
    out->m_scale = int(scale);
    return true;
}

double Decimal::toDouble(const Decimal& digits, int power)
{
    std::string d;
    const int point = digits.appendDigits(d);
    return nearestDouble(digits.isNegative(), d, (long long)point + power);
}

Decimal::Read Decimal::fromValue(const QVariant& value, Decimal* out)
{
    if (value.isNull() || !value.isValid())
        return Read::NotNumber;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        *out = fromInteger(value.toLongLong());
        return Read::Number;
    case QMetaType::ULongLong:
        return fromText(value.toString(), out);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble(), out) ? Read::Number : Read::TooLong;
    case QMetaType::QString:
        return fromText(value.toString(), out);
    default:
        return Read::NotNumber;
    }
}

bool Decimal::addScaled(const Decimal& other)
{
    if (other.m_coef == 0)
        return true;
    if (m_coef == 0) {
        *this = other;
        return true;
    }
    // Of opposite signs, the two may take away each other's leading digits: the difference is
    // worked out whole before it is rounded. Where both fit at the finer scale, so does their
    // difference, which is no larger than either.
    if ((m_coef < 0) != (other.m_coef < 0)) {
        i128 a, b;
        const int s = qMax(m_scale, other.m_scale);
        if (!rescale(m_coef, m_scale, s, &a) || !rescale(other.m_coef, other.m_scale, s, &b))
            return addApart(other);
        m_coef = a + b;
        m_scale = m_coef == 0 ? 0 : s;
        return true;
    }
    // At the finer of the two scales when the sum fits there, else rounded to fewer decimals.
    for (int s = qMax(m_scale, other.m_scale); s >= 0; --s) {
        i128 a, b, sum;
        if (!rescale(m_coef, m_scale, s, &a) || !rescale(other.m_coef, other.m_scale, s, &b))
            continue;
        if (__builtin_add_overflow(a, b, &sum) || magnitude(sum) >= kLimit)
            continue;
        m_coef = sum;
        m_scale = sum == 0 ? 0 : s;
        return true;
    }
    return false;
}

bool Decimal::addApart(const Decimal& other)
{
    // Each magnitude's digits at the finer scale, lowest first: at most 38 whole digits and 80
    // decimals.
    constexpr int kPlaces = kDigits + kMaxScale + 1;
    const int scale = qMax(m_scale, other.m_scale);
    signed char x[kPlaces] = {}, y[kPlaces] = {};
    const auto place = [scale](const Decimal& d, signed char* into) {
        char buf[40];
        const int n = coefficientDigits(d.m_coef, buf);
        const int low = scale - d.m_scale;
        for (int i = 0; i < n; ++i)
            into[low + i] = static_cast<signed char>(buf[n - 1 - i] - '0');
    };
    place(*this, x);
    place(other, y);
    // The smaller magnitude taken from the larger, which gives the sign.
    int cmp = 0;
    for (int i = kPlaces - 1; i >= 0 && cmp == 0; --i)
        cmp = x[i] < y[i] ? -1 : x[i] > y[i] ? 1 : 0;
    if (cmp == 0) {
        *this = Decimal();
        return true;
    }
    const bool negative = cmp > 0 ? m_coef < 0 : other.m_coef < 0;
    const signed char* big = cmp > 0 ? x : y;
    const signed char* small = cmp > 0 ? y : x;
    signed char r[kPlaces + 1] = {};
    int borrow = 0;
    for (int i = 0; i < kPlaces; ++i) {
        int d = big[i] - small[i] - borrow;
        borrow = d < 0;
        r[i] = static_cast<signed char>(d + (borrow ? 10 : 0));
    }
    int top = kPlaces - 1;
    while (r[top] == 0)
        --top;
    // 38 significant digits, the first one dropped rounding half away from zero.
    int low = qMax(0, top - (kDigits - 1));
    if (low > 0 && r[low - 1] >= 5) {
        int i = low;
        while (r[i] == 9)
            r[i++] = 0;
        ++r[i];
        if (i > top) {
            top = i;
            low = qMax(low, top - (kDigits - 1));
        }
    }
    if (top - scale >= kDigits)
        return false;
    i128 coef = 0;
    for (int i = top; i >= low; --i)
        coef = coef * 10 + r[i];
    m_coef = negative ? -coef : coef;
    m_scale = coef == 0 ? 0 : scale - low;
    return true;
}

bool Decimal::subtract(const Decimal& other) { return add(other.negated()); }

Decimal::Read Decimal::addText(QStringView text)
{
    Decimal d;
    const Read read = fromText(text, &d);
    if (read != Read::Number)
        return read;
    return add(d) ? Read::Number : Read::TooLong;
}

bool Decimal::multiply(const Decimal& other)
{
    if (m_coef == 0 || other.m_coef == 0) {
        *this = Decimal();
        return true;
    }
    i128 product;
    if (__builtin_mul_overflow(m_coef, other.m_coef, &product) || product == i128((unsigned __int128)1 << 127))
        return multiplyWide(other);
    int scale = m_scale + other.m_scale;
    // The digits past 38 (or past 80 decimals) are rounded off the fraction; a whole part of more
    // than 38 digits is not held.
    int drop = scale > kMaxScale ? scale - kMaxScale : 0;
    while (drop < scale && drop <= kDigits && magnitude(product) / kPow.p[drop] >= kLimit)
        ++drop;
    if (drop > 0) {
        product = scaleDown(product, drop);
        scale -= drop;
        if (magnitude(product) >= kLimit && scale > 0) {   // 99..9.5 rounded up to 10^38
            product /= 10;
            --scale;
        }
    }
    if (magnitude(product) >= kLimit)
        return false;
    m_coef = product;
    m_scale = product == 0 ? 0 : scale;
    return true;
}

bool Decimal::multiplyWide(const Decimal& other)
{
    using u128 = unsigned __int128;
    using u64 = quint64;
    // The product of the magnitudes in four 64-bit limbs, lowest first.
    const u128 a = u128(magnitude(m_coef)), b = u128(magnitude(other.m_coef));
    const u64 a0 = u64(a), a1 = u64(a >> 64), b0 = u64(b), b1 = u64(b >> 64);
    u64 limb[4] = {0, 0, 0, 0};
    const auto addAt = [&limb](int at, u128 v) {
        for (int i = at; i < 4 && v != 0; ++i) {
            const u128 sum = u128(limb[i]) + u64(v);
            limb[i] = u64(sum);
            v = (v >> 64) + (sum >> 64);
        }
    };
    addAt(0, u128(a0) * b0);
    addAt(1, u128(a0) * b1);
    addAt(1, u128(a1) * b0);
    addAt(2, u128(a1) * b1);
    // The digits past 38 dropped from the right, the last one dropped deciding the rounding.
    const auto dropDigit = [&limb] {
        u128 rest = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = (rest << 64) | limb[i];
            limb[i] = u64(cur / 10);
            rest = cur % 10;
        }
        return int(rest);
    };
    const auto low = [&limb] { return (u128(limb[1]) << 64) | limb[0]; };
    int scale = m_scale + other.m_scale;
    int last = 0;
    while (limb[3] != 0 || limb[2] != 0 || low() >= u128(kLimit) || scale > kMaxScale) {
        last = dropDigit();
        --scale;
    }
    u128 coef = low();
    if (last >= 5 && ++coef >= u128(kLimit)) {
        coef /= 10;
        --scale;
    }
    if (scale < 0)
        return false;
    const bool negative = (m_coef < 0) != (other.m_coef < 0);
    m_coef = negative ? -i128(coef) : i128(coef);
    m_scale = coef == 0 ? 0 : scale;
    return true;
}

bool Decimal::remainder(const Decimal& divisor)
{
    if (divisor.m_coef == 0)
        return false;
    if (m_coef == 0)
        return true;
    const int scale = qMax(m_scale, divisor.m_scale);
    i128 b;
    // A divisor too large at this one's finer scale is larger than this one: nothing is taken out.
    if (!scaleUp(divisor.m_coef, scale - divisor.m_scale, &b))
        return true;
    using u128 = unsigned __int128;
    const u128 ub = u128(magnitude(b));
    i128 a;
    u128 rest;
    if (scaleUp(m_coef, scale - m_scale, &a)) {
        rest = u128(magnitude(a)) % ub;
    } else {
        // (c * 10^k) mod b one power of ten at a time, each step's ten times summed below 2 * b.
        rest = u128(magnitude(m_coef)) % ub;
        for (int k = scale - m_scale; k > 0; --k) {
            u128 acc = 0;
            for (int i = 0; i < 10; ++i) {
                acc += rest;
                if (acc >= ub)
                    acc -= ub;
            }
            rest = acc;
        }
    }
    m_coef = m_coef < 0 ? -i128(rest) : i128(rest);
    m_scale = rest == 0 ? 0 : scale;
    return true;
}

bool Decimal::divide(const Decimal& divisor, int places)
{
    if (divisor.m_coef == 0)
        return false;
    places = qBound(0, places, kMaxScale);
    using u128 = unsigned __int128;
    const u128 b = u128(magnitude(divisor.m_coef));
    u128 coef = u128(magnitude(m_coef)) / b;   // the quotient's digits so far, below 10^38
    u128 rest = u128(magnitude(m_coef)) % b;   // and what is left of the dividend, below b
    // The next digit of the quotient: 10 * rest over b, summed in steps that stay below 2 * b
    // (10 * rest itself may pass 128 bits).
    const auto nextDigit = [&rest, b] {
        u128 acc = 0;
        int digit = 0;
        for (int i = 0; i < 10; ++i) {
            acc += rest;
            if (acc >= b) {
                acc -= b;
                ++digit;
            }
        }
        rest = acc;
        return digit;
    };
    const u128 limit = u128(kLimit);
    // The quotient is coef * 10^-scale, with rest / b of a unit of its last place to come.
    int scale = m_scale - divisor.m_scale;
    while (scale < 0) {   // digits of the whole part still to come
        coef = coef * 10 + u128(nextDigit());
        ++scale;
        if (coef >= limit)
            return false;
    }
    if (scale > places) {
        // The dividend has more decimals than are asked for: its own digits are rounded (what
        // rest stands for lies below the first digit dropped).
        Decimal d;
        d.m_coef = (m_coef < 0) != (divisor.m_coef < 0) ? -i128(coef) : i128(coef);
        d.m_scale = scale;
        if (!d.roundTo(places))
            return false;
        *this = d;
        return true;
    }
    if (b <= u128(std::numeric_limits<quint64>::max())) {
        // A divisor within 64 bits: up to 19 digits at a time with one 128-bit division (the rest
        // times 10^19 stays within 128 bits), as many as the digit loop below adds: up to the 38th
        // significant digit or the places asked for, and none after the rest runs out.
        while (rest != 0 && scale < places && coef < limit / 10) {
            int digits = 0;
            while (coef >= u128(kPow.p[digits]))
                ++digits;
            const int k = std::min({19, places - scale, kDigits - digits});
            quint64 left;
            quint64 q = quotientBelow(rest * u128(kPow.p[k]), quint64(b), &left);   // below 10^k
            rest = left;
            int taken = k;
            if (rest == 0) {
                // The quotient ended: its zeros at the end dropped, by halves of what is left.
                for (const int step : {16, 8, 4, 2, 1})
                    while (taken >= step && q % quint64(kPow.p[step]) == 0) {
                        q /= quint64(kPow.p[step]);
                        taken -= step;
                    }
            }
            coef = coef * u128(kPow.p[taken]) + q;
            scale += taken;
        }
    }
    while (rest != 0 && scale < places && coef < limit / 10) {
        coef = coef * 10 + u128(nextDigit());
        ++scale;
    }
    if (rest != 0 && nextDigit() >= 5) {
        ++coef;
        if (coef >= limit) {   // 99..9 rounded up to 10^38: one decimal fewer
            if (scale == 0)
                return false;
            coef /= 10;
            --scale;
        }
    }
    const bool negative = (m_coef < 0) != (divisor.m_coef < 0);
    m_coef = negative ? -i128(coef) : i128(coef);
    m_scale = coef == 0 ? 0 : scale;
    return true;
}

bool Decimal::movePoint(int places)
{
    if (m_coef == 0 || places == 0)
        return true;
    i128 c = m_coef;
    int scale = m_scale - places;
    if (scale > kMaxScale) {
        c = scaleDown(c, scale - kMaxScale);
        scale = kMaxScale;
    } else if (scale < 0) {
        if (!scaleUp(c, -scale, &c))
            return false;
        scale = 0;
    }
    m_coef = c;
    m_scale = c == 0 ? 0 : scale;
    return true;
}

bool Decimal::roundTo(int places, Rounding rounding)
{
    if (places >= m_scale || m_coef == 0)
        return true;
    const int drop = m_scale - places;   // digits dropped off the right
    i128 q = 0, r = m_coef;              // quotient and remainder of m_coef / 10^drop
    int half = 1;                        // the remainder against half of 10^drop: -1, 0 or 1
    if (drop <= kDigits) {
        const i128 d = kPow.p[drop];
        q = m_coef / d;
        r = m_coef % d;
        // The remainder against what is left of 10^drop above it (twice the remainder may pass
        // 128 bits when 38 digits are dropped).
        const i128 rest = magnitude(r), above = d - rest;
        half = rest < above ? -1 : rest > above ? 1 : 0;
    } else {
        half = -1;   // |m_coef| < 10^38 <= 10^drop / 10
    }
    const int sign = m_coef < 0 ? -1 : 1;
    bool away = false;   // the quotient moves one away from zero
    if (r != 0) {
        switch (rounding) {
        case Rounding::HalfAwayFromZero: away = half >= 0; break;
        case Rounding::HalfEven: away = half > 0 || (half == 0 && q % 2 != 0); break;
        case Rounding::Floor: away = sign < 0; break;
        case Rounding::Ceiling: away = sign > 0; break;
        case Rounding::TowardZero: break;
        }
    }
    if (away)
        q += sign;
    int scale = places;
    if (places < 0) {
        if (!scaleUp(q, -places, &q))
            return false;
        scale = 0;
    }
    if (magnitude(q) >= kLimit)
        return false;
    m_coef = q;
    m_scale = q == 0 ? 0 : scale;
    return true;
}

Decimal Decimal::negated() const
{
    Decimal d = *this;
    d.m_coef = -d.m_coef;
    return d;
}

int Decimal::compareScaled(const Decimal& other) const
{
    const int sa = m_coef < 0 ? -1 : m_coef > 0;
    const int sb = other.m_coef < 0 ? -1 : other.m_coef > 0;
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    i128 a = m_coef, b = other.m_coef;
    if (m_scale < other.m_scale && !scaleUp(m_coef, other.m_scale - m_scale, &a))
        return sa;   // this one's magnitude is past every coefficient of the finer scale
    if (other.m_scale < m_scale && !scaleUp(other.m_coef, m_scale - other.m_scale, &b))
        return -sa;
    return a < b ? -1 : a > b ? 1 : 0;
}

void Decimal::appendMagnitude(std::string& out) const
{
    char buf[48];
    int n = coefficientDigits(m_coef, buf);
    if (m_scale == 0) {
        out.append(buf, size_t(n));
        return;
    }
    int end = n;
    int scale = m_scale;
    while (scale > 0 && buf[end - 1] == '0') {
        --end;
        --scale;
    }
    if (scale == 0) {
        out.append(buf, size_t(end));
        return;
    }
    if (end <= scale) {
        out += "0.";
        out.append(size_t(scale - end), '0');
        out.append(buf, size_t(end));
    } else {
        out.append(buf, size_t(end - scale));
        out += '.';
        out.append(buf + end - scale, size_t(scale));
    }
}

int Decimal::appendDigits(std::string& out) const
{
    if (m_coef == 0)
        return 0;
    char buf[48];
    const int n = coefficientDigits(m_coef, buf);
    int end = n;
    while (buf[end - 1] == '0')
        --end;
    out.append(buf, size_t(end));
    return n - m_scale;
}

QString Decimal::text() const
{
    std::string s;
    if (m_coef < 0)
        s += '-';
    appendMagnitude(s);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool Decimal::toInteger(qint64* out) const
{
    if (m_scale > 0 && lastDigit(magnitude(m_coef)) != 0)
        return false;
    i128 c = m_coef;
    for (int s = m_scale; s > 0; --s) {
        if (c % 10 != 0)
            return false;
        c /= 10;
    }
    if (c > i128(std::numeric_limits<qint64>::max()) || c < i128(std::numeric_limits<qint64>::min()))
        return false;
    *out = qint64(c);
    return true;
}

int Decimal::significantDigits() const
{
    if (m_coef == 0)
        return 0;
    i128 c = magnitude(m_coef);
    while (lastDigit(c) == 0)
        c /= 10;
    int n = c >= kPow.p[19] ? 20 : 1;
    while (n <= kDigits && c >= kPow.p[n])
        ++n;
    return n;
}

bool Decimal::toExactDouble(double* out) const
{
    // Up to 15 significant digits (below 2^53) over a power of ten a double holds exactly: one
    // correctly rounded division, and a decimal of 15 digits is read back from its nearest double.
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (magnitude(m_coef) < kPow.p[15] && m_scale <= 22) {
        *out = double(qint64(m_coef)) / kTens[m_scale];
        return true;
    }
    if (significantDigits() > 17)
        return false;
    const double d = toDouble();
    Decimal back;
    if (!fromDouble(d, &back) || back != *this)
        return false;
    *out = d;
    return true;
}

double Decimal::toDouble() const
{
    std::string s;
    if (m_coef < 0)
        s += '-';
    appendMagnitude(s);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
