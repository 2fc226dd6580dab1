#include "itgrids.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"

#include <QHash>

namespace {
using Columns = QList<ItGridColumn>;
const char* const kAmount = "#,##0";

// Header texts with the same width.
Columns sameWidth(std::initializer_list<const char*> headers, int width)
{
    Columns c;
    for (const char* h : headers)
        c << ItGridColumn{QString::fromUtf8(h), width, QString(), QString()};
    return c;
}

const QHash<QString, Columns>& layouts()
{
    static const QHash<QString, Columns> table{
        {"Msfg00",
         {{"No", 500},        {"관리코드", 0},    {"제품종류", 1000}, {"상태", 500},     {"사용부서", 900},
          {"사용자", 800},    {"네트워크명", 1000}, {"모델명", 1000}, {"고유번호", 1000}, {"CPU", 1000},
          {"OS", 1000},       {"OSNo", 500, "OS번호"}, {"OS_NO", 1000}, {"MEMORY", 700}, {"HDD", 600},
          {"ODD", 800},       {"IP", 1600},       {"모니터", 1000},   {"백신종류", 1000}, {"백신종료일", 1100},
          {"OFFICE", 1500},   {"no", 400, "msoffice_no"}, {"WORD", 500}, {"EXCEL", 500}, {"한글", 500},
          {"기타SW1", 1000},  {"기타SW2", 1000},  {"구입일", 1100},   {"구입처", 1000},
          {"구입시가격", 1000, "", kAmount},     {"제조회사", 1000}, {"비고", 1500}}},
        {"Msfg01",
         {{"No", 400},          {"제품코드", 0},    {"제품종류", 1100}, {"제품명", 2000},  {"상태", 500},
          {"PRODUCT KEY", 3000, "product_key"},   {"보유수량", 450, "", kAmount}, {"유효시작일", 1100},
          {"유효종료일", 1100}, {"보유형태", 1300}, {"구입일", 1100},   {"구입처", 1400},
          {"구입가격", 1200, "", kAmount},        {"제조회사", 1500}, {"비고", 2420}}},
        {"Msfg02",
         {{"No", 500},        {"종류", 1000, "장비종류"},    {"장비명", 1500},   {"제원", 1500},     {"상태", 500},
          {"현재위치", 1500}, {"사용부서", 1000}, {"고유번호", 1500}, {"최종점검일", 1100}, {"구입일", 1100},
          {"구입처", 1500},   {"제조회사", 1000}, {"폐기일", 1100},   {"비고", 3000}}},
        {"Msfg03",
         {{"No", 500},     {"코드", 0},       {"종류", 800},    {"문서명", 3000}, {"보관소", 0},
          {"취득일", 1100}, {"종료일", 1100}, {"금액", 1300, "", kAmount}, {"세금", 1100, "", kAmount},
          {"월지급액", 1100, "", kAmount},
          {"관련회사", 1500}, {"상태", 500},   {"종류1", 0},     {"비고", 4000}}},
        {"Msfg04", {{"No", 500}, {"ROLL", 1500}, {"ID", 1500}, {"사번", 1000}, {"이름", 1500}}},
        {"Msfg06", Columns{{"No", 500}}
                       + sameWidth({"SID", "SERIAL#", "USER_NAME", "LOCK_TYPE", "MODE_HELD", "MODE_REQUESTED",
                                    "LOCK_ID1", "LOCK_ID2"},
                                   1500)},
        {"Msfg11",
         {{"No", 500}, {"제품", 1000}, {"직매소", 1000}, {"직매소명", 1500}, {"거래처", 1000}, {"거래처명", 1500},
          {"시작일", 1100}, {"만료일", 1100}, {"단가", 1200}}},
        {"Msfg20", {{"No", 500}, {"코드", 500}, {"카드번호", 1500}, {"차량번호", 1000}, {"구분", 1000}, {"비고", 3000}}},
        {"Msfg21",
         {{"No", 800}, {"제품", 1500}, {"전재고", 1500}, {"입고", 1500}, {"출고", 1500}, {"현재고", 1500},
          {"LOT NO", 3500}}},
        {"Msfg40",
         sameWidth({"No",       "관리코드", "제품종류", "상태",     "사용부서", "사용자",     "네트워크명", "모델명",
                    "고유번호", "CPU",      "OS",       "OS_NO",    "MEMORY",   "HDD",        "ODD",        "IP",
                    "백신종류", "백신종료일", "OFFICE", "WORD",     "EXCEL",    "한글",       "기타SW1",    "기타SW2",
                    "구입일",   "구입처",   "구입시가격", "제조회사", "비고",   "xxx비고"},
                   -1)},
    };
    return table;
}
} // namespace

const QList<ItGridColumn>& ItGridColumns(const QString& grid)
{
    static const Columns none;
    auto it = layouts().find(grid);
    return it == layouts().end() ? none : *it;
}

FlexGrid* MakeItGrid(QWidget* parent, const QString& name, int cols)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    const int n = ItGridColumns(name).size();
    g->setCols(n > 0 ? n : std::max(1, cols));
    g->setRows(1);
    return g;
}

void LayoutItGrid(FlexGrid& grid)
{
    const QString name = grid.objectName();
    const Columns& cols = ItGridColumns(name);
    if (cols.isEmpty())
        return;
    const int n = std::min(int(cols.size()), grid.Cols());
    if (name == QLatin1String("Msfg40")) {
        // The header row, then the same texts once more as the first (normal) row.
        for (int c = 0; c < n; ++c)
            grid.setTextMatrix(0, c, cols[c].header);
        grid.setRows(2);
        for (int c = 0; c < n; ++c)
            grid.setTextMatrix(1, c, cols[c].header);
        return;
    }
    for (int c = 0; c < n; ++c)
        if (cols[c].width >= 0)
            grid.setColWidth(c, cols[c].width);
    grid.setRowHeight(0, 300);
    grid.setRow(0);
    grid.setCol(0);
    for (int c = 0; c < n; ++c)
        grid.setTextMatrix(0, c, cols[c].header);
    // The widths were drawn for a narrower screen font: a header that would be cut off widens
    // its column; hidden columns stay hidden.
    WidenColumnsToFit(grid);
}

int FillItGrid(FlexGrid& grid, RecordSet& rs)
{
    const Columns& cols = ItGridColumns(grid.objectName());
    QList<GridColumn> fill;
    for (int c = 1; c < cols.size() && c < grid.Cols(); ++c) {
        const QString field = cols[c].field.isEmpty() ? cols[c].header : cols[c].field;
        if (rs.fieldIndex(field) < 0)
            continue;
        GridColumn g;
        g.col = c;
        g.field = field;
        g.format = cols[c].format;
        fill << g;
    }
    GridFillOptions options;
    options.rowHeight = 300;
    const int n = FillGrid(grid, rs, fill, options);
    grid.setRow(grid.Rows() - 1);
    return n;
}

int QueryIntoGrid(FlexGrid& grid, const SqlBuilder& q)
{
    RecordSet rs;
    OpenQuery(q, rs);
    return FillItGrid(grid, rs);
}
