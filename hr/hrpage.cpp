/*
 * Creates the grids and buttons of the tab pages, each parented to its page and placed in twips.
 */
#include "hrpage.h"

#include "flexgrid.h"
#include "twips.h"

#include <QPushButton>

namespace hr {

FlexGrid* NewPageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    g->setRows(1);
    PlaceOnPage(g, left, top, width, height);
    return g;
}

QPushButton* NewPageButton(QWidget* page, const char* name, const QString& caption, int left, int width)
{
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromUtf8(name));
    // The button runs from 360 to 690, which leaves 15 twips above the grids at kGridTop.
    PlaceOnPage(b, left, kRowTop - 15, width, kBoxHeight + 15);
    return b;
}

} // namespace hr
