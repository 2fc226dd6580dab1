/*
 * Turns the results of the daily sales statements into the rows, colours and total rows of two
 * grids. Both fills describe their columns as a list that FillGrid works through, with small
 * helpers for the line total, the summed columns and the common options. The quick grid takes its
 * colours from callbacks during the fill, while the full grid collects the marks of each row as
 * bits and paints them afterwards. Data rows start at grid row 1 and the total row follows the
 * last of them, so record i stands in grid row i + 1. CapLines is meant to run before a fill,
 * which then covers the rows left visible.
 */
#include "dailysalesfill.h"
#include "dailysalesquery.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"

#include <algorithm>
#include <vector>

namespace dailysales {

namespace {
const QString kAmount = QStringLiteral("###,##0");
const QString kSum = QStringLiteral("#,##0");

// Amount and VAT of the row; empty when both are missing.
QString lineTotal(const RecordSet& rs)
{
    // One missing part alone does not empty the cell; both must be missing.
    if (rs.isNull(QStringLiteral("sdaexp")) && rs.isNull(QStringLiteral("tax1")))
        return QString();
    // Rounded to the won, exactly.
    Decimal sum = FigureOf(rs, QStringLiteral("sdaexp"));
    // add and roundTo report whether they succeeded, and a failure gives an empty cell instead of
    // a wrong figure. An amount of 1000.4 with a VAT of 100.04 makes 1100.44 and shows 1100.
    return sum.add(FigureOf(rs, QStringLiteral("tax1"))) && sum.roundTo(0) ? sum.text() : QString();
}

QColor zeroPrice(const RecordSet& rs)
{
    // A missing price is not a price of 0 and stays uncoloured.
    const QVariant v = rs.value(QStringLiteral("sduprc"));
    return !v.isNull() && v.toDouble() == 0 ? kRed : QColor();
}

// A figure column whose sum FillGrid writes into the total row.
GridColumn summed(int col, const char* field, const QString& format = kAmount)
{
    return GridColumn{.col = col, .field = QString::fromLatin1(field), .format = format, .total = GridTotal::Sum,
                      .totalFormat = kSum};
}

GridFillOptions fillOptions()
{
    GridFillOptions o;
    o.rowHeight = 300;
    o.totalRow = true;
    o.totalBackColor = kYellow;
    return o;
}
} // namespace

void CapLines(RecordSet& rs)
{
    // Row numbers start at 0, so of 10001 records the last one, row 10000, is hidden. A shorter
    // result gets no filter at all.
    if (rs.recordCount() > kMaxLines)
        rs.setFilter([](const RecordSet&, int row) { return row < kMaxLines; });
}

int FillQuickGrid(FlexGrid& grid, RecordSet& rs)
{
    const int c = flexAlignCenterCenter;
    // The status cell turns yellow when the fifth to seventh characters are 999, as in "abc-999".
    // A shorter text yields fewer characters and cannot match.
    const QList<GridColumn> columns{
        {.col = DailyQuickColumn::Day, .field = QStringLiteral("sdtrdj"), .prefix = QStringLiteral(" ")},
        {.col = DailyQuickColumn::Order, .field = QStringLiteral("sddoco")},
        {.col = DailyQuickColumn::OrderType, .field = QStringLiteral("sddcto"), .align = c},
        {.col = DailyQuickColumn::Status, .field = QStringLiteral("stcd"), .align = c,
         .prefix = QStringLiteral(" "),
         .backColor = [](const RecordSet& r) { return r.text(QStringLiteral("stcd")).mid(4, 3) == u"999" ? kYellow : QColor(); }},
        {.col = DailyQuickColumn::StoreCode, .field = QStringLiteral("sdemcu1")},
        {.col = DailyQuickColumn::StoreName, .field = QStringLiteral("sdemcu"), .align = c},
        {.col = DailyQuickColumn::Customer, .field = QStringLiteral("sdan8")},
        {.col = DailyQuickColumn::CustomerName, .field = QStringLiteral("usnm"), .align = flexAlignLeftCenter},
        {.col = DailyQuickColumn::Vehicle, .field = QStringLiteral("sdcars"), .align = c},
        {.col = DailyQuickColumn::ItemCode, .field = QStringLiteral("sdlitm"), .align = c},
        {.col = DailyQuickColumn::ItemName, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral("합계")},
        {.col = DailyQuickColumn::Price, .field = QStringLiteral("sduprc"), .format = kAmount, .backColor = zeroPrice},
        summed(DailyQuickColumn::Weight, "wt"),
        {.col = DailyQuickColumn::Unit, .field = QStringLiteral("sduom"), .align = c},
        summed(DailyQuickColumn::Amount, "sdaexp"),
        summed(DailyQuickColumn::Vat, "tax1"),
        {.col = DailyQuickColumn::Total, .format = kAmount, .text = lineTotal, .total = GridTotal::Sum,
         .totalFormat = kSum},
    };
    const int n = FillGrid(grid, rs, columns, fillOptions());
    // The total row is n + 1. Its "합계" is centred by itself, as the item names above it have no
    // alignment set.
    grid.setCellAlignment(n + 1, DailyQuickColumn::ItemName, flexAlignCenterCenter);
    return n;
}

// Fills the full grid in two passes: the texts through FillGrid, then the colours. The total
// column's callback does the row's calculations on the way, so it must run once for each record.
int FillFullGrid(FlexGrid& grid, RecordSet& rs, const Decimal& threshold, bool showStatus)
{
    // Field positions are looked up once here, so the callbacks can read by index and need not
    // search the names again for thousands of rows.
    const auto field = [&rs](const char* name) { return rs.fieldIndex(QString::fromLatin1(name)); };
    const int trdj = field("trdj"), shipj = field("shipj"), syadtm = field("syadtm"), sydoco = field("sydoco");
    const int price = field("sduprc"), ordered = field("weight"), wt = field("wt"), amount = field("sdaexp"),
              tax = field("tax1"), sentDay = field("syaddj");
    const int n = rs.recordCount();

    // The colour marks of a row, worked out once per row and painted after the fill.
    enum Mark : quint8 { LateDay = 1, Weighed = 2, PopSent = 4, ZeroPrice = 8, Over = 16, Under = 32 };
    // One byte a record, as several marks can hold together: a late day with too much weight is 1
    // + 16 = 17.
    std::vector<quint8> marks(size_t(std::max(n, 0)));
    // The line total as the grid shows it, and the sums of the total row.
    const DisplayPattern amountPattern(kAmount);
    FigureTotal lineTotals, orderedTotal;
    // The lower bound mirrors the upper one: a threshold of 50 gives -50.
    const Decimal under = threshold.negated();

    // The callback of the total column captures the marks and sums by reference, which holds
    // because FillGrid finishes before this function returns. Day, order, price and shipped weight
    // stand in other columns than the one where the marks are worked out, so they are coloured
    // after the fill.
    QList<GridColumn> columns{
        {.col = DailyFullColumn::Day, .field = QStringLiteral("sdtrdj"), .prefix = QStringLiteral(" ")},
        {.col = DailyFullColumn::Order, .field = QStringLiteral("sddoco")},
        {.col = DailyFullColumn::Store, .field = QStringLiteral("sdemcu")},
        {.col = DailyFullColumn::Customer, .field = QStringLiteral("sdan8")},
        {.col = DailyFullColumn::CustomerName, .field = QStringLiteral("usnm"), .prefix = QStringLiteral(" "),
         .totalText = QStringLiteral("합계")},
        {.col = DailyFullColumn::Vehicle, .field = QStringLiteral("sdcars")},
        {.col = DailyFullColumn::OrderType, .field = QStringLiteral("sddcto")},
        {.col = DailyFullColumn::ItemCode, .field = QStringLiteral("sdlitm")},
        {.col = DailyFullColumn::Price, .field = QStringLiteral("sduprc"), .format = QStringLiteral("###,##0.0")},
        {.col = DailyFullColumn::Ordered, .field = QStringLiteral("qty"), .format = kAmount},
        {.col = DailyFullColumn::Shipped, .field = QStringLiteral("wt"), .format = kAmount, .total = GridTotal::Sum,
         .totalFormat = kSum},
        {.col = DailyFullColumn::Unit, .field = QStringLiteral("sduom")},
        summed(DailyFullColumn::Amount, "sdaexp"),
        summed(DailyFullColumn::Vat, "tax1"),
        // Amount and VAT, rounded to the won as the plain number text of the sum would be; empty
        // when both are missing. The row's marks are read here, once per row.
        {.col = DailyFullColumn::Total, .text = [&](const RecordSet& r) {
             // The record's position links the mark to its grid row later on.
             const int i = r.position();
             quint8 m = 0;
             // Strictly later than the ship day: the same day gets no mark, nor does a line
             // without a ship day.
             if (!r.isNullAt(i, shipj) && r.numberAt(i, trdj) > r.numberAt(i, shipj))
                 m |= LateDay;
             // Both marks colour the order cell, so a weighing time takes precedence and at most
             // one of the two is set.
             if (!r.isNullAt(i, syadtm))
                 m |= Weighed;
             else if (!r.isNullAt(i, sydoco))
                 m |= PopSent;
             if (!r.isNullAt(i, price) && r.numberAt(i, price) == 0)
                 m |= ZeroPrice;
             // A line without an ordered weight is neither summed nor compared.
             if (!r.isNullAt(i, ordered)) {
                 // The weighed weight against the ordered one, exactly.
                 const Decimal orderedWt = FigureAt(r, i, ordered);
                 orderedTotal.add(orderedWt);
                 Decimal d = FigureAt(r, i, wt);
                 // The difference is shipped minus ordered, and the bounds count as reached. With
                 // a threshold of 50 and 1000 ordered, 950 is under, 1050 is over, and 951 to 1049
                 // stay uncoloured.
                 if (d.subtract(orderedWt)) {
                     if (d.compare(under) <= 0)
                         m |= Under;
                     else if (d.compare(threshold) >= 0)
                         m |= Over;
                 }
             }
             marks[size_t(i)] = m;

             if (r.isNullAt(i, amount) && r.isNullAt(i, tax))
                 return QString();
             Decimal sum = FigureAt(r, i, amount);
             if (!sum.add(FigureAt(r, i, tax)) || !sum.roundTo(0))
                 return QString();
             // The rounded figure is summed, so the total row equals the sum of the line totals
             // the reader sees. A line whose sum failed is left out of both.
             lineTotals.add(sum);
             return amountPattern.format(sum);
         }},
        {.col = DailyFullColumn::ShipDay, .text = [sentDay](const RecordSet& r) {
             const int i = r.position();
             if (r.isNullAt(i, sentDay))
                 return QString();
             // " " and the day in one string; a day comes as ASCII. A DATE (yyyy-mm-dd hh:mi:ss, as
             // a server hands it over) shows as its day, as every DATE of the grids does.
             QByteArrayView stored = r.bytesAt(i, sentDay);
             // "2024-03-05 08:30:00" has 19 characters with a space at index 10 and a colon at 13,
             // and is cut to "2024-03-05". Text of another shape is kept whole.
             if (stored.size() == 19 && stored[10] == ' ' && stored[13] == ':')
                 stored = stored.first(10);
             // The direct copy below takes one byte for one character, which holds for ASCII.
             // Other bytes, or an empty value, go through text() instead.
             if (stored.isEmpty() || !std::all_of(stored.begin(), stored.end(), [](char ch) { return uchar(ch) < 0x80; }))
                 return QLatin1Char(' ') + r.text(sentDay);
             // The string starts uninitialised, so the space and the loop together must write all
             // size + 1 characters.
             QString out(stored.size() + 1, Qt::Uninitialized);
             out[0] = u' ';
             for (qsizetype k = 0; k < stored.size(); ++k)
                 out[k + 1] = QLatin1Char(stored[k]);
             return out;
         }},
        {.col = DailyFullColumn::ShipTime, .field = QStringLiteral("syadtm"), .format = QStringLiteral("0#:##:##")},
        {.col = DailyFullColumn::ItemName, .field = QStringLiteral("sddsc1")},
    };
    if (showStatus) {
        const int status = field("sdlttr");
        columns << GridColumn{.col = DailyFullColumn::Status,
                              .text = [status](const RecordSet& r) { return r.text(status); }};
    }
    // From here on the marks and both sums are complete, since the callbacks have run for the
    // filled rows.
    const int filled = FillGrid(grid, rs, columns, fillOptions());

    {
        // The marks, painted after the texts: each colour of a column in one change.
        RedrawOff off(grid);
        // The order of the entries does not affect the result: where two share a column, a row
        // carries at most one of them.
        const struct {
            Mark mark;
            int col;
            QColor color;
        } paints[] = {{LateDay, DailyFullColumn::Day, kYellow},
                      {Weighed, DailyFullColumn::Order, kWeighed},
                      {PopSent, DailyFullColumn::Order, kPopSent},
                      {ZeroPrice, DailyFullColumn::Price, kRed},
                      {Over, DailyFullColumn::Shipped, kOverWeight},
                      {Under, DailyFullColumn::Shipped, kUnderWeight}};
        std::vector<int> rows;
        rows.reserve(size_t(std::max(filled, 0)));
        for (const auto& paint : paints) {
            // Clearing keeps the reserved memory, so one list serves all the colours.
            rows.clear();
            for (int i = 0; i < filled; ++i)
                if (marks[size_t(i)] & paint.mark)
                    rows.push_back(i + 1);
            grid.setCellBackColors(rows, paint.col, paint.color);
        }
        // Under "주문량" the total row shows the ordered weight in kilograms.
        const DisplayPattern sumPattern(kSum);
        // Written by hand because these two sums were gathered in the callback. The ordered cells
        // show the quantity while the total below them adds the ordered weight.
        grid.setTextMatrix(filled + 1, DailyFullColumn::Ordered, orderedTotal.format(sumPattern));
        grid.setTextMatrix(filled + 1, DailyFullColumn::Total, lineTotals.format(sumPattern));
    }
    // Leaves the record set at its first record for the caller, after the fill has walked through
    // it.
    rs.moveFirst();
    return filled;
}

} // namespace dailysales
