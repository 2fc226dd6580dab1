#include "financecostgrids.h"

namespace {
// Columns 0 to 22 of the three report grids; column 1 differs.
QList<GridHeading> reportColumns(const char* col1, int col1Width)
{
    return {
        {"No", 500}, {col1, col1Width}, {"직매소", 1000}, {"거래처명", 2000}, {"매출량", 1050}, {"매출액", 1350},
        {"판매장려금", 1150}, {"원재료비", 1350}, {"운반비", 1150}, {"주선위탁", 1150}, {"IOMC", 1150},
        {"전력비", 1150}, {"연료비", 1150}, {"가공인건비", 1150}, {"손익계산1", 1150}, {"제조비배부액", 1150},
        {"손익계산2", 1150}, {"판관비배부액", 1150}, {"손익계산3", 1150}, {"채권이자", 1150}, {"잡이익", 1150},
        {"손익계산4", 1150}, {"IOMC-채권이자", 1200},
    };
}

const char* const kStoreExpenses[] = {"급여", "상여", "차량유지비", "통신비", "복리후생비", "접대비",
                                      "지급임차료", "소모품비", "잡비", "수도광열비", "직매소비용계", "손익5"};
} // namespace

QList<GridHeading> CustomerReportHeadings()
{
    return reportColumns("부서", 500);
}

QList<GridHeading> RegionReportHeadings()
{
    QList<GridHeading> h = reportColumns("지역", 1000);
    for (const char* text : kStoreExpenses)
        h.append({text, 1150});
    return h;
}

QList<GridHeading> RegionDetailHeadings()
{
    return reportColumns("지역", 1000);
}

QList<GridHeading> ResultHeadings()
{
    return {
        {"No", 500}, {"거래처", 700}, {"거래처명", 2000}, {"년월", 1000}, {"제품", 750}, {"제품명", 1500},
        {"매출량", 1000}, {"매출액", 1300}, {"판매장려금", 1300}, {"원재료비", 1300}, {"운반비", 1100},
        {"주선위탁", 1100}, {"IOMC", 1100}, {"전력비", 1100}, {"연료비", 1100}, {"가공인건비", 1100},
        {"손익계산1", 1100}, {"제조비배부액", 1100}, {"손익계산2", 1100}, {"판관비배부액", 1100}, {"손익계산3", 1100},
        {"채권이자", 1100}, {"잡이익", 1100}, {"손익계산4", 1100}, {"구분1", 0}, {"전력비%", 0}, {"연료비%", 0},
        {"운반비%", 0}, {"운반비1%", 0}, {"자물량단가", 0}, {"전체물량단가", 0}, {"중량별판장수치", 0},
        {"매출량별판장수치", 0}, {"중량별주선수치", 0}, {"매출량별주선수치", 0}, {"원재료단가", 0}, {"구분", 0},
        {"직매소", 0}, {"IOMC-채권이자", 1250},
    };
}

QList<ColumnWidth> StoreExpenseDetailColumns()
{
    QList<ColumnWidth> out{{2, 1000}, {3, 2000}};
    for (int c = 23; c <= 32; ++c)
        out.append({c, 1150});
    return out;
}
