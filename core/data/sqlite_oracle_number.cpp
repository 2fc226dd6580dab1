// The engine's numbers: exact decimals, number format models, to_number, decimal arithmetic,
// rounding, sign, sum and avg.
// ---------------------------------------------------------------------------------------------
// The words of the number rule:
// - held: a number the engine holds exactly (engineHolds): a whole number within 64 bits, or a
//   decimal whose nearest double reads back to the same digits. The server holds 38 digits; a
//   number the engine does not hold is refused, naming it, never answered rounded.
// - the decimal of a double (decFromDouble): the shortest decimal that reads back as that double;
//   of a binary value, the double to its 16th significant digit (kBinaryDigits), the digits it
//   shares with the server's answer.
//   A literal with a point or an exponent is read by the engine (_ora_num), correctly rounded.
// - how exactly an operand is known (Exactness): an exact figure is an integer, a value marked
//   exact (kExactSubtype: a literal, a text or an exact answer of 15 digits or more, handed from
//   function to function) or a stored value of at most 14 significant digits (kStoredFigureDigits);
//   every exact figure is held. A stored decimal is a value of 15 to 17 digits no function marked
//   (one handed on through a query or a table): read as the decimal it shows.
// - binary value: a quotient that does not end, a root that is no held decimal, exp, ln, avg that
//   does not end, and what is computed from one. Such a result carries the value subtype
//   kBinarySubtype while it passes from function to function within a statement. A binary value
//   is given out as the double nearest to its first 16 significant digits (kBinaryDigits), the
//   digits it shares with the server's answer: a double the engine gives with 17 significant
//   digits is an exact decimal, so every double is written by its shortest digits.
// - answers (fxResult): as exact as the least exact operand. From exact figures, the exact
//   decimal answer, refused when it is not held; from stored decimals, the exact decimal answer
//   where it is held, else a binary value; from a binary value, a binary value nearest to the
//   exact answer of the operands' decimals.
// - Fx: a fixed-point decimal m * 10^e with m a 128-bit integer; + - * mod, whole powers and the
//   aggregates are exact on it while m fits (kFxDigits).

#include "sqlite_oracle_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace OracleSqlite::detail {

namespace {

// ---------------------------------------------------------------------------------------------
// Exact decimals: value = (neg ? -1 : 1) * 0.<digits> * 10^point, digits without leading or
// trailing zeros (empty for zero). Rounding works on these digits, so round(1.005, 2) is 1.01
// as with Oracle's decimal numbers.

void decNormalize(Dec& d)
{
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

} // namespace

// The decimal a double stands for: the shortest decimal that gives the double back, or, given
// `significant`, the double rounded to that many significant digits.
bool decFromDouble(double v, Dec& d, int significant)
{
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
    const char* end = significant > 0
                          ? std::to_chars(b, b + sizeof b, a, std::chars_format::scientific, significant - 1).ptr
                          : std::to_chars(b, b + sizeof b, a, std::chars_format::scientific).ptr;
    // d[.ddd]e(+|-)xx
    const char* p = b;
    d.digits.push_back(*p++);
    if (*p == '.')
        for (++p; p < end && *p != 'e'; ++p)
            d.digits.push_back(*p);
    int exp = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exp);
    d.point = exp + 1;
    decNormalize(d);
    return true;
}

void decFromInt(long long v, Dec& d)
{
    d.neg = v < 0;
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
        for (; i < n && isDigit(s[i]); ++i)
            if (exp < 100000)
                exp = exp * 10 + (s[i] - '0');
        if (eneg)
            exp = -exp;
    }
    if (i != n)
        return false;
    d.point = intDigits + int(exp);
    decNormalize(d);
    return true;
}

namespace {

bool decIsWhole(const Dec& d) { return int(d.digits.size()) <= d.point || d.digits.empty(); }

} // namespace

bool decToInt64(const Dec& d, long long& out)
{
    if (d.digits.empty()) {
        out = 0;
        return true;
    }
    if (!decIsWhole(d) || d.point > 19)
        return false;
    unsigned long long v = 0;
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

bool engineHolds(const Dec& d)
{
    if (int(d.digits.size()) <= kFigureDigits)
        return true;
    long long i;
    if (decToInt64(d, i))
        return true;
    Dec back;
    return decFromDouble(decToDouble(d), back) && back.digits == d.digits && back.point == d.point;
}

// Keeps `frac` digits after the point (negative: rounds to tens, hundreds, ...), half away from zero.
void decRound(Dec& d, int frac, bool truncate)
{
    if (d.digits.empty())
        return;
    const long long keep = static_cast<long long>(d.point) + frac;
    if (keep >= static_cast<long long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        decNormalize(d);
        return;
    }
    const bool up = !truncate && d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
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

void appendDoubleText(std::string& out, double v, int significant)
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
    decFromDouble(v, d, significant);
    appendDecText(out, d);
}

// ---------------------------------------------------------------------------------------------
// Number format models: FM, 9, 0, comma (G), period (D), $, B, V, EEEE, leading or trailing S, MI,
// PR. Without FM the result keeps Oracle's widths: a blank for the sign in front and blanks for
// digit positions left of the number; a number too wide for the model gives '#' throughout.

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
    bool afterV = false;
    for (; i < n; ++i) {
        const char c = lower(f[i]);
        if (c == '9' || c == '0') {
            (nf.point ? nf.fracModel : afterV ? nf.vModel : nf.intModel).push_back(c);
        } else if ((c == ',' || c == 'g') && !nf.point && !afterV) {
            if (nf.intModel.empty())
                return false;
            nf.intModel.push_back(',');
        } else if ((c == '.' || c == 'd') && !nf.point && !afterV) {
            nf.point = true;
        } else if (c == 'v' && !nf.point && !afterV) {
            // V: the digits after it are filled from the value times ten to their count.
            afterV = true;
        } else if (c == '$' && !nf.dollar) {
            nf.dollar = true;
        } else {
            break;
        }
    }
    if (!nf.intModel.empty() && nf.intModel.back() == ',')
        return false;
    if (matchCI(f, i, "eeee")) {
        if (!nf.vModel.empty() || nf.intModel.find(',') != std::string::npos)
            return false;
        nf.eeee = true;
        i += 4;
        if (nf.intModel.size() != 1)
            nf.unsupported = "a scientific number format (EEEE) with other than one digit before the point";
        else if (nf.blankZero || nf.dollar)
            nf.unsupported = "a scientific number format (EEEE) with B or $";
    }
    // Suffixes.
    if (i < n) {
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
    if (afterV && nf.vModel.empty())
        return false;
    return i == n
        && (nf.intModel.find_first_of("90") != std::string::npos || !nf.fracModel.empty() || !nf.vModel.empty());
}

namespace {

// The sign and the fill of a written number (`body`, the digits with blanks in front for the places
// left empty), as the model asks, appended to `out`.
void appendSigned(std::string& body, const NumFormat& nf, bool neg, std::string& out)
{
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

// 9.99EEEE: the value rounded to the model's significant digits, one before the point, and its
// power of ten, of two digits or three past 99 ('  1.2E+02', ' 1.0E+123').
void formatScientific(const Dec& value, const NumFormat& nf, std::string& out)
{
    Dec v = value;
    const size_t significant = 1 + nf.fracModel.size();
    std::string mantissa(significant, '0');
    int exponent = 0;
    decNormalize(v);
    const bool neg = v.neg && !v.digits.empty();
    if (!v.digits.empty()) {
        decRound(v, int(significant) - v.point, false);
        exponent = v.point - 1;
        mantissa.replace(0, std::min(significant, v.digits.size()), v.digits, 0, std::min(significant, v.digits.size()));
    }
    // The power of ten has three places; one of two digits stands right in them.
    std::string body(std::abs(exponent) < 100 ? 1 : 0, ' ');
    body += mantissa[0];
    if (nf.point)
        body.append(1, '.').append(mantissa, 1, std::string::npos);
    char e[8];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body += e;
    appendSigned(body, nf, neg, out);
}

} // namespace

void formatNumber(const Dec& value, const NumFormat& nf, std::string& out)
{
    if (nf.eeee) {
        formatScientific(value, nf, out);
        return;
    }
    if (!nf.vModel.empty()) {
        // 999V99: the value times 10^2, rounded whole, written in the digits of both sides.
        NumFormat whole = nf;
        whole.intModel += nf.vModel;
        whole.vModel.clear();
        Dec shifted = value;
        if (!shifted.digits.empty())
            shifted.point += int(nf.vModel.size());
        formatNumber(shifted, whole, out);
        return;
    }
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
    for (char c : nf.intModel) {
        if (c == '0' && firstZero == std::string::npos)
            firstZero = nInt;
        if (c != ',')
            ++nInt;
    }
    if (intDigits.size() > nInt) {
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
                body.push_back(started ? ',' : ' ');
                continue;
            }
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
            const long long idx = static_cast<long long>(v.point) + static_cast<long long>(k);
            frac.push_back(idx >= 0 && idx < static_cast<long long>(v.digits.size()) ? v.digits[size_t(idx)] : '0');
        }
        if (nf.fm) {
            size_t keep = frac.size();
            while (keep > 0 && nf.fracModel[keep - 1] == '9' && frac[keep - 1] == '0')
                --keep;
            frac.resize(keep);
        }
        body += frac;
    }
    appendSigned(body, nf, neg, out);
}

// A model the server reads whose currency (L, C, U), Roman (RN) or hexadecimal (X) elements the
// engine does not write: why it is refused, else null (a model that is wrong without them too).
const char* unheldNumberElements(std::string_view f)
{
    std::string rest;
    bool found = false;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = lower(f[i]);
        if (c == 'r' && i + 1 < f.size() && lower(f[i + 1]) == 'n') {
            found = true;
            ++i;
        } else if (c == 'l' || c == 'c' || c == 'u' || c == 'x') {
            found = true;
        } else {
            rest.push_back(f[i]);
        }
    }
    if (!found)
        return nullptr;
    NumFormat nf;
    const bool onlyFm = rest.empty() || (rest.size() == 2 && matchCI(rest, 0, "fm"));
    if (!onlyFm && !parseNumFormat(rest, nf))
        return nullptr;
    return "the number format elements L, C, U (currency), RN (Roman numerals) and X (hexadecimal)";
}

bool isTextMinimumFormat(std::string_view f)
{
    return (f.size() == 2 || f.size() == 3) && matchCI(f, 0, "tm")
        && (f.size() == 2 || f[2] == '9' || lower(f[2]) == 'e');
}

// ---------------------------------------------------------------------------------------------
// Number arguments and functions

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
        if (const unsigned subtype = sqlite3_value_subtype(v)) {
            n.binary = subtype == kBinarySubtype;
            n.exact = subtype == kExactSubtype;
        }
        return true;
    case SQLITE_TEXT: {
        Dec d;
        if (!decOf(v, d))
            return false;
        n.isInt = decToInt64(d, n.i);
        if (!n.isInt) {
            // A text is read as the decimal written: an exact figure where the engine holds it.
            n.d = decToDouble(d);
            n.notHeld = !engineHolds(d);
            n.exact = true;
        }
        return true;
    }
    default:
        return false;
    }
}

namespace {
// A stored number as numOf reads it; false for anything else (NULL among it).
inline bool storedNumber(sqlite3_value* v, int type, Num& n)
{
    if (type == SQLITE_INTEGER) {
        n.isInt = true;
        n.i = sqlite3_value_int64(v);
        return true;
    }
    if (type != SQLITE_FLOAT)
        return false;
    n.d = sqlite3_value_double(v);
    if (const unsigned subtype = sqlite3_value_subtype(v)) {
        n.binary = subtype == kBinarySubtype;
        n.exact = subtype == kExactSubtype;
    }
    return true;
}
} // namespace

Operands storedNumbers(sqlite3_value** argv, Num& a, Num& b)
{
    const int ta = vtype(argv[0]), tb = vtype(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL)
        return Operands::Null;
    return storedNumber(argv[0], ta, a) && storedNumber(argv[1], tb, b) ? Operands::Numbers : Operands::Other;
}

bool sumOfStoredNumbers(sqlite3_context* ctx, sqlite3_value** argv, bool plus)
{
    Num x, y;
    switch (storedNumbers(argv, x, y)) {
    case Operands::Numbers:
        numberResult(ctx, x, y, plus);
        return true;
    case Operands::Null:
        sqlite3_result_null(ctx);
        return true;
    case Operands::Other:
        break;
    }
    return false;
}

namespace {
// Whether a text fits to_number's format model as the server reads it: no more whole digits than
// the model's 9s and 0s before its point, no more decimals than after it, and group separators
// only where the model has them (',' or G). A model with other elements ($, S, MI, PR, V, B,
// EEEE, ...) or one the model reading refuses is not checked here.
bool fitsNumberModel(std::string_view text, std::string_view model)
{
    NumFormat nf;
    if (!parseNumFormat(model, nf) || nf.unsupported || nf.dollar || nf.leadS || nf.trailS || nf.mi || nf.pr
        || nf.blankZero || nf.eeee || !nf.vModel.empty())
        return true;
    const bool groups = nf.intModel.find(',') != std::string::npos;
    const int before = int(std::count_if(nf.intModel.begin(), nf.intModel.end(), [](char c) { return c != ','; }));
    const int after = int(nf.fracModel.size());
    const size_t b = text.find_first_not_of(" \t\r\n");
    const size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return true;
    text = text.substr(b, e - b + 1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int whole = 0, decimals = 0;
    bool inFraction = false;
    for (char c : text) {
        if (c == ',') {
            if (!groups || inFraction)
                return false;
        } else if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            ++(inFraction ? decimals : whole);
        }
    }
    return whole <= before && decimals <= after;
}
} // namespace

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
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        sqlite3_result_null(ctx);
        return;
    }
    Dec d;
    std::string modelBuf;
    if (!parseDec(text, argc > 1, d) || (argc > 1 && !fitsNumberModel(text, textOf(argv[1], modelBuf)))) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    resultDec(ctx, d, true);
}

// _ora_num('<literal>'): a number literal with a point or an exponent, read as the decimal written
// (the double nearest to it), or refused when the engine does not hold it.
void fnNumberLiteral(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::string buf;
    Dec d;
    if (!parseDec(textOf(argv[0], buf), false, d)) {
        resultError(ctx, kInvalidNumber);
        return;
    }
    resultDec(ctx, d, false);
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
    const bool wholeInput = type == SQLITE_INTEGER || (type == SQLITE_TEXT && decIsWhole(d));
    digits = std::clamp<long long>(digits, -400, 400);
    decRound(d, int(digits), truncate);
    if (type == SQLITE_FLOAT && sqlite3_value_subtype(x) == kBinarySubtype && !engineHolds(d)) {
        // Rounded past the digits a double gives back, a binary value stays one (its 16 digits).
        sqlite3_result_double(ctx, decToDouble(d));
        sqlite3_result_subtype(ctx, kBinarySubtype);
        return;
    }
    resultDec(ctx, d, digits <= 0 || wholeInput);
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

// A number operand as Oracle converts it: numbers as they are, text that holds a number.
bool operandNumber(sqlite3_context* ctx, sqlite3_value* v, Num& n)
{
    if (!numOf(v, n)) {
        resultError(ctx, kInvalidNumber);
        return false;
    }
    if (!n.notHeld)
        return true;
    Dec d;
    decOf(v, d);
    resultNotHeld(ctx, d);
    return false;
}

double asDouble(const Num& n) { return n.isInt ? double(n.i) : n.d; }

namespace {

// ---------------------------------------------------------------------------------------------
// Decimal arithmetic. The server's NUMBER is decimal: 1.1 * 3 is 3.3 there and 4.35 * 100 is 435.
// An operand is read as the decimal it stands for (integers exactly, a double as the shortest
// decimal that gives it back) and + - * mod power and the aggregates work on those decimals; the
// result is the double nearest to the exact decimal answer, so it compares equal to the same
// figure written as a literal. An answer the engine does not hold (engineHolds) is refused, naming
// it, when every operand was an exact figure. A quotient that does not end, a root that is no held
// decimal, exp and ln are binary values, as is what is computed from one: their answer is the
// double nearest to its first 16 significant digits (binaryResult).

using i128 = __int128;

struct Fx {
    i128 m = 0; // value = m * 10^e
    int e = 0;
};

constexpr int kFxDigits = 36; // |m| stays below 10^36

// 10^k for k from 0 to 38 (the powers a 128-bit integer holds), from a table: the arithmetic
// asks for them on every row.
constexpr int kMaxPow10 = 38;

constexpr std::array<i128, kMaxPow10 + 1> kPow10 = [] {
    std::array<i128, kMaxPow10 + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= kMaxPow10; ++k)
        p[size_t(k)] = p[size_t(k - 1)] * 10;
    return p;
}();

constexpr i128 pow10i(int k) { return kPow10[size_t(std::clamp(k, 0, kMaxPow10))]; }

constexpr i128 kFxLimit = pow10i(kFxDigits);

// kScaleLimit[k]: the |m| from which m * 10^k leaves the range.
constexpr std::array<i128, kFxDigits> kScaleLimit = [] {
    std::array<i128, kFxDigits> l{};
    for (int k = 0; k < kFxDigits; ++k)
        l[size_t(k)] = kFxLimit / pow10i(k);
    return l;
}();

constexpr i128 kExact = i128(1) << 53; // integers a double holds exactly

// v * 10^k in one correctly rounded step (10^k is exact up to 10^22); false beyond.
bool scaled(double v, int k, double& out)
{
    static const double kPow[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k < -22 || k > 22)
        return false;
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

// The decimals of the last answers computed here, by the doubles they were handed on as: the next
// operator reads its operand back from the decimal it was, not from the double's digits. An
// answer of at most 15 significant digits is the shortest decimal of its nearest double, so the
// entry is what fxFromDouble would find, in the form it finds it (fxRemember).
struct FxMemoEntry {
    std::uint64_t bits = 0;
    bool used = false;
    Fx f;
};
constexpr int kFxMemoSize = 16;
thread_local std::array<FxMemoEntry, kFxMemoSize> t_fxMemo;

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline FxMemoEntry& fxMemoSlot(std::uint64_t bits)
{
    return t_fxMemo[size_t((bits ^ (bits >> 29) ^ (bits >> 52)) % kFxMemoSize)];
}

// Keeps f as the decimal of v.
inline void fxKeep(double v, const Fx& f)
{
    FxMemoEntry& slot = fxMemoSlot(bitsOf(v));
    slot.bits = bitsOf(v);
    slot.used = true;
    slot.f = f;
}

// Keeps the decimal r (|m| below 10^15) of the double v computed from it, in fxFromDouble's form:
// no trailing zeros after the point, a whole number below 10^9 with exponent 0.
void fxRemember(double v, Fx r)
{
    long long m = static_cast<long long>(r.m);
    int e = r.e;
    if (m == 0) {
        e = 0;
    } else {
        while (m % 10 == 0) {
            m /= 10;
            ++e;
        }
        if (e > 0 && std::fabs(v) < 1e9) {
            for (; e > 0; --e)
                m *= 10;
        }
    }
    fxKeep(v, Fx{m, e});
}

// fxFromDouble's way for a double of more than six decimals: its shortest decimal, written out.
[[gnu::noinline]] void fxFromShortestDecimal(double v, Fx& f)
{
    Dec d;
    decFromDouble(v, d);
    f = fxOfDec(d);
}

// The decimal a double stands for (decFromDouble), the shortest one of up to six decimals found
// first; its mantissa has no trailing zeros past 10^9.
bool fxFromDouble(double v, Fx& f)
{
    if (!std::isfinite(v))
        return false;
    if (const FxMemoEntry& slot = fxMemoSlot(bitsOf(v)); slot.used && slot.bits == bitsOf(v)) {
        f = slot.f;
        return true;
    }
    static const double kScale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    static constexpr double kRoundWhole = 6755399441055744.0;
    if (std::fabs(v) < 1e9) {
        // A whole number is itself.
        if (const double whole = (v + kRoundWhole) - kRoundWhole; whole == v) {
            f.m = static_cast<long long>(whole);
            f.e = 0;
            return true;
        }
        for (int k = 1; k <= 6; ++k) {
            const double t = v * kScale[k];
            // t rounded to a whole number (|t| < 2^51: adding 1.5 * 2^52 leaves no fraction),
            // as nearbyint rounds it, without a call on every row.
            const double r = (t + kRoundWhole) - kRoundWhole;
            if (std::fabs(t - r) <= 1e-6 * std::max(1.0, std::fabs(t)) && r / kScale[k] == v) {
                f.m = static_cast<long long>(r);
                f.e = -k;
                fxKeep(v, f);
                return true;
            }
        }
    }
    fxFromShortestDecimal(v, f);
    return true;
}

// How exactly an operand's decimal is known; an answer is as exact as its least exact operand.
enum class Exactness : unsigned char {
    Figure,  // an exact figure: an answer past the held numbers is refused
    Decimal, // a stored decimal of 15 to 17 digits: an answer past the held numbers is a binary value
    Binary,  // a binary value: so is every answer from it
};

// The mantissas (without trailing zeros) of a stored figure: kStoredFigureDigits digits at most.
constexpr i128 kStoredFigureLimit = pow10i(kStoredFigureDigits);

inline Exactness leastExact(Exactness a, Exactness b) { return std::max(a, b); }

[[gnu::always_inline]] inline bool fxOf(const Num& n, Fx& f, Exactness* kind = nullptr)
{
    if (n.isInt) {
        f.m = n.i;
        f.e = 0;
        if (kind)
            *kind = Exactness::Figure;
        return true;
    }
    if (!fxFromDouble(n.d, f))
        return false;
    if (kind)
        *kind = n.binary                                   ? Exactness::Binary
            : n.exact || absi(f.m) < kStoredFigureLimit ? Exactness::Figure
                                                          : Exactness::Decimal;
    return true;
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
    if (k < 0)
        return absi(m) < kFxLimit;
    if (k >= kFxDigits || absi(m) >= kScaleLimit[size_t(k)])
        return false;
    m *= pow10i(k);
    return true;
}

// Both to the smaller exponent.
bool fxAlign(Fx& a, Fx& b)
{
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

// A binary value as it stands, marked so that what is computed from it in the same statement is
// binary too.
void markedBinary(sqlite3_context* ctx, double v)
{
    arithmeticResult(ctx, v);
    if (std::isfinite(v) && std::fabs(v) < 1e126)
        sqlite3_result_subtype(ctx, kBinarySubtype);
}

// A double answer as exact as `kind`: marked binary where it is one (`v` of at most 15 significant
// digits, so already its own first 16).
void decimalResult(sqlite3_context* ctx, double v, Exactness kind)
{
    if (kind == Exactness::Binary)
        markedBinary(ctx, v);
    else
        arithmeticResult(ctx, v);
}

// The answer of a computation whose exact decimal is r. `integers`: both operands were integers
// (an integer answer that fits stays one). `kind`: how exactly the operands were known; the
// answer is known as exactly. `refuseUnheld`: an answer the engine does not hold is refused
// (from exact figures); otherwise it is the binary value nearest to r.
void fxResult(sqlite3_context* ctx, const Fx& r, bool integers, Exactness kind, bool refuseUnheld)
{
    long long i;
    if (integers && fxToInt64(r, i)) {
        sqlite3_result_int64(ctx, i);
        return;
    }
    static const i128 kFigureLimit = pow10i(kFigureDigits);
    if (absi(r.m) < kFigureLimit) {
        const double v = fxToDouble(r);
        if (std::isfinite(v))
            fxRemember(v, r);
        decimalResult(ctx, v, kind);
        // A figure of 15 digits handed on stays one, where a stored one is taken as a decimal.
        if (kind == Exactness::Figure && absi(r.m) >= kStoredFigureLimit && r.m % 10 != 0 && std::isfinite(v))
            sqlite3_result_subtype(ctx, kExactSubtype);
        return;
    }
    const Dec d = decOfFx(r);
    if (engineHolds(d)) {
        const bool longFigure = int(d.digits.size()) > kStoredFigureDigits;
        if (int(d.digits.size()) > kFigureDigits && decToInt64(d, i)) {
            sqlite3_result_int64(ctx, i);
        } else if (kind == Exactness::Binary) {
            binaryResult(ctx, fxToDouble(r));
        } else {
            // A stored decimal's answer stays unmarked: read again, it is a stored decimal too.
            arithmeticResult(ctx, fxToDouble(r));
            if (kind == Exactness::Figure && longFigure)
                sqlite3_result_subtype(ctx, kExactSubtype);
        }
        return;
    }
    if (refuseUnheld) {
        resultNotHeld(ctx, d);
        return;
    }
    binaryResult(ctx, fxToDouble(r));
}

void fxResult(sqlite3_context* ctx, const Fx& r, bool integers, Exactness kind)
{
    fxResult(ctx, r, integers, kind, kind == Exactness::Figure);
}

// Whether a decimal is a whole number.
bool fxWhole(const Fx& f)
{
    if (f.e >= 0 || f.m == 0)
        return true;
    // A mantissa within 64 bits divides without the long division of 128 bits.
    if (-f.e <= 18 && f.m > INT64_MIN && f.m <= INT64_MAX)
        return static_cast<long long>(f.m) % static_cast<long long>(pow10i(-f.e)) == 0;
    return -f.e <= kMaxPow10 && f.m % pow10i(-f.e) == 0;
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

} // namespace

double binaryDigits(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    char b[32];
    const auto written = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, kBinaryDigits - 1);
    double rounded = v;
    std::from_chars(b, written.ptr, rounded);
    return rounded;
}

void binaryResult(sqlite3_context* ctx, double v) { markedBinary(ctx, binaryDigits(v)); }

void numberResult(sqlite3_context* ctx, const Num& a, const Num& b, bool plus)
{
    if (a.isInt && b.isInt) {
        long long r;
        if (!(plus ? __builtin_add_overflow(a.i, b.i, &r) : __builtin_sub_overflow(a.i, b.i, &r))) {
            sqlite3_result_int64(ctx, r);
            return;
        }
    }
    Fx x, y;
    Exactness ka, kb;
    if (fxOf(a, x, &ka) && fxOf(b, y, &kb)) {
        const Fx x0 = x, y0 = y;
        const Exactness kind = leastExact(ka, kb);
        if (fxAlign(x, y)) {
            x.m = plus ? x.m + y.m : x.m - y.m;
            fxResult(ctx, x, a.isInt && b.isInt, kind);
            return;
        }
        if (kind == Exactness::Figure) {
            resultPastTheRange(ctx, "", x0, plus ? " + " : " - ", y0, "");
            return;
        }
    }
    binaryResult(ctx, plus ? asDouble(a) + asDouble(b) : asDouble(a) - asDouble(b));
}

namespace {

// The two number operands of an operator; false when the answer is given (NULL or the error).
bool twoNumbers(sqlite3_context* ctx, sqlite3_value** argv, Num& a, Num& b)
{
    switch (storedNumbers(argv, a, b)) {
    case Operands::Numbers:
        return true;
    case Operands::Null:
        sqlite3_result_null(ctx);
        return false;
    case Operands::Other:
        a = b = Num();
        break;
    }
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return false;
    }
    return operandNumber(ctx, argv[0], a) && operandNumber(ctx, argv[1], b);
}

} // namespace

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
    Exactness ka, kb;
    // Mantissas of up to 2^63 (the 64-bit minimum among them): their product fits.
    if (fxOf(a, x, &ka) && fxOf(b, y, &kb) && absi(x.m) <= (i128(1) << 63) && absi(y.m) <= (i128(1) << 63)) {
        x.m *= y.m;
        x.e += y.e;
        fxResult(ctx, x, a.isInt && b.isInt, leastExact(ka, kb));
        return;
    }
    binaryResult(ctx, asDouble(a) * asDouble(b));
}

namespace {


// The exact quotient x / y when it ends (the divisor's factors other than 2 and 5 divide out)
// within the engine's decimals.
bool fxQuotient(const Fx& x, const Fx& y, Fx& q)
{
    if (y.m == 0 || absi(x.m) >= kFxLimit || absi(y.m) >= kFxLimit)
        return false;
    // A divisor of a power of ten (hundredths, thousandths) moves the point only.
    const i128 divisor = absi(y.m);
    for (int j = 0; j <= kMaxPow10 && kPow10[size_t(j)] <= divisor; ++j) {
        if (kPow10[size_t(j)] == divisor) {
            q.m = y.m < 0 ? -x.m : x.m;
            q.e = x.e - y.e - j;
            return true;
        }
    }
    i128 a = y.m < 0 ? -x.m : x.m, b = divisor;
    i128 g = absi(a), h = b;   // their greatest common divisor
    while (h != 0) {
        const i128 t = g % h;
        g = h;
        h = t;
    }
    a /= g;
    b /= g;
    i128 rest = b;
    int twos = 0, fives = 0;
    while (rest % 2 == 0) {
        rest /= 2;
        ++twos;
    }
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    const int k = std::max(twos, fives);
    if (rest != 1 || k >= kFxDigits)
        return false;
    const i128 factor = pow10i(k) / b;
    if (absi(a) >= kFxLimit / factor)
        return false;
    q.m = a * factor;
    q.e = x.e - y.e - k;
    return true;
}

} // namespace

// a / b: the quotient of the two decimals.
void fnQuot(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (twoNumbers(ctx, argv, a, b))
        quotientResult(ctx, a, b);
}

void quotientResult(sqlite3_context* ctx, const Num& a, const Num& b)
{
    if (asDouble(b) == 0) {
        resultError(ctx, "ORA-01476: divisor is equal to zero");
        return;
    }
    Fx x, y, q;
    double r;
    Exactness ka, kb;
    if (!fxOf(a, x, &ka) || !fxOf(b, y, &kb)) {
        binaryResult(ctx, asDouble(a) / asDouble(b));
        return;
    }
    // A quotient that ends is as exact as its operands; one past the engine's digits is binary,
    // but for a whole one of exact figures, which is refused as their product would be.
    if (fxQuotient(x, y, q)) {
        const Exactness kind = leastExact(ka, kb);
        fxResult(ctx, q, false, kind, kind == Exactness::Figure && fxWhole(q));
        return;
    }
    // The mantissas' quotient is correctly rounded; the power of ten moves it once more.
    if (!(absi(x.m) < kExact && absi(y.m) < kExact
          && scaled(double(static_cast<long long>(x.m)) / double(static_cast<long long>(y.m)), x.e - y.e, r)))
        r = asDouble(a) / asDouble(b);
    binaryResult(ctx, r);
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
    Exactness kx, ky;
    if (fxOf(m, x, &kx) && fxOf(n, y, &ky) && fxAlign(x, y)) {
        x.m %= y.m;
        fxResult(ctx, x, false, leastExact(kx, ky));
        return;
    }
    binaryResult(ctx, std::fmod(asDouble(m), b));
}

namespace {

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
            // A double's decimal has at most 17 digits: past 36 places it is a fraction of one,
            // whose ceiling (of a positive) or floor (of a negative) is one away from zero.
            x.m = up ? (x.m > 0 ? 1 : 0) : (x.m < 0 ? -1 : 0);
        } else {
            const i128 p = pow10i(-x.e);
            i128 q = x.m / p;
            const i128 r = x.m % p;
            if (r != 0 && (up ? r > 0 : r < 0))
                q += up ? 1 : -1;
            x.m = q;
        }
        x.e = 0;
    }
    fxResult(ctx, x, true, Exactness::Figure, false);
}

} // namespace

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
    if (n.isInt) {
        if (n.i == std::numeric_limits<long long>::min())
            resultPastTheMinimum(ctx);
        else
            sqlite3_result_int64(ctx, n.i < 0 ? -n.i : n.i);
        return;
    }
    sqlite3_result_double(ctx, std::fabs(n.d));
    if (n.binary || n.exact)
        sqlite3_result_subtype(ctx, n.binary ? kBinarySubtype : kExactSubtype);
}

// The 64-bit minimum turned positive, 2^63: one past the 64-bit integers, refused naming it.
void resultPastTheMinimum(sqlite3_context* ctx)
{
    Dec d;
    d.digits = "9223372036854775808";
    d.point = int(d.digits.size());
    resultNotHeld(ctx, d);
}

namespace {

void outOfRange(sqlite3_context* ctx, double v)
{
    std::string msg = "ORA-01428: argument '";
    appendDoubleText(msg, v);
    msg += "' is out of range";
    sqlite3_result_error(ctx, msg.c_str(), int(msg.size()));
}

// A power with a fraction, exp or ln: `t` the answer to a long double's precision, a binary value.
void longResult(sqlite3_context* ctx, long double t)
{
    binaryResult(ctx, double(t));
}

// The square root of `n` (not negative): where the exact root of its decimal is a held decimal,
// that figure (sqrt(1.44) is 1.2, as on the server); else the nearest double, a binary value.
void rootResult(sqlite3_context* ctx, const Num& n)
{
    const double v = double(std::sqrt(static_cast<long double>(asDouble(n))));
    Fx x;
    if (std::isfinite(v) && v > 0 && fxOf(n, x)) {
        // The root's double or one beside it reads as the root when the root is a held decimal.
        for (const double c : {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)}) {
            Fx r;
            if (!fxFromDouble(c, r) || absi(r.m) >= (i128(1) << 62))
                continue;
            const Fx square{r.m * r.m, 2 * r.e};
            if (fxCompare(square, x) == 0) {
                fxResult(ctx, r, false, Exactness::Figure, false);
                return;
            }
        }
    }
    binaryResult(ctx, v);
}

} // namespace

// power(a, b): exact for a whole exponent while the decimal stays in range.
void fnPower(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (!twoNumbers(ctx, argv, a, b))
        return;
    Fx x, y;
    Exactness kind;
    if (fxOf(a, x, &kind) && fxOf(b, y) && y.e == 0 && y.m >= 0 && y.m <= 1000) {
        // The base's trailing zeros go to its exponent: a power of ten keeps one digit.
        while (x.m != 0 && x.m % 10 == 0) {
            x.m /= 10;
            ++x.e;
        }
        Fx r;
        r.m = 1;
        bool fits = true;
        for (int k = 0; k < int(y.m) && fits; ++k) {
            if (absi(r.m) >= kFxLimit / std::max<i128>(absi(x.m), 1) || std::abs(r.e + x.e) > 400)
                fits = false;
            else {
                r.m *= x.m;
                r.e += x.e;
            }
        }
        if (fits) {
            fxResult(ctx, r, a.isInt, kind);
            return;
        }
        // A whole power of an exact figure past the range of exact decimals: refused.
        if (kind == Exactness::Figure) {
            resultPastTheRange(ctx, "power(", x, ", ", y, ")");
            return;
        }
    }
    const double x0 = asDouble(a), y0 = asDouble(b);
    if (x0 < 0 && y0 != std::trunc(y0)) {
        outOfRange(ctx, x0);
        return;
    }
    if (y0 == 0.5 && !b.binary) {
        rootResult(ctx, a);
        return;
    }
    longResult(ctx, std::pow(static_cast<long double>(x0), static_cast<long double>(y0)));
}

namespace {

// sqrt, exp and ln with the server's domain errors (f null: the square root).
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
    if ((positive && v <= 0) || (nonNegative && v < 0)) {
        outOfRange(ctx, v);
        return;
    }
    if (!f)
        rootResult(ctx, n);
    else if ((positive && v == 1) || (!positive && v == 0))
        sqlite3_result_int64(ctx, positive ? 0 : 1); // ln(1), exp(0)
    else
        longResult(ctx, f(v));
}

} // namespace

void fnSqrt(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, nullptr, false, true); }

void fnExp(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, [](long double v) { return std::exp(v); }, false, false); }

void fnLn(sqlite3_context* ctx, int, sqlite3_value** argv) { unaryMath(ctx, argv, [](long double v) { return std::log(v); }, true, false); }

// log(m, n): the logarithm of n to the base m (positive, not 1); a whole answer where m to that
// power is n exactly (log(10, 100) is 2), else a binary value.
void fnLog(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Num a, b;
    if (!twoNumbers(ctx, argv, a, b))
        return;
    const double base = asDouble(a), x = asDouble(b);
    if (base <= 0 || base == 1) {
        outOfRange(ctx, base);
        return;
    }
    if (x <= 0) {
        outOfRange(ctx, x);
        return;
    }
    const long double r = std::log(static_cast<long double>(x)) / std::log(static_cast<long double>(base));
    const long double k = std::nearbyint(r);
    Fx m, n;
    if (std::fabs(r - k) < 1e-9L && std::fabs(k) <= 400 && fxOf(a, m) && fxOf(b, n)) {
        // m^|k| compared with n (k >= 0) or with 1 / n (k < 0: n * m^|k| is 1).
        Fx p{1, 0};
        bool fits = true;
        for (long long j = 0; j < static_cast<long long>(std::fabs(k)) && fits; ++j) {
            fits = absi(p.m) < kFxLimit / std::max<i128>(absi(m.m), 1);
            if (fits) {
                p.m *= m.m;
                p.e += m.e;
            }
        }
        if (fits && k < 0) {
            fits = absi(p.m) < kFxLimit / std::max<i128>(absi(n.m), 1);
            if (fits)
                p = Fx{p.m * n.m, p.e + n.e};
        }
        if (fits && fxCompare(p, k < 0 ? Fx{1, 0} : n) == 0) {
            sqlite3_result_int64(ctx, static_cast<long long>(k));
            return;
        }
    }
    longResult(ctx, r);
}

namespace {

// sum and avg over the decimals, also as window functions (the inverse takes a row out again).
// The engine's aggregate memory is aligned to 8 bytes only: the 128-bit sum is kept as bytes.
struct SumState {
    unsigned char m[sizeof(i128)];
    int e;
    long long count;
    bool allInts;
    Exactness kind;  // the least exact value: exact figures' sum is exact or refused
    bool binary;     // left the decimal range: the binary sum goes on
    double d;
    bool started;
};

// A 128-bit mantissa kept as bytes (aggregate memory is aligned to 8 bytes only) and its exponent.
Fx fxAt(const unsigned char* m, int e)
{
    Fx f;
    std::memcpy(&f.m, m, sizeof f.m);
    f.e = e;
    return f;
}

Fx sumOf(const SumState& st) { return fxAt(st.m, st.e); }

void sumAdd(sqlite3_context* ctx, sqlite3_value* v, int sign)
{
    Num n;
    const bool stored = storedNumber(v, vtype(v), n);
    if (!stored && oraNull(v))
        return;
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!st)
        return;
    if (!st->started) {
        st->started = true;
        st->allInts = true;
        st->kind = Exactness::Figure;
    }
    if (!stored && !operandNumber(ctx, v, n))
        return;
    st->allInts = st->allInts && n.isInt;
    st->count += sign;
    Fx x;
    Exactness kind = Exactness::Binary;
    const bool read = fxOf(n, x, &kind);
    st->kind = leastExact(st->kind, read ? kind : Exactness::Binary);
    if (!st->binary && read) {
        Fx acc = sumOf(*st);
        if (fxAlign(acc, x) && absi(acc.m) < kFxLimit / 2) {
            const i128 m = sign > 0 ? acc.m + x.m : acc.m - x.m;
            std::memcpy(st->m, &m, sizeof m);
            st->e = acc.e;
            return;
        }
    }
    if (!st->binary) {
        st->binary = true;
        st->d = fxToDouble(sumOf(*st));
    }
    st->d += sign * asDouble(n);
}

} // namespace

void fnSumStep(sqlite3_context* ctx, int, sqlite3_value** argv) { sumAdd(ctx, argv[0], 1); }

void fnSumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { sumAdd(ctx, argv[0], -1); }

namespace {

void sumResult(sqlite3_context* ctx, bool average)
{
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (st->binary) {
        if (st->kind == Exactness::Figure && !average) {
            // Exact figures whose sum spans more digits than the engine's decimals hold.
            std::string what = "the result of sum(...), near ";
            appendDoubleText(what, st->d);
            resultNotHeld(ctx, what);
            return;
        }
        binaryResult(ctx, average ? st->d / double(st->count) : st->d);
        return;
    }
    const Fx total = sumOf(*st);
    if (!average) {
        fxResult(ctx, total, st->allInts, st->kind);
        return;
    }
    const Fx count{st->count, 0};
    Fx q;
    if (fxQuotient(total, count, q)) {
        fxResult(ctx, q, false, st->kind, false);
        return;
    }
    double r;
    if (!(absi(total.m) < kExact && scaled(double(static_cast<long long>(total.m)) / double(st->count), total.e, r)))
        r = fxToDouble(total) / double(st->count);
    binaryResult(ctx, r);
}

} // namespace

void fnSumValue(sqlite3_context* ctx) { sumResult(ctx, false); }

void fnAvgValue(sqlite3_context* ctx) { sumResult(ctx, true); }

namespace {

// ---------------------------------------------------------------------------------------------
// variance and stddev, also as window functions: the server's sample variance (0 for one row),
// (n * sum(x^2) - sum(x)^2) / (n * (n - 1)), exact on the decimals while the sums fit, and the
// square root of it.
struct SpreadState {
    unsigned char s1[sizeof(i128)], s2[sizeof(i128)]; // sum(x) and sum(x^2) as Fx mantissas
    int e1, e2;
    long long count;
    Exactness kind;
    bool binary; // left the decimal range: the sums go on as long doubles
    long double d1, d2;
    bool started;
};

// acc + sign * x into (m, e); false when it leaves the range.
bool fxAccumulate(unsigned char* m, int& e, Fx x, int sign)
{
    Fx acc = fxAt(m, e);
    if (!fxAlign(acc, x) || absi(acc.m) >= kFxLimit / 2 || absi(x.m) >= kFxLimit / 2)
        return false;
    const i128 r = sign > 0 ? acc.m + x.m : acc.m - x.m;
    std::memcpy(m, &r, sizeof r);
    e = acc.e;
    return true;
}

void spreadAdd(sqlite3_context* ctx, sqlite3_value* v, int sign)
{
    if (oraNull(v))
        return;
    auto* st = static_cast<SpreadState*>(sqlite3_aggregate_context(ctx, sizeof(SpreadState)));
    if (!st)
        return;
    if (!st->started) {
        st->started = true;
        st->kind = Exactness::Figure;
    }
    Num n;
    if (!operandNumber(ctx, v, n))
        return;
    st->count += sign;
    Fx x;
    Exactness kind = Exactness::Binary;
    const bool read = fxOf(n, x, &kind);
    st->kind = leastExact(st->kind, read ? kind : Exactness::Binary);
    if (!st->binary && read && absi(x.m) < (i128(1) << 60)) {
        const Fx square{x.m * x.m, 2 * x.e};
        unsigned char m1[sizeof(i128)], m2[sizeof(i128)];
        std::memcpy(m1, st->s1, sizeof m1);
        std::memcpy(m2, st->s2, sizeof m2);
        int e1 = st->e1, e2 = st->e2;
        if (fxAccumulate(m1, e1, x, sign) && fxAccumulate(m2, e2, square, sign)) {
            std::memcpy(st->s1, m1, sizeof m1);
            std::memcpy(st->s2, m2, sizeof m2);
            st->e1 = e1;
            st->e2 = e2;
            return;
        }
    }
    if (!st->binary) {
        st->binary = true;
        st->d1 = fxToDouble(fxAt(st->s1, st->e1));
        st->d2 = fxToDouble(fxAt(st->s2, st->e2));
    }
    const long double d = asDouble(n);
    st->d1 += sign * d;
    st->d2 += sign * d * d;
}

// The variance's numerator n * sum(x^2) - sum(x)^2 exactly, when it fits.
bool spreadNumerator(const SpreadState& st, Fx& num)
{
    const Fx s1 = fxAt(st.s1, st.e1), s2 = fxAt(st.s2, st.e2);
    i128 sq, ns2;
    if (__builtin_mul_overflow(s1.m, s1.m, &sq) || __builtin_mul_overflow(s2.m, i128(st.count), &ns2))
        return false;
    Fx a{ns2, s2.e}, b{sq, 2 * s1.e};
    if (!fxAlign(a, b) || absi(a.m) >= kFxLimit || absi(b.m) >= kFxLimit)
        return false;
    num = Fx{a.m - b.m, a.e};
    return true;
}

void spreadResult(sqlite3_context* ctx, bool root)
{
    auto* st = static_cast<SpreadState*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (st->count == 1) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    const long double n = static_cast<long double>(st->count);
    Fx num;
    if (!st->binary && spreadNumerator(*st, num)) {
        const Fx den{i128(st->count) * i128(st->count - 1), 0};
        Fx q;
        if (fxQuotient(num, den, q)) {
            if (!root) {
                fxResult(ctx, q, false, st->kind, false);
                return;
            }
            Num v;
            v.d = fxToDouble(q);
            v.binary = st->kind == Exactness::Binary;
            rootResult(ctx, v);
            return;
        }
        const long double variance = static_cast<long double>(fxToDouble(num)) / (n * (n - 1));
        binaryResult(ctx, double(root ? std::sqrt(variance) : variance));
        return;
    }
    long double variance = (st->d2 - st->d1 * st->d1 / n) / (n - 1);
    if (variance < 0)
        variance = 0;
    binaryResult(ctx, double(root ? std::sqrt(variance) : variance));
}

// ---------------------------------------------------------------------------------------------
// median, also as a window function: the middle value of the sorted values, or the mean of the
// two middle ones (the server's percentile_cont(0.5)).
struct MedianValue {
    Fx x;
    double d = 0;
};

struct MedianState {
    std::vector<MedianValue>* values;
    bool allInts;
    Exactness kind;
    bool allRead; // every value read as a decimal
    bool started;
};

bool medianLess(const MedianValue& a, const MedianValue& b, bool exact)
{
    return exact ? fxCompare(a.x, b.x) < 0 : a.d < b.d;
}

void medianAdd(sqlite3_context* ctx, sqlite3_value* v, int sign)
{
    if (oraNull(v))
        return;
    auto* st = static_cast<MedianState*>(sqlite3_aggregate_context(ctx, sizeof(MedianState)));
    if (!st)
        return;
    if (!st->started) {
        st->started = true;
        st->allInts = st->allRead = true;
        st->kind = Exactness::Figure;
        st->values = new std::vector<MedianValue>();
    }
    Civil date;
    if (dateOf(v, date)) {
        resultNotSupported(ctx, "median of dates");
        return;
    }
    Num n;
    if (!operandNumber(ctx, v, n))
        return;
    MedianValue m;
    m.d = asDouble(n);
    Exactness kind = Exactness::Binary;
    const bool read = fxOf(n, m.x, &kind);
    if (sign < 0) {
        auto& vs = *st->values;
        for (size_t k = 0; k < vs.size(); ++k)
            if (vs[k].d == m.d && (!read || fxCompare(vs[k].x, m.x) == 0)) {
                vs.erase(vs.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        return;
    }
    st->allInts = st->allInts && n.isInt;
    st->kind = leastExact(st->kind, read ? kind : Exactness::Binary);
    st->allRead = st->allRead && read;
    st->values->push_back(m);
}

void medianResult(sqlite3_context* ctx, bool last)
{
    auto* st = static_cast<MedianState*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || !st->values) {
        sqlite3_result_null(ctx);
        return;
    }
    std::vector<MedianValue>& vs = *st->values;
    if (vs.empty()) {
        sqlite3_result_null(ctx);
    } else {
        const bool exact = st->allRead;
        std::vector<MedianValue> sorted = vs;
        std::sort(sorted.begin(), sorted.end(), [&](const MedianValue& a, const MedianValue& b) {
            return medianLess(a, b, exact);
        });
        const MedianValue& lo = sorted[(sorted.size() - 1) / 2];
        const MedianValue& hi = sorted[sorted.size() / 2];
        Fx a = lo.x, b = hi.x, q;
        if (!exact) {
            binaryResult(ctx, lo.d + (hi.d - lo.d) / 2);
        } else if (sorted.size() % 2 == 1) {
            fxResult(ctx, lo.x, st->allInts, st->kind);
        } else if (fxAlign(a, b) && absi(a.m) < kFxLimit / 2 && absi(b.m) < kFxLimit / 2
                   && fxQuotient(Fx{a.m + b.m, a.e}, Fx{2, 0}, q)) {
            fxResult(ctx, q, st->allInts, st->kind);
        } else if (st->kind == Exactness::Binary) {
            binaryResult(ctx, lo.d + (hi.d - lo.d) / 2);
        } else {
            arithmeticResult(ctx, lo.d + (hi.d - lo.d) / 2);
        }
    }
    if (last) {
        delete st->values;
        st->values = nullptr;
    }
}

} // namespace

void fnSpreadStep(sqlite3_context* ctx, int, sqlite3_value** argv) { spreadAdd(ctx, argv[0], 1); }

void fnSpreadInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { spreadAdd(ctx, argv[0], -1); }

void fnVarianceValue(sqlite3_context* ctx) { spreadResult(ctx, false); }

void fnStddevValue(sqlite3_context* ctx) { spreadResult(ctx, true); }

void fnMedianStep(sqlite3_context* ctx, int, sqlite3_value** argv) { medianAdd(ctx, argv[0], 1); }

void fnMedianInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { medianAdd(ctx, argv[0], -1); }

void fnMedianValue(sqlite3_context* ctx) { medianResult(ctx, false); }

void fnMedianFinal(sqlite3_context* ctx) { medianResult(ctx, true); }

} // namespace OracleSqlite::detail
