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
        {.col = MealColumn::Day, .format = QStringLiteral("@@@@/@@/@@"), .prefix = QStringLiteral(" "), .text = [](const RecordSet& r) {
             return r.text(QStringLiteral("일자"));
         }},
        {.col = MealColumn::Time, .field = QStringLiteral("시간"), .format = QStringLiteral("@@:@@:@@")},
        {.col = MealColumn::Department, .field = QStringLiteral("부서명")},
        {.col = MealColumn::Position, .field = QStringLiteral("직위")},
        {.col = MealColumn::Name, .field = QStringLiteral("이름"), .totalText = QStringLiteral("    합  계")},
        {.col = MealColumn::Breakfast, .field = QStringLiteral("bf"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = MealColumn::Lunch, .field = QStringLiteral("lunch"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = MealColumn::Dinner, .field = QStringLiteral("din"), .total = GridTotal::Sum, .totalFormat = QStringLiteral("0")},
        {.col = MealColumn::Special, .field = QStringLiteral("sp"), .format = QStringLiteral("#,###"), .total = GridTotal::Sum,
         .totalFormat = QStringLiteral("0")},
        {.col = MealColumn::Note, .field = QStringLiteral("기타")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    const int n = FillGrid(*Msfg03, rs, columns, options);
    // The totals row: yellow from the date to the special meals.
    for (int c = MealColumn::Day; c <= MealColumn::Special; ++c)
        Msfg03->setCellBackColor(n + 1, c, Bgr(0x0000FFFF));
}
