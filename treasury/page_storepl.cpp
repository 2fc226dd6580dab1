#include "page_storepl.h"

#include "flexgrid.h"
#include "treasurygrids.h"
#include "twips.h"

using namespace treasury;

PageStorePl::PageStorePl(QWidget* parent)
    : TreasuryPage(QStringLiteral("직매장손익"), parent)
{
    setObjectName(QStringLiteral("PageStorePl"));
    Msfg2 = PageGrid(this, "Msfg2", kGridLeft, kRowTop, 18055, 6000);
}

void PageStorePl::LayoutGrids()
{
    LayoutGrid(*Msfg2, LedgerHeadings(), {Bgr(0x00FFE8FE), Bgr(0x00C0E0FF), Bgr(0x00E8FFFE)});
}
