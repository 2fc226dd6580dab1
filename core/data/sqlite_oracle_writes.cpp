// Values written into columns as the server converts them by the catalog's declared types: the
// one routine every value of insert ... values, of an insert's query and of update ... set goes
// through.
#include "sqlite_oracle_translate.h"

#include <QRegularExpression>

namespace OracleSqlite::translation {

QString writtenAs(const ColumnInfo& column, const QString& value)
{
    static const QRegularExpression textLiteral(QStringLiteral("^'([^']|'')*'$"));
    static const QRegularExpression numberLiteral(
        QStringLiteral("^[+-]?\\s*(\\d+|_ora_num\\('[0-9.eE+-]+'\\))$"));
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return v;
    switch (column.kind) {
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

} // namespace OracleSqlite::translation
