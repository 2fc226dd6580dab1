// The engine's text functions: UTF-8 helpers, pad, trim, substr, replace, instr, length, upper,
// lower, chr, ascii, concatenation, the server's width of a text, LIKE ... ESCAPE, translate,
// initcap and the regular expressions (regexp_like, regexp_substr, regexp_instr, regexp_count,
// regexp_replace).
#include "values.h"
#include "textwidth.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <memory>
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

namespace {

// A joined text as the server gives it: past its 4,000 bytes ORA-01489. Its UTF-8 bytes are never
// fewer than the server's, so a short one is not counted.
void resultJoined(sqlite3_context* ctx, const std::string& r)
{
    if (r.size() > size_t(kServerTextBytes) && serverBytes(r) > kServerTextBytes)
        resultError(ctx, "ORA-01489: result of string concatenation is too long");
    else
        resultText(ctx, r);
}

} // namespace

void fnConcat(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::string ba, bb;
    const std::string_view a = textOf(argv[0], ba), b = textOf(argv[1], bb);
    std::string r;
    r.reserve(a.size() + b.size());
    r.append(a);
    r.append(b);
    resultJoined(ctx, r);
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
    // The server gives at most its 4,000 bytes of a text.
    n = std::min<long long>(n, kServerTextBytes);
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
    resultJoined(ctx, r);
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

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

QString qstringOf(sqlite3_value* v)
{
    std::string buf;
    const std::string_view s = textOf(v, buf);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void resultQString(sqlite3_context* ctx, const QString& s)
{
    const QByteArray r = s.toUtf8();
    resultText(ctx, std::string_view(r.constData(), size_t(r.size())));
}

} // namespace

// translate(expr, from, to): each character of `from` in expr becomes the character at its place
// in `to`, or is left out where `to` is shorter; a character repeated in `from` counts at its first
// place. A NULL argument gives NULL.
void fnTranslate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1]) || oraNull(argv[2])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string sb, fb, tb;
    const std::u32string s = u32(textOf(argv[0], sb)), from = u32(textOf(argv[1], fb)), to = u32(textOf(argv[2], tb));
    std::string r;
    r.reserve(sb.size() + s.size());
    for (char32_t c : s) {
        const size_t k = from.find(c);
        if (k == std::u32string::npos)
            appendUtf8(r, c);
        else if (k < to.size())
            appendUtf8(r, to[k]);
    }
    resultText(ctx, r);
}

// initcap(text): the first letter of each word in capitals, the others small; words are runs of
// letters and digits.
void fnInitcap(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (oraNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = qstringOf(argv[0]);
    QString r;
    r.reserve(s.size());
    bool inWord = false;
    for (QChar c : s) {
        if (c.isLetterOrNumber()) {
            r += inWord ? c.toLower() : c.toUpper();
            inWord = true;
        } else {
            r += c;
            inWord = false;
        }
    }
    resultQString(ctx, r);
}

// ---------------------------------------------------------------------------------------------
// Regular expressions: the server's POSIX expressions with its Perl-style escapes, read into
// QRegularExpression's form. Where the two read a pattern differently and no plain translation
// exists, the pattern is refused by name.

namespace {

const char* const kOutOfRange = "ORA-01428: argument is out of range";

struct OraRegex {
    QString pattern;   // as written
    QString options;   // the match parameter as written
    QRegularExpression re;
    int groups = 0;
};

// The match parameter read into the expression's options: i and c (the last wins), n, m, x.
// Returns false for a character the server does not take.
bool matchOptions(const QString& param, QRegularExpression::PatternOptions& options, bool& extended)
{
    options = QRegularExpression::UseUnicodePropertiesOption;
    extended = false;
    bool caseless = false;
    for (QChar c : param) {
        switch (c.unicode()) {
        case 'i': caseless = true; break;
        case 'c': caseless = false; break;
        case 'n': options |= QRegularExpression::DotMatchesEverythingOption; break;
        case 'm': options |= QRegularExpression::MultilineOption; break;
        case 'x': extended = true; break;
        default: return false;
        }
    }
    if (caseless)
        options |= QRegularExpression::CaseInsensitiveOption;
    return true;
}

bool isPatternBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }

// The server's pattern in QRegularExpression's form, or why not (an error of the server's, or a
// refusal by name). `extended`: the x parameter, blanks outside brackets left out; `multiline`: m.
std::string translatePattern(const QString& p, bool extended, bool multiline, QString& out, int& groups)
{
    const std::string refused = "not supported by the embedded engine: ";
    out.clear();
    groups = 0;
    int depth = 0;
    const qsizetype n = p.size();
    // Whether the last thing written can take a quantifier (not the start, '(' or '|').
    bool repeatable = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = p[i];
        if (extended && isPatternBlank(c)) {
            ++i;
            continue;
        }
        switch (c.unicode()) {
        case '\\': {
            if (i + 1 >= n)
                return refused + "a regular expression that ends in a backslash";
            const QChar e = p[i + 1];
            const char16_t u = e.unicode();
            if (u >= '1' && u <= '9') {
                if (u - '0' > groups)
                    return "ORA-12727: invalid back reference in regular expression";
            } else if (u < 0x80 && (e.isLetterOrNumber()) && !QStringView(u"dDwWsSAZz").contains(e)) {
                return refused + "the escape \\" + char(u) + " in a regular expression";
            }
            out += c;
            out += e;
            i += 2;
            repeatable = u != 'A' && u != 'Z' && u != 'z';
            continue;
        }
        case '[': {
            qsizetype j = i + 1;
            QString cls(u'[');
            if (j < n && p[j] == u'^')
                cls += p[j++];
            bool first = true;
            bool closed = false;
            QChar prev;
            bool hasPrev = false;
            while (j < n) {
                const QChar b = p[j];
                if (b == u']' && !first) {
                    closed = true;
                    ++j;
                    break;
                }
                first = false;
                if (b == u'\\')
                    return refused + "a backslash inside a bracket expression of a regular expression";
                if (extended && isPatternBlank(b))
                    return refused + "a blank inside a bracket expression with the match parameter x";
                if (b == u'[' && j + 1 < n && (p[j + 1] == u':' || p[j + 1] == u'=' || p[j + 1] == u'.')) {
                    const QChar kind = p[j + 1];
                    const qsizetype end = p.indexOf(QString(kind) + u']', j + 2);
                    if (end < 0)
                        return "ORA-12726: unmatched bracket in regular expression";
                    if (kind == u'=')
                        return refused + "an equivalence class [= =] in a regular expression";
                    if (kind == u'.')
                        return refused + "a collating element [. .] in a regular expression";
                    static const QStringList kClasses{u"alpha"_qs, u"digit"_qs, u"alnum"_qs, u"lower"_qs,
                                                      u"upper"_qs, u"space"_qs, u"punct"_qs, u"print"_qs,
                                                      u"graph"_qs, u"cntrl"_qs, u"xdigit"_qs, u"blank"_qs};
                    if (!kClasses.contains(p.mid(j + 2, end - j - 2)))
                        return "ORA-12729: invalid character class in regular expression";
                    cls += p.mid(j, end + 2 - j);
                    j = end + 2;
                    hasPrev = false;
                    continue;
                }
                if (b == u'-' && hasPrev && j + 1 < n && p[j + 1] != u']') {
                    const QChar to = p[j + 1];
                    if (to == u'\\' || to == u'[')
                        return refused + "a range of a bracket expression that ends in \\ or [";
                    if (to < prev)
                        return "ORA-12728: invalid range in regular expression";
                    cls += b;
                    cls += to;
                    j += 2;
                    hasPrev = false;
                    continue;
                }
                if (b == u'[')
                    cls += u'\\';
                cls += b;
                prev = b;
                hasPrev = true;
                ++j;
            }
            if (!closed)
                return "ORA-12726: unmatched bracket in regular expression";
            out += cls + u']';
            i = j;
            repeatable = true;
            continue;
        }
        case '(':
            if (i + 1 < n && p[i + 1] == u'?')
                return refused + "(? in a regular expression";
            ++groups;
            ++depth;
            out += c;
            ++i;
            repeatable = false;
            continue;
        case ')':
            if (depth == 0)
                return "ORA-12725: unmatched parentheses in regular expression";
            --depth;
            out += c;
            ++i;
            repeatable = true;
            continue;
        case '|':
            out += c;
            ++i;
            repeatable = false;
            continue;
        case '*':
        case '+':
        case '?':
        case '{': {
            qsizetype j = i + 1;
            if (c == u'{') {
                qsizetype k = j;
                long long lo = -1, hi = -1;
                auto number = [&](long long& v) {
                    const qsizetype start = k;
                    v = 0;
                    while (k < n && p[k].isDigit() && p[k].unicode() < 0x80) {
                        v = std::min<long long>(v * 10 + (p[k].unicode() - '0'), 1000000);
                        ++k;
                    }
                    return k > start;
                };
                const bool hasLo = number(lo);
                bool comma = false;
                if (k < n && p[k] == u',') {
                    comma = true;
                    ++k;
                    if (!number(hi))
                        hi = -1;
                }
                if (!hasLo || k >= n || p[k] != u'}')
                    return refused + "a { that starts no interval {m,n} in a regular expression";
                if (comma && hi >= 0 && hi < lo)
                    return "ORA-12732: invalid interval value in regular expression";
                if (lo > 65535 || hi > 65535)
                    return refused + "an interval past 65535 in a regular expression";
                j = k + 1;
            }
            if (!repeatable)
                return refused + "a quantifier with nothing before it to repeat in a regular expression";
            out += p.mid(i, j - i);
            // A following ? makes it lazy in both readings; any other quantifier would be read
            // differently (possessive or repeated).
            if (j < n && p[j] == u'?') {
                out += p[j];
                ++j;
            }
            if (j < n && (p[j] == u'*' || p[j] == u'+' || p[j] == u'?' || p[j] == u'{'))
                return refused + "two quantifiers in a row in a regular expression";
            i = j;
            repeatable = false;
            continue;
        }
        case '$':
            // The end of the text (before a newline too only with m: at the end of any line).
            out += multiline ? u"$"_qs : u"\\z"_qs;
            ++i;
            repeatable = false;
            continue;
        case '^':
            out += c;
            ++i;
            repeatable = false;
            continue;
        default:
            out += c;
            ++i;
            repeatable = true;
            continue;
        }
    }
    if (depth != 0)
        return "ORA-12725: unmatched parentheses in regular expression";
    return {};
}

// The expression of a call (the pattern at argv[patternArg], the match parameter at argv[optionArg]
// or none), kept with the call while its pattern stays the same; null with the error given. A
// newly read expression is held in `own` (SQLite may drop what it keeps at any time).
const OraRegex* regexOf(sqlite3_context* ctx, sqlite3_value** argv, int patternArg, int optionArg,
                        std::unique_ptr<OraRegex>& own)
{
    const QString pattern = qstringOf(argv[patternArg]);
    const QString options = optionArg >= 0 && !oraNull(argv[optionArg]) ? qstringOf(argv[optionArg]) : QString();
    if (const auto* kept = static_cast<const OraRegex*>(sqlite3_get_auxdata(ctx, patternArg));
        kept && kept->pattern == pattern && kept->options == options)
        return kept;
    QRegularExpression::PatternOptions flags;
    bool extended = false;
    if (!matchOptions(options, flags, extended)) {
        resultError(ctx, "ORA-01760: illegal argument for function");
        return nullptr;
    }
    if (pattern.toUtf8().size() > 512) {
        resultError(ctx, "ORA-12733: regular expression too long");
        return nullptr;
    }
    auto r = std::make_unique<OraRegex>();
    r->pattern = pattern;
    r->options = options;
    QString translated;
    const std::string why =
        translatePattern(pattern, extended, flags.testFlag(QRegularExpression::MultilineOption), translated, r->groups);
    if (!why.empty()) {
        sqlite3_result_error(ctx, why.c_str(), int(why.size()));
        return nullptr;
    }
    r->re = QRegularExpression(translated, flags);
    if (!r->re.isValid()) {
        const std::string t = "not supported by the embedded engine: the regular expression " + pattern.toStdString()
            + " (" + r->re.errorString().toStdString() + ")";
        sqlite3_result_error(ctx, t.c_str(), int(t.size()));
        return nullptr;
    }
    r->re.optimize();
    sqlite3_set_auxdata(ctx, patternArg, new OraRegex(*r), [](void* p) { delete static_cast<OraRegex*>(p); });
    own = std::move(r);
    return own.get();
}

// The index in UTF-16 units of character `chars` (counting from 0) of `s`, or -1 past its end.
qsizetype unitOfChar(const QString& s, long long chars)
{
    qsizetype i = 0;
    for (; chars > 0 && i < s.size(); --chars)
        i += s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    return chars > 0 ? -1 : i;
}

// The number of characters of s before the UTF-16 index `unit`.
long long charsBefore(const QString& s, qsizetype unit)
{
    long long n = 0;
    for (qsizetype i = 0; i < unit; ++i)
        if (!s[i].isLowSurrogate())
            ++n;
    return n;
}

// Whether an argument other than the match parameter (at `matchArg`, NULL there reads as none) is
// NULL: the answer is NULL.
bool anyNull(int argc, sqlite3_value** argv, int matchArg)
{
    for (int k = 0; k < argc; ++k)
        if (k != matchArg && oraNull(argv[k]))
            return true;
    return false;
}

// A whole-number argument that must be at least `least` (positions, occurrences): false with the
// server's error given.
bool countArg(sqlite3_context* ctx, sqlite3_value* v, long long least, long long& out)
{
    if (!intArg(ctx, v, out))
        return false;
    if (out < least) {
        resultError(ctx, kOutOfRange);
        return false;
    }
    return true;
}

// The `occurrence`th match of re in s from UTF-16 index `start` on; each search after a match
// begins at the character following it (after an empty match, one character further).
QRegularExpressionMatch nthMatch(const QRegularExpression& re, const QString& s, qsizetype start, long long occurrence)
{
    QRegularExpressionMatch m;
    for (long long k = 0; k < occurrence; ++k) {
        if (start > s.size())
            return {};
        m = re.match(s, start);
        if (!m.hasMatch())
            return m;
        start = m.capturedEnd() > m.capturedStart() ? m.capturedEnd() : m.capturedEnd() + 1;
    }
    return m;
}

} // namespace

// regexp_like(source, pattern [, match]): 1, 0, or NULL for a NULL source or pattern (a condition
// of its own: the statement check lets it stand only where a condition goes).
void fnRegexpLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (oraNull(argv[0]) || oraNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::unique_ptr<OraRegex> own;
    const OraRegex* r = regexOf(ctx, argv, 1, argc > 2 ? 2 : -1, own);
    if (r)
        sqlite3_result_int(ctx, r->re.match(qstringOf(argv[0])).hasMatch());
}

// What regexp_substr and regexp_instr look for: the occurrence of the pattern (argv[1]) in the
// source (argv[0], into `s`) from the character at `position`, with its subexpression `sub`.
enum class Found { Answered, None, Match };

Found findOccurrence(sqlite3_context* ctx, sqlite3_value** argv, int optionArg, long long position,
                     long long occurrence, long long sub, QString& s, QRegularExpressionMatch& m)
{
    if (sub > 9) {
        resultError(ctx, kOutOfRange);
        return Found::Answered;
    }
    std::unique_ptr<OraRegex> own;
    const OraRegex* r = regexOf(ctx, argv, 1, optionArg, own);
    if (!r)
        return Found::Answered;
    s = qstringOf(argv[0]);
    const qsizetype start = unitOfChar(s, position - 1);
    if (start < 0 || sub > r->groups)
        return Found::None;
    m = nthMatch(r->re, s, start, occurrence);
    return m.hasMatch() && m.capturedStart(int(sub)) >= 0 ? Found::Match : Found::None;
}

// regexp_substr(source, pattern [, position [, occurrence [, match [, subexpression]]]]).
void fnRegexpSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long position = 1, occurrence = 1, sub = 0;
    if (anyNull(argc, argv, 4)) {
        sqlite3_result_null(ctx);
        return;
    }
    if ((argc > 2 && !countArg(ctx, argv[2], 1, position)) || (argc > 3 && !countArg(ctx, argv[3], 1, occurrence))
        || (argc > 5 && !countArg(ctx, argv[5], 0, sub)))
        return;
    QString s;
    QRegularExpressionMatch m;
    switch (findOccurrence(ctx, argv, argc > 4 ? 4 : -1, position, occurrence, sub, s, m)) {
    case Found::Answered:
        return;
    case Found::None:
        sqlite3_result_null(ctx);
        return;
    case Found::Match:
        resultQString(ctx, m.captured(int(sub)));
        return;
    }
}

// regexp_instr(source, pattern [, position [, occurrence [, return_option [, match [, subexpression]]]]]):
// the character where the match (or its subexpression) begins, or the one after it ends
// (return_option 1); 0 for none.
void fnRegexpInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long position = 1, occurrence = 1, after = 0, sub = 0;
    if (anyNull(argc, argv, 5)) {
        sqlite3_result_null(ctx);
        return;
    }
    if ((argc > 2 && !countArg(ctx, argv[2], 1, position)) || (argc > 3 && !countArg(ctx, argv[3], 1, occurrence))
        || (argc > 4 && !countArg(ctx, argv[4], 0, after)) || (argc > 6 && !countArg(ctx, argv[6], 0, sub)))
        return;
    if (after > 1 && sub <= 9) {
        resultNotSupported(ctx, "regexp_instr with a return option other than 0 or 1");
        return;
    }
    QString s;
    QRegularExpressionMatch m;
    switch (findOccurrence(ctx, argv, argc > 5 ? 5 : -1, position, occurrence, sub, s, m)) {
    case Found::Answered:
        return;
    case Found::None:
        sqlite3_result_int(ctx, 0);
        return;
    case Found::Match:
        sqlite3_result_int64(ctx, charsBefore(s, after ? m.capturedEnd(int(sub)) : m.capturedStart(int(sub))) + 1);
        return;
    }
}

// regexp_count(source, pattern [, position [, match]]): the matches from position on.
void fnRegexpCount(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long position = 1;
    if (anyNull(argc, argv, 3)) {
        sqlite3_result_null(ctx);
        return;
    }
    if (argc > 2 && !countArg(ctx, argv[2], 1, position))
        return;
    std::unique_ptr<OraRegex> own;
    const OraRegex* r = regexOf(ctx, argv, 1, argc > 3 ? 3 : -1, own);
    if (!r)
        return;
    const QString s = qstringOf(argv[0]);
    qsizetype start = unitOfChar(s, position - 1);
    long long count = 0;
    while (start >= 0 && start <= s.size()) {
        const QRegularExpressionMatch m = r->re.match(s, start);
        if (!m.hasMatch())
            break;
        ++count;
        start = m.capturedEnd() > m.capturedStart() ? m.capturedEnd() : m.capturedEnd() + 1;
    }
    sqlite3_result_int64(ctx, count);
}

// regexp_replace(source, pattern [, replacement [, position [, occurrence [, match]]]]): every match
// from position on (occurrence 0) or the occurrence-th replaced; \1 to \9 in the replacement stand
// for the subexpressions, \\ for a backslash. A NULL pattern leaves the source as it is, a NULL
// replacement takes the matches out.
void fnRegexpReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    long long position = 1, occurrence = 0;
    if (oraNull(argv[0]) || (argc > 3 && oraNull(argv[3])) || (argc > 4 && oraNull(argv[4]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if ((argc > 3 && !countArg(ctx, argv[3], 1, position)) || (argc > 4 && !countArg(ctx, argv[4], 0, occurrence)))
        return;
    if (oraNull(argv[1])) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::unique_ptr<OraRegex> own;
    const OraRegex* r = regexOf(ctx, argv, 1, argc > 5 ? 5 : -1, own);
    if (!r)
        return;
    const QString s = qstringOf(argv[0]);
    const QString replacement = argc > 2 && !oraNull(argv[2]) ? qstringOf(argv[2]) : QString();
    qsizetype start = unitOfChar(s, position - 1);
    if (start < 0) {
        resultQString(ctx, s);
        return;
    }
    QString out = s.left(start);
    qsizetype copied = start;
    for (long long k = 1; start <= s.size(); ++k) {
        const QRegularExpressionMatch m = r->re.match(s, start);
        if (!m.hasMatch())
            break;
        if (occurrence == 0 || k == occurrence) {
            out += QStringView(s).mid(copied, m.capturedStart() - copied);
            for (qsizetype j = 0; j < replacement.size(); ++j) {
                const QChar c = replacement[j];
                if (c == u'\\' && j + 1 < replacement.size()) {
                    const QChar e = replacement[j + 1];
                    if (e.unicode() >= '1' && e.unicode() <= '9') {
                        out += m.captured(e.unicode() - '0');
                        ++j;
                        continue;
                    }
                    if (e == u'\\') {
                        out += e;
                        ++j;
                        continue;
                    }
                }
                out += c;
            }
            copied = m.capturedEnd();
            if (occurrence != 0)
                break;
        }
        if (m.capturedEnd() > m.capturedStart()) {
            start = m.capturedEnd();
        } else {
            // An empty match: the character after it is kept, and the search goes on past it.
            start = m.capturedEnd() + 1;
        }
    }
    out += QStringView(s).mid(copied);
    resultQString(ctx, out);
}

// ---------------------------------------------------------------------------------------------
// listagg(x, separator, key, how, key, how, ...): the texts of a group's values that are not NULL,
// in the order of its within group (each key's `how`: 1 descending, 2 nulls first), joined by the
// separator; NULL for none. A text past the server's 4000 bytes fails ORA-01489.

namespace {

struct ListaggKey {
    int type = SQLITE_NULL;  // SQLITE_NULL, SQLITE_FLOAT (any number: text its key) or SQLITE_TEXT
    std::string text;
};

struct ListaggRow {
    std::string text;
    std::vector<ListaggKey> keys;
};

struct ListaggState {
    std::vector<ListaggRow> rows;
    std::vector<int> how;
    std::string separator;
};

ListaggState* listaggState(sqlite3_context* ctx, bool make)
{
    auto** slot = static_cast<ListaggState**>(sqlite3_aggregate_context(ctx, make ? int(sizeof(ListaggState*)) : 0));
    if (!slot)
        return nullptr;
    if (!*slot && make)
        *slot = new ListaggState;
    return *slot;
}

// The row a call's arguments give, false for a NULL value (left out).
bool listaggRow(int argc, sqlite3_value** argv, ListaggRow& row, ListaggState* st)
{
    if (oraNull(argv[0]))
        return false;
    std::string buf;
    row.text = std::string(textOf(argv[0], buf));
    if (st) {
        st->separator = oraNull(argv[1]) ? std::string() : std::string(textOf(argv[1], buf));
        st->how.clear();
    }
    for (int k = 2; k + 1 < argc; k += 2) {
        ListaggKey key;
        const int type = sqlite3_value_type(argv[k]);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT || isExactNumber(argv[k])) {
            // Any number by its value: its key, whose bytes order as the numbers do.
            key.type = SQLITE_FLOAT;
            numberKey(argv[k], key.text);
        } else if (!oraNull(argv[k])) {
            key.type = SQLITE_TEXT;
            key.text = std::string(textOf(argv[k], buf));
        }
        row.keys.push_back(std::move(key));
        if (st)
            st->how.push_back(sqlite3_value_int(argv[k + 1]));
    }
    return true;
}

void listaggResult(sqlite3_context* ctx, ListaggState* st)
{
    if (!st || st->rows.empty()) {
        sqlite3_result_null(ctx);
        return;
    }
    std::vector<const ListaggRow*> order;
    order.reserve(st->rows.size());
    for (const ListaggRow& r : st->rows)
        order.push_back(&r);
    const auto before = [&](const ListaggRow* a, const ListaggRow* b) {
        for (size_t k = 0; k < a->keys.size() && k < st->how.size(); ++k) {
            const ListaggKey& x = a->keys[k];
            const ListaggKey& y = b->keys[k];
            const bool desc = st->how[k] & 1, nullsFirst = st->how[k] & 2;
            if ((x.type == SQLITE_NULL) != (y.type == SQLITE_NULL))
                return (x.type == SQLITE_NULL) == nullsFirst;
            int c = 0;
            if (x.type != y.type)
                c = x.type == SQLITE_FLOAT ? -1 : 1;
            else if (x.type != SQLITE_NULL)
                c = x.text.compare(y.text);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return false;
    };
    std::stable_sort(order.begin(), order.end(), before);
    std::string out;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0)
            out += st->separator;
        out += order[k]->text;
    }
    resultJoined(ctx, out);
}

} // namespace

void fnListaggStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    ListaggState* st = listaggState(ctx, true);
    if (!st) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    ListaggRow row;
    if (listaggRow(argc, argv, row, st))
        st->rows.push_back(std::move(row));
}

// A row leaving the window: the first row of its text and keys.
void fnListaggInverse(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    ListaggState* st = listaggState(ctx, false);
    ListaggRow row;
    if (!st || !listaggRow(argc, argv, row, nullptr))
        return;
    const auto same = [&](const ListaggRow& r) {
        if (r.text != row.text || r.keys.size() != row.keys.size())
            return false;
        for (size_t k = 0; k < r.keys.size(); ++k)
            if (r.keys[k].type != row.keys[k].type || r.keys[k].text != row.keys[k].text)
                return false;
        return true;
    };
    if (const auto it = std::find_if(st->rows.begin(), st->rows.end(), same); it != st->rows.end())
        st->rows.erase(it);
}

void fnListaggValue(sqlite3_context* ctx) { listaggResult(ctx, listaggState(ctx, false)); }

void fnListaggFinal(sqlite3_context* ctx)
{
    ListaggState* st = listaggState(ctx, false);
    listaggResult(ctx, st);
    delete st;
}

} // namespace OracleSqlite::detail
