/*
 * Shows ERP stock by item and location, and adds up one location on request. Query fills the grid
 * for the item code of the context; a double-click then works on the grid's own cells without
 * asking the database again. The result goes to the frame's shared label LblItem, which both steps
 * empty first so that it does not outlast the list or row it belongs to.
 */
#include "page_erpbin.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"

#include <QLabel>

PageErpBin::PageErpBin(QWidget* parent)
    : ProPage(QStringLiteral("빈(ERP)"), parent)
{
    setObjectName(QStringLiteral("PageErpBin"));
    MsfgBin1 = new FlexGrid(this);
    MsfgBin1->setObjectName(QStringLiteral("MsfgBin1"));
    PlaceOnPage(MsfgBin1, 120, 480, 18000, 7400);
    // The row double-clicked (0 on the header).
    connect(MsfgBin1, &FlexGrid::DblClick, this, [this] { MsfgBin1_DblClick(MsfgBin1->MouseRow()); });
}

void PageErpBin::LayoutGrids()
{
    SetGridHeadings(*MsfgBin1, {
        {"No", 700},         {"약식품번", 1000}, {"제품코드", 1000},     {"제품명", 3000},   {"BIN번호", 1000},
        {"가용수량", 2000},  {"LOT번호", 1500},  {"일자", 1500},         {"입고예정수량", 1500}, {"확정수량", 1500},
    }, 300);
    for (int c = 0; c < MsfgBin1->Cols(); ++c)
        MsfgBin1->setColAlignmentFixed(c, flexAlignCenterCenter);
    // Column 4 is the BIN number in the list above; the literal has to follow if a column is
    // inserted before it.
    MsfgBin1->setColAlignment(4, flexAlignCenterCenter);
}

FlexGrid* PageErpBin::ExportGrid()
{
    return MsfgBin1;
}

void PageErpBin::Query(const ProQueryContext& context)
{
    FlexGrid& g = *MsfgBin1;
    g.setRows(1);
    Frame()->LblItem->clear();
    RedrawOff off(g);
    RecordSet rs;
    if (!OpenQuery(ErpBinQuery(context.itemCode), rs))
        return;
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(g, rs,
             {{.col = ErpBinColumn::Item, .field = QStringLiteral("liitm")},
              {.col = ErpBinColumn::ProductCode, .field = QStringLiteral("liitmn")},
              {.col = ErpBinColumn::ProductName, .field = QStringLiteral("liitmnm")},
              {.col = ErpBinColumn::Location, .field = QStringLiteral("lilocn")},
              {.col = ErpBinColumn::OnHand, .field = QStringLiteral("lipqoh"), .format = QStringLiteral("#,##0")}},
             options);
    rs.close();
}

void PageErpBin::MsfgBin1_DblClick(int row)
{
    QLabel* total = Frame()->LblItem;
    total->clear();
    FlexGrid& g = *MsfgBin1;
    // Any data row names its location, the first one too.
    if (row < 1 || row >= g.Rows())
        return;
    const QString bin = g.TextMatrix(row, ErpBinColumn::Location).trimmed();
    FigureTotal sum;
    {
        RedrawOff off(g);
        // The record set is closed by now, so the sum is taken from the cells as displayed. Both
        // sides of the comparison are trimmed, so padding does not split a location. With "1,200"
        // and "300" in two rows of A01, either row gives "A01 bin의 합계 1,500".
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, ErpBinColumn::Location).trimmed() == bin)
                sum.addText(g.TextMatrix(r, ErpBinColumn::OnHand));
    }
    SetFittedText(total, bin + QStringLiteral(" bin의 합계 ") + sum.format(QStringLiteral("#,##0")));
}
