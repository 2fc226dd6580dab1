/*
 * Fills two address-book grids through FillGrid, each from a list that pairs a grid column with a
 * result field, and works out where a pop-up over a cell goes.
 */
#include "addressgrids.h"

#include "gridfill.h"
#include "twips.h"

#include <QWidget>
#include <algorithm>

int FillAddressDirectory(FlexGrid& grid, RecordSet& rs)
{
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    return FillGrid(grid, rs,
                    {{.col = AddressColumn::Office, .field = "abmcu", .align = centre},
                     {.col = AddressColumn::RegNo, .field = "abtax", .align = centre},
                     {.col = AddressColumn::Status, .field = "absic", .align = centre},
                     {.col = AddressColumn::Number, .field = "aban8", .align = centre},
                     {.col = AddressColumn::Name, .field = "abalph", .align = left},
                     {.col = AddressColumn::PostalCode, .field = "aladd4", .align = centre},
                     {.col = AddressColumn::Address, .field = "aladd1", .align = left},
                     {.col = kAddressPhoneCol, .field = "phone", .align = left}},
                    options);
}

int FillAddressPhones(FlexGrid& tel, RecordSet& rs)
{
    GridFillOptions options;
    options.runningNumber = false;
    options.widenToFit = false;
    return FillGrid(tel, rs,
                    {{.col = AddressPhoneColumn::Kind, .field = "wpp"},
                     {.col = AddressPhoneColumn::Number, .field = "tel", .backColor = [](const RecordSet&) { return QColor(255, 255, 0); }}},
                    options);
}

QPoint PopupPointOverCell(const FlexGrid& grid, int row, int col, const QWidget* parent, const QSize& size)
{
    // Grid rows count the header as row 0 and the model's rows do not, hence row - 1.
    const QRect cell = grid.visualRect(grid.gridModel()->index(row - 1, col));
    // mapTo needs parent to be an ancestor of the grid's viewport.
    QPoint at = grid.viewport()->mapTo(parent, cell.topLeft()) + QPoint(px(500), px(20));
    // In a parent 800 wide a pop-up 300 wide starts at 500 at most. The outer max comes last, so a
    // pop-up larger than its parent starts at 0 and keeps its top left corner in view.
    at.setX(std::max(0, std::min(at.x(), parent->width() - size.width())));
    at.setY(std::max(0, std::min(at.y(), parent->height() - size.height())));
    return at;
}
