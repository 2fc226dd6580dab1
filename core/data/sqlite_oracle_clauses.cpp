// The statement read whole, clause by clause, as the server reads it: every clause of a query, an
// insert, an update or a delete in its place, each condition a condition and each value a value.
// What the server refuses is refused here with its number and words; a form this reading does not
// know is refused by name, never handed to SQLite to answer in its own way. It rewrites nothing:
// the rewriting is the translator's (sqlite_oracle_translate.cpp).
//
// Besides the form, it checks what the server checks before it runs a statement:
//   - every name of a column is a column of a table in reach (a select item's alias is no name in
//     WHERE, ON or another item: ORA-00904);
//   - the results of a case are of one type, the items of a union, intersect or minus are of the
//     same type in each place (ORA-00932, ORA-01790);
//   - an insert or an update names each column once (ORA-00957).
// A name is checked only where every table in reach is known (the catalog's, a query's columns).
#include "sqlite_oracle_translate.h"

#include <utility>

namespace OracleSqlite::translation {

namespace {

const char* typeName(ValueType t)
{
    switch (t) {
    case ValueType::Number:
        return "NUMBER";
    case ValueType::Text:
        return "CHAR";
    case ValueType::Date:
        return "DATE";
    case ValueType::Unknown:
        break;
    }
    return "";
}

// A value as read: its type, and how many values it holds ((a, b) holds two).
struct Value {
    ValueType type = ValueType::Unknown;
    int width = 1;
    QString column;  // the column's name when the value is one column named alone
};

// A column of a query's result.
struct Item {
    QString name;  // lower case
    ValueType type = ValueType::Unknown;
};

struct Shape {
    std::vector<Item> items;
    bool known = true;  // every item's name known (no * of an unknown table)
};

// A table of a from clause: the name it goes by and its columns.
struct Source {
    QString name;
    QHash<QString, ValueType> columns;
    QStringList order;
    bool known = false;
};

struct Scope {
    std::vector<Source> sources;
    const Scope* outer = nullptr;
    QHash<QString, ValueType> aliases;  // the select list's names (order by)
};

// A select, or a query in parentheses, of a set operation.
struct Block {
    Shape shape;
    Scope scope;
    bool single = false;  // one select: its order by reads its tables
};

// Words after a table that begin a form the reading does not know.
const QSet<QString>& unreadForms()
{
    static const QSet<QString> words{QStringLiteral("pivot"),   QStringLiteral("unpivot"), QStringLiteral("model"),
                                     QStringLiteral("sample"),  QStringLiteral("partition"), QStringLiteral("lateral"),
                                     QStringLiteral("apply"),   QStringLiteral("match_recognize"),
                                     QStringLiteral("flashback"), QStringLiteral("versions"), QStringLiteral("siblings"),
                                     QStringLiteral("qualify"), QStringLiteral("log"), QStringLiteral("returning"),
                                     QStringLiteral("merge"),   QStringLiteral("window")};
    return words;
}

class ClauseReader : TokenCursor {
public:
    ClauseReader(const std::vector<Token>& t, const Catalog* catalog) : TokenCursor(t), m_cat(catalog) {}

    void statement()
    {
        if (peekWord(0, "insert"))
            insertStatement();
        else if (peekWord(0, "update"))
            updateStatement();
        else if (peekWord(0, "delete"))
            deleteStatement();
        else {
            query(nullptr);
            if (peekWord(0, "for") && peekWord(1, "update"))
                forUpdate();
        }
        if (peek().kind != Tk::End)
            notEnded();
    }

private:
    const Catalog* m_cat;
    // The next call is a condition function standing where a condition goes.
    bool m_conditionCall = false;
    QHash<QString, Shape> m_queries;  // the names of with in reach

    // Items parted by commas, each read by `item`.
    template <class F>
    void commaList(F item)
    {
        for (;;) {
            item();
            if (peek().kind != Tk::Comma)
                break;
            take();
        }
    }
    // The parenthesis of in, any, some or all: a query, or a list of values (rows of values
    // where `rows`).
    void listOrQuery(const Scope& scope, bool rows)
    {
        openParen();
        if (peekWord(0, "select") || peekWord(0, "with"))
            query(&scope);
        else
            commaList([&] { value(scope, rows); });
        closeParen();
    }
    bool queryAt(size_t k) const { return peek(k).kind == Tk::LParen && (peekWord(k + 1, "select") || peekWord(k + 1, "with")); }
    bool isName(const Token& t) const
    {
        return t.kind == Tk::Quoted || (t.kind == Tk::Word && !keywords().contains(t.word));
    }
    bool comparison(const Token& t) const
    {
        static const QSet<QString> ops{QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("^="),
                                       QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("<="), QStringLiteral(">=")};
        return t.kind == Tk::Op && ops.contains(t.raw);
    }

    [[noreturn]] void notEnded() const
    {
        const Token& t = peek();
        if (t.kind == Tk::Word && unreadForms().contains(t.word))
            unsupported(t.raw);
        refuse(933, QStringLiteral("ORA-00933: SQL command not properly ended (at \"%1\")").arg(t.raw));
    }
    // A name, or ORA-00936 where none stands.
    QString nameHere()
    {
        if (!isName(peek()))
            missingExpression();
        return nameOf(take());
    }
    [[noreturn]] static void missingExpression()
    {
        refuse(936, QStringLiteral("ORA-00936: missing expression"));
    }
    void closeParen()
    {
        if (peek().kind != Tk::RParen)
            refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
        take();
    }
    void openParen()
    {
        if (peek().kind != Tk::LParen)
            refuse(906, QStringLiteral("ORA-00906: missing left parenthesis"));
        take();
    }
    // Takes the word when it stands next.
    bool takeWord(const char* w)
    {
        if (!peekWord(0, w))
            return false;
        take();
        return true;
    }
    // One of two words, or ORA-00905 naming what is missing.
    void eitherWord(const char* a, const char* b, const char* missing)
    {
        if (!(peekWord(0, a) || peekWord(0, b)))
            refuse(905, QStringLiteral("ORA-00905: missing keyword (%1)").arg(QLatin1String(missing)));
        take();
    }
    void keyword(const char* w)
    {
        if (!peekWord(0, w))
            refuse(905, QStringLiteral("ORA-00905: missing keyword (%1)").arg(QString::fromLatin1(w).toUpper()));
        take();
    }

    // The position of `w` at the level of the current token (0 when the level ends first).
    size_t atThisLevel(const char* w) const
    {
        int depth = 0;
        for (size_t k = m_i; k < m_t.size(); ++k) {
            const Token& t = m_t[k];
            if (t.kind == Tk::LParen)
                ++depth;
            else if (t.kind == Tk::RParen && depth-- == 0)
                return 0;
            else if (t.kind == Tk::End)
                return 0;
            else if (depth == 0 && t.kind == Tk::Word && t.word == QLatin1String(w))
                return k;
        }
        return 0;
    }

    // ------------------------------------------------------------------------------------------
    // Names

    Source tableSource(const QStringList& parts) const
    {
        Source s;
        s.name = parts.last();
        const QString key = parts.join(QLatin1Char('.'));
        if (parts.size() == 1 && m_queries.contains(key)) {
            const Shape& q = m_queries[key];
            s.known = q.known;
            for (const Item& item : q.items) {
                s.columns.insert(item.name, item.type);
                s.order << item.name;
            }
            return s;
        }
        if (!m_cat || !m_cat->tables.contains(key))
            return s;
        s.known = true;
        const auto& columns = m_cat->tables[key];
        for (auto c = columns.constBegin(); c != columns.constEnd(); ++c)
            s.columns.insert(c.key(), typeOfColumn(c.value().kind));
        s.order = m_cat->columnOrder.value(key);
        return s;
    }

    static Source sourceOf(const QString& name, const Shape& shape)
    {
        Source s;
        s.name = name;
        s.known = shape.known;
        for (const Item& item : shape.items) {
            s.columns.insert(item.name, item.type);
            s.order << item.name;
        }
        return s;
    }

    // A column named alone: its type, or ORA-00904 when no table in reach has it and every table
    // in reach is known.
    ValueType column(const Token& t, const Scope& scope) const
    {
        const QString name = nameOf(t);
        bool allKnown = true;
        for (const Scope* s = &scope; s; s = s->outer) {
            for (const Source& src : s->sources) {
                if (!src.known) {
                    allKnown = false;
                    continue;
                }
                const auto c = src.columns.constFind(name);
                if (c != src.columns.constEnd())
                    return *c;
            }
            const auto a = s->aliases.constFind(name);
            if (a != s->aliases.constEnd())
                return *a;
        }
        if (allKnown && m_cat)
            refuse(904, QStringLiteral("ORA-00904: \"%1\": invalid identifier")
                            .arg(t.kind == Tk::Quoted ? t.word : t.raw.toUpper()));
        return ValueType::Unknown;
    }

    // A qualified column (a.b): its type when its table is in reach and known.
    static ValueType qualifiedColumn(const QStringList& parts, const Scope& scope)
    {
        if (parts.size() != 2)
            return ValueType::Unknown;
        for (const Scope* s = &scope; s; s = s->outer)
            for (const Source& src : s->sources)
                if (src.name == parts[0])
                    return src.columns.value(parts[1], ValueType::Unknown);
        return ValueType::Unknown;
    }

    // Dotted names from the current token: the parts in lower case.
    QStringList dottedName()
    {
        QStringList parts;
        parts << nameOf(take());
        while (peekOp(0, ".") && isWordToken(peek(1))) {
            take();
            parts << nameOf(take());
        }
        return parts;
    }

    // ------------------------------------------------------------------------------------------
    // Queries

    Shape query(const Scope* outer)
    {
        const QHash<QString, Shape> saved = m_queries;
        if (peekWord(0, "with")) {
            take();
            commaList([&] {
                const QString name = nameHere();
                QStringList names;
                if (peek().kind == Tk::LParen) {
                    take();
                    commaList([&] { names << nameHere(); });
                    closeParen();
                }
                keyword("as");
                if (!queryAt(0))
                    refuse(928, QStringLiteral("ORA-00928: missing SELECT keyword"));
                take();
                Shape shape = query(outer);
                closeParen();
                for (qsizetype k = 0; k < names.size() && k < qsizetype(shape.items.size()); ++k)
                    shape.items[size_t(k)].name = names[k];
                m_queries.insert(name, shape);
            });
        }
        Block block = setOperation(outer);
        if (peekWord(0, "order")) {
            take();
            keyword("by");
            Scope order;
            if (block.single) {
                order = block.scope;
            } else {
                order.outer = outer;
                if (!block.shape.known)
                    order.sources.push_back(Source{});
            }
            for (const Item& item : block.shape.items)
                if (!order.aliases.contains(item.name))
                    order.aliases.insert(item.name, item.type);
            orderItems(order);
        }
        if (peekWord(0, "offset")) {
            take();
            value(Scope{});
            eitherWord("rows", "row", "ROWS");
        }
        if (peekWord(0, "fetch")) {
            take();
            eitherWord("first", "next", "FIRST");
            value(Scope{});
            eitherWord("rows", "row", "ROWS");
            keyword("only");
        }
        m_queries = saved;
        return block.shape;
    }

    Block setOperation(const Scope* outer)
    {
        Block first = queryTerm(outer);
        while (peekWord(0, "union") || peekWord(0, "intersect") || peekWord(0, "minus")) {
            take();
            takeWord("all");
            Block next = queryTerm(outer);
            first.single = false;
            Shape& a = first.shape;
            const Shape& b = next.shape;
            if (!a.known || !b.known || a.items.size() != b.items.size())
                continue; // the widths are checked by the engine (ORA-01789)
            for (size_t k = 0; k < a.items.size(); ++k) {
                const ValueType x = a.items[k].type, y = b.items[k].type;
                if (x != ValueType::Unknown && y != ValueType::Unknown && x != y)
                    refuse(1790, QStringLiteral("ORA-01790: expression must have same datatype as corresponding "
                                                "expression (%1 and %2 in place %3)")
                                     .arg(QLatin1String(typeName(x)), QLatin1String(typeName(y)))
                                     .arg(k + 1));
                if (x == ValueType::Unknown)
                    a.items[k].type = y;
            }
        }
        return first;
    }

    Block queryTerm(const Scope* outer)
    {
        if (queryAt(0)) {
            take();
            Block b;
            b.shape = query(outer);
            closeParen();
            return b;
        }
        if (!peekWord(0, "select"))
            refuse(928, QStringLiteral("ORA-00928: missing SELECT keyword"));
        return select(outer);
    }

    Block select(const Scope* outer)
    {
        take(); // select
        if (peekWord(0, "distinct") || peekWord(0, "unique") || peekWord(0, "all"))
            take();
        Block b;
        b.single = true;
        b.scope.outer = outer;
        const size_t list = m_i;
        const size_t from = atThisLevel("from");
        if (!from)
            refuse(923, QStringLiteral("ORA-00923: FROM keyword not found where expected"));
        // The tables first: the select list names their columns.
        m_i = from + 1;
        fromClause(b.scope);
        const size_t after = m_i;
        m_i = list;
        b.shape = selectList(b.scope);
        if (m_i != from)
            refuse(923, QStringLiteral("ORA-00923: FROM keyword not found where expected (at \"%1\")").arg(peek().raw));
        m_i = after;
        if (peekWord(0, "where")) {
            take();
            condition(b.scope);
        }
        bool grouped = false, having = false;
        for (int k = 0; k < 2; ++k) {
            if (!grouped && peekWord(0, "group")) {
                take();
                if (!peekWord(0, "by"))
                    refuse(924, QStringLiteral("ORA-00924: missing BY keyword"));
                take();
                if (peekWord(0, "rollup") || peekWord(0, "cube") || peekWord(0, "grouping"))
                    unsupported(QStringLiteral("group by ") + peek().raw);
                commaList([&] { value(b.scope); });
                grouped = true;
            } else if (!having && peekWord(0, "having")) {
                take();
                condition(b.scope);
                having = true;
            }
        }
        return b;
    }

    Shape selectList(const Scope& scope)
    {
        Shape shape;
        auto addColumns = [&](const Source& src) {
            if (!src.known)
                shape.known = false;
            for (const QString& c : src.order)
                shape.items.push_back(Item{c, src.columns.value(c)});
        };
        if (peekOp(0, "*")) {
            take();
            for (const Source& src : scope.sources)
                addColumns(src);
            return shape;
        }
        commaList([&] {
            // t.* (or schema.table.*)
            size_t k = 0;
            while (isWordToken(peek(k)) && peekOp(k + 1, "."))
                k += 2;
            if (k > 0 && peekOp(k, "*")) {
                const QString table = nameOf(peek(k - 2));
                m_i += k + 1;
                bool found = false;
                for (const Source& src : scope.sources) {
                    if (src.name == table) {
                        addColumns(src);
                        found = true;
                    }
                }
                if (!found)
                    shape.known = false;
            } else {
                const size_t start = m_i;
                const Value v = value(scope);
                Item item{v.column, v.type};
                if (peekWord(0, "as")) {
                    take();
                    if (!isWordToken(peek()))
                        missingExpression();
                    item.name = nameOf(take());
                } else if (isName(peek())) {
                    item.name = nameOf(take());
                } else if (item.name.isEmpty()) {
                    // Named by its text, which no unquoted name can be.
                    for (size_t q = start; q < m_i; ++q)
                        item.name += m_t[q].raw.toLower();
                }
                shape.items.push_back(item);
            }
        });
        return shape;
    }

    void fromClause(Scope& scope)
    {
        commaList([&] { tableReference(scope); });
    }

    void tableReference(Scope& scope)
    {
        table(scope);
        for (;;) {
            bool condition = true;
            if (peekWord(0, "join")) {
                take();
            } else if (peekWord(0, "inner") && peekWord(1, "join")) {
                m_i += 2;
            } else if (peekWord(0, "left") || peekWord(0, "right") || peekWord(0, "full")) {
                take();
                takeWord("outer");
                keyword("join");
            } else if (peekWord(0, "cross")) {
                take();
                keyword("join");
                condition = false;
            } else if (peekWord(0, "natural")) {
                take();
                if (peekWord(0, "inner")) {
                    take();
                } else if (peekWord(0, "left") || peekWord(0, "right") || peekWord(0, "full")) {
                    take();
                    takeWord("outer");
                }
                keyword("join");
                condition = false;
            } else {
                return;
            }
            table(scope);
            if (!condition)
                continue;
            if (peekWord(0, "on")) {
                take();
                this->condition(scope);
            } else if (peekWord(0, "using")) {
                take();
                openParen();
                commaList([&] { nameHere(); });
                closeParen();
            } else {
                refuse(905, QStringLiteral("ORA-00905: missing keyword (a join without ON or USING; CROSS JOIN "
                                           "joins every row with every row)"));
            }
        }
    }

    void table(Scope& scope)
    {
        Source src;
        if (peek().kind == Tk::LParen) {
            if (!queryAt(0))
                unsupported(QStringLiteral("a join in parentheses"));
            take();
            const Shape shape = query(scope.outer);
            closeParen();
            src = sourceOf(QString(), shape);
        } else if (isName(peek())) {
            const QStringList parts = dottedName();
            if (peek().kind == Tk::LParen)
                unsupported(QStringLiteral("a function as a table (%1)").arg(parts.join(QLatin1Char('.'))));
            src = tableSource(parts);
        } else {
            refuse(903, QStringLiteral("ORA-00903: invalid table name"));
        }
        if (peekWord(0, "as"))
            refuse(933, QStringLiteral("ORA-00933: SQL command not properly ended (a table's alias is written without AS)"));
        if (isName(peek()) && !unreadForms().contains(peek().word))
            src.name = nameOf(take());
        scope.sources.push_back(src);
    }

    void orderItems(const Scope& scope)
    {
        commaList([&] {
            value(scope);
            if (peekWord(0, "asc") || peekWord(0, "desc"))
                take();
            if (peekWord(0, "nulls")) {
                take();
                eitherWord("first", "last", "NULLS FIRST or NULLS LAST");
            }
        });
    }

    // for update [of ...] [nowait | wait <n>]: read by the translator, which also makes sure it
    // ends the statement.
    void forUpdate() { m_i = m_t.size() - 1; }

    // ------------------------------------------------------------------------------------------
    // Writes

    // The columns an insert or an update names: each once, each a column of the table.
    static void columnNamed(const Token& t, const Source& table, QSet<QString>& seen)
    {
        const QString name = nameOf(t);
        if (table.known && !table.columns.contains(name))
            refuse(904, QStringLiteral("ORA-00904: \"%1\": invalid identifier")
                            .arg(t.kind == Tk::Quoted ? t.word : t.raw.toUpper()));
        if (seen.contains(name))
            refuse(957, QStringLiteral("ORA-00957: duplicate column name (%1)").arg(t.raw.toUpper()));
        seen.insert(name);
    }

    // A column of an insert's list or an update's set: a name, or the table's alias or name before it.
    const Token& targetColumn(const Source& table, const QString& tableName)
    {
        if (!isWordToken(peek()))
            missingExpression();
        if (peekOp(1, ".") && isWordToken(peek(2))) {
            const QString qualifier = nameOf(take());
            take();
            if (qualifier != table.name && qualifier != tableName)
                refuse(904, QStringLiteral("ORA-00904: \"%1\".\"%2\": invalid identifier")
                                .arg(qualifier.toUpper(), peek().raw.toUpper()));
        }
        return take();
    }

    void insertStatement()
    {
        take(); // insert
        if (!peekWord(0, "into"))
            refuse(925, QStringLiteral("ORA-00925: missing INTO keyword"));
        take();
        if (!isName(peek()))
            refuse(903, QStringLiteral("ORA-00903: invalid table name"));
        const QStringList parts = dottedName();
        Source target = tableSource(parts);
        if (isName(peek()))
            target.name = nameOf(take());
        if (peek().kind == Tk::LParen && !queryAt(0)) {
            take();
            QSet<QString> seen;
            commaList([&] { columnNamed(targetColumn(target, parts.last()), target, seen); });
            closeParen();
        }
        const Scope none;
        if (peekWord(0, "values")) {
            // One row of values, or several as the server takes them since its version 23, each
            // as wide as the first (the first against the columns is the engine's own check).
            take();
            int first = -1;
            do {
                openParen();
                int width = 0;
                commaList([&] {
                    value(none);
                    ++width;
                });
                closeParen();
                if (first < 0)
                    first = width;
                else if (width > first)
                    refuse(913, QStringLiteral("ORA-00913: too many values"));
                else if (width < first)
                    refuse(947, QStringLiteral("ORA-00947: not enough values"));
            } while (peek().kind == Tk::Comma && (take(), true));
        } else if (queryAt(0)) {
            take();
            query(nullptr);
            closeParen();
        } else if (peekWord(0, "select") || peekWord(0, "with")) {
            query(nullptr);
        } else {
            refuse(926, QStringLiteral("ORA-00926: missing VALUES keyword"));
        }
    }

    void updateStatement()
    {
        take(); // update
        if (!isName(peek()))
            refuse(903, QStringLiteral("ORA-00903: invalid table name"));
        const QStringList parts = dottedName();
        Scope scope;
        scope.sources.push_back(tableSource(parts));
        if (isName(peek()))
            scope.sources.back().name = nameOf(take());
        if (!peekWord(0, "set"))
            refuse(971, QStringLiteral("ORA-00971: missing SET keyword"));
        take();
        QSet<QString> seen;
        const Source& target = scope.sources.back();
        commaList([&] {
            if (peek().kind == Tk::LParen) {
                take();
                commaList([&] { columnNamed(targetColumn(target, parts.last()), target, seen); });
                closeParen();
                if (!peekOp(0, "="))
                    refuse(927, QStringLiteral("ORA-00927: missing equal sign"));
                take();
                if (!queryAt(0))
                    refuse(928, QStringLiteral("ORA-00928: missing SELECT keyword"));
                take();
                query(&scope);
                closeParen();
            } else {
                columnNamed(targetColumn(target, parts.last()), target, seen);
                if (!peekOp(0, "="))
                    refuse(927, QStringLiteral("ORA-00927: missing equal sign"));
                take();
                value(scope);
            }
        });
        if (peekWord(0, "where")) {
            take();
            condition(scope);
        }
    }

    void deleteStatement()
    {
        take(); // delete
        takeWord("from");
        if (!isName(peek()))
            refuse(903, QStringLiteral("ORA-00903: invalid table name"));
        Scope scope;
        scope.sources.push_back(tableSource(dottedName()));
        if (isName(peek()))
            scope.sources.back().name = nameOf(take());
        if (peekWord(0, "where")) {
            take();
            condition(scope);
        }
    }

    // ------------------------------------------------------------------------------------------
    // Conditions

    void condition(const Scope& scope)
    {
        conjunction(scope);
        while (peekWord(0, "or")) {
            take();
            conjunction(scope);
        }
    }

    void conjunction(const Scope& scope)
    {
        negation(scope);
        while (peekWord(0, "and")) {
            take();
            negation(scope);
        }
    }

    // Whether a token goes on with a value (a condition in parentheses is followed by none).
    bool continuesValue(const Token& t) const
    {
        if (t.kind == Tk::Op)
            return true;
        return t.kind == Tk::Word
            && (t.word == QLatin1String("is") || t.word == QLatin1String("like") || t.word == QLatin1String("between")
                || t.word == QLatin1String("in") || t.word == QLatin1String("not") || t.word == QLatin1String("escape"));
    }

    void negation(const Scope& scope)
    {
        if (takeWord("not")) {
            negation(scope);
            return;
        }
        if (takeWord("exists")) {
            if (!queryAt(0))
                refuse(928, QStringLiteral("ORA-00928: missing SELECT keyword"));
            take();
            query(&scope);
            closeParen();
            return;
        }
        if (peek().kind == Tk::LParen && !queryAt(0)) {
            // A condition in parentheses, or a value that begins with one: (a + b) * 2 > c.
            const size_t start = m_i;
            try {
                take();
                condition(scope);
                if (peek().kind == Tk::RParen) {
                    take();
                    if (!continuesValue(peek()))
                        return;
                }
            } catch (const Refusal&) {
            }
            m_i = start;
        }
        // A function that is a condition of its own (regexp_like) is the whole predicate.
        if (peek().kind == Tk::Word && peek(1).kind == Tk::LParen && isFunctionOfUse(peek().word, FunctionUse::Condition)) {
            const QString name = take().word;
            m_conditionCall = true;
            call(name, scope);
            return;
        }
        predicate(scope);
    }

    void predicate(const Scope& scope)
    {
        const Value left = value(scope, true);
        const bool negated = peekWord(0, "not");
        if (negated)
            take();
        if (!negated && comparison(peek())) {
            const QString o = take().raw;
            if (left.width > 1 && o != QLatin1String("=") && o != QLatin1String("<>") && o != QLatin1String("!=")
                && o != QLatin1String("^="))
                refuse(1796, QStringLiteral("ORA-01796: this operator cannot be used with lists"));
            if (peekWord(0, "any") || peekWord(0, "some") || peekWord(0, "all")) {
                take();
                listOrQuery(scope, left.width > 1);
                return;
            }
            // A row of values is compared with a query's row.
            if (left.width > 1 && !queryAt(0))
                refuse(920, QStringLiteral("ORA-00920: invalid relational operator (a row of values is compared with "
                                           "a query)"));
            value(scope);
            return;
        }
        if (takeWord("like")) {
            value(scope);
            if (takeWord("escape"))
                value(scope);
            return;
        }
        if (takeWord("between")) {
            value(scope);
            keyword("and");
            value(scope);
            return;
        }
        if (peekWord(0, "in")) {
            take();
            listOrQuery(scope, left.width > 1);
            return;
        }
        if (!negated && peekWord(0, "is")) {
            take();
            takeWord("not");
            keyword("null");
            return;
        }
        refuse(920, QStringLiteral("ORA-00920: invalid relational operator"));
    }

    // ------------------------------------------------------------------------------------------
    // Values

    // A value: terms joined by + - ||. `row`: a row of values, (a, b), may stand here.
    Value value(const Scope& scope, bool row = false)
    {
        Value v = term(scope, row);
        while (peekOp(0, "+") || peekOp(0, "-") || peekOp(0, "||")) {
            const QString o = take().raw;
            const Value r = term(scope, false);
            if (v.width > 1)
                refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
            ValueType t = ValueType::Unknown;
            if (o == QLatin1String("||"))
                t = ValueType::Text;
            else if (v.type == ValueType::Date && r.type == ValueType::Date)
                t = o == QLatin1String("-") ? ValueType::Number : ValueType::Unknown;
            else if (v.type == ValueType::Date || r.type == ValueType::Date)
                t = ValueType::Date;
            else if (v.type != ValueType::Unknown && r.type != ValueType::Unknown)
                t = ValueType::Number;
            v = Value{t};
        }
        return v;
    }

    Value term(const Scope& scope, bool row)
    {
        Value v = factor(scope, row);
        while (peekOp(0, "*") || peekOp(0, "/")) {
            take();
            factor(scope, false);
            if (v.width > 1)
                refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
            v = Value{ValueType::Number};
        }
        return v;
    }

    Value factor(const Scope& scope, bool row)
    {
        bool sign = false;
        while (peekOp(0, "+") || peekOp(0, "-")) {
            take();
            sign = true;
        }
        Value v = primary(scope);
        if (v.width > 1 && (!row || sign))
            refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
        if (sign) {
            v.column.clear();
            if (v.type == ValueType::Text)
                v.type = ValueType::Number;
        }
        return v;
    }

    Value primary(const Scope& scope)
    {
        const Token& t = peek();
        switch (t.kind) {
        case Tk::Number:
            take();
            return Value{ValueType::Number};
        case Tk::String:
            take();
            return Value{t.raw == QLatin1String("''") ? ValueType::Unknown : ValueType::Text};
        case Tk::Bind:
            take();
            return Value{};
        case Tk::LParen: {
            take();
            if (peekWord(0, "select") || peekWord(0, "with")) {
                const Shape shape = query(&scope);
                closeParen();
                return Value{shape.items.size() == 1 ? shape.items.front().type : ValueType::Unknown};
            }
            Value v = value(scope, true);
            int width = 1;
            while (peek().kind == Tk::Comma) {
                take();
                value(scope);
                ++width;
            }
            closeParen();
            if (width > 1)
                return Value{ValueType::Unknown, width};
            v.column.clear();
            return v;
        }
        case Tk::Word:
        case Tk::Quoted:
            break;
        default:
            missingExpression();
        }
        if (t.kind == Tk::Word) {
            const QString& w = t.word;
            if (w == QLatin1String("null")) {
                take();
                return Value{};
            }
            if (w == QLatin1String("sysdate") || w == QLatin1String("current_date")) {
                take();
                return Value{ValueType::Date};
            }
            if ((w == QLatin1String("date") || w == QLatin1String("timestamp")) && peek(1).kind == Tk::String) {
                m_i += 2;
                return Value{ValueType::Date};
            }
            if (w == QLatin1String("case"))
                return caseValue(scope);
            // Words of the analytic and row-limiting clauses that the server does not reserve: a
            // column may be named so (the plant's bins have a column "over").
            static const QSet<QString> unreserved{QStringLiteral("over"),      QStringLiteral("window"),
                                                  QStringLiteral("filter"),    QStringLiteral("keep"),
                                                  QStringLiteral("within"),    QStringLiteral("nulls"),
                                                  QStringLiteral("partition"), QStringLiteral("fetch"),
                                                  QStringLiteral("offset"),    QStringLiteral("escape")};
            if (keywords().contains(w) && !unreserved.contains(w))
                missingExpression();
        }
        const Token& first = t;
        const QStringList parts = dottedName();
        if (peek().kind == Tk::LParen && first.kind == Tk::Word)
            return call(parts.last(), scope);
        if (parts.size() > 1 && (parts.last() == QLatin1String("nextval") || parts.last() == QLatin1String("currval")))
            return Value{ValueType::Number};
        if (parts.size() == 1) {
            if (first.kind == Tk::Word && (first.word == QLatin1String("user")))
                return Value{ValueType::Text};
            if (first.kind == Tk::Word && (first.word == QLatin1String("uid")))
                return Value{ValueType::Number};
            if (first.kind == Tk::Word && first.word == QLatin1String("rowid"))
                return Value{};
            return Value{column(first, scope), 1, parts.last()};
        }
        return Value{qualifiedColumn(parts, scope), 1, parts.last()};
    }

    Value caseValue(const Scope& scope)
    {
        take(); // case
        const bool simple = !peekWord(0, "when");
        if (simple)
            value(scope);
        ValueType first = ValueType::Unknown;
        auto result = [&] {
            const ValueType t = value(scope).type;
            if (t == ValueType::Unknown)
                return;
            if (first == ValueType::Unknown)
                first = t;
            else if (t != first)
                refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected %1 got %2 (the results of a case "
                                           "are of one type)")
                                .arg(QLatin1String(typeName(first)), QLatin1String(typeName(t))));
        };
        if (!peekWord(0, "when"))
            refuse(905, QStringLiteral("ORA-00905: missing keyword (WHEN)"));
        while (peekWord(0, "when")) {
            take();
            if (simple)
                value(scope);
            else
                condition(scope);
            keyword("then");
            result();
        }
        if (peekWord(0, "else")) {
            take();
            result();
        }
        keyword("end");
        return Value{first};
    }

    Value call(const QString& name, const Scope& scope)
    {
        if (isFunctionOfUse(name, FunctionUse::Condition) && !std::exchange(m_conditionCall, false))
            unsupported(name + QStringLiteral(" as a value (it is a condition: where ") + name + QStringLiteral("(...))"));
        take(); // (
        std::vector<ValueType> args;
        if (name == QLatin1String("cast")) {
            value(scope);
            keyword("as");
            if (!isWordToken(peek()))
                missingExpression();
            const QString type = take().word;
            if (peek().kind == Tk::LParen) {
                take();
                while (peek().kind != Tk::RParen && peek().kind != Tk::End)
                    take();
                closeParen();
            } else {
                closeParen();
            }
            const TypeName* named = oracleTypeName(type);
            return Value{named ? typeOfColumn(named->kind) : ValueType::Unknown};
        }
        if (name == QLatin1String("extract") && atThisLevel("from")) {
            if (!isWordToken(peek()))
                missingExpression();
            take();
            keyword("from");
            value(scope);
            closeParen();
            return Value{ValueType::Number};
        }
        if (name == QLatin1String("trim") && atThisLevel("from")) {
            if (peekWord(0, "leading") || peekWord(0, "trailing") || peekWord(0, "both"))
                take();
            if (!peekWord(0, "from"))
                value(scope);
            keyword("from");
            value(scope);
            closeParen();
            return Value{ValueType::Text};
        }
        if (peekOp(0, "*") && peek(1).kind == Tk::RParen) {
            take();
        } else if (peek().kind != Tk::RParen) {
            if (peekWord(0, "distinct") || peekWord(0, "all") || peekWord(0, "unique"))
                take();
            commaList([&] { args.push_back(value(scope).type); });
        }
        closeParen();
        if (isFunctionOfUse(name, FunctionUse::Analytic) && !peekWord(0, "over"))
            refuse(30484, QStringLiteral("ORA-30484: missing window clause (over) for this function"));
        if (peekWord(0, "over")) {
            take();
            openParen();
            if (peekWord(0, "partition")) {
                take();
                keyword("by");
                commaList([&] { value(scope); });
            }
            if (peekWord(0, "order")) {
                take();
                keyword("by");
                orderItems(scope);
            }
            // The window's frame: rows or range, read by the translator.
            int depth = 0;
            while (peek().kind != Tk::End && !(peek().kind == Tk::RParen && depth == 0)) {
                if (peek().kind == Tk::LParen)
                    ++depth;
                else if (peek().kind == Tk::RParen)
                    --depth;
                take();
            }
            closeParen();
        }
        const FunctionDef* f = statementFunction(name);
        return f ? Value{resultOf(*f, args)} : Value{};
    }
};

} // namespace

void checkClauses(const std::vector<Token>& tokens, const Catalog* catalog)
{
    ClauseReader(tokens, catalog).statement();
}

} // namespace OracleSqlite::translation
