// The statement check's reading and rewriting of a statement, clause by clause and operand by
// operand, and translate(), which answers with the text to prepare or the refusal. What the check
// does is said in sqlite_oracle.h; what its files share, in sqlite_oracle_translate.h.
#include "sqlite_oracle_translate.h"

#include <QRegularExpression>

#include <atomic>

namespace OracleSqlite {

namespace translation {

namespace {

// A result of decode or nvl2 as the type of the first result (argument `first`): a number's
// result through to_number, a text's through to_char; as written when it is of that type already
// or the first result's type is not known.
QString asTypeOf(const QList<ValueType>& types, qsizetype first, const QString& value, qsizetype at)
{
    const ValueType type = types.value(first, ValueType::Unknown);
    if (type == types.value(at, ValueType::Unknown) || value.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return value;
    if (type == ValueType::Number)
        return QStringLiteral("to_number(%1)").arg(value);
    if (type == ValueType::Text)
        return QStringLiteral("to_char(%1)").arg(value);
    return value;
}

QString quoteAlias(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace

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
        const bool query = peekWordAt(paren + 1, "select") || peekWordAt(paren + 1, "with");
        if (query && usedAsValue(paren)) {
            // A subquery used as one value fails, as the server's does, when it finds a second
            // row (ORA-01427) or names more than one item (ORA-00913, from SQLite's "table _ora_q
            // has 2 values for 1 columns"); its one row's value or NULL for none as before. It reads
            // no more than two rows and counts them; the value beside the count is the column
            // itself, which keeps its kind for comparisons (a function around it would not).
            o.text = QStringLiteral("(with _ora_q(_ora_v) as (%1) select _ora_v from (select _ora_v, count(*) _ora_n "
                                    "from (select _ora_v from _ora_q limit 2)) where _ora_single_row(_ora_n))")
                         .arg(inner);
            o.changed = true;
        } else if (query && comparedAsRow(paren)) {
            // A subquery giving a row of values fails in the same way when it finds a second row.
            o.text = QStringLiteral("(with _ora_q as (%1) select * from _ora_q where _ora_single_row((select count(*) "
                                    "from (select 1 from _ora_q limit 2))))")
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
                // The server reads a date literal in one form only.
                static const QRegularExpression iso(QStringLiteral("^'\\d{1,4}-\\d{1,2}-\\d{1,2}'$"));
                if (!iso.match(peek().raw).hasMatch())
                    refuse(1861, QStringLiteral("ORA-01861: literal does not match format string (a date literal is "
                                                "written date 'yyyy-mm-dd')"));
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
            o.type = typeOfColumn(o.column.kind);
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
        // cast(x as number) is to_number(x) (ORA-01722 for a text that holds none, where SQLite's
        // cast gives 0), cast(x as integer) the number rounded; other types are written with
        // their functions and a format.
        const size_t k = topLevelWord("as");
        if (!k)
            refuse(905, QStringLiteral("ORA-00905: missing keyword (cast(x as type))"));
        const Token& typeToken = m_t[k + 1];
        const QString type = typeToken.kind == Tk::Word ? typeToken.word : typeToken.raw;
        const bool sized = k + 2 < m_t.size() && m_t[k + 2].kind == Tk::LParen;
        const TypeName* named = oracleTypeName(type);
        const bool whole = named && named->whole;
        if (sized || !(whole || type == QLatin1String("number")))
            unsupported(QStringLiteral("cast as %1 (write to_number, to_char or to_date with a format)")
                            .arg(sized ? type + QStringLiteral("(...)") : type));
        take(); // (
        auto p = primary();
        if (!p)
            refuse(936, QStringLiteral("ORA-00936: missing expression"));
        const Operand x = segment(*p);
        if (m_i != k)
            refuse(905, QStringLiteral("ORA-00905: missing keyword (cast(x as type))"));
        if (isDate(x))
            refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
        m_i = k + 2;
        expect(Tk::RParen, ")");
        Operand o;
        o.text = whole ? QStringLiteral("round(to_number(%1))").arg(x.text) : QStringLiteral("to_number(%1)").arg(x.text);
        o.type = ValueType::Number;
        o.changed = true;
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
        // The answer takes the type of the first result: another result is converted to it when
        // it is the one given (decode(2, 1, 1, 'x') fails ORA-01722).
        const QStringList a = splitArguments(inner);
        QString c = QStringLiteral("case");
        int k = 1;
        for (; k + 1 < a.size(); k += 2)
            c += QStringLiteral(" when _ora_deq(%1, %2, %3) then %4")
                     .arg(a[0], a[k], a[1], k == 1 ? a[k + 1] : asTypeOf(info.itemTypes, 2, a[k + 1], k + 1));
        if (k < a.size())
            c += QStringLiteral(" else ") + asTypeOf(info.itemTypes, 2, a[k], k);
        o.text = c + QStringLiteral(" end");
        o.changed = true;
    } else if (name == QLatin1String("nvl2")) {
        // The same for nvl2: its third argument takes the type of its second.
        const QStringList a = splitArguments(inner);
        o.text = QStringLiteral("case when nvl2(%1, 1, 0) = 1 then %2 else %3 end")
                     .arg(a[0], a[1], asTypeOf(info.itemTypes, 1, a[2], 2));
        o.changed = true;
    }
    o.changed = o.changed || info.changed || m_t[nameTok].raw != name;
    o.type = resultOf(*sig, info.itemTypes);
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

// What seq holds while it reads one level of a statement: the statement itself, the inside of a
// pair of parentheses, or a case up to its end.
struct Translator::Level {
    Level(Stop s, SeqInfo* i) : stop(s), info(i) {}
    const Stop stop;
    SeqInfo* const info;
    QString out;
    bool inheritedValue = false;  // the enclosing level expects a value
    // The select it holds.
    bool selectOpen = false, fromSeen = false;
    // Its select list, and the item being read: where the item and its alias begin in `out`.
    bool selectList = false, itemAlias = false, itemChanged = false, itemStar = false;
    size_t itemFirst = 0;
    qsizetype itemStartAt = -1, itemAliasAt = -1;
    // A select that is one group by its HAVING alone: its first item is read as the value of
    // that group (SQLite answers HAVING only beside an aggregate of the list).
    bool groupItem = false;
    // Its order by, and the term being read.
    bool orderBy = false, termAny = false, termNulls = false, termDesc = false;
    bool lastOperand = false, aliasNext = false;
    // The last operand, and the left sides of a comparison and of between (where they stand in `out`).
    std::optional<Operand> lastSeg, cmpLeft, betweenLeft;
    qsizetype lastSegPos = 0, cmpLeftPos = 0, betweenLeftPos = 0;
    int betweenState = 0; // 1 after between, 2 after its low bound, 3 after its and
    // update <table> <alias> set <alias>.<column> = ..., delete from <table> <alias>: SQLite
    // takes the alias after "as" and the columns of the set list without it.
    int targetState = 0;  // 1 before the table written to, 2 right after it
    QString targetAlias;
    bool setList = false, setTargetNext = false;
    // update ... set <column> = <value>: the value written as the server converts it into the
    // column (where it begins in `out`, the column).
    qsizetype setValueAt = -1;
    QList<ColumnInfo> setColumns;
    // insert into <table> [(columns)] (select ...): the query without its parentheses.
    int insertState = 0;  // 1 before the table, 2 after it, 3 after its column list
    // case <operand> when <value>: each value compared with the operand as "=" compares them.
    std::optional<Operand> caseOperand;
    bool simpleCase = false;
    bool caseValueNext = false;
    // The item being read between commas: its operands, and whether anything else stands in it.
    int itemOperands = 0;
    bool itemOther = false;
    ValueType itemType = ValueType::Unknown;
};

bool Translator::valueHere(const Level& l) const
{
    return l.selectList || (l.inheritedValue && !l.info->hasSelect);
}

void Translator::checkCondition(const Level& l, const QString& what) const
{
    if (valueHere(l))
        refuseConditionAsValue(l.selectList, what);
}

void Translator::compareWith(Level& l, std::optional<Operand>& left, qsizetype leftPos, Operand& right)
{
    checkComparison(*left, right);
    Operand c = *left;
    if (compareSides(c, right)) {
        l.out.replace(leftPos, left->text.size(), c.text);
        left = c;
    }
}

void Translator::endItemType(Level& l)
{
    l.info->itemTypes << (l.itemOperands == 1 && !l.itemOther ? l.itemType : ValueType::Unknown);
    l.itemOperands = 0;
    l.itemOther = false;
    l.itemType = ValueType::Unknown;
}

void Translator::finishItem(Level& l)
{
    if (l.groupItem && l.itemStartAt >= 0 && !l.itemStar) {
        const qsizetype end = l.itemAliasAt >= 0 ? l.itemAliasAt : l.out.size();
        const QString value = l.out.mid(l.itemStartAt, end - l.itemStartAt).trimmed();
        l.out = l.out.left(l.itemStartAt) + QStringLiteral(" coalesce(%1, max(null))").arg(value) + l.out.mid(end);
        l.itemChanged = true;
    }
    l.groupItem = false;
    if (l.selectList && !l.itemAlias && l.itemChanged && !l.itemStar && m_i > l.itemFirst)
        append(l.out, QStringLiteral("as ") + quoteAlias(derivedName(l.itemFirst, m_i)));
    l.itemAlias = l.itemChanged = l.itemStar = false;
    l.itemFirst = m_i + 1;
    l.itemStartAt = l.itemAliasAt = -1;
}

void Translator::finishTerm(Level& l)
{
    if (l.orderBy && l.termAny && !l.termNulls)
        append(l.out, l.termDesc ? QStringLiteral("nulls first") : QStringLiteral("nulls last"));
    l.termAny = l.termNulls = l.termDesc = false;
}

void Translator::endOrderBy(Level& l)
{
    finishTerm(l);
    l.orderBy = false;
}

void Translator::checkSelect(Level& l)
{
    if (l.selectOpen && !l.fromSeen)
        refuse(923, QStringLiteral("ORA-00923: FROM keyword not found where expected (a select without a table "
                                   "reads from dual)"));
    l.selectOpen = false;
}

void Translator::endSetValue(Level& l)
{
    if (l.setValueAt >= 0)
        l.out = l.out.left(l.setValueAt) + QLatin1Char(' ') + writtenSet(l.setColumns, l.out.mid(l.setValueAt));
    l.setValueAt = -1;
}

void Translator::readIn(Level& l, const QString& written)
{
    append(l.out, written);
    if (peek().kind != Tk::LParen)
        return;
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
    if (!query && l.lastSeg) {
        checkCondition(l, QStringLiteral("in"));
        // A list of values: each compared with the left side as "=" compares them.
        take(); // (
        QStringList texts;
        std::optional<Operand> left = l.lastSeg;
        for (;;) {
            auto e = primary();
            if (!e)
                refuse(936, QStringLiteral("ORA-00936: missing expression (in the in-list)"));
            Operand element = segment(*e);
            compareWith(l, left, l.lastSegPos, element);
            l.info->changed = l.info->changed || element.changed;
            texts << element.text;
            if (peek().kind != Tk::Comma)
                break;
            take();
        }
        expect(Tk::RParen, ")");
        append(l.out, QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')'));
        l.lastSeg.reset();
        l.lastOperand = false;
        return;
    }
    checkCondition(l, QStringLiteral("in"));
}

bool Translator::levelEnds(Level& l)
{
    const Token& t = peek();
    if (t.kind == Tk::End) {
        endSetValue(l);
        if (l.stop == Stop::RParen)
            refuse(907, QStringLiteral("ORA-00907: missing right parenthesis"));
        if (l.stop == Stop::CaseEnd)
            refuse(905, QStringLiteral("ORA-00905: missing keyword (case without end)"));
        return true;
    }
    if (t.kind == Tk::RParen) {
        if (l.stop == Stop::RParen)
            return true;
        refuse(933, QStringLiteral("ORA-00933: SQL command not properly ended (a closing parenthesis too many)"));
    }
    return l.stop == Stop::CaseEnd && t.kind == Tk::Word && t.word == QLatin1String("end");
}

bool Translator::windowFrame(Level& l)
{
    const Token& t = peek();
    if (!(l.orderBy && t.kind == Tk::Word && (t.word == QLatin1String("rows") || t.word == QLatin1String("range"))))
        return false;
    // As SQLite writes it too: "rows between unbounded preceding and current row", "range 3
    // preceding". Its "between" is no condition.
    endOrderBy(l);
    append(l.out, t.raw);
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
        append(l.out, f.raw);
        take();
    }
    l.lastOperand = false;
    return true;
}

bool Translator::insertedQuery(Level& l)
{
    if (!(peek().kind == Tk::LParen && (l.insertState == 2 || l.insertState == 3)
          && (peekWord(1, "select") || peekWord(1, "with"))))
        return false;
    take();
    SeqInfo query;
    const QString inner = seq(Stop::RParen, &query);
    expect(Tk::RParen, ")");
    append(l.out, inner);
    l.insertState = 0;
    l.lastOperand = false;
    ++l.info->others;
    l.itemOther = true;
    return true;
}

bool Translator::alias(Level& l)
{
    const Token& t = peek();
    if (!((l.aliasNext && (t.kind == Tk::Word || t.kind == Tk::Quoted))
          || (l.lastOperand && ((t.kind == Tk::Word && !keywords().contains(t.word)) || t.kind == Tk::Quoted)))) {
        l.aliasNext = false;
        if (l.targetState == 2 && !(t.kind == Tk::Word && t.word == QLatin1String("as")))
            l.targetState = 0;
        return false;
    }
    take();
    if (t.kind == Tk::Quoted)
        m_aliases.insert(t.word);
    if (!m_tableAliases.contains(nameOf(t)))
        m_itemAliases.insert(nameOf(t));
    if (l.targetState == 2) {
        if (!l.out.endsWith(QLatin1String(" as")))
            append(l.out, QStringLiteral("as"));
        l.targetAlias = t.raw;
        l.targetState = 0;
    }
    if (l.itemAliasAt < 0)
        l.itemAliasAt = l.out.size();
    append(l.out, t.raw);
    l.itemAlias = true;
    l.aliasNext = false;
    l.lastOperand = false;
    ++l.info->others;
    l.itemOther = true;
    return true;
}

bool Translator::aliasWord(Level& l, const Token& t)
{
    if (t.word != QLatin1String("as"))
        return false;
    l.aliasNext = true;
    if (l.selectList && l.itemAliasAt < 0)
        l.itemAliasAt = l.out.size();
    append(l.out, t.raw);
    return true;
}

bool Translator::operand(Level& l)
{
    m_valueContext = valueHere(l);
    std::optional<Operand> p = primary();
    if (!p) {
        m_valueContext = l.inheritedValue;
        return false;
    }
    Operand o = segment(*p);
    m_valueContext = l.inheritedValue;
    if (l.setTargetNext) {
        if (!l.targetAlias.isEmpty() && o.text.startsWith(l.targetAlias + QLatin1Char('.'), Qt::CaseInsensitive))
            o.text = o.text.mid(l.targetAlias.size() + 1);
        l.setTargetNext = false;
    }
    if (l.cmpLeft) {
        compareWith(l, l.cmpLeft, l.cmpLeftPos, o);
        l.cmpLeft.reset();
    }
    if (l.betweenState == 1 || l.betweenState == 3) {
        if (l.betweenLeft)
            compareWith(l, l.betweenLeft, l.betweenLeftPos, o);
        l.betweenState = l.betweenState == 1 ? 2 : 0;
    }
    SeqInfo* info = l.info;
    if (l.simpleCase && !l.caseOperand && info->segments == 0) {
        l.caseOperand = o;
    } else if (l.caseValueNext && l.caseOperand) {
        if ((l.caseOperand->type == ValueType::Number && o.type == ValueType::Text)
            || (l.caseOperand->type == ValueType::Text && o.type == ValueType::Number))
            refuse(932, QStringLiteral("ORA-00932: inconsistent datatypes (case %1 when %2: a simple case "
                                       "compares values of one type)")
                            .arg(l.caseOperand->text, o.text));
        if (l.caseOperand->column.kind == ColumnKind::Char && o.literal)
            o.text = paddedLiteral(o.text, l.caseOperand->column.width);
    }
    l.caseValueNext = false;
    if (l.targetState == 1)
        l.targetState = 2;
    l.insertState = l.insertState == 1 ? 2 : l.insertState == 2 ? 3 : 0;
    append(l.out, o.text);
    l.lastSegPos = l.out.size() - o.text.size();
    if (info->segments == 0 && info->others == 0 && info->commas == 0)
        info->first = o;
    ++l.itemOperands;
    l.itemType = o.type;
    info->last = o;
    ++info->segments;
    info->changed = info->changed || o.changed;
    l.itemChanged = l.itemChanged || o.changed;
    if (l.orderBy)
        l.termAny = true;
    l.lastSeg = o;
    l.lastOperand = true;
    return true;
}

void Translator::comma(Level& l)
{
    if (l.selectList)
        finishItem(l);
    endSetValue(l);
    take();
    if (l.orderBy)
        finishTerm(l);
    l.out += QLatin1Char(',');
    if (l.selectList)
        l.itemStartAt = l.out.size();
    ++l.info->commas;
    endItemType(l);
    l.cmpLeft.reset();
    l.setTargetNext = l.setList;
}

void Translator::operatorToken(Level& l)
{
    const QString op = take().raw;
    if (op == QLatin1String("*")) {
        l.itemStar = true;
        append(l.out, op);
        return;
    }
    const bool comparison = op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("!=")
        || op == QLatin1String("^=") || op == QLatin1String("<") || op == QLatin1String(">")
        || op == QLatin1String("<=") || op == QLatin1String(">=");
    if (!comparison)
        refuse(936, QStringLiteral("ORA-00936: missing expression (before %1)").arg(op));
    if (!l.setList && (peekWord(0, "any") || peekWord(0, "some") || peekWord(0, "all"))) {
        // = any (...) is in (...), and <> all (...) is not in (...); the other comparisons with
        // a list or a query are not read.
        const bool all = peekWord(0, "all");
        const bool equal = op == QLatin1String("=");
        const bool unequal = op == QLatin1String("<>") || op == QLatin1String("!=") || op == QLatin1String("^=");
        if (!(equal && !all) && !(unequal && all))
            unsupported(QStringLiteral("%1 %2 (write in, not in, or a comparison with min or max)").arg(op, peek().raw));
        take();
        readIn(l, equal ? QStringLiteral("in") : QStringLiteral("not in"));
        return;
    }
    if (!l.setList) {
        checkCondition(l, op);
        l.cmpLeft = l.lastSeg;
        l.cmpLeftPos = l.lastSegPos;
    }
    append(l.out, op == QLatin1String("^=") ? QStringLiteral("<>") : op);
    if (l.setList && l.stop == Stop::End && op == QLatin1String("=") && l.lastSeg && l.setValueAt < 0) {
        l.setValueAt = l.out.size();
        l.setColumns = setColumnsAt(m_i - 1);
    }
}

void Translator::word(Level& l)
{
    const Token& t = peek();
    const QString w = t.word;
    static const QSet<QString> afterTables{
        QStringLiteral("where"),  QStringLiteral("group"),     QStringLiteral("having"), QStringLiteral("order"),
        QStringLiteral("union"),  QStringLiteral("intersect"), QStringLiteral("minus"),  QStringLiteral("fetch"),
        QStringLiteral("offset"), QStringLiteral("for"),       QStringLiteral("connect"), QStringLiteral("start"),
        QStringLiteral("select"), QStringLiteral("set")};
    if (afterTables.contains(w))
        m_fromClause = false;
    const QString hint = refusedWord(w);
    if (!hint.isEmpty() && !(w == QLatin1String("start") || w == QLatin1String("connect")))
        unsupported(hint);
    if (w == QLatin1String("connect") || (w == QLatin1String("start") && peekWord(1, "with")))
        unsupported(QStringLiteral("connect by"));
    take();
    if (selectClause(l, t) || fromClause(l, t) || setOperator(l, t) || orderByClause(l, t) || rowLimit(l, t)
        || forUpdateClause(l, t) || writeClause(l, t) || conditionWord(l, t) || aliasWord(l, t))
        return;
    append(l.out, t.raw);
}

bool Translator::selectClause(Level& l, const Token& t)
{
    if (t.word != QLatin1String("select"))
        return false;
    const size_t selectAt = m_i - 1;
    l.selectOpen = true;
    l.fromSeen = false;
    l.info->hasSelect = true;
    append(l.out, t.raw);
    if (peekWord(0, "distinct") || peekWord(0, "unique") || peekWord(0, "all")) {
        append(l.out, peekWord(0, "unique") ? QStringLiteral("distinct") : peek().raw);
        take();
    }
    l.selectList = true;
    l.itemAlias = l.itemChanged = l.itemStar = false;
    l.itemFirst = m_i;
    l.itemStartAt = l.out.size();
    l.itemAliasAt = -1;
    l.groupItem = m_havingAlone.contains(selectAt);
    return true;
}

bool Translator::fromClause(Level& l, const Token& t)
{
    if (t.word != QLatin1String("from"))
        return false;
    if (m_i >= 2 && m_t[m_i - 2].kind == Tk::Word && m_t[m_i - 2].word == QLatin1String("delete"))
        l.targetState = 1;
    if (l.selectList) {
        --m_i;
        finishItem(l);
        ++m_i;
        l.selectList = false;
    }
    l.fromSeen = true;
    m_fromClause = true;
    append(l.out, t.raw);
    return true;
}

bool Translator::setOperator(Level& l, const Token& t)
{
    const QString& w = t.word;
    if (!(w == QLatin1String("union") || w == QLatin1String("intersect") || w == QLatin1String("minus")))
        return false;
    endOrderBy(l);
    checkSelect(l);
    append(l.out, w == QLatin1String("minus") ? QStringLiteral("except") : t.raw);
    return true;
}

bool Translator::orderByClause(Level& l, const Token& t)
{
    const QString& w = t.word;
    if (w == QLatin1String("order")) {
        if (peekWord(0, "siblings"))
            unsupported(QStringLiteral("order siblings by"));
        append(l.out, t.raw);
        if (peekWord(0, "by")) {
            append(l.out, take().raw);
            l.orderBy = true;
            l.termAny = l.termNulls = l.termDesc = false;
        }
        return true;
    }
    if (w == QLatin1String("nulls")) {
        l.termNulls = true;
        append(l.out, t.raw);
        if (peekWord(0, "first") || peekWord(0, "last"))
            append(l.out, take().raw);
        return true;
    }
    if (w == QLatin1String("asc") || w == QLatin1String("desc")) {
        l.termDesc = w == QLatin1String("desc");
        append(l.out, t.raw);
        return true;
    }
    return false;
}

bool Translator::rowLimit(Level& l, const Token& t)
{
    if (t.word == QLatin1String("offset")) {
        endOrderBy(l);
        const Token& n = take();
        if ((n.kind != Tk::Number && n.kind != Tk::Bind) || !(peekWord(0, "rows") || peekWord(0, "row")))
            unsupported(QStringLiteral("offset (write offset <n> rows fetch next <m> rows only)"));
        take();
        if (peekWord(0, "fetch"))
            append(l.out, fetchClause(n.raw));
        else
            append(l.out, QStringLiteral("limit -1 offset ") + n.raw);
        return true;
    }
    if (t.word == QLatin1String("fetch")) {
        endOrderBy(l);
        --m_i;
        append(l.out, fetchClause(QString()));
        return true;
    }
    return false;
}

bool Translator::forUpdateClause(Level& l, const Token& t)
{
    if (!(t.word == QLatin1String("for") && peekWord(0, "update")))
        return false;
    endOrderBy(l);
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
    if (l.stop != Stop::End || peek().kind != Tk::End)
        unsupported(QStringLiteral("for update inside a statement (it ends the outermost select)"));
    m_forUpdate = true;
    return true;
}

bool Translator::writeClause(Level& l, const Token& t)
{
    const QString& w = t.word;
    if (w == QLatin1String("update") && l.stop == Stop::End && l.info->segments == 0 && l.info->others == 1) {
        l.targetState = 1;
        append(l.out, t.raw);
        return true;
    }
    if (w == QLatin1String("set") && l.targetState != 1) {
        l.setList = l.setTargetNext = true;
        append(l.out, t.raw);
        return true;
    }
    if (w == QLatin1String("where")) {
        endSetValue(l);
        l.setList = l.setTargetNext = false;
        return false;
    }
    if (w == QLatin1String("into") || w == QLatin1String("table") || w == QLatin1String("with")) {
        if (w == QLatin1String("into") && l.stop == Stop::End && m_t.front().kind == Tk::Word
            && m_t.front().word == QLatin1String("insert"))
            l.insertState = 1;
        m_nameNext = true;
        append(l.out, t.raw);
        return true;
    }
    if (w == QLatin1String("insert") && peekWord(0, "or"))
        unsupported(QStringLiteral("insert or ") + peek(1).raw);
    if (w == QLatin1String("delete") && !peekWord(0, "from")) {
        append(l.out, QStringLiteral("delete from"));
        m_nameNext = true;
        l.targetState = 1;
        return true;
    }
    return false;
}

bool Translator::conditionWord(Level& l, const Token& t)
{
    const QString& w = t.word;
    if (w == QLatin1String("when"))
        l.caseValueNext = l.simpleCase;
    if (w == QLatin1String("like") || w == QLatin1String("exists"))
        checkCondition(l, w);
    if (w == QLatin1String("is")) {
        checkCondition(l, w);
        append(l.out, t.raw);
        if (peekWord(0, "not"))
            append(l.out, take().raw);
        if (!peekWord(0, "null"))
            unsupported(QStringLiteral("is other than is null and is not null"));
        append(l.out, take().raw);
        l.lastOperand = false;
        return true;
    }
    if (w == QLatin1String("between")) {
        checkCondition(l, w);
        l.betweenLeft = l.lastSeg;
        l.betweenLeftPos = l.lastSegPos;
        l.betweenState = 1;
        append(l.out, t.raw);
        return true;
    }
    if (w == QLatin1String("and")) {
        if (l.betweenState == 2)
            l.betweenState = 3;
        append(l.out, t.raw);
        return true;
    }
    if (w == QLatin1String("in")) {
        readIn(l, t.raw);
        return true;
    }
    return false;
}

QString Translator::seq(Stop stop, SeqInfo* info)
{
    Level l(stop, info);
    l.simpleCase = stop == Stop::CaseEnd && !peekWord(0, "when");
    l.inheritedValue = m_valueContext;
    const bool outerFromClause = m_fromClause;
    m_fromClause = false;
    for (;;) {
        if (stop == Stop::End && m_insertRest && m_i == m_insertRest && m_insertRestAt < 0)
            m_insertRestAt = l.out.size();
        if (levelEnds(l))
            break;
        if (windowFrame(l) || insertedQuery(l) || alias(l) || operand(l))
            continue;
        // A token that is no operand: a comma, an operator or a clause's word.
        const Token& t = peek();
        l.lastOperand = false;
        l.insertState = 0;
        ++info->others;
        l.itemOther = l.itemOther || t.kind != Tk::Comma;
        if (t.kind == Tk::Comma)
            comma(l);
        else if (t.kind == Tk::Op)
            operatorToken(l);
        else if (t.kind == Tk::Word)
            word(l);
        else
            append(l.out, take().raw);
    }
    if (l.selectList)
        finishItem(l);
    endOrderBy(l);
    checkSelect(l);
    endItemType(l);
    m_fromClause = outerFromClause;
    return l.out;
}

} // namespace translation

using namespace translation;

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
        checkClauses(tokens, catalog);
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
