#include "page_meals.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "twips.h"

using namespace commonwork;

SqlBuilder MealStatement(const MealFilter& f)
{
    const QString prefix = f.deptName.left(2);
    SqlBuilder q;
    q.line(QStringLiteral("select a.일자,a.시간,부서명,직위,a.사번,a.이름,nvl(아침,0) bf,nvl(점심,0) lunch,nvl(저녁,0) din,"
                          "nvl(특식여부,0) sp,a.기타 "))
        .line(QStringLiteral("from   tesmar.foodilsu a, tesmar.foodtk b"))
        .line(QStringLiteral("where  일자 >= ") + q.bind(f.from))
        .line(QStringLiteral("and    일자 <= ") + q.bind(f.to));
    if (prefix != QStringLiteral("전산"))
        q.line(QStringLiteral("and    (a.이름 like '방문%')"));
    q.line(QStringLiteral("and    a.사번 = b.사번"));
    // The visitor cards of the department; the departments of the last case see nothing.
    if (prefix == QStringLiteral("영업"))
        q.line(QStringLiteral("and    b.기타1 >= '방문11' and b.기타1 <= '방문15'"));
    else if (prefix == QStringLiteral("생산"))
        q.line(QStringLiteral("and    b.기타1 >= '방문06' and b.기타1 <= '방문10'"));
    else if (prefix == QStringLiteral("구매")) {
        if (!f.purchasingListed)
            q.line(QStringLiteral("and    b.기타1 = '방문26'"));
    } else if (prefix == QStringLiteral("연구"))
        q.line(QStringLiteral("and    b.기타1 >= '방문21' and b.기타1 <= '방문25'"));
    else if (prefix == QStringLiteral("기획"))
        q.line(QStringLiteral("and    b.기타1 = '방문27'"));
    else if (prefix != QStringLiteral("자금") && prefix != QStringLiteral("전산") && prefix != QStringLiteral("임원")
             && prefix != QStringLiteral("총무"))
        q.line(QStringLiteral("and    b.기타1 = 'X'"));
    return q;
}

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
