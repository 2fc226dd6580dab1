// The statement check and rewrite of the embedded engine: Oracle SQL in, the SQLite text that
// gives Oracle's answer out, or the reason the statement is refused. It runs once per statement,
// before prepare; what must be checked per row (a division by zero, date arithmetic on values
// whose kind only the row knows) goes to the engine's own functions, named "_ora_..." (an
// unquoted Oracle name cannot begin with "_", so no statement of a page can call them).
#include "sqlite_oracle.h"
#include "sqlite_oracle_functions.h"
#include "textwidth.h"

#include <sqlite3.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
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
            // Past the digits the engine holds, SQLite would read the nearest double.
            if (j - i > 15)
                if (const QString why = numberNotHeld(QStringView(s).mid(i, j - i)); !why.isEmpty())
                    unsupported(why);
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
    ValueType type = ValueType::Unknown;
    bool literal = false;  // a text literal
    bool bind = false;     // a placeholder
    bool changed = false;  // written differently from the statement
    ColumnInfo column;     // a column of the catalog, named alone
};

// A text literal's value ('it''s' -> it's) and a value written as a literal.
QString literalValue(const QString& raw)
{
    QString v = raw.mid(1, raw.size() - 2);
    v.replace(QStringLiteral("''"), QStringLiteral("'"));
    return v;
}

QString literalOf(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// Oracle compares two CHAR values (a CHAR column, a text literal) blank-padded: the shorter is
// padded with blanks to the length of the longer. Lengths are the server's bytes (a Hangul
// syllable two), as a CHAR column's values are padded.
QString paddedLiteral(const QString& raw, int width)
{
    QString v = literalValue(raw);
    while (v.endsWith(QLatin1Char(' ')))
        v.chop(1);
    const int bytes = ServerTextWidth(v);
    if (bytes < width)
        v += QString(width - bytes, QLatin1Char(' '));
    return literalOf(v);
}

// The number a text literal holds, written as a number; Oracle converts the text when it meets a
// number and fails with ORA-01722 when it holds none.
QString numberFromLiteral(const QString& raw)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)\\s*$"));
    const QRegularExpressionMatch m = number.match(literalValue(raw));
    if (!m.hasMatch())
        refuse(1722, QStringLiteral("ORA-01722: invalid number (the text %1 compared with a number)").arg(raw));
    return m.captured(1);
}

// A value as the server writes it into a column: a number into a CHAR or VARCHAR2 column as the
// text to_char gives it (0.5 -> '.5', not SQLite's '0.5'), a text into a NUMBER column as
// to_number's number (ORA-01722 for a text that holds none, a number the engine does not hold
// refused, never rounded). SQLite's column affinity would otherwise convert in its own way before
// any trigger saw the value. A literal or NULL already of the column's kind is written as it is.
QString writtenAs(ColumnKind column, const QString& value)
{
    static const QRegularExpression textLiteral(QStringLiteral("^'([^']|'')*'$"));
    static const QRegularExpression numberLiteral(
        QStringLiteral("^[+-]?\\s*(\\d+|_ora_num\\('[0-9.eE+-]+'\\))$"));
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return v;
    switch (column) {
    case ColumnKind::Number:
        return numberLiteral.match(v).hasMatch() ? v : QStringLiteral("to_number(") + v + QLatin1Char(')');
    case ColumnKind::Char:
    case ColumnKind::Text:
        return textLiteral.match(v).hasMatch() ? v : QStringLiteral("to_char(") + v + QLatin1Char(')');
    case ColumnKind::Date:
    case ColumnKind::Unknown:
        break;
    }
    return v;
}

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
    Translator(const std::vector<Token>& t, const Catalog* catalog, const QStringList& numberBinds)
        : m_t(t), m_cat(catalog), m_numberBinds(numberBinds)
    {
    }

    QStringList textBinds() const { return m_textBinds; }

    QString run()
    {
        scanTables();
        scanInsert();
        checkGrouping();
        SeqInfo info;
        QString out = seq(Stop::End, &info);
        if (m_insertRestAt >= 0)
            out = convertInserted(out);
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
    bool peekWordAt(size_t k, const char* w) const
    {
        return k < m_t.size() && m_t[k].kind == Tk::Word && m_t[k].word == QLatin1String(w);
    }

    // Whether the parenthesis at `paren` stands where Oracle takes one value (a select item, a
    // side of a comparison, a value of set or values, an argument): not the list of in, exists,
    // any, some or all, a table of from or join, a query of with or a set operation, nor the
    // statement itself.
    bool usedAsValue(size_t paren) const
    {
        if (paren == 0)
            return false;
        const Token& before = m_t[paren - 1];
        switch (before.kind) {
        case Tk::Word: {
            static const QSet<QString> listOrTable{
                QStringLiteral("in"),    QStringLiteral("exists"), QStringLiteral("any"),   QStringLiteral("some"),
                QStringLiteral("all"),   QStringLiteral("from"),   QStringLiteral("join"),  QStringLiteral("as"),
                QStringLiteral("union"), QStringLiteral("intersect"), QStringLiteral("minus"), QStringLiteral("except"),
                QStringLiteral("into"),  QStringLiteral("table")};
            return !listOrTable.contains(before.word);
        }
        case Tk::LParen:
            // An argument of a call; else the place of the parenthesis around it.
            if (paren >= 2 && m_t[paren - 2].kind == Tk::Word && !keywords().contains(m_t[paren - 2].word))
                return true;
            return usedAsValue(paren - 1);
        case Tk::Comma:
            return !m_fromClause;
        case Tk::Op:
            // (a, b) = (select x, y ...) compares rows.
            return !(paren >= 2 && m_t[paren - 2].kind == Tk::RParen && closesARow(paren - 2));
        default:
            return false;
        }
    }

    // Whether the parenthesis that closes at `close` holds a row of values ((a, b) = (select x, y
    // ...)): items parted by commas, not the arguments of a call.
    bool closesARow(size_t close) const
    {
        int depth = 0;
        bool comma = false;
        for (size_t k = close; k-- > 0;) {
            const Token& t = m_t[k];
            if (t.kind == Tk::RParen) {
                ++depth;
            } else if (t.kind == Tk::LParen) {
                if (depth-- == 0)
                    return comma && !(k > 0 && m_t[k - 1].kind == Tk::Word && !keywords().contains(m_t[k - 1].word));
            } else if (depth == 0 && t.kind == Tk::Comma) {
                comma = true;
            }
        }
        return false;
    }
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

    // The tables the statement names and their aliases (from, join, update, into, delete).
    void scanTables();
    // insert into <table> [(<columns>)] <values or query>: the columns written, in order, and
    // where the values begin; convertInserted writes each value as the server converts it.
    void scanInsert();
    QString convertInserted(const QString& out) const;
    size_t scanTableRef(size_t j);
    // What a column named in the statement is: parts of the name in lower case.
    ColumnInfo resolveColumn(const QStringList& parts) const;
    bool isColumnOfStatement(const QString& name) const;
    // Oracle's rules for the select lists of grouped queries.
    void checkGrouping() const;
    // Writes the two sides of a comparison as Oracle compares them; true when `a` changed.
    bool compareSides(Operand& a, Operand& b);
    // A condition where a value is expected: select x is null, nvl(a = b, 0).
    void refuseConditionAsValue(bool selectList, const QString& what) const
    {
        refuse(selectList ? 923 : 907,
               QStringLiteral("%1 (%2 makes a condition, which is no value in Oracle SQL: write case when ... "
                              "then ... else ... end)")
                   .arg(selectList ? QStringLiteral("ORA-00923: FROM keyword not found where expected")
                                   : QStringLiteral("ORA-00907: missing right parenthesis"),
                        what));
    }

    std::optional<Operand> primary();
    Operand term(Operand first);
    Operand segment(Operand first);
    Operand call(const QString& name, size_t nameTok);
    Operand trimCall();
    QString seq(Stop stop, SeqInfo* info);
    QString fetchClause(const QString& offset);

    static bool isDate(const Operand& o) { return o.type == ValueType::Date; }
    static void checkComparison(const Operand& a, const Operand& b)
    {
        auto check = [](const Operand& d, const Operand& other) {
            if (!isDate(d))
                return;
            if (other.literal)
                refuse(1861, QStringLiteral("ORA-01861: a DATE compared with the text %1 depends on the session's "
                                            "date format (write to_date(%1, 'format'))")
                                 .arg(other.text));
            if (other.type == ValueType::Number)
                refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
        };
        check(a, b);
        check(b, a);
    }

    const std::vector<Token>& m_t;
    const Catalog* m_cat = nullptr;
    size_t m_i = 0;
    bool m_nameNext = false;   // the next name is a table's (its parenthesis holds columns)
    bool m_forUpdate = false;
    bool m_valueContext = false; // the enclosing level expects a value (a select list, its calls)
    bool m_fromClause = false;   // the level being read is in its from clause (a comma parts tables)
    QSet<QString> m_aliases;
    QStringList m_quotedRefs;
    QSet<QString> m_tablesUsed;              // catalog keys of the tables the statement names
    QHash<QString, QString> m_tableAliases;  // alias -> catalog key (empty: a query or unknown)
    QSet<QString> m_itemAliases;             // aliases of select items, lower case
    QHash<QString, int> m_sequenceUses;      // <name>.nextval -> how often the statement names it
    QHash<QString, int> m_sequenceSeen;
    qint64 m_statementId = 0;
    QStringList m_numberBinds;
    QStringList m_textBinds;
    QList<ColumnKind> m_insertKinds;         // the kinds of the columns an insert writes
    size_t m_insertRest = 0;                 // the token its values or query begin at
    qsizetype m_insertRestAt = -1;           // where they begin in the output
};

bool isWordToken(const Token& t) { return t.kind == Tk::Word || t.kind == Tk::Quoted; }
QString nameOf(const Token& t) { return t.kind == Tk::Quoted ? t.word.toLower() : t.word; }

void Translator::scanTables()
{
    for (size_t k = 0; k + 1 < m_t.size(); ++k) {
        const Token& t = m_t[k];
        if (t.kind == Tk::Word && t.word == QLatin1String("nextval") && k >= 2 && m_t[k - 1].raw == QLatin1String(".")) {
            size_t b = k - 2;
            while (b >= 2 && m_t[b - 1].raw == QLatin1String(".") && isWordToken(m_t[b - 2]))
                b -= 2;
            QStringList parts;
            for (size_t q = b; q < k - 1; q += 2)
                parts << m_t[q].raw;
            ++m_sequenceUses[parts.join(QLatin1Char('.')).toLower()];
        }
        if (t.kind != Tk::Word)
            continue;
        const bool list = t.word == QLatin1String("from");
        if (!(list || t.word == QLatin1String("join") || t.word == QLatin1String("update")
              || t.word == QLatin1String("into")))
            continue;
        size_t j = scanTableRef(k + 1);
        while (list && j < m_t.size() && m_t[j].kind == Tk::Comma)
            j = scanTableRef(j + 1);
    }
}

size_t Translator::scanTableRef(size_t j)
{
    QString key;
    if (j < m_t.size() && m_t[j].kind == Tk::LParen) {
        int depth = 0;
        for (; j < m_t.size(); ++j) {
            if (m_t[j].kind == Tk::LParen)
                ++depth;
            else if (m_t[j].kind == Tk::RParen && --depth == 0)
                break;
        }
        ++j;
    } else {
        QStringList parts;
        while (j < m_t.size() && isWordToken(m_t[j])) {
            if (m_t[j].kind == Tk::Word && keywords().contains(m_t[j].word))
                break;
            parts << nameOf(m_t[j]);
            ++j;
            if (j + 1 < m_t.size() && m_t[j].raw == QLatin1String(".") && isWordToken(m_t[j + 1]))
                ++j;
            else
                break;
        }
        if (parts.isEmpty())
            return j;
        key = parts.join(QLatin1Char('.'));
        if (m_cat && m_cat->tables.contains(key))
            m_tablesUsed.insert(key);
        else
            key.clear();
    }
    if (j < m_t.size() && m_t[j].kind == Tk::Word && m_t[j].word == QLatin1String("as"))
        ++j;
    if (j < m_t.size() && isWordToken(m_t[j]) && !(m_t[j].kind == Tk::Word && keywords().contains(m_t[j].word))) {
        const QString alias = nameOf(m_t[j]);
        const auto known = m_tableAliases.constFind(alias);
        m_tableAliases.insert(alias, known != m_tableAliases.constEnd() && *known != key ? QString() : key);
        ++j;
    }
    return j;
}

void Translator::scanInsert()
{
    auto isWord = [&](size_t k, const char* w) {
        return k < m_t.size() && m_t[k].kind == Tk::Word && m_t[k].word == QLatin1String(w);
    };
    if (!m_cat || !isWord(0, "insert") || !isWord(1, "into"))
        return;
    size_t j = 2;
    QStringList parts;
    while (j < m_t.size() && isWordToken(m_t[j])) {
        parts << nameOf(m_t[j++]);
        if (j + 1 < m_t.size() && m_t[j].raw == QLatin1String(".") && isWordToken(m_t[j + 1]))
            ++j;
        else
            break;
    }
    const QString table = parts.join(QLatin1Char('.'));
    const auto columns = m_cat->tables.constFind(table);
    if (columns == m_cat->tables.constEnd())
        return;
    QStringList written;
    if (j < m_t.size() && m_t[j].kind == Tk::LParen && !isWord(j + 1, "select") && !isWord(j + 1, "with")) {
        for (++j;; ++j) {
            if (j >= m_t.size())
                return;
            if (m_t[j].kind == Tk::RParen)
                break;
            if (isWordToken(m_t[j]))
                written << nameOf(m_t[j]);
            else if (m_t[j].kind != Tk::Comma)
                return;
        }
        ++j;
    } else {
        written = m_cat->columnOrder.value(table);
    }
    if (!(isWord(j, "values") || isWord(j, "select") || isWord(j, "with") || (j < m_t.size() && m_t[j].kind == Tk::LParen)))
        return;
    bool converts = false;
    for (const QString& c : written) {
        const ColumnKind kind = columns->value(c).kind;
        converts = converts || (kind != ColumnKind::Unknown && kind != ColumnKind::Date);
        m_insertKinds << kind;
    }
    if (converts)
        m_insertRest = j;
}

QString Translator::convertInserted(const QString& out) const
{
    const QString head = out.left(m_insertRestAt);
    const QString rest = out.mid(m_insertRestAt).trimmed();
    static const QRegularExpression values(QStringLiteral("^values\\s"), QRegularExpression::CaseInsensitiveOption);
    if (values.match(rest).hasMatch()) {
        // Each row of values: every value converted in its place.
        QStringList rows;
        for (const QString& row : splitArguments(rest.mid(6).trimmed())) {
            if (!row.startsWith(QLatin1Char('(')) || !row.endsWith(QLatin1Char(')')))
                return out;
            QStringList cells = splitArguments(row.mid(1, row.size() - 2));
            for (qsizetype i = 0; i < cells.size() && i < m_insertKinds.size(); ++i)
                cells[i] = writtenAs(m_insertKinds[i], cells[i]);
            rows << QLatin1Char('(') + cells.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return head + QStringLiteral(" values ") + rows.join(QStringLiteral(", "));
    }
    // A query: its rows, named v1, v2, ..., converted by a select around it.
    QStringList names, cells;
    for (qsizetype i = 0; i < m_insertKinds.size(); ++i) {
        names << QStringLiteral("v%1").arg(i + 1);
        cells << writtenAs(m_insertKinds[i], names.last());
    }
    return head + QStringLiteral(" with _ora_values(%1) as (%2) select %3 from _ora_values")
                      .arg(names.join(QStringLiteral(", ")), rest, cells.join(QStringLiteral(", ")));
}

ColumnInfo Translator::resolveColumn(const QStringList& parts) const
{
    if (!m_cat || parts.isEmpty())
        return {};
    const QString column = parts.last();
    auto lookup = [&](const QString& table) -> std::optional<ColumnInfo> {
        const auto t = m_cat->tables.constFind(table);
        if (t == m_cat->tables.constEnd())
            return std::nullopt;
        const auto c = t->constFind(column);
        if (c == t->constEnd())
            return std::nullopt;
        return *c;
    };
    if (parts.size() == 1) {
        if (m_itemAliases.contains(column))
            return {};
        std::optional<ColumnInfo> found;
        for (const QString& table : m_tablesUsed) {
            const auto c = lookup(table);
            if (!c)
                continue;
            if (found && (found->kind != c->kind || found->width != c->width))
                return {};
            found = c;
        }
        return found.value_or(ColumnInfo{});
    }
    const QString qualifier = QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('.'));
    const auto alias = m_tableAliases.constFind(qualifier);
    const QString table = alias != m_tableAliases.constEnd() ? *alias : qualifier;
    if (table.isEmpty())
        return {};
    return lookup(table).value_or(ColumnInfo{});
}

bool Translator::isColumnOfStatement(const QString& name) const
{
    for (const QString& table : m_tablesUsed)
        if (m_cat->tables.value(table).contains(name))
            return true;
    return false;
}

bool Translator::compareSides(Operand& a, Operand& b)
{
    bool leftChanged = false;
    auto toNumber = [](Operand& o) {
        if (o.literal)
            o.text = numberFromLiteral(o.text);
        else
            o.text = QStringLiteral("to_number(") + o.text + QLatin1Char(')');
        o.type = ValueType::Number;
        o.literal = false;
        o.column = {};
        o.changed = true;
    };
    // A DATE meeting a text converts the text by the session's date format.
    auto toDate = [](Operand& o) {
        o.text = QStringLiteral("to_date(%1, 'yyyy-mm-dd hh24:mi:ss')").arg(o.text);
        o.type = ValueType::Date;
        o.column = {};
        o.changed = true;
    };
    // A placeholder meeting a text: as a text it compares as written; bound to a number, the text
    // side is converted.
    auto bindAgainstText = [&](Operand& bind, Operand& text) {
        if (!bind.bind || text.type != ValueType::Text || text.literal)
            return false;
        if (!m_textBinds.contains(bind.text))
            m_textBinds << bind.text;
        if (!m_numberBinds.contains(bind.text))
            return false;
        toNumber(text);
        return true;
    };
    const bool numA = a.type == ValueType::Number, numB = b.type == ValueType::Number;
    if (bindAgainstText(b, a)) {
        leftChanged = true;
    } else if (bindAgainstText(a, b)) {
    } else if (a.type == ValueType::Date && b.type == ValueType::Text && !b.literal) {
        toDate(b);
    } else if (b.type == ValueType::Date && a.type == ValueType::Text && !a.literal) {
        toDate(a);
        leftChanged = true;
    } else if (numA && (b.type == ValueType::Text || b.bind)) {
        toNumber(b);
    } else if (numB && (a.type == ValueType::Text || a.bind)) {
        toNumber(a);
        leftChanged = true;
    } else if (a.column.kind == ColumnKind::Char && b.literal) {
        b.text = paddedLiteral(b.text, a.column.width);
    } else if (a.literal && b.column.kind == ColumnKind::Char) {
        a.text = paddedLiteral(a.text, b.column.width);
        leftChanged = true;
    } else if (a.literal && b.literal) {
        const int width = std::max(ServerTextWidth(literalValue(a.text)), ServerTextWidth(literalValue(b.text)));
        a.text = paddedLiteral(a.text, width);
        b.text = paddedLiteral(b.text, width);
        leftChanged = true;
    } else if (a.column.kind == ColumnKind::Char && b.column.kind == ColumnKind::Char
               && a.column.width != b.column.width) {
        Operand& narrow = a.column.width < b.column.width ? a : b;
        const int width = std::max(a.column.width, b.column.width);
        narrow.text = QStringLiteral("(%1 || '%2')").arg(narrow.text, QString(width - narrow.column.width, QLatin1Char(' ')));
        narrow.column.width = width;
        leftChanged = &narrow == &a;
    }
    return leftChanged;
}

// Oracle refuses a grouped query whose select list names a column that is neither grouped nor
// inside an aggregate (ORA-00979), an aggregate beside such a column without GROUP BY (ORA-00937),
// and a select item's alias in GROUP BY or HAVING (ORA-00904). Checked per select, on the
// statement as written; an item with an analytic function (over) or a subquery inside is left to
// the engine, as are GROUP BY ROLLUP, CUBE and GROUPING SETS.
void Translator::checkGrouping() const
{
    const size_t n = m_t.size();
    auto matching = [&](size_t open) {
        int depth = 0;
        for (size_t k = open; k < n; ++k) {
            if (m_t[k].kind == Tk::LParen)
                ++depth;
            else if (m_t[k].kind == Tk::RParen && --depth == 0)
                return k;
        }
        return n - 1;
    };
    auto isWord = [&](size_t k, const char* w) { return m_t[k].kind == Tk::Word && m_t[k].word == QLatin1String(w); };
    static const QSet<QString> aggregates{QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"),
                                          QStringLiteral("min"), QStringLiteral("max")};
    static const QSet<QString> notColumns{QStringLiteral("case"), QStringLiteral("sysdate"), QStringLiteral("current_date"),
                                          QStringLiteral("null"), QStringLiteral("leading"), QStringLiteral("trailing"),
                                          QStringLiteral("both"), QStringLiteral("nextval"), QStringLiteral("user"), QStringLiteral("uid"), QStringLiteral("currval"),
                                          QStringLiteral("number"), QStringLiteral("integer"), QStringLiteral("int"),
                                          QStringLiteral("varchar2"), QStringLiteral("nvarchar2"), QStringLiteral("varchar")};
    // One token of a normalised item: a name without its qualifier, or the token as written.
    struct Norm {
        QString text;
        bool column = false;     // a column that must be grouped
        bool covered = false;
    };
    struct Item {
        std::vector<Norm> tokens;
        bool skip = false;       // left to the engine
        bool aggregate = false;  // holds an aggregate
        QString alias;
    };
    // Normalises tokens [from, to) of one level.
    auto normalise = [&](size_t from, size_t to, bool selectItem) {
        Item item;
        if (selectItem && to >= from + 2 && isWordToken(m_t[to - 1])
            && !(m_t[to - 1].kind == Tk::Word && keywords().contains(m_t[to - 1].word))) {
            const Token& before = m_t[to - 2];
            const bool afterAs = before.kind == Tk::Word && before.word == QLatin1String("as");
            const bool afterOperand = before.kind == Tk::RParen || before.kind == Tk::String || before.kind == Tk::Number
                || before.kind == Tk::Bind || before.kind == Tk::Quoted
                || (before.kind == Tk::Word && (!keywords().contains(before.word) || before.word == QLatin1String("end")));
            if (afterAs || afterOperand) {
                item.alias = nameOf(m_t[to - 1]);
                to -= afterAs ? 2 : 1;
            }
        }
        int aggregateDepth = 0;
        std::vector<size_t> aggregateEnds;
        for (size_t k = from; k < to; ++k) {
            while (!aggregateEnds.empty() && k > aggregateEnds.back()) {
                aggregateEnds.pop_back();
                --aggregateDepth;
            }
            const Token& t = m_t[k];
            if (t.kind == Tk::LParen && k + 1 < n && (isWord(k + 1, "select") || isWord(k + 1, "with"))) {
                item.skip = true;
                k = matching(k);
                continue;
            }
            if (t.kind == Tk::Word && t.word == QLatin1String("over")) {
                item.skip = true;
                continue;
            }
            if (isWordToken(t) && !(t.kind == Tk::Word && keywords().contains(t.word))) {
                size_t last = k;
                while (last + 2 < to && m_t[last + 1].raw == QLatin1String(".") && isWordToken(m_t[last + 2]))
                    last += 2;
                const bool call = last + 1 < to && m_t[last + 1].kind == Tk::LParen;
                const QString name = nameOf(m_t[last]);
                if (call && t.kind == Tk::Word && aggregates.contains(t.word) && last == k) {
                    item.aggregate = true;
                    ++aggregateDepth;
                    aggregateEnds.push_back(matching(last + 1));
                }
                const bool literalDate = t.kind == Tk::Word && (t.word == QLatin1String("date")) && last + 1 < to
                    && m_t[last + 1].kind == Tk::String;
                Norm norm{name, !call && !literalDate && aggregateDepth == 0 && !notColumns.contains(name), false};
                item.tokens.push_back(norm);
                k = last;
                continue;
            }
            item.tokens.push_back(Norm{t.kind == Tk::Word ? t.word : t.raw, false, false});
        }
        return item;
    };
    // Splits [from, to) at the commas of its own level.
    auto split = [&](size_t from, size_t to) {
        std::vector<std::pair<size_t, size_t>> parts;
        size_t start = from;
        for (size_t k = from; k < to; ++k) {
            if (m_t[k].kind == Tk::LParen) {
                k = matching(k);
                continue;
            }
            if (m_t[k].kind == Tk::Comma) {
                parts.emplace_back(start, k);
                start = k + 1;
            }
        }
        if (to > start)
            parts.emplace_back(start, to);
        return parts;
    };

    for (size_t s = 0; s < n; ++s) {
        if (!isWord(s, "select"))
            continue;
        // The clauses of this select, at its own level.
        size_t from = 0, group = 0, having = 0, end = n - 1;
        for (size_t k = s + 1; k < n; ++k) {
            const Token& t = m_t[k];
            if (t.kind == Tk::LParen) {
                k = matching(k);
                continue;
            }
            if (t.kind == Tk::RParen || t.kind == Tk::End) {
                end = k;
                break;
            }
            if (t.kind != Tk::Word)
                continue;
            if (t.word == QLatin1String("from") && !from)
                from = k;
            else if (t.word == QLatin1String("group") && k + 1 < n && isWord(k + 1, "by"))
                group = k;
            else if (t.word == QLatin1String("having"))
                having = k;
            else if (t.word == QLatin1String("union") || t.word == QLatin1String("intersect")
                     || t.word == QLatin1String("minus") || t.word == QLatin1String("order")
                     || t.word == QLatin1String("fetch") || t.word == QLatin1String("offset")
                     || (t.word == QLatin1String("for") && k + 1 < n && isWord(k + 1, "update"))) {
                end = k;
                break;
            }
        }
        if (!from)
            continue;
        size_t listStart = s + 1;
        if (isWord(listStart, "distinct") || isWord(listStart, "unique") || isWord(listStart, "all"))
            ++listStart;
        std::vector<Item> items;
        bool anyAggregate = false;
        for (const auto& [a, b] : split(listStart, from)) {
            items.push_back(normalise(a, b, true));
            anyAggregate = anyAggregate || (items.back().aggregate && !items.back().skip);
        }
        const size_t groupEnd = having && having > group ? having : end;
        std::vector<Item> groups;
        if (group) {
            for (const auto& [a, b] : split(group + 2, groupEnd)) {
                if (isWord(a, "rollup") || isWord(a, "cube") || isWord(a, "grouping"))
                    return;
                groups.push_back(normalise(a, b, false));
            }
        }
        // Aliases of the select list are not names in GROUP BY or HAVING.
        if (m_cat) {
            QSet<QString> aliases;
            for (const Item& item : items)
                if (!item.alias.isEmpty())
                    aliases.insert(item.alias);
            auto checkAliases = [&](size_t a, size_t b) {
                for (size_t k = a; k < b; ++k) {
                    const Token& t = m_t[k];
                    if (!isWordToken(t) || (k > 0 && m_t[k - 1].raw == QLatin1String(".")))
                        continue;
                    const QString name = nameOf(t);
                    if (aliases.contains(name) && !isColumnOfStatement(name)
                        && !(k + 1 < n && m_t[k + 1].kind == Tk::LParen))
                        refuse(904, QStringLiteral("ORA-00904: \"%1\": invalid identifier (an alias of the select "
                                                   "list is no name in GROUP BY or HAVING: write the expression)")
                                        .arg(t.raw.toUpper()));
                }
            };
            if (group)
                checkAliases(group + 2, groupEnd);
            if (having)
                checkAliases(having + 1, end);
        }
        if (!group && !anyAggregate)
            continue;
        for (Item& item : items) {
            if (item.skip)
                continue;
            for (const Item& g : groups) {
                const size_t len = g.tokens.size();
                if (!len || g.skip)
                    continue;
                for (size_t k = 0; k + len <= item.tokens.size(); ++k) {
                    bool same = true;
                    for (size_t q = 0; q < len && same; ++q)
                        same = item.tokens[k + q].text == g.tokens[q].text;
                    if (same)
                        for (size_t q = 0; q < len; ++q)
                            item.tokens[k + q].covered = true;
                }
            }
            for (const Norm& t : item.tokens) {
                if (!t.column || t.covered)
                    continue;
                if (group)
                    refuse(979, QStringLiteral("ORA-00979: not a GROUP BY expression (%1 is neither grouped nor "
                                               "inside an aggregate)")
                                    .arg(t.text.toUpper()));
                refuse(937, QStringLiteral("ORA-00937: not a single-group group function (%1 beside an aggregate "
                                           "without GROUP BY)")
                                .arg(t.text.toUpper()));
            }
        }
    }
}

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
            o.type = ValueType::Text;
            o.literal = true;
        }
        break;
    case Tk::Number:
        take();
        o.type = ValueType::Number;
        // A number with a point or an exponent is read by the engine (correctly rounded): SQLite's
        // own reading of such a literal is a unit of the last place off for some of them.
        if (t.raw.contains(QLatin1Char('.')) || t.raw.contains(QLatin1Char('e')) || t.raw.contains(QLatin1Char('E'))) {
            o.text = QStringLiteral("_ora_num('") + t.raw + QStringLiteral("')");
            o.changed = true;
        } else {
            o.text = t.raw;
        }
        break;
    case Tk::Bind:
        take();
        o.text = t.raw;
        o.bind = true;
        break;
    case Tk::LParen: {
        const size_t paren = m_i;
        take();
        if (peekOp(0, "+") && peek(1).kind == Tk::RParen)
            unsupported(QStringLiteral("(+) outer join (write left join ... on)"));
        SeqInfo info;
        const QString inner = seq(Stop::RParen, &info);
        expect(Tk::RParen, ")");
        o.text = QLatin1Char('(') + inner + QLatin1Char(')');
        o.changed = info.changed;
        if (peekWordAt(paren + 1, "select") && usedAsValue(paren)) {
            // A subquery used as one value fails, as the server's does, when it finds a second
            // row (ORA-01427) or names more than one item (ORA-00913, from SQLite's "table _ora_q
            // has 2 values for 1 columns"); its one row's value or NULL for none as before. It reads
            // no more than two rows and counts them; the value beside the count is the column
            // itself, which keeps its kind for comparisons (a function around it would not).
            o.text = QStringLiteral("(with _ora_q(_ora_v) as (%1) select _ora_v from (select _ora_v, count(*) _ora_n "
                                    "from (select _ora_v from _ora_q limit 2)) where _ora_single_row(_ora_n))")
                         .arg(inner);
            o.changed = true;
        }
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
                o.type = ValueType::Date;
                o.changed = true;
                break;
            }
            if ((w == QLatin1String("date") || w == QLatin1String("timestamp")) && peek(1).kind == Tk::String) {
                if (w == QLatin1String("timestamp"))
                    unsupported(QStringLiteral("timestamp literals (write to_date(..., 'format'))"));
                take();
                o.text = QStringLiteral("to_date(%1,'yyyy-mm-dd')").arg(take().raw);
                o.type = ValueType::Date;
                o.changed = true;
                break;
            }
            if (w == QLatin1String("case")) {
                take();
                SeqInfo info;
                const bool valueContext = m_valueContext;
                m_valueContext = false;
                const QString inner = seq(Stop::CaseEnd, &info);
                m_valueContext = valueContext;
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
        QStringList parts, names;
        QString last;
        for (;;) {
            const Token& p = take();
            names << nameOf(p);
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
            const QString sequence = parts.join(QLatin1Char('.'));
            // Every nextval of one sequence in a row of a statement gives the same number: the
            // uses after the first share the draw of the row (statement id, place of the use).
            const int uses = m_sequenceUses.value(sequence.toLower());
            if (uses > 1) {
                if (!m_statementId) {
                    static std::atomic<qint64> statements{0};
                    m_statementId = ++statements;
                }
                o.text = QStringLiteral("_ora_nextval('%1', %2, %3)")
                             .arg(sequence)
                             .arg(m_statementId)
                             .arg(++m_sequenceSeen[sequence.toLower()]);
            } else {
                o.text = QStringLiteral("_ora_nextval('%1')").arg(sequence);
            }
            o.type = ValueType::Number;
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
        if (!tableName && m_cat) {
            o.column = resolveColumn(names);
            switch (o.column.kind) {
            case ColumnKind::Number:
                o.type = ValueType::Number;
                break;
            case ColumnKind::Date:
                o.type = ValueType::Date;
                break;
            case ColumnKind::Char:
            case ColumnKind::Text:
                o.type = ValueType::Text;
                break;
            case ColumnKind::Unknown:
                break;
            }
        }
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
        o.bind = false;
        o.column = {};
        if (o.type == ValueType::Text)
            o.type = ValueType::Unknown;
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
    const FunctionDef* sig = statementFunction(name);
    if (!sig) {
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
    if (args < sig->minArgs || (sig->maxArgs >= 0 && args > sig->maxArgs)) {
        static const QSet<QString> sqliteForms{QStringLiteral("trim"), QStringLiteral("min"), QStringLiteral("max")};
        if (sqliteForms.contains(name))
            unsupported(QStringLiteral("%1 with %2 arguments").arg(name).arg(args));
        refuse(909, QStringLiteral("ORA-00909: invalid number of arguments: ") + name);
    }
    Operand o;
    o.text = name + QLatin1Char('(') + inner + QLatin1Char(')');
    if (name == QLatin1String("decode")) {
        // Oracle evaluates only the result it returns (decode(x, 0, null, y / x) never divides
        // by zero): a case expression does the same; _ora_deq is decode's equality, given the first
        // search value, whose type the comparisons take.
        const QStringList a = splitArguments(inner);
        QString c = QStringLiteral("case");
        int k = 1;
        for (; k + 1 < a.size(); k += 2)
            c += QStringLiteral(" when _ora_deq(%1, %2, %3) then %4").arg(a[0], a[k], a[1], a[k + 1]);
        if (k < a.size())
            c += QStringLiteral(" else ") + a[k];
        o.text = c + QStringLiteral(" end");
        o.changed = true;
    }
    o.changed = o.changed || info.changed || m_t[nameTok].raw != name;
    o.type = sig->result;
    if ((name == QLatin1String("trunc") || name == QLatin1String("round")) && info.first.type == ValueType::Date)
        o.type = ValueType::Date;
    if (name == QLatin1String("nvl") || name == QLatin1String("greatest") || name == QLatin1String("least"))
        o.type = info.first.type == ValueType::Date ? ValueType::Date : ValueType::Unknown;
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
        // The set is one character on the server; a literal is checked here, anything else as it runs.
        if (p->literal && p->type == ValueType::Text) {
            if (literalValue(p->text).size() != 1)
                refuse(30001, QStringLiteral("ORA-30001: trim set should have only one character"));
            set = p->text;
        } else {
            set = QStringLiteral("_ora_trimset(") + p->text + QLatin1Char(')');
        }
    }
    if (!peekWord(0, "from"))
        refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
    take();
    SeqInfo info;
    const QString x = seq(Stop::RParen, &info);
    expect(Tk::RParen, ")");
    Operand o;
    o.text = fn + QLatin1Char('(') + x + QStringLiteral(", ") + set + QLatin1Char(')');
    o.type = ValueType::Text;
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
        // Decimal arithmetic as the server's NUMBER (the engine's doubles would make 1.1 * 3 differ from 3.3).
        o.text = (divide ? QStringLiteral("_ora_quot(") : QStringLiteral("_ora_mul(")) + o.text + QStringLiteral(", ")
            + rhs->text + QLatin1Char(')');
        o.changed = true;
        o.type = ValueType::Number;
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
        r.type = ValueType::Text;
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
        n.text = (plus ? QStringLiteral("_ora_add(") : QStringLiteral("_ora_sub(")) + r.text + QStringLiteral(", ")
            + b.text + QLatin1Char(')');
        n.changed = true;
        n.type = isDate(r) != isDate(b) ? ValueType::Date : isDate(r) ? ValueType::Number : (r.type == ValueType::Number && b.type == ValueType::Number ? ValueType::Number : ValueType::Unknown);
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
    qsizetype lastSegPos = 0, cmpLeftPos = 0, betweenLeftPos = 0; // where they stand in `out`
    int betweenState = 0; // 1 after between, 2 after its low bound, 3 after its and
    // update <table> <alias> set <alias>.<column> = ..., delete from <table> <alias>: SQLite
    // takes the alias after "as" and the columns of the set list without it.
    int targetState = 0;  // 1 before the table written to, 2 right after it
    QString targetAlias;
    bool setList = false, setTargetNext = false;
    // insert into <table> [(columns)] (select ...): the query without its parentheses.
    int insertState = 0;  // 1 before the table, 2 after it, 3 after its column list
    // case <operand> when <value>: each value compared with the operand as "=" compares them.
    std::optional<Operand> caseOperand;
    const bool simpleCase = stop == Stop::CaseEnd && !peekWord(0, "when");
    bool caseValueNext = false;
    const bool inheritedValue = m_valueContext;
    const bool outerFromClause = m_fromClause;
    m_fromClause = false;
    auto valueHere = [&] { return selectList || (inheritedValue && !info->hasSelect); };
    auto checkCondition = [&](const QString& what) {
        if (valueHere())
            refuseConditionAsValue(selectList, what);
    };
    // The left side of a comparison as Oracle compares it with `right`.
    auto compareWith = [&](std::optional<Operand>& left, qsizetype leftPos, Operand& right) {
        checkComparison(*left, right);
        Operand l = *left;
        if (compareSides(l, right)) {
            out.replace(leftPos, left->text.size(), l.text);
            left = l;
        }
    };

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

    // update ... set <column> = <value>: the value written as the server converts it into the
    // column (where it begins in `out`, the column).
    qsizetype setValueAt = -1;
    ColumnKind setColumn = ColumnKind::Unknown;
    auto endSetValue = [&] {
        if (setValueAt >= 0)
            out = out.left(setValueAt) + QLatin1Char(' ') + writtenAs(setColumn, out.mid(setValueAt));
        setValueAt = -1;
    };

    for (;;) {
        const Token& t = peek();
        if (stop == Stop::End && m_insertRest && m_i == m_insertRest && m_insertRestAt < 0)
            m_insertRestAt = out.size();
        if (t.kind == Tk::End) {
            endSetValue();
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
            // The window's frame, as SQLite writes it too: "rows between unbounded preceding and
            // current row", "range 3 preceding". Its "between" is no condition.
            endOrderBy();
            append(out, t.raw);
            take();
            static const QStringList frameWords{QStringLiteral("between"), QStringLiteral("and"),
                                                QStringLiteral("unbounded"), QStringLiteral("preceding"),
                                                QStringLiteral("following"), QStringLiteral("current"),
                                                QStringLiteral("row")};
            while (peek().kind != Tk::RParen && peek().kind != Tk::End) {
                const Token& f = peek();
                if (!(f.kind == Tk::Number || (f.kind == Tk::Word && frameWords.contains(f.word))))
                    unsupported(QStringLiteral("a window frame with ") + f.raw
                                + QStringLiteral(" (only numbers, unbounded and current row)"));
                append(out, f.raw);
                take();
            }
            lastOperand = false;
            continue;
        }

        // insert into t (select ...)
        if (t.kind == Tk::LParen && (insertState == 2 || insertState == 3)
            && (peekWord(1, "select") || peekWord(1, "with"))) {
            take();
            SeqInfo query;
            const QString inner = seq(Stop::RParen, &query);
            expect(Tk::RParen, ")");
            append(out, inner);
            insertState = 0;
            lastOperand = false;
            ++info->others;
            continue;
        }

        // An alias: after "as", or a name right after an operand.
        if ((aliasNext && (t.kind == Tk::Word || t.kind == Tk::Quoted))
            || (lastOperand && ((t.kind == Tk::Word && !keywords().contains(t.word)) || t.kind == Tk::Quoted))) {
            take();
            if (t.kind == Tk::Quoted)
                m_aliases.insert(t.word);
            if (!m_tableAliases.contains(nameOf(t)))
                m_itemAliases.insert(nameOf(t));
            if (targetState == 2) {
                if (!out.endsWith(QLatin1String(" as")))
                    append(out, QStringLiteral("as"));
                targetAlias = t.raw;
                targetState = 0;
            }
            append(out, t.raw);
            itemAlias = true;
            aliasNext = false;
            lastOperand = false;
            ++info->others;
            continue;
        }
        aliasNext = false;
        if (targetState == 2 && !(t.kind == Tk::Word && t.word == QLatin1String("as")))
            targetState = 0;

        m_valueContext = valueHere();
        std::optional<Operand> p = primary();
        if (p) {
            Operand o = segment(*p);
            m_valueContext = inheritedValue;
            if (setTargetNext) {
                if (!targetAlias.isEmpty() && o.text.startsWith(targetAlias + QLatin1Char('.'), Qt::CaseInsensitive))
                    o.text = o.text.mid(targetAlias.size() + 1);
                setTargetNext = false;
            }
            if (cmpLeft) {
                compareWith(cmpLeft, cmpLeftPos, o);
                cmpLeft.reset();
            }
            if (betweenState == 1 || betweenState == 3) {
                if (betweenLeft)
                    compareWith(betweenLeft, betweenLeftPos, o);
                betweenState = betweenState == 1 ? 2 : 0;
            }
            if (simpleCase && !caseOperand && info->segments == 0) {
                caseOperand = o;
            } else if (caseValueNext && caseOperand) {
                if ((caseOperand->type == ValueType::Number && o.type == ValueType::Text)
                    || (caseOperand->type == ValueType::Text && o.type == ValueType::Number))
                    refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes (case %1 when %2: a simple case "
                                               "compares values of one type)")
                                    .arg(caseOperand->text, o.text));
                if (caseOperand->column.kind == ColumnKind::Char && o.literal)
                    o.text = paddedLiteral(o.text, caseOperand->column.width);
            }
            caseValueNext = false;
            if (targetState == 1)
                targetState = 2;
            insertState = insertState == 1 ? 2 : insertState == 2 ? 3 : 0;
            append(out, o.text);
            lastSegPos = out.size() - o.text.size();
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
        m_valueContext = inheritedValue;
        lastOperand = false;
        insertState = 0;
        ++info->others;

        if (t.kind == Tk::Comma) {
            if (selectList)
                finishItem();
            endSetValue();
            take();
            if (orderBy)
                finishTerm();
            out += QLatin1Char(',');
            ++info->commas;
            cmpLeft.reset();
            setTargetNext = setList;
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
                if (!setList) {
                    checkCondition(op);
                    cmpLeft = lastSeg;
                    cmpLeftPos = lastSegPos;
                }
                append(out, op == QLatin1String("^=") ? QStringLiteral("<>") : op);
                if (setList && stop == Stop::End && op == QLatin1String("=") && lastSeg && setValueAt < 0) {
                    setValueAt = out.size();
                    setColumn = lastSeg->column.kind;
                }
                continue;
            }
            refuse(936, QStringLiteral("ORA-00936: missing expression (before %1)").arg(op));
        }
        if (t.kind != Tk::Word) {
            append(out, take().raw);
            continue;
        }

        const QString w = t.word;
        {
            static const QSet<QString> afterTables{
                QStringLiteral("where"),  QStringLiteral("group"),     QStringLiteral("having"), QStringLiteral("order"),
                QStringLiteral("union"),  QStringLiteral("intersect"), QStringLiteral("minus"),  QStringLiteral("fetch"),
                QStringLiteral("offset"), QStringLiteral("for"),       QStringLiteral("connect"), QStringLiteral("start"),
                QStringLiteral("select"), QStringLiteral("set")};
            if (afterTables.contains(w))
                m_fromClause = false;
        }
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
            if (m_i >= 2 && m_t[m_i - 2].kind == Tk::Word && m_t[m_i - 2].word == QLatin1String("delete"))
                targetState = 1;
            if (selectList) {
                --m_i;
                finishItem();
                ++m_i;
                selectList = false;
            }
            fromSeen = true;
            m_fromClause = true;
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
        if (w == QLatin1String("update") && stop == Stop::End && info->segments == 0 && info->others == 1) {
            targetState = 1;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("set") && targetState != 1) {
            setList = setTargetNext = true;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("where")) {
            endSetValue();
            setList = setTargetNext = false;
        }
        if (w == QLatin1String("when"))
            caseValueNext = simpleCase;
        if (w == QLatin1String("like") || w == QLatin1String("exists"))
            checkCondition(w);
        if (w == QLatin1String("is")) {
            checkCondition(w);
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
            checkCondition(w);
            betweenLeft = lastSeg;
            betweenLeftPos = lastSegPos;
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
                if (!query && lastSeg) {
                    checkCondition(w);
                    // A list of values: each compared with the left side as "=" compares them.
                    take(); // (
                    QStringList texts;
                    std::optional<Operand> left = lastSeg;
                    for (;;) {
                        auto e = primary();
                        if (!e)
                            refuse(936, QStringLiteral("ORA-00936: missing expression (in the in-list)"));
                        Operand element = segment(*e);
                        compareWith(left, lastSegPos, element);
                        info->changed = info->changed || element.changed;
                        texts << element.text;
                        if (peek().kind != Tk::Comma)
                            break;
                        take();
                    }
                    expect(Tk::RParen, ")");
                    append(out, QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')'));
                    lastSeg.reset();
                    lastOperand = false;
                    continue;
                }
                checkCondition(w);
            }
            continue;
        }
        if (w == QLatin1String("into") || w == QLatin1String("table") || w == QLatin1String("with")) {
            if (w == QLatin1String("into") && stop == Stop::End && m_t.front().kind == Tk::Word
                && m_t.front().word == QLatin1String("insert"))
                insertState = 1;
            m_nameNext = true;
            append(out, t.raw);
            continue;
        }
        if (w == QLatin1String("insert") && peekWord(0, "or"))
            unsupported(QStringLiteral("insert or ") + peek(1).raw);
        if (w == QLatin1String("delete") && !peekWord(0, "from")) {
            append(out, QStringLiteral("delete from"));
            m_nameNext = true;
            targetState = 1;
            continue;
        }
        append(out, t.raw);
    }
    if (selectList)
        finishItem();
    endOrderBy();
    checkSelect();
    m_fromClause = outerFromClause;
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

const char* const kCatalogQuery =
    "select t.schema, t.name, c.name, c.type from pragma_table_list t join pragma_table_xinfo(t.name, t.schema) c "
    "where t.type in ('table', 'view') and substr(t.name, 1, 7) <> 'sqlite_' "
    "order by case t.schema when 'temp' then 0 when 'main' then 1 else 2 end, t.schema, t.name, c.cid";

ColumnInfo declaredColumn(const QString& declaredType)
{
    static const QRegularExpression charType(QStringLiteral("^\\s*n?char\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString t = declaredType.trimmed().toLower();
    if (const auto m = charType.match(t); m.hasMatch())
        return {ColumnKind::Char, m.captured(1).toInt()};
    if (t == QLatin1String("char") || t == QLatin1String("nchar"))
        return {ColumnKind::Char, 1};
    if (t.startsWith(QLatin1String("date")) || t.startsWith(QLatin1String("timestamp")))
        return {ColumnKind::Date, 0};
    static const char* const numbers[] = {"number", "integer", "int", "numeric", "decimal", "float", "real", "double",
                                          "smallint", "bigint"};
    for (const char* n : numbers)
        if (t.startsWith(QLatin1String(n)))
            return {ColumnKind::Number, 0};
    static const QRegularExpression varcharType(QStringLiteral("^\\s*n?varchar2?\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"));
    if (const auto m = varcharType.match(t); m.hasMatch())
        return {ColumnKind::Text, m.captured(1).toInt()};
    static const char* const texts[] = {"varchar", "nvarchar", "text", "clob", "nclob", "long"};
    for (const char* n : texts)
        if (t.startsWith(QLatin1String(n)))
            return {ColumnKind::Text, 0};
    return {};
}

void Catalog::add(const QString& schema, const QString& table, const QString& column, const QString& declaredType)
{
    const QString s = schema.toLower(), tb = table.toLower(), c = column.toLower();
    const ColumnInfo info = declaredColumn(declaredType);
    const QString key = s + QLatin1Char('.') + tb;
    tables[key].insert(c, info);
    columnOrder[key] << c;
    // A bare name is the first schema's that has the table (temp, main, then the attached ones).
    auto& bare = tables[tb];
    if (!bare.contains(c) && (bare.isEmpty() || m_bareSchema.value(tb) == s)) {
        bare.insert(c, info);
        columnOrder[tb] << c;
        m_bareSchema.insert(tb, s);
    }
}

Catalog catalogOf(sqlite3* db)
{
    Catalog catalog;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kCatalogQuery, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return catalog;
    }
    auto text = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
    while (sqlite3_step(st) == SQLITE_ROW)
        catalog.add(text(0), text(1), text(2), text(3));
    sqlite3_finalize(st);
    return catalog;
}

Translation translate(const QString& sql, const Catalog* catalog, const QStringList& numberBinds)
{
    Translation r;
    try {
        // Table definitions (tests and fixtures) are SQLite's own syntax and run as written.
        static const QRegularExpression ddl(QStringLiteral("^\\s*(create|drop|alter)\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
        if (ddl.match(sql).hasMatch()) {
            r.sql = sql;
            r.definition = true;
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
        Translator tr(tokens, catalog, numberBinds);
        r.sql = tr.run();
        r.textBinds = tr.textBinds();
        r.forUpdate = tr.forUpdate();
    } catch (const Refusal& e) {
        r.sql.clear();
        r.error = e.text;
        r.errorNumber = e.number;
    }
    return r;
}

} // namespace OracleSqlite
