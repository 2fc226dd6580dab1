#include "page_generalledger.h"

#include "connections.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QLabel>

#include <algorithm>
#include <limits>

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
    GridSelectionSumLabel(*Msfg, LblSum);
    // The detail sums a dragged block as the list does.
    GridSelectionSumLabel(*MsfgDt, LblSum);
    connect(Msfg, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg); });
}

void PageGeneralLedger::LayoutGrids()
{
    LayoutGrid(*Msfg, LedgerHeadings(), {Bgr(0x00FFFCE3), Bgr(0x00E8FFFE), Bgr(0x00FFE8FE)});
    LayoutGrid(*MsfgDt, BatchHeadings(), {Bgr(0x00FFEEF2), Bgr(0x00FFC0C0), Bgr(0x00FFFCE3)});
}

std::optional<LedgerFill> PageGeneralLedger::Query(const LedgerFilter& f)
{
    const LedgerStatement st = GeneralLedgerStatement(f);
    if (!st.ok()) {
        MsgBox(st.refusal);
        return std::nullopt;
    }
    RecordSet rs;
    if (!OpenQuery(st.sql, rs)) {
        Msfg->setRows(1);
        return std::nullopt;
    }
    const LedgerFill fill = FillLedgerGrid(*Msfg, rs, kLedgerCap, LedgerColumns(rs), CompanyRule(f.company, rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

std::optional<LedgerFill> PageGeneralLedger::DrillDown(Company company, bool alternatePosted)
{
    if (Msfg->Rows() <= 1)
        return std::nullopt;
    const int row = std::max(Msfg->RowSel(), 1);
    Msfg->setCol(LedgerColumn::Batch);
    Msfg->setRow(row);
    // The batch cell is read as a whole number and bound; an empty or other text opens nothing.
    qint64 batch = 0;
    if (!ReadWholeNumber(Msfg->TextMatrix(row, LedgerColumn::Batch), &batch))
        return std::nullopt;
    MsfgDt->show();
    MsfgDt->raise();
    MsfgDt->setRows(1);
    RecordSet rs;
    if (!OpenQuery(BatchStatement(batch, company, alternatePosted), rs))
        return std::nullopt;
    const LedgerFill fill = FillLedgerGrid(*MsfgDt, rs, std::numeric_limits<int>::max(), BatchColumns(rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}
