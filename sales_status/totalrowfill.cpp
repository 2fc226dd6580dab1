#include "totalrowfill.h"

namespace salesstatus {

int FillWithTotalRow(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, int rowTwips, int labelCol,
                     std::initializer_list<int> yellowCols)
{
    static const QColor yellow(255, 255, 0);
    GridFillOptions options;
    options.rowHeight = rowTwips;
    options.totalRow = true;
    const int n = FillGrid(grid, rs, columns, options);
    const int t = n + 1;
    if (labelCol >= 0)
        grid.setCellAlignment(t, labelCol, flexAlignCenterCenter);
    for (int c : yellowCols)
        grid.setCellBackColor(t, c, yellow);
    return n;
}

} // namespace salesstatus
