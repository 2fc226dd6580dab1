// Values written into columns as the server converts them by the catalog's declared types: the
// values of insert ... values, of an insert's query and of update ... set, each wrapped in the
// engine's one routine for them (sqlite_oracle_column.cpp).
#include "sqlite_oracle_translate.h"

#include <QRegularExpression>

namespace OracleSqlite::translation {

namespace {

// The column's type as _ora_insert and _ora_update read it: "char(3)", "varchar2(40)", "varchar2",
// "number(15,2)", "number", "date" or "", then " not null".
QString columnType(const ColumnInfo& c)
{
    QString t;
    switch (c.kind) {
    case ColumnKind::Char:
        t = QStringLiteral("char(%1)").arg(c.width);
        break;
    case ColumnKind::Text:
        t = c.width > 0 ? QStringLiteral("varchar2(%1)").arg(c.width) : QStringLiteral("varchar2");
        break;
    case ColumnKind::Number:
        t = c.precision > 0 ? QStringLiteral("number(%1,%2)").arg(c.precision).arg(c.scale) : QStringLiteral("number");
        break;
    case ColumnKind::Date:
        t = QStringLiteral("date");
        break;
    case ColumnKind::Unknown:
        break;
    }
    if (c.notNull)
        t += QStringLiteral(" not null");
    return t;
}

} // namespace

QString writtenAs(const ColumnInfo& column, const QString& value, bool update)
{
    const QString v = value.trimmed();
    if (column.name.isEmpty() || (!column.notNull && (column.kind == ColumnKind::Unknown
                                                      || v.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)))
        return v;
    return QStringLiteral("%1(%2, '%3', %4)")
        .arg(update ? QStringLiteral("_ora_update") : QStringLiteral("_ora_insert"), v, columnType(column), literalOf(column.name));
}

QList<ColumnInfo> Translator::setColumnsAt(size_t eq) const
{
    if (!m_cat || m_writeTable.isEmpty() || eq == 0)
        return {};
    const QHash<QString, ColumnInfo> columns = m_cat->tables.value(m_writeTable);
    if (isWordToken(m_t[eq - 1]))
        return {columns.value(nameOf(m_t[eq - 1]))};
    // (<column>, <column>, ...) =, a column perhaps after its table's alias
    QList<ColumnInfo> row;
    bool qualifier = false;
    for (size_t k = eq - 1; k-- > 0;) {
        const Token& t = m_t[k];
        if (t.kind == Tk::LParen)
            return row;
        if (isWordToken(t) && !qualifier)
            row.prepend(columns.value(nameOf(t)));
        else if (t.kind != Tk::Comma && t.raw != QLatin1String(".") && !isWordToken(t))
            break;
        qualifier = t.raw == QLatin1String(".");
    }
    return {};
}

QString Translator::writtenSet(const QList<ColumnInfo>& columns, const QString& value)
{
    if (columns.size() == 1)
        return writtenAs(columns.first(), value, true);
    const QString v = value.trimmed();
    if (columns.isEmpty() || !v.startsWith(QLatin1Char('(')))
        return v;
    // A row of values from a query: its row, named v1, v2, ..., converted by a select around it.
    QStringList names, cells;
    bool converts = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        names << QStringLiteral("v%1").arg(i + 1);
        cells << writtenAs(columns[i], names.last(), true);
        converts = converts || cells.last() != names.last();
    }
    if (!converts)
        return v;
    return QStringLiteral("(with _ora_row(%1) as (select * from %2) select %3 from _ora_row)")
        .arg(names.join(QStringLiteral(", ")), v, cells.join(QStringLiteral(", ")));
}

void Translator::scanInsert()
{
    if (!m_cat)
        return;
    const bool insert = peekWordAt(0, "insert") && peekWordAt(1, "into");
    if (!insert && !peekWordAt(0, "update"))
        return;
    size_t j = insert ? 2 : 1;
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
    m_writeTable = table;
    if (!insert)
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
        const ColumnInfo column = columns->value(c);
        converts = converts || column.kind != ColumnKind::Unknown || column.notNull;
        m_insertColumns << column;
    }
    // A column the server needs a value for that the insert leaves out is written as NULL, which
    // the server refuses; SQLite would make up a key or take NULL into a key of text.
    for (const QString& c : m_cat->columnOrder.value(table)) {
        const ColumnInfo column = columns->value(c);
        if (column.notNull && !column.hasDefault && !written.contains(c))
            m_insertOmitted << c;
    }
    if (converts || !m_insertOmitted.isEmpty())
        m_insertRest = j;
}

QString Translator::convertInserted(const QString& out) const
{
    QString head = out.left(m_insertRestAt).trimmed();
    const QString rest = out.mid(m_insertRestAt).trimmed();
    // The columns left out that the server needs (an insert that leaves one out names its
    // columns), each written as NULL after the others: where every row has its values, as a row
    // of too many or too few is the server's error first.
    QStringList omitted;
    for (const QString& c : m_insertOmitted)
        omitted << writtenAs(m_cat->tables.value(m_writeTable).value(c), QStringLiteral("null"), false);
    auto nameOmitted = [&] {
        if (!omitted.isEmpty() && head.endsWith(QLatin1Char(')')))
            head.insert(head.size() - 1, QStringLiteral(", \"") + m_insertOmitted.join(QStringLiteral("\", \"")) + QLatin1Char('"'));
    };
    static const QRegularExpression values(QStringLiteral("^values\\s"), QRegularExpression::CaseInsensitiveOption);
    if (values.match(rest).hasMatch()) {
        // Each row of values: every value converted in its place.
        QList<QStringList> rows;
        bool full = true;
        for (const QString& row : splitArguments(rest.mid(6).trimmed())) {
            if (!row.startsWith(QLatin1Char('(')) || !row.endsWith(QLatin1Char(')')))
                return out;
            QStringList cells = splitArguments(row.mid(1, row.size() - 2));
            full = full && cells.size() == m_insertColumns.size();
            for (qsizetype i = 0; i < cells.size() && i < m_insertColumns.size(); ++i)
                cells[i] = writtenAs(m_insertColumns[i], cells[i], false);
            rows << cells;
        }
        QStringList written;
        for (QStringList& cells : rows) {
            if (full)
                cells << omitted;
            written << QLatin1Char('(') + cells.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (full)
            nameOmitted();
        return head + QStringLiteral(" values ") + written.join(QStringLiteral(", "));
    }
    // A query: its rows, named v1, v2, ..., converted by a select around it.
    QStringList names, cells;
    for (qsizetype i = 0; i < m_insertColumns.size(); ++i) {
        names << QStringLiteral("v%1").arg(i + 1);
        cells << writtenAs(m_insertColumns[i], names.last(), false);
    }
    cells << omitted;
    nameOmitted();
    return head + QStringLiteral(" with _ora_values(%1) as (%2) select %3 from _ora_values")
                      .arg(names.join(QStringLiteral(", ")), rest, cells.join(QStringLiteral(", ")));
}

} // namespace OracleSqlite::translation
