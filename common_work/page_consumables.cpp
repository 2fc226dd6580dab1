#include "page_consumables.h"

#include "commonworkpage.h"
#include "flexgrid.h"

using namespace commonwork;

PageConsumables::PageConsumables(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageConsumables"));
    Msfg01 = PageGrid(this, "Msfg01", 60, 750, 22200, 9800);
    // Eleven columns and the header row; the load gives them no headers or widths.
    Msfg01->setCols(11);
}
