#pragma once
// The fill of a page grid that ends in a total row: every row of one height, the total row's label
// centred and the total row's yellow cells, as the pages of the sales status window draw them.
#include "gridfill.h"

#include <initializer_list>

namespace salesstatus {

// Fills `grid` from `rs` by `columns` (a column's totalText and total go into the total row), rows
// `rowTwips` high, the cell of `labelCol` of the total row centred (-1: none) and the cells of
// `yellowCols` of the total row yellow (RGB 255, 255, 0); a column too narrow for its texts (the
// total row's included) grows. Returns the data rows filled.
int FillWithTotalRow(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, int rowTwips, int labelCol,
                     std::initializer_list<int> yellowCols);

} // namespace salesstatus
