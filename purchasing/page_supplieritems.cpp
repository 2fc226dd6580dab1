/*
 * Shows monthly receipt sums by supplier and item, with either of the two leading, and colours
 * alternate groups of the leading one. The radio buttons decide the order, and Query reads them
 * once so that the statement's grouping, the column order, the bands and the headings agree. The
 * headings are changed last, and just when lines were found, so an empty result keeps the earlier
 * ones. A double-click sends the leading pair of a row back to the filter bar.
 */
#include "page_supplieritems.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "monthlysums.h"
#include "receipttotals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace purchasing;

PageSupplierItems::PageSupplierItems(QWidget* parent)
    : PurchasingPage(QStringLiteral("공급자/품목별"), parent)
{
    setObjectName(QStringLiteral("PageSupplierItems"));
    Opt71 = new QRadioButton(QStringLiteral("공급자별/품목별합계"), this);
    Opt71->setObjectName(QStringLiteral("Opt71"));
    PlaceOnPage(Opt71, 120, 450, 2700, 300);
    Opt72 = new QRadioButton(QStringLiteral("품목별/공급자별합계"), this);
    Opt72->setObjectName(QStringLiteral("Opt72"));
    PlaceOnPage(Opt72, 3000, 450, 2700, 300);
    // Radio buttons with the same parent exclude each other, so one is on from the start and
    // testing Opt71 alone tells which order is chosen.
    Opt71->setChecked(true);
    Msfg7 = MakePageGrid(this, "Msfg7", kControlRowDrop);
    connect(Msfg7, &FlexGrid::DblClick, this, [this] { Msfg7_DblClick(Msfg7->MouseRow()); });
}

void PageSupplierItems::LayoutGrids()
{
    LayoutGrid(*Msfg7, {{"No", 500}, {"구분", 500}, {"공급자", 650}, {"거래처명", 3000}, {"원료", 1000}, {"원료명", 2000},
               {"입고일", 1100}, {"송장량", 1500}, {"실중량", 1500}, {"차이", 1000}, {"단위", 500}, {"부가세", 1700}, {"입고액", 1700}}, {});
}

void PageSupplierItems::labelKeys(bool supplierFirst)
{
    const QList<QPair<QString, int>> supplier{{QStringLiteral("공급자"), 650}, {QStringLiteral("공급자명"), 3000}};
    const QList<QPair<QString, int>> item{{QStringLiteral("원료"), 1000}, {QStringLiteral("원료명"), 2000}};
    const auto heads = supplierFirst ? supplier + item : item + supplier;
    // Relies on the four key columns standing side by side from FirstKey on. Widths move with the
    // texts, because a name needs more room than a code.
    for (int i = 0; i < 4; ++i) {
        Msfg7->setTextMatrix(0, MonthlyPairColumn::FirstKey + i, heads[i].first);
        Msfg7->setColWidth(MonthlyPairColumn::FirstKey + i, heads[i].second);
    }
    // The widths suit the old screen font: a column too narrow for its texts grows.
    WidenColumnsToFit(*Msfg7);
}

void PageSupplierItems::Query(const PurchaseFilter& filter)
{
    using namespace MonthlyPairColumn;
    const bool supplierFirst = Opt71->isChecked();
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    const auto blue = [](const RecordSet&) { return QColor(0, 0, 255); };
    const GridColumn supplierNo{.field = "pran8", .align = right};
    const GridColumn supplierName{.field = "an8", .align = left, .prefix = " "};
    const GridColumn itemCode{.field = "prlitm", .align = centre};
    const GridColumn itemName{.field = "litmnm", .align = left};
    QList<GridColumn> keys = supplierFirst ? QList<GridColumn>{supplierNo, supplierName, itemCode, itemName}
                                           : QList<GridColumn>{itemCode, itemName, supplierNo, supplierName};
    // The columns are assigned after the order is settled: with the item first, prlitm lands in
    // FirstKey and pran8 in SecondKey, with no second set of column definitions.
    const int keyCols[] = {FirstKey, FirstName, SecondKey, SecondName};
    for (int i = 0; i < 4; ++i)
        keys[i].col = keyCols[i];
    // Index 1 is the name of the leading group in both orders, so the blue follows the choice.
    keys[1].foreColor = blue;
    QList<GridColumn> columns{{.col = OrderType, .field = "prdcto", .align = centre}};
    columns += keys;
    columns += GridColumn{.col = Month, .field = "dgl", .align = centre, .prefix = " "};
    columns += MonthlyFigureColumns({Invoiced, Weighed, Difference, Unit, Vat, Amount});
    // The grouping passed here must match the order of the keys above, or the bands below would
    // break up into short runs.
    const int n = FillMonthlySums(*Msfg7,
                                  MonthlySumsStatement(supplierFirst ? MonthlyGroup::SupplierItem : MonthlyGroup::ItemSupplier, filter),
                                  columns, {.quantity = {Invoiced, Weighed, Difference}, .plain = {Vat, Amount}, .label = TotalLabel()});
    if (n == 0)
        return;   // the headers of the last query stay

    // Runs of consecutive lines of one supplier name (or item code) in alternate bands, the first coloured.
    RedrawOff off(*Msfg7);
    const QColor band = supplierFirst ? QColor(0, 255, 0) : QColor(255, 180, 180);
    const int keyCol = supplierFirst ? FirstName : FirstKey;
    QString previous;
    bool painted = false;
    for (int r = 1; r <= n; ++r) {
        const QString key = Msfg7->TextMatrix(r, keyCol);
        // The band flips when the key changes and holds while it repeats. Keys A, A, B, B, C give
        // painted, painted, plain, plain, painted. A first key that is empty equals the initial
        // value of previous and stays plain.
        painted = (key != previous && !painted) || (painted && key == previous);
        if (painted)
            for (int c = 1; c < Msfg7->Cols(); ++c)
                Msfg7->setCellBackColor(r, c, band);
        previous = key;
    }
    // Comes after the fill because the widening measures the texts now in the grid, and setting
    // the base widths would undo an earlier widening.
    labelKeys(supplierFirst);
}

void PageSupplierItems::Msfg7_DblClick(int row)
{
    // The total row and a grid of the header row alone are left alone; the option counts as it
    // stands at the double-click.
    if (Msfg7->Rows() <= 1 || row < 1 || row == Msfg7->Rows() - 1)
        return;
    Msfg7->setRow(row);
    const QString first = Msfg7->TextMatrix(row, MonthlyPairColumn::FirstKey);
    // The supplier name was filled with a leading blank as its prefix, which must not reach the
    // filter box.
    const QString second = Msfg7->TextMatrix(row, MonthlyPairColumn::FirstName).trimmed();
    if (Opt71->isChecked()) {
        Bar().CboCust->setEditText(SupplierEntry(first, second));
    } else {
        Bar().TxtItem->setText(first);
        Bar().TxtItemNm->setText(second);
    }
}
