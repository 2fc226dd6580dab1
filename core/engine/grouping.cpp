// Oracle's rules for grouped selects, on the tree whose names the check resolved: every value of
// the select list, of HAVING, of an analytic function's window and of ORDER BY is grouped, an
// aggregate, or built of those (ORA-00979; ORA-00937 beside an aggregate without GROUP BY); no
// aggregate in WHERE, ON or GROUP BY (ORA-00934) and no analytic function there (ORA-30483); an
// aggregate of aggregates only with GROUP BY (ORA-00978) and no deeper (ORA-00935); a DISTINCT
// select ordered by what it selects (ORA-01791). A select alias in GROUP BY or HAVING is no name
// there: the check of names refuses it (ORA-00904).
#include "translate.h"

namespace OracleSqlite::translation {

bool isAggregateCall(const Reading& r, int i)
{
    const Node& n = r.at(i);
    return n.kind == K::Call && r.kidOf(i, K::Window) < 0 && isFunctionOfUse(r.token(n.tok).word, FunctionUse::Aggregate);
}

namespace {

class Grouping {
public:
    Grouping(const Reading& r, Findings& f) : m_r(r), m_f(f) {}

    void run()
    {
        for (int i = 0; i < int(m_r.nodes.size()); ++i) {
            if (m_r.at(i).kind != K::Query)
                continue;
            const int order = m_r.kidOf(i, K::OrderBy);
            for (int k : m_r.at(i).kids) {
                const K kind = m_r.at(k).kind;
                if (kind == K::Select)
                    select(k, order);
                else if (kind == K::SetOp)
                    setOperation(k);
            }
        }
        outerAggregatesWithin();
        valuesOfOneRow();
    }

private:
    // A subquery holding an aggregate of a select around it: SQLite counts the aggregate that
    // select's only through subqueries written as values in parentheses, so one that gives one
    // value or row is written so (it gives one row: an aggregate select without GROUP BY); the
    // engine refuses one that could give more, and one that is a term of a set operation.
    void outerAggregatesWithin()
    {
        for (int i = 0; i < int(m_r.nodes.size()); ++i) {
            const Node& n = at(i);
            if (n.kind != K::Subquery || n.use == Use::Set)
                continue;
            bool holds = false;
            m_r.walk(i, [&](int k) {
                holds = holds || m_f.at(k).outerAggregate;
                return !holds;
            });
            if (!holds)
                continue;
            const int q = n.kids.front();
            const int s = at(q).kind == K::Query ? at(q).kids.front() : -1;
            const bool oneRow = n.use != Use::Term && s >= 0 && at(s).kind == K::Select && at(q).kids.size() == 1
                && m_r.kidOf(s, K::GroupBy) < 0 && !m_f.at(s).ofAggregates
                && std::any_of(at(s).kids.begin(), at(s).kids.end(), [&](int k) {
                       bool aggregate = false;
                       if (at(k).kind == K::Item)
                           values(at(k).kids.front(), [&](int v) {
                               aggregate = aggregate || (isAggregateCall(m_r, v) && !m_f.at(v).outerAggregate);
                               return !aggregate;
                           });
                       return aggregate;
                   });
            if (!oneRow)
                unsupported(QStringLiteral("an aggregate of a select around a subquery that may give more than one row "
                                           "(aggregate the subquery's rows, or join)"));
            m_f.at(i).oneRowAsWritten = true;
        }
    }

    // How a subquery used as one value gives its one row: an aggregate select without group by,
    // and a select from dual alone, give one row as written; a plain select of one item over rows is counted as one group
    // (group by null having ...), which keeps its item a column for comparisons and spends no
    // level of SQLite's parser; any other is read through a query around it (the rewrite's).
    void valuesOfOneRow()
    {
        for (int i = 0; i < int(m_r.nodes.size()); ++i) {
            const Node& n = at(i);
            if (n.kind != K::Subquery || n.use != Use::Value || m_f.at(i).oneRowAsWritten)
                continue;
            const int q = n.kids.front();
            if (at(q).kind != K::Query || at(q).kids.size() != 1 || at(at(q).kids.front()).kind != K::Select)
                continue;
            const int s = at(q).kids.front();
            if (m_r.kidOf(s, K::GroupBy) >= 0 || m_f.at(s).ofAggregates)
                continue;
            int items = 0;
            bool aggregate = m_r.kidOf(s, K::Having) >= 0, window = false, star = false;
            for (int k : at(s).kids) {
                if (at(k).kind != K::Item)
                    continue;
                ++items;
                star = star || at(at(k).kids.front()).kind == K::Star;
                values(at(k).kids.front(), [&](int v) {
                    aggregate = aggregate || (isAggregateCall(m_r, v) && !m_f.at(v).outerAggregate);
                    window = window || (at(v).kind == K::Call && m_r.kidOf(v, K::Window) >= 0);
                    return true;
                });
            }
            if (window || items != 1 || star)
                continue;
            if (aggregate || fromDualAlone(s))
                m_f.at(i).oneRowAsWritten = true;
            else if (at(s).word < 0)
                m_f.at(i).rowsCounted = true;
        }
    }

    // A select from dual alone gives one row at most.
    bool fromDualAlone(int s) const
    {
        const int from = m_r.kidOf(s, K::From);
        if (from < 0 || at(from).kids.size() != 1)
            return false;
        const Node& t = at(at(from).kids.front());
        return t.kind == K::Table && t.kids.empty() && t.tok == t.b && m_r.token(t.tok).kind == Tk::Word
            && m_r.token(t.tok).word == QLatin1String("dual");
    }

    const Reading& m_r;
    Findings& m_f;
    // The select being checked and what it groups by.
    int m_select = -1;
    std::vector<int> m_groups;
    bool m_grouped = false, m_anyAggregate = false;

    const Node& at(int i) const { return m_r.at(i); }
    const Found& found(int i) const { return m_f.at(i); }

    void setOperation(int s)
    {
        for (int k : at(s).kids) {
            if (at(k).kind == K::Select)
                select(k, -1);
            else if (at(k).kind == K::SetOp)
                setOperation(k);
        }
    }

    static int skipParens(const Reading& r, int i)
    {
        while (r.at(i).kind == K::Paren)
            i = r.at(i).kids.front();
        return i;
    }

    // Whether a chain of one operator is written as an additive one (+ -), a product (* /) or ||.
    int chainClass(int i) const
    {
        const Node& n = at(i);
        if (n.kind == K::Concat)
            return 3;
        if (n.kind != K::Arith)
            return 0;
        const QString& op = m_r.token(n.tok).raw;
        return op == QLatin1String("*") || op == QLatin1String("/") ? 2 : 1;
    }

    // The terms of a chain as the server reads it: a first term that is a chain of the same class
    // in parentheses stands for its own terms ((a + 1) + 1 is a + 1 + 1), each term after the
    // first with the operator before it.
    void chainTerms(int i, std::vector<std::pair<int, QString>>& terms) const
    {
        const Node& n = at(i);
        for (size_t k = 0; k < n.kids.size(); ++k) {
            const int kid = n.kids[k];
            const int inner = skipParens(m_r, kid);
            if (k == 0 && at(inner).kind == n.kind && chainClass(inner) == chainClass(i))
                chainTerms(inner, terms);
            else
                terms.emplace_back(kid, k == 0 ? QString() : n.kind == K::Arith ? m_r.operatorBefore(i, k).raw : QString());
        }
    }

    // Whether the first terms of chain p are the terms of chain q, with the same operators.
    bool sameTerms(const std::vector<std::pair<int, QString>>& p, const std::vector<std::pair<int, QString>>& q) const
    {
        for (size_t k = 0; k < q.size(); ++k)
            if ((k > 0 && p[k].second != q[k].second) || !same(p[k].first, q[k].first))
                return false;
        return true;
    }

    // Whether two values are the same expression (a column by what it names).
    bool same(int a, int b) const
    {
        a = skipParens(m_r, a);
        b = skipParens(m_r, b);
        const Node& x = at(a);
        const Node& y = at(b);
        if (x.kind == y.kind && chainClass(a) != 0 && chainClass(a) == chainClass(b)) {
            std::vector<std::pair<int, QString>> p, q;
            chainTerms(a, p);
            chainTerms(b, q);
            return p.size() == q.size() && sameTerms(p, q);
        }
        if (x.kind != y.kind || x.kids.size() != y.kids.size() || x.kind == K::Subquery)
            return false;
        switch (x.kind) {
        case K::Column:
        {
            const Found& fx = found(a);
            const Found& fy = found(b);
            if (fx.source >= 0 && fy.source >= 0 && fx.source != fy.source)
                return false;
            return fx.key == fy.key;
        }
        case K::Text:
        case K::Number:
        case K::Bind:
        case K::Pseudo:
        case K::Nextval:
            return m_r.token(x.tok).raw == m_r.token(y.tok).raw;
        case K::Call:
        case K::Arith:
        case K::Compare:
        case K::Sign:
        case K::Cast:
        case K::TrimFrom:
        case K::Extract:
        case K::IntervalLit:
            if ((x.tok >= 0) != (y.tok >= 0) || (x.tok >= 0 && m_r.token(x.tok).word != m_r.token(y.tok).word)
                || (x.tok >= 0 && m_r.token(x.tok).raw != m_r.token(y.tok).raw && x.kind != K::Call)
                || (x.word >= 0) != (y.word >= 0) || (x.word >= 0 && m_r.token(x.word).word != m_r.token(y.word).word)
                || x.flag != y.flag)
                return false;
            break;
        default:
            break;
        }
        for (size_t k = 0; k < x.kids.size(); ++k) {
            if (!same(x.kids[k], y.kids[k]))
                return false;
            if (x.kind == K::Arith && k > 0 && m_r.operatorBefore(a, k).raw != m_r.operatorBefore(b, k).raw)
                return false;
        }
        return true;
    }

    // Visits the values of node i that belong to the select (not those of its subqueries).
    template <class F>
    void values(int i, F&& f) const
    {
        m_r.walk(i, [&](int k) { return at(k).kind != K::Subquery && f(k); });
    }

    // The select whose columns an aggregate's arguments name, when they name columns of one
    // select only; -1 for another.
    int ownerOf(int call) const
    {
        int owner = -1;
        bool named = false;
        for (int a : at(call).kids)
            values(a, [&](int k) {
                if (at(k).kind != K::Column)
                    return true;
                const int src = found(k).source;
                const int select = src >= 0 ? m_f.sourceSelect[size_t(src)] : -1;
                owner = !named || owner == select ? select : -1;
                named = true;
                return true;
            });
        return owner;
    }
    // An aggregate of a select around the one being checked (max(d.k) in a subquery of a select
    // of d): one value for the select it stands in.
    bool outerAggregate(int k) const
    {
        if (!isAggregateCall(m_r, k))
            return false;
        const int owner = ownerOf(k);
        return owner >= 0 && owner != m_select;
    }

    // Aggregates and analytic functions where the server allows neither, an aggregate of this
    // select in a subquery there among them.
    void refuseGroupFunctions(int i) const
    {
        values(i, [&](int k) {
            if (outerAggregate(k))
                return false;
            if (isAggregateCall(m_r, k))
                refuse(934, QStringLiteral("ORA-00934: group function is not allowed here"));
            if (at(k).kind == K::Call && m_r.kidOf(k, K::Window) >= 0)
                refuse(30483, QStringLiteral("ORA-30483: window functions are not allowed here"));
            return true;
        });
        m_r.walk(i, [&](int k) {
            if (at(k).kind != K::Subquery)
                return true;
            m_r.walk(k, [&](int v) {
                if (isAggregateCall(m_r, v) && ownerOf(v) == m_select)
                    refuse(934, QStringLiteral("ORA-00934: group function is not allowed here"));
                return true;
            });
            return false;
        });
    }

    // How deep aggregates stand in one another below node i (0: none).
    int aggregateDepth(int i) const
    {
        if (at(i).kind == K::Subquery || outerAggregate(i))
            return 0;
        int deepest = 0;
        for (int k : at(i).kids)
            if (at(k).kind != K::Subquery)
                deepest = std::max(deepest, aggregateDepth(k));
        return deepest + (isAggregateCall(m_r, i) ? 1 : 0);
    }

    bool covered(int i) const
    {
        for (int g : m_groups)
            if (same(i, g))
                return true;
        return false;
    }

    enum Place { InList, InHaving, InOrder };

    [[noreturn]] void notGrouped(int column, Place place) const
    {
        const Token& t = m_r.token(at(column).tok);
        const QString name = t.kind == Tk::Quoted ? t.word : t.raw.toUpper();
        if (m_grouped || place != InList || !m_anyAggregate)
            refuse(979, QStringLiteral("ORA-00979: not a GROUP BY expression (%1 is neither grouped nor inside an "
                                       "aggregate%2)")
                            .arg(name, place == InOrder    ? QStringLiteral(", in ORDER BY")
                                       : place == InHaving ? QStringLiteral(", in HAVING")
                                                           : QString()));
        refuse(937, QStringLiteral("ORA-00937: not a single-group group function (%1 beside an aggregate without "
                                   "GROUP BY)")
                        .arg(name));
    }

    // A chain whose first terms are a grouped chain (a + 1 + 1 grouped by a + 1: the server
    // reads it as (a + 1) + 1): true, the terms after them checked.
    bool groupedFirstTerms(int i, Place place, bool outer) const
    {
        if (chainClass(i) == 0)
            return false;
        std::vector<std::pair<int, QString>> p;
        chainTerms(i, p);
        for (int g : m_groups) {
            g = skipParens(m_r, g);
            if (at(g).kind != at(i).kind || chainClass(g) != chainClass(i))
                continue;
            std::vector<std::pair<int, QString>> q;
            chainTerms(g, q);
            if (q.size() >= p.size() || !sameTerms(p, q))
                continue;
            for (size_t k = q.size(); k < p.size(); ++k)
                check(p[k].first, place, outer);
            return true;
        }
        return false;
    }

    // A value of a grouped select: grouped, an aggregate, or built of those. `outer`: inside an
    // aggregate of aggregates, outside its inner aggregates.
    void check(int i, Place place, bool outer = false) const
    {
        if (covered(i) || groupedFirstTerms(i, place, outer))
            return;
        const Node& n = at(i);
        switch (n.kind) {
        case K::Call:
            if (outerAggregate(i))
                return; // an aggregate of a query around this one: one value for the select
            if (isAggregateCall(m_r, i)) {
                if (!outer && aggregateDepth(i) > 1)
                    for (int k : n.kids)
                        check(k, place, true);
                return;
            }
            break;
        case K::Column:
            if (found(i).source >= 0 && m_f.sourceSelect[size_t(found(i).source)] != m_select)
                return; // a column of a query around this one: one value for the select
            notGrouped(i, place);
        case K::Star:
            refuse(979, QStringLiteral("ORA-00979: not a GROUP BY expression (*)"));
        case K::Subquery:
            // Its columns of this select are grouped or inside an aggregate of this select.
            m_r.walk(i, [&](int k) {
                if (isAggregateCall(m_r, k) && ownerOf(k) == m_select)
                    return false;
                if (at(k).kind == K::Column && found(k).source >= 0 && m_f.sourceSelect[size_t(found(k).source)] == m_select
                    && !covered(k))
                    notGrouped(k, place);
                return true;
            });
            return;
        default:
            break;
        }
        for (int k : n.kids)
            check(at(k).kind == K::Term ? at(k).kids.front() : k, place, outer);
    }

    void select(int s, int orderBy)
    {
        m_select = s;
        m_groups.clear();
        const Node& n = at(s);
        // Aggregates of a select around this one, written as values of that select's groups.
        for (int k : n.kids)
            values(k, [&](int v) {
                if (!outerAggregate(v))
                    return true;
                m_f.at(v).outerAggregate = true;
                return false;
            });
        std::vector<int> items;
        int having = -1;
        for (int k : n.kids) {
            switch (at(k).kind) {
            case K::Item:
                items.push_back(at(k).kids.front());
                break;
            case K::GroupBy:
                m_groups = at(k).kids;
                for (int g : m_groups)
                    refuseGroupFunctions(g);
                break;
            case K::Having:
                having = at(k).kids.front();
                values(having, [&](int v) {
                    if (at(v).kind == K::Call && m_r.kidOf(v, K::Window) >= 0)
                        refuse(30483, QStringLiteral("ORA-30483: window functions are not allowed here"));
                    return true;
                });
                break;
            case K::Where:
            case K::From:
                refuseGroupFunctions(k);
                break;
            default:
                break;
            }
        }
        m_grouped = std::any_of(n.kids.begin(), n.kids.end(), [&](int k) { return at(k).kind == K::GroupBy; });
        int depth = 0;
        for (int v : items)
            depth = std::max(depth, aggregateDepth(v));
        if (having >= 0)
            depth = std::max(depth, aggregateDepth(having));
        m_anyAggregate = std::any_of(items.begin(), items.end(), [&](int v) { return aggregateDepth(v) > 0; });
        // The order by terms of this select, without positions and the select list's names.
        std::vector<int> terms;
        if (orderBy >= 0) {
            for (int t : at(orderBy).kids) {
                const int v = at(t).kids.front();
                if (at(v).kind == K::Number)
                    continue;
                bool alias = false;
                if (at(v).kind == K::Column && found(v).source < 0 && at(v).e - at(v).b == 1)
                    for (int k : n.kids)
                        alias = alias || (at(k).kind == K::Item && at(k).alias >= 0 && nameKey(m_r.token(at(k).alias)) == found(v).key);
                if (!alias)
                    terms.push_back(v);
            }
        }
        const bool star = std::any_of(items.begin(), items.end(), [&](int v) { return at(v).kind == K::Star; });
        // A DISTINCT select is ordered by what it selects.
        if (n.word >= 0 && m_r.token(n.word).word != QLatin1String("all") && !star) {
            for (int t : terms)
                if (std::none_of(items.begin(), items.end(), [&](int v) { return same(v, t); }))
                    refuse(1791, QStringLiteral("ORA-01791: not a SELECTed expression (a DISTINCT select is ordered by "
                                                "what it selects)"));
        }
        if (!m_grouped && !m_anyAggregate && having < 0)
            return;
        if (depth > 2)
            refuse(935, QStringLiteral("ORA-00935: group function is nested too deeply"));
        if (depth == 2) {
            if (!m_grouped)
                refuse(978, QStringLiteral("ORA-00978: nested group function without GROUP BY"));
            // One row of aggregates over the groups: nothing of a group stands beside them.
            for (int v : items)
                values(v, [&](int k) {
                    const bool column = at(k).kind == K::Column && found(k).source >= 0
                        && m_f.sourceSelect[size_t(found(k).source)] == s;
                    if (column || (isAggregateCall(m_r, k) && aggregateDepth(k) < 2))
                        refuse(937, QStringLiteral("ORA-00937: not a single-group group function (%1 beside aggregates "
                                                   "of aggregates)")
                                        .arg(m_r.token(at(k).tok).raw.toUpper()));
                    return !isAggregateCall(m_r, k);
                });
            if (!terms.empty())
                unsupported(QStringLiteral("order by beside aggregates of aggregates (order by the place of the item)"));
            m_f.at(s).ofAggregates = true;
        }
        if (having >= 0 && !m_grouped && !m_anyAggregate && !items.empty())
            m_f.at(at(s).kids.front()).groupValue = true;
        for (int v : items)
            check(v, InList);
        if (having >= 0)
            check(having, InHaving);
        for (int t : terms)
            check(t, InOrder);
    }
};

} // namespace

void checkGrouping(const Reading& r, Findings& f) { Grouping(r, f).run(); }

} // namespace OracleSqlite::translation
