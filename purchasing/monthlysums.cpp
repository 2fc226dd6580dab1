/*
 * Builds the SQL for one of five monthly groupings of receipts and turns its result into grid
 * lines with a total row. The statement grows in a fixed order: keys and month, quantities, VAT
 * and amount, filter, grouping. The VAT and amount formulas vary with the grouping, but their
 * field names stay alike, which lets one set of figure columns serve differently laid out grids.
 * The fill adds up the lines once they stand in the grid.
 */
#include "monthlysums.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"
#include "receiptfilter.h"
#include "receipttotals.h"
#include "recordset.h"

namespace {
// Takes praopn unless it is 0, then praptd: 0 and 500 give 500, 300 and 500 give 300.
const char* const kAmount = "decode(praopn,0,praptd,praopn)";
// Chooses after summing, so it cannot be swapped for sum(kAmount): rows (0, 500) and (300, 0) give
// 300 here but 800 when chosen row by row.
const char* const kGroupAmount = "decode(sum(praopn),0,sum(praptd),sum(praopn))";
// With the year first the text sorts in time order. Select list and group by must use this same
// expression.
const char* const kMonth = "to_char(f_get_jd(prdgl),'yyyy/mm')";
} // namespace

SqlBuilder MonthlySumsStatement(MonthlyGroup group, const PurchaseFilter& filter)
{
    const QString a = QString::fromLatin1(kAmount);
    const QString s = QString::fromLatin1(kGroupAmount);
    const QString month = QString::fromLatin1(kMonth);
    SqlBuilder q;
    QString keys;   // the grouping columns before the month
    switch (group) {
    case MonthlyGroup::Item:
        q.line(QStringLiteral("select prdcto,trim(prlitm) prlitm,f_get_item('18',prlitm) litmnm,%1 dgl,pruom,").arg(month));
        keys = QStringLiteral("prlitm");
        break;
    case MonthlyGroup::Supplier:
        q.line(QStringLiteral("select prdcto,pran8,f_get_item('10',pran8) an8,%1 dgl,pruom,").arg(month));
        keys = QStringLiteral("pran8");
        break;
    case MonthlyGroup::Carrier:
        q.line(QStringLiteral("select prdcto,%1 dgl,f_get_item('17',prprp5) prp5,prprp5,").arg(month));
        // A remark that is no number fails the statement, as it fails on the server.
        q.line(QStringLiteral("       sum(to_number(trim(prvrmk))) prvrmk,count(*) cnt,pruom,"));
        keys = QStringLiteral("prprp5");
        break;
    case MonthlyGroup::SupplierItem:
    case MonthlyGroup::ItemSupplier:
        q.line(QStringLiteral("select prdcto,pran8,f_get_item('10',pran8) an8,trim(prlitm) prlitm,f_get_item('18',prlitm) litmnm,%1 dgl,pruom,")
                   .arg(month));
        // Both pair groupings select the same columns; the key order alone decides how the lines
        // are sorted.
        keys = group == MonthlyGroup::SupplierItem ? QStringLiteral("pran8,prlitm") : QStringLiteral("prlitm,pran8");
        break;
    }
    const QString invoiced = InvoicedQuantitySql();
    const QString weighed = WeighedQuantitySql();
    q.line(QStringLiteral("       sum(%1) prsqor,sum(%2) prshpn,").arg(invoiced, weighed))
        .line(QStringLiteral("       sum(%1 - %2) sil,").arg(weighed, invoiced));
    switch (group) {
    case MonthlyGroup::Item:
        // VAT is rounded per receipt before summing: two amounts of 104 give 10 + 10 = 20, not 21.
        // Without a default, decode yields null for the other tax codes.
        q.line(QStringLiteral("       sum(round(decode(prexr1,'V ',%1) / 10.0)) tax,").arg(a))
            .line(QStringLiteral("       sum(round(decode(prexr1,'V ',%1 + %1 / 10.0,%1))) prapd,prexr1").arg(a));
        break;
    case MonthlyGroup::Supplier:
    case MonthlyGroup::Carrier:
        // Suppliers round the amount to tens first, carriers to whole units: 1234 gives a VAT of
        // 123 for a supplier and 123.4 for a carrier.
        if (group == MonthlyGroup::Supplier)
            q.line(QStringLiteral("       sum(decode(prexr1,'V ',round(%1,-1) / 10.0,0)) tax,").arg(a));
        else
            q.line(QStringLiteral("       sum(decode(prexr1,'V ',round(%1) / 10.0,0)) tax,").arg(a));
        // This adds a tenth of the rounded group amount, not the tax column, so the two can differ
        // by rounding. prexr1 may stand outside an aggregate because it is a grouping column.
        q.line(QStringLiteral("       decode(prexr1,'V ',%1 + round(%1) / 10.0,%1) prapd,prexr1").arg(s));
        break;
    case MonthlyGroup::SupplierItem:
    case MonthlyGroup::ItemSupplier: {
        // The same expression serves both columns, so the amount is the group amount plus exactly
        // the VAT shown.
        const QString tax = QStringLiteral("sum(decode(prexr1,'V ',round(%1 / 10.0),0))").arg(a);
        q.line(QStringLiteral("       %1 tax,").arg(tax))
            .line(QStringLiteral("       decode(prexr1,'V ',%1 + %2,%1) prapd,prexr1").arg(s, tax));
        break;
    }
    }
    // The select list has no from clause yet; it has to come in here, ahead of the grouping.
    AppendReceiptFilter(q, filter);
    // abac30 splits groups without being selected, so one key and month can take several lines.
    q.line(QStringLiteral("group  by %1,%2,prdcto,pruom,abac30,prexr1").arg(keys, month))
        .line(QStringLiteral("order  by %1,%2,prdcto,pruom,abac30,prexr1").arg(keys, month));
    return q;
}

QList<GridColumn> MonthlyFigureColumns(const MonthlyFigureCols& at)
{
    const QString whole = QStringLiteral("#,###");
    const int centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    return {{.col = at.invoiced, .field = "prsqor", .format = whole, .align = right},
            {.col = at.weighed, .field = "prshpn", .format = whole, .align = right},
            {.col = at.difference, .field = "sil", .format = whole, .align = right},
            {.col = at.unit, .field = "pruom", .align = centre},
            {.col = at.vat, .field = "tax", .format = whole, .align = right},
            {.col = at.amount, .field = "prapd", .format = whole, .align = right}};
}

int FillMonthlySums(FlexGrid& grid, const SqlBuilder& statement, const QList<GridColumn>& columns, const MonthlyTotals& totals)
{
    // Emptied before the query, so a failed one leaves no lines of an earlier period.
    grid.setRows(1);
    RecordSet rs;
    if (!OpenQuery(statement, rs))
        return 0;
    GridFillOptions options;
    options.rowHeight = 300;
    const int n = FillGrid(grid, rs, columns, options);
    RedrawOff off(grid);
    QList<int> valueCols;
    for (const auto& [col, field] : totals.values)
        valueCols << col;
    ReceiptTotals sums(totals.quantity, totals.plain, valueCols);
    sums.addRows(grid, 1, n, rs, QStringLiteral("pruom"));
    // These totals come from the result, not from the formatted cells; result row i belongs to
    // grid row i + 1.
    for (const auto& [col, field] : totals.values) {
        const int f = rs.fieldIndex(field);
        for (int i = 0; i < n; ++i)
            sums.add(col, FigureAt(rs, i, f));
    }
    sums.writeTotalRow(grid, 3, totals.label);
    return n;
}
