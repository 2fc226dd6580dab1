#pragma once
// Builds the SQL text of a statement line by line, with its values bound, never pasted.
//
//   SqlBuilder q;
//   q.line("select a.*")
//    .line("from   tesmar.users a")
//    .line("where  사번 = " + q.bind(id))
//    .line("and    부서 in (" + q.bindList(codes) + ")");
//
// Lines are joined by CR LF. Only fixed text of the program goes into line(); every value
// from a control, a file or a setting goes through bind(), bindList() or like().
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <utility>

using SqlBinds = QVector<std::pair<QString, QVariant>>;

class SqlBuilder {
public:
    SqlBuilder() = default;
    // A statement of fixed text only.
    SqlBuilder(const QString& fixedText) { if (!fixedText.isEmpty()) m_lines << fixedText; }
    SqlBuilder(const char* fixedText) : SqlBuilder(QString::fromUtf8(fixedText)) {}

    // Appends a line.
    SqlBuilder& line(const QString& text) { m_lines << text; return *this; }
    // Appends to the last line (starts one when there is none).
    SqlBuilder& append(const QString& text);

    // Registers a value and returns its placeholder (":p1", ":p2", ...). An empty text is bound
    // as NULL, as the server stores it; a null QVariant stays NULL.
    QString bind(const QVariant& value);
    // One placeholder per element, comma-separated, for "in (...)". An empty list gives "null",
    // so "x in (null)" selects nothing rather than failing.
    QString bindList(const QStringList& values);
    // A LIKE pattern containing the value: "'%' || nvl(:p,'') || '%'" (an empty value matches every text).
    QString like(const QString& value);
    // "'%' || :p" and ":p || '%'".
    QString likeSuffix(const QString& value);
    QString likePrefix(const QString& value);

    // A statement written with ? for each value, in order (fixtures and the demo generator):
    // each ? outside a literal becomes a bound placeholder.
    static SqlBuilder positional(const QString& sql, const QVariantList& values);

    QString text() const { return m_lines.join(QStringLiteral("\r\n")); }
    const SqlBinds& binds() const { return m_binds; }
    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    QString nvlBind(const QString& value);
    QStringList m_lines;
    SqlBinds m_binds;
};
