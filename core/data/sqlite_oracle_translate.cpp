// The statement check and rewrite of the embedded engine: Oracle SQL in, the SQLite text that
// gives Oracle's answer out, or the reason the statement is refused. It runs once per statement,
// before prepare; what must be checked per row (a division by zero, date arithmetic on values
// whose kind only the row knows) goes to the engine's own functions, named "_ora_..." (an
// unquoted Oracle name cannot begin with "_", so no statement of a page can call them).
#include "sqlite_oracle.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <vector>

namespace OracleSqlite {

namespace {

struct Refusal {
    qint64 number;
    QString text;
};

[[noreturn]] void refuse(qint64 number, const QString& text)
{
    throw Refusal{number, text};
}

[[noreturn]] void unsupported(const QString& what)
{
    throw Refusal{kErrNotSupported, QStringLiteral("not supported by the embedded engine: ") + what};
}

[[noreturn]] void invalidCharacter(const QString& what)
{
    refuse(911, QStringLiteral("ORA-00911: invalid character: ") + what);
}

// ---------------------------------------------------------------------------------------------
// Tokens

enum class Tk { Word, Quoted, String, Number, Bind, Op, LParen, RParen, Comma, End };

struct Token {
    Tk kind = Tk::End;
    QString raw;   // as written (a national literal without its N)
    QString word;  // Word: lower case; Quoted: the name between the quotes
    qsizetype pos = 0;
};

inline bool isSpaceChar(char16_t u) { return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == '\v'; }
inline bool isDigitChar(char16_t u) { return u >= '0' && u <= '9'; }
inline bool isLetter(char16_t u) { return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80; }
inline bool isNameChar(char16_t u) { return isLetter(u) || isDigitChar(u) || u == '_' || u == '$' || u == '#'; }

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto at = [&](qsizetype k) -> char16_t { return k < n ? s[k].unicode() : 0; };
    auto push = [&](Tk kind, qsizetype from, qsizetype to) {
        Token t;
        t.kind = kind;
        t.raw = s.mid(from, to - from);
        t.pos = from;
        out.push_back(std::move(t));
    };
    while (i < n) {
        const char16_t u = at(i);
        if (isSpaceChar(u)) {
            ++i;
            continue;
        }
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
        if (u == '\'' || ((u == 'n' || u == 'N') && at(i + 1) == '\'')) {
            const qsizetype start = u == '\'' ? i : i + 1;
            qsizetype j = start + 1;
            for (;;) {
                if (j >= n)
                    refuse(1756, QStringLiteral("ORA-01756: quoted string not properly terminated"));
                if (at(j) == '\'') {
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
            out.back().pos = i;
            i = j;
            continue;
        }
        if ((u == 'q' || u == 'Q') && at(i + 1) == '\'')
            unsupported(QStringLiteral("q'...' quoting (write the text between apostrophes, each apostrophe doubled)"));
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
            if (name.isEmpty())
                refuse(1741, QStringLiteral("ORA-01741: illegal zero-length identifier"));
            push(Tk::Quoted, i, j);
            out.back().word = name;
            i = j;
            continue;
        }
        if (isDigitChar(u) || (u == '.' && isDigitChar(at(i + 1)))) {
            if (u == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X'))
                unsupported(QStringLiteral("hexadecimal number ") + s.mid(i, 4) + QStringLiteral("..."));
            qsizetype j = i;
            while (isDigitChar(at(j)))
                ++j;
            if (at(j) == '.' && at(j + 1) != '.') {
                ++j;
                while (isDigitChar(at(j)))
                    ++j;
            }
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
            if (j == i + 1)
                invalidCharacter(QStringLiteral(":"));
            push(Tk::Bind, i, j);
            i = j;
            continue;
        }
        if (isLetter(u)) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(at(j)))
                ++j;
            push(Tk::Word, i, j);
            out.back().word = out.back().raw.toLower();
            i = j;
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
        invalidCharacter(QString(QChar(u)));
    }
    Token end;
    end.kind = Tk::End;
    end.pos = n;
    out.push_back(end);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Names

// Words that are never an operand: clause and operator keywords.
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
                              "pragma", "glob", "regexp", "match", "isnull", "notnull", "collate", "returning",
                              "conflict", "within", "keep", "table", "create", "drop", "alter", "truncate", "merge",
                              "true", "false", "current_timestamp", "current_time", "systimestamp", "localtimestamp",
                              "indexed", "window", "filter", "over"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return k;
}

// Words that a page may have written by accident and that would run differently here.
QString refusedWord(const QString& w)
{
    static const QHash<QString, QString> hints = [] {
        QHash<QString, QString> h;
        h.insert(QStringLiteral("limit"), QStringLiteral("limit (write fetch first <n> rows only)"));
        h.insert(QStringLiteral("pragma"), QStringLiteral("pragma"));
        h.insert(QStringLiteral("glob"), QStringLiteral("glob (write like)"));
        h.insert(QStringLiteral("regexp"), QStringLiteral("regexp"));
        h.insert(QStringLiteral("match"), QStringLiteral("match"));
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

enum class Type { Unknown, Number, Text, Date };

// The Oracle functions the engine answers as Oracle does, with their argument counts
// (max -1: any number).
struct FunctionSpec {
    int min;
    int max;
    Type result;
};

const QHash<QString, FunctionSpec>& functions()
{
    static const QHash<QString, FunctionSpec> f = [] {
        QHash<QString, FunctionSpec> h;
        auto add = [&](const char* name, int min, int max, Type t = Type::Unknown) {
            h.insert(QString::fromLatin1(name), FunctionSpec{min, max, t});
        };
        add("abs", 1, 1, Type::Number);
        add("add_months", 2, 2, Type::Date);
        add("ascii", 1, 1, Type::Number);
        add("avg", 1, 1, Type::Number);
        add("ceil", 1, 1, Type::Number);
        add("chr", 1, 1, Type::Text);
        add("coalesce", 2, -1);
        add("concat", 2, 2, Type::Text);
        add("count", 1, 1, Type::Number);
        add("decode", 3, -1);
        add("dense_rank", 0, 0, Type::Number);
        add("exp", 1, 1, Type::Number);
        add("first_value", 1, 1);
        add("floor", 1, 1, Type::Number);
        add("greatest", 1, -1);
        add("instr", 2, 4, Type::Number);
        add("lag", 1, 3);
        add("last_day", 1, 1, Type::Date);
        add("last_value", 1, 1);
        add("lead", 1, 3);
        add("least", 1, -1);
        add("length", 1, 1, Type::Number);
        add("ln", 1, 1, Type::Number);
        add("lower", 1, 1, Type::Text);
        add("lpad", 2, 3, Type::Text);
        add("ltrim", 1, 2, Type::Text);
        add("max", 1, 1);
        add("min", 1, 1);
        add("mod", 2, 2, Type::Number);
        add("months_between", 2, 2, Type::Number);
        add("ntile", 1, 1, Type::Number);
        add("nullif", 2, 2);
        add("nvl", 2, 2);
        add("nvl2", 3, 3);
        add("power", 2, 2, Type::Number);
        add("rank", 0, 0, Type::Number);
        add("replace", 2, 3, Type::Text);
        add("round", 1, 2);
        add("row_number", 0, 0, Type::Number);
        add("rpad", 2, 3, Type::Text);
        add("rtrim", 1, 2, Type::Text);
        add("sign", 1, 1, Type::Number);
        add("sqrt", 1, 1, Type::Number);
        add("substr", 2, 3, Type::Text);
        add("sum", 1, 1, Type::Number);
        add("to_char", 1, 2, Type::Text);
        add("to_date", 1, 2, Type::Date);
        add("to_number", 1, 2, Type::Number);
        add("trim", 1, 1, Type::Text);
        add("trunc", 1, 2);
        add("upper", 1, 1, Type::Text);
        // The company's database-side functions.
        add("f_get_jd", 1, 1, Type::Date);
        add("f_get_dj", 1, 1, Type::Number);
        add("f_get_item", 2, 2);
        add("f_get_weight", 2, 2, Type::Number);
        add("f_get_danga", 2, 2, Type::Number);
        add("f_bizplay", 2, 2);
        add("f_biz_card", 3, 3);
        add("f_insa_dept", 1, 1, Type::Text);
        return h;
    }();
    return f;
}

QString quoteAlias(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------------
// Translation

struct Operand {
    QString text;
    Type type = Type::Unknown;
    bool literal = false;  // a text literal
    bool changed = false;  // written differently from the statement
};

struct SeqInfo {
    int commas = 0;
    int segments = 0;
    int others = 0;         // tokens that are not part of an operand
    bool hasSelect = false;
    bool changed = false;
    Operand first;          // the first operand, and the last
    Operand last;
};

enum class Stop { End, RParen, CaseEnd };

class Translator {
public:
    explicit Translator(const std::vector<Token>& t) : m_t(t) {}

    QString run()
    {
        SeqInfo info;
        QString out = seq(Stop::End, &info);
        for (const auto& name : m_quotedRefs) {
            if (name != name.toUpper() && !m_aliases.contains(name))
                refuse(904, QStringLiteral("ORA-00904: \"%1\": invalid identifier (a quoted name keeps its case; "
                                           "the stored name is %2)")
                                .arg(name, name.toUpper()));
        }
        return out;
    }

    bool forUpdate() const { return m_forUpdate; }

private:
    const Token& peek(size_t k = 0) const
    {
        const size_t i = std::min(m_i + k, m_t.size() - 1);
        return m_t[i];
    }
    bool peekWord(size_t k, const char* w) const
    {
        const Token& t = peek(k);
        return t.kind == Tk::Word && t.word == QLatin1String(w);
    }
    bool peekOp(size_t k, const char* op) const
    {
        const Token& t = peek(k);
        return t.kind == Tk::Op && t.raw == QLatin1String(op);
    }
    const Token& take() { return m_t[std::min(m_i++, m_t.size() - 1)]; }
    void expect(Tk kind, const char* what)
    {
        if (peek().kind != kind)
            refuse(907, QStringLiteral("ORA-00907: missing right parenthesis")
                            + (kind == Tk::RParen ? QString() : QStringLiteral(" (") + QLatin1String(what) + QLatin1Char(')')));
        ++m_i;
    }

    // The position of a word at the top level of the parenthesis that starts at the current
    // token (0 when it has none).
    size_t topLevelWord(const char* w) const
    {
        int depth = 0;
        for (size_t k = m_i + 1; k + 1 < m_t.size(); ++k) {
            const Token& t = m_t[k];
            if (t.kind == Tk::LParen)
                ++depth;
            else if (t.kind == Tk::RParen && depth-- == 0)
                return 0;
            else if (depth == 0 && t.kind == Tk::Word && t.word == QLatin1String(w))
                return k;
        }
        return 0;
    }

    // The arguments of a call as written out: split at the commas outside parentheses, texts
    // and quoted names.
    static QStringList splitArguments(const QString& text)
    {
        QStringList args;
        int depth = 0;
        QChar quote;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            } else if (c == QLatin1Char(',') && depth == 0) {
                args << text.mid(start, i - start).trimmed();
                start = i + 1;
            }
        }
        args << text.mid(start).trimmed();
        return args;
    }

    static void append(QString& out, const QString& text)
    {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += text;
    }

    // The text of tokens [from, to) as Oracle names an unaliased column: unquoted names in
    // upper case, no blanks.
    QString derivedName(size_t from, size_t to) const
    {
        QString name;
        for (size_t k = from; k < to && k < m_t.size(); ++k) {
            const Token& t = m_t[k];
            name += t.kind == Tk::Word ? t.raw.toUpper() : t.kind == Tk::Quoted ? t.word : t.raw;
        }
        return name;
    }

    std::optional<Operand> primary();
    Operand term(Operand first);
    Operand segment(Operand first);
    Operand call(const QString& name, size_t nameTok);
    Operand trimCall();
    QString seq(Stop stop, SeqInfo* info);
    QString fetchClause(const QString& offset);

    static bool isDate(const Operand& o) { return o.type == Type::Date; }
    static void checkComparison(const Operand& a, const Operand& b)
    {
        auto check = [](const Operand& d, const Operand& other) {
            if (!isDate(d))
                return;
            if (other.literal)
                refuse(1861, QStringLiteral("ORA-01861: a DATE compared with the text %1 depends on the session's "
                                            "date format (write to_date(%1, 'format'))")
                                 .arg(other.text));
            if (other.type == Type::Number)
                refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
        };
        check(a, b);
        check(b, a);
    }

    const std::vector<Token>& m_t;
    size_t m_i = 0;
    bool m_nameNext = false;   // the next name is a table's (its parenthesis holds columns)
    bool m_forUpdate = false;
    QSet<QString> m_aliases;
    QStringList m_quotedRefs;
};

std::optional<Operand> Translator::primary()
{
    QString prefix;
    while (peekOp(0, "+") || peekOp(0, "-")) {
        prefix += take().raw + QLatin1Char(' ');
    }
    const Token& t = peek();
    Operand o;
    switch (t.kind) {
    case Tk::String:
        take();
        if (t.raw == QLatin1String("''")) {
            o.text = QStringLiteral("null");
            o.changed = true;
        } else {
            o.text = t.raw;
            o.type = Type::Text;
            o.literal = true;
        }
        break;
    case Tk::Number:
        take();
        o.text = t.raw;
        o.type = Type::Number;
        break;
    case Tk::Bind:
        take();
        o.text = t.raw;
        break;
    case Tk::LParen: {
        take();
        if (peekOp(0, "+") && peek(1).kind == Tk::RParen)
            unsupported(QStringLiteral("(+) outer join (write left join ... on)"));
        SeqInfo info;
        const QString inner = seq(Stop::RParen, &info);
        expect(Tk::RParen, ")");
        o.text = QLatin1Char('(') + inner + QLatin1Char(')');
        o.changed = info.changed;
        if (info.segments == 1 && info.others == 0 && info.commas == 0)
            o.type = info.first.type;
        break;
    }
    case Tk::Quoted:
    case Tk::Word: {
        if (t.kind == Tk::Word) {
            const QString& w = t.word;
            if (w == QLatin1String("null")) {
                take();
                o.text = QStringLiteral("null");
                break;
            }
            if (w == QLatin1String("sysdate") || w == QLatin1String("current_date")) {
                take();
                o.text = QStringLiteral("_ora_sysdate()");
                o.type = Type::Date;
                o.changed = true;
                break;
            }
            if ((w == QLatin1String("date") || w == QLatin1String("timestamp")) && peek(1).kind == Tk::String) {
                if (w == QLatin1String("timestamp"))
                    unsupported(QStringLiteral("timestamp literals (write to_date(..., 'format'))"));
                take();
                o.text = QStringLiteral("to_date(%1,'yyyy-mm-dd')").arg(take().raw);
                o.type = Type::Date;
                o.changed = true;
                break;
            }
            if (w == QLatin1String("case")) {
                take();
                SeqInfo info;
                const QString inner = seq(Stop::CaseEnd, &info);
                take(); // end
                o.text = QStringLiteral("case ") + inner + QStringLiteral(" end");
                o.changed = info.changed;
                break;
            }
            if (keywords().contains(w)) {
                if (!prefix.isEmpty())
                    refuse(936, QStringLiteral("ORA-00936: missing expression"));
                return std::nullopt;
            }
        }
        // A name, possibly dotted, possibly a function call.
        const size_t nameTok = m_i;
        QStringList parts;
        QString last;
        for (;;) {
            const Token& p = take();
            if (p.kind == Tk::Quoted) {
                if (!m_nameNext)
                    m_quotedRefs << p.word;
                last = p.word;
            } else {
                last = p.word;
            }
            parts << p.raw;
            if (peekOp(0, ".") && (peek(1).kind == Tk::Word || peek(1).kind == Tk::Quoted || peekOp(1, "*"))) {
                take();
                if (peekOp(0, "*")) {
                    take();
                    parts << QStringLiteral("*");
                    break;
                }
                continue;
            }
            break;
        }
        const bool tableName = m_nameNext;
        m_nameNext = false;
        if (parts.size() > 1 && parts.last().compare(QLatin1String("nextval"), Qt::CaseInsensitive) == 0) {
            parts.removeLast();
            o.text = QStringLiteral("_ora_nextval('%1')").arg(parts.join(QLatin1Char('.')));
            o.type = Type::Number;
            o.changed = true;
            break;
        }
        if (parts.size() > 1 && parts.last().compare(QLatin1String("currval"), Qt::CaseInsensitive) == 0)
            unsupported(QStringLiteral("currval"));
        if (peek().kind == Tk::LParen && !tableName && m_t[nameTok].kind == Tk::Word) {
            if (peekOp(1, "+") && peek(2).kind == Tk::RParen)
                unsupported(QStringLiteral("(+) outer join (write left join ... on)"));
            o = call(last.toLower(), nameTok);
            o.changed = o.changed || parts.size() > 1;
            break;
        }
        o.text = parts.join(QLatin1Char('.'));
        break;
    }
    default:
        if (!prefix.isEmpty())
            refuse(936, QStringLiteral("ORA-00936: missing expression"));
        return std::nullopt;
    }
    if (!prefix.isEmpty()) {
        o.text = prefix + o.text;
        o.literal = false;
        if (o.type == Type::Text)
            o.type = Type::Unknown;
    }
    return o;
}

Operand Translator::call(const QString& name, size_t nameTok)
{
    // trim([leading|trailing|both] [set] from x)
    if (name == QLatin1String("trim") && topLevelWord("from"))
        return trimCall();
    if (name == QLatin1String("cast")) {
        if (const size_t k = topLevelWord("as")) {
            static const QSet<QString> types{QStringLiteral("number"), QStringLiteral("integer"), QStringLiteral("int"),
                                             QStringLiteral("varchar2"), QStringLiteral("nvarchar2"), QStringLiteral("varchar")};
            const QString type = m_t[k + 1].kind == Tk::Word ? m_t[k + 1].word : m_t[k + 1].raw;
            if (!types.contains(type))
                unsupported(QStringLiteral("cast as ") + type
                            + QStringLiteral(" (write to_date, to_char or to_number with a format)"));
        }
        take();
        SeqInfo info;
        const QString inner = seq(Stop::RParen, &info);
        expect(Tk::RParen, ")");
        Operand o;
        o.text = QStringLiteral("cast(") + inner + QLatin1Char(')');
        o.changed = info.changed;
        return o;
    }
    const auto sig = functions().constFind(name);
    if (sig == functions().constEnd()) {
        static const QHash<QString, QString> hints{
            {QStringLiteral("ifnull"), QStringLiteral("ifnull (write nvl)")},
            {QStringLiteral("iif"), QStringLiteral("iif (write case when ... end)")},
            {QStringLiteral("strftime"), QStringLiteral("strftime (write to_char(d, 'format'))")},
            {QStringLiteral("date"), QStringLiteral("date (write to_date(x, 'format') or trunc(d))")},
            {QStringLiteral("datetime"), QStringLiteral("datetime (write to_date(x, 'format'))")},
            {QStringLiteral("julianday"), QStringLiteral("julianday (subtract dates: d1 - d2 gives days)")},
            {QStringLiteral("printf"), QStringLiteral("printf (write to_char or ||)")},
            {QStringLiteral("format"), QStringLiteral("format (write to_char or ||)")},
            {QStringLiteral("group_concat"), QStringLiteral("group_concat")},
            {QStringLiteral("total"), QStringLiteral("total (write nvl(sum(x), 0))")},
            {QStringLiteral("random"), QStringLiteral("random")},
            {QStringLiteral("char"), QStringLiteral("char (write chr)")},
            {QStringLiteral("substring"), QStringLiteral("substring (write substr)")},
            {QStringLiteral("ceiling"), QStringLiteral("ceiling (write ceil)")},
            {QStringLiteral("log"), QStringLiteral("log")},
        };
        unsupported(hints.value(name, name));
    }
    take(); // (
    SeqInfo info;
    const QString inner = seq(Stop::RParen, &info);
    expect(Tk::RParen, ")");
    const int args = info.segments + info.others + info.commas == 0 ? 0 : info.commas + 1;
    if (args < sig->min || (sig->max >= 0 && args > sig->max)) {
        static const QSet<QString> sqliteForms{QStringLiteral("trim"), QStringLiteral("min"), QStringLiteral("max")};
        if (sqliteForms.contains(name))
            unsupported(QStringLiteral("%1 with %2 arguments").arg(name).arg(args));
        refuse(909, QStringLiteral("ORA-00909: invalid number of arguments: ") + name);
    }
    Operand o;
    o.text = name + QLatin1Char('(') + inner + QLatin1Char(')');
    if (name == QLatin1String("decode")) {
        // Oracle evaluates only the result it returns (decode(x, 0, null, y / x) never divides
        // by zero): a case expression does the same; _ora_deq is decode's equality.
        const QStringList a = splitArguments(inner);
        QString c = QStringLiteral("case");
        int k = 1;
        for (; k + 1 < a.size(); k += 2)
            c += QStringLiteral(" when _ora_deq(%1, %2) then %3").arg(a[0], a[k], a[k + 1]);
        if (k < a.size())
            c += QStringLiteral(" else ") + a[k];
        o.text = c + QStringLiteral(" end");
    }
    o.changed = info.changed || m_t[nameTok].raw != name;
    o.type = sig->result;
    if ((name == QLatin1String("trunc") || name == QLatin1String("round")) && info.first.type == Type::Date)
        o.type = Type::Date;
    if (name == QLatin1String("nvl") || name == QLatin1String("greatest") || name == QLatin1String("least"))
        o.type = info.first.type == Type::Date ? Type::Date : Type::Unknown;
    if (peekWord(0, "over") && peek(1).kind == Tk::LParen) {
        take();
        take();
        SeqInfo w;
        const QString window = seq(Stop::RParen, &w);
        expect(Tk::RParen, ")");
        o.text += QStringLiteral(" over (") + window + QLatin1Char(')');
        o.changed = o.changed || w.changed;
    }
    return o;
}

Operand Translator::trimCall()
{
    take(); // (
    QString fn = QStringLiteral("trim");
    if (peekWord(0, "leading")) {
        fn = QStringLiteral("ltrim");
        take();
    } else if (peekWord(0, "trailing")) {
        fn = QStringLiteral("rtrim");
        take();
    } else if (peekWord(0, "both")) {
        take();
    }
    QString set = QStringLiteral("' '");
    if (!peekWord(0, "from")) {
        auto p = primary();
        if (!p)
            refuse(936, QStringLiteral("ORA-00936: missing expression"));
        set = p->text;
    }
    if (!peekWord(0, "from"))
        refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
    take();
    SeqInfo info;
    const QString x = seq(Stop::RParen, &info);
    expect(Tk::RParen, ")");
    Operand o;
    o.text = fn + QLatin1Char('(') + x + QStringLiteral(", ") + set + QLatin1Char(')');
    o.type = Type::Text;
    o.changed = true;
    return o;
}

// primary ((* | /) primary)*
Operand Translator::term(Operand first)
{
    Operand o = std::move(first);
    while (peekOp(0, "*") || peekOp(0, "/")) {
        const bool divide = peek().raw == QLatin1String("/");
        take();
        auto rhs = primary();
        if (!rhs)
            refuse(936, QStringLiteral("ORA-00936: missing expression"));
        if (isDate(o) || isDate(*rhs))
            refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
        if (divide) {
            o.text += QStringLiteral(" / _ora_div(") + rhs->text + QLatin1Char(')');
            o.changed = true;
        } else {
            o.text += QStringLiteral(" * ") + rhs->text;
            o.changed = o.changed || rhs->changed;
        }
        o.type = Type::Number;
        o.literal = false;
    }
    return o;
}

// term ((+ | - | ||) term)*, Oracle's precedence: || as + and -, * and / above them.
Operand Translator::segment(Operand first)
{
    Operand o = term(std::move(first));
    if (!(peekOp(0, "+") || peekOp(0, "-") || peekOp(0, "||")))
        return o;
    QList<Operand> terms{o};
    QStringList ops;
    while (peekOp(0, "+") || peekOp(0, "-") || peekOp(0, "||")) {
        ops << take().raw;
        auto p = primary();
        if (!p)
            refuse(936, QStringLiteral("ORA-00936: missing expression"));
        terms << term(*p);
    }
    const bool concat = ops.contains(QStringLiteral("||"));
    const bool arithmetic = ops.contains(QStringLiteral("+")) || ops.contains(QStringLiteral("-"));
    if (concat && arithmetic)
        unsupported(QStringLiteral("|| mixed with + or - without parentheses (Oracle and the engine would group "
                                   "them differently: write the parentheses)"));
    Operand r;
    r.changed = true;
    if (concat) {
        QStringList texts;
        for (const auto& t : terms)
            texts << t.text;
        r.text = QStringLiteral("_ora_cat(") + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
        r.type = Type::Text;
        return r;
    }
    r = terms.first();
    for (int k = 0; k < ops.size(); ++k) {
        const Operand& b = terms[k + 1];
        const bool plus = ops[k] == QLatin1String("+");
        if (isDate(r) && isDate(b) && plus)
            refuse(975, QStringLiteral("ORA-00975: date + date not allowed"));
        if (!isDate(r) && isDate(b) && !plus)
            refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
        Operand n;
        if (r.type == Type::Number && b.type == Type::Number && !r.literal) {
            n.text = r.text + (plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) + b.text;
            n.changed = r.changed || b.changed;
        } else {
            n.text = (plus ? QStringLiteral("_ora_add(") : QStringLiteral("_ora_sub(")) + r.text + QStringLiteral(", ")
                + b.text + QLatin1Char(')');
            n.changed = true;
        }
        n.type = isDate(r) != isDate(b) ? Type::Date : isDate(r) ? Type::Number : (r.type == Type::Number && b.type == Type::Number ? Type::Number : Type::Unknown);
        r = n;
    }
    return r;
}

// fetch first|next <n> row|rows only, after an optional offset (already read).
QString Translator::fetchClause(const QString& offset)
{
    take(); // fetch
    if (!(peekWord(0, "first") || peekWord(0, "next")))
        unsupported(QStringLiteral("fetch without first or next"));
    take();
    const Token& n = take();
    if (n.kind != Tk::Number && n.kind != Tk::Bind)
        unsupported(QStringLiteral("fetch first ") + n.raw);
    if (!(peekWord(0, "rows") || peekWord(0, "row")))
        unsupported(QStringLiteral("fetch first %1 %2 (only fetch first <n> rows only)").arg(n.raw, peek().raw));
    take();
    if (!peekWord(0, "only"))
        unsupported(QStringLiteral("fetch first <n> rows ") + peek().raw + QStringLiteral(" (only fetch first <n> rows only)"));
    take();
    return QStringLiteral("limit ") + n.raw + (offset.isEmpty() ? QString() : QStringLiteral(" offset ") + offset);
}

QString Translator::seq(Stop stop, SeqInfo* info)
{
    QString out;
    // Per level: the select it holds, its select list, its order by.
    bool selectOpen = false, fromSeen = false;
    bool selectList = false, itemAlias = false, itemChanged = false, itemStar = false;
    size_t itemFirst = 0;
    bool orderBy = false, termAny = false, termNulls = false, termDesc = false;
    bool lastOperand = false, aliasNext = false;
    std::optional<Operand> lastSeg, cmpLeft, betweenLeft;
    int betweenState = 0; // 1 after between, 2 after its low bound, 3 after its and

    auto finishItem = [&] {
        if (selectList && !itemAlias && itemChanged && !itemStar && m_i > itemFirst)
            append(out, QStringLiteral("as ") + quoteAlias(derivedName(itemFirst, m_i)));
        itemAlias = itemChanged = itemStar = false;
        itemFirst = m_i + 1;
    };
    auto finishTerm = [&] {
        if (orderBy && termAny && !termNulls)
            append(out, termDesc ? QStringLiteral("nulls first") : QStringLiteral("nulls last"));
        termAny = termNulls = termDesc = false;
    };
    auto endOrderBy = [&] {
        finishTerm();
        orderBy = false;
    };
    auto checkSelect = [&] {
        if (selectOpen && !fromSeen)
            refuse(923, QStringLiteral("ORA-00923: FROM keyword not found where expected (a select without a table "
                                       "reads from dual)"));
        selectOpen = false;
    };

    for (;;) {
        const Token& t = peek();
        if (t.kind == Tk::End) {
            if (stop == Stop::RParen)
                refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
            if (stop == Stop::CaseEnd)
                refuse(905, QStringLiteral("ORA-00905: missing keyword (case without end)"));
            break;
        }
        if (t.kind == Tk::RParen) {
            if (stop == Stop::RParen)
                break;
            refuse(933, QStringLiteral("ORA-00933: SQL command not properly ended (a closing parenthesis too many)"));
        }
        if (stop == Stop::CaseEnd && t.kind == Tk::Word && t.word == QLatin1String("end"))
            break;

        if (orderBy && t.kind == Tk::Word && (t.word == QLatin1String("rows") || t.word == QLatin1String("range"))) {
            endOrderBy();
            append(out, t.raw);
            take();
            lastOperand = false;
            continue;
        }

        // An alias: after "as", or a name right after an operand.
        if ((aliasNext && (t.kind == Tk::Word || t.kind == Tk::Quoted))
            || (lastOperand && ((t.kind == Tk::Word && !keywords().contains(t.word)) || t.kind == Tk::Quoted))) {
            take();
            if (t.kind == Tk::Quoted)
                m_aliases.insert(t.word);
            append(out, t.raw);
            itemAlias = true;
            aliasNext = false;
            lastOperand = false;
            ++info->others;
            continue;
        }
        aliasNext = false;

        if (auto p = primary()) {
            Operand o = segment(*p);
            if (cmpLeft) {
                checkComparison(*cmpLeft, o);
                cmpLeft.reset();
            }
            if (betweenState == 1 || betweenState == 3) {
                if (betweenLeft)
                    checkComparison(*betweenLeft, o);
                betweenState = betweenState == 1 ? 2 : 0;
            }
            append(out, o.text);
            if (info->segments == 0 && info->others == 0 && info->commas == 0)
                info->first = o;
            info->last = o;
            ++info->segments;
            info->changed = info->changed || o.changed;
            itemChanged = itemChanged || o.changed;
            if (orderBy)
                termAny = true;
            lastSeg = o;
            lastOperand = true;
            continue;
        }
        lastOperand = false;
        ++info->others;

        if (t.kind == Tk::Comma) {
            if (selectList)
                finishItem();
            take();
            if (orderBy)
                finishTerm();
            out += QLatin1Char(',');
            ++info->commas;
            cmpLeft.reset();
            continue;
        }
        if (t.kind == Tk::Op) {
            take();
            const QString& op = t.raw;
            if (op == QLatin1String("*")) {
                itemStar = true;
                append(out, op);
                continue;
            }
            if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("!=")
                || op == QLatin1String("^=") || op == QLatin1String("<") || op == QLatin1String(">")
                || op == QLatin1String("<=") || op == QLatin1String(">=")) {
                cmpLeft = lastSeg;
                append(out, op == QLatin1String("^=") ? QStringLiteral("<>") : op);
                continue;
            }
            refuse(936, QStringLiteral("ORA-00936: missing expression (before %1)").arg(op));
        }
        if (t.kind != Tk::Word) {
            append(out, take().raw);
            continue;
        }

        const QString w = t.word;
        const QString hint = refusedWord(w);
        if (!hint.isEmpty() && !(w == QLatin1String("start") || w == QLatin1String("connect")))
            unsupported(hint);
        if (w == QLatin1String("connect") || (w == QLatin1String("start") && peekWord(1, "with")))
            unsupported(QStringLiteral("connect by"));
        take();
        if (w == QLatin1String("select")) {
            selectOpen = true;
            fromSeen = false;
            info->hasSelect = true;
            append(out, t.raw);
            if (peekWord(0, "distinct") || peekWord(0, "unique") || peekWord(0, "all")) {
                append(out, peekWord(0, "unique") ? QStringLiteral("distinct") : peek().raw);
                take();
            }
            selectList = true;
            itemAlias = itemChanged = itemStar = false;
            itemFirst = m_i;
            continue;
        }
        if (w == QLatin1String("from")) {
            if (selectList) {
                --m_i;
                finishItem();
                ++m_i;
                selectList = false;
            }
            fromSeen = true;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("union") || w == QLatin1String("intersect") || w == QLatin1String("minus")) {
            endOrderBy();
            checkSelect();
            append(out, w == QLatin1String("minus") ? QStringLiteral("except") : t.raw);
            continue;
        }
        if (w == QLatin1String("order")) {
            if (peekWord(0, "siblings"))
                unsupported(QStringLiteral("order siblings by"));
            append(out, t.raw);
            if (peekWord(0, "by")) {
                append(out, take().raw);
                orderBy = true;
                termAny = termNulls = termDesc = false;
            }
            continue;
        }
        if (w == QLatin1String("nulls")) {
            termNulls = true;
            append(out, t.raw);
            if (peekWord(0, "first") || peekWord(0, "last"))
                append(out, take().raw);
            continue;
        }
        if (w == QLatin1String("asc") || w == QLatin1String("desc")) {
            termDesc = w == QLatin1String("desc");
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("offset")) {
            endOrderBy();
            const Token& n = take();
            if ((n.kind != Tk::Number && n.kind != Tk::Bind) || !(peekWord(0, "rows") || peekWord(0, "row")))
                unsupported(QStringLiteral("offset (write offset <n> rows fetch next <m> rows only)"));
            take();
            if (peekWord(0, "fetch"))
                append(out, fetchClause(n.raw));
            else
                append(out, QStringLiteral("limit -1 offset ") + n.raw);
            continue;
        }
        if (w == QLatin1String("fetch")) {
            endOrderBy();
            --m_i;
            append(out, fetchClause(QString()));
            continue;
        }
        if (w == QLatin1String("for") && peekWord(0, "update")) {
            endOrderBy();
            take();
            if (peekWord(0, "of")) {
                take();
                for (;;) {
                    const Token& c = take();
                    if (c.kind != Tk::Word && c.kind != Tk::Quoted)
                        refuse(904, QStringLiteral("ORA-00904: invalid identifier after for update of"));
                    while (peekOp(0, ".") && (peek(1).kind == Tk::Word || peek(1).kind == Tk::Quoted)) {
                        take();
                        take();
                    }
                    if (peek().kind != Tk::Comma)
                        break;
                    take();
                }
            }
            if (peekWord(0, "nowait")) {
                take();
            } else if (peekWord(0, "wait") && peek(1).kind == Tk::Number) {
                take();
                take();
            } else if (peekWord(0, "skip") && peekWord(1, "locked")) {
                unsupported(QStringLiteral("for update skip locked"));
            }
            if (stop != Stop::End || peek().kind != Tk::End)
                unsupported(QStringLiteral("for update inside a statement (it ends the outermost select)"));
            m_forUpdate = true;
            continue;
        }
        if (w == QLatin1String("is")) {
            append(out, t.raw);
            if (peekWord(0, "not"))
                append(out, take().raw);
            if (!peekWord(0, "null"))
                unsupported(QStringLiteral("is other than is null and is not null"));
            append(out, take().raw);
            lastOperand = false;
            continue;
        }
        if (w == QLatin1String("between")) {
            betweenLeft = lastSeg;
            betweenState = 1;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("and")) {
            if (betweenState == 2)
                betweenState = 3;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("as")) {
            aliasNext = true;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("in")) {
            append(out, t.raw);
            if (peek().kind == Tk::LParen) {
                if (peek(1).kind == Tk::RParen)
                    refuse(936, QStringLiteral("ORA-00936: missing expression (an empty in-list; SqlBuilder::inList "
                                               "answers an empty list)"));
                // Count the elements of a list of values (a subquery has no limit).
                int depth = 0, commas = 0;
                bool query = peekWord(1, "select") || peekWord(1, "with");
                for (size_t k = m_i + 1; k < m_t.size() && !query; ++k) {
                    const Token& e = m_t[k];
                    if (e.kind == Tk::LParen)
                        ++depth;
                    else if (e.kind == Tk::RParen && depth-- == 0)
                        break;
                    else if (depth == 0 && e.kind == Tk::Comma)
                        ++commas;
                }
                if (!query && commas >= 1000)
                    refuse(1795, QStringLiteral("ORA-01795: maximum number of expressions in a list is 1000 "
                                                "(SqlBuilder::inList splits longer lists)"));
            }
            continue;
        }
        if (w == QLatin1String("into") || w == QLatin1String("table") || w == QLatin1String("with")) {
            m_nameNext = true;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("insert") && peekWord(0, "or"))
            unsupported(QStringLiteral("insert or ") + peek(1).raw);
        if (w == QLatin1String("delete") && !peekWord(0, "from")) {
            append(out, QStringLiteral("delete from"));
            m_nameNext = true;
            continue;
        }
        append(out, t.raw);
    }
    if (selectList)
        finishItem();
    endOrderBy();
    checkSelect();
    return out;
}

} // namespace

PositionalSql toPositional(const QString& sql)
{
    // Lenient: the statement is the server's to judge; only what cannot hold a placeholder is
    // skipped.
    PositionalSql r;
    const qsizetype n = sql.size();
    auto at = [&](qsizetype k) -> char16_t { return k < n ? sql[k].unicode() : 0; };
    auto skipTo = [&](qsizetype from, QLatin1String end) {
        const qsizetype k = sql.indexOf(end, from);
        return k < 0 ? n : k + end.size();
    };
    qsizetype copied = 0;
    for (qsizetype i = 0; i < n;) {
        const char16_t u = at(i);
        if (u == '\'') {
            i = skipTo(i + 1, QLatin1String("'"));
            while (at(i) == '\'')
                i = skipTo(i + 1, QLatin1String("'"));
        } else if (u == '"') {
            i = skipTo(i + 1, QLatin1String("\""));
        } else if (u == '-' && at(i + 1) == '-') {
            i = skipTo(i + 2, QLatin1String("\n"));
        } else if (u == '/' && at(i + 1) == '*') {
            i = skipTo(i + 2, QLatin1String("*/"));
        } else if (u == ':' && isNameChar(at(i + 1)) && (i == 0 || !isNameChar(at(i - 1)))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(at(j)))
                ++j;
            r.sql += QStringView(sql).mid(copied, i - copied);
            r.sql += QLatin1Char('?');
            r.names << sql.mid(i, j - i);
            copied = i = j;
        } else {
            ++i;
        }
    }
    r.sql += QStringView(sql).mid(copied);
    return r;
}

Translation translate(const QString& sql)
{
    Translation r;
    try {
        // Table definitions (tests and fixtures) are SQLite's own syntax and run as written.
        static const QRegularExpression ddl(QStringLiteral("^\\s*(create|drop|alter)\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
        if (ddl.match(sql).hasMatch()) {
            r.sql = sql;
            return r;
        }
        const std::vector<Token> tokens = tokenize(sql);
        if (tokens.size() == 1)
            return r; // blanks or comments only: nothing to run
        const Token& first = tokens.front();
        const QString w = first.kind == Tk::Word ? first.word : QString();
        if (w == QLatin1String("truncate")) {
            if (tokens.size() < 4 || tokens[1].word != QLatin1String("table"))
                unsupported(QStringLiteral("truncate without table"));
            r.sql = QStringLiteral("delete from ") + sql.mid(tokens[2].pos);
            return r;
        }
        static const QSet<QString> statements{QStringLiteral("select"), QStringLiteral("with"), QStringLiteral("insert"),
                                              QStringLiteral("update"), QStringLiteral("delete")};
        if (first.kind != Tk::LParen && !statements.contains(w)) {
            static const QSet<QString> transaction{QStringLiteral("begin"), QStringLiteral("commit"),
                                                   QStringLiteral("rollback"), QStringLiteral("savepoint"),
                                                   QStringLiteral("release"), QStringLiteral("end")};
            if (transaction.contains(w))
                unsupported(w + QStringLiteral(" (a write runs in a Transaction, which begins and ends it)"));
            const QString hint = refusedWord(w);
            unsupported(hint.isEmpty() ? first.raw : hint);
        }
        Translator tr(tokens);
        r.sql = tr.run();
        r.forUpdate = tr.forUpdate();
    } catch (const Refusal& e) {
        r.sql.clear();
        r.error = e.text;
        r.errorNumber = e.number;
    }
    return r;
}

} // namespace OracleSqlite
