#include "textinput.h"

#include "messages.h"
#include "schema.h"
#include "textwidth.h"

#include <QWidget>

int TextColumnWidth(const QString& table, const QString& column)
{
    const OracleSqlite::ColumnInfo c = SchemaColumn(table, column);
    if (c.kind != OracleSqlite::ColumnKind::Text && c.kind != OracleSqlite::ColumnKind::Char)
        return 0;
    return c.width > 0 ? c.width : kServerTextBytes;
}

QString TypedTextTooWide(const QString& table, const QList<TypedText>& texts, int* index)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const TypedText& t = texts.at(i);
        const int width = TextColumnWidth(table, t.column);
        if (width > 0 && ServerTextWidth(t.text) > width) {
            if (index)
                *index = int(i);
            return TextTooWideMessage(t.caption, width, t.text);
        }
    }
    return QString();
}

bool TypedTextsFit(const QString& table, const QList<TypedText>& texts)
{
    int at = -1;
    const QString refusal = TypedTextTooWide(table, texts, &at);
    if (refusal.isEmpty())
        return true;
    MsgBox(refusal);
    if (QWidget* box = texts.at(at).box)
        box->setFocus();
    return false;
}
