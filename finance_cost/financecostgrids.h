#pragma once
// The four result grids of the finance-cost window: their header texts and widths (twips), as
// the window's load lays them out.
#include "gridfill.h"

#include <QList>

// Msfg결과보고 (page 0, 23 columns; column 1 "부서", 500 wide).
QList<GridHeading> CustomerReportHeadings();
// Msfg결과보고1 (page 1, 35 columns: the store expenses in columns 23 to 34).
QList<GridHeading> RegionReportHeadings();
// Msfg결과보고2 (page 1, 23 columns; column 1 "지역").
QList<GridHeading> RegionDetailHeadings();
// Msfg결과조회 (page 3, 39 columns; the base values 24 to 37 hidden).
QList<GridHeading> ResultHeadings();

// The store-expense detail of Msfg결과보고1 that "직매소비용 상세" shows and hides: columns 2 and 3
// and 23 to 32, each with its width when shown.
struct ColumnWidth {
    int col;
    int twips;
};
QList<ColumnWidth> StoreExpenseDetailColumns();
// Columns 24 to 36 of Msfg결과조회, the base values behind each row.
constexpr int kFirstBaseValueCol = 24;
constexpr int kLastBaseValueCol = 36;
