#pragma once
// The grids of the ERP address-book directory that the purchasing and HR windows show: the
// directory itself (No, office, registration number, status, address number, name, postal code,
// address, telephone) and the pop-up of one entry's telephones.
#include "flexgrid.h"
#include "recordset.h"

#include <QPoint>

// Columns of the directory grid that FillAddressDirectory fills.
namespace AddressDirectoryColumn {
enum : int {
    Office = 1, RegistrationNumber = 2, Status = 3, Number = 4, Name = 5, PostalCode = 6, Address = 7, Phone = 8
};
}
// Columns of the telephone grid that FillAddressPhones fills (from row 0 on).
namespace AddressPhoneColumn {
enum : int { Type = 0, Number = 1 };
}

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
