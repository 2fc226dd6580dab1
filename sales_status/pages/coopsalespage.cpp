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
        {.col = CoopSalesColumn::Day, .field = QStringLiteral("sdtrdj")},
        {.col = CoopSalesColumn::Order, .field = QStringLiteral("sddoco")},
        {.col = CoopSalesColumn::ShipTo, .field = placeField},
        {.col = CoopSalesColumn::Vehicle, .field = QStringLiteral("sdcars")},
        {.col = CoopSalesColumn::Item, .field = QStringLiteral("sdlitm")},
        {.col = CoopSalesColumn::ItemName, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral("합계")},
        {.col = CoopSalesColumn::Price, .field = QStringLiteral("sduprc"), .format = sum},
        {.col = CoopSalesColumn::Quantity, .field = QStringLiteral("sduorg"), .format = sum, .total = GridTotal::Sum},
        {.col = CoopSalesColumn::Unit, .field = QStringLiteral("sduom")},
        {.col = CoopSalesColumn::Amount, .field = QStringLiteral("sdaexp"), .format = sum, .total = GridTotal::Sum},
    };
    return salesstatus::FillWithTotalRow(grid, rs, columns, 250, CoopSalesColumn::ItemName,
                                         {CoopSalesColumn::ItemName, CoopSalesColumn::Quantity, CoopSalesColumn::Amount});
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
