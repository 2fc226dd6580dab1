/*
 * Gives an SQLite connection the functions, operators and decimal arithmetic of an Oracle server,
 * so that statements written for the server run on SQLite. prepareConnection sets the connection's
 * switches, fills a one-row dual table and registers the handlers of kFunctions, then sum and avg.
 * Handlers of dates read their text into Civil; handlers of numbers work on Dec (decimal digits)
 * or Fx (a 128-bit decimal) instead of on doubles. They answer through shared result helpers,
 * which also raise the server's errors. The clock behind sysdate is shared state under a mutex and
 * can be set and cleared from outside.
 */
#include "sqlite_oracle.h"

#include "dbfunctions.h"

#include <sqlite3.h>

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

// Oracle keeps '' and NULL the same; SQLite does not. Every function here therefore treats empty
// text as NULL on input and answers NULL wherever Oracle's answer would be the empty text.
// Dates are ISO text 'yyyy-mm-dd hh:mm:ss' and are handled with plain integer arithmetic, since
// these functions run on every row of large results.

namespace OracleSqlite {

namespace {

// ---------------------------------------------------------------------------------------------
// Clock

std::atomic<bool> g_clockSet{false};
// Guards g_clock, which cannot be read in one step. g_clockSet is looked at first without the
// lock, so that a program with no clock set pays for no locking.
QMutex g_clockMutex;
QDateTime g_clock;

// ---------------------------------------------------------------------------------------------
// Calendar arithmetic

struct Civil {
    // Month and day count from 1, so a default Civil is no valid date and validCivil rejects it. A
    // time that was not given stays at midnight through the zeros.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

constexpr bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table directly; validCivil and parseDate test the month
// before the day for that reason.
int daysInMonth(int y, int m)
{
    static const int t[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : t[m - 1];
}

int daysInYear(int y) { return isLeap(y) ? 366 : 365; }

// Days before the first of each month in a common year. From March on a leap year adds one, which
// dayOfYear and fromDayOfYear do themselves: 1 March 2024 is 59 + 1 + 1 = day 61.
const int kMonthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int dayOfYear(int y, int m, int d) { return kMonthStart[m - 1] + d + (m > 2 && isLeap(y) ? 1 : 0); }

void fromDayOfYear(int y, int ddd, int& m, int& d)
{
    // Walks back from December while the day lies at or before the month's start. Day 60 of 2024:
    // March starts after 59 + 1 = 60 days, so the walk goes on to February, and 60 - 31 gives the
    // 29th. The caller checks that ddd lies within the year.
    m = 12;
    while (m > 1 && ddd <= kMonthStart[m - 1] + (m > 2 && isLeap(y) ? 1 : 0))
        --m;
    d = ddd - kMonthStart[m - 1] - (m > 2 && isLeap(y) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(int y, int m, int d)
{
    // Years are counted from March, so the leap day falls at the end of a year and needs no case
    // of its own; January and February belong to the year before. 1 January 1970 becomes year
    // 1969, era 4, yoe 369, doy 306, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // An era is a block of 400 years or 146097 days. Subtracting 399 makes the division round down
    // for negative years, where C++ would round toward zero, and so keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d)
{
    // The inverse of daysFromCivil: the same shift to a count that begins on 1 March of year 0,
    // from which era, year, month and day are split off in turn.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days counted so far, so that what remains divides into years of 365 days.
    // Without these corrections the last day of a leap year would be taken for the first day of
    // the next.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March (0) to February (11). 153 is the length of five months running
    // from March, after which the pattern of 31 and 30 days repeats.
    const long long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// 0 = Sunday.
int weekday(int y, int m, int d)
{
    const long long z = daysFromCivil(y, m, d);
    // Day 0, 1 January 1970, was a Thursday, hence the 4. Adding 7 before the second remainder
    // keeps days before 1970 from giving a negative weekday.
    return int(((z + 4) % 7 + 7) % 7);
}

// Oracle's Julian day ('J') of 1970-01-01.
constexpr long long kJulian1970 = 2440588;

// The month is tested before the day because daysInMonth needs a month of 1 to 12. The years are
// those that the four digits of writeDate can show.
bool validCivil(const Civil& c)
{
    return c.y >= 1 && c.y <= 9999 && c.mo >= 1 && c.mo <= 12 && c.d >= 1 && c.d <= daysInMonth(c.y, c.mo)
        && c.h >= 0 && c.h <= 23 && c.mi >= 0 && c.mi <= 59 && c.s >= 0 && c.s <= 59;
}

Civil civilOf(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    Civil c;
    c.y = d.year();
    c.mo = d.month();
    c.d = d.day();
    c.h = tm.hour();
    c.mi = tm.minute();
    c.s = tm.second();
    return c;
}

// The clock as calendar fields. The machine's clock goes through the time zone once a second
// only: sysdate is evaluated on every row.
Civil clockNow()
{
    // A clock set by setClock bypasses the cache, so a change of it shows at once. The cache is
    // kept per thread and needs no lock; its first key is a second the machine's clock does not
    // give, which forces the first read.
    if (g_clockSet.load())
        return civilOf(now());
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local Civil cached;
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second != cachedSecond) {
        cached = civilOf(QDateTime::fromSecsSinceEpoch(second));
        cachedSecond = second;
    }
    return cached;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAsciiAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

int digits2(const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }
bool allDigits(const char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (!isDigit(p[i]))
            return false;
    return true;
}

// 'yyyy-mm-dd', optionally followed by ' hh:mi[:ss[.fff]]' (or 'T' instead of the blank).
bool parseIso(std::string_view s, Civil& c)
{
    const char* p = s.data();
    const size_t n = s.size();
    // The length test comes first, so the fixed positions after it lie inside the text. Accepted
    // are 10 characters, 16 with hours and minutes, 19 with seconds, and more when a point and
    // digits follow.
    if (n < 10 || !allDigits(p, 4) || p[4] != '-' || !allDigits(p + 5, 2) || p[7] != '-' || !allDigits(p + 8, 2))
        return false;
    c = Civil{};
    c.y = digits2(p) * 100 + digits2(p + 2);
    c.mo = digits2(p + 5);
    c.d = digits2(p + 8);
    if (n > 10) {
        if ((p[10] != ' ' && p[10] != 'T') || n < 16 || !allDigits(p + 11, 2) || p[13] != ':' || !allDigits(p + 14, 2))
            return false;
        c.h = digits2(p + 11);
        c.mi = digits2(p + 14);
        size_t i = 16;
        if (i < n) {
            if (n < 19 || p[16] != ':' || !allDigits(p + 17, 2))
                return false;
            c.s = digits2(p + 17);
            i = 19;
            if (i < n) {
                if (p[i] != '.')
                    return false;
                // The fraction is read past and dropped, as Civil holds whole seconds:
                // 10:30:15.999 is 10:30:15.
                for (++i; i < n; ++i)
                    if (!isDigit(p[i]))
                        return false;
            }
        }
    }
    return validCivil(c);
}

// Writes 'yyyy-mm-dd hh:mm:ss' (19 characters) into out.
void writeDate(char* out, const Civil& c)
{
    // Each pair is written with its leading zero, so the texts have a fixed width and sort as the
    // dates do; the year goes out in two pairs, 2024 as 20 and 24. No terminating zero is written:
    // the caller must pass the length 19 along.
    auto put2 = [](char* o, int v) { o[0] = char('0' + v / 10 % 10); o[1] = char('0' + v % 10); };
    put2(out, c.y / 100);
    put2(out + 2, c.y % 100);
    out[4] = '-';
    put2(out + 5, c.mo);
    out[7] = '-';
    put2(out + 8, c.d);
    out[10] = ' ';
    put2(out + 11, c.h);
    out[13] = ':';
    put2(out + 14, c.mi);
    out[16] = ':';
    put2(out + 17, c.s);
}

void resultDate(sqlite3_context* ctx, const Civil& c)
{
    char buf[19];
    writeDate(buf, c);
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed as buf ends with this call.
    sqlite3_result_text(ctx, buf, 19, SQLITE_TRANSIENT);
}

// ---------------------------------------------------------------------------------------------
// UTF-8 text

inline bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that begin a character: the syllable 가 takes three bytes, two of them
// continuation bytes, and counts as one.
size_t u8len(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += !isCont(c);
    return n;
}

// Byte offset of the character with index `chars` (or the size when the text is shorter).
size_t u8offset(std::string_view s, size_t chars)
{
    size_t i = 0;
    while (i < s.size() && chars) {
        ++i;
        while (i < s.size() && isCont(static_cast<unsigned char>(s[i])))
            ++i;
        --chars;
    }
    return i;
}

// i must lie inside the text, as the first step is taken without a test. The walk then passes the
// continuation bytes, so the result is where the next character begins, or the size of the text.
size_t u8next(std::string_view s, size_t i)
{
    ++i;
    while (i < s.size() && isCont(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// The counterpart of u8next for reading from the back. i must be above 0; the loop stops at the
// start of the text even when a continuation byte stands there.
size_t u8prev(std::string_view s, size_t i)
{
    --i;
    while (i > 0 && isCont(static_cast<unsigned char>(s[i])))
        --i;
    return i;
}

char32_t u8decode(std::string_view s, size_t& i)
{
    // The lead byte tells how many continuation bytes follow and which of its own bits belong to
    // the code. i must lie inside the text and moves past what was read. A sequence cut off by the
    // end of the text or by another lead byte ends early, so nothing behind the text is read.
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
    while (extra-- && i < s.size() && isCont(static_cast<unsigned char>(s[i])))
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

bool isAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

std::u32string u32(std::string_view s)
{
    std::u32string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        r.push_back(u8decode(s, i));
    return r;
}

// ---------------------------------------------------------------------------------------------
// Exact decimals: value = (neg ? -1 : 1) * 0.<digits> * 10^point, digits without leading or
// trailing zeros (empty for zero). Rounding works on these digits, so round(1.005, 2) is 1.01
// as with Oracle's decimal numbers.

struct Dec {
    // 0.05 is digits "5" with point -1, and 1200 is "12" with point 4. decNormalize gives this
    // form; comparing digits and point, as decHeld does, works only while both sides are in it.
    bool neg = false;
    std::string digits;
    int point = 0;
};

void decNormalize(Dec& d)
{
    // Dropping a leading zero moves the point: "005" with point 1 becomes "5" with point -1, still
    // 0.05. Trailing zeros go without touching it. An empty digit string is zero and loses its
    // sign here, so that zero has one form only.
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    if (lead) {
        d.digits.erase(0, lead);
        d.point -= int(lead);
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.point = 0;
        d.neg = false;
    }
}

// The decimal a double stands for: the figure of 15 significant digits nearest to it when the
// double is that figure's or one of its two neighbours (SQLite's reading of a literal and a
// binary computation of the program can be a unit of the last place off), else the shortest
// decimal that gives the double back (16 or 17 digits: a figure of that many digits, or a binary
// value such as a quotient that does not end).
bool decFromDouble(double v, Dec& d)
{
    // Infinity and NaN have no digits; d is left as it was, and a caller must look at the result
    // or have ruled them out.
    if (!std::isfinite(v))
        return false;
    d.neg = v < 0;
    d.digits.clear();
    d.point = 0;
    if (v == 0) {
        d.neg = false;
        return true;
    }
    char b[40];
    const double a = std::fabs(v);
    // Fourteen digits after the first make 15 in all. The figure is read back and compared with
    // the double and its neighbours: 0.1 + 0.2 lies one step above the double of 0.3 and is
    // therefore read as 0.3.
    const char* end = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific, 14).ptr;
    double figure = 0;
    std::from_chars(b, end, figure, std::chars_format::scientific);
    // One third is further than one step from 0.333333333333333, so its shortest text, of 16
    // digits, is taken instead.
    if (figure != a && std::nextafter(figure, 0.0) != a && std::nextafter(figure, HUGE_VAL) != a)
        end = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific).ptr;
    // d[.ddd]e(+|-)xx
    const char* p = b;
    d.digits.push_back(*p++);
    if (*p == '.')
        for (++p; p < end && *p != 'e'; ++p)
            d.digits.push_back(*p);
    int exp = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exp);
    // The text has one digit before its point and the stored form has none, hence the 1: 4.35 is
    // "435" with exponent 0 and so point 1.
    d.point = exp + 1;
    decNormalize(d);
    return true;
}

void decFromInt(long long v, Dec& d)
{
    d.neg = v < 0;
    // The negation is done unsigned, since the lowest 64-bit integer has no positive counterpart.
    // The digits come out last first and are turned round below; the do-while gives zero one
    // digit, which decNormalize then removes.
    unsigned long long u = d.neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char b[24];
    int n = 0;
    do {
        b[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    d.digits.assign(std::string::size_type(n), '0');
    for (int i = 0; i < n; ++i)
        d.digits[size_t(i)] = b[n - 1 - i];
    d.point = n;
    decNormalize(d);
}

// Oracle number text: blanks around, sign, digits with an optional point, optional exponent.
// Commas are skipped when `commas` is set (a format was given).
bool parseDec(std::string_view s, bool commas, Dec& d)
{
    // On false d may already hold part of the number, so a caller must not use it.
    size_t i = 0, n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    while (n > i && isBlank(s[n - 1]))
        --n;
    if (i == n)
        return false;
    d.neg = false;
    d.digits.clear();
    d.point = 0;
    if (s[i] == '+' || s[i] == '-') {
        d.neg = s[i] == '-';
        ++i;
    }
    bool any = false, seenPoint = false;
    int intDigits = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            d.digits.push_back(c);
            if (!seenPoint)
                ++intDigits;
            any = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == ',' && commas && !seenPoint) {
            // A comma counts only in front of the point, and its place is not looked at: '1,234'
            // and '12,34' both read as 1234.
            continue;
        } else {
            break;
        }
    }
    if (!any)
        return false;
    long long exp = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            eneg = s[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(s[i]))
            return false;
        // The exponent stops growing once it has six digits, so a long run of digits cannot
        // overflow it; the rest are still read past.
        for (; i < n && isDigit(s[i]); ++i)
            if (exp < 100000)
                exp = exp * 10 + (s[i] - '0');
        if (eneg)
            exp = -exp;
    }
    // Anything left over fails the whole text, so '12kg' and '1 2' are no numbers.
    if (i != n)
        return false;
    // The point sits behind the digits that preceded it, moved by the exponent: 12.5e2 has digits
    // 125, two of them before the point, and 2 + 2 gives 0.125 * 10^4 = 1250.
    d.point = intDigits + int(exp);
    decNormalize(d);
    return true;
}

bool decIsWhole(const Dec& d) { return int(d.digits.size()) <= d.point || d.digits.empty(); }

bool decToInt64(const Dec& d, long long& out)
{
    if (d.digits.empty()) {
        out = 0;
        return true;
    }
    // More than 19 places never fit into 64 bits. This also bounds the loop, which runs over
    // places and not over digits, so that it supplies the trailing zeros the digits leave out.
    if (!decIsWhole(d) || d.point > 19)
        return false;
    unsigned long long v = 0;
    // The negative side reaches one further than the positive. The test before each step asks
    // whether v * 10 + digit would pass the limit, so v itself never does.
    const unsigned long long limit = d.neg ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (int i = 0; i < d.point; ++i) {
        const unsigned digit = i < int(d.digits.size()) ? unsigned(d.digits[size_t(i)] - '0') : 0u;
        if (v > (limit - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    out = d.neg ? static_cast<long long>(0ULL - v) : static_cast<long long>(v);
    return true;
}

double decToDouble(const Dec& d)
{
    if (d.digits.empty())
        return 0.0;
    // Hands strtod the whole decimal as text, 0.435e1 for 4.35, so that the rounding to binary
    // happens in one step and not once per digit.
    std::string t;
    t.reserve(d.digits.size() + 12);
    if (d.neg)
        t.push_back('-');
    t += "0.";
    t += d.digits;
    t.push_back('e');
    t += std::to_string(d.point);
    return std::strtod(t.c_str(), nullptr);
}

// The numbers the engine holds exactly: whole numbers within 64 bits, and decimals that the
// nearest double gives back digit for digit (every figure of up to 15 significant digits, most
// of 16, few of 17). The server holds 38 digits: a number past these is refused, naming it,
// never answered rounded.
constexpr int kFigureDigits = 15;
constexpr const char* kNotHeldReason =
    " (past the digits the engine holds exactly: whole numbers within 64 bits, other numbers of up to 15 "
    "significant digits, or 16 and 17 where the nearest double gives every digit back)";

bool decHeld(const Dec& d)
{
    if (int(d.digits.size()) <= kFigureDigits)
        return true;
    long long i;
    if (decToInt64(d, i))
        return true;
    // Goes to the nearest double and back and compares the digits; a figure that comes back
    // changed is one the engine would answer rounded.
    Dec back;
    return decFromDouble(decToDouble(d), back) && back.digits == d.digits && back.point == d.point;
}

// Keeps `frac` digits after the point (negative: rounds to tens, hundreds, ...), half away from zero.
void decRound(Dec& d, int frac, bool truncate)
{
    if (d.digits.empty())
        return;
    // keep is how many of the digits stay. For 1.005 to two places it is 1 + 2 = 3, and the digit
    // after them, a 5, raises 100 to 101, which is 1.01. When there are no more digits than that,
    // nothing needs rounding.
    const long long keep = static_cast<long long>(d.point) + frac;
    if (keep >= static_cast<long long>(d.digits.size()))
        return;
    // The cut lies more than one place left of the first digit, as for 4 rounded to hundreds, and
    // gives zero. With keep at 0 the first digit still decides, so 60 to hundreds goes on and
    // becomes 100.
    if (keep < 0) {
        d.digits.clear();
        decNormalize(d);
        return;
    }
    const bool up = !truncate && d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        // The carry runs left through the nines. When it leaves the front, a 1 is put there and
        // the point moves: 9.99 to one place keeps 99, which turns into 100 with point 2, that is
        // 10.
        long long i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    decNormalize(d);
}

// Oracle's text of a number: no exponent, no trailing zeros, no zero before the point (.5).
void appendDecText(std::string& out, const Dec& d)
{
    if (d.digits.empty()) {
        out.push_back('0');
        return;
    }
    const int len = int(d.digits.size());
    // The exponent shown is point - 1, because this form has one digit before its point and the
    // stored form has none.
    if (d.point > 64 || d.point < -64) {
        // Out of any business range: scientific notation as Oracle does for very long numbers.
        if (d.neg)
            out.push_back('-');
        out.push_back(d.digits[0]);
        if (len > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out += "E";
        const int e = d.point - 1;
        out.push_back(e < 0 ? '-' : '+');
        out += std::to_string(e < 0 ? -e : e);
        return;
    }
    if (d.neg)
        out.push_back('-');
    // Three cases by where the point falls: 0.05 (point -1) gives .05, 1200 ("12" with point 4)
    // gets its two zeros back, and 4.35 (point 1) is split after its first digit.
    if (d.point <= 0) {
        out.push_back('.');
        out.append(size_t(-d.point), '0');
        out += d.digits;
    } else if (d.point >= len) {
        out += d.digits;
        out.append(size_t(d.point - len), '0');
    } else {
        out.append(d.digits, 0, size_t(d.point));
        out.push_back('.');
        out.append(d.digits, size_t(d.point));
    }
}

void appendDoubleText(std::string& out, double v)
{
    if (std::isnan(v)) {
        out += "Nan";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Inf" : "Inf";
        return;
    }
    Dec d;
    decFromDouble(v, d);
    appendDecText(out, d);
}

// ---------------------------------------------------------------------------------------------
// Arguments and results

inline int vtype(sqlite3_value* v) { return sqlite3_value_type(v); }

// NULL as Oracle sees it: SQL NULL or the empty text.
bool oraNull(sqlite3_value* v)
{
    const int t = vtype(v);
    return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

inline bool isNumberType(sqlite3_value* v)
{
    const int t = vtype(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// The text of an argument; numbers become text as Oracle's to_char writes them.
std::string_view textOf(sqlite3_value* v, std::string& buf)
{
    // The view points into buf or into the value's own memory. It is good only while buf is
    // neither changed nor gone, so two arguments in use together need two buffers.
    switch (vtype(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        char b[24];
        const int n = std::snprintf(b, sizeof b, "%lld", static_cast<long long>(sqlite3_value_int64(v)));
        buf.assign(b, size_t(n));
        return buf;
    }
    case SQLITE_FLOAT:
        buf.clear();
        appendDoubleText(buf, sqlite3_value_double(v));
        return buf;
    default: {
        // The text is asked for before its length: sqlite3_value_text may convert the value, and
        // sqlite3_value_bytes then measures that form.
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        return t ? std::string_view(t, size_t(n)) : std::string_view();
    }
    }
}

// A number argument as an exact decimal; text must hold a number.
bool decOf(sqlite3_value* v, Dec& d)
{
    switch (vtype(v)) {
    case SQLITE_INTEGER:
        decFromInt(sqlite3_value_int64(v), d);
        return true;
    case SQLITE_FLOAT:
        return decFromDouble(sqlite3_value_double(v), d);
    case SQLITE_TEXT: {
        std::string buf;
        return parseDec(textOf(v, buf), false, d);
    }
    default:
        return false;
    }
}

// An integer argument (positions, lengths, counts): numbers are truncated toward zero.
bool intOf(sqlite3_value* v, long long& out)
{
    switch (vtype(v)) {
    case SQLITE_INTEGER:
        out = sqlite3_value_int64(v);
        return true;
    case SQLITE_FLOAT: {
        const double d = std::trunc(sqlite3_value_double(v));
        if (!std::isfinite(d))
            return false;
        // Values past the 64-bit range are held at 9 * 10^18 on either side, since casting such a
        // double is undefined. The text branch below does the same, after cutting '-2.7' to -2.
        out = d > 9e18 ? 9000000000000000000LL : d < -9e18 ? -9000000000000000000LL : static_cast<long long>(d);
        return true;
    }
    case SQLITE_TEXT: {
        Dec d;
        if (!decOf(v, d))
            return false;
        decRound(d, 0, true);
        if (!decToInt64(d, out))
            out = d.neg ? -9000000000000000000LL : 9000000000000000000LL;
        return true;
    }
    default:
        return false;
    }
}

bool dateOf(sqlite3_value* v, Civil& c)
{
    // A number is never a date; a text is one only in the form parseIso reads, with or without a
    // time.
    if (vtype(v) != SQLITE_TEXT)
        return false;
    std::string buf;
    return parseIso(textOf(v, buf), c);
}

void resultText(sqlite3_context* ctx, std::string_view s)
{
    // An empty answer becomes NULL here, so a handler that ends in this call needs no test of its
    // own.
    if (s.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

// The refusal of a number the engine does not hold (decHeld); `what` names it.
void resultNotHeld(sqlite3_context* ctx, std::string_view what)
{
    std::string t = "not supported by the embedded engine: ";
    t += what;
    t += kNotHeldReason;
    sqlite3_result_error(ctx, t.c_str(), int(t.size()));
}

void resultNotHeld(sqlite3_context* ctx, const Dec& d)
{
    std::string what = "the number ";
    appendDecText(what, d);
    resultNotHeld(ctx, what);
}

// A whole number past a double's digits is answered as the 64-bit integer it is.
void resultDec(sqlite3_context* ctx, const Dec& d, bool preferInteger)
{
    long long i;
    // The refusal comes first, so that no rounded value leaves this way. preferInteger asks for an
    // integer where the number is whole, 3 and not 3.0; a whole number of more than 15 digits
    // takes that form even unasked, as a double might not hold it.
    if (!decHeld(d))
        resultNotHeld(ctx, d);
    else if ((preferInteger || int(d.digits.size()) > kFigureDigits) && decToInt64(d, i))
        sqlite3_result_int64(ctx, i);
    else
        sqlite3_result_double(ctx, decToDouble(d));
}

const char* const kInvalidNumber = "ORA-01722: invalid number";
const char* const kLiteralMismatch = "ORA-01861: literal does not match format string";
const char* const kBadDateFormat = "ORA-01821: date format not recognized";
const char* const kBadNumberFormat = "ORA-01481: invalid number format model";

void resultError(sqlite3_context* ctx, const char* msg) { sqlite3_result_error(ctx, msg, -1); }

// An integer argument the caller has found not NULL; a text that holds no number fails as on the server.
bool intArg(sqlite3_context* ctx, sqlite3_value* v, long long& out)
{
    if (intOf(v, out))
        return true;
    resultError(ctx, kInvalidNumber);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Date format models

enum class DF {
    Literal, Quoted, FM, FX,
    YYYY, YYY, YY, Y, RRRR, RR,
    Q, Month, Mon, MM, WW, W,
    DDD, DD, Day, Dy, D, J,
    HH24, HH12, MI, SSSSS, SS, AM, AMDots,
};

// text points into the format string, which must outlive the token; for Quoted it leaves out the
// quotes.
struct DateToken {
    DF kind;
    std::string_view text; // literal text
};

bool matchCI(std::string_view f, size_t i, const char* word)
{
    const size_t n = std::strlen(word);
    if (i + n > f.size())
        return false;
    for (size_t k = 0; k < n; ++k)
        if (lower(f[i + k]) != word[k])
            return false;
    return true;
}

// Reads the element at f[i]; false for a letter that names no element.
bool nextDateToken(std::string_view f, size_t& i, DateToken& t)
{
    // Longer names are tried before the shorter ones they begin with, so that YYYY is not read as
    // four times Y, nor MONTH as MON. 'yyyymmdd' thus gives YYYY, MM and DD without separators.
    const char c = lower(f[i]);
    auto take = [&](DF k, size_t n) {
        t.kind = k;
        t.text = f.substr(i, n);
        i += n;
        return true;
    };
    if (c == '"') {
        const size_t close = f.find('"', i + 1);
        if (close == std::string_view::npos)
            return false;
        t.kind = DF::Quoted;
        t.text = f.substr(i + 1, close - i - 1);
        i = close + 1;
        return true;
    }
    switch (c) {
    case 'y':
        if (matchCI(f, i, "yyyy")) return take(DF::YYYY, 4);
        if (matchCI(f, i, "yyy")) return take(DF::YYY, 3);
        if (matchCI(f, i, "yy")) return take(DF::YY, 2);
        return take(DF::Y, 1);
    case 'r':
        if (matchCI(f, i, "rrrr")) return take(DF::RRRR, 4);
        if (matchCI(f, i, "rr")) return take(DF::RR, 2);
        return false;
    case 'q':
        return take(DF::Q, 1);
    case 'm':
        if (matchCI(f, i, "month")) return take(DF::Month, 5);
        if (matchCI(f, i, "mon")) return take(DF::Mon, 3);
        if (matchCI(f, i, "mm")) return take(DF::MM, 2);
        if (matchCI(f, i, "mi")) return take(DF::MI, 2);
        return false;
    case 'w':
        if (matchCI(f, i, "ww")) return take(DF::WW, 2);
        return take(DF::W, 1);
    case 'd':
        if (matchCI(f, i, "ddd")) return take(DF::DDD, 3);
        if (matchCI(f, i, "dd")) return take(DF::DD, 2);
        if (matchCI(f, i, "day")) return take(DF::Day, 3);
        if (matchCI(f, i, "dy")) return take(DF::Dy, 2);
        return take(DF::D, 1);
    case 'j':
        return take(DF::J, 1);
    case 'h':
        if (matchCI(f, i, "hh24")) return take(DF::HH24, 4);
        if (matchCI(f, i, "hh12")) return take(DF::HH12, 4);
        if (matchCI(f, i, "hh")) return take(DF::HH12, 2);
        return false;
    case 's':
        if (matchCI(f, i, "sssss")) return take(DF::SSSSS, 5);
        if (matchCI(f, i, "ss")) return take(DF::SS, 2);
        return false;
    case 'a':
        if (matchCI(f, i, "a.m.")) return take(DF::AMDots, 4);
        if (matchCI(f, i, "am")) return take(DF::AM, 2);
        return false;
    case 'p':
        if (matchCI(f, i, "p.m.")) return take(DF::AMDots, 4);
        if (matchCI(f, i, "pm")) return take(DF::AM, 2);
        return false;
    case 'f':
        if (matchCI(f, i, "fm")) return take(DF::FM, 2);
        if (matchCI(f, i, "fx")) return take(DF::FX, 2);
        return false;
    default:
        break;
    }
    const unsigned char u = static_cast<unsigned char>(f[i]);
    // Punctuation, blanks and the bytes of Hangul text stand for themselves, one byte per token;
    // formatDate joins the bytes again by appending them in turn. A letter or digit that begins no
    // element falls through to false.
    if (u >= 0x80 || (!isAsciiAlnum(f[i]) && f[i] != '"'))
        return take(DF::Literal, 1);
    return false;
}

// Indexed by weekday(), so Sunday has to stay first, here as in kDayShort and kEnglishDays, which
// parseDate reads with the same index.
const char* const kDayNames[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
const char* const kDayShort[] = {"일", "월", "화", "수", "목", "금", "토"};

void appendNum(std::string& out, long long v, int width, bool fill)
{
    char b[24];
    const int n = fill ? std::snprintf(b, sizeof b, "%0*lld", width, v) : std::snprintf(b, sizeof b, "%lld", v);
    out.append(b, size_t(n));
}

bool formatDate(const Civil& c, std::string_view f, std::string& out)
{
    // out may hold part of the text when false is returned; the caller then answers with an error
    // and drops it.
    bool fill = true;
    size_t i = 0;
    DateToken t;
    while (i < f.size()) {
        if (!nextDateToken(f, i, t))
            return false;
        switch (t.kind) {
        case DF::Literal:
        case DF::Quoted: out += t.text; break;
        // FM switches the padding off and a second FM switches it on again: 5 March 2024 in
        // 'fmmm/dd' is 3/5, in 'mm/dd' 03/05.
        case DF::FM: fill = !fill; break;
        case DF::FX: break;
        case DF::YYYY: case DF::RRRR: appendNum(out, c.y, 4, fill); break;
        case DF::YYY: appendNum(out, c.y % 1000, 3, fill); break;
        case DF::YY: case DF::RR: appendNum(out, c.y % 100, 2, fill); break;
        case DF::Y: appendNum(out, c.y % 10, 1, fill); break;
        case DF::Q: appendNum(out, (c.mo - 1) / 3 + 1, 1, fill); break;
        // The long and the short name are the same here, the number with 월 behind it and never
        // padded: 3월.
        case DF::Month: case DF::Mon: appendNum(out, c.mo, 1, false); out += "월"; break;
        case DF::MM: appendNum(out, c.mo, 2, fill); break;
        // Weeks start on the weekday of 1 January: days 1 to 7 are week 1 and day 8 begins week 2.
        // W counts the same way within the month.
        case DF::WW: appendNum(out, (dayOfYear(c.y, c.mo, c.d) - 1) / 7 + 1, 2, fill); break;
        case DF::W: appendNum(out, (c.d - 1) / 7 + 1, 1, fill); break;
        case DF::DDD: appendNum(out, dayOfYear(c.y, c.mo, c.d), 3, fill); break;
        case DF::DD: appendNum(out, c.d, 2, fill); break;
        case DF::Day: out += kDayNames[weekday(c.y, c.mo, c.d)]; break;
        case DF::Dy: out += kDayShort[weekday(c.y, c.mo, c.d)]; break;
        case DF::D: appendNum(out, weekday(c.y, c.mo, c.d) + 1, 1, fill); break;
        case DF::J: appendNum(out, daysFromCivil(c.y, c.mo, c.d) + kJulian1970, 7, fill); break;
        case DF::HH24: appendNum(out, c.h, 2, fill); break;
        // Hours 0 and 12 both show as 12, and 13 as 1; only the AM element tells the halves of the
        // day apart.
        case DF::HH12: appendNum(out, c.h % 12 == 0 ? 12 : c.h % 12, 2, fill); break;
        case DF::MI: appendNum(out, c.mi, 2, fill); break;
        case DF::SSSSS: appendNum(out, c.h * 3600 + c.mi * 60 + c.s, 5, fill); break;
        case DF::SS: appendNum(out, c.s, 2, fill); break;
        case DF::AM: case DF::AMDots: out += c.h < 12 ? "오전" : "오후"; break;
        }
    }
    return true;
}

// Parsing a date against a format model, with Oracle's tolerance: separators in the input may
// differ from those of the format or be left out, and the input may stop early (the rest takes
// its defaults: the current year and month, day 1, midnight).
struct DateInput {
    // -1 stands for a field the input did not give, so that 0 can be told from missing. The fields
    // are collected first and put together once the format is read, since their order in the
    // format is free.
    int y = -1, mo = -1, d = -1, h = -1, h12 = -1, mi = -1, s = -1, ddd = -1, sssss = -1;
    int pm = -1;
    long long j = -1;
    int yearDigits = 0; // for RRRR given with two digits
    DF yearKind = DF::YYYY;
};

const char* const kEnglishMonths[] = {"january", "february", "march", "april", "may", "june", "july",
                                      "august", "september", "october", "november", "december"};
const char* const kEnglishDays[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

bool matchBytesCI(std::string_view s, size_t i, std::string_view w)
{
    if (i + w.size() > s.size())
        return false;
    for (size_t k = 0; k < w.size(); ++k)
        if (lower(s[i + k]) != lower(w[k]))
            return false;
    return true;
}

const char* parseDate(std::string_view in, std::string_view f, Civil& out)
{
    // Returns nullptr when out holds the date, else the server's message, with out untouched. p
    // walks the input and i the format; the loop fills v, and the part after it builds and checks
    // the date.
    DateInput v;
    size_t p = 0;
    size_t i = 0;
    DateToken t;
    auto skipSeparators = [&] {
        // Bytes outside ASCII are not separators, so a Hangul word stays for the element that
        // names it.
        while (p < in.size() && static_cast<unsigned char>(in[p]) < 0x80 && !isAsciiAlnum(in[p]))
            ++p;
    };
    // Reads up to `width` digits; -2 when the input ended, -1 when a digit was expected.
    auto readNum = [&](int width, long long& value) -> int {
        skipSeparators();
        if (p >= in.size())
            return -2;
        int n = 0;
        value = 0;
        // Stops after width digits even when more follow, which is what splits 20240305 into 2024,
        // 03 and 05.
        while (n < width && p < in.size() && isDigit(in[p])) {
            value = value * 10 + (in[p] - '0');
            ++p;
            ++n;
        }
        return n == 0 ? -1 : n;
    };
    const char* const nonNumeric = "ORA-01858: a non-numeric character was found where a numeric was expected";
    while (i < f.size()) {
        if (!nextDateToken(f, i, t))
            return kBadDateFormat;
        long long num = 0;
        int got = 0;
        auto numeric = [&](int width) -> const char* {
            got = readNum(width, num);
            // An input that has ended is no error: got is then -2, the field stays at -1 and takes
            // its default later.
            return got == -1 ? nonNumeric : nullptr;
        };
        const char* err = nullptr;
        switch (t.kind) {
        case DF::Literal:
            // The bytes of a Hangul literal must match. An ASCII one takes at most one separator
            // from the input and otherwise lets the input stand, so 'yyyy-mm-dd' reads 20240305
            // too.
            if (static_cast<unsigned char>(t.text[0]) >= 0x80) {
                if (p < in.size()) {
                    if (in[p] != t.text[0])
                        return kLiteralMismatch;
                    ++p;
                }
            } else if (p < in.size() && static_cast<unsigned char>(in[p]) < 0x80 && !isAsciiAlnum(in[p])) {
                ++p;
            }
            break;
        case DF::Quoted:
            if (p < in.size()) {
                if (!matchBytesCI(in, p, t.text))
                    return kLiteralMismatch;
                p += t.text.size();
            }
            break;
        case DF::FM:
        case DF::FX:
            break;
        case DF::YYYY: case DF::YYY: case DF::YY: case DF::Y: case DF::RRRR: case DF::RR: {
            const int width = t.kind == DF::YYYY || t.kind == DF::RRRR ? 4
                : t.kind == DF::YYY ? 3 : t.kind == DF::YY || t.kind == DF::RR ? 2 : 1;
            if ((err = numeric(width)))
                return err;
            if (got > 0) {
                v.y = int(num);
                v.yearDigits = got;
                v.yearKind = t.kind;
            }
            break;
        }
        case DF::MM:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.mo = int(num);
            break;
        case DF::Month:
        case DF::Mon: {
            skipSeparators();
            if (p >= in.size())
                break;
            long long m = 0;
            if (isDigit(in[p])) {
                // A digit means the form formatDate writes, 3월, where the 월 may be missing.
                readNum(2, m);
                if (matchBytesCI(in, p, "월"))
                    p += std::strlen("월");
            } else {
                for (int k = 0; k < 12 && !m; ++k) {
                    const std::string_view name = kEnglishMonths[k];
                    // The full name is tried before its first three letters, else 'march' would
                    // leave 'ch' behind for the next element.
                    if (matchBytesCI(in, p, name)) {
                        m = k + 1;
                        p += name.size();
                    } else if (matchBytesCI(in, p, name.substr(0, 3))) {
                        m = k + 1;
                        p += 3;
                    }
                }
            }
            if (m < 1 || m > 12)
                return "ORA-01843: not a valid month";
            v.mo = int(m);
            break;
        }
        case DF::DDD:
            if ((err = numeric(3)))
                return err;
            if (got > 0)
                v.ddd = int(num);
            break;
        case DF::DD:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.d = int(num);
            break;
        case DF::D:
            if ((err = numeric(1)))
                return err;
            // The number is checked for its range and then dropped, as a weekday does not
            // determine a date.
            if (got > 0 && (num < 1 || num > 7))
                return "ORA-01846: not a valid day of the week";
            break;
        case DF::Day:
        case DF::Dy: {
            skipSeparators();
            if (p >= in.size())
                break;
            bool found = false;
            for (int k = 0; k < 7 && !found; ++k) {
                const std::string_view full = kDayNames[k], one = kDayShort[k], en = kEnglishDays[k];
                // The full name comes before the one-syllable form it starts with, else 월요일 would
                // leave 요일 in the input. As with D, the day found is not kept.
                for (std::string_view w : {full, one, en, en.substr(0, 3)}) {
                    if (matchBytesCI(in, p, w)) {
                        p += w.size();
                        found = true;
                        break;
                    }
                }
            }
            if (!found)
                return "ORA-01846: not a valid day of the week";
            break;
        }
        case DF::J:
            if ((err = numeric(7)))
                return err;
            if (got > 0)
                v.j = num;
            break;
        case DF::HH24:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.h = int(num);
            break;
        case DF::HH12:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.h12 = int(num);
            break;
        case DF::MI:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.mi = int(num);
            break;
        case DF::SS:
            if ((err = numeric(2)))
                return err;
            if (got > 0)
                v.s = int(num);
            break;
        case DF::SSSSS:
            if ((err = numeric(5)))
                return err;
            if (got > 0)
                v.sssss = int(num);
            break;
        case DF::AM:
        case DF::AMDots: {
            while (p < in.size() && isBlank(in[p]))
                ++p;
            if (p >= in.size())
                break;
            bool found = false;
            for (const char* w : {"a.m.", "p.m.", "am", "pm", "오전", "오후"}) {
                if (matchBytesCI(in, p, w)) {
                    // The spelling in the input decides the half of the day, whichever of AM and
                    // PM the format names.
                    v.pm = (w[0] == 'p' || std::strcmp(w, "오후") == 0) ? 1 : 0;
                    p += std::strlen(w);
                    found = true;
                    break;
                }
            }
            if (!found)
                return "ORA-01855: AM/A.M. or PM/P.M. required";
            break;
        }
        case DF::Q:
        case DF::WW:
        case DF::W:
            return "ORA-01820: format code cannot appear in date input format";
        }
    }
    while (p < in.size() && isBlank(in[p]))
        ++p;
    if (p < in.size())
        return "ORA-01830: date format picture ends before converting entire input string";

    // The clock is read only when a field may have to come from it: a missing year, one not
    // written with YYYY, or no month from any of MM, DDD and J.
    const bool needToday = v.y < 0 || v.yearKind != DF::YYYY || (v.mo < 0 && v.ddd < 0 && v.j < 0);
    const Civil today = needToday ? clockNow() : Civil{};
    Civil c;
    if (v.y >= 0) {
        switch (v.yearKind) {
        // A short year takes its leading digits from today: in 2024, YY 31 is 2031 and Y 7 is
        // 2027.
        case DF::YYY: c.y = today.y / 1000 * 1000 + v.y; break;
        case DF::YY: c.y = today.y / 100 * 100 + v.y; break;
        case DF::Y: c.y = today.y / 10 * 10 + v.y; break;
        default: c.y = v.y; break;
        }
        if ((v.yearKind == DF::RR || v.yearKind == DF::RRRR) && v.yearDigits <= 2) {
            // RR chooses the century by halves: in 2024, 30 is 2030 and 99 is 2000 + 99 - 100 =
            // 1999; in 2060, 30 would be 2130. RRRR follows this only when at most two digits were
            // given.
            const int century = today.y / 100 * 100, cur = today.y % 100;
            if (v.y < 50)
                c.y = century + v.y + (cur >= 50 ? 100 : 0);
            else
                c.y = century + v.y - (cur < 50 ? 100 : 0);
        }
    } else {
        c.y = today.y;
    }
    if (c.y < 1 || c.y > 9999)
        return "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
    // The month defaults to today's and the day to 1: '2024' read with 'yyyy' in October gives 1
    // October 2024.
    c.mo = v.mo >= 0 ? v.mo : today.mo;
    c.d = v.d >= 0 ? v.d : 1;
    // J replaces year, month and day together. DDD replaces month and day and keeps the year,
    // whose length it is checked against, which is why the year is settled first.
    if (v.j >= 0) {
        if (v.j < 1 || v.j > 5373484)
            return "ORA-01854: julian date must be between 1 and 5373484";
        civilFromDays(v.j - kJulian1970, c.y, c.mo, c.d);
    } else if (v.ddd >= 0) {
        if (v.ddd < 1 || v.ddd > daysInYear(c.y))
            return "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
        fromDayOfYear(c.y, v.ddd, c.mo, c.d);
    }
    // Checked here and not while reading, because the last day depends on the year and the month,
    // which may come later in the format. The month test must stay in front, as daysInMonth relies
    // on it.
    if (c.mo < 1 || c.mo > 12)
        return "ORA-01843: not a valid month";
    if (c.d < 1 || c.d > daysInMonth(c.y, c.mo))
        return "ORA-01847: day of month must be between 1 and last day of month";
    if (v.h12 >= 0) {
        if (v.h12 < 1 || v.h12 > 12)
            return "ORA-01849: hour must be between 1 and 12";
        // 12 counts as 0 before the afternoon's 12 hours are added: 12 AM is 0, 12 PM is 12, 3 PM
        // is 15. HH12 wins when the format names both kinds of hour.
        c.h = v.h12 % 12 + (v.pm == 1 ? 12 : 0);
    } else if (v.h >= 0) {
        if (v.h > 23)
            return "ORA-01850: hour must be between 0 and 23";
        c.h = v.h;
    }
    if (v.mi >= 0) {
        if (v.mi > 59)
            return "ORA-01851: minutes must be between 0 and 59";
        c.mi = v.mi;
    }
    if (v.s >= 0) {
        if (v.s > 59)
            return "ORA-01852: seconds must be between 0 and 59";
        c.s = v.s;
    }
    // SSSSS is the time of day as one number and overrides the fields set before it: 3661 is
    // 01:01:01.
    if (v.sssss >= 0) {
        if (v.sssss > 86399)
            return "ORA-01853: seconds in day must be between 0 and 86399";
        c.h = v.sssss / 3600;
        c.mi = v.sssss / 60 % 60;
        c.s = v.sssss % 60;
    }
    out = c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Number format models: FM, 9, 0, comma (G), period (D), $, B, leading or trailing S, MI, PR.
// Without FM the result keeps Oracle's widths: a blank for the sign in front and blanks for
// digit positions left of the number; a number too wide for the model gives '#' throughout.

struct NumFormat {
    bool fm = false, leadS = false, trailS = false, mi = false, pr = false, dollar = false, blankZero = false;
    bool point = false;
    std::string intModel;  // '9', '0' and ',' left of the point
    std::string fracModel; // '9' and '0' after the point
};

bool parseNumFormat(std::string_view f, NumFormat& nf)
{
    size_t i = 0;
    const size_t n = f.size();
    // Prefixes.
    for (bool more = true; more && i < n;) {
        more = false;
        if (matchCI(f, i, "fm")) {
            nf.fm = more = true;
            i += 2;
        } else if (lower(f[i]) == 's' && !nf.leadS) {
            nf.leadS = more = true;
            ++i;
        } else if (f[i] == '$' && !nf.dollar) {
            nf.dollar = more = true;
            ++i;
        } else if (lower(f[i]) == 'b' && !nf.blankZero) {
            nf.blankZero = more = true;
            ++i;
        }
    }
    for (; i < n; ++i) {
        const char c = lower(f[i]);
        if (c == '9' || c == '0') {
            (nf.point ? nf.fracModel : nf.intModel).push_back(c);
        } else if ((c == ',' || c == 'g') && !nf.point) {
            // A comma needs a digit position on its left here and, by the test after the loop, one
            // on its right, so '9,999' is a model while ',999' and '999,' are not.
            if (nf.intModel.empty())
                return false;
            nf.intModel.push_back(',');
        } else if ((c == '.' || c == 'd') && !nf.point) {
            nf.point = true;
        } else if (c == '$' && !nf.dollar) {
            nf.dollar = true;
        } else {
            break;
        }
    }
    if (!nf.intModel.empty() && nf.intModel.back() == ',')
        return false;
    // Suffixes.
    if (i < n) {
        // A leading S already shows the sign, so a second sign behind the digits is not read and
        // fails the test at the end.
        if (matchCI(f, i, "mi") && !nf.leadS) {
            nf.mi = true;
            i += 2;
        } else if (matchCI(f, i, "pr") && !nf.leadS) {
            nf.pr = true;
            i += 2;
        } else if (lower(f[i]) == 's' && !nf.leadS) {
            nf.trailS = true;
            ++i;
        }
    }
    // The model holds only when it was read to its end and has a digit position on at least one
    // side of the point.
    return i == n && (nf.intModel.find_first_of("90") != std::string::npos || !nf.fracModel.empty());
}

void formatNumber(const Dec& value, const NumFormat& nf, std::string& out)
{
    // Rounds to the places of the model first, as the sign and the width test must see the rounded
    // number. -0.004 in '0.00' becomes a zero without a minus, and 9.99 in '9.9' becomes 10.0,
    // which is too wide.
    Dec v = value;
    decRound(v, int(nf.fracModel.size()), false);
    const bool zero = v.digits.empty();
    const bool neg = v.neg && !zero;
    const size_t signWidth = nf.pr ? 2 : 1;
    const size_t width = nf.intModel.size() + (nf.point ? 1 : 0) + nf.fracModel.size() + (nf.dollar ? 1 : 0) + signWidth;

    if (zero && nf.blankZero) {
        if (!nf.fm)
            out.append(width, ' ');
        return;
    }
    std::string intDigits;
    if (v.point > 0) {
        intDigits.assign(v.digits, 0, std::min(v.digits.size(), size_t(v.point)));
        if (int(intDigits.size()) < v.point)
            intDigits.append(size_t(v.point) - intDigits.size(), '0');
    }
    size_t nInt = 0, firstZero = std::string::npos;
    // nInt counts the digit positions, commas left out. From the model's first '0' on, positions
    // without a digit show a zero instead of a blank.
    for (char c : nf.intModel) {
        if (c == '0' && firstZero == std::string::npos)
            firstZero = nInt;
        if (c != ',')
            ++nInt;
    }
    if (intDigits.size() > nInt) {
        // 1234 in '999' gives ####: three positions and the sign.
        out.append(width, '#');
        return;
    }
    // Integer digits, filled from the right.
    std::string body;
    body.reserve(width + 2);
    {
        size_t pos = 0; // digit position from the left
        bool started = false;
        for (char c : nf.intModel) {
            if (c == ',') {
                // A comma in front of the first digit shown turns into a blank and so keeps its
                // place in the width.
                body.push_back(started ? ',' : ' ');
                continue;
            }
            // 1234.5 in '99,990.00': the first position lies left of the four digits and stays
            // blank, then come 1, the comma and 234. With the fraction and the sign's blank the
            // field is two blanks and 1,234.50, ten characters.
            const size_t fromRight = nInt - 1 - pos;
            char ch = ' ';
            if (fromRight < intDigits.size())
                ch = intDigits[intDigits.size() - 1 - fromRight];
            else if (firstZero != std::string::npos && pos >= firstZero)
                ch = '0';
            if (ch != ' ')
                started = true;
            body.push_back(ch);
            ++pos;
        }
        // Zero shows one digit when nothing follows the point.
        if (!started && nInt > 0 && nf.fracModel.empty())
            body.back() = '0';
    }
    if (nf.point) {
        body.push_back('.');
        std::string frac;
        for (size_t k = 0; k < nf.fracModel.size(); ++k) {
            // idx is the place within v.digits. For .05 the point is -1: the first position asks
            // for index -1 and gets '0', the second for index 0 and gets the 5.
            const long long idx = static_cast<long long>(v.point) + static_cast<long long>(k);
            frac.push_back(idx >= 0 && idx < static_cast<long long>(v.digits.size()) ? v.digits[size_t(idx)] : '0');
        }
        if (nf.fm) {
            // FM drops trailing zeros only where the model has a 9: 1.5 is 1.5 in 'fm990.99' and
            // 1.50 in 'fm990.00'. The point itself stays, so 1 in 'fm990.99' is '1.'.
            size_t keep = frac.size();
            while (keep > 0 && nf.fracModel[keep - 1] == '9' && frac[keep - 1] == '0')
                --keep;
            frac.resize(keep);
        }
        body += frac;
    }
    // Dollar and sign go next to the first digit, behind the blanks. The dollar goes in first, so
    // a sign inserted at the same place ends up in front of it: -$5.
    size_t first = body.find_first_not_of(' ');
    if (first == std::string::npos)
        first = body.size();
    if (nf.dollar)
        body.insert(first, 1, '$');
    if (nf.leadS)
        body.insert(first, 1, neg ? '-' : '+');
    else if (nf.trailS)
        body.push_back(neg ? '-' : '+');
    else if (nf.mi)
        body.push_back(neg ? '-' : ' ');
    else if (nf.pr) {
        body.insert(first, 1, neg ? '<' : ' ');
        body.push_back(neg ? '>' : ' ');
    } else {
        body.insert(first, 1, neg ? '-' : ' ');
    }
    if (nf.fm) {
        const size_t a = body.find_first_not_of(' ');
        const size_t b = body.find_last_not_of(' ');
        if (a == std::string::npos)
            return;
        out.append(body, a, b - a + 1);
    } else {
        out += body;
    }
}

bool isTextMinimumFormat(std::string_view f)
{
    // TM, TM9 and TME ask for the plain text of the number. fnToChar tests for them before
    // parseNumFormat, which knows no T.
    return (f.size() == 2 || f.size() == 3) && matchCI(f, 0, "tm")
        && (f.size() == 2 || f[2] == '9' || lower(f[2]) == 'e');
}

// ---------------------------------------------------------------------------------------------
// Functions

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultDate(ctx, clockNow());
}

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Returns the argument itself, so its type is kept; '' counts as missing, where SQLite's
    // ifnull would return it.
    sqlite3_result_value(ctx, oraNull(argv[0]) ? argv[1] : argv[0]);
}

void fnNvl2(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_value(ctx, oraNull(argv[0]) ? argv[2] : argv[1]);
}

struct Num {
    // i holds the number when isInt is set, d otherwise.
    bool isInt = false;
    long long i = 0;
    double d = 0;
    // A text holding a number the engine does not hold (refused where it is computed with).
    bool notHeld = false;
};

bool numOf(sqlite3_value* v, Num& n)
{
    switch (vtype(v)) {
    case SQLITE_INTEGER:
        n.isInt = true;
        n.i = sqlite3_value_int64(v);
        return true;
    case SQLITE_FLOAT:
        n.isInt = false;
        n.d = sqlite3_value_double(v);
        return true;
    case SQLITE_TEXT: {
        Dec d;
        if (!decOf(v, d))
            return false;
        // A text becomes an integer when it holds a whole number within 64 bits ('12', '1.5e1'),
        // else a double. notHeld is noted and not raised, because decodeMatch compares such a text
        // without refusing it.
        n.isInt = decToInt64(d, n.i);
        if (!n.isInt) {
            n.d = decToDouble(d);
            n.notHeld = !decHeld(d);
        }
        return true;
    }
    default:
        return false;
    }
}

// -1, 0, 1.
int compareNum(const Num& a, const Num& b)
{
    // Two integers are compared as such, since doubles merge neighbours above 2^53; a mixed pair
    // is compared as doubles.
    if (a.isInt && b.isInt)
        return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
    const double x = a.isInt ? double(a.i) : a.d;
    const double y = b.isInt ? double(b.i) : b.d;
    return x < y ? -1 : x > y ? 1 : 0;
}

int compareText(sqlite3_value* a, sqlite3_value* b)
{
    std::string ba, bb;
    const std::string_view x = textOf(a, ba), y = textOf(b, bb);
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// decode's equality: NULL matches NULL; a number against text holding a number compares as numbers.
bool decodeMatch(sqlite3_value* a, sqlite3_value* b)
{
    const bool na = oraNull(a), nb = oraNull(b);
    // NULL equals NULL here, unlike with SQL's =, which is what lets decode search for NULL.
    if (na || nb)
        return na && nb;
    const bool numA = isNumberType(a), numB = isNumberType(b);
    if (numA || numB) {
        Num x, y;
        // A text that holds no number is simply different from a number; decode goes on to its
        // next pair and raises no error.
        if (!numOf(a, x) || !numOf(b, y))
            return false;
        return compareNum(x, y) == 0;
    }
    return compareText(a, b) == 0;
}

void fnDecode(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 3) {
        resultError(ctx, "ORA-00938: not enough arguments for function");
        return;
    }
    // After the value come pairs of search and result. An argument left over when the loop ends is
    // the default: with four arguments k goes from 1 to 3, and argument 3 is it; with three there
    // is none and the answer is NULL.
    int k = 1;
    for (; k + 1 < argc; k += 2) {
        if (decodeMatch(argv[0], argv[k])) {
            sqlite3_result_value(ctx, argv[k + 1]);
            return;
        }
    }
    if (k < argc)
        sqlite3_result_value(ctx, argv[k]);
    else
        sqlite3_result_null(ctx);
}

// decode's equality as a function of two values: 1 or 0.
void fnDecodeEquals(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_int(ctx, decodeMatch(argv[0], argv[1]) ? 1 : 0);
}

void fnGreatestLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv, int sign)
{
    if (argc < 1) {
        resultError(ctx, "ORA-00938: not enough arguments for function");
        return;
    }
    bool allNumbers = true;
    for (int i = 0; i < argc; ++i) {
        // One NULL makes the answer NULL. The loop also finds out whether the arguments are
        // numbers throughout, as a single text turns the comparison into one of texts: greatest(9,
        // '10') is then 9.
        if (oraNull(argv[i])) {
            sqlite3_result_null(ctx);
            return;
        }
        allNumbers = allNumbers && isNumberType(argv[i]);
    }
    int best = 0;
    if (allNumbers) {
        Num b;
        numOf(argv[0], b);
        for (int i = 1; i < argc; ++i) {
            Num x;
            numOf(argv[i], x);
            // sign is 1 for greatest and -1 for least and turns the comparison round. On a tie the
            // earlier argument stays.
            if (compareNum(x, b) * sign > 0) {
                b = x;
                best = i;
            }
        }
    } else {
        for (int i = 1; i < argc; ++i)
            if (compareText(argv[i], argv[best]) * sign > 0)
                best = i;
    }
    sqlite3_result_value(ctx, argv[best]);
}

void fnGreatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnGreatestLeast(ctx, argc, argv, 1); }
void fnLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnGreatestLeast(ctx, argc, argv, -1); }

void fnConcat(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::string ba, bb;
    const std::string_view a = textOf(argv[0], ba), b = textOf(argv[1], bb);
    std::string r;
    r.reserve(a.size() + b.size());
    r.append(a);
    r.append(b);
    resultText(ctx, r);
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The type decides first: a number needs a number model. A text is taken as a date if it reads
    // as one; otherwise it is read as a number, provided the model is a number model.
    sqlite3_value* x = argv[0];
    if (oraNull(x) || (argc > 1 && oraNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = vtype(x);
    std::string out;
    if (argc == 1) {
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            std::string buf;
            resultText(ctx, textOf(x, buf));
        } else {
            sqlite3_result_value(ctx, x);
        }
        return;
    }
    std::string fbuf, xbuf;
    const std::string_view fmt = textOf(argv[1], fbuf);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        if (isTextMinimumFormat(fmt)) {
            resultText(ctx, textOf(x, xbuf));
            return;
        }
        NumFormat nf;
        Dec d;
        if (!parseNumFormat(fmt, nf)) {
            resultError(ctx, kBadNumberFormat);
            return;
        }
        // Of the numbers, infinity and NaN alone have no digits; they are answered by name.
        if (!decOf(x, d)) {
            resultText(ctx, textOf(x, xbuf));
            return;
        }
        formatNumber(d, nf, out);
        resultText(ctx, out);
        return;
    }
    const std::string_view text = textOf(x, xbuf);
    Civil c;
    if (parseIso(text, c)) {
        if (!formatDate(c, fmt, out)) {
            resultError(ctx, kBadDateFormat);
            return;
        }
        resultText(ctx, out);
        return;
    }
    NumFormat nf;
    // A date model on a text that is no date is a mismatch of text and format and not a bad
    // number, so this is settled before the text is read.
    const bool numberFormat = isTextMinimumFormat(fmt) || parseNumFormat(fmt, nf);
    if (!numberFormat) {
        resultError(ctx, kLiteralMismatch);
        return;
    }
    Dec d;
    if (!parseDec(text, false, d)) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    if (isTextMinimumFormat(fmt))
        appendDecText(out, d);
    else
        formatNumber(d, nf, out);
    resultText(ctx, out);
}

// to_date(x) without a model: ISO text, 'yyyymmdd' or 'yyyy/mm/dd' (with an optional time).
bool parseLooseDate(std::string_view s, Civil& c)
{
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    // ISO comes first, then eight digits, then slashes, which are turned into hyphens so that
    // parseIso checks the time and the ranges for that form too.
    if (parseIso(s, c))
        return true;
    if (s.size() == 8 && allDigits(s.data(), 8)) {
        c = Civil{};
        c.y = digits2(s.data()) * 100 + digits2(s.data() + 2);
        c.mo = digits2(s.data() + 4);
        c.d = digits2(s.data() + 6);
        return validCivil(c);
    }
    if (s.size() >= 10 && s[4] == '/' && s[7] == '/') {
        std::string t(s);
        t[4] = t[7] = '-';
        return parseIso(t, c);
    }
    return false;
}

void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || (argc > 1 && oraNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string xbuf, fbuf;
    const std::string_view text = textOf(argv[0], xbuf);
    Civil c;
    if (argc == 1) {
        if (!parseLooseDate(text, c)) {
            resultError(ctx, kLiteralMismatch);
            return;
        }
        resultDate(ctx, c);
        return;
    }
    if (const char* err = parseDate(text, textOf(argv[1], fbuf), c)) {
        resultError(ctx, err);
        return;
    }
    resultDate(ctx, c);
}

void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    sqlite3_value* x = argv[0];
    if (oraNull(x) || (argc > 1 && oraNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (isNumberType(x)) {
        sqlite3_result_value(ctx, x);
        return;
    }
    std::string buf;
    const std::string_view text = textOf(x, buf);
    // A text of blanks gives NULL, while other text without a number is an error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        sqlite3_result_null(ctx);
        return;
    }
    Dec d;
    // A second argument allows commas: '1,234' reads as 1234 with it and is an error without.
    if (!parseDec(text, argc > 1, d)) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    resultDec(ctx, d, true);
}

void fnAscii(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = textOf(argv[0], buf);
    size_t i = 0;
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(u8decode(s, i)));
}

// The places a character takes in the company's Korean character set, as lpad and rpad count
// them: one for ASCII, two for any other (a Hangul syllable).
inline long long displayWidth(char32_t c) { return c < 0x80 ? 1 : 2; }

void fnPad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left)
{
    long long n = 0;
    if (oraNull(argv[0]) || oraNull(argv[1]) || (argc > 2 && oraNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!intArg(ctx, argv[1], n))
        return;
    if (n < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    n = std::min<long long>(n, 32767);
    std::string sbuf, pbuf;
    const std::string_view s = textOf(argv[0], sbuf);
    const std::string_view pad = argc > 2 ? textOf(argv[2], pbuf) : std::string_view(" ");
    // The text as far as it fits; a syllable that would be cut in half is left out.
    long long width = 0;
    size_t end = 0;
    for (size_t i = 0; i < s.size();) {
        size_t j = i;
        const long long w = displayWidth(u8decode(s, j));
        if (width + w > n)
            break;
        width += w;
        i = end = j;
    }
    if (end < s.size()) {
        resultText(ctx, s.substr(0, end));
        return;
    }
    std::string fill;
    // Repeats the pad text from its start until the width is reached or the next character would
    // pass it: lpad('7', 3, '0') fills 00.
    for (size_t i = 0; width < n && !pad.empty();) {
        size_t j = i;
        const long long w = displayWidth(u8decode(pad, j));
        if (width + w > n)
            break;
        fill.append(pad.substr(i, j - i));
        width += w;
        i = j < pad.size() ? j : 0;
    }
    std::string r;
    r.reserve(fill.size() + s.size());
    if (left) {
        r = std::move(fill);
        r.append(s);
    } else {
        r.assign(s);
        r.append(fill);
    }
    resultText(ctx, r);
}

void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnPad(ctx, argc, argv, true); }
void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnPad(ctx, argc, argv, false); }

// Trims the characters of `set` from one or both ends.
void trimCommon(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool leading, bool trailing)
{
    if (oraNull(argv[0]) || (argc > 1 && oraNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string sbuf, setbuf;
    const std::string_view s = textOf(argv[0], sbuf);
    const std::string_view set = argc > 1 ? textOf(argv[1], setbuf) : std::string_view(" ");
    size_t a = 0, b = s.size();
    // In UTF-8 a set of one byte is an ASCII character, which cannot occur inside a longer one, so
    // bytes are compared directly. Other sets are tried character by character, so that no Hangul
    // syllable loses part of its bytes.
    if (set.size() == 1) {
        const char ch = set[0];
        if (leading)
            while (a < b && s[a] == ch)
                ++a;
        if (trailing)
            while (b > a && s[b - 1] == ch)
                --b;
    } else {
        if (leading)
            while (a < b) {
                const size_t next = u8next(s, a);
                if (set.find(s.substr(a, next - a)) == std::string_view::npos)
                    break;
                a = next;
            }
        if (trailing)
            while (b > a) {
                const size_t prev = u8prev(s, b);
                if (set.find(s.substr(prev, b - prev)) == std::string_view::npos)
                    break;
                b = prev;
            }
    }
    // a and b never cross, so a text made up of set characters alone ends empty and is answered as
    // NULL.
    resultText(ctx, s.substr(a, b - a));
}

// The set of trim(set from x): one character, as the server requires.
void fnTrimSet(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    if (u8len(textOf(argv[0], buf)) != 1) {
        resultError(ctx, "ORA-30001: trim set should have only one character");
        return;
    }
    sqlite3_result_value(ctx, argv[0]);
}

void fnTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trimCommon(ctx, argc, argv, true, true); }
void fnLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trimCommon(ctx, argc, argv, true, false); }
void fnRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trimCommon(ctx, argc, argv, false, true); }

void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long pos = 0, count = 0;
    if (oraNull(argv[0]) || oraNull(argv[1]) || (argc > 2 && oraNull(argv[2])))  {
        sqlite3_result_null(ctx);
        return;
    }
    if (!intArg(ctx, argv[1], pos) || (argc > 2 && !intArg(ctx, argv[2], count)))
        return;
    if (argc > 2 && count < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = textOf(argv[0], buf);
    const long long len = static_cast<long long>(u8len(s));
    // Position 0 means 1, and a negative one counts from the end: in a text of 5, -2 gives 5 - 2 +
    // 1 = 4.
    long long start = pos == 0 ? 1 : pos > 0 ? pos : len + pos + 1;
    if (start < 1 || start > len) {
        sqlite3_result_null(ctx);
        return;
    }
    const long long avail = len - start + 1;
    if (argc < 3 || count > avail)
        count = avail;
    // Character positions become byte offsets here; the second search begins where the first ended
    // and not at the start of the text.
    const size_t from = u8offset(s, size_t(start - 1));
    const size_t to = from + u8offset(s.substr(from), size_t(count));
    resultText(ctx, s.substr(from, to - from));
}

void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string sbuf, fbuf, tbuf;
    const std::string_view s = textOf(argv[0], sbuf);
    // An empty search text would be found at each place and the loop below would not move on, so
    // the text is returned unchanged first.
    if (oraNull(argv[1])) {
        resultText(ctx, s);
        return;
    }
    const std::string_view from = textOf(argv[1], fbuf);
    const std::string_view to = argc > 2 && !oraNull(argv[2]) ? textOf(argv[2], tbuf) : std::string_view();
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    for (size_t hit; (hit = s.find(from, i)) != std::string_view::npos; i = hit + from.size()) {
        r.append(s.substr(i, hit - i));
        r.append(to);
    }
    r.append(s.substr(i));
    resultText(ctx, r);
}

template <typename S>
long long instrIn(const S& s, const S& sub, long long pos, long long occurrence)
{
    // Works on bytes or on whole characters, depending on S. The result counts from 1, and 0 means
    // not found.
    const long long len = static_cast<long long>(s.size()), m = static_cast<long long>(sub.size());
    long long found = 0;
    if (pos > 0) {
        for (size_t i = size_t(pos - 1); i <= s.size();) {
            const size_t hit = s.find(sub, i);
            if (hit == S::npos)
                return 0;
            if (++found == occurrence)
                return static_cast<long long>(hit) + 1;
            // Moves on by one and not past the whole hit, so overlapping hits count: the second
            // 'aa' in 'aaa' is at 2.
            i = hit + 1;
        }
        return 0;
    }
    // A negative position starts that far from the end and searches backwards; a hit cannot begin
    // later than len - m. -1 in 'abcabc' starts at index 5 and finds 'b' at 4, answered as 5. A
    // sub longer than the text makes i negative and gives 0.
    long long i = std::min(len + pos, len - m);
    while (i >= 0) {
        const size_t hit = s.rfind(sub, size_t(i));
        if (hit == S::npos)
            return 0;
        if (++found == occurrence)
            return static_cast<long long>(hit) + 1;
        i = static_cast<long long>(hit) - 1;
    }
    return 0;
}

void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long pos = 1, occurrence = 1;
    for (int k = 0; k < argc; ++k)
        if (oraNull(argv[k])) {
            sqlite3_result_null(ctx);
            return;
        }
    if ((argc > 2 && !intOf(argv[2], pos)) || (argc > 3 && !intOf(argv[3], occurrence))) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    if (occurrence < 1) {
        resultError(ctx, "ORA-01428: argument is out of range");
        return;
    }
    if (pos == 0) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    std::string sbuf, subbuf;
    const std::string_view s = textOf(argv[0], sbuf), sub = textOf(argv[1], subbuf);
    // In ASCII text a byte position is a character position; other text is decoded first, so that
    // the answer counts characters.
    if (isAscii(s) && isAscii(sub))
        sqlite3_result_int64(ctx, instrIn(s, sub, pos, occurrence));
    else
        sqlite3_result_int64(ctx, instrIn(u32(s), u32(sub), pos, occurrence));
}

void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil c;
    long long n = 0;
    if (!dateOf(argv[0], c)) {
        resultError(ctx, kLiteralMismatch);
        return;
    }
    if (!intOf(argv[1], n)) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    // Noted before the month changes, as a last day goes to a last day: 29 February 2024 plus one
    // month is 31 March.
    const bool monthEnd = c.d == daysInMonth(c.y, c.mo);
    // Months counted from year 0, so that carrying into the year is one division: January 2024
    // plus 1 is 24289, which is year 2024 and month 24289 - 24288 + 1 = 2. The 11 makes a negative
    // count round down.
    const long long total = static_cast<long long>(c.y) * 12 + (c.mo - 1) + n;
    const long long y = total >= 0 ? total / 12 : (total - 11) / 12;
    if (y < 1 || y > 9999) {
        resultError(ctx, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
        return;
    }
    c.y = int(y);
    c.mo = int(total - y * 12) + 1;
    const int last = daysInMonth(c.y, c.mo);
    if (monthEnd || c.d > last)
        c.d = last;
    resultDate(ctx, c);
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil c;
    if (!dateOf(argv[0], c)) {
        resultError(ctx, kLiteralMismatch);
        return;
    }
    c.d = daysInMonth(c.y, c.mo);
    resultDate(ctx, c);
}

void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil a, b;
    if (!dateOf(argv[0], a) || !dateOf(argv[1], b)) {
        resultError(ctx, kLiteralMismatch);
        return;
    }
    const long long months = (static_cast<long long>(a.y) - b.y) * 12 + (a.mo - b.mo);
    // Equal days, or two month ends, count as whole months whatever the time of day: 31 March
    // against 29 February 2024 is 1.
    if (a.d == b.d || (a.d == daysInMonth(a.y, a.mo) && b.d == daysInMonth(b.y, b.mo))) {
        sqlite3_result_int64(ctx, months);
        return;
    }
    const double secondsA = a.h * 3600.0 + a.mi * 60.0 + a.s;
    const double secondsB = b.h * 3600.0 + b.mi * 60.0 + b.s;
    // Otherwise the rest is counted in months of 31 days, with the time as a fraction of a day: 15
    // March against 10 February is 1 + 5 / 31.
    const double days = (a.d - b.d) + (secondsA - secondsB) / 86400.0;
    sqlite3_result_double(ctx, double(months) + days / 31.0);
}

long long secondsOf(const Civil& c)
{
    return daysFromCivil(c.y, c.mo, c.d) * 86400LL + c.h * 3600LL + c.mi * 60LL + c.s;
}

bool civilFromSeconds(long long t, Civil& c)
{
    // Rounds down for moments before 1970, so that rest stays within 0 to 86399: one second before
    // 1970 is day -1, second 86399.
    const long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    const long long rest = t - days * 86400;
    civilFromDays(days, c.y, c.mo, c.d);
    c.h = int(rest / 3600);
    c.mi = int(rest / 60 % 60);
    c.s = int(rest % 60);
    return c.y >= 1 && c.y <= 9999;
}

bool truncDate(Civil& c, std::string_view fmt)
{
    // Sets the fields below the unit to their start. For a model it does not know, false is
    // returned with c untouched.
    std::string f;
    for (char ch : fmt)
        f.push_back(lower(ch));
    auto midnight = [&] { c.h = c.mi = c.s = 0; };
    auto toDays = [&](long long days) { civilFromDays(days, c.y, c.mo, c.d); };
    const long long days = daysFromCivil(c.y, c.mo, c.d);
    if (f == "dd" || f == "ddd" || f == "j") {
        midnight();
    } else if (f == "mm" || f == "mon" || f == "month" || f == "rm") {
        midnight();
        c.d = 1;
    } else if (f == "yyyy" || f == "yyy" || f == "yy" || f == "y" || f == "year" || f == "syyyy" || f == "syear"
               || f == "rrrr" || f == "rr") {
        midnight();
        c.mo = c.d = 1;
    } else if (f == "q") {
        midnight();
        // The first month of the quarter: May gives (5 - 1) / 3 * 3 + 1 = 4.
        c.mo = (c.mo - 1) / 3 * 3 + 1;
        c.d = 1;
    } else if (f == "cc" || f == "scc") {
        midnight();
        // Centuries begin with year 1: 2024 goes to 2001, but 2000 to 1901.
        c.y = (c.y - 1) / 100 * 100 + 1;
        c.mo = c.d = 1;
    } else if (f == "hh" || f == "hh12" || f == "hh24") {
        c.mi = c.s = 0;
    } else if (f == "mi") {
        c.s = 0;
    } else if (f == "d" || f == "dy" || f == "day") {
        midnight();
        // D goes back to Sunday and IW to Monday, for which (weekday + 6) % 7 is 0 on a Monday and
        // 6 on a Sunday. WW and W go back to the nearest day that lies whole weeks after 1 January
        // or after the first of the month.
        toDays(days - weekday(c.y, c.mo, c.d));
    } else if (f == "iw") {
        midnight();
        toDays(days - (weekday(c.y, c.mo, c.d) + 6) % 7);
    } else if (f == "ww") {
        midnight();
        toDays(days - (dayOfYear(c.y, c.mo, c.d) - 1) % 7);
    } else if (f == "w") {
        midnight();
        toDays(days - (c.d - 1) % 7);
    } else {
        return false;
    }
    return true;
}

// round and trunc of numbers; text holding a date goes to trunc's date branch first.
void roundNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate)
{
    long long digits = 0;
    if (argc > 1) {
        if (oraNull(argv[1])) {
            sqlite3_result_null(ctx);
            return;
        }
        if (!intOf(argv[1], digits)) {
            resultError(ctx, kInvalidNumber);
            return;
        }
    }
    sqlite3_value* x = argv[0];
    const int type = vtype(x);
    // An integer has no decimal places to drop, so it is returned as it is; a negative count of
    // places still rounds it.
    if (type == SQLITE_INTEGER && digits >= 0) {
        sqlite3_result_value(ctx, x);
        return;
    }
    Dec d;
    if (!decOf(x, d)) {
        if (type == SQLITE_FLOAT) // infinity or NaN
            sqlite3_result_value(ctx, x);
        else
            resultError(ctx, kInvalidNumber);
        return;
    }
    // Noted before the rounding, so that a whole input gives an integer answer, as does rounding
    // to no places or to tens.
    const bool wholeInput = type == SQLITE_INTEGER || (type == SQLITE_TEXT && decIsWhole(d));
    // A finite double has no digits past these places, and the cast to int below needs a bound.
    digits = std::clamp<long long>(digits, -400, 400);
    decRound(d, int(digits), truncate);
    resultDec(ctx, d, digits <= 0 || wholeInput);
}

// round(date, fmt): to the nearest day (from noon), month (from the 16th), quarter (from the 16th
// of its second month), year (from July), century, hour or minute. Week models are refused.
const char* roundDate(Civil& c, std::string_view fmt)
{
    std::string f;
    for (char ch : fmt)
        f.push_back(lower(ch));
    // up is moved into the next unit, and roundUp chooses between it and c. truncDate at the end
    // clears what lies below the unit, so up need not do it itself.
    Civil up = c;
    bool roundUp = false;
    if (f == "dd" || f == "ddd" || f == "j") {
        roundUp = c.h >= 12;
        if (roundUp)
            civilFromDays(daysFromCivil(c.y, c.mo, c.d) + 1, up.y, up.mo, up.d);
    } else if (f == "mm" || f == "mon" || f == "month" || f == "rm") {
        roundUp = c.d >= 16;
        up.mo = c.mo == 12 ? 1 : c.mo + 1;
        up.y = c.mo == 12 ? c.y + 1 : c.y;
        up.d = 1;
    } else if (f == "q") {
        const int first = (c.mo - 1) / 3 * 3 + 1;
        // For April to June the middle is 16 May, from which a date goes to 1 July. A next quarter
        // in month 13 is January of the next year.
        roundUp = c.mo > first + 1 || (c.mo == first + 1 && c.d >= 16);
        up.mo = first + 3 > 12 ? 1 : first + 3;
        up.y = first + 3 > 12 ? c.y + 1 : c.y;
        up.d = 1;
    } else if (f == "yyyy" || f == "yyy" || f == "yy" || f == "y" || f == "year" || f == "syyyy" || f == "syear"
               || f == "rrrr" || f == "rr") {
        roundUp = c.mo >= 7;
        up.y = c.y + 1;
        up.mo = up.d = 1;
    } else if (f == "cc" || f == "scc") {
        // Year 51 of a century goes up: (2051 - 1) % 100 is 50 and gives 2101, while 2050 goes
        // back to 2001.
        roundUp = (c.y - 1) % 100 >= 50;
        up.y = (c.y - 1) / 100 * 100 + 101;
        up.mo = up.d = 1;
    } else if (f == "hh" || f == "hh12" || f == "hh24") {
        roundUp = c.mi >= 30;
        // Minutes and seconds are taken off and an hour is added on the running count of seconds,
        // so 23:45 carries into the next day.
        if (roundUp && !civilFromSeconds(secondsOf(c) - c.mi * 60 - c.s + 3600, up))
            return "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
    } else if (f == "mi") {
        roundUp = c.s >= 30;
        if (roundUp && !civilFromSeconds(secondsOf(c) - c.s + 60, up))
            return "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
    } else if (f == "ww" || f == "iw" || f == "w" || f == "d" || f == "dy" || f == "day" || f == "iyyy"
               || f == "iy" || f == "i") {
        return "not supported by the embedded engine: round of a date to a week or an ISO year";
    } else {
        return kBadDateFormat;
    }
    if (roundUp) {
        c = up;
        if (f == "hh" || f == "hh12" || f == "hh24" || f == "mi")
            return nullptr;
    }
    truncDate(c, f);
    return nullptr;
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil c;
    // A text that reads as a date is rounded as one, to the day unless a model says otherwise;
    // anything else goes on as a number. fnTrunc chooses the same way.
    if (dateOf(argv[0], c)) {
        if (argc > 1 && oraNull(argv[1])) {
            sqlite3_result_null(ctx);
            return;
        }
        std::string fbuf;
        if (const char* err = roundDate(c, argc > 1 ? textOf(argv[1], fbuf) : std::string_view("dd"))) {
            resultError(ctx, err);
            return;
        }
        resultDate(ctx, c);
        return;
    }
    roundNumber(ctx, argc, argv, false);
}

// sign(x): -1, 0 or 1 as an integer; a text is read as a number as the server converts it.
void fnSign(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_value* x = argv[0];
    const int type = vtype(x);
    if (type == SQLITE_INTEGER) {
        const long long v = sqlite3_value_int64(x);
        sqlite3_result_int64(ctx, v > 0 ? 1 : v < 0 ? -1 : 0);
        return;
    }
    if (type == SQLITE_FLOAT) {
        const double v = sqlite3_value_double(x);
        if (std::isnan(v)) {
            resultError(ctx, kInvalidNumber);
            return;
        }
        sqlite3_result_int64(ctx, v > 0 ? 1 : v < 0 ? -1 : 0);
        return;
    }
    Dec d;
    if (!decOf(x, d)) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    decNormalize(d);
    sqlite3_result_int64(ctx, d.digits.empty() ? 0 : d.neg ? -1 : 1);
}

void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil c;
    if (dateOf(argv[0], c)) {
        if (argc > 1 && oraNull(argv[1])) {
            sqlite3_result_null(ctx);
            return;
        }
        std::string fbuf;
        if (!truncDate(c, argc > 1 ? textOf(argv[1], fbuf) : std::string_view("dd"))) {
            resultError(ctx, kBadDateFormat);
            return;
        }
        resultDate(ctx, c);
        return;
    }
    roundNumber(ctx, argc, argv, true);
}

// The day of an ERP Julian number as calendar fields; false for a number that names no day.
bool julianToCivil(long long n, int& y, int& m, int& d)
{
    if (n <= 0)
        return false;
    // The last three digits are the day of the year, the rest the years since 1900: 124065 is day
    // 65 of 2024, 5 March, and 99365 is 31 December 1999.
    const long long ddd = n % 1000;
    const long long year = (n / 100000 + 19) * 100 + n / 1000 % 100;
    if (year > 9999 || ddd < 1 || ddd > daysInYear(int(year)))
        return false;
    y = int(year);
    fromDayOfYear(y, int(ddd), m, d);
    return true;
}

void fnGetJd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    long long n = 0;
    switch (vtype(argv[0])) {
    case SQLITE_INTEGER:
        n = sqlite3_value_int64(argv[0]);
        break;
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(argv[0]);
        // Written as a negation, so that NaN fails as well. The upper bound keeps the cast within
        // range, and a fraction names no day. Such input gives NULL and no error.
        if (!(v > 0 && v < 1e9) || v != std::trunc(v)) {
            sqlite3_result_null(ctx);
            return;
        }
        n = static_cast<long long>(v);
        break;
    }
    case SQLITE_TEXT: {
        Dec d;
        if (!decOf(argv[0], d) || !decToInt64(d, n)) {
            sqlite3_result_null(ctx);
            return;
        }
        break;
    }
    default:
        sqlite3_result_null(ctx);
        return;
    }
    Civil c;
    if (!julianToCivil(n, c.y, c.mo, c.d)) {
        sqlite3_result_null(ctx);
        return;
    }
    resultDate(ctx, c);
}

bool civilFromYmdNumber(long long v, Civil& c)
{
    // The bounds let through eight digits, so the divisions split year, month and day: 20240305
    // gives 2024, 3 and 5.
    if (v < 10000101 || v > 99991231)
        return false;
    c = Civil{};
    c.y = int(v / 10000);
    c.mo = int(v / 100 % 100);
    c.d = int(v % 100);
    return validCivil(c);
}

void fnGetDj(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Civil c;
    bool ok = false;
    switch (vtype(argv[0])) {
    case SQLITE_INTEGER:
        ok = civilFromYmdNumber(sqlite3_value_int64(argv[0]), c);
        break;
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(argv[0]);
        ok = v == std::trunc(v) && v > 0 && v < 1e9 && civilFromYmdNumber(static_cast<long long>(v), c);
        break;
    }
    case SQLITE_TEXT: {
        std::string buf;
        std::string_view s = textOf(argv[0], buf);
        while (!s.empty() && isBlank(s.back()))
            s.remove_suffix(1);
        if (s.size() == 8 && allDigits(s.data(), 8))
            ok = civilFromYmdNumber(std::atoll(std::string(s).c_str()), c);
        else
            ok = parseIso(s, c);
        break;
    }
    default:
        break;
    }
    // The number counts its centuries from 1900, so an earlier day has none.
    if (!ok || c.y < 1900) {
        sqlite3_result_null(ctx);
        return;
    }
    // 5 March 2024 is (20 - 19) * 100000 + 24 * 1000 + 65 = 124065, which julianToCivil turns
    // back.
    sqlite3_result_int64(ctx, (c.y / 100 - 19) * 100000LL + (c.y % 100) * 1000LL + dayOfYear(c.y, c.mo, c.d));
}

// ---------------------------------------------------------------------------------------------
// Operators: what the statement check writes for ||, +, - and /.

// A DATE value as the engine holds it: the 19-character text 'yyyy-mm-dd hh:mm:ss'.
bool dateValue(sqlite3_value* v, Civil& c)
{
    // The length is tested because parseIso takes shorter and longer forms too. A text such as
    // '2024-03-05' is no date operand here; the operators then read it as a number, which fails.
    return vtype(v) == SQLITE_TEXT && sqlite3_value_bytes(v) == 19 && dateOf(v, c);
}

// A number operand as Oracle converts it: numbers as they are, text that holds a number.
bool operandNumber(sqlite3_context* ctx, sqlite3_value* v, Num& n)
{
    if (!numOf(v, n)) {
        resultError(ctx, kInvalidNumber);
        return false;
    }
    // The digits are read a second time only to name the number in the message. After false the
    // result is already set, and the caller just returns.
    if (!n.notHeld)
        return true;
    Dec d;
    decOf(v, d);
    resultNotHeld(ctx, d);
    return false;
}

double asDouble(const Num& n) { return n.isInt ? double(n.i) : n.d; }

// a || b || ...: NULL counts as the empty text; the empty result is NULL.
void fnCat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string r, buf;
    // One buffer serves the arguments in turn, since each view is copied into r before the next
    // call changes the buffer.
    for (int k = 0; k < argc; ++k)
        if (!oraNull(argv[k]))
            r.append(textOf(argv[k], buf));
    resultText(ctx, r);
}

// date + days (fractions of a day allowed, rounded to the second).
void addDays(sqlite3_context* ctx, const Civil& c, sqlite3_value* days, int sign)
{
    Num n;
    if (!operandNumber(ctx, days, n))
        return;
    // sign is -1 for a subtraction. The bound of 4 million days is wider than the years 1 to 9999
    // together and keeps the seconds below within 64 bits.
    const double d = asDouble(n) * sign;
    if (!std::isfinite(d) || std::fabs(d) > 4e6) {
        resultError(ctx, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
        return;
    }
    Civil r;
    // Half a day is 43200 seconds. The rounding takes off the error of fractions such as 1 / 24,
    // which a double does not hold exactly.
    if (!civilFromSeconds(secondsOf(c) + std::llround(d * 86400.0), r)) {
        resultError(ctx, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
        return;
    }
    resultDate(ctx, r);
}

// ---------------------------------------------------------------------------------------------
// Decimal arithmetic. The server's NUMBER is decimal: 1.1 * 3 is 3.3 there and 4.35 * 100 is 435.
// An operand is read as the decimal it stands for (integers exactly, a double as the shortest
// decimal that gives it back) and + - * mod power and the aggregates work on those decimals; the
// result is the double nearest to the exact decimal answer, so it compares equal to the same
// figure written as a literal. An answer the engine does not hold (decHeld) is refused, naming
// it, when every operand was an exact figure (an integer, or a double of up to 15 significant
// digits). A quotient that does not end, a root, exp and ln are binary values, as is what is
// computed from one (an operand of 16 or 17 digits): their answer is the nearest double, and
// never one that reads as a figure of 15 digits (binaryResult), so that the engine's own binary
// values, stored and read again, are never taken for exact figures and refused.

using i128 = __int128;

struct Fx {
    // 4.35 is m = 435 with e = -2. The form is not unique, as 43500 with e = -4 is the same value,
    // so mantissas can be added or compared only after fxAlign.
    i128 m = 0; // value = m * 10^e
    int e = 0;
};

// 128 bits hold a little more than 10^38, so the sum of two such mantissas fits without a check.
constexpr int kFxDigits = 36; // |m| stays below 10^36

i128 pow10i(int k)
{
    i128 r = 1;
    for (int i = 0; i < k; ++i)
        r *= 10;
    return r;
}

const i128 kFxLimit = pow10i(kFxDigits);
constexpr i128 kExact = i128(1) << 53; // integers a double holds exactly

// v * 10^k in one correctly rounded step (10^k is exact up to 10^22); false beyond.
bool scaled(double v, int k, double& out)
{
    static const double kPow[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k < -22 || k > 22)
        return false;
    // With v and the power both exact, this rounds once. Dividing by 100 and not multiplying by
    // 0.01 matters, as 0.01 is no exact double.
    out = k < 0 ? v / kPow[-k] : v * kPow[k];
    return true;
}

inline i128 absi(i128 v) { return v < 0 ? -v : v; }

Fx fxOfDec(const Dec& d)
{
    Fx f;
    for (char c : d.digits)
        f.m = f.m * 10 + (c - '0');
    if (d.neg)
        f.m = -f.m;
    f.e = d.point - int(d.digits.size());
    return f;
}

// The decimal a double stands for (decFromDouble), the shortest one of up to six decimals found
// first. `figure` (when given) tells whether it is an exact figure: at most 15 significant digits.
bool fxFromDouble(double v, Fx& f, bool* figure = nullptr)
{
    if (!std::isfinite(v))
        return false;
    if (figure)
        *figure = true;
    static const double kScale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    // A shortcut before the general way: 4.35 * 100 is close to 435, and 435 / 100 gives the same
    // double back, so m is 435 and e is -2. Below 10^9 with six places there are at most 15
    // digits, so figure stays true.
    if (std::fabs(v) < 1e9) {
        for (int k = 0; k <= 6; ++k) {
            const double t = v * kScale[k];
            const double r = std::nearbyint(t);
            if (std::fabs(t - r) <= 1e-6 * std::max(1.0, std::fabs(t)) && r / kScale[k] == v) {
                f.m = static_cast<long long>(r);
                f.e = -k;
                return true;
            }
        }
    }
    Dec d;
    decFromDouble(v, d);
    f = fxOfDec(d);
    if (figure)
        *figure = int(d.digits.size()) <= kFigureDigits;
    return true;
}

bool fxOf(const Num& n, Fx& f, bool* figure = nullptr)
{
    // An integer is an exact figure whatever its length; false comes only from infinity or NaN.
    if (n.isInt) {
        f.m = n.i;
        f.e = 0;
        if (figure)
            *figure = true;
        return true;
    }
    return fxFromDouble(n.d, f, figure);
}

// The exact decimal of a fixed-point value.
Dec decOfFx(const Fx& f)
{
    Dec d;
    d.neg = f.m < 0;
    i128 u = absi(f.m);
    do {
        d.digits.push_back(char('0' + int(u % 10)));
        u /= 10;
    } while (u);
    std::reverse(d.digits.begin(), d.digits.end());
    d.point = int(d.digits.size()) + f.e;
    decNormalize(d);
    return d;
}

// m * 10^k in place; false when it would leave the range.
bool fxScaleUp(i128& m, int k)
{
    if (m == 0 || k == 0)
        return true;
    // m is compared with the limit divided by the power, so the product is formed only when it
    // fits; on false m is unchanged.
    if (k >= kFxDigits || absi(m) >= kFxLimit / pow10i(k))
        return false;
    m *= pow10i(k);
    return true;
}

// Both to the smaller exponent.
bool fxAlign(Fx& a, Fx& b)
{
    // The value with the larger exponent is scaled up, as dividing the other could lose digits:
    // for 1.5 and 0.25, 15 e-1 becomes 150 e-2 beside 25 e-2. On false both are as before.
    if (a.e > b.e) {
        if (!fxScaleUp(a.m, a.e - b.e))
            return false;
        a.e = b.e;
    } else if (b.e > a.e) {
        if (!fxScaleUp(b.m, b.e - a.e))
            return false;
        b.e = a.e;
    }
    return true;
}

double fxToDouble(const Fx& f)
{
    double r;
    // With an exact mantissa and an exact power, one rounding gives the nearest double. Otherwise
    // the decimal is written out as text with its exponent, and strtod converts it.
    if (absi(f.m) < kExact && scaled(double(static_cast<long long>(f.m)), f.e, r))
        return r;
    char b[64];
    int n = 0;
    i128 u = absi(f.m);
    char digits[48];
    int nd = 0;
    do {
        digits[nd++] = char('0' + int(u % 10));
        u /= 10;
    } while (u);
    if (f.m < 0)
        b[n++] = '-';
    while (nd)
        b[n++] = digits[--nd];
    std::snprintf(b + n, sizeof b - size_t(n), "e%d", f.e);
    return std::strtod(b, nullptr);
}

// The integer an exact decimal holds, when it is whole and fits.
bool fxToInt64(Fx f, long long& out)
{
    if (f.e < 0) {
        // Whole only if the power of ten divides m: 43500 e-2 is 435, while 435 e-2 is not whole.
        // The exponent is bounded before the power is computed, as pow10i would overflow past
        // 10^38.
        const i128 p = pow10i(std::min(-f.e, kFxDigits + 2));
        if (-f.e > kFxDigits || f.m % p != 0)
            return false;
        f.m /= p;
        f.e = 0;
    }
    if (!fxScaleUp(f.m, f.e))
        return false;
    if (f.m > std::numeric_limits<long long>::max() || f.m < std::numeric_limits<long long>::min())
        return false;
    out = static_cast<long long>(f.m);
    return true;
}

// An integer when both operands were integers and the answer fits, else the nearest double.
// A result beyond the server's numbers (above 9.99...e125, or no number at all) fails as there.
void arithmeticResult(sqlite3_context* ctx, double d)
{
    if (!std::isfinite(d) || std::fabs(d) >= 1e126)
        resultError(ctx, "ORA-01426: numeric overflow");
    else
        sqlite3_result_double(ctx, d);
}

// -1, 0, 1 as a < b, a == b, a > b.
int fxCompare(Fx a, Fx b)
{
    if (fxAlign(a, b))
        return a.m < b.m ? -1 : a.m > b.m ? 1 : 0;
    const double x = fxToDouble(a), y = fxToDouble(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// A binary answer as the double to give: `v` itself unless it reads as a figure of up to 15
// digits, which the next computation would take for an exact figure (and could refuse); then its
// neighbour on the side of the exact answer (`side`: the sign of the exact answer less that
// figure, 0 when they are the same, so that the answer is that figure).
template <typename Side>
double binaryValue(double v, Side side)
{
    Fx f;
    bool figure = false;
    if (v == 0 || !fxFromDouble(v, f, &figure) || !figure)
        return v;
    // Taken once, against the first figure: the loop writes f anew, and the direction has to stay
    // the same.
    const int s = side(f);
    // A figure reads from its double and the two beside it: a few steps reach one that reads as none.
    for (int k = 0; s != 0 && figure && k < 4; ++k) {
        v = std::nextafter(v, s > 0 ? HUGE_VAL : -HUGE_VAL);
        fxFromDouble(v, f, &figure);
    }
    return v;
}

// The answer of a computation whose exact decimal is r. `integers`: both operands were integers
// (an integer answer that fits stays one). `figures`: every operand was an exact figure, so an
// answer the engine does not hold is refused; otherwise it is the binary value nearest to r.
void fxResult(sqlite3_context* ctx, const Fx& r, bool integers, bool figures)
{
    long long i;
    // The order matters: integers first, then short figures, which are held without a test, then
    // the longer ones that decHeld passes, and last the refusal or the binary value. With figures
    // false a binary operand took part, and the answer is not refused for its length.
    if (integers && fxToInt64(r, i)) {
        sqlite3_result_int64(ctx, i);
        return;
    }
    static const i128 kFigureLimit = pow10i(kFigureDigits);
    if (absi(r.m) < kFigureLimit) {
        arithmeticResult(ctx, fxToDouble(r));
        return;
    }
    const Dec d = decOfFx(r);
    if (decHeld(d)) {
        if (int(d.digits.size()) > kFigureDigits && decToInt64(d, i))
            sqlite3_result_int64(ctx, i);
        else
            arithmeticResult(ctx, fxToDouble(r));
        return;
    }
    if (figures) {
        resultNotHeld(ctx, d);
        return;
    }
    arithmeticResult(ctx, binaryValue(fxToDouble(r), [&r](const Fx& f) { return fxCompare(r, f); }));
}

// A computation of exact figures whose answer is past the engine's range of exact decimals:
// refused with the computation named (before, a, between, b, after).
void resultPastTheRange(sqlite3_context* ctx, const char* before, const Fx& a, const char* between, const Fx& b,
                        const char* after)
{
    std::string what = "the result of ";
    what += before;
    appendDecText(what, decOfFx(a));
    what += between;
    appendDecText(what, decOfFx(b));
    what += after;
    resultNotHeld(ctx, what);
}

void numberResult(sqlite3_context* ctx, const Num& a, const Num& b, bool plus)
{
    if (a.isInt && b.isInt) {
        long long r;
        // On overflow the sum goes on as a decimal, where the largest 64-bit integer plus 1 is
        // refused instead of wrapping round.
        if (!(plus ? __builtin_add_overflow(a.i, b.i, &r) : __builtin_sub_overflow(a.i, b.i, &r))) {
            sqlite3_result_int64(ctx, r);
            return;
        }
    }
    Fx x, y;
    bool fa = false, fb = false;
    if (fxOf(a, x, &fa) && fxOf(b, y, &fb)) {
        const Fx x0 = x, y0 = y;
        if (fxAlign(x, y)) {
            // 0.1 + 0.2 is 1 e-1 + 2 e-1 = 3 e-1, the double of 0.3; adding the doubles themselves
            // would end one step above it.
            x.m = plus ? x.m + y.m : x.m - y.m;
            fxResult(ctx, x, a.isInt && b.isInt, fa && fb);
            return;
        }
        if (fa && fb) {
            resultPastTheRange(ctx, "", x0, plus ? " + " : " - ", y0, "");
            return;
        }
    }
    // Reached when an operand is infinite or NaN, or when a binary value took part and the two do
    // not fit one exponent.
    arithmeticResult(ctx, plus ? asDouble(a) + asDouble(b) : asDouble(a) - asDouble(b));
}

void fnAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil a, b;
    const bool da = dateValue(argv[0], a), db = dateValue(argv[1], b);
    if (da && db) {
        resultError(ctx, "ORA-00975: date + date not allowed");
        return;
    }
    // The number may stand on either side; whichever operand is the date is passed on with the
    // other as the days.
    if (da || db) {
        addDays(ctx, da ? a : b, da ? argv[1] : argv[0], 1);
        return;
    }
    Num x, y;
    if (operandNumber(ctx, argv[0], x) && operandNumber(ctx, argv[1], y))
        numberResult(ctx, x, y, true);
}

void fnSub(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Civil a, b;
    const bool da = dateValue(argv[0], a), db = dateValue(argv[1], b);
    // Two dates give the days between them, an integer when the times of day agree, else with a
    // fraction: 12 hours are 0.5.
    if (da && db) {
        const long long seconds = secondsOf(a) - secondsOf(b);
        if (seconds % 86400 == 0)
            sqlite3_result_int64(ctx, seconds / 86400);
        else
            sqlite3_result_double(ctx, double(seconds) / 86400.0);
        return;
    }
    // Tested after the pair of dates, so what is left here is a number less a date.
    if (db) {
        resultError(ctx, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
        return;
    }
    if (da) {
        addDays(ctx, a, argv[1], -1);
        return;
    }
    Num x, y;
    if (operandNumber(ctx, argv[0], x) && operandNumber(ctx, argv[1], y))
        numberResult(ctx, x, y, false);
}

// The two number operands of an operator; false when the answer is given (NULL or the error).
bool twoNumbers(sqlite3_context* ctx, sqlite3_value** argv, Num& a, Num& b)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return false;
    }
    return operandNumber(ctx, argv[0], a) && operandNumber(ctx, argv[1], b);
}

void fnMul(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (!twoNumbers(ctx, argv, a, b))
        return;
    if (a.isInt && b.isInt) {
        long long r;
        if (!__builtin_mul_overflow(a.i, b.i, &r)) {
            sqlite3_result_int64(ctx, r);
            return;
        }
    }
    Fx x, y;
    bool fa = false, fb = false;
    // Mantissas below 2^63 give a product below 2^126, which fits. 4.35 * 100 is 435 e-2 * 100 =
    // 43500 e-2, which is 435.
    if (fxOf(a, x, &fa) && fxOf(b, y, &fb) && absi(x.m) < (i128(1) << 63) && absi(y.m) < (i128(1) << 63)) {
        x.m *= y.m;
        x.e += y.e;
        fxResult(ctx, x, a.isInt && b.isInt, fa && fb);
        return;
    }
    arithmeticResult(ctx, asDouble(a) * asDouble(b));
}

// x / y (y not zero) as the double nearest to the quotient of the two decimals (7 / 2 is 3.5,
// 0.3 / 0.1 is 3); a quotient that does not end is a binary value (binaryValue). `r`: that
// double, computed by the caller.
void quotientResult(sqlite3_context* ctx, const Fx& x, const Fx& y, double r)
{
    // The quotient against a figure f: x / y against f, as x against f * y (the sign of y turns it).
    arithmeticResult(ctx, binaryValue(r, [&x, &y](const Fx& f) {
                         // f * y is formed in 128 bits, so larger mantissas are not compared; 0
                         // leaves the double as it is.
                         if (absi(f.m) >= (i128(1) << 63) || absi(y.m) >= (i128(1) << 63))
                             return 0;
                         Fx p{f.m * y.m, f.e + y.e};
                         const int c = fxCompare(x, p);
                         return y.m < 0 ? -c : c;
                     }));
}

// The exact quotient x / y when it ends (the divisor's factors other than 2 and 5 divide out)
// within the engine's decimals.
bool fxQuotient(const Fx& x, const Fx& y, Fx& q)
{
    if (y.m == 0 || absi(x.m) >= kExact || absi(y.m) >= kExact)
        return false;
    long long a = static_cast<long long>(x.m), b = static_cast<long long>(y.m);
    if (b < 0) {
        a = -a;
        b = -b;
    }
    // Reduced first, so that a factor shared with the dividend does not make the quotient look
    // endless: 3 / 6 is 1 / 2.
    const long long g = std::gcd(a < 0 ? -a : a, b);
    a /= g;
    b /= g;
    long long rest = b;
    int twos = 0, fives = 0;
    while (rest % 2 == 0) {
        rest /= 2;
        ++twos;
    }
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    // The quotient needs as many places as the larger count of twos or fives: 7 / 2 has one two,
    // so k = 1 and 7 * (10 / 2) = 35 with e = -1. 1 / 3 leaves rest at 3 and does not end. With k
    // up to 20 the mantissa stays below 10^36.
    const int k = std::max(twos, fives);
    if (rest != 1 || k > 20)
        return false;
    q.m = i128(a) * (pow10i(k) / b);
    q.e = x.e - y.e - k;
    return true;
}

// a / b: the quotient of the two decimals.
void fnQuot(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (!twoNumbers(ctx, argv, a, b))
        return;
    // Tested before the decimals are read, so y.m is not zero in what follows.
    if (asDouble(b) == 0) {
        resultError(ctx, "ORA-01476: divisor is equal to zero");
        return;
    }
    Fx x, y, q;
    double r;
    if (!fxOf(a, x) || !fxOf(b, y)) {
        arithmeticResult(ctx, asDouble(a) / asDouble(b));
        return;
    }
    if (fxQuotient(x, y, q)) {
        // figures is passed as false: a quotient that ends but is longer than the engine holds is
        // answered as a binary value and not refused.
        fxResult(ctx, q, false, false);
        return;
    }
    // The mantissas' quotient is correctly rounded; the power of ten moves it once more.
    if (!(absi(x.m) < kExact && absi(y.m) < kExact
          && scaled(double(static_cast<long long>(x.m)) / double(static_cast<long long>(y.m)), x.e - y.e, r)))
        r = asDouble(a) / asDouble(b);
    quotientResult(ctx, x, y, r);
}

// mod(m, n): m - n * trunc(m / n) on the decimals; mod(m, 0) is m.
void fnMod(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Num m, n;
    if (!operandNumber(ctx, argv[0], m) || !operandNumber(ctx, argv[1], n))
        return;
    if (m.isInt && n.isInt) {
        // The lowest 64-bit integer % -1 overflows in C++, and a remainder by -1 is 0 in any case,
        // so it is answered apart. The sign follows the dividend: mod(-7, 3) is -1.
        if (n.i == 0 || (n.i == -1))
            sqlite3_result_int64(ctx, n.i == 0 ? m.i : 0);
        else
            sqlite3_result_int64(ctx, m.i % n.i);
        return;
    }
    const double b = asDouble(n);
    if (b == 0) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    Fx x, y;
    bool fx = false, fy = false;
    if (fxOf(m, x, &fx) && fxOf(n, y, &fy) && fxAlign(x, y)) {
        // Over a common exponent the remainder of the mantissas is that of the values: 5.5 and 2
        // are 55 and 20 e-1, which leaves 15 e-1 = 1.5.
        x.m %= y.m;
        fxResult(ctx, x, false, fx && fy);
        return;
    }
    Dec d;
    decFromDouble(std::fmod(asDouble(m), b), d);
    resultDec(ctx, d, false);
}

// floor and ceil of the decimal (floor(4.35 * 100) is 435).
void floorCeil(sqlite3_context* ctx, sqlite3_value** argv, bool up)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Num n;
    if (!operandNumber(ctx, argv[0], n))
        return;
    if (n.isInt) {
        sqlite3_result_int64(ctx, n.i);
        return;
    }
    Fx x;
    if (!fxOf(n, x)) {
        sqlite3_result_double(ctx, n.d);
        return;
    }
    if (x.e < 0) {
        if (-x.e > kFxDigits) {
            x.m = 0;
        } else {
            const i128 p = pow10i(-x.e);
            // The division cuts toward zero, so one direction needs a correction: -2.5 is -25 e-1
            // with q = -2 and r = -5; floor takes 1 off and gives -3, ceil leaves -2.
            i128 q = x.m / p;
            const i128 r = x.m % p;
            if (r != 0 && (up ? r > 0 : r < 0))
                q += up ? 1 : -1;
            x.m = q;
        }
        x.e = 0;
    }
    fxResult(ctx, x, true, false);
}

void fnFloor(sqlite3_context* ctx, int, sqlite3_value** argv) { floorCeil(ctx, argv, false); }
void fnCeil(sqlite3_context* ctx, int, sqlite3_value** argv) { floorCeil(ctx, argv, true); }

void fnAbs(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Num n;
    if (!operandNumber(ctx, argv[0], n))
        return;
    // The lowest 64-bit integer has no positive counterpart and is answered as a double.
    if (n.isInt && n.i != std::numeric_limits<long long>::min())
        sqlite3_result_int64(ctx, n.i < 0 ? -n.i : n.i);
    else
        sqlite3_result_double(ctx, std::fabs(asDouble(n)));
}

void outOfRange(sqlite3_context* ctx, double v)
{
    std::string msg = "ORA-01428: argument '";
    appendDoubleText(msg, v);
    msg += "' is out of range";
    sqlite3_result_error(ctx, msg.c_str(), int(msg.size()));
}

// A root, a power with a fraction, exp or ln: `t` the answer to a long double's precision. The
// nearest double, a binary value unless the answer is the figure it reads as (sqrt(4), exp(0)).
void longResult(sqlite3_context* ctx, long double t)
{
    const double v = double(t);
    if (!std::isfinite(v)) {
        arithmeticResult(ctx, v);
        return;
    }
    // The figure is read with long double precision and compared with t: sqrt(4) equals its figure
    // 2 and stays, whereas an answer that merely lies near a figure is moved off it.
    arithmeticResult(ctx, binaryValue(v, [t](const Fx& f) {
                         const Dec d = decOfFx(f);
                         std::string text;
                         appendDecText(text, d);
                         const long double figure = std::strtold(text.c_str(), nullptr);
                         return t > figure ? 1 : t < figure ? -1 : 0;
                     }));
}

// power(a, b): exact for a whole exponent while the decimal stays in range.
void fnPower(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (!twoNumbers(ctx, argv, a, b))
        return;
    Fx x, y;
    bool figure = false;
    // y.e == 0 means a whole exponent, and with at most 1000 steps plain multiplication is enough.
    // 1.1 squared is 11 * 11 = 121 with e = -2, exactly 1.21.
    if (fxOf(a, x, &figure) && fxOf(b, y) && y.e == 0 && y.m >= 0 && y.m <= 1000) {
        // The base's trailing zeros go to its exponent: a power of ten keeps one digit.
        while (x.m != 0 && x.m % 10 == 0) {
            x.m /= 10;
            ++x.e;
        }
        Fx r;
        r.m = 1;
        bool fits = true;
        for (int k = 0; k < int(y.m) && fits; ++k) {
            // The limit is divided by the base before multiplying, so r stays in range; the 1
            // avoids a division by zero for a base of 0.
            if (absi(r.m) >= kFxLimit / std::max<i128>(absi(x.m), 1) || std::abs(r.e + x.e) > 400)
                fits = false;
            else {
                r.m *= x.m;
                r.e += x.e;
            }
        }
        if (fits) {
            fxResult(ctx, r, a.isInt, figure);
            return;
        }
        // A whole power of an exact figure past the range of exact decimals: refused.
        if (figure) {
            resultPastTheRange(ctx, "power(", x, ", ", y, ")");
            return;
        }
    }
    const double x0 = asDouble(a), y0 = asDouble(b);
    if (x0 < 0 && y0 != std::trunc(y0)) {
        outOfRange(ctx, x0);
        return;
    }
    longResult(ctx, std::pow(static_cast<long double>(x0), static_cast<long double>(y0)));
}

// sqrt, exp and ln with the server's domain errors.
void unaryMath(sqlite3_context* ctx, sqlite3_value** argv, long double (*f)(long double), bool positive, bool nonNegative)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    Num n;
    if (!operandNumber(ctx, argv[0], n))
        return;
    const double v = asDouble(n);
    // positive is for ln, which refuses 0 as well, and nonNegative for sqrt; exp passes neither.
    if ((positive && v <= 0) || (nonNegative && v < 0)) {
        outOfRange(ctx, v);
        return;
    }
    longResult(ctx, f(v));
}

void fnSqrt(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, [](long double v) { return std::sqrt(v); }, false, true); }
void fnExp(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, [](long double v) { return std::exp(v); }, false, false); }
void fnLn(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, [](long double v) { return std::log(v); }, true, false); }

// sum and avg over the decimals, also as window functions (the inverse takes a row out again).
// The engine's aggregate memory is aligned to 8 bytes only: the 128-bit sum is kept as bytes.
struct SumState {
    // SQLite hands this memory over filled with zeros, so the sum begins as 0 and the flags as
    // false; started marks the first value, at which sumAdd sets the two flags that must begin as
    // true.
    unsigned char m[sizeof(i128)];
    int e;
    long long count;
    bool allInts;
    bool allFigures; // every value an exact figure: the sum is exact or refused
    bool binary;     // left the decimal range: the binary sum goes on
    double d;
    bool started;
};

Fx sumOf(const SumState& st)
{
    Fx f;
    std::memcpy(&f.m, st.m, sizeof f.m);
    f.e = st.e;
    return f;
}

void sumAdd(sqlite3_context* ctx, sqlite3_value* v, int sign)
{
    // NULL is left out before the memory is asked for, so a group of NULLs alone has no state and
    // its sum is NULL.
    if (oraNull(v))
        return;
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!st)
        return;
    if (!st->started) {
        st->started = true;
        st->allInts = true;
        st->allFigures = true;
    }
    Num n;
    if (!operandNumber(ctx, v, n))
        return;
    st->allInts = st->allInts && n.isInt;
    // sign is 1 for a row that enters and -1 for one that leaves the window, so count is the
    // number of values in it now.
    st->count += sign;
    Fx x;
    bool figure = false;
    const bool read = fxOf(n, x, &figure);
    st->allFigures = st->allFigures && read && figure;
    if (!st->binary && read) {
        Fx acc = sumOf(*st);
        // acc and x are copies, so a failed alignment leaves the stored sum as it was. Half the
        // limit leaves room for the addend.
        if (fxAlign(acc, x) && absi(acc.m) < kFxLimit / 2) {
            const i128 m = sign > 0 ? acc.m + x.m : acc.m - x.m;
            std::memcpy(st->m, &m, sizeof m);
            st->e = acc.e;
            return;
        }
    }
    // The switch happens once: the decimal sum so far becomes the start of the binary one, and
    // binary stays set from then on.
    if (!st->binary) {
        st->binary = true;
        st->d = fxToDouble(sumOf(*st));
    }
    st->d += sign * asDouble(n);
}

void fnSumStep(sqlite3_context* ctx, int, sqlite3_value** argv) { sumAdd(ctx, argv[0], 1); }
void fnSumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { sumAdd(ctx, argv[0], -1); }

void sumResult(sqlite3_context* ctx, bool average)
{
    // Size 0 asks for the state without creating it; there is none when no value came. A count of
    // 0 means that the window's values have left again.
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (st->binary) {
        if (st->allFigures && !average) {
            // Exact figures whose sum spans more digits than the engine's decimals hold.
            std::string what = "the result of sum(...), near ";
            appendDoubleText(what, st->d);
            resultNotHeld(ctx, what);
            return;
        }
        arithmeticResult(ctx, average ? st->d / double(st->count) : st->d);
        return;
    }
    const Fx total = sumOf(*st);
    if (!average) {
        fxResult(ctx, total, st->allInts, st->allFigures);
        return;
    }
    // The count takes part as a whole decimal, so avg divides as fnQuot does: 1 and 2 average to 3
    // / 2, exactly 1.5.
    const Fx count{st->count, 0};
    Fx q;
    if (fxQuotient(total, count, q)) {
        fxResult(ctx, q, false, false);
        return;
    }
    double r;
    if (!(absi(total.m) < kExact && scaled(double(static_cast<long long>(total.m)) / double(st->count), total.e, r)))
        r = fxToDouble(total) / double(st->count);
    quotientResult(ctx, total, count, r);
}

void fnSumValue(sqlite3_context* ctx) { sumResult(ctx, false); }
void fnAvgValue(sqlite3_context* ctx) { sumResult(ctx, true); }

void fnLength(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(u8len(textOf(argv[0], buf))));
}

void caseCommon(sqlite3_context* ctx, sqlite3_value* v, bool upper)
{
    if (oraNull(v)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = textOf(v, buf);
    // ASCII is folded byte by byte; other text goes through QString, which knows the letters
    // outside ASCII.
    if (isAscii(s)) {
        std::string r(s);
        for (char& c : r)
            c = upper ? (c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) : lower(c);
        resultText(ctx, r);
        return;
    }
    const QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    const QByteArray r = (upper ? q.toUpper() : q.toLower()).toUtf8();
    resultText(ctx, std::string_view(r.constData(), size_t(r.size())));
}

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) { caseCommon(ctx, argv[0], true); }
void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv) { caseCommon(ctx, argv[0], false); }

// chr(n): the character of code n (0..127), or of the UTF-8 bytes n holds (chr(15380608) = '가').
void fnChr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    long long n = 0;
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!intArg(ctx, argv[0], n))
        return;
    if (n < 0 || n > 0xFFFFFFFFLL) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    std::string r;
    // Writes the bytes from the highest down and skips zeros in front: 15380608 is 0x00EAB080,
    // three bytes. The last byte is written even when it is 0, so chr(0) is one character.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char b = char((n >> shift) & 0xFF);
        if (b || !r.empty() || shift == 0)
            r.push_back(b);
    }
    sqlite3_result_text(ctx, r.data(), int(r.size()), SQLITE_TRANSIENT);
}

// The width of a text in the server's bytes, as lpad and rpad count it.
long long byteWidth(std::string_view s)
{
    long long width = 0;
    for (size_t i = 0; i < s.size();)
        width += displayWidth(u8decode(s, i));
    return width;
}

// A value written into a column `width` bytes wide (argv: value, width, the column's name as the
// server's message names it: '"SCHEMA"."TABLE"."COLUMN"'): a wider one is refused with
// ORA-12899; a CHAR value is blank-padded to the width, a VARCHAR2 value kept as it is.
void columnValue(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool blankPadded)
{
    long long width = 0;
    if (oraNull(argv[0]) || !intOf(argv[1], width)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = textOf(argv[0], buf);
    const long long len = byteWidth(s);
    if (len > width) {
        std::string column;
        if (argc > 2 && !oraNull(argv[2])) {
            std::string nameBuf;
            column = std::string(textOf(argv[2], nameBuf)) + " ";
        }
        const std::string msg = "ORA-12899: value too large for column " + column + "(actual: " + std::to_string(len)
            + ", maximum: " + std::to_string(width) + ")";
        sqlite3_result_error(ctx, msg.c_str(), int(msg.size()));
        return;
    }
    if (!blankPadded) {
        resultText(ctx, s);
        return;
    }
    std::string r(s);
    // The blanks fill the server's bytes, not characters: 가 in a column of 4 gets two.
    r.append(size_t(width - len), ' ');
    sqlite3_result_text(ctx, r.data(), int(r.size()), SQLITE_TRANSIENT);
}

void fnChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) { columnValue(ctx, argc, argv, true); }
void fnVarchar(sqlite3_context* ctx, int argc, sqlite3_value** argv) { columnValue(ctx, argc, argv, false); }

// The next UTF-8 character of `s` from byte `i` on (empty at the end); `i` moves past it.
std::string_view nextChar(std::string_view s, size_t& i)
{
    // An empty result says that the text is used up; likeAsGlob then finds nothing after an escape
    // and refuses the pattern.
    const size_t start = i;
    if (i < s.size())
        ++i;
    while (i < s.size() && isCont(static_cast<unsigned char>(s[i])))
        ++i;
    return s.substr(start, i - start);
}

// A LIKE pattern with its escape character as a GLOB pattern; false when the escape stands before
// anything but '%', '_' or itself, or ends the pattern.
bool likeAsGlob(std::string_view pattern, std::string_view esc, std::string& glob)
{
    glob.clear();
    for (size_t i = 0; i < pattern.size();) {
        std::string_view c = nextChar(pattern, i);
        if (c == esc) {
            c = nextChar(pattern, i);
            if (c != "%" && c != "_" && c != esc)
                return false;
        } else if (c == "%") {
            glob += '*';
            continue;
        } else if (c == "_") {
            glob += '?';
            continue;
        }
        // GLOB has wildcards of its own; a class of one character turns them into plain
        // characters.
        if (c == "*" || c == "?" || c == "[")
            glob.append("[").append(c).append("]");
        else
            glob.append(c);
    }
    return true;
}

// text LIKE pattern ESCAPE e, as the server answers it (SQLite calls like(pattern, text, e)): the
// escape is one character and stands only before '%', '_' or itself, which then match themselves;
// the match is case-sensitive. The pattern's GLOB form is kept while the pattern stays the same.
void fnLikeEscape(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1]) || oraNull(argv[2])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string escBuf;
    const std::string_view esc = textOf(argv[2], escBuf);
    if (u8len(esc) != 1) {
        resultError(ctx, "ORA-01425: escape character must be character string of length 1");
        return;
    }
    struct Kept {
        std::string esc, glob;
    };
    // SQLite keeps this data only while the pattern argument stays the same, which is why the
    // pattern is not stored with it; the escape is another argument and has to be compared.
    const auto* kept = static_cast<const Kept*>(sqlite3_get_auxdata(ctx, 0));
    if (kept && kept->esc != esc)
        kept = nullptr;
    std::string glob;
    if (kept) {
        glob = kept->glob;
    } else {
        std::string patternBuf;
        if (!likeAsGlob(textOf(argv[0], patternBuf), esc, glob)) {
            resultError(ctx, "ORA-01424: missing or illegal character following the escape character");
            return;
        }
    }
    std::string textBuf;
    // sqlite3_strglob needs texts that end in a zero, which a view does not promise; it answers 0
    // for a match.
    const std::string text(textOf(argv[1], textBuf));
    sqlite3_result_int(ctx, sqlite3_strglob(glob.c_str(), text.c_str()) == 0);
    // Set last: SQLite may free it at once.
    if (!kept)
        sqlite3_set_auxdata(ctx, 0, new Kept{std::string(esc), std::move(glob)}, [](void* p) { delete static_cast<Kept*>(p); });
}

struct FunctionDef {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

// A name appears once for each number of arguments it takes, and -1 takes any number, so a handler
// with a fixed count reads argv up to it without a test. Names that SQLite has itself, such as abs
// and length, are replaced on this connection. _ora_sysdate alone is not deterministic, as its
// answer changes with the clock.
const FunctionDef kFunctions[] = {
    {"_ora_sysdate", 0, fnSysdate, false},
    {"_ora_cat", -1, fnCat, true},
    {"_ora_add", 2, fnAdd, true},
    {"_ora_sub", 2, fnSub, true},
    {"_ora_mul", 2, fnMul, true},
    {"_ora_quot", 2, fnQuot, true},
    {"_ora_trimset", 1, fnTrimSet, true},
    {"like", 3, fnLikeEscape, true},
    {"floor", 1, fnFloor, true},
    {"ceil", 1, fnCeil, true},
    {"abs", 1, fnAbs, true},
    {"power", 2, fnPower, true},
    {"sqrt", 1, fnSqrt, true},
    {"exp", 1, fnExp, true},
    {"ln", 1, fnLn, true},
    {"_ora_deq", 2, fnDecodeEquals, true},
    {"_ora_char", 2, fnChar, true},
    {"_ora_char", 3, fnChar, true},
    {"_ora_varchar", 3, fnVarchar, true},
    {"mod", 2, fnMod, true},
    {"length", 1, fnLength, true},
    {"upper", 1, fnUpper, true},
    {"lower", 1, fnLower, true},
    {"chr", 1, fnChr, true},
    {"nvl", 2, fnNvl, true},
    {"nvl2", 3, fnNvl2, true},
    {"decode", -1, fnDecode, true},
    {"greatest", -1, fnGreatest, true},
    {"least", -1, fnLeast, true},
    {"concat", 2, fnConcat, true},
    {"to_char", 1, fnToChar, true},
    {"to_char", 2, fnToChar, true},
    {"to_date", 1, fnToDate, true},
    {"to_date", 2, fnToDate, true},
    {"to_number", 1, fnToNumber, true},
    {"to_number", 2, fnToNumber, true},
    {"ascii", 1, fnAscii, true},
    {"lpad", 2, fnLpad, true},
    {"lpad", 3, fnLpad, true},
    {"rpad", 2, fnRpad, true},
    {"rpad", 3, fnRpad, true},
    {"trim", 1, fnTrim, true},
    {"trim", 2, fnTrim, true},
    {"ltrim", 1, fnLtrim, true},
    {"ltrim", 2, fnLtrim, true},
    {"rtrim", 1, fnRtrim, true},
    {"rtrim", 2, fnRtrim, true},
    {"substr", 2, fnSubstr, true},
    {"substr", 3, fnSubstr, true},
    {"replace", 2, fnReplace, true},
    {"replace", 3, fnReplace, true},
    {"instr", 2, fnInstr, true},
    {"instr", 3, fnInstr, true},
    {"instr", 4, fnInstr, true},
    {"add_months", 2, fnAddMonths, true},
    {"last_day", 1, fnLastDay, true},
    {"months_between", 2, fnMonthsBetween, true},
    {"trunc", 1, fnTrunc, true},
    {"trunc", 2, fnTrunc, true},
    {"round", 1, fnRound, true},
    {"round", 2, fnRound, true},
    {"sign", 1, fnSign, true},
    {"f_get_jd", 1, fnGetJd, true},
    {"f_get_dj", 1, fnGetDj, true},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Public interface

void setClock(const QDateTime& t)
{
    // The time is stored before the flag, so a reader that sees the flag finds a time behind it.
    // The lock keeps a reader from copying a half-written one.
    QMutexLocker lock(&g_clockMutex);
    g_clock = t;
    g_clockSet.store(true);
}

void clearClock()
{
    QMutexLocker lock(&g_clockMutex);
    g_clockSet.store(false);
    g_clock = QDateTime();
}

QDateTime now()
{
    if (g_clockSet.load()) {
        QMutexLocker lock(&g_clockMutex);
        // Asked again under the lock, as clearClock may have run since the first look.
        if (g_clockSet.load())
            return g_clock;
    }
    return QDateTime::currentDateTime();
}

QString dateText(const QDateTime& dt)
{
    if (!dt.isValid())
        return QString();
    char buf[19];
    writeDate(buf, civilOf(dt));
    return QString::fromLatin1(buf, 19);
}

bool isDateText(const char* t, int len)
{
    // Looks at the shape alone, digits and separators in their places; whether the day exists is
    // parseIso's question.
    if (len != 19 || !t)
        return false;
    for (int i = 0; i < 19; ++i) {
        const char c = t[i];
        const bool ok = (i == 4 || i == 7) ? c == '-' : i == 10 ? c == ' ' : (i == 13 || i == 16) ? c == ':'
                                                                                                 : (c >= '0' && c <= '9');
        if (!ok)
            return false;
    }
    return true;
}

int toJulian(const QDate& d)
{
    // 0 marks a date without a number, as the form begins with 1900. 31 December 1999 is 99 * 1000
    // + 365 = 99365.
    if (!d.isValid() || d.year() < 1900)
        return 0;
    return (d.year() / 100 - 19) * 100000 + (d.year() % 100) * 1000 + d.dayOfYear();
}

QDate fromJulian(qint64 jde)
{
    int y, m, d;
    if (!julianToCivil(jde, y, m, d))
        return QDate();
    return QDate(y, m, d);
}

QString numberNotHeld(QStringView literal)
{
    const QByteArray text = literal.toLatin1();
    Dec d;
    // An empty answer means there is nothing to refuse: the number is held, or the text is no
    // number. The message repeats the literal as it was written, not its normalized digits.
    if (!parseDec(std::string_view(text.constData(), size_t(text.size())), false, d) || decHeld(d))
        return {};
    return QStringLiteral("the number ") + literal.toString() + QString::fromLatin1(kNotHeldReason);
}

bool prepareConnection(sqlite3* db, int busyTimeoutMs, QString* error)
{
    auto fail = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    };
    if (!db) {
        if (error)
            *error = QStringLiteral("no database handle");
        return false;
    }
    if (busyTimeoutMs >= 0 && sqlite3_busy_timeout(db, busyTimeoutMs) != SQLITE_OK)
        return fail();
    // "text" is a name, never a text literal, as on the server.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Has to run before the functions are registered: case_sensitive_like installs SQLite's own
    // LIKE functions and would replace fnLikeEscape. dual gets its row only when it has none, so
    // preparing a connection twice does not give it two.
    static const char* const setup =
        "pragma case_sensitive_like = on;"
        "pragma recursive_triggers = off;"
        "create temp table if not exists dual(DUMMY text);"
        "insert into temp.dual(dummy) select 'X' where not exists (select 1 from temp.dual);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    for (const FunctionDef& f : kFunctions) {
        int flags = SQLITE_UTF8;
        if (f.deterministic)
            flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        if (sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail();
    }
    const int aggregateFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // The value function is passed twice, for the end of a group and for a window in progress.
    // fnSumInverse takes out the rows that leave, so a sliding window need not be summed anew.
    if (sqlite3_create_window_function(db, "sum", 1, aggregateFlags, nullptr, fnSumStep, fnSumValue, fnSumValue,
                                       fnSumInverse, nullptr) != SQLITE_OK
        || sqlite3_create_window_function(db, "avg", 1, aggregateFlags, nullptr, fnSumStep, fnAvgValue, fnAvgValue,
                                          fnSumInverse, nullptr) != SQLITE_OK)
        return fail();
    // The company's database-side functions, the sequences and the dictionary view.
    return DbFunctions::registerFunctions(db, error);
}

} // namespace OracleSqlite
