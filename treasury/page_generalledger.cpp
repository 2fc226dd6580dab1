#include "page_generalledger.h"

#include "flexgrid.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QLabel>

using namespace treasury;

PageGeneralLedger::PageGeneralLedger(QWidget* parent)
    : TreasuryPage(QStringLiteral("총계정원장"), parent)
{
    setObjectName(QStringLiteral("PageGeneralLedger"));
    Label31 = PageLabel(this, "Label31", QStringLiteral("선택한 셀의 합계"), 13200, kRowTop + 45);
    LblSum = PageLabel(this, "LblSum", QString(), 14600, kRowTop);
    LblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblSum->setFrameShape(QFrame::Panel);
    LblSum->setFrameShadow(QFrame::Sunken);
    PlaceOnPage(LblSum, 14600, kRowTop, 2000, kBoxHeight);
    Msfg = PageGrid(this, "Msfg", kGridLeft, kGridTop, 18055, 6000);
    // The batch detail stands over the lower part of the list.
    MsfgDt = PageGrid(this, "MsfgDt", kGridLeft, 4700, 18055, 2800);
    MsfgDt->hide();
}

void PageGeneralLedger::LayoutGrids()
{
    LayoutGrid(*Msfg, LedgerHeadings(), {Bgr(0x00FFFCE3), Bgr(0x00E8FFFE), Bgr(0x00FFE8FE)});
    LayoutGrid(*MsfgDt, BatchHeadings(), {Bgr(0x00FFEEF2), Bgr(0x00FFC0C0), Bgr(0x00FFFCE3)});
}
