/*
 * Supplies the quantity expressions and freight figures of receipt pages and sums their grid
 * columns. A ReceiptTotals is built with the columns to sum, fed through addRows or add while the
 * grid fills, and written out last by writeTotalRow. Its totals are indexed by grid column number
 * and are not reset by writing.
 */
#include "receipttotals.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"

QString InvoicedQuantitySql()
{
    return QStringLiteral("decode(trim(abac30),'O',prsqor / 100.0,prshpn)");
}

QString WeighedQuantitySql()
{
    return QStringLiteral("decode(trim(abac30),'O',prshpn,prsqor / 100.0)");
}

int KilogramFactor(const QString& unit)
{
    const QString u = unit.trimmed();
    // The comparison is case-sensitive, and an unlisted unit yields 0, so its quantity adds
    // nothing to the kilogram total.
    if (u == QLatin1String("KG"))
        return 1;
    if (u == QLatin1String("EA"))
        return 25;
    if (u == QLatin1String("EB"))
        return 20;
    if (u == QLatin1String("EC"))
        return 15;
    if (u == QLatin1String("ED"))
        return 10;
    return 0;
}

QString FreightFigure(const std::optional<Decimal>& charge, FreightPart part)
{
    if (!charge)
        return QString();
    Decimal tax = *charge;
    // Moving the decimal point divides by ten without rounding: a charge of 12345 gives tax 1234.5
    // and 13579.5 together.
    tax.movePoint(-1);
    Decimal withTax = *charge;
    withTax.add(tax);
    switch (part) {
    case FreightPart::Charge: return charge->text();
    case FreightPart::Tax: return tax.text();
    case FreightPart::WithTax: return withTax.text();
    }
    return QString();
}

QString TotalLabel()
{
    return QStringLiteral("    합    계");
}

ReceiptTotals::ReceiptTotals(QList<int> quantityColumns, QList<int> plainColumns, QList<int> valueColumns)
    : m_quantity(std::move(quantityColumns))
    , m_plain(std::move(plainColumns))
    , m_value(std::move(valueColumns))
{
    int last = 0;
    for (int c : m_quantity + m_plain + m_value)
        last = std::max(last, c);
    // Sized by the highest column: with 11, 14 and 15 there are 16 entries, the unlisted ones
    // staying unused.
    m_totals.assign(size_t(last + 1), FigureTotal());
}

void ReceiptTotals::addRows(const FlexGrid& grid, int first, int last, const RecordSet& rs, const QString& unitField)
{
    const int unit = rs.fieldIndex(unitField);
    for (int r = first; r <= last; ++r) {
        const Decimal factor = Decimal::fromInteger(KilogramFactor(rs.at(r - first, unit).toString()));
        for (int c : m_quantity) {
            // A fresh total per cell confines the factor to this row; multiplying the running
            // total would rescale earlier rows. A shown 40 in EA adds 1000.
            FigureTotal kilograms;
            kilograms.addText(grid.textView(r, c));
            kilograms.multiply(factor);
            m_totals[size_t(c)].add(kilograms);
        }
        for (int c : m_plain)
            m_totals[size_t(c)].addText(grid.textView(r, c));
    }
}

void ReceiptTotals::add(int col, const Decimal& value)
{
    // A column beyond the highest listed one is ignored silently.
    if (col >= 0 && size_t(col) < m_totals.size())
        m_totals[size_t(col)].add(value);
}

int ReceiptTotals::writeTotalRow(FlexGrid& grid, int labelCol, const QString& label) const
{
    // The old row count is the index of the appended row, so call this once, after the last
    // figures are added.
    const int row = grid.Rows();
    grid.setRows(row + 1);
    grid.setRowHeight(row, 300);
    grid.setTextMatrix(row, labelCol, label);
    const DisplayPattern pattern(QStringLiteral("#,##0"));
    for (int c : m_quantity + m_plain + m_value)
        grid.setTextMatrix(row, c, m_totals[size_t(c)].format(pattern));
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setCellBackColor(row, c, QColor(255, 255, 0));
    // A header sort orders the rows above it.
    grid.setHasTotalRow(true);
    // A total wider than the column's figures widens it.
    WidenColumnsToFit(grid);
    return row;
}
