#include "page_retirement.h"

#include "flexgrid.h"
#include "hrgrids.h"

using namespace hr;

PageRetirement::PageRetirement(QWidget* parent)
    : HrPage(QStringLiteral("퇴직금조회"), parent)
{
    setObjectName(QStringLiteral("PageRetirement"));
    Msfg1 = NewPageGrid(this, "Msfg1", 60, kGridTop, 14745, 8665);
}

void PageRetirement::LayoutGrids()
{
    LayoutGrid(*Msfg1, RetirementHeadings());
}
