#pragma once
// The monthly receipt sums of pages 3, 5, 6 and 7 of the purchasing window: the receipts of the
// period summed per month of the receipt date and per item, supplier, carrier, or supplier and
// item, with the quantities as invoiced and as weighed, VAT and amount.
#include "purchasingpage.h"
#include "sqlbuilder.h"

class RecordSet;

enum class MonthlyGroup {
    Item,           // page 3
    Supplier,       // page 5
    Carrier,        // page 6, with freight and the number of trips
    SupplierItem,   // page 7, supplier first
    ItemSupplier,   // page 7, item first
};

// The page's statement: its keys, the quantity sums, its own VAT and amount, the receipt
// conditions on the receipt date, grouped and ordered by its keys, the month, order type, unit,
// supplier category and tax code.
SqlBuilder MonthlySumsStatement(MonthlyGroup group, const PurchaseFilter& filter);

// Columns of the grid that MonthlySumsStatement fills, by group; from Invoiced on the figures of
// MonthlyFigureColumns.
namespace MonthlyItemColumn {
enum : int {
    OrderType = 1, Item = 2, ItemName = 3, Month = 4, Invoiced = 5, Weighed = 6, Difference = 7, Unit = 8, Vat = 9,
    Amount = 10
};
}
namespace MonthlySupplierColumn {
enum : int {
    OrderType = 1, Supplier = 2, SupplierName = 3, Month = 4, Invoiced = 5, Weighed = 6, Difference = 7, Unit = 8,
    Vat = 9, Amount = 10
};
}
namespace MonthlyCarrierColumn {
enum : int {
    OrderType = 1, Month = 2, Carrier = 3, Trips = 4, Freight = 5, FreightVat = 6, FreightWithVat = 7, Invoiced = 8,
    Weighed = 9, Difference = 10, Unit = 11, Vat = 12, Amount = 13
};
}
// SupplierItem: supplier, its name, item, its name; ItemSupplier: item, its name, supplier, its
// name.
namespace MonthlyPairColumn {
enum : int {
    OrderType = 1, FirstKey = 2, FirstName = 3, SecondKey = 4, SecondName = 5, Month = 6, Invoiced = 7, Weighed = 8,
    Difference = 9, Unit = 10, Vat = 11, Amount = 12
};
}

// Where a page shows the figures: invoiced, weighed, difference, unit, VAT and amount.
struct MonthlyFigureCols {
    int invoiced, weighed, difference, unit, vat, amount;
};
QList<GridColumn> MonthlyFigureColumns(const MonthlyFigureCols& at);

// The fill every page shares: the grid emptied to its header row, the statement run, the rows
// filled by `columns` (300 twips high), then the total row with `label` in column 3: the
// quantity columns add the figures shown times the kilogram factor of the row's unit, the plain
// columns the figures shown, the value columns the values of `valueFields` of the result.
// Returns the number of lines (0: the grid holds its header row alone).
struct MonthlyTotals {
    QList<int> quantity;
    QList<int> plain;
    QList<QPair<int, QString>> values;   // column, field
    QString label;
};
int FillMonthlySums(FlexGrid& grid, const SqlBuilder& statement, const QList<GridColumn>& columns, const MonthlyTotals& totals);
