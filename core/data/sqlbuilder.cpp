/*
 * Builds a statement as lines of text and, beside them, a list of named values, so that a value
 * reaches the server through its placeholder. The bind methods pass each value through boundValue,
 * add it to m_binds and return the placeholder for the caller to write into a line. The list and
 * LIKE helpers are made of bind calls; the rebind methods change a value and leave the text alone.
 */
#include "sqlbuilder.h"
#include "textwidth.h"

SqlBuilder& SqlBuilder::append(const QString& text)
{
    if (m_lines.isEmpty())
        m_lines << text;
    else
        m_lines.last() += text;
    return *this;
}

namespace {
// An empty text is bound as a NULL text, as the server stores it.
QVariant boundValue(QVariant value)
{
    if (value.typeId() == QMetaType::QString && static_cast<const QString*>(value.constData())->isEmpty())
        value = QVariant(QMetaType(QMetaType::QString));
    return value;
}
}

QString SqlBuilder::bind(const QVariant& value)
{
    // The number is the size of the list plus one, so names given by bindAs count too: after two
    // of them the first bind is :p3.
    const QString name = QStringLiteral(":p") + QString::number(m_binds.size() + 1);
    m_binds.append({name, boundValue(value)});
    return name;
}

void SqlBuilder::rebind(qsizetype index, QVariant value)
{
    if (index >= 0 && index < m_binds.size())
        m_binds[index].second = boundValue(std::move(value));
}

QString SqlBuilder::bindAs(QStringView name, const QVariant& value)
{
    QString placeholder = QStringLiteral(":");
    placeholder += name;
    m_binds.append({placeholder, boundValue(value)});
    return placeholder;
}

void SqlBuilder::rebind(QStringView name, QVariant value)
{
    for (auto& b : m_binds)
        if (QStringView(b.first).sliced(1) == name) {
            b.second = boundValue(std::move(value));
            return;
        }
    bindAs(name, value);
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

QString SqlBuilder::bindPadded(const QString& value, int width, Align align)
{
    const QString v = value.trimmed();
    const int bytes = ServerTextWidth(v);
    // A value as wide as the column or wider gets no blanks, which also keeps the count below from
    // going negative; "AB" at width 12 on the right gets ten blanks in front.
    if (v.isEmpty() || bytes >= width)
        return bind(v);
    const QString blanks(width - bytes, QLatin1Char(' '));
    return bind(align == Align::Left ? v + blanks : blanks + v);
}

QString SqlBuilder::splitList(const QString& column, const QStringList& values, bool negate)
{
    if (values.isEmpty())
        return negate ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
    constexpr qsizetype kMax = 1000;
    QStringList parts;
    // 2500 values give lists of 1000, 1000 and 500. The parts of a negated list are joined with
    // "and", since a row must be missing from each of them.
    for (qsizetype i = 0; i < values.size(); i += kMax)
        parts << column + (negate ? QStringLiteral(" not in (") : QStringLiteral(" in (")) + bindList(values.mid(i, kMax))
                + QLatin1Char(')');
    if (parts.size() == 1)
        return parts.first();
    return QLatin1Char('(') + parts.join(negate ? QStringLiteral(" and ") : QStringLiteral(" or ")) + QLatin1Char(')');
}

QString SqlBuilder::inList(const QString& column, const QStringList& values)
{
    return splitList(column, values, false);
}

QString SqlBuilder::notInList(const QString& column, const QStringList& values)
{
    return splitList(column, values, true);
}

namespace {
// The pattern's escape clause: '\' before a wildcard or itself makes it an ordinary character.
const QString kLikeEscape = QStringLiteral(" escape '\\'");

// A typed text inside a LIKE pattern: '%', '_' and the escape character match themselves.
QString likeLiteral(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // Typed text 50%_a becomes 50\%\_a, so the result can grow past the reserved size.
    for (QChar c : value) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}
} // namespace

QString SqlBuilder::like(const QString& value)
{
    return QStringLiteral("'%' || ") + bind(likeLiteral(value)) + QStringLiteral(" || '%'") + kLikeEscape;
}

QString SqlBuilder::likeSuffix(const QString& value)
{
    return QStringLiteral("'%' || ") + bind(likeLiteral(value)) + kLikeEscape;
}

QString SqlBuilder::likePrefix(const QString& value)
{
    return bind(likeLiteral(value)) + QStringLiteral(" || '%'") + kLikeEscape;
}

SqlBuilder SqlBuilder::positional(const QString& sql, const QVariantList& values)
{
    SqlBuilder q;
    QString text;
    int n = 0;
    bool inText = false;
    for (QChar c : sql) {
        // A doubled quote inside a literal flips the state twice and so leaves it unchanged; a ?
        // in a literal stays text.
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
