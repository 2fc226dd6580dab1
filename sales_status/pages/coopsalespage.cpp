#include "coopsalespage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "orderconditions.h"
#include "recordset.h"
#include "salesstatusrules.h"
#include "totalrowfill.h"
#include "twips.h"

namespace coopsales {

int Fill(FlexGrid& grid, RecordSet& rs, const QString& placeField)
{
    static const QString sum = QStringLiteral("#,##0");
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("sdtrdj")},
        {.col = 2, .field = QStringLiteral("sddoco")},
        {.col = 3, .field = placeField},
        {.col = 4, .field = QStringLiteral("sdcars")},
        {.col = 5, .field = QStringLiteral("sdlitm")},
        {.col = 6, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral("합계")},
        {.col = 7, .field = QStringLiteral("sduprc"), .format = sum},
        {.col = 8, .field = QStringLiteral("sduorg"), .format = sum, .total = GridTotal::Sum},
        {.col = 9, .field = QStringLiteral("sduom")},
        {.col = 10, .field = QStringLiteral("sdaexp"), .format = sum, .total = GridTotal::Sum},
    };
    return salesstatus::FillWithTotalRow(grid, rs, columns, 250, 6, {6, 8, 10});
}

} // namespace coopsales

CoopSalesPage::CoopSalesPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("양계협동조합"), context, parent)
{
    Msfg3 = new FlexGrid(this);
    Msfg3->setObjectName(QStringLiteral("Msfg3"));
    Msfg3->setBackColor(Bgr(0xC0FFC0));
    PlaceOnPage(Msfg3, 60, 760, 14835, 8715);
    connect(Msfg3, &FlexGrid::Click, this, &CoopSalesPage::Msfg3_Click);
}

void CoopSalesPage::LayoutGrids()
{
    SetGridHeadings(*Msfg3, {{"No", 500},
                             {"거래일자", 1200},
                             {"전표번호", 1000},
                             {"거래처", 2500},
                             {"차량번호", 1000},
                             {"제품", 1000},
                             {"제품명", 2500},
                             {"단가", 900},
                             {"수량", 900},
                             {"단위", 900},
                             {"금액", 1200}});
}

void CoopSalesPage::Query(const SalesStatusFilter& filter)
{
    Msfg3->setRows(1);
    RecordSet rs;
    if (!OpenQuery(coopsales::Query(filter.start, filter.end), rs))
        return;
    coopsales::Fill(*Msfg3, rs);
}

void CoopSalesPage::Msfg3_Click()
{
    GridSortByHeaderNum(*Msfg3);
}
