#include "hrpage.h"

#include "flexgrid.h"
#include "twips.h"

namespace hr {

FlexGrid* NewPageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    g->setRows(1);
    PlaceOnPage(g, left, top, width, height);
    return g;
}

} // namespace hr
