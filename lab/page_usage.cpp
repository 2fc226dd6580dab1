#include "page_usage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "recordset.h"
#include "routines.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

namespace {
// The total row's one yellow cell.
void markTotal(FlexGrid& g, int col)
{
    if (g.Rows() > 1)
        g.setCellBackColor(g.Rows() - 1, col, lab::TotalYellow());
}
} // namespace

PageUsage::PageUsage(FrmLab1* window)
    : LabPage(window, QStringLiteral("원료/제품 사용량"))
{
    setObjectName(QStringLiteral("PageUsage"));

    Label10 = addLabel("Label10", QStringLiteral("프리믹스 사용량"), 150, 450);
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    Chk12 = new QCheckBox(QStringLiteral("조회"), this);
    Chk12->setObjectName(QStringLiteral("Chk12"));
    Chk12->setStyleSheet(QStringLiteral("color: #0000ff;"));
    PlaceOnPage(Chk12, 1650, 440, 800, 270);
    Label11 = addLabel("Label11", QStringLiteral("많은시간 소요됨"), 2500, 450);
    Label12 = addLabel("Label12", QStringLiteral("배합비만료일자"), 8200, 450);
    Dtp3 = MakeDatePicker(this, "Dtp3");
    PlaceOnPage(Dtp3, 9500, 405, 1500, 330);

    Label13 = addLabel("Label13", QStringLiteral("제품군 사용량"), 4950, 450);
    Label13->setFont(bold);
    Chk11 = new QCheckBox(QStringLiteral("조회"), this);
    Chk11->setObjectName(QStringLiteral("Chk11"));
    Chk11->setChecked(true);
    PlaceOnPage(Chk11, 6300, 440, 800, 270);

    Msfg10 = lab::AddGrid(this, "Msfg10", 4, 60, 780, 4700, 7800);
    Msfg11 = lab::AddGrid(this, "Msfg11", 3, 4900, 780, 3000, 7800);

    connect(Msfg10, &FlexGrid::Click, this, &PageUsage::Msfg10_Click);
    connect(Msfg11, &FlexGrid::Click, this, &PageUsage::Msfg11_Click);
}

void PageUsage::LayoutGrids()
{
    SetGridHeadings(*Msfg10, {{"No", 500}, {"프리믹스", 1000}, {"프리믹스명", 1700}, {"사용량", 1000}});
    SetGridHeadings(*Msfg11, {{"No", 500}, {"분류", 1000}, {"사용량", 1000}});
}

void PageUsage::Query(const LabQuery& q)
{
    // Each ticked list on its own: one that the database refuses leaves its grid with the header
    // row and the other still runs.
    const QString figure = QStringLiteral("#,##0");
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalRowHeight = 300;
    if (Chk12->isChecked()) {
        RecordSet rs;
        if (OpenQuery(PremixUsageQuery(q.from, q.to, Dtp3->date()), rs)) {
            FillGrid(*Msfg10, rs,
                     {{.col = PremixUsageColumn::Premix, .field = QStringLiteral("ixlitm"), .align = flexAlignCenterCenter},
                      {.col = PremixUsageColumn::PremixName, .field = QStringLiteral("ixlitmnm"), .align = flexAlignLeftCenter, .totalText = QStringLiteral(" 합계")},
                      {.col = PremixUsageColumn::Usage, .field = QStringLiteral("사용량"), .format = figure, .total = GridTotal::Sum}},
                     options);
            markTotal(*Msfg10, PremixUsageColumn::Usage);
        } else {
            Msfg10->setRows(1);
        }
        rs.close();
    }
    if (Chk11->isChecked()) {
        RecordSet rs;
        if (OpenQuery(ClassUsageQuery(q.from, q.to), rs)) {
            FillGrid(*Msfg11, rs,
                     {{.col = ClassUsageColumn::ProductClass, .field = QStringLiteral("litm1"), .align = flexAlignCenterCenter, .totalText = QStringLiteral(" 합계")},
                      {.col = ClassUsageColumn::Usage, .field = QStringLiteral("trqt"), .format = figure, .total = GridTotal::Sum}},
                     options);
            markTotal(*Msfg11, ClassUsageColumn::Usage);
        } else {
            Msfg11->setRows(1);
        }
        rs.close();
    }
}

QList<FlexGrid*> PageUsage::ExportGrids()
{
    return {Msfg10, Msfg11};
}

void PageUsage::FitHeight(int windowHeightTwips)
{
    for (FlexGrid* g : {Msfg10, Msfg11})
        AskHeight(g, windowHeightTwips - 3150);
}

void PageUsage::Msfg10_Click()
{
    GridSortByHeaderNum(*Msfg10);
}

void PageUsage::Msfg11_Click()
{
    GridSortByHeaderNum(*Msfg11);
}
