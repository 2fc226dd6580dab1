// Values written into columns as the server converts them by the catalog's declared types: the
// one routine every value of insert ... values, of an insert's query and of update ... set goes
// through, a call of the engine's _ora_insert or _ora_update (column.cpp).
#include "translate.h"

namespace OracleSqlite::translation {

namespace {

// The column's type as _ora_insert and _ora_update read it: "char(3)", "varchar2(40)", "varchar2",
// "number(15,2)", "number", "date" or "", then " key" for the row's id, then " not null".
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
    if (c.rowKey)
        t += QStringLiteral(" key");
    if (c.notNull)
        t += QStringLiteral(" not null");
    return t;
}

} // namespace

bool convertsInto(const ColumnInfo& column)
{
    return !column.name.isEmpty() && (column.notNull || column.kind != ColumnKind::Unknown);
}

QString writtenAs(const ColumnInfo& column, const QString& value, bool update)
{
    const QString v = value.trimmed();
    if (!convertsInto(column) || (!column.notNull && v.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0))
        return v;
    return QStringLiteral("%1(%2, '%3', %4)")
        .arg(update ? QStringLiteral("_ora_update") : QStringLiteral("_ora_insert"), v, columnType(column),
             literalOf(column.name));
}

QString writtenRow(const std::vector<ColumnInfo>& columns, const QString& rows, bool update, const QStringList& after)
{
    QStringList names, cells;
    bool converts = !after.isEmpty();
    for (size_t c = 0; c < columns.size(); ++c) {
        names << QStringLiteral("v%1").arg(c + 1);
        cells << writtenAs(columns[c], names.last(), update);
        converts = converts || cells.last() != names.last();
    }
    if (!converts)
        return {};
    return QStringLiteral("with _ora_values(%1) as (%2) select %3 from _ora_values")
        .arg(names.join(QStringLiteral(", ")), rows, (cells + after).join(QStringLiteral(", ")));
}

} // namespace OracleSqlite::translation
