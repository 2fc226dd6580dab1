/*
 * Lists target and production per dosing line, day and product, and closes the grid with a total
 * row. The radio buttons are indexed by DosingLines value; SelectedLines turns them back into that
 * value and Query passes it to the statement. FillGrid writes the rows and the column sums, after
 * which Query works out the one total that cannot be summed, the rate, from the same record set.
 * For that reason the record set is read a second time after the fill.
 */
#include "page_products.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

PageProducts::PageProducts(QWidget* parent)
    : ProPage(QStringLiteral("제품생산내역"), parent)
{
    setObjectName(QStringLiteral("PageProducts"));
    FrameDos = new QGroupBox(this);
    FrameDos->setObjectName(QStringLiteral("FrameDos"));
    PlaceOnPage(FrameDos, 120, 390, 3700, 390);
    const char* captions[] = {"전체", "A도징", "B도징"};
    // The index is both the caption's place and the DosingLines value by which SelectedLines finds
    // the button, so the captions must stand in the order of that enum.
    for (int i = 0; i < 3; ++i) {
        OptDos[i] = new QRadioButton(QString::fromUtf8(captions[i]), FrameDos);
        OptDos[i]->setObjectName(QStringLiteral("OptDos%1").arg(i));
        Place(OptDos[i], 120 + i * 1200, 60, 1100, 270);
    }
    OptDos[int(DosingLines::Both)]->setChecked(true);
    Label31 = new QLabel(QStringLiteral("선택한 셀의 합계"), this);
    Label31->setObjectName(QStringLiteral("Label31"));
    PlaceOnPage(Label31, 4200, 480, 1600, 270);
    Lbl제품합계 = new QLabel(this);
    Lbl제품합계->setObjectName(QStringLiteral("Lbl제품합계"));
    QFont bold = Lbl제품합계->font();
    bold.setBold(true);
    Lbl제품합계->setFont(bold);
    QPalette pal = Lbl제품합계->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Lbl제품합계->setPalette(pal);
    PlaceOnPage(Lbl제품합계, 5850, 480, 2000, 270);
    Msfg제품생산 = new FlexGrid(this);
    Msfg제품생산->setObjectName(QStringLiteral("Msfg제품생산"));
    PlaceOnPage(Msfg제품생산, 120, 810, 18000, 7000);
}

void PageProducts::LayoutGrids()
{
    SetGridHeadings(*Msfg제품생산, {
        {"No", 500},      {"도징", 500},    {"일자", 1100}, {"제품코드", 1000}, {"제품명", 3000},
        {"목표량", 1000}, {"생산량", 1000}, {"오차", 1000}, {"오차율", 1000}
    }, 300);
}

FlexGrid* PageProducts::ExportGrid()
{
    return Msfg제품생산;
}

// Asks for A and B by name and takes everything else as both lines, so the result is usable even
// if no button were checked.
DosingLines PageProducts::SelectedLines() const
{
    if (OptDos[int(DosingLines::A)]->isChecked())
        return DosingLines::A;
    if (OptDos[int(DosingLines::B)]->isChecked())
        return DosingLines::B;
    return DosingLines::Both;
}

void PageProducts::Query(const ProQueryContext& context)
{
    FlexGrid& g = *Msfg제품생산;
    RedrawOff off(g);
    // Cleared before the query, so a failed read leaves the headings alone, with no total row.
    g.setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(ProductsQuery(context.fromDayText, context.toDayText, SelectedLines(), context.itemCode,
                                    context.itemName),
                      rs))
        return;

    const QString whole = QStringLiteral("#,##0");
    const QList<GridColumn> columns{
        {.col = ProductsColumn::Dosing, .field = QStringLiteral("dosing"), .align = flexAlignCenterCenter},
        {.col = ProductsColumn::Day, .field = QStringLiteral("cdate"), .align = flexAlignCenterCenter},
        {.col = ProductsColumn::Product, .field = QStringLiteral("prod_code")},
        {.col = ProductsColumn::ProductName, .field = QStringLiteral("prod_name"), .totalText = QStringLiteral("합계")},
        {.col = ProductsColumn::Target, .field = QStringLiteral("swt"), .format = QStringLiteral("#,###"), .total = GridTotal::Sum,
         .totalFormat = whole},
        {.col = ProductsColumn::Weight, .field = QStringLiteral("wt"), .format = QStringLiteral("#,##0.00"), .total = GridTotal::Sum,
         .totalFormat = whole},
        {.col = ProductsColumn::Difference, .field = QStringLiteral("오차"), .format = QStringLiteral("#,###"),
         .backColor = [](const RecordSet&) { return QColor(250, 250, 190); }, .total = GridTotal::Sum,
         .totalFormat = whole},
        {.col = ProductsColumn::DifferenceRate, .field = QStringLiteral("오차율"), .format = QStringLiteral("#,##0.000"),
         .backColor = [](const RecordSet& r) {
             // The statement returns a null rate when the target is 0, where no percentage exists;
             // red marks those cells.
             return r.isNull(QStringLiteral("오차율")) ? QColor(255, 0, 0) : QColor();
         }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    // FillGrid returns the number of data rows. Row 0 holds the headings, so the data ends at row
    // n and the total row is n + 1; an empty result has its total in row 1.
    const int n = FillGrid(g, rs, columns, options);

    // The total rate: summed production against the summed target, the sums, their difference
    // and the rate, a percentage shown to three places, exact.
    FigureTotal target, produced;
    const int swt = rs.fieldIndex(QStringLiteral("swt")), wt = rs.fieldIndex(QStringLiteral("wt"));
    for (int i = 0; i < rs.recordCount(); ++i) {
        target.addField(rs, i, swt);
        produced.addField(rs, i, wt);
    }
    // Production less target, so a positive figure means more was made than planned. The copy
    // leaves the production sum as it was.
    FigureTotal difference = produced;
    difference.subtract(target);
    const int total = n + 1;
    // The rate is taken from the sums, because rates of rows cannot be added. Targets 1000 and
    // 3000 with productions 1010 and 3000 give 10 / 4000, which is 0.25 percent, although the rows
    // show 1 and 0.
    g.setTextMatrix(total, ProductsColumn::DifferenceRate, PercentText(difference, target, QStringLiteral("#,##0.000")));
    g.setCellAlignment(total, ProductsColumn::ProductName, flexAlignCenterCenter);
    // Runs through the column numbers from the product name to the rate, so these constants must
    // stay consecutive for the yellow band to have no gaps.
    for (int c = ProductsColumn::ProductName; c <= ProductsColumn::DifferenceRate; ++c)
        g.setCellBackColor(total, c, QColor(255, 255, 0));
}
