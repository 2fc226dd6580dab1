/*
 * Supplies the column lists of the treasury grids, each a header text with a width in twips, and
 * applies such a list to a grid. Every heading function returns a new list by value, so a caller
 * can change its copy without affecting another grid. Some lists are built from others: the batch
 * list reuses the start of the ledger list, and two stock summaries share one block of columns.
 * LayoutGrid combines a list with a set of colours.
 */
#include "treasurygrids.h"

#include "controls.h"
#include "flexgrid.h"
#include "twips.h"

namespace treasury {

QList<GridHeading> LedgerHeadings()
{
    return {{"No", 500},     {"일자", 1100},   {"GLDCT", 500},  {"GLPOST", 500},  {"배치번호", 600}, {"문서", 700},
            {"GLICUT", 500}, {"계정코드", 1500}, {"계정명", 1600}, {"역", 300},      {"차변", 1200},   {"대변", 1200},
            {"비고", 2100},   {"적요", 1600},   {"거래처", 700},  {"거래처명", 1500}, {"부서", 700},    {"부서명", 1100},
            {"GLSBL", 1000}, {"GLU", 1200},    {"GLPO", 1000},  {"GLPDCT", 400},  {"자산NO", 1000}, {"배치일자", 1100}};
}

QList<GridHeading> BatchHeadings()
{
    // Copies ledger columns 0 to 11, No through 대변, then appends seven more: 12 + 7 = 19.
    // Inserting or moving a column among those twelve in LedgerHeadings changes this grid too.
    QList<GridHeading> h = LedgerHeadings().mid(0, 12);
    // Index 8 is 계정명, widened from 1600 to 2000 in this copy only. The index has to follow if the
    // ledger's order changes.
    h[8].widthTwips = 2000;
    return h + QList<GridHeading>{{"비고", 1800}, {"적요", 2300}, {"GLSBL", 1000}, {"GLU", 1200}, {"GLPO", 800},
                                  {"GLPDCT", 300}, {"자산NO", 1000}};
}

QList<GridHeading> VatHeadings()
{
    return {{"No", 500},      {"일자", 1000},     {"구분", 400},       {"거래처", 600},   {"과세금액", 1200},
            {"세액", 1200},    {"비과세", 1200},    {"총금액", 1200},    {"세목", 300},     {"TAX AREA", 500},
            {"사업자번호", 1500}, {"거래처명", 1700}, {"업태", 1200},      {"종목", 1200},    {"주소", 3500}};
}

QList<GridHeading> LedgerCopyHeadings()
{
    return {{"No", 500},    {"DGJ", 1100},  {"DCT", 300},     {"POST", 200},   {"ICU", 700},     {"DOC", 1000},
            {"ICUT", 300},  {"ANI", 1400},  {"계정명", 2500},  {"GLRE", 500},   {"차변", 1300},    {"대변", 1300},
            {"GLEXA", 2500}, {"GLEXR", 2000}, {"AN8", 700},   {"거래처명", 2500}, {"직매소", 700},  {"직매소명", 1700},
            {"GLSBL", 800}, {"GLU", 1000},  {"GLPO", 1000},   {"PDCT", 400},   {"ASID", 500},    {"DICJ", 1100},
            {"LITM", 1200}};
}

QList<GridHeading> StockCopyHeadings()
{
    return {{"No", 800},   {"TRDJ", 1200}, {"ICU", 900},   {"DOCO", 900},   {"DCTO", 400},     {"GLPT", 600},
            {"DCT", 400},  {"TRUM", 400},  {"LITM", 1100}, {"ITM명", 2200}, {"약식ITM", 1000}, {"TRQT", 1300},
            {"PAID", 1400}};
}

QList<GridHeading> UnitCostHeadings()
{
    return {{"No", 700},      {"년월", 900},     {"구분", 500},     {"코드", 900},     {"코드명", 1700},
            {"중량", 1000},    {"입고금액", 1500}, {"의제매입", 1500}, {"수입부대", 1500}, {"국내운반", 1500},
            {"단가", 1500},    {"금액", 1700},    {"입력자", 1000},   {"입력일", 2200}};
}

QList<GridHeading> BomDetailHeadings()
{
    // 구분 heads both column 3 and column 6, so header text alone does not identify a column here.
    return {{"No", 700},       {"오더", 1200},      {"일자", 1000},  {"구분", 1000},      {"상위코드", 1000},
            {"상위코드명", 2000}, {"구분", 1000},      {"하위코드", 1000}, {"하위코드명", 2000}, {"중량", 1500},
            {"단가", 1500},     {"금액", 1500}};
}

namespace {
// The eight stock columns the two stock summaries share, 1400 twips each.
QList<GridHeading> stockColumns()
{
    return {{"[기초재고]중량", 1400}, {"[기초재고]금액", 1400}, {"[당월입고]중량", 1400}, {"[당월입고]금액", 1400},
            {"[당월출고]중량", 1400}, {"[당월출고]금액", 1400}, {"[재 분 류]중량", 1400}, {"[재 분 류]금액", 1400}};
}
} // namespace

QList<GridHeading> UnitCostSumHeadings()
{
    // The shared stock block lands at columns 4 to 11 and the closing stock at 12 and 13, 14
    // columns in all.
    return QList<GridHeading>{{"No", 500}, {"구분", 500}, {"제품코드", 1000}, {"제품명", 1800}} + stockColumns()
           + QList<GridHeading>{{"[기말재고]중량", 1400}, {"[기말재고]금액", 1400}};
}

QList<GridHeading> BomHeadings()
{
    // Four leading columns keep the stock block at 4 to 11, as in UnitCostSumHeadings.
    return QList<GridHeading>{{"No", 500}, {"문서번호", 500}, {"제품코드", 1000}, {"제품명", 1800}} + stockColumns();
}

QColor GridLineColor()
{
    return Bgr(0x00FF8080);
}

void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, const GridLook& look)
{
    // Font and headings come before the widening, which has to fit these header texts in this
    // font.
    grid.setFont(FixedPitchFont());
    SetGridHeadings(grid, headings);
    // The widths suit the old screen font; no header is cut off in the program's font.
    WidenColumnsToFit(grid);
    grid.setBackColor(look.cells);
    grid.setBackColorFixed(look.header);
    grid.setBackColorBkg(look.beyond);
    grid.setGridColor(GridLineColor());
}

} // namespace treasury
