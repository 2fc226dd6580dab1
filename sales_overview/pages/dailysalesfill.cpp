#include "dailysalesfill.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"

namespace dailysales {

namespace {
const QString kAmount = QStringLiteral("###,##0");
const QString kSum = QStringLiteral("#,##0");

// Amount and VAT of the row; empty when both are missing.
QString lineTotal(const RecordSet& rs)
{
    if (rs.isNull(QStringLiteral("sdaexp")) && rs.isNull(QStringLiteral("tax1")))
        return QString();
    return QString::number(rs.number(QStringLiteral("sdaexp")) + rs.number(QStringLiteral("tax1")), 'f', 0);
}

QColor zeroPrice(const RecordSet& rs)
{
    const QVariant v = rs.value(QStringLiteral("sduprc"));
    return !v.isNull() && v.toDouble() == 0 ? kRed : QColor();
}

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
    if (rs.recordCount() > kMaxLines)
        rs.setFilter([](const RecordSet&, int row) { return row < kMaxLines; });
}

int FillQuickGrid(FlexGrid& grid, RecordSet& rs)
{
    const int c = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("sdtrdj"), .prefix = QStringLiteral(" ")},
        {.col = 2, .field = QStringLiteral("sddoco")},
        {.col = 3, .field = QStringLiteral("sddcto"), .align = c},
        {.col = 4, .field = QStringLiteral("stcd"), .align = c, .prefix = QStringLiteral(" "),
         .backColor = [](const RecordSet& r) { return r.text(QStringLiteral("stcd")).mid(4, 3) == u"999" ? kYellow : QColor(); }},
        {.col = 5, .field = QStringLiteral("sdemcu1")},
        {.col = 6, .field = QStringLiteral("sdemcu"), .align = c},
        {.col = 7, .field = QStringLiteral("sdan8")},
        {.col = 8, .field = QStringLiteral("usnm"), .align = flexAlignLeftCenter},
        {.col = 9, .field = QStringLiteral("sdcars"), .align = c},
        {.col = 10, .field = QStringLiteral("sdlitm"), .align = c},
        {.col = 11, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral("합계")},
        {.col = 12, .field = QStringLiteral("sduprc"), .format = kAmount, .backColor = zeroPrice},
        summed(13, "wt"),
        {.col = 14, .field = QStringLiteral("sduom"), .align = c},
        summed(15, "sdaexp"),
        summed(16, "tax1"),
        {.col = 17, .format = kAmount, .text = lineTotal, .total = GridTotal::Sum, .totalFormat = kSum},
    };
    const int n = FillGrid(grid, rs, columns, fillOptions());
    grid.setCellAlignment(n + 1, 11, flexAlignCenterCenter);
    return n;
}

int FillFullGrid(FlexGrid& grid, RecordSet& rs, double threshold, bool showStatus)
{
    const QString status = showStatus ? QStringLiteral("sdlttr") : QString();
    const auto weightMark = [threshold](const RecordSet& r) {
        const QVariant ordered = r.value(QStringLiteral("weight"));
        if (ordered.isNull())
            return QColor();
        const double d = r.number(QStringLiteral("wt")) - ordered.toDouble();
        QColor mark;
        if (d >= threshold)
            mark = kOverWeight;
        if (d <= -threshold)
            mark = kUnderWeight;
        return mark;
    };
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("sdtrdj"), .prefix = QStringLiteral(" "),
         .backColor = [](const RecordSet& r) {
             const QVariant shipped = r.value(QStringLiteral("shipj"));
             return !shipped.isNull() && r.number(QStringLiteral("trdj")) > shipped.toDouble() ? kYellow : QColor();
         }},
        {.col = 2, .field = QStringLiteral("sddoco"),
         .backColor = [](const RecordSet& r) {
             if (!r.isNull(QStringLiteral("syadtm")))
                 return kWeighed;
             return r.isNull(QStringLiteral("sydoco")) ? QColor() : kPopSent;
         }},
        {.col = 3, .text = [status](const RecordSet& r) { return status.isEmpty() ? QString() : r.text(status); }},
        {.col = 4, .field = QStringLiteral("sdemcu")},
        {.col = 5, .field = QStringLiteral("sdan8")},
        {.col = 6, .field = QStringLiteral("usnm"), .prefix = QStringLiteral(" "), .totalText = QStringLiteral("합계")},
        {.col = 7, .field = QStringLiteral("sdcars")},
        {.col = 8, .field = QStringLiteral("sddcto")},
        {.col = 9, .field = QStringLiteral("sdlitm")},
        {.col = 10, .field = QStringLiteral("sduprc"), .format = QStringLiteral("###,##0.0"), .backColor = zeroPrice},
        {.col = 11, .field = QStringLiteral("qty"), .format = kAmount},
        {.col = 12, .field = QStringLiteral("wt"), .format = kAmount, .backColor = weightMark, .total = GridTotal::Sum,
         .totalFormat = kSum},
        {.col = 13, .field = QStringLiteral("sduom")},
        summed(14, "sdaexp"),
        summed(15, "tax1"),
        {.col = 16, .format = kAmount, .text = lineTotal, .total = GridTotal::Sum, .totalFormat = kSum},
        {.col = 17, .text = [](const RecordSet& r) {
             return r.isNull(QStringLiteral("syaddj")) ? QString() : QLatin1Char(' ') + r.text(QStringLiteral("syaddj"));
         }},
        {.col = 18, .field = QStringLiteral("syadtm"), .format = QStringLiteral("0#:##:##")},
        {.col = 19, .field = QStringLiteral("sddsc1")},
    };
    const int n = FillGrid(grid, rs, columns, fillOptions());
    // Under "주문량" the total row shows the ordered weight in kilograms.
    double ordered = 0;
    for (int i = 0; i < n; ++i) {
        rs.move(i);
        ordered += rs.number(QStringLiteral("weight"));
    }
    rs.moveFirst();
    grid.setTextMatrix(n + 1, 11, FormatNumber(ordered, kSum));
    return n;
}

} // namespace dailysales
