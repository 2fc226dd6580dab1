#include "sqlbuilder.h"

SqlBuilder& SqlBuilder::append(const QString& text)
{
    if (m_lines.isEmpty())
        m_lines << text;
    else
        m_lines.last() += text;
    return *this;
}

QString SqlBuilder::bind(const QVariant& value)
{
    const QString name = QStringLiteral(":p%1").arg(m_binds.size() + 1);
    QVariant v = value;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant(QMetaType(QMetaType::QString));
    m_binds.append({name, v});
    return name;
}

QString SqlBuilder::bindList(const QStringList& values)
{
    if (values.isEmpty())
        return QStringLiteral("null");
    QStringList names;
    names.reserve(values.size());
    for (const auto& v : values)
        names << bind(v);
    return names.join(QLatin1Char(','));
}

// An empty value must give "%%" (match all) on both engines: Oracle ignores a NULL operand of ||,
// SQLite does not, so the operand is wrapped.
QString SqlBuilder::nvlBind(const QString& value)
{
    return QStringLiteral("nvl(") + bind(value) + QStringLiteral(",'')");
}

QString SqlBuilder::like(const QString& value)
{
    return QStringLiteral("'%' || ") + nvlBind(value) + QStringLiteral(" || '%'");
}

QString SqlBuilder::likeSuffix(const QString& value)
{
    return QStringLiteral("'%' || ") + nvlBind(value);
}

QString SqlBuilder::likePrefix(const QString& value)
{
    return nvlBind(value) + QStringLiteral(" || '%'");
}

SqlBuilder SqlBuilder::positional(const QString& sql, const QVariantList& values)
{
    SqlBuilder q;
    QString text;
    int n = 0;
    bool inText = false;
    for (QChar c : sql) {
        if (c == QLatin1Char('\''))
            inText = !inText;
        if (c == QLatin1Char('?') && !inText)
            text += q.bind(values.value(n++));
        else
            text += c;
    }
    q.m_lines << text;
    return q;
}
