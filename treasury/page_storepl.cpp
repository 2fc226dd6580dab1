#include "page_storepl.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "page_generalledger.h"
#include "treasurygrids.h"
#include "twips.h"

using namespace treasury;

PageStorePl::PageStorePl(QWidget* parent)
    : TreasuryPage(QStringLiteral("직매장손익"), parent)
{
    setObjectName(QStringLiteral("PageStorePl"));
    Msfg2 = PageGrid(this, "Msfg2", kGridLeft, kRowTop, 18055, 6000);
    connect(Msfg2, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg2); });
}

void PageStorePl::LayoutGrids()
{
    LayoutGrid(*Msfg2, LedgerHeadings(), {Bgr(0x00FFE8FE), Bgr(0x00C0E0FF), Bgr(0x00E8FFFE)});
}

std::optional<LedgerFill> PageStorePl::Query(const LedgerFilter& f)
{
    RecordSet rs;
    if (!OpenQuery(StorePlStatement(f), rs)) {
        Msfg2->setRows(1);
        return std::nullopt;
    }
    // The account number and the batch day after a blank.
    QList<GridColumn> columns = LedgerColumns(rs);
    for (int col : {LedgerColumn::Account, LedgerColumn::BatchDay})
        if (GridColumn* c = FindGridColumn(columns, col))
            c->prefix = QStringLiteral(" ");
    const LedgerFill fill = FillLedgerGrid(*Msfg2, rs, kLedgerCap, columns, CompanyRule(f.company, rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}
