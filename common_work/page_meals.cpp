#include "page_meals.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "twips.h"

using namespace commonwork;

PageMeals::PageMeals(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageMeals"));
    Msfg03 = PageGrid(this, "Msfg03", 60, 750, 13200, 9800);
    Msfg03->setFixedCols(1);
}

void PageMeals::LayoutGrids()
{
    LayoutGrid(*Msfg03, MealHeadings());
}

void PageMeals::Query(const MealFilter& f)
{
    RedrawOff redraw(*Msfg03);
    RecordSet rs;
    if (!OpenQuery(MealStatement(f), rs)) {
        Msfg03->setRows(1);
        return;
    }
    static const QList<GridColumn> columns{
        {.col = 1, .format = QStringLiteral("@@@@/@@/@@"), .prefix = QStringLiteral(" "), .text = [](const RecordSet& r) {
             return r.text(QStringLiteral("일자"));
         }},
        {.col = 2, .field = QStringLiteral("시간"), .format = QStringLiteral("@@:@@:@@")},
        {.col = 3, .field = QStringLiteral("부서명")},
        {.col = 4, .field = QStringLiteral("직위")},
        {.col = 5, .field = QStringLiteral("이름"), .totalText = QStringLiteral("    합  계")},
        {.col = 6, .field = QStringLiteral("bf"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = 7, .field = QStringLiteral("lunch"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = 8, .field = QStringLiteral("din"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = 9, .field = QStringLiteral("sp"), .format = QStringLiteral("#,###"), .total = GridTotal::Sum,
         .totalFormat = QStringLiteral("0")},
        {.col = 10, .field = QStringLiteral("기타")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    const int n = FillGrid(*Msfg03, rs, columns, options);
    // The totals row: yellow from the date to the special meals.
    for (int c = 1; c <= 9; ++c)
        Msfg03->setCellBackColor(n + 1, c, Bgr(0x0000FFFF));
}
