#include "dailyclosingpage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "orderconditions.h"
#include "recordset.h"
#include "salesstatusrules.h"
#include "twips.h"

namespace dailyclosing {

int Fill(FlexGrid& grid, RecordSet& rs)
{
    static const QColor green = Bgr(0x00FF00);
    QList<GridColumn> columns{
        {.col = DailyClosingColumn::Day, .field = QStringLiteral("sdtrdj")},
        {.col = DailyClosingColumn::Order, .field = QStringLiteral("sddoco")},
        {.col = DailyClosingColumn::OrderType, .field = QStringLiteral("sddcto")},
        {.col = DailyClosingColumn::Status, .field = QStringLiteral("sdlttr")},
        {.col = DailyClosingColumn::NextStatus,
         .field = QStringLiteral("sdnxtr"),
         .backColor = [](const RecordSet& r) { return r.text(QStringLiteral("sdnxtr")) == u"999" ? green : QColor(); }},
    };
    GridFillOptions options;
    options.rowHeight = 250;
    options.widenToFit = false;
    return FillGrid(grid, rs, columns, options);
}

} // namespace dailyclosing

DailyClosingPage::DailyClosingPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("일일마감조회"), context, parent)
{
    Msfg0 = new FlexGrid(this);
    Msfg0->setObjectName(QStringLiteral("Msfg0"));
    Msfg0->setBackColor(Bgr(0xC0FFFF));
    PlaceOnPage(Msfg0, 60, 760, 14835, 8715);
    connect(Msfg0, &FlexGrid::Click, this, &DailyClosingPage::Msfg0_Click);
}

void DailyClosingPage::LayoutGrids()
{
    SetGridHeadings(*Msfg0, {{"No", 1000}, {"일자", 2000}, {"전표", 2000}, {"구분", 2000}, {"현상태", 2000},
                             {"다음상태", 2000}});
}

void DailyClosingPage::Query(const SalesStatusFilter& filter)
{
    Msfg0->setRows(1);
    RecordSet rs;
    if (!OpenQuery(dailyclosing::Query(filter), rs))
        return;
    BusyCursor busy;
    dailyclosing::Fill(*Msfg0, rs);
}

void DailyClosingPage::Msfg0_Click()
{
    GridSortByHeaderNum(*Msfg0);
}
