#pragma once
// The grids of the IT window: their header texts and column widths, as the window's load
// writes them. Column 0 ("No") takes the running number of the query that fills the grid.
#include <QList>
#include <QString>

class FlexGrid;

struct ItGridColumn {
    QString header;
    int width = -1;     // twips; 0 hides the column (a key the double-click reads); -1 keeps it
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
