#pragma once
// What the receipt pages share beyond the filter: the quantities as invoiced and as weighed (which
// stored quantity is which depends on the supplier), the kilograms a unit weighs, and the total
// row of the figures as shown, the quantities in kilograms.
#include "numberformat.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

class FlexGrid;
class RecordSet;

// SQL of a receipt line's invoiced and weighed quantity. For a supplier whose category code 30
// (abac30) trims to 'O' the invoiced quantity is prsqor / 100 and the weighed one prshpn; for
// every other supplier the two are the other way round.
QString InvoicedQuantitySql();
QString WeighedQuantitySql();

// Kilograms per unit of the trimmed unit: KG 1, EA 25, EB 20, EC 15, ED 10, any other 0.
int KilogramFactor(const QString& unit);

// A freight column's figure before its pattern: the charge, its VAT (a tenth) or the two
// together, exactly; empty when there is no charge.
enum class FreightPart { Charge, Tax, WithTax };
QString FreightFigure(const std::optional<Decimal>& charge, FreightPart part);

// The text of a total row's label: four blanks, 합, four blanks, 계.
QString TotalLabel();

// The running totals of one fill, added exactly. Each summed column adds the number its cell
// shows (a cell left empty adds nothing); quantity columns add it times the row's kilogram
// factor. Value columns are summed by the caller through add().
class ReceiptTotals {
public:
    ReceiptTotals(QList<int> quantityColumns, QList<int> plainColumns, QList<int> valueColumns = {});

    // Adds the shown figures of grid rows first..last; the kilograms per unit of each row come
    // from the field `unitField` of the record at the same position (rs row 0 for grid row first).
    void addRows(const FlexGrid& grid, int first, int last, const RecordSet& rs, const QString& unitField);
    // Adds a figure to a column's total directly.
    void add(int col, const Decimal& value);

    // Appends the total row: `label` in `labelCol`, the totals "#,##0", yellow from column 1 to
    // the last; column 0 stays empty; a column too narrow for its total grows. Returns the row.
    int writeTotalRow(FlexGrid& grid, int labelCol, const QString& label) const;

private:
    QList<int> m_quantity;
    QList<int> m_plain;
    QList<int> m_value;
    std::vector<FigureTotal> m_totals;   // by grid column
};
