#pragma once
// The grids of the common-work window: their header texts and widths (twips), which headers are
// centred, and their layout at the window's load.
#include "gridfill.h"

#include <QList>

class FlexGrid;

namespace commonwork {

QList<GridHeading> VisitHeadings();        // Msfg00, 14 columns
QList<GridHeading> MealHeadings();         // Msfg03, 11 columns
QList<GridHeading> OutingHeadings();       // Msfg04, 19 columns
QList<GridHeading> OutingTotalHeadings();  // Msfg041, 16 columns
QList<GridHeading> FuelPriceHeadings();    // Msfg042, 6 columns
QList<GridHeading> CardVoucherHeadings();  // MsfgBiz, 21 columns
QList<GridHeading> CardUsageHeadings();    // MsfgBiz1, 27 columns
QList<GridHeading> CardTotalHeadings();    // Msfg비즈집계, 11 columns

// The headers of the columns `centred` are centred both ways; the others keep the grid's own.
void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, const QList<int>& centred = {});
// Every column but column 0, as most grids of the window centre their headers.
QList<int> AllButFirst(int cols);

} // namespace commonwork
