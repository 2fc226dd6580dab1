/*
 * Shared helpers that give the pages' grids the same position, headings and colours and write a
 * supplier in one common form. A page makes its grid first with MakePageGrid and passes it to
 * LayoutGrid later, at load.
 */
#include "purchasingpage.h"

#include "flexgrid.h"
#include "gridfill.h"

namespace purchasing {

void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, const GridLook& look, int fixedCols)
{
    SetGridHeadings(grid, headings);
    grid.setFixedCols(fixedCols);
    // The widths suit the old screen font; no header is cut off in the program's font.
    WidenColumnsToFit(grid);
    // A default QColor is invalid, so a look names just the colours it changes and the grid keeps
    // its own for the rest.
    if (look.back.isValid())
        grid.setBackColor(look.back);
    if (look.backFixed.isValid())
        grid.setBackColorFixed(look.backFixed);
    if (look.foreFixed.isValid())
        grid.setForeColorFixed(look.foreFixed);
    if (look.backBkg.isValid())
        grid.setBackColorBkg(look.backBkg);
    if (look.lines.isValid())
        grid.setGridColor(look.lines);
    if (look.backSel.isValid())
        grid.setBackColorSel(look.backSel);
    if (look.foreSel.isValid())
        grid.setForeColorSel(look.foreSel);
}

GridColorRule WhiteCell()
{
    return [](const RecordSet&) { return QColor(255, 255, 255); };
}

QString SupplierEntry(const QString& number, const QString& name)
{
    // Number "10234" and name " ABC " give "10234 [ABC]". The number must lead, because the
    // filter's supplier key is the first five characters.
    return number.trimmed() + QStringLiteral(" [") + name.trimmed() + QStringLiteral("]");
}

FlexGrid* MakePageGrid(QWidget* page, const char* name, int drop)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(g, kGridLeft, kGridTop + drop, 18370, 5000);
    return g;
}

} // namespace purchasing
