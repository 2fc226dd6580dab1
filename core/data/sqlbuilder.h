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
    // Gives the bound value of placeholder number index + 1 a new value, by the same rule as
    // bind(): a statement run again for each line of a save is built once and rebound per line.
    void rebind(qsizetype index, QVariant value);
    // Registers a value under a name of the statement's own and returns its placeholder (":" and
    // the name): a statement run again for each line of a save names its values and rebinds them
    // by name. A name is ASCII letters, digits and '_', given once in a statement, neither "p" and
    // a number (bind()'s) nor a word the server reserves (date, number, user, ...).
    QString bindAs(QStringView name, const QVariant& value);
    // Gives the value bound as `name` by bindAs() a new value, by the same rule as bind(). A name
    // the statement does not hold is bound all the same, so that running the statement fails as
    // the server fails it (ORA-01036) instead of writing the value an earlier line left.
    void rebind(QStringView name, QVariant value);
    // A code for a CHAR column of the ERP, padded as the column stores it: `width` of the
    // server's bytes (a Hangul syllable two), the value (trimmed) at the left (item numbers) or
    // at the right (business units). The server
    // compares a CHAR column with a bound value without padding, so "col = " + bindPadded(...)
    // finds the row where "col = " + bind(v) would not; it keeps the column's index in use.
    // An empty value is NULL; a value longer than the column is bound as it is (it finds nothing).
    enum class Align { Left, Right };
    QString bindPadded(const QString& value, int width, Align align);
    // The two common ones: an item number (25, left) and a business unit (12, right).
    static constexpr int kItemWidth = 25;
    static constexpr int kBusinessUnitWidth = 12;
    QString bindItem(const QString& item) { return bindPadded(item, kItemWidth, Align::Left); }
    QString bindBusinessUnit(const QString& unit) { return bindPadded(unit, kBusinessUnitWidth, Align::Right); }

    // "column in (:p1,:p2,...)" with one placeholder per element. More than 1000 values (the
    // server's limit for one list) become "(column in (...) or column in (...))"; an empty list
    // selects nothing ("1 = 0").
    QString inList(const QString& column, const QStringList& values);
    // "column not in (...)", split the same way ("column not in (...) and column not in (...)");
    // an empty list excludes nothing and selects every row ("1 = 1").
    QString notInList(const QString& column, const QStringList& values);
    // One placeholder per element, comma-separated, for "in (...)" lists of at most 1000 values
    // that are never empty; inList() answers the other cases. An empty list gives "null".
    QString bindList(const QStringList& values);
    // A LIKE pattern containing the value: "'%' || :p || '%' escape '\'" (an empty value matches
    // every text: || takes a NULL as the empty text, as the server does). The value is bound with
    // '\' before each '%', '_' and '\', so a typed character matches only itself.
    QString like(const QString& value);
    // "'%' || :p escape '\'" and ":p || '%' escape '\'", the value bound the same way.
    QString likeSuffix(const QString& value);
    QString likePrefix(const QString& value);

    // A statement written with ? for each value, in order (fixtures and the demo generator):
    // each ? outside a literal becomes a bound placeholder.
    static SqlBuilder positional(const QString& sql, const QVariantList& values);

    // A one-line statement hands out its line itself, so a statement run again for every line
    // of a save is found among the prepared ones without joining and comparing a new text.
    QString text() const { return m_lines.size() == 1 ? m_lines.first() : m_lines.join(QStringLiteral("\r\n")); }
    const SqlBinds& binds() const { return m_binds; }
    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    QString splitList(const QString& column, const QStringList& values, bool negate);
    QStringList m_lines;
    SqlBinds m_binds;
};
