#pragma once
// Texts typed by the user, held to the widths of the columns they are written to before a save
// asks its question: a text wider than its column is refused with one box naming the box by the
// caption the user sees, and nothing is written.
#include <QList>
#include <QString>

class QWidget;

// A text a page writes into a column: the caption of its box as the page shows it ("OS SERIAL",
// "2. 사료의 명칭"), the column, the text as it will be written, and the box (given the focus when
// its text is refused; none for a text of a grid).
struct TypedText {
    QString caption;
    QString column;
    QString text;
    QWidget* box = nullptr;
};

// The width of a text column of `table` as the schema files declare it (SchemaColumn: "schema.table"
// of the ERP's schemas or a plant table's name): n for CHAR(n) and VARCHAR2(n), the server's
// 4,000 bytes for a text column declared without a width; 0 for a column that holds no text.
int TextColumnWidth(const QString& table, const QString& column);
// The refusal of the first of `texts` wider than its column of `table` (TextTooWideMessage with the
// text's caption); empty when every text fits. *index: the place of that text in `texts`.
QString TypedTextTooWide(const QString& table, const QList<TypedText>& texts, int* index = nullptr);
// True when every text fits its column; else the refusal's box is shown, its box gets the focus,
// and false.
bool TypedTextsFit(const QString& table, const QList<TypedText>& texts);
