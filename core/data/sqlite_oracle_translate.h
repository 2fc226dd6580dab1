#pragma once
// The statement check and rewrite of the embedded engine: Oracle SQL in, the SQLite text that
// gives Oracle's answer out, or the reason the statement is refused. It runs once per statement,
// before prepare; what must be checked per row (a division by zero, date arithmetic on values
// whose kind only the row knows) goes to the engine's own functions, named "_ora_..." (an
// unquoted Oracle name cannot begin with "_", so no statement of a page can call them).
//
// What the files of the statement check share: the tokens and names (sqlite_oracle_tokens.cpp),
// the kinds of values and comparisons by the catalog's declared types (sqlite_oracle_types.cpp),
// the conversions of written values (sqlite_oracle_writes.cpp), the rules of grouped selects
// (sqlite_oracle_grouping.cpp) and the reading and rewriting of a statement
// (sqlite_oracle_translate.cpp). Internal to the statement check.
#include "sqlite_oracle.h"
#include "sqlite_oracle_functions.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace OracleSqlite::translation {

// A refused statement: thrown by the check, answered by translate().
struct Refusal {
    qint64 number;
    QString text;
};

[[noreturn]] inline void refuse(qint64 number, const QString& text)
{
    throw Refusal{number, text};
}

[[noreturn]] inline void unsupported(const QString& what)
{
    throw Refusal{kErrNotSupported, QStringLiteral("not supported by the embedded engine: ") + what};
}

[[noreturn]] inline void invalidCharacter(const QString& what)
{
    refuse(911, QStringLiteral("ORA-00911: invalid character: ") + what);
}

// ---------------------------------------------------------------------------------------------
// Tokens (sqlite_oracle_tokens.cpp)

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

// The tokens of a statement, ending with one of kind End; refuses what no statement may hold
// (an unclosed literal or comment, ;, ?, q'...' quoting, a number the engine does not hold, ...).
std::vector<Token> tokenize(const QString& s);

// ---------------------------------------------------------------------------------------------
// Names (sqlite_oracle_tokens.cpp)

// Words that are never an operand: clause and operator keywords.
const QSet<QString>& keywords();
// Words that a page may have written by accident and that would run differently here: why each
// is refused (empty for another word).
QString refusedWord(const QString& w);

inline bool isWordToken(const Token& t) { return t.kind == Tk::Word || t.kind == Tk::Quoted; }
inline QString nameOf(const Token& t) { return t.kind == Tk::Quoted ? t.word.toLower() : t.word; }

// ---------------------------------------------------------------------------------------------
// Values and comparisons (sqlite_oracle_types.cpp); written values (sqlite_oracle_writes.cpp)

struct Operand {
    QString text;
    ValueType type = ValueType::Unknown;
    bool literal = false;  // a text literal
    bool bind = false;     // a placeholder
    bool changed = false;  // written differently from the statement
    ColumnInfo column;     // a column of the catalog, named alone
};

// The names of types, each with the kind of value it holds: what a column's declared type may
// begin with (SQLite's own names among them), and Oracle's, which a statement may name in a cast
// (and which a grouped select's check reads as no column).
struct TypeName {
    const char* name;
    ColumnKind kind;
    bool whole = false;   // an integer type, NUMBER(38,0)
    bool oracle = true;   // Oracle's own (a statement may name it); false: only SQLite's declarations
};
std::span<const TypeName> typeNames();
// Oracle's type of this name (lower case), or nullptr.
const TypeName* oracleTypeName(const QString& name);
// The kind of value a column of this kind gives.
ValueType typeOfColumn(ColumnKind kind);

// A text literal's value ('it''s' -> it's) and a value written as a literal.
QString literalValue(const QString& raw);
QString literalOf(const QString& value);
// Oracle compares two CHAR values (a CHAR column, a text literal) blank-padded: the shorter is
// padded with blanks to the length of the longer. Lengths are the server's bytes (a Hangul
// syllable two), as a CHAR column's values are padded.
QString paddedLiteral(const QString& raw, int width);
// The number a text literal holds, written as a number; Oracle converts the text when it meets a
// number and fails with ORA-01722 when it holds none.
QString numberFromLiteral(const QString& raw);

// A value as the server writes it into a column (sqlite_oracle_writes.cpp): wrapped in the
// engine's _ora_insert (an insert's) or _ora_update (an update's), which converts it into the
// column's declared type (a number into CHAR or VARCHAR2 as to_char writes it, a text into NUMBER
// as to_number reads it, NUMBER(p, s) rounded to its scale, a text into DATE by the session's
// format, CHAR blank-padded) or fails with the server's error (ORA-01400, ORA-01407, ORA-12899,
// ORA-01438, ORA-01722, ...) before the row is written. SQLite's column affinity would otherwise
// convert in its own way, and its constraints answer in its own words. A column of no known type
// that takes NULL, and NULL into a column that takes it, are written as they are.
QString writtenAs(const ColumnInfo& column, const QString& value, bool update);

// ---------------------------------------------------------------------------------------------
// The statement read whole (sqlite_oracle_clauses.cpp): every clause in its place, the names of
// columns in reach, the types a case or a set operation joins, the columns a write names; refuses
// with the server's error, or by name what it does not read.
void checkClauses(const std::vector<Token>& tokens, const Catalog* catalog);

// ---------------------------------------------------------------------------------------------
// Translation (sqlite_oracle_translate.cpp, but for the members whose comment names another file)

struct SeqInfo {
    int commas = 0;
    int segments = 0;
    int others = 0;         // tokens that are not part of an operand
    bool hasSelect = false;
    bool changed = false;
    Operand first;          // the first operand, and the last
    Operand last;
    // The type of each item parted by commas (an argument of a call): its operand's when it is
    // one operand alone, else Unknown.
    QList<ValueType> itemTypes;
};

enum class Stop { End, RParen, CaseEnd };

// A place in a statement's tokens, as the statement check's readers move through them.
class TokenCursor {
public:
    explicit TokenCursor(const std::vector<Token>& t) : m_t(t) {}

protected:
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
    // The parenthesis that closes the one at `open` (the last token if none does).
    size_t closeOf(size_t open) const
    {
        int depth = 0;
        for (size_t k = open; k < m_t.size(); ++k) {
            if (m_t[k].kind == Tk::LParen)
                ++depth;
            else if (m_t[k].kind == Tk::RParen && --depth == 0)
                return k;
        }
        return m_t.size() - 1;
    }

    const std::vector<Token>& m_t;
    size_t m_i = 0;
};

class Translator : public TokenCursor {
public:
    Translator(const std::vector<Token>& t, const Catalog* catalog, const QStringList& numberBinds)
        : TokenCursor(t), m_cat(catalog), m_numberBinds(numberBinds)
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
        case Tk::LParen: {
            // An argument of a call; the first of several items of a list of in, any, some or
            // all; else the place of the parenthesis around it.
            if (paren >= 2 && m_t[paren - 2].kind == Tk::Word) {
                const QString& word = m_t[paren - 2].word;
                if (!keywords().contains(word))
                    return true;
                if (word == QLatin1String("in") || word == QLatin1String("any") || word == QLatin1String("some")
                    || word == QLatin1String("all")) {
                    const size_t close = closeOf(paren);
                    return close + 1 < m_t.size() && m_t[close + 1].kind == Tk::Comma;
                }
            }
            return usedAsValue(paren - 1);
        }
        case Tk::Comma:
            return !m_fromClause;
        case Tk::Op:
            return !comparedAsRow(paren);
        default:
            return false;
        }
    }

    // Whether the parenthesis at `paren` is the row side of a comparison of rows or of a set of
    // several columns: (a, b) = (select x, y ...), set (a, b) = (select x, y ...).
    bool comparedAsRow(size_t paren) const
    {
        return paren >= 2 && m_t[paren - 1].kind == Tk::Op && m_t[paren - 2].kind == Tk::RParen && closesARow(paren - 2);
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
    size_t scanTableRef(size_t j);
    // sqlite_oracle_writes.cpp: insert into <table> [(<columns>)] <values or query>: the columns
    // written, in order, those it leaves out that the server needs a value for, and where the
    // values begin; convertInserted writes each value as the server converts it. The columns of
    // update <table> set <column> = ... or set (<column>, ...) = (<query>), the = at `eq`, and
    // the value written as the server converts it into them.
    void scanInsert();
    QString convertInserted(const QString& out) const;
    QList<ColumnInfo> setColumnsAt(size_t eq) const;
    static QString writtenSet(const QList<ColumnInfo>& columns, const QString& value);
    // sqlite_oracle_types.cpp: what a column named in the statement is (parts of the name in
    // lower case); whether a table of the statement has a column of that name; the two sides of
    // a comparison written as Oracle compares them (true when `a` changed).
    ColumnInfo resolveColumn(const QStringList& parts) const;
    bool isColumnOfStatement(const QString& name) const;
    bool compareSides(Operand& a, Operand& b);
    // sqlite_oracle_grouping.cpp: Oracle's rules for the select lists of grouped queries.
    // A select with HAVING but neither GROUP BY nor an aggregate in its list is one group on the
    // server; its select tokens are kept in m_havingAlone, where the engine is told so.
    void checkGrouping();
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
    // One level of a statement (the statement, the inside of a pair of parentheses, a case up
    // to its end) read as its clauses, written out for SQLite; `info` tells what it held.
    QString seq(Stop stop, SeqInfo* info);
    struct Level;
    // Whether the level ends here: at its closing parenthesis, the end of its case or of the
    // statement; refuses a parenthesis too many or one missing, a case without end.
    bool levelEnds(Level& l);
    // rows|range ... of a window's order by; refuses a frame other than numbers, unbounded and current row.
    bool windowFrame(Level& l);
    // insert into t [(columns)] (select ...): the query written without its parentheses.
    bool insertedQuery(Level& l);
    // An alias after "as" or right after an operand (of an item, a table, the table written to).
    bool alias(Level& l);
    // "as" before an alias.
    bool aliasWord(Level& l, const Token& t);
    // An operand: compared with the left side of its comparison, between or simple case (a
    // simple case's values of another kind refused); the value of a set written as the column takes it.
    bool operand(Level& l);
    // A comma: ends an item of the select list, an order by term, a value of a set list.
    void comma(Level& l);
    // An operator: *, a comparison (= any and <> all as in and not in, the other comparisons with
    // a list refused); refuses a comparison where a value is expected and any other operator.
    void operatorToken(Level& l);
    // A clause's word, read by the routines below; refuses the words that would run differently here.
    void word(Level& l);
    // select [distinct|unique|all]: opens the select list.
    bool selectClause(Level& l, const Token& t);
    // from: ends the select list; the tables that follow are parted by commas.
    bool fromClause(Level& l, const Token& t);
    // union, intersect, minus (written except); refuses a select before it without from.
    bool setOperator(Level& l, const Token& t);
    // order by and its terms' asc, desc, nulls first|last (written where SQLite's order differs);
    // refuses order siblings by.
    bool orderByClause(Level& l, const Token& t);
    // offset <n> rows and fetch first|next <n> rows only, as limit; refuses their other forms.
    bool rowLimit(Level& l, const Token& t);
    QString fetchClause(const QString& offset);
    // for update [of <columns>] [nowait | wait <n>]; refuses skip locked and for update inside a statement.
    bool forUpdateClause(Level& l, const Token& t);
    // update <table>, set, where, into, table, with, delete [from]; refuses insert or ....
    bool writeClause(Level& l, const Token& t);
    // when, like, exists, is [not] null, between ... and, in; refuses a condition where a value
    // is expected and is other than is [not] null.
    bool conditionWord(Level& l, const Token& t);
    // in ( list or query ), written as `written`; refuses an empty list and one of more than 1000.
    void readIn(Level& l, const QString& written);

    // What the readers of a level share: whether it expects a value (a condition there
    // refused), a comparison's left side written as Oracle compares it with `right`, the end of
    // an argument's kind, a select item, an order by term, an order by, a select (refused
    // without from) and a set list's value.
    bool valueHere(const Level& l) const;
    void checkCondition(const Level& l, const QString& what) const;
    void compareWith(Level& l, std::optional<Operand>& left, qsizetype leftPos, Operand& right);
    void endItemType(Level& l);
    void finishItem(Level& l);
    void finishTerm(Level& l);
    void endOrderBy(Level& l);
    void checkSelect(Level& l);
    void endSetValue(Level& l);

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

    const Catalog* m_cat = nullptr;
    bool m_nameNext = false;   // the next name is a table's (its parenthesis holds columns)
    bool m_forUpdate = false;
    bool m_valueContext = false; // the enclosing level expects a value (a select list, its calls)
    bool m_fromClause = false;   // the level being read is in its from clause (a comma parts tables)
    QSet<QString> m_aliases;
    QStringList m_quotedRefs;
    QSet<QString> m_tablesUsed;              // catalog keys of the tables the statement names
    QHash<QString, QString> m_tableAliases;  // alias -> catalog key (empty: a query or unknown)
    QSet<QString> m_itemAliases;             // aliases of select items, lower case
    QSet<size_t> m_havingAlone;              // selects of one group by their HAVING alone
    QHash<QString, int> m_sequenceUses;      // <name>.nextval -> how often the statement names it
    QHash<QString, int> m_sequenceSeen;
    qint64 m_statementId = 0;
    QStringList m_numberBinds;
    QStringList m_textBinds;
    QList<ColumnInfo> m_insertColumns;       // the columns an insert writes
    QStringList m_insertOmitted;             // the key and NOT NULL columns without a default it leaves out
    QString m_writeTable;                    // catalog key of the table an insert or update writes
    size_t m_insertRest = 0;                 // the token its values or query begin at
    qsizetype m_insertRestAt = -1;           // where they begin in the output
};

} // namespace OracleSqlite::translation
