#include "sale2page.h"

#include "flexgrid.h"
#include "gridroutines.h"
#include "controls.h"
#include "numberformat.h"

#include <QFontMetrics>
#include <QLabel>

void Sale2Page::SumSelections(FlexGrid* grid)
{
    connect(grid, &FlexGrid::MouseDown, this, [this, grid] {
        Context().SelectionSumLabel()->clear();
        GridSelectionStart(*grid);
    });
    connect(grid, &FlexGrid::MouseUp, this, [this, grid] {
        SetGrownText(Context().SelectionSumLabel(), GridSelectionSumText(*grid));
    });
}

namespace sale2 {

void SetHeaders(FlexGrid& grid, const QList<Header>& headers)
{
    RedrawOff off(grid);
    grid.setRows(1);
    grid.setCols(std::max<int>(1, int(headers.size())));
    const QFontMetrics fm(grid.font());
    for (int c = 0; c < headers.size(); ++c) {
        grid.setTextMatrix(0, c, headers[c].text);
        int width = headers[c].width;
        if (width < 0)
            width = std::max(500, (fm.horizontalAdvance(headers[c].text) + 16) * kTwips);
        grid.setColWidth(c, width);
    }
    grid.setRowHeight(0, 300);
}

void SetHeaders(FlexGrid& grid, const QStringList& texts)
{
    QList<Header> headers;
    for (const QString& t : texts)
        headers << Header{t, -1};
    SetHeaders(grid, headers);
}

} // namespace sale2
