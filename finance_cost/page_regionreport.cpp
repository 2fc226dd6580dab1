/*
 * Runs two linked profit reports on one page, an upper grid by month and region and a lower one by
 * customer. Each has its own query method, which reads the excluded volumes afresh, cuts its grid
 * back to the heading row, writes the basis caption to a label the caller passes in, and fills the
 * grid. The grids meet in the double click: the region of the upper row is looked up in the lower
 * grid as it stands, without a new query. The lower grid therefore has to be filled first for any
 * row to be marked.
 */
#include "page_regionreport.h"

#include "connections.h"
#include "costmodel.h"
#include "financecostgrids.h"
#include "flexgrid.h"
#include "recordset.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace financecost;

PageRegionReport::PageRegionReport(QWidget* parent)
    : FinanceCostPage(QStringLiteral("지역별 손익 자료 조회"), parent)
{
    Cmd조회1 = Named<QPushButton>(this, "Cmd조회1", QStringLiteral("조회"));
    PlaceOnPage(Cmd조회1, 120, kButtonRow, 1000, kButtonHeight);
    Chk고정2 = Named<QCheckBox>(this, "Chk고정2", QStringLiteral("지역명 고정"));
    PlaceOnPage(Chk고정2, 1260, kButtonRow, 1500, kButtonHeight);
    Chk직매소 = Named<QCheckBox>(this, "Chk직매소", QStringLiteral("직매소비용 상세"));
    Chk직매소->setChecked(true);
    PlaceOnPage(Chk직매소, 2850, kButtonRow, 1900, kButtonHeight);
    Label8 = Named<QLabel>(this, "Label8", NoClosingNote());
    PlaceOnPage(Label8, 9000, kButtonRow - 60);
    Label9 = Named<QLabel>(this, "Label9", QStringLiteral("현재는 위의 기간(일자)만 선택가능합니다."));
    PlaceOnPage(Label9, 9000, kButtonRow + 180);
    Msfg결과보고1 = Named<FlexGrid>(this, "Msfg결과보고1");
    Msfg결과보고1->setRows(1);
    PlaceOnPage(Msfg결과보고1, kGridLeft, kGridTop, kGridWidth, 2250);

    // The lower grid with its own inquiry and export.
    Cmd조회2 = Named<QPushButton>(this, "Cmd조회2", QStringLiteral("조회"));
    PlaceOnPage(Cmd조회2, 120, 3220, 1000, kButtonHeight);
    Label18 = Named<QLabel>(this, "Label18", QStringLiteral("상세내역    엑셀내보내기"));
    PlaceOnPage(Label18, 1260, 3270);
    CmdEx1 = Named<QPushButton>(this, "CmdEx1", QStringLiteral("Excel"));
    PlaceOnPage(CmdEx1, 3350, 3220, 900, kButtonHeight);
    Msfg결과보고2 = Named<FlexGrid>(this, "Msfg결과보고2");
    Msfg결과보고2->setRows(1);
    PlaceOnPage(Msfg결과보고2, kGridLeft, 3650, kGridWidth, 2500);

    // Qt emits clicked for a user's click but not for setChecked, so ticking Chk직매소 above does not
    // run its handler. Code that changes one of these boxes later has to call the handler itself.
    connect(Chk고정2, &QCheckBox::clicked, this, &PageRegionReport::Chk고정2_Click);
    connect(Chk직매소, &QCheckBox::clicked, this, &PageRegionReport::Chk직매소_Click);
    connect(Msfg결과보고1, &FlexGrid::DblClick, this, &PageRegionReport::Msfg결과보고1_DblClick);
}

void PageRegionReport::LayoutGrids()
{
    SetGridHeadings(*Msfg결과보고1, RegionReportHeadings());
    SetGridHeadings(*Msfg결과보고2, RegionDetailHeadings());
    Msfg결과보고1->setFixedCols(1);
    Msfg결과보고2->setFixedCols(1);
}

void PageRegionReport::Chk고정2_Click()
{
    const int fixed = Chk고정2->isChecked() ? 2 : 1;
    Msfg결과보고1->setFixedCols(fixed);
    Msfg결과보고2->setFixedCols(fixed);
}

void PageRegionReport::Chk직매소_Click()
{
    // Width 0 hides a column while its figures stay in the grid, so no new query is needed.
    // Showing it again sets the listed width, not one the user may have dragged.
    const bool shown = Chk직매소->isChecked();
    for (const ColumnWidth& c : StoreExpenseDetailColumns())
        Msfg결과보고1->setColWidth(c.col, shown ? c.twips : 0);
}

void PageRegionReport::Msfg결과보고1_DblClick()
{
    FlexGrid& upper = *Msfg결과보고1;
    FlexGrid& lower = *Msfg결과보고2;
    // With the heading row alone there is no row 1 for the selection below to fall back on.
    if (upper.Rows() < 2)
        return;
    // A double click on the header row takes the first data row.
    upper.setRow(upper.MouseRow() == 0 || upper.Row() == 0 ? 1 : upper.Row());
    upper.setCol(MonthRegionColumn::Region);
    // Text reads the current cell, so the row and column must both be set before this. The match
    // below is on the exact text: both grids show the field 지역 without prefix or format, and
    // giving one of them either would stop the rows from matching.
    const QString region = upper.Text();

    RedrawOff off(lower);
    // Row numbers are collected first, so that each column can be coloured with one call per group
    // instead of cell by cell.
    std::vector<int> matching, others;
    for (int r = lower.Rows() - 1; r >= 1; --r) {
        // The total row (no running number, wherever a sort put it) keeps its colours.
        if (lower.textView(r, RegionCustomerColumn::No).isEmpty())
            continue;
        (lower.TextMatrix(r, RegionCustomerColumn::Region) == region ? matching : others).push_back(r);
    }
    const QColor cyan(0, 255, 255), white(255, 255, 255);
    // Rows outside the region are painted white as well, which clears the marks of an earlier
    // double click. Column 0 keeps its own look, and the second test covers a grid with fewer than
    // ten columns.
    for (int c = 1; c <= 9 && c < lower.Cols(); ++c) {
        lower.setCellBackColors(matching, c, cyan);
        lower.setCellBackColors(others, c, white);
    }
    // The loop ran from the bottom up, so the last entry is the topmost match: rows 4, 5 and 9 are
    // stored as 9, 5, 4, and row 4 is scrolled to the top. Without a match the grid stays where it
    // is.
    if (!matching.empty())
        lower.setTopRow(matching.back());
}

bool PageRegionReport::QueryByMonth(const CostInputs& in, QLabel* basisLabel)
{
    ExcludedVolumes ex;
    if (!ReadExcludedVolumes(in, &ex))
        return false;
    Msfg결과보고1->setRows(1);
    basisLabel->setText(BasisCaption(in.basis));
    RecordSet rs;
    // Whatever the statement returns, the answer is true; only unread volumes give false. Without
    // rows the grid keeps just its headings.
    if (RunQuery(Db::Erp, MonthRegionStatement(in, ex), rs) != QueryOutcome::Rows)
        return true;
    // Columns 2, 3 and 34 stay empty.
    QList<GridColumn> cols{
        {.col = MonthRegionColumn::Region, .field = QStringLiteral("지역"), .align = flexAlignCenterCenter,
         .totalText = QStringLiteral("합계")},
    };
    cols << ReportFigureColumns() << StoreExpenseColumns();
    FillCostReport(*Msfg결과보고1, rs, cols,
                   {MonthRegionColumn::Region, {{MonthRegionColumn::Region, MonthRegionColumn::StoreExpenseTotal}}});
    return true;
}

void PageRegionReport::QueryByCustomer(const CostInputs& in, QLabel* basisLabel)
{
    ExcludedVolumes ex;
    if (!ReadExcludedVolumes(in, &ex))
        return;
    // Past this point the former rows are gone, and with them the cyan marks.
    Msfg결과보고2->setRows(1);
    basisLabel->setText(BasisCaption(in.basis));
    RecordSet rs;
    if (RunQuery(Db::Erp, RegionStoreCustomerStatement(in, ex), rs) != QueryOutcome::Rows)
        return;
    QList<GridColumn> cols{
        {.col = RegionCustomerColumn::Region, .field = QStringLiteral("지역")},
        {.col = RegionCustomerColumn::Store, .field = QStringLiteral("직매소")},
        {.col = RegionCustomerColumn::CustomerName, .field = QStringLiteral("nm"), .align = flexAlignLeftCenter,
         .totalText = QStringLiteral("합계")},
    };
    cols << ReportFigureColumns();
    FillCostReport(*Msfg결과보고2, rs, cols,
                   {RegionCustomerColumn::CustomerName,
                    {{RegionCustomerColumn::Region, ReportFigureColumn::IomcLessInterest}}});
    // Straight after the fill the total row is the last one; a later sort may move it, so its
    // cells are aligned now. The check below keeps the heading row from being taken for a total.
    const int total = Msfg결과보고2->Rows() - 1;
    if (total >= 1) {
        Msfg결과보고2->setCellAlignment(total, RegionCustomerColumn::Region, flexAlignCenterCenter);
        Msfg결과보고2->setCellAlignment(total, RegionCustomerColumn::Store, flexAlignCenterCenter);
    }
}
