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

double KilogramFactor(const QString& unit)
{
    const QString u = unit.trimmed();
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

QString FreightFigure(std::optional<double> charge, FreightPart part)
{
    if (!charge)
        return QString();
    switch (part) {
    case FreightPart::Charge: return PlainNumberText(*charge);
    case FreightPart::Tax: return PlainNumberText(*charge / 10);
    case FreightPart::WithTax: return PlainNumberText(*charge + *charge / 10);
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
    m_totals.assign(size_t(last + 1), 0.0);
}

void ReceiptTotals::addRows(const FlexGrid& grid, int first, int last, const RecordSet& rs, const QString& unitField)
{
    const int unit = rs.fieldIndex(unitField);
    for (int r = first; r <= last; ++r) {
        const double factor = KilogramFactor(rs.at(r - first, unit).toString());
        for (int c : m_quantity)
            m_totals[size_t(c)] += NumberOf(grid.textView(r, c)) * factor;
        for (int c : m_plain)
            m_totals[size_t(c)] += NumberOf(grid.textView(r, c));
    }
}

void ReceiptTotals::add(int col, double value)
{
    if (col >= 0 && size_t(col) < m_totals.size())
        m_totals[size_t(col)] += value;
}

double ReceiptTotals::total(int col) const
{
    return col >= 0 && size_t(col) < m_totals.size() ? m_totals[size_t(col)] : 0.0;
}

int ReceiptTotals::writeTotalRow(FlexGrid& grid, int labelCol, const QString& label) const
{
    const int row = grid.Rows();
    grid.setRows(row + 1);
    grid.setRowHeight(row, 300);
    grid.setTextMatrix(row, labelCol, label);
    const DisplayPattern pattern(QStringLiteral("#,##0"));
    for (int c : m_quantity + m_plain + m_value)
        grid.setTextMatrix(row, c, pattern.format(m_totals[size_t(c)]));
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setCellBackColor(row, c, QColor(255, 255, 0));
    // A header sort orders the rows above it.
    grid.setHasTotalRow(true);
    // A total wider than the column's figures widens it.
    WidenColumnsToFit(grid);
    return row;
}
