#pragma once
// The grids of the treasury window: their header texts and widths (twips) and their looks.
#include "gridfill.h"

#include <QColor>
#include <QList>

class FlexGrid;

namespace treasury {

// The ledger lines of page 0 and the store lines of page 2 (24 columns).
QList<GridHeading> LedgerHeadings();
// The batch detail of page 0 (19 columns).
QList<GridHeading> BatchHeadings();
// The VAT lines and the totals per customer of page 1 (15 columns).
QList<GridHeading> VatHeadings();
// The month-end ledger copy of page 5 (25 columns) and the stock copy of page 6 (13 columns).
QList<GridHeading> LedgerCopyHeadings();
QList<GridHeading> StockCopyHeadings();
// The grids of the unit-cost page.
QList<GridHeading> UnitCostHeadings();      // Msfg40
QList<GridHeading> BomDetailHeadings();     // Msfg40s
QList<GridHeading> UnitCostSumHeadings();   // Msfg41
QList<GridHeading> BomHeadings();           // Msfg42

// Colours of a grid: its cells, its header row and the area beyond its last row.
struct GridLook {
    QColor cells;
    QColor header;
    QColor beyond;
};

// Lays a grid out as the window's load does: the columns with their header texts and widths,
// the header row 300 twips high, the fixed-pitch font, the colours and the grid lines.
void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, const GridLook& look);

// The colour of the lines between the cells of every grid of the window.
QColor GridLineColor();

} // namespace treasury
