/*
 * Builds the customer report page and fills its grid from one database statement. The constructor
 * makes the controls and connects the check box alone; the inquiry button is left to the window,
 * which calls Query once a run may go ahead. Query reads the excluded volumes, passes them with
 * the inputs into the statement and writes the rows by the column list below. LayoutGrids sets the
 * headings, and a run keeps them by cutting the grid back to one row.
 */
#include "page_customerreport.h"

#include "connections.h"
#include "costmodel.h"
#include "financecostgrids.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "messages.h"
#include "recordset.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace financecost;

PageCustomerReport::PageCustomerReport(QWidget* parent)
    : FinanceCostPage(QStringLiteral("거래처별 손익 자료 조회"), parent)
{
    Cmd조회 = Named<QPushButton>(this, "Cmd조회", QStringLiteral("조회"));
    PlaceOnPage(Cmd조회, 120, kButtonRow, 1000, kButtonHeight);
    Chk고정 = Named<QCheckBox>(this, "Chk고정", QStringLiteral("거래처명고정"));
    PlaceOnPage(Chk고정, 1260, kButtonRow, 1600, kButtonHeight);
    LblMsg0 = Named<QLabel>(this, "LblMsg0", QString());
    PlaceOnPage(LblMsg0, 2950, kButtonRow + 45, 6000, 255);
    Label15 = Named<QLabel>(this, "Label15", NoClosingNote());
    PlaceOnPage(Label15, 9000, kButtonRow - 60);
    Label7 = Named<QLabel>(this, "Label7", QStringLiteral("현재는 위의 기간(일자)만 선택가능합니다."));
    PlaceOnPage(Label7, 9000, kButtonRow + 180);
    Msfg결과보고 = Named<FlexGrid>(this, "Msfg결과보고");
    Msfg결과보고->setRows(1);
    PlaceOnPage(Msfg결과보고, kGridLeft, kGridTop, kGridWidth, 5500);
    connect(Chk고정, &QCheckBox::clicked, this, &PageCustomerReport::Chk고정_Click);
}

void PageCustomerReport::LayoutGrids()
{
    SetGridHeadings(*Msfg결과보고, CustomerReportHeadings());
    Msfg결과보고->setFixedCols(1);
}

void PageCustomerReport::Chk고정_Click()
{
    // Ticked, columns 0 to 2 are fixed; unticked, just column 0 is.
    Msfg결과보고->setFixedCols(Chk고정->isChecked() ? 3 : 1);
}

namespace {
// The columns of the customer-group summary: names, the figures "#,###" and summed, the profit
// ladder on its colours; column 3 closes the grid with "합계".
QList<GridColumn> customerReportColumns()
{
    QList<GridColumn> cols{
        {.col = CustomerGroupColumn::Group, .field = QStringLiteral("부서")},
        {.col = CustomerGroupColumn::Store, .field = QStringLiteral("직매소")},
        {.col = CustomerGroupColumn::CustomerName, .field = QStringLiteral("nm"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" "),
         .totalText = QStringLiteral("합계")},
    };
    // Both grids of page 1 append the same figure columns, so a change to ReportFigureColumns
    // shows in three reports.
    return cols << ReportFigureColumns();
}
} // namespace

void PageCustomerReport::Query(const CostInputs& in)
{
    BusyCursor busy;
    // The excluded customer's volumes; a failed read has shown its box and ends the run.
    ExcludedVolumes ex;
    if (!ReadExcludedVolumes(in, &ex))
        return;
    // The old rows go only after the volumes are read, so a failed read leaves the previous report
    // and its caption standing. From here on, an empty or failed statement leaves the bare heading
    // row under the new caption.
    Msfg결과보고->setRows(1);
    LblMsg0->setText(BasisCaption(in.basis));
    RecordSet rs;
    if (RunQuery(Db::Erp, CustomerGroupStatement(in, ex), rs) != QueryOutcome::Rows)
        return;
    FillCostReport(*Msfg결과보고, rs, customerReportColumns(),
                   {CustomerGroupColumn::CustomerName, {{CustomerGroupColumn::CustomerName, ReportFigureColumn::IomcLessInterest}}});
}
