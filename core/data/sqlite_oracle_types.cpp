// The kinds of values in a statement: what the catalog's declared types make a column, and the
// two sides of a comparison written as Oracle compares them (blank-padded CHAR, a text converted
// to a number or a date).
#include "sqlite_oracle_translate.h"
#include "textwidth.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace OracleSqlite {

namespace translation {

namespace {

const TypeName kTypeNames[] = {
    {"number", ColumnKind::Number},        {"numeric", ColumnKind::Number},
    {"decimal", ColumnKind::Number},       {"float", ColumnKind::Number},
    {"real", ColumnKind::Number},          {"double", ColumnKind::Number, false, false},
    {"integer", ColumnKind::Number, true}, {"int", ColumnKind::Number, true},
    {"smallint", ColumnKind::Number, true}, {"bigint", ColumnKind::Number, true, false},
    {"char", ColumnKind::Char},            {"nchar", ColumnKind::Char},
    {"varchar2", ColumnKind::Text},        {"nvarchar2", ColumnKind::Text},
    {"varchar", ColumnKind::Text},         {"nvarchar", ColumnKind::Text, false, false},
    {"text", ColumnKind::Text, false, false}, {"clob", ColumnKind::Text},
    {"nclob", ColumnKind::Text},           {"long", ColumnKind::Text},
    {"date", ColumnKind::Date},            {"timestamp", ColumnKind::Date},
};

} // namespace

std::span<const TypeName> typeNames() { return kTypeNames; }

const TypeName* oracleTypeName(const QString& name)
{
    for (const TypeName& t : kTypeNames)
        if (t.oracle && name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

ValueType typeOfColumn(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Number:
        return ValueType::Number;
    case ColumnKind::Char:
    case ColumnKind::Text:
        return ValueType::Text;
    case ColumnKind::Date:
        return ValueType::Date;
    case ColumnKind::Unknown:
        break;
    }
    return ValueType::Unknown;
}

QString literalValue(const QString& raw)
{
    QString v = raw.mid(1, raw.size() - 2);
    v.replace(QStringLiteral("''"), QStringLiteral("'"));
    return v;
}

QString literalOf(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString paddedLiteral(const QString& raw, int width)
{
    QString v = literalValue(raw);
    while (v.endsWith(QLatin1Char(' ')))
        v.chop(1);
    const int bytes = ServerTextWidth(v);
    if (bytes < width)
        v += QString(width - bytes, QLatin1Char(' '));
    return literalOf(v);
}

QString numberFromLiteral(const QString& raw)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)\\s*$"));
    const QRegularExpressionMatch m = number.match(literalValue(raw));
    if (!m.hasMatch())
        refuse(1722, QStringLiteral("ORA-01722: invalid number (the text %1 compared with a number)").arg(raw));
    return m.captured(1);
}

ColumnInfo Translator::resolveColumn(const QStringList& parts) const
{
    if (!m_cat || parts.isEmpty())
        return {};
    const QString column = parts.last();
    auto lookup = [&](const QString& table) -> std::optional<ColumnInfo> {
        const auto t = m_cat->tables.constFind(table);
        if (t == m_cat->tables.constEnd())
            return std::nullopt;
        const auto c = t->constFind(column);
        if (c == t->constEnd())
            return std::nullopt;
        return *c;
    };
    if (parts.size() == 1) {
        if (m_itemAliases.contains(column))
            return {};
        std::optional<ColumnInfo> found;
        for (const QString& table : m_tablesUsed) {
            const auto c = lookup(table);
            if (!c)
                continue;
            if (found && (found->kind != c->kind || found->width != c->width))
                return {};
            found = c;
        }
        return found.value_or(ColumnInfo{});
    }
    const QString qualifier = QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('.'));
    const auto alias = m_tableAliases.constFind(qualifier);
    const QString table = alias != m_tableAliases.constEnd() ? *alias : qualifier;
    if (table.isEmpty())
        return {};
    return lookup(table).value_or(ColumnInfo{});
}

bool Translator::isColumnOfStatement(const QString& name) const
{
    for (const QString& table : m_tablesUsed)
        if (m_cat->tables.value(table).contains(name))
            return true;
    return false;
}

bool Translator::compareSides(Operand& a, Operand& b)
{
    bool leftChanged = false;
    auto toNumber = [](Operand& o) {
        if (o.literal)
            o.text = numberFromLiteral(o.text);
        else
            o.text = QStringLiteral("to_number(") + o.text + QLatin1Char(')');
        o.type = ValueType::Number;
        o.literal = false;
        o.column = {};
        o.changed = true;
    };
    // A DATE meeting a text converts the text by the session's date format.
    auto toDate = [](Operand& o) {
        o.text = QStringLiteral("to_date(%1, 'yyyy-mm-dd hh24:mi:ss')").arg(o.text);
        o.type = ValueType::Date;
        o.column = {};
        o.changed = true;
    };
    // A placeholder meeting a text: as a text it compares as written; bound to a number, the text
    // side is converted.
    auto bindAgainstText = [&](Operand& bind, Operand& text) {
        if (!bind.bind || text.type != ValueType::Text || text.literal)
            return false;
        if (!m_textBinds.contains(bind.text))
            m_textBinds << bind.text;
        if (!m_numberBinds.contains(bind.text))
            return false;
        toNumber(text);
        return true;
    };
    const bool numA = a.type == ValueType::Number, numB = b.type == ValueType::Number;
    if (bindAgainstText(b, a)) {
        leftChanged = true;
    } else if (bindAgainstText(a, b)) {
    } else if (a.type == ValueType::Date && b.type == ValueType::Text && !b.literal) {
        toDate(b);
    } else if (b.type == ValueType::Date && a.type == ValueType::Text && !a.literal) {
        toDate(a);
        leftChanged = true;
    } else if (numA && (b.type == ValueType::Text || b.bind)) {
        toNumber(b);
    } else if (numB && (a.type == ValueType::Text || a.bind)) {
        toNumber(a);
        leftChanged = true;
    } else if (a.column.kind == ColumnKind::Char && b.literal) {
        b.text = paddedLiteral(b.text, a.column.width);
    } else if (a.literal && b.column.kind == ColumnKind::Char) {
        a.text = paddedLiteral(a.text, b.column.width);
        leftChanged = true;
    } else if (a.literal && b.literal) {
        const int width = std::max(ServerTextWidth(literalValue(a.text)), ServerTextWidth(literalValue(b.text)));
        a.text = paddedLiteral(a.text, width);
        b.text = paddedLiteral(b.text, width);
        leftChanged = true;
    } else if (a.column.kind == ColumnKind::Char && b.column.kind == ColumnKind::Char
               && a.column.width != b.column.width) {
        Operand& narrow = a.column.width < b.column.width ? a : b;
        const int width = std::max(a.column.width, b.column.width);
        narrow.text = QStringLiteral("(%1 || '%2')").arg(narrow.text, QString(width - narrow.column.width, QLatin1Char(' ')));
        narrow.column.width = width;
        leftChanged = &narrow == &a;
    }
    return leftChanged;
}

} // namespace translation

const char* const kCatalogQuery =
    "select t.schema, t.name, c.name, c.type, c.\"notnull\", c.pk, c.dflt_value is not null, "
    "(select group_concat(il.name, ' ') from pragma_index_list(t.name, t.schema) il "
    "join pragma_index_info(il.name, t.schema) ii on ii.name = c.name where il.\"unique\" and il.origin = 'c') "
    "from pragma_table_list t join pragma_table_xinfo(t.name, t.schema) c "
    "where t.type in ('table', 'view') and substr(t.name, 1, 7) <> 'sqlite_' "
    "order by case t.schema when 'temp' then 0 when 'main' then 1 else 2 end, t.schema, t.name, c.cid";

ColumnInfo declaredColumn(const QString& declaredType)
{
    static const QRegularExpression charType(QStringLiteral("^\\s*n?char\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString t = declaredType.trimmed().toLower();
    if (const auto m = charType.match(t); m.hasMatch())
        return {ColumnKind::Char, m.captured(1).toInt()};
    auto named = [&](ColumnKind kind, bool wholeOnly, bool prefix) {
        for (const translation::TypeName& n : translation::typeNames())
            if (n.kind == kind && (n.whole || !wholeOnly)
                && (prefix ? t.startsWith(QLatin1String(n.name)) : t == QLatin1String(n.name)))
                return true;
        return false;
    };
    if (named(ColumnKind::Char, false, false))
        return {ColumnKind::Char, 1};
    if (named(ColumnKind::Date, false, true))
        return {ColumnKind::Date, 0};
    static const QRegularExpression digitsType(
        QStringLiteral("^\\s*(?:number|numeric|decimal)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)\\s*$"));
    if (const auto m = digitsType.match(t); m.hasMatch())
        return {ColumnKind::Number, 0, m.captured(1).toInt(), m.captured(2).isEmpty() ? 0 : m.captured(2).toInt()};
    if (named(ColumnKind::Number, true, false))
        return {ColumnKind::Number, 0, 38, 0};
    if (named(ColumnKind::Number, false, true))
        return {ColumnKind::Number, 0};
    static const QRegularExpression varcharType(QStringLiteral("^\\s*n?varchar2?\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"));
    if (const auto m = varcharType.match(t); m.hasMatch())
        return {ColumnKind::Text, m.captured(1).toInt()};
    if (named(ColumnKind::Text, false, true))
        return {ColumnKind::Text, 0};
    return {};
}

void Catalog::add(const QStringList& row)
{
    const QString s = row.value(0).toLower(), tb = row.value(1).toLower(), c = row.value(2).toLower();
    ColumnInfo info = declaredColumn(row.value(3));
    const int keyPlace = row.value(5).toInt();
    info.notNull = row.value(4) == QLatin1String("1") || keyPlace > 0;
    info.hasDefault = row.value(6) == QLatin1String("1");
    const bool ownFile = s != QLatin1String("main") && s != QLatin1String("temp");
    auto serverName = [&](const QStringList& parts) {
        QStringList quoted;
        for (const QString& part : parts)
            quoted << QLatin1Char('"') + part.toUpper() + QLatin1Char('"');
        return quoted.join(QLatin1Char('.'));
    };
    info.name = serverName(ownFile ? QStringList{s, tb, c} : QStringList{tb, c});
    const QString key = s + QLatin1Char('.') + tb;
    tables[key].insert(c, info);
    columnOrder[key] << c;
    // The table's unique keys, by the names the server gives them.
    const QString owner = ownFile ? s.toUpper() + QLatin1Char('.') : QString();
    if (keyPlace > 0) {
        QStringList& pk = m_uniqueKeys[key][owner + tb.toUpper() + QStringLiteral("_PK")];
        while (pk.size() < keyPlace)
            pk << QString();
        pk[keyPlace - 1] = c;
    }
    for (const QString& index : row.value(7).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m_uniqueKeys[key][owner + index.toUpper()] << c;
    // A bare name is the first schema's that has the table (temp, main, then the attached ones).
    auto& bare = tables[tb];
    if (!bare.contains(c) && (bare.isEmpty() || m_bareSchema.value(tb) == s)) {
        bare.insert(c, info);
        columnOrder[tb] << c;
        m_bareSchema.insert(tb, s);
    }
}

QString Catalog::uniqueConstraint(const QString& table, const QStringList& columns) const
{
    QString key = table.toLower();
    if (!key.contains(QLatin1Char('.')))
        key = schemaOf(key) + QLatin1Char('.') + key;
    QStringList wanted;
    for (const QString& c : columns)
        wanted << c.toLower();
    wanted.sort();
    const QHash<QString, QStringList> keys = m_uniqueKeys.value(key);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        QStringList have = it.value();
        have.sort();
        if (have == wanted)
            return it.key();
    }
    return {};
}

Catalog catalogOf(sqlite3* db)
{
    Catalog catalog;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kCatalogQuery, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return catalog;
    }
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        catalog.add(row);
    }
    sqlite3_finalize(st);
    return catalog;
}

} // namespace OracleSqlite
