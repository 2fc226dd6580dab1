/*
 * Holds the column texts and widths of the HR window's grids and of the attendance dialog, and
 * applies them to a grid. An entry's place in its list is its column index, so each list must keep
 * the order of the matching column enum in hrrules.h. An entry of width 0 still takes up an index.
 */
#include "hrgrids.h"

#include "flexgrid.h"

namespace hr {

QList<GridHeading> DirectoryHeadings()
{
    return {{"No", 500},       {"직매소", 1500},   {"주민/법인코드", 1500}, {"구분", 800},    {"거래처코드", 800},
            {"거래처명", 2500}, {"우편번호", 1000}, {"주소", 5000},         {"전화번호", 2500}};
}

QList<GridHeading> PhoneHeadings()
{
    return {{"", 500}, {"", 2500}};
}

QList<GridHeading> RetirementHeadings()
{
    return {{"No", 500},      {"지급년월", 800},   {"부서", 1500},     {"직급", 1500},     {"사번", 600},
            {"성명", 800},    {"구분", 800},      {"입사일", 1100},   {"퇴사일", 1100},   {"중도지급일", 1100},
            {"지급총액", 1200}, {"소득세액", 1200}, {"주민세액", 1200}, {"공제총액", 1200}, {"실지급액", 1200}};
}

QList<GridHeading> PromotionHeadings()
{
    return {{"No", 500}, {"사번", 700}, {"성명", 1000}, {"승급일자", 1100}, {"승급당시부서", 1700}, {"내역", 1700}};
}

// The places follow AttendanceInquiryColumn: 일자 is entry 3, Day, and 퇴근시 is entry 6, LeftAt.
QList<GridHeading> AttendanceHeadings()
{
    return {{"No", 500}, {"사번", 700}, {"성명", 700}, {"일자", 1100}, {"근태", 1000}, {"조퇴", 500}, {"퇴근시", 700}};
}

QList<GridHeading> AnnualLeaveHeadings()
{
    return {{"No", 500},     {"사번", 700},     {"성명", 700},     {"입사일", 1100},
            {"연차갯수", 800}, {"연차사용", 800}, {"남은연차", 800}};
}

QList<GridHeading> MealHeadings()
{
    return {{"No", 500},   {"일자", 1100}, {"점심식사", 1300}, {"저녁식사", 900}, {"이름", 1500},
            {"아침", 530}, {"점심", 530},  {"저녁", 530},      {"특식", 500},     {"구분", 450}};
}

QList<GridHeading> CardHeadings()
{
    return {{"No", 500},    {"카드", 1000},    {"부서", 600}, {"부서명", 1100}, {"직위", 1000},
            {"사번", 0},     {"카드종류", 900}, {"이름", 1400}, {"사용", 500},    {"구분", 500}};
}

// The blank entries 2, 3 and 10 hold places: without the first two, 이름 would no longer be column 4
// of AttendanceColumn, and the last one is EmployeeNo.
QList<GridHeading> AttendanceListHeadings()
{
    return {{"No", 500},   {"일자", 1100}, {"", 0},      {"", 0},      {"이름", 700}, {"출근", 850},
            {"퇴근", 850}, {"외출", 850},  {"귀사", 850}, {"휴가", 850}, {"", 0}};
}

void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, int rows)
{
    SetGridHeadings(grid, headings);
    // With the default of 1 the row count stays as SetGridHeadings left it.
    if (rows > 1)
        grid.setRows(rows);
}

void CentreHeadings(FlexGrid& grid, int first, int last)
{
    // Both ends are included, and a `first` above `last` changes nothing.
    for (int c = first; c <= last; ++c)
        grid.setColAlignmentFixed(c, flexAlignCenterCenter);
}

} // namespace hr
