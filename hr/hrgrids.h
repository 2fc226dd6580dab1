#pragma once
// The column headings of the HR window's grids and of the attendance dialog's list, as the
// window's load lays them out.
#include "gridfill.h"

namespace hr {
QList<GridHeading> DirectoryHeadings();        // Msfg0
QList<GridHeading> PhoneHeadings();            // Msfg1tel (no texts)
QList<GridHeading> RetirementHeadings();       // Msfg1
QList<GridHeading> PromotionHeadings();        // Msfg2
QList<GridHeading> AttendanceHeadings();       // Msfg근태
QList<GridHeading> AnnualLeaveHeadings();      // Msfg연차사용
QList<GridHeading> MealHeadings();             // Msfg3
QList<GridHeading> CardHeadings();             // Msfg31
QList<GridHeading> AttendanceListHeadings();   // Msfg1 of the attendance dialog

// Lays a grid out: its headings, the header row 300 twips high, and `rows` rows in all.
void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, int rows = 1);
// Centres the header cells of columns first..last.
void CentreHeadings(FlexGrid& grid, int first, int last);
} // namespace hr
