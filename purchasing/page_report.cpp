#include "page_report.h"

#include "flexgrid.h"

using namespace purchasing;

PageReport::PageReport(QWidget* parent)
    : PurchasingPage(QStringLiteral("Report일자"), parent)
{
    setObjectName(QStringLiteral("PageReport"));
    Msfg0 = MakePageGrid(this, "Msfg0");
}

void PageReport::LayoutGrids()
{
    // Never shown, never queried: the grid keeps its empty header row.
    Msfg0->setRows(1);
}
