#include "page_storepl.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "page_generalledger.h"
#include "treasurygrids.h"
#include "twips.h"

using namespace treasury;

namespace treasury {

SqlBuilder StorePlStatement(const LedgerFilter& f)
{
    SqlBuilder q;
    AddLedgerSelect(q, true);
    q.line(QStringLiteral("where  a.gldgj >= f_get_dj(") + q.bind(PeriodNumber(f.from)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gldgj <= f_get_dj(") + q.bind(PeriodNumber(f.to)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));
    q.line(QStringLiteral("and    glmcu <> '       18000'"));
    q.line(QStringLiteral("and    globj >= '30000 '"));
    q.line(QStringLiteral("and    globj <= '90000 '"));
    // The six-character object codes as the column stores them.
    q.line(QStringLiteral("and    globj not in ('51110 ','51120 ','51210 ','51220 ')"));
    if (f.side == LedgerSide::Debit)
        q.line(QStringLiteral("and    a.glaa > 0"));
    else if (f.side == LedgerSide::Credit)
        q.line(QStringLiteral("and    a.glaa < 0"));
    AddDeptRule(q, f, QStringLiteral("b.abmcu"));
    AddCustomerRule(q, f.customer, QStringLiteral("a.glan8"));
    return q;
}

} // namespace treasury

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
    for (GridColumn& c : columns)
        if (c.col == 7 || c.col == 23)
            c.prefix = QStringLiteral(" ");
    const LedgerFill fill = FillLedgerGrid(*Msfg2, rs, kLedgerCap, columns, CompanyRule(f.company, rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}
