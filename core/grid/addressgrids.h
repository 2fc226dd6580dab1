#pragma once
// The grids of the ERP address-book directory that the purchasing and HR windows show: the
// directory itself (No, office, registration number, status, address number, name, postal code,
// address, telephone) and the pop-up of one entry's telephones.
#include "flexgrid.h"
#include "recordset.h"

#include <QPoint>

// The directory grid's telephone column.
inline constexpr int kAddressPhoneCol = 8;

// Fills the directory grid from the directory statement's result, rows 300 twips high; NULLs
// show as empty cells. Returns the rows put in.
int FillAddressDirectory(FlexGrid& grid, RecordSet& rs);
// Fills the telephone grid from the telephones statement's result: type, then the number on
// yellow, one telephone a row from the first data row. Returns the rows put in.
int FillAddressPhones(FlexGrid& tel, RecordSet& rs);
// Where a pop-up of `size` over a cell of `grid` goes, in `parent`'s coordinates: 500 twips right
// of the cell's left edge and 20 twips below its top, moved back inside `parent` where it would
// stick out of it (a cell near the bottom or the right edge).
QPoint PopupPointOverCell(const FlexGrid& grid, int row, int col, const QWidget* parent, const QSize& size);
