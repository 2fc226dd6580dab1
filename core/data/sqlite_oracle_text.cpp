// The engine's text functions: UTF-8 helpers, pad, trim, substr, replace, instr, length, upper,
// lower, chr, ascii, concatenation, the server's width of a text and LIKE ... ESCAPE.
#include "sqlite_oracle_values.h"
#include "textwidth.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace OracleSqlite::detail {

namespace {

// ---------------------------------------------------------------------------------------------
// UTF-8 text

inline bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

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

size_t u8next(std::string_view s, size_t i)
{
    ++i;
    while (i < s.size() && isCont(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

size_t u8prev(std::string_view s, size_t i)
{
    --i;
    while (i > 0 && isCont(static_cast<unsigned char>(s[i])))
        --i;
    return i;
}

char32_t u8decode(std::string_view s, size_t& i)
{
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

} // namespace

// ---------------------------------------------------------------------------------------------
// Text functions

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

namespace {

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
        const long long w = ServerCharWidth(u8decode(s, j));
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
    for (size_t i = 0; width < n && !pad.empty();) {
        size_t j = i;
        const long long w = ServerCharWidth(u8decode(pad, j));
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

} // namespace

void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnPad(ctx, argc, argv, true); }

void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fnPad(ctx, argc, argv, false); }

namespace {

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
    resultText(ctx, s.substr(a, b - a));
}

} // namespace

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
    long long start = pos == 0 ? 1 : pos > 0 ? pos : len + pos + 1;
    if (start < 1 || start > len) {
        sqlite3_result_null(ctx);
        return;
    }
    const long long avail = len - start + 1;
    if (argc < 3 || count > avail)
        count = avail;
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

namespace {

template <typename S>
long long instrIn(const S& s, const S& sub, long long pos, long long occurrence)
{
    const long long len = static_cast<long long>(s.size()), m = static_cast<long long>(sub.size());
    long long found = 0;
    if (pos > 0) {
        for (size_t i = size_t(pos - 1); i <= s.size();) {
            const size_t hit = s.find(sub, i);
            if (hit == S::npos)
                return 0;
            if (++found == occurrence)
                return static_cast<long long>(hit) + 1;
            i = hit + 1;
        }
        return 0;
    }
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

} // namespace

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
    if (isAscii(s) && isAscii(sub))
        sqlite3_result_int64(ctx, instrIn(s, sub, pos, occurrence));
    else
        sqlite3_result_int64(ctx, instrIn(u32(s), u32(sub), pos, occurrence));
}

// a || b || ...: NULL counts as the empty text; the empty result is NULL.
void fnCat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string r, buf;
    for (int k = 0; k < argc; ++k)
        if (!oraNull(argv[k]))
            r.append(textOf(argv[k], buf));
    resultText(ctx, r);
}

void fnLength(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(u8len(textOf(argv[0], buf))));
}

namespace {

void caseCommon(sqlite3_context* ctx, sqlite3_value* v, bool upper)
{
    if (oraNull(v)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = textOf(v, buf);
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

} // namespace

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
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char b = char((n >> shift) & 0xFF);
        if (b || !r.empty() || shift == 0)
            r.push_back(b);
    }
    sqlite3_result_text(ctx, r.data(), int(r.size()), SQLITE_TRANSIENT);
}

long long serverBytes(std::string_view s)
{
    long long width = 0;
    for (size_t i = 0; i < s.size();)
        width += ServerCharWidth(u8decode(s, i));
    return width;
}

namespace {

// The next UTF-8 character of `s` from byte `i` on (empty at the end); `i` moves past it.
std::string_view nextChar(std::string_view s, size_t& i)
{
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
        if (c == "*" || c == "?" || c == "[")
            glob.append("[").append(c).append("]");
        else
            glob.append(c);
    }
    return true;
}

} // namespace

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
    const std::string text(textOf(argv[1], textBuf));
    sqlite3_result_int(ctx, sqlite3_strglob(glob.c_str(), text.c_str()) == 0);
    // Set last: SQLite may free it at once.
    if (!kept)
        sqlite3_set_auxdata(ctx, 0, new Kept{std::string(esc), std::move(glob)}, [](void* p) { delete static_cast<Kept*>(p); });
}

} // namespace OracleSqlite::detail
