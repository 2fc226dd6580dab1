// Oracle's rules for the select lists of grouped queries, checked on the statement as written.
#include "sqlite_oracle_translate.h"

#include <algorithm>

namespace OracleSqlite::translation {

// Oracle refuses a grouped query whose select list names a column that is neither grouped nor
// inside an aggregate (ORA-00979), an aggregate beside such a column without GROUP BY (ORA-00937),
// and a select item's alias in GROUP BY or HAVING (ORA-00904). Checked per select, on the
// statement as written; an item with an analytic function (over) or a subquery inside is left to
// the engine, as are GROUP BY ROLLUP, CUBE and GROUPING SETS.
void Translator::checkGrouping()
{
    const size_t n = m_t.size();
    static const QSet<QString> notColumns{QStringLiteral("case"), QStringLiteral("sysdate"), QStringLiteral("current_date"),
                                          QStringLiteral("null"), QStringLiteral("leading"), QStringLiteral("trailing"),
                                          QStringLiteral("both"), QStringLiteral("nextval"), QStringLiteral("user"), QStringLiteral("uid"), QStringLiteral("currval")};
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
            if (t.kind == Tk::LParen && k + 1 < n && (peekWordAt(k + 1, "select") || peekWordAt(k + 1, "with"))) {
                item.skip = true;
                k = closeOf(k);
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
                if (call && t.kind == Tk::Word && isFunctionOfUse(t.word, FunctionUse::Aggregate) && last == k) {
                    item.aggregate = true;
                    ++aggregateDepth;
                    aggregateEnds.push_back(closeOf(last + 1));
                }
                const bool literalDate = t.kind == Tk::Word && (t.word == QLatin1String("date")) && last + 1 < to
                    && m_t[last + 1].kind == Tk::String;
                Norm norm{name, !call && !literalDate && aggregateDepth == 0 && !notColumns.contains(name)
                              && !oracleTypeName(name), false};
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
                k = closeOf(k);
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
        if (!peekWordAt(s, "select"))
            continue;
        // The clauses of this select, at its own level.
        size_t from = 0, group = 0, having = 0, order = 0, end = n - 1;
        for (size_t k = s + 1; k < n; ++k) {
            const Token& t = m_t[k];
            if (t.kind == Tk::LParen) {
                k = closeOf(k);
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
            else if (t.word == QLatin1String("group") && k + 1 < n && peekWordAt(k + 1, "by"))
                group = k;
            else if (t.word == QLatin1String("having"))
                having = k;
            else if (t.word == QLatin1String("order") && k + 1 < n && peekWordAt(k + 1, "by") && !order)
                order = k;
            if (t.word == QLatin1String("union") || t.word == QLatin1String("intersect")
                     || t.word == QLatin1String("minus") || t.word == QLatin1String("order")
                     || t.word == QLatin1String("fetch") || t.word == QLatin1String("offset")
                     || (t.word == QLatin1String("for") && k + 1 < n && peekWordAt(k + 1, "update"))) {
                end = k;
                break;
            }
        }
        if (!from)
            continue;
        size_t listStart = s + 1;
        if (peekWordAt(listStart, "distinct") || peekWordAt(listStart, "unique") || peekWordAt(listStart, "all"))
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
                if (peekWordAt(a, "rollup") || peekWordAt(a, "cube") || peekWordAt(a, "grouping"))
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
        // The terms of the order by of this select alone (not of a set operation it ends), without
        // their asc, desc and nulls; a position or a name of the select list needs no check.
        std::vector<Item> orderTerms;
        const bool setBranch = s > 0
            && (peekWordAt(s - 1, "union") || peekWordAt(s - 1, "all") || peekWordAt(s - 1, "intersect")
                || peekWordAt(s - 1, "minus"));
        if (order && !setBranch) {
            size_t orderEnd = order + 2;
            for (; orderEnd < n; ++orderEnd) {
                const Token& t = m_t[orderEnd];
                if (t.kind == Tk::LParen) {
                    orderEnd = closeOf(orderEnd);
                    continue;
                }
                if (t.kind == Tk::RParen || t.kind == Tk::End || peekWordAt(orderEnd, "fetch")
                    || peekWordAt(orderEnd, "offset") || peekWordAt(orderEnd, "for"))
                    break;
            }
            for (auto [a, b] : split(order + 2, orderEnd)) {
                if (peekWordAt(b - 1, "first") || peekWordAt(b - 1, "last"))
                    b -= 2;
                if (peekWordAt(b - 1, "asc") || peekWordAt(b - 1, "desc"))
                    --b;
                if (b == a + 1 && m_t[a].kind == Tk::Number)
                    continue;
                if (b == a + 1 && isWordToken(m_t[a])) {
                    const QString name = nameOf(m_t[a]);
                    bool selected = false;
                    for (const Item& item : items)
                        selected = selected || item.alias == name;
                    if (selected)
                        continue;
                }
                orderTerms.push_back(normalise(a, b, false));
            }
        }
        auto isStar = [](const Item& item) {
            return !item.tokens.empty() && item.tokens.back().text == QLatin1String("*")
                && (item.tokens.size() == 1 || (item.tokens.size() == 3 && item.tokens[1].text == QLatin1String(".")));
        };
        // A DISTINCT select is ordered by what it selects.
        const bool distinct = peekWordAt(s + 1, "distinct") || peekWordAt(s + 1, "unique");
        if (distinct && std::none_of(items.begin(), items.end(), isStar)) {
            for (const Item& term : orderTerms) {
                bool selected = false;
                for (const Item& item : items) {
                    if (item.tokens.size() != term.tokens.size())
                        continue;
                    bool same = true;
                    for (size_t q = 0; q < item.tokens.size() && same; ++q)
                        same = item.tokens[q].text == term.tokens[q].text;
                    selected = selected || same;
                }
                if (!selected)
                    refuse(1791, QStringLiteral("ORA-01791: not a SELECTed expression (a DISTINCT select is ordered "
                                                "by what it selects)"));
            }
        }
        if (!group && !anyAggregate && !having)
            continue;
        if (having && !group && !anyAggregate)
            m_havingAlone.insert(s);
        auto checkCovered = [&](Item& item, bool ordering) {
            if (item.skip)
                return;
            if (isStar(item))
                refuse(979, QStringLiteral("ORA-00979: not a GROUP BY expression (*)"));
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
                if (group || ordering || !anyAggregate)
                    refuse(979, QStringLiteral("ORA-00979: not a GROUP BY expression (%1 is neither grouped nor "
                                               "inside an aggregate%2)")
                                    .arg(t.text.toUpper(), ordering ? QStringLiteral(", in ORDER BY") : QString()));
                refuse(937, QStringLiteral("ORA-00937: not a single-group group function (%1 beside an aggregate "
                                           "without GROUP BY)")
                                .arg(t.text.toUpper()));
            }
        };
        for (Item& item : items)
            checkCovered(item, false);
        for (Item& term : orderTerms)
            checkCovered(term, true);
    }
}

} // namespace OracleSqlite::translation
