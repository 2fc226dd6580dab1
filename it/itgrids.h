#pragma once
// The grids of the IT window: their header texts and column widths, as the window's load
// writes them. Column 0 ("No") takes the running number of the query that fills the grid.
#include <QList>
#include <QString>

class FlexGrid;
class RecordSet;
class SqlBuilder;

struct ItGridColumn {
    QString header;
    int width = -1;     // twips; 0 hides the column (a key the double-click reads); -1 keeps it
    QString field;      // the field a query fills it from; empty: the field named as the header
    QString format;     // display pattern ("#,##0" for amounts and quantities); empty: as stored
};

// The columns of a grid by its name ("Msfg00", "Msfg01", ...); empty for a grid without a layout.
const QList<ItGridColumn>& ItGridColumns(const QString& grid);

// A new grid as the window creates it: one row (the header row), no fixed column and the number
// of columns of its layout (`cols` for a grid without one).
FlexGrid* MakeItGrid(QWidget* parent, const QString& name, int cols = 0);

// Writes the header row of the grid named by its object name: the widths, a 300-twip header row,
// the texts left to right; a column whose header the program's font would cut off grows to fit. "Msfg40" gets its headers twice (the fixed row and the first row) and
// keeps its widths and height; a grid without a layout is left as it is.
void LayoutItGrid(FlexGrid& grid);

// Fills the grid named by its object name from every row of `rs`, in one pass: column 0 the
// running number, every other column from the field of its layout (a field the result lacks
// leaves its column empty, a null an empty cell), rows 300 twips high. Afterwards the last row
// is the current row. Returns the number of rows.
int FillItGrid(FlexGrid& grid, RecordSet& rs);
// Runs a query on the main connection (OpenQuery: a failure shows its box and fills nothing) and
// fills the grid with its rows.
int QueryIntoGrid(FlexGrid& grid, const SqlBuilder& q);
