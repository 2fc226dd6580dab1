#pragma once
// Filling a grid from a query's result by a table of columns: each grid column takes a field (or
// a computed text) under a display pattern, with an alignment and colour rules; column 0 holds the
// running number; an optional total row closes the grid. Drawing is off while the rows go in.
#include "flexgrid.h"
#include "recordset.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

// A rule for a colour: called with the record set standing on the row being filled
// (rs.value("x"), rs.text("x") read that row); an invalid colour leaves the cell as it is.
using GridColorRule = std::function<QColor(const RecordSet& rs)>;
// A computed text, with the record set standing on the row being filled.
using GridTextRule = std::function<QString(const RecordSet& rs)>;

enum class GridTotal {
    None,
    Sum,        // the sum of the field's values (nulls and texts that are no number count 0)
    SumShown,   // the sum of the texts as shown (the figures as rounded by the pattern)
    Count,      // the number of data rows
};

// An entry without a field and without a computed text writes no text: it sets the column's
// alignment, colours or total text only (so an entry for column 0 keeps the running number).
struct GridColumn {
    int col = -1;              // grid column (1 and up when column 0 holds the running number)
    QString field;             // field name, without regard to case
    QString format;            // display pattern; empty: the value as the engine gives it
    int align = -1;            // a FlexAlign for the column; -1 keeps the grid's
    QString prefix;            // put in front of every shown value (" " for date cells)
    GridTextRule text;         // a computed text instead of the field (then formatted too)
    GridColorRule backColor;   // per cell
    GridColorRule foreColor;
    GridTotal total = GridTotal::None;
    QString totalText;         // a fixed text in the total row ("합계")
    QString totalFormat;       // pattern of the total; empty: `format`
    int fieldIndex = -1;       // a field by position, when `field` is empty
};
// The column FillGrid writes the running number into (an entry for it sets its alignment or
// colours only).
inline constexpr int kRunningNumberCol = 0;

struct GridFillOptions {
    bool runningNumber = true;     // column 0: 1, 2, 3, ... (the total row leaves it empty)
    bool append = false;           // add below the rows already there instead of replacing them
    int rowHeight = -1;            // twips of every filled row; -1: the grid's default
    GridColorRule rowBackColor;    // whole rows
    GridColorRule rowForeColor;
    bool totalRow = false;         // stays last under a header sort (FlexGrid::HasTotalRow)
    QColor totalBackColor;         // every cell of the total row
    QColor totalForeColor;
    int totalRowHeight = -1;
    // Columns grow where their header or texts would be cut off. Off, the columns keep the widths
    // the page drew, but for its figure columns (formatted as numbers, or totalled): those grow
    // to show their figures and their total whole (their header as drawn).
    bool widenToFit = true;
};

// The entry of `columns` that fills grid column `col`; null when none does.
GridColumn* FindGridColumn(QList<GridColumn>& columns, int col);
const GridColumn* FindGridColumn(const QList<GridColumn>& columns, int col);

// A column of a grid's header row: its text and width in twips (0 hides the column).
struct GridHeading {
    const char* text;   // UTF-8
    int widthTwips;
};
// Lays a grid out as a window's load does: one column per heading, the header row alone, its
// texts and widths, the header row `headerTwips` high.
void SetGridHeadings(FlexGrid& grid, const QList<GridHeading>& headings, int headerTwips = 300);

// Widens every shown column whose header or texts would be cut off: the texts of the first
// `sampleRows` rows, and below them those longer than every text measured before (counting a
// Hangul character as two places), such as running numbers of five digits or a rare long name;
// a total row's bold cells in bold letters. A text longer than the grid shows at once never
// pushes the grid past its window: its column takes the room the other columns leave (a third of
// the grid at least), the text ending in "…"; a column the page drew wider keeps its width.
void WidenColumnsToFit(FlexGrid& grid, int sampleRows = 300);
// Gives every shown column the width its header and texts (of the first `sampleRows` rows) need,
// narrower or wider than before, a long text bounded as WidenColumnsToFit bounds it: a grid whose
// columns repeat short texts shows them all at once.
void FitColumnsToTexts(FlexGrid& grid, int sampleRows = 300);

// Fills `grid` from every (visible) record of `rs`: grid rows 1.. (or after the existing rows
// with `append`), then the total row when asked for. The record set's position is kept. The
// grid's column count is not changed: columns beyond Cols() are skipped. Returns the number of
// record rows put in.
int FillGrid(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, const GridFillOptions& options = {});
