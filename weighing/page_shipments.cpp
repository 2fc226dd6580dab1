/*
 * Shows the outgoing truck passes of a day range in the grid Msfg1, which the page's methods
 * share. The constructor creates the widgets, LayoutGrids writes the header row and the widths,
 * and Query replaces the rows beneath it with what ShipmentsQuery finds for the days and the car
 * number typed in TxtCar. A click on the grid goes to the sort routine, and the two Fit methods
 * size the grid from the window, in twips.
 */
#include "page_shipments.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace weighing;

PageShipments::PageShipments(QWidget* parent)
    : WeighingPage(QStringLiteral("제품출고"), parent)
{
    setObjectName(QStringLiteral("PageShipments"));

    Label38 = new QLabel(QStringLiteral("차량번호"), this);
    Label38->setObjectName(QStringLiteral("Label38"));
    PlaceOnPage(Label38, 120, 690);
    TxtCar = new QLineEdit(this);
    TxtCar->setObjectName(QStringLiteral("TxtCar"));
    TxtCar->setMaxLength(4);
    PlaceOnPage(TxtCar, 900, 645, 800, 315);

    Label33 = new QLabel(QStringLiteral("출고차량: 공차중량-->총중량 ※실중량은 총중량 - 공차중량"), this);
    Label33->setObjectName(QStringLiteral("Label33"));
    PlaceOnPage(Label33, 2000, 690);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(24, 24));
    PlaceOnPage(Image2, 8400, 560, 400, 400);

    Msfg1 = new FlexGrid(this);
    Msfg1->setObjectName(QStringLiteral("Msfg1"));
    Msfg1->setCols(13);
    PlaceOnPage(Msfg1, 60, 1115, 14460, 8935);

    connect(Msfg1, &FlexGrid::Click, this, &PageShipments::Msfg1_Click);
}

void PageShipments::LayoutGrids()
{
    static const struct {
        const char* head;
        int width;
    } cols[] = {
        {"No", 500},      {"일자", 1000},   {"구분", 500},   {"차량", 500},   {"입고시간", 900},
        {"출고시간", 900}, {"공차중량", 800}, {"실중량", 800}, {"총중량", 800}, {"거래처", 600},
        {"거래명", 2000},  {"제품", 1000},   {"제품명", 2000},
    };
    // One row means the header alone, so laying out the grid again also drops its data rows. The
    // count 13 here, in the loop and in the table above must stay equal.
    Msfg1->setRows(1);
    Msfg1->setCols(13);
    Msfg1->setBackColor(Bgr(0x00E8FFE6));
    Msfg1->setBackColorFixed(Bgr(0x00C0FFFF));
    for (int c = 0; c < 13; ++c) {
        Msfg1->setTextMatrix(0, c, QString::fromUtf8(cols[c].head));
        Msfg1->setColWidth(c, cols[c].width);
    }
    Msfg1->setRowHeight(0, 300);
}

void PageShipments::Query(const QString& fromDay, const QString& toDay)
{
    BusyCursor busy;
    // The old rows go before the query runs, so a return on the next test leaves just the header
    // and never the passes of another range.
    Msfg1->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(ShipmentsQuery(fromDay, toDay, TxtCar->text()), rs))
        return;
    const QString weight = QStringLiteral("#,##0");
    // Twelve entries serve thirteen columns: the "No" column has no field or text of its own here.
    const QList<GridColumn> columns{
        {.col = ShipmentColumn::Day, .field = QStringLiteral("jobdate")},
        {.col = ShipmentColumn::Kind, .field = QStringLiteral("gubun")},
        {.col = ShipmentColumn::Vehicle, .field = QStringLiteral("carcode"), .backColor = [](const RecordSet&) { return QColor(255, 255, 0); }},
        {.col = ShipmentColumn::InTime, .field = QStringLiteral("intime")},
        {.col = ShipmentColumn::OutTime, .text = [](const RecordSet& r) {
             // A pass without an exit time shows one blank in this column.
             return r.isNull(QStringLiteral("outtime")) ? QStringLiteral(" ") : r.text(QStringLiteral("outtime"));
         }},
        {.col = ShipmentColumn::EmptyWeight, .field = QStringLiteral("empty_weight"), .format = weight},
        {.col = ShipmentColumn::NetWeight, .field = QStringLiteral("act_weight"), .format = weight},
        {.col = ShipmentColumn::GrossWeight, .field = QStringLiteral("tot_weight"), .format = weight},
        {.col = ShipmentColumn::Customer, .field = QStringLiteral("custcode")},
        {.col = ShipmentColumn::CustomerName, .text = [](const RecordSet& r) {
             // The name is set off from the cell's edge by a leading blank, while a missing name
             // stays an empty text.
             return r.isNull(QStringLiteral("custname")) ? QString() : QStringLiteral(" ") + r.text(QStringLiteral("custname"));
         }},
        {.col = ShipmentColumn::Item, .field = QStringLiteral("mt_code")},
        {.col = ShipmentColumn::ItemName, .field = QStringLiteral("itemname")},
    };
    GridFillOptions options;
    options.rowHeight = 250;
    FillGrid(*Msfg1, rs, columns, options);
    rs.close();
}

FlexGrid* PageShipments::ExportGrid()
{
    return Msfg1;
}

void PageShipments::FitHeight(int windowHeightTwips)
{
    // The 2600 twips are left to what stands above and below the grid: a window 12000 high asks
    // for a grid of 9400.
    AskHeight(Msfg1, windowHeightTwips - 2600);
}

void PageShipments::FitWidth(int windowWidthTwips)
{
    AskWidth(Msfg1, windowWidthTwips - 450);
}

void PageShipments::Msfg1_Click()
{
    GridSortByHeaderNum(*Msfg1);
}
