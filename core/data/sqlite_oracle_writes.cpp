// Values written into columns as the server converts them by the catalog's declared types: the
// values of insert ... values, of an insert's query and of update ... set.
#include "sqlite_oracle_translate.h"

#include <QRegularExpression>

namespace OracleSqlite::translation {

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

void Translator::scanInsert()
{
    if (!m_cat || !peekWordAt(0, "insert") || !peekWordAt(1, "into"))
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
    if (j < m_t.size() && m_t[j].kind == Tk::LParen && !peekWordAt(j + 1, "select") && !peekWordAt(j + 1, "with")) {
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
    if (!(peekWordAt(j, "values") || peekWordAt(j, "select") || peekWordAt(j, "with") || (j < m_t.size() && m_t[j].kind == Tk::LParen)))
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

} // namespace OracleSqlite::translation
