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

// The figures every page shows from column `first` on: invoiced, weighed, difference, unit,
// VAT and amount.
QList<GridColumn> MonthlyFigureColumns(int first);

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
