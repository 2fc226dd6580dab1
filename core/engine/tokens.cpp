// The statement check's tokens and names, and the positional form of a statement for ODBC.
#include "translate.h"
#include "textwidth.h"

namespace OracleSqlite {

namespace translation {

namespace {

// A text literal (the text [from, to) between its apostrophes, each one in it doubled) holds the
// server's 4,000 bytes at most: ORA-01704 past them.
void literalWithinTheServers(const QString& s, qsizetype from, qsizetype to)
{
    // Counts UTF-16 units first, because most of the work can be skipped for short text. With a
    // limit of 4,000 bytes, 2,000 units or fewer return here; the shortcut holds only while
    // ServerCharWidth gives no unit more than 2 bytes.
    if (to - from <= kServerTextBytes / 2)
        return;
    qsizetype width = 0;
    for (qsizetype k = from; k < to; ++k) {
        const char16_t u = s[k].unicode();
        // The second apostrophe of a doubled pair is stepped over, so it''s counts as four
        // characters, not five.
        if (u == '\'' && k + 1 < to && s[k + 1] == QLatin1Char('\''))
            ++k;
        // A surrogate pair is one character: its high half is measured and its low half adds
        // nothing.
        if (!QChar::isLowSurrogate(u))
            width += ServerCharWidth(u);
    }
    if (width > kServerTextBytes)
        refuse(1704, QStringLiteral("ORA-01704: string literal too long"));
}

} // namespace

// Reads left to right; each branch takes one token or one gap, moves i past it and continues, so
// the order of the branches decides how a character is read. Reading stops after limit tokens, and
// text beyond them can raise no refusal. With lenient set, odd characters become Op tokens, but a
// comment, literal or quoted name left open is still refused. The result always closes with an End
// token, so it is never empty and may hold limit + 1 entries.
std::vector<Token> tokenize(const QString& s, size_t limit, bool lenient)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Gives 0 past the end, which lets the branches look one or two characters ahead without a
    // bounds check of their own.
    auto at = [&](qsizetype k) -> char16_t { return k < n ? s[k].unicode() : 0; };
    auto push = [&](Tk kind, qsizetype from, qsizetype to) {
        Token t;
        t.kind = kind;
        t.raw = s.mid(from, to - from);
        t.pos = from;
        out.push_back(std::move(t));
    };
    while (i < n && out.size() < limit) {
        const char16_t u = at(i);
        if (isSpaceChar(u)) {
            ++i;
            continue;
        }
        // Has to come before the operators, or the two dashes would be read as minus signs. The
        // newline itself is left for the space test above.
        if (u == '-' && at(i + 1) == '-') {
            while (i < n && at(i) != '\n')
                ++i;
            continue;
        }
        if (u == '/' && at(i + 1) == '*') {
            const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0)
                refuse(1742, QStringLiteral("ORA-01742: comment not properly terminated"));
            i = close + 2;
            continue;
        }
        // Stands before the word branch, which would otherwise take the n of n'x' as a name and
        // leave 'x' as a separate literal.
        if (u == '\'' || ((u == 'n' || u == 'N') && at(i + 1) == '\'')) {
            const qsizetype start = u == '\'' ? i : i + 1;
            qsizetype j = start + 1;
            for (;;) {
                if (j >= n)
                    refuse(1756, QStringLiteral("ORA-01756: quoted string not properly terminated"));
                if (at(j) == '\'') {
                    // Two apostrophes together are text, and one alone closes the literal. For
                    // '''' the middle two are skipped as a pair and the fourth closes it, leaving
                    // a text of one apostrophe.
                    if (at(j + 1) == '\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            push(Tk::String, start, j);
            // raw starts at the apostrophe but pos goes back to the n, so for a national literal
            // pos + raw.size() is one short of its end. readTextTokens makes up for that.
            out.back().pos = i;
            if (!lenient)
                literalWithinTheServers(s, start + 1, j - 1);
            i = j;
            continue;
        }
        if ((u == 'q' || u == 'Q') && at(i + 1) == '\'') {
            if (!lenient)
                unsupported(QStringLiteral("q'...' quoting (write the text between apostrophes, each apostrophe doubled)"));
            // q'<d>...<d>': the text between the delimiters, its closing one the open bracket's pair.
            const char16_t open = at(i + 2);
            const char16_t close = open == '[' ? ']' : open == '{' ? '}' : open == '<' ? '>' : open == '(' ? ')' : open;
            qsizetype j = i + 3;
            // Only the closing delimiter directly followed by an apostrophe ends the text, so
            // q'[it's a] b]' is one literal: the apostrophe in it's and the first ] are both part
            // of it.
            while (j < n && !(at(j) == close && at(j + 1) == '\''))
                ++j;
            if (j >= n)
                refuse(1756, QStringLiteral("ORA-01756: quoted string not properly terminated"));
            // Here raw keeps the q and both delimiters, unlike the national literal above, whose
            // prefix is left out of raw.
            push(Tk::String, i, j + 2);
            i = j + 2;
            continue;
        }
        if (u == '"') {
            qsizetype j = i + 1;
            QString name;
            for (;;) {
                if (j >= n)
                    refuse(1740, QStringLiteral("ORA-01740: missing double quote in identifier"));
                if (at(j) == '"') {
                    if (at(j + 1) == '"') {
                        name += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                name += s[j];
                ++j;
            }
            if (name.isEmpty() && !lenient)
                refuse(1741, QStringLiteral("ORA-01741: illegal zero-length identifier"));
            push(Tk::Quoted, i, j);
            // word holds the name without its outer quotes, with doubled quotes made single and
            // its case kept: "a""B" gives a"B. raw stays as written.
            out.back().word = name;
            i = j;
            continue;
        }
        if (isDigitChar(u) || (u == '.' && isDigitChar(at(i + 1)))) {
            // Without this refusal 0x1F would pass as the number 0 followed by the word x1F, which
            // is how the lenient reading splits it.
            if (u == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X') && !lenient)
                unsupported(QStringLiteral("hexadecimal number ") + s.mid(i, 4) + QStringLiteral("..."));
            qsizetype j = i;
            while (isDigitChar(at(j)))
                ++j;
            // A point followed by another point is not part of the number: 1..5 gives 1, then the
            // operator ., then .5. A single trailing point is taken in, as in 1.
            if (at(j) == '.' && at(j + 1) != '.') {
                ++j;
                while (isDigitChar(at(j)))
                    ++j;
            }
            // The e belongs to the number only if a digit follows, directly or after a sign. So
            // 1e5 and 1e+5 are single tokens, while 1e is the number 1 and the word e. The step of
            // two passes the e and the sign or first digit.
            if ((at(j) == 'e' || at(j) == 'E')
                && (isDigitChar(at(j + 1)) || ((at(j + 1) == '+' || at(j + 1) == '-') && isDigitChar(at(j + 2))))) {
                j += 2;
                while (isDigitChar(at(j)))
                    ++j;
            }
            push(Tk::Number, i, j);
            i = j;
            continue;
        }
        if (u == ':') {
            qsizetype j = i + 1;
            while (j < n && isNameChar(at(j)))
                ++j;
            // A colon without a name after it is refused, or becomes a plain operator in the
            // lenient reading. A Bind token's raw includes its colon.
            if (j == i + 1 && !lenient)
                invalidCharacter(QStringLiteral(":"));
            push(j == i + 1 ? Tk::Op : Tk::Bind, i, j);
            i = j;
            continue;
        }
        if (isLetter(u)) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(at(j)))
                ++j;
            push(Tk::Word, i, j);
            // Lower case here is what lets word be compared with keywords() and refusedWord(),
            // whose entries are all lower case.
            out.back().word = out.back().raw.toLower();
            i = j;
            continue;
        }
        // Must stay ahead of the refusals below, which would otherwise stop the lenient reading.
        // Of == only the first = is taken here; the second follows as its own token.
        if (lenient && (u == '_' || u == ';' || u == '?' || (u == '=' && at(i + 1) == '='))) {
            push(Tk::Op, i, i + 1);
            ++i;
            continue;
        }
        if (u == '_')
            invalidCharacter(QStringLiteral("_ (an unquoted name begins with a letter)"));
        if (u == '(') {
            push(Tk::LParen, i, i + 1);
            ++i;
            continue;
        }
        if (u == ')') {
            push(Tk::RParen, i, i + 1);
            ++i;
            continue;
        }
        if (u == ',') {
            push(Tk::Comma, i, i + 1);
            ++i;
            continue;
        }
        if (u == ';')
            invalidCharacter(QStringLiteral("; (one statement per call, without a closing ;)"));
        if (u == '?')
            invalidCharacter(QStringLiteral("? (values are bound by name, :name)"));
        // Operators.
        static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "^="};
        bool done = false;
        // Pairs are tried before single characters, so <= is one token rather than < and =.
        for (const char* op : two) {
            if (u == char16_t(op[0]) && at(i + 1) == char16_t(op[1])) {
                push(Tk::Op, i, i + 2);
                i += 2;
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (u == '=' && at(i + 1) == '=')
            unsupported(QStringLiteral("== (write =)"));
        if (u == '=' || u == '<' || u == '>' || u == '+' || u == '-' || u == '*' || u == '/' || u == '.') {
            push(Tk::Op, i, i + 1);
            ++i;
            continue;
        }
        // Anything still unknown becomes a one-unit symbol, so the lenient reading goes on to the
        // end of the text.
        if (lenient) {
            push(Tk::Op, i, i + 1);
            ++i;
            continue;
        }
        invalidCharacter(QString(QChar(u)));
    }
    Token end;
    end.kind = Tk::End;
    // If the limit stopped the reading, End stands just past the last token: select 1 with a limit
    // of 1 puts it at 6. Otherwise it stands at the end of the text.
    end.pos = out.size() < limit ? n : i;
    out.push_back(end);
    return out;
}

// Built once, on the first call. A quoted name's word can equal an entry, as in "select", so a
// caller has to look at the token's kind as well.
const QSet<QString>& keywords()
{
    static const QSet<QString> k = [] {
        QSet<QString> s;
        for (const char* w : {"select", "from", "where", "group", "by", "having", "order", "asc", "desc", "nulls",
                              "and", "or", "not", "in", "is", "like", "escape", "between", "exists", "when", "then",
                              "else", "end", "as", "on", "join", "inner", "left", "right", "full", "outer", "cross",
                              "natural", "using", "union", "all", "minus", "intersect", "except", "distinct", "unique",
                              "into", "values", "insert", "update", "delete", "set", "with", "partition", "fetch",
                              "offset", "limit", "for", "any", "some", "prior", "connect", "start", "level", "rownum",
                              "pragma", "glob", "isnull", "notnull", "collate", "returning",
                              "conflict", "within", "keep", "table", "create", "drop", "alter", "truncate", "merge",
                              "true", "false", "current_timestamp", "current_time", "systimestamp", "localtimestamp",
                              "indexed", "window", "filter", "over"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return k;
}

// Looks up a lower-case word and returns the wording that names it, often with the form to write
// instead. An empty result means the word is not in the table. Each word listed here is also in
// keywords().
QString refusedWord(const QString& w)
{
    static const QHash<QString, QString> hints = [] {
        QHash<QString, QString> h;
        h.insert(QStringLiteral("limit"), QStringLiteral("limit (write fetch first <n> rows only)"));
        h.insert(QStringLiteral("pragma"), QStringLiteral("pragma"));
        h.insert(QStringLiteral("glob"), QStringLiteral("glob (write like)"));
        h.insert(QStringLiteral("isnull"), QStringLiteral("isnull (write is null)"));
        h.insert(QStringLiteral("notnull"), QStringLiteral("notnull (write is not null)"));
        h.insert(QStringLiteral("collate"), QStringLiteral("collate"));
        h.insert(QStringLiteral("returning"), QStringLiteral("returning"));
        h.insert(QStringLiteral("conflict"), QStringLiteral("on conflict"));
        h.insert(QStringLiteral("except"), QStringLiteral("except (write minus)"));
        h.insert(QStringLiteral("rownum"), QStringLiteral("rownum (write fetch first <n> rows only, or row_number() over (...))"));
        h.insert(QStringLiteral("level"), QStringLiteral("level (connect by)"));
        h.insert(QStringLiteral("connect"), QStringLiteral("connect by"));
        h.insert(QStringLiteral("prior"), QStringLiteral("prior (connect by)"));
        h.insert(QStringLiteral("merge"), QStringLiteral("merge"));
        h.insert(QStringLiteral("true"), QStringLiteral("true (Oracle SQL has no boolean values)"));
        h.insert(QStringLiteral("false"), QStringLiteral("false (Oracle SQL has no boolean values)"));
        h.insert(QStringLiteral("current_timestamp"), QStringLiteral("current_timestamp (write sysdate)"));
        h.insert(QStringLiteral("current_time"), QStringLiteral("current_time (write sysdate)"));
        h.insert(QStringLiteral("systimestamp"), QStringLiteral("systimestamp (write sysdate)"));
        h.insert(QStringLiteral("localtimestamp"), QStringLiteral("localtimestamp (write sysdate)"));
        h.insert(QStringLiteral("indexed"), QStringLiteral("indexed by"));
        h.insert(QStringLiteral("window"), QStringLiteral("window clause"));
        h.insert(QStringLiteral("filter"), QStringLiteral("filter (write case when ... inside the aggregate)"));
        h.insert(QStringLiteral("keep"), QStringLiteral("keep (dense_rank ...)"));
        h.insert(QStringLiteral("within"), QStringLiteral("within group"));
        return h;
    }();
    return hints.value(w);
}

// Makes spellings of the same name compare equal. emp, EMP and "EMP" all give emp, since Oracle
// stores unquoted names in upper case. "Emp" gives "Emp with a leading quote, which keeps it apart
// from any unquoted name.
QString nameKey(const Token& t)
{
    if (t.kind != Tk::Quoted)
        return t.word;
    const QString upper = t.word.toUpper();
    return t.word == upper ? t.word.toLower() : QLatin1Char('"') + t.word;
}

} // namespace translation

// Copies the text between placeholders unchanged and puts ? for each one. From a=:x,b=:x comes
// a=?,b=? with the names :x and :x: a repeated name is listed once per place, in order, colon
// included. A colon inside a literal, quoted name or comment is left alone, as it yields no Bind
// token.
PositionalSql toPositional(const QString& sql)
{
    // The statement is the server's to judge: its text is read without refusing anything, and
    // one left open holds no placeholder the server could bind.
    PositionalSql r;
    std::vector<TextToken> tokens;
    if (!readTextTokens(sql, &tokens)) {
        r.sql = sql;
        return r;
    }
    qsizetype copied = 0;
    for (const TextToken& t : tokens) {
        if (t.kind != TextToken::Kind::Bind)
            continue;
        r.sql += QStringView(sql).mid(copied, t.pos - copied);
        r.sql += QLatin1Char('?');
        r.names << sql.mid(t.pos, t.end - t.pos);
        copied = t.end;
    }
    // Adds what follows the last placeholder, or the whole statement if there was none.
    r.sql += QStringView(sql).mid(copied);
    return r;
}

// Reads strictly, but only as far as count tokens, so a fault further on does not matter. Words
// come in lower case, other tokens as written. A refusal or a count of zero or less gives an empty
// list and leaves end untouched, so the caller should set it beforehand.
QStringList leadingWords(const QString& sql, int count, qsizetype* end)
{
    using namespace translation;
    QStringList words;
    try {
        const std::vector<Token> tokens = tokenize(sql, size_t(std::max(count, 0)));
        for (const Token& t : tokens) {
            if (t.kind == Tk::End)
                break;
            words << (t.kind == Tk::Word ? t.word : t.raw);
            if (end)
                *end = t.pos + t.raw.size();
        }
    } catch (const Refusal&) {
        words.clear();
    }
    return words;
}

// Reads the whole text leniently, without a token limit. It returns false, with out empty, only
// when a comment, literal or quoted name is left open.
bool readTextTokens(const QString& sql, std::vector<TextToken>* out)
{
    using namespace translation;
    out->clear();
    std::vector<Token> tokens;
    try {
        tokens = tokenize(sql, size_t(-1), true);
    } catch (const Refusal&) {
        return false;
    }
    out->reserve(tokens.size());
    for (const Token& t : tokens) {
        TextToken x;
        switch (t.kind) {
        case Tk::End:
            // The End token is not handed on; the size of out marks the end.
            return true;
        case Tk::Word: x.kind = TextToken::Kind::Word; break;
        case Tk::Quoted: x.kind = TextToken::Kind::QuotedName; break;
        case Tk::String: x.kind = TextToken::Kind::Text; break;
        case Tk::Number: x.kind = TextToken::Kind::Number; break;
        case Tk::Bind: x.kind = TextToken::Kind::Bind; break;
        // These four kinds merge into Symbol, and a caller tells them apart by word, which holds
        // the character or pair itself.
        case Tk::Op:
        case Tk::LParen:
        case Tk::RParen:
        case Tk::Comma: x.kind = TextToken::Kind::Symbol; break;
        }
        x.pos = t.pos;
        // A national literal's token stands from its N; its text is the literal without it.
        const bool national = t.kind == Tk::String && (sql[t.pos] == QLatin1Char('n') || sql[t.pos] == QLatin1Char('N'));
        // For n'ab' at position 10, raw is the four units 'ab', so the end is 10 + 1 + 4 = 15.
        // toPositional copies by these positions, so they must match the text exactly.
        x.end = t.pos + (national ? 1 : 0) + t.raw.size();
        x.word = t.kind == Tk::Word ? t.word : t.raw;
        out->push_back(std::move(x));
    }
    return true;
}

} // namespace OracleSqlite
