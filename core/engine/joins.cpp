// The check of (+) outer joins and rownum, on the tree whose names the check resolved: the
// server's refusals (ORA-30563, 25156, 01799, 01719, 01468, 01416) and the engine's (rownum
// where it is not a select list's or a condition rownum <op> n joined by "and"), and how the
// rewrite writes what passes (JoinsFound). The rewrite refuses nothing of these.
#include "translate.h"

#include <cmath>

namespace OracleSqlite::translation {

namespace {

const QString& rownumElsewhere()
{
    static const QString text = QStringLiteral("rownum other than in a select list or in a condition rownum <op> n "
                                               "joined by and (write row_number() over (...))");
    return text;
}

[[noreturn]] void notAllowedHere()
{
    refuse(30563, QStringLiteral("ORA-30563: outer join operator (+) is not allowed here"));
}

[[noreturn]] void outerJoinedToEachOther()
{
    refuse(1416, QStringLiteral("ORA-01416: two tables cannot be outer-joined to each other"));
}

class JoinCheck {
public:
    JoinCheck(const Reading& r, Findings& f) : m_r(r), m_f(f), m_found(f.joins) {}

    void run()
    {
        // The selects whose rows something orders or combines after them: rownum numbers their
        // rows before that.
        for (const Node& n : m_r.nodes) {
            const bool combined = n.kind == K::SetOp;
            const bool ordered = n.kind == K::Query && std::any_of(n.kids.begin(), n.kids.end(), [&](int k) {
                return at(k).kind == K::OrderBy || at(k).kind == K::Limit;
            });
            if (combined || ordered)
                for (int k : n.kids)
                    if (at(k).kind == K::Select)
                        m_followed.insert(k);
        }
        // Each statement and query before what stands within it, as the rewrite meets them.
        m_r.walk(m_r.root, [&](int v) {
            const Node& n = at(v);
            if (n.kind == K::Select && !found(v).ofAggregates) {
                outerJoins(v);
                rownumSelect(v);
            } else if (n.kind == K::Update || n.kind == K::Delete) {
                rownumWrite(v);
            } else if (n.kind == K::Pseudo && isRownum(v) && !m_placedRownum.contains(v)) {
                unsupported(rownumElsewhere());
            } else if (n.kind == K::Column && n.flag && !m_found.outerJoined.contains(v)) {
                notAllowedHere();
            }
            return true;
        });
    }

private:
    const Reading& m_r;
    Findings& m_f;
    JoinsFound& m_found;
    QSet<int> m_followed;      // selects ordered, limited or combined with others after them
    QSet<int> m_placedRownum;  // rownum the rewrite writes (a bound's operand, an item of a select list)

    const Node& at(int i) const { return m_r.at(i); }
    const Found& found(int i) const { return m_f.at(i); }
    const QString& raw(int k) const { return m_r.token(k).raw; }
    bool isRownum(int v) const { return at(v).kind == K::Pseudo && m_r.token(at(v).tok).word == QLatin1String("rownum"); }
    bool marked(int v) const { return at(v).kind == K::Column && at(v).flag; }

    // The conditions joined by "and" at the top of condition c.
    void conjuncts(int c, std::vector<int>& out) const
    {
        if (at(c).kind != K::And) {
            out.push_back(c);
            return;
        }
        for (int k : at(c).kids)
            conjuncts(k, out);
    }

    // The outer joins a select's where clause writes with (+): each table marked (+) joined with
    // "left join ... on" the conditions that mark it, after the tables they name; the server's
    // refusals where it has them.
    void outerJoins(int s)
    {
        const Node& n = at(s);
        int from = -1, where = -1;
        for (int k : n.kids) {
            if (at(k).kind == K::From)
                from = k;
            else if (at(k).kind == K::Where)
                where = k;
        }
        bool any = false;
        for (int k : n.kids)
            m_r.walk(k, [&](int v) {
                if (marked(v)) {
                    any = true;
                    if (k != where)
                        notAllowedHere();
                }
                return at(v).kind != K::Subquery;
            });
        if (!any)
            return;
        for (int t : at(from).kids)
            if (at(t).kind != K::Table)
                refuse(25156, QStringLiteral("ORA-25156: old style outer join (+) cannot be used with ANSI joins"));
        auto tableOf = [&](int column) {
            const int src = found(column).source;
            const int t = src >= 0 && size_t(src) < m_f.sourceTable.size() ? m_f.sourceTable[size_t(src)] : -1;
            return std::find(at(from).kids.begin(), at(from).kids.end(), t) != at(from).kids.end() ? t : -1;
        };
        OuterJoins plan;
        std::vector<int> conditions;
        conjuncts(at(where).kids.front(), conditions);
        QHash<int, QSet<int>> after;  // an outer-joined table -> the tables its conditions name
        for (int c : conditions) {
            int outer = -1;
            QSet<int> named;
            bool conditionMarked = false;
            m_r.walk(c, [&](int v) {
                conditionMarked = conditionMarked || marked(v);
                return !conditionMarked && at(v).kind != K::Subquery;
            });
            m_r.walk(c, [&](int v) {
                const Node& x = at(v);
                if (x.kind == K::Subquery && conditionMarked)
                    refuse(1799, QStringLiteral("ORA-01799: a column may not be outer-joined to a subquery"));
                if (x.kind == K::Subquery)
                    return false;
                const bool hasMark = [&] {
                    bool found = false;
                    m_r.walk(v, [&](int w) {
                        found = found || marked(w);
                        return !found && at(w).kind != K::Subquery;
                    });
                    return found;
                }();
                if (hasMark && (x.kind == K::Or || x.kind == K::In))
                    refuse(1719, QStringLiteral("ORA-01719: outer join operator (+) not allowed in operand of OR or IN"));
                if (x.kind == K::Column) {
                    const int t = tableOf(v);
                    if (x.flag) {
                        if (t < 0)
                            unsupported(QStringLiteral("(+) on a column of a table the engine does not know"));
                        if (outer >= 0 && outer != t)
                            refuse(1468, QStringLiteral("ORA-01468: a predicate may reference only one outer-joined table"));
                        outer = t;
                        m_found.outerJoined.insert(v);
                    } else if (t >= 0) {
                        named.insert(t);
                    }
                }
                return true;
            });
            if (outer < 0)
                continue;
            named.remove(outer);
            after[outer] += named;
            plan.conditions.push_back({c, outer});
        }
        for (auto a = after.constBegin(); a != after.constEnd(); ++a)
            for (int t : a.value())
                if (after.value(t).contains(a.key()))
                    outerJoinedToEachOther();
        // The tables joined within, in their order, then each outer-joined one after the tables
        // its conditions name.
        std::vector<int> placed;
        std::vector<int> waiting;
        for (int t : at(from).kids) {
            if (after.contains(t)) {
                waiting.push_back(t);
            } else {
                placed.push_back(t);
                plan.inner.push_back(t);
            }
        }
        while (!waiting.empty()) {
            const auto next = std::find_if(waiting.begin(), waiting.end(), [&](int t) {
                const QSet<int>& needs = after[t];
                return std::all_of(needs.begin(), needs.end(), [&](int u) {
                    return std::find(placed.begin(), placed.end(), u) != placed.end();
                });
            });
            if (next == waiting.end() || plan.inner.empty())
                outerJoinedToEachOther();
            plan.outer.push_back(*next);
            placed.push_back(*next);
            waiting.erase(next);
        }
        // A select of every column lists them in the order the tables were written.
        const bool moved = !std::equal(placed.begin(), placed.end(), at(from).kids.begin());
        for (int k : n.kids)
            if (moved && at(k).kind == K::Item && at(at(k).kids.front()).kind == K::Star
                && at(at(k).kids.front()).e - at(at(k).kids.front()).b == 1)
                unsupported(QStringLiteral("select * over (+) joins that move a table (name the columns)"));
        plan.from = from;
        m_found.outerJoins.insert(s, plan);
    }

    // How many rows a condition on rownum lets through, as SQLite's limit (rownum <= n, < n, = 1,
    // > n, between, ...: the rows are numbered as they pass, so a first row refused refuses every
    // row); empty when the condition is none such.
    QString rownumBound(int c) const
    {
        const Node& n = at(c);
        auto isBound = [&](int v) { return at(v).kind == K::Number || at(v).kind == K::Bind; };
        if (n.kind == K::Between && !n.negated && n.kids.size() == 3 && isRownum(n.kids[0])
            && at(n.kids[1]).kind == K::Number && at(n.kids[2]).kind == K::Number) {
            const double low = raw(at(n.kids[1]).tok).toDouble();
            const double high = raw(at(n.kids[2]).tok).toDouble();
            return QString::number(low <= 1 && high >= 1 ? qint64(std::floor(high)) : 0);
        }
        if (n.kind != K::Compare || n.word >= 0 || n.kids.size() != 2)
            return {};
        QString op = raw(n.tok);
        int bound;
        if (isRownum(n.kids[0]) && isBound(n.kids[1])) {
            bound = n.kids[1];
        } else if (isRownum(n.kids[1]) && isBound(n.kids[0])) {
            bound = n.kids[0];
            op = op == QLatin1String("<") ? QStringLiteral(">") : op == QLatin1String(">") ? QStringLiteral("<")
                : op == QLatin1String("<=") ? QStringLiteral(">=") : op == QLatin1String(">=") ? QStringLiteral("<=") : op;
        } else {
            return {};
        }
        const bool unequal = op == QLatin1String("<>") || op == QLatin1String("!=") || op == QLatin1String("^=");
        if (at(bound).kind == K::Bind) {
            // A bound value is read as a number as the server reads it: a text that writes one
            // (rownum = '1') is that number, any other text ORA-01722.
            const QString b = QStringLiteral("to_number(%1)").arg(sqliteBindName(raw(at(bound).tok)));
            if (op == QLatin1String("<="))
                return QStringLiteral("max(0, cast(%1 as integer))").arg(b);
            if (op == QLatin1String("<"))
                return QStringLiteral("max(0, case when cast(%1 as integer) = %1 then %1 - 1 else cast(%1 as integer) end)").arg(b);
            if (op == QLatin1String("="))
                return QStringLiteral("case when %1 = 1 then 1 else 0 end").arg(b);
            unsupported(QStringLiteral("rownum %1 a placeholder (write rownum <= :n)").arg(op));
        }
        const double v = raw(at(bound).tok).toDouble();
        const bool whole = v == std::floor(v);
        qint64 rows = -1;  // every row
        if (op == QLatin1String("<="))
            rows = v < 1 ? 0 : qint64(std::floor(v));
        else if (op == QLatin1String("<"))
            rows = v <= 1 ? 0 : qint64(std::ceil(v)) - 1;
        else if (op == QLatin1String("="))
            rows = v == 1 ? 1 : 0;
        else if (op == QLatin1String(">"))
            rows = v < 1 ? -1 : 0;
        else if (op == QLatin1String(">="))
            rows = v <= 1 ? -1 : 0;
        else if (unequal)
            rows = !whole || v < 1 ? -1 : qint64(v) - 1;
        return QString::number(rows);
    }

    // The conditions on rownum joined by "and" at the top of a where clause, each written as 1,
    // and the number of rows they let through as SQLite's limit (empty: every row).
    void rownumLimit(int where, RownumFound& plan)
    {
        std::vector<int> conditions;
        conjuncts(at(where).kids.front(), conditions);
        QStringList limits;
        for (int c : conditions) {
            const QString rows = rownumBound(c);
            if (rows.isEmpty())
                continue;
            if (rows != QLatin1String("-1"))
                limits << rows;
            plan.bounds.push_back(c);
            for (int k : at(c).kids)
                m_placedRownum.insert(k);
        }
        plan.limit = limits.size() > 1 ? QStringLiteral("min(") + limits.join(QStringLiteral(", ")) + QLatin1Char(')')
                                       : limits.value(0);
    }

    // A select that names rownum: its conditions on rownum joined by "and" to its others become
    // a limit on the rows that pass the others, and rownum in its select list the rows' number,
    // both before the select groups, orders or combines them.
    void rownumSelect(int s)
    {
        const Node& n = at(s);
        std::vector<int> uses;
        for (int k : n.kids)
            m_r.walk(k, [&](int v) {
                if (isRownum(v))
                    uses.push_back(v);
                return at(v).kind != K::Subquery;
            });
        if (uses.empty())
            return;
        int from = -1, where = -1;
        bool grouped = n.word >= 0 && m_r.token(n.word).word != QLatin1String("all");
        std::vector<int> items;
        for (int k : n.kids) {
            switch (at(k).kind) {
            case K::From: from = k; break;
            case K::Where: where = k; break;
            case K::GroupBy:
            case K::Having: grouped = true; break;
            case K::Item: items.push_back(k); break;
            default: break;
            }
        }
        for (int it : items)
            m_r.walk(at(it).kids.front(), [&](int v) {
                grouped = grouped || isAggregateCall(m_r, v);
                return at(v).kind != K::Subquery;
            });
        RownumFound plan;
        if (where >= 0)
            rownumLimit(where, plan);
        // rownum in the select list, alone or within an expression (to_char(rownum), rownum + 1).
        for (int it : items)
            m_r.walk(at(it).kids.front(), [&](int v) {
                if (std::find(uses.begin(), uses.end(), v) != uses.end()) {
                    m_placedRownum.insert(v);
                    plan.listed.push_back(v);
                }
                return at(v).kind != K::Subquery;
            });
        for (int u : uses)
            if (!m_placedRownum.contains(u))
                unsupported(rownumElsewhere());
        const bool numbered = !plan.listed.empty();
        if (!grouped && !m_followed.contains(s)) {
            plan.form = RownumFound::Limited;
        } else if (numbered && grouped) {
            unsupported(QStringLiteral("rownum in the select list of a grouped or distinct select"));
        } else if (plan.limit.isEmpty()) {
            plan.form = RownumFound::Numbered;
        } else {
            // Grouped, distinct, ordered or combined after the rows are numbered: the rows of its
            // one table numbered and limited below it.
            if (from < 0 || at(from).kids.size() != 1 || at(at(from).kids.front()).kind != K::Table)
                unsupported(QStringLiteral("rownum in a select of several tables that groups, orders or combines its rows "
                                           "(write fetch first <n> rows only)"));
            plan.form = RownumFound::Below;
            plan.from = from;
            plan.where = where;
        }
        m_found.rownum.insert(s, plan);
    }

    // An update or delete whose where clause limits it by rownum (update ... where ... and rownum
    // <= 3, delete ... where rownum = 1).
    void rownumWrite(int i)
    {
        const Node& n = at(i);
        int table = -1, where = -1;
        for (int k : n.kids) {
            if (at(k).kind == K::Table && table < 0)
                table = k;
            else if (at(k).kind == K::Where)
                where = k;
        }
        if (table < 0 || where < 0)
            return;
        RownumFound plan;
        rownumLimit(where, plan);
        if (plan.bounds.empty())
            return;
        plan.form = plan.limit.isEmpty() ? RownumFound::Limited : RownumFound::Below;
        plan.from = table;
        plan.where = where;
        m_found.rownum.insert(i, plan);
    }
};

} // namespace

void checkJoins(const Reading& r, Findings& f) { JoinCheck(r, f).run(); }

} // namespace OracleSqlite::translation
