#pragma once
// Report definitions and their rendering.
//
// A report is a file in the report folder (AppPaths::reportDir()), named as the report (for
// example "일일출하1.rpt"). The file is JSON (UTF-8):
//
//   {
//     "title":      "일일 출하 내역",               report title, top of every page
//     "database":   "erp" | "plant",               database read when no report code says otherwise
//     "orientation":"portrait" | "landscape",      A4 paper (portrait by default)
//     "parameters": [ {"name": "dt1", "unquote": true}, {"name": "usno"}, {"name": "codes", "list": true} ],
//     "sql":        [ "select ...", "where x = :dt1", ... ],   one query, lines joined by line breaks
//     "header":     [ "기간: {dt1:date} ~ {dt2:date}" ],      lines under the title
//     "columns":    [ {"field": "CUST", "title": "거래처", "width": 20, "align": "left",
//                      "format": "#,##0", "sum": true}, ... ],
//     "groups":     [ {"field": "MCU", "header": "직매소: {value}", "footer": "{value} 소계",
//                      "pageBreak": true} ],
//     "grandTotal": "합   계",                       label of the grand-total line (none when absent)
//     "footer":     "text at the foot of every page",
//     "layout":     "table" | "record",              rows as table lines (default) or one form per row
//     "paper":      {"width": 80, "height": 140},   paper size in millimetres (A4 when absent)
//     "closing":    [ "text after each record" ]     record layout: lines under the record's fields
//   }
//
// Parameters: every parameter field the report takes is listed under "parameters". The query
// names them as ":name" (outside literals); each occurrence becomes a bound value, never text of
// the statement. "unquote": true removes every apostrophe from the value before binding (dates
// handed over as 'yyyymmdd'). A parameter that receives the empty text is bound as NULL.
// "list": true makes a parameter a list of values: the query writes it inside "in (...)"
// ("and a.aban8 in (:codes)") and gets one placeholder per value. A list is handed over as a
// QStringList or as a text of comma-separated values (blanks around each trimmed, empty items
// dropped); an empty list selects nothing ("in (null)"). A
// that means "no filter" (such as "kran8") is compared by the query itself:
//   "and (:an8 = 'kran8' or a.aban8 = :an8)".
// Header and footer texts may hold {name} (the value without apostrophes), {name:date} (8 digits
// written yyyy-mm-dd) and {today}.
// Columns: "width" is a relative weight; "align" is left, right or center (numbers default to
// right); "format" is a display pattern of the number formats; "sum" adds the column into the
// group subtotals and the grand total. A figure (a value of a column with a number pattern or
// "sum", or any value that reads as a number) is printed whole: wider than its column, its letters
// narrow to the column's width, and past a point they get smaller as well; other texts wider than
// their column end in "…". Groups nest in the order given (outer first): the query
// must order its rows by the group fields. A group's header is printed when its value changes,
// its footer line carries the subtotals. A group with "pageBreak": true starts a new page for
// each of its values after the first.
// Record layout (a certificate, a slip): every row of the query is a page of its own that shows the
// title, the header lines, one line per column (the column's title beside the row's value; a column
// with "skipEmpty": true leaves its line out when the value is empty) and the closing lines, which
// expand {name} as the header does. Values stand left unless the column gives "align".
#include "connections.h"

#include <QFont>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QPainter;
class QPrinter;

struct ReportParam {
    QString name;
    bool unquote = false;
    bool list = false;
    // What the header lines print for the value's comma-separated elements (a code's name);
    // an element without one prints as it stands.
    QHash<QString, QString> names;
};

struct ReportColumn {
    QString field;
    QString title;
    double width = 10;
    Qt::Alignment align = Qt::AlignLeft;
    QString format;
    bool sum = false;
    bool skipEmpty = false;   // record layout: no line for an empty value
    bool figure = false;      // a number pattern or "sum": its values are figures
};

struct ReportGroup {
    QString field;
    QString header;
    QString footer;
    bool pageBreak = false;
};

// The values of a list parameter: a QStringList as it is, a text split at commas; blanks around
// each value trimmed, empty values dropped.
QStringList ReportListValues(const QVariant& value);

struct ReportDefinition {
    QString fileName;
    QString title;
    Db db = Db::Erp;
    bool landscape = false;
    QVector<ReportParam> params;
    QString sql;
    QStringList header;
    QString footer;
    QVector<ReportColumn> columns;
    QVector<ReportGroup> groups;
    QString grandTotal;
    bool record = false;      // "layout": "record"
    QSizeF paper;             // millimetres, portrait; empty: A4
    QStringList closing;      // record layout: lines after each record

    const ReportParam* param(const QString& name) const;
};

using ReportValues = QVector<QPair<QString, QVariant>>;

// A value that means "no filter" (the placeholder names the callers send for an unchosen
// customer, business unit or vehicle, compared by the query itself). Headers show it as "전체".
bool IsNoFilterValue(const QString& value);

// Reads a definition; false with a readable reason in *error when the file cannot be read or
// does not describe a report.
bool LoadReportDefinition(const QString& path, ReportDefinition* def, QString* error);
// Reads a definition for a call that hands over `values`: as LoadReportDefinition, and false
// (with "리포트 <file>에 매개변수 <name>이(가) 없습니다." in *error) when a value's name is not one of the
// definition's parameters.
bool LoadReportDefinitionFor(const QString& path, const ReportValues& values, ReportDefinition* def, QString* error);

// The query of a definition with its parameters bound; false (with *error) when the query names
// a parameter the report does not declare.
bool BuildReportQuery(const ReportDefinition& def, const ReportValues& values, SqlBuilder* q, QString* error);

struct ReportLine {
    enum Kind { Title, Header, ColumnHeader, Row, GroupHeader, Subtotal, GrandTotal, Footer, Field, Closing };
    Kind kind = Row;
    QStringList cells;     // one per column (Title, Header, GroupHeader, Footer, Closing: one text;
                           // Field: the column's title and the value)
    int column = -1;       // Field: the column it shows
};

struct ReportPage {
    QVector<ReportLine> lines;
};

// A cell of a page as it is painted, in points on the paper: a line's cell under its column, or a
// form line's label or value.
struct ReportCell {
    int line = -1;          // the line of the page it belongs to
    int column = -1;        // its column (a form line's label: -1)
    QRectF room;            // the room the cell gives its text (inside the cell's padding)
    QString text;           // what is drawn: a figure whole, another text cut with "…" to the room
    bool figure = false;
    QFont font;             // the line's font
    Qt::Alignment align;
    double stretch = 1;     // the letters' width against their natural width
    double scale = 1;       // the font's size against the line's font
    QRectF extent;          // where the drawn text lies across (its height is the room's)
};

// A report laid out in pages, ready to be painted on a printer, a PDF or the preview.
class ReportDocument {
public:
    // Runs the definition's query on `db` and lays the result out. A failed query shows the
    // database's box (through the query routine) and gives false.
    bool run(const ReportDefinition& def, const ReportValues& values, Db db, QString* error = nullptr);
    // Lays out rows already read (the query's result).
    void layout(const ReportDefinition& def, const ReportValues& values, RecordSet& rs);

    const ReportDefinition& definition() const { return m_def; }
    const QVector<ReportPage>& pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    // Each page as text: its lines in order, the cells of a line joined by tabs (empty cells at
    // the end dropped) — what the page shows, for checks without a PDF reader. The texts are the
    // lines' whole texts: a text cell too wide for its column is printed cut (see cells()).
    QStringList pageTexts() const;
    // The cells of page `page` (from 0) as they are painted: the room of each, the text drawn
    // there and the extent it takes.
    QVector<ReportCell> cells(int page) const;
    // The paper in points (1/72 inch), orientation applied.
    QSizeF paperSize() const;
    // Paints page `page` on `p`, the painter's device taken as the whole paper.
    void paintPage(QPainter& p, int page) const;

    // Paints every page on `printer` (paper and orientation set here), `copies` times when the
    // printer does not make copies itself. False when the printer cannot be opened.
    bool print(QPrinter& printer, int copies = 1) const;
    // Sets paper and orientation of `printer` for this report.
    void setupPrinter(QPrinter& printer) const;

private:
    QVector<ReportCell> cellsOf(const ReportPage& page) const;
    void paintPage(QPainter& p, const ReportPage& page) const;
    QString expand(const QString& text, const QString& groupValue = QString()) const;

    ReportDefinition m_def;
    ReportValues m_values;
    QVector<ReportPage> m_pages;
};
