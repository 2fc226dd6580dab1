#include "purchasingpage.h"

#include "flexgrid.h"
#include "gridfill.h"

namespace purchasing {

void LayoutGrid(FlexGrid& grid, const QStringList& heads, const QList<int>& widths, const GridLook& look, int fixedCols)
{
    grid.setRows(1);
    grid.setCols(int(heads.size()));
    grid.setFixedCols(fixedCols);
    for (int c = 0; c < heads.size(); ++c) {
        grid.setTextMatrix(0, c, heads[c]);
        grid.setColWidth(c, widths.value(c, -1));
    }
    grid.setRowHeight(0, 300);
    // The widths suit the old screen font; no header is cut off in the program's font.
    WidenColumnsToFit(grid);
    if (look.back.isValid())
        grid.setBackColor(look.back);
    if (look.backFixed.isValid())
        grid.setBackColorFixed(look.backFixed);
    if (look.foreFixed.isValid())
        grid.setForeColorFixed(look.foreFixed);
    if (look.backBkg.isValid())
        grid.setBackColorBkg(look.backBkg);
    if (look.backSel.isValid())
        grid.setBackColorSel(look.backSel);
    if (look.foreSel.isValid())
        grid.setForeColorSel(look.foreSel);
}

FlexGrid* MakePageGrid(QWidget* page, const char* name, int drop)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(g, kGridLeft, kGridTop + drop, 18370, 5000);
    return g;
}

} // namespace purchasing
