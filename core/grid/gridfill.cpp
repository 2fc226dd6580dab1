#include "gridfill.h"

#include "numberformat.h"

#include <QSet>
#include <QStyle>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>

#include <vector>

namespace {
struct Prepared {
    const GridColumn* def;
    bool writes;     // a field or a computed text; otherwise only alignment, colours, total
    int field;
    DisplayPattern pattern;
    QString nullText;   // what the pattern shows for a null field
    FigureTotal total;   // added exactly, as the figures are stored or shown
};

// A text field's stored UTF-8 decoded into `out`, as the QVariant's string would read: its length.
qsizetype decodeText(QByteArrayView b, QStringDecoder& utf8, std::vector<QChar>& out)
{
    if (out.size() < size_t(b.size()))
        out.resize(size_t(b.size()));   // UTF-8 never gives more UTF-16 units than bytes
    return utf8.appendToBuffer(out.data(), b) - out.data();
}

// An integer in decimal, as QString::number writes it, at the end of `out`.
void appendInteger(qlonglong value, FormatBuffer& out)
{
    char16_t digits[20];
    int k = 0;
    quint64 u = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        digits[k++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (value < 0)
        out.append(QChar(u'-'));
    while (k)
        out.append(QChar(digits[--k]));
}
// Widens the columns `only` marks (every shown column when it is empty) whose texts would be
// cut off; the header row counts for every column but those of `only`.
void widenColumns(FlexGrid& grid, int sampleRows, const std::vector<bool>& only);
} // namespace

int FillGrid(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, const GridFillOptions& options)
{
    RedrawOff off(grid);

    const int first = options.append ? grid.Rows() : 1;
    const int n = rs.recordCount();
    if (!options.append)
        grid.setRows(1);   // no text or colour of an earlier fill stays behind
    grid.setRows(first + n + (options.totalRow ? 1 : 0));
    const int cols = grid.Cols();

    std::vector<Prepared> prepared;
    prepared.reserve(size_t(columns.size()));
    for (const GridColumn& def : columns) {
        if (def.col < 0 || def.col >= cols)
            continue;
        int field = -1;
        const bool writes = bool(def.text) || !def.field.isEmpty() || def.fieldIndex >= 0;
        if (!def.text && writes) {
            field = def.field.isEmpty() ? def.fieldIndex : rs.fieldIndex(def.field);
            if (field < 0 || field >= rs.fieldCount())
                qWarning("FillGrid: no field %s for column %d", qPrintable(def.field), def.col);
        }
        if (def.align >= 0)
            grid.setColAlignment(def.col, FlexAlign(def.align));
        const DisplayPattern pattern(def.format);
        prepared.push_back(Prepared{&def, writes, field, pattern, pattern.isEmpty() ? QString() : pattern.format(QVariant())});
    }

    // A text field's characters are decoded into one kept buffer rather than a string per cell.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> stored;
    qsizetype storedSize = 0;
    const int saved = rs.position();
    const bool rowRules = bool(options.rowBackColor) || bool(options.rowForeColor);
    for (int i = 0; i < n; ++i) {
        const int r = first + i;
        rs.move(i);
        if (options.runningNumber)
            grid.setTextMatrix(r, 0, QString::number(r));
        for (Prepared& p : prepared) {
            const GridColumn& def = *p.def;
            QString t;
            FormatBuffer number;   // a formatted number, instead of t
            bool inNumber = false;
            bool fromStore = false;   // the text is in `stored`, instead of t
            bool isNull = false;      // the text is the pattern's for a null
            if (def.text) {
                const QString raw = def.text(rs);
                if (def.total == GridTotal::Sum)
                    p.total.addText(raw);
                t = p.pattern.format(raw);
            } else if (p.field >= 0) {
                // The field's kind and value in one look-up; only what is neither a null, a text
                // nor a number goes through a QVariant.
                const RecordSet::Field f = rs.fieldAt(i, p.field);
                if (f.kind == RecordSet::Field::Null) {
                    // A null shows what its pattern gives one and counts in no total.
                    isNull = true;
                } else if (f.kind == RecordSet::Field::Text && p.pattern.isEmpty()) {
                    storedSize = decodeText(f.bytes, utf8, stored);
                    fromStore = true;
                    if (def.total == GridTotal::Sum)
                        p.total.addText(QStringView(stored.data(), storedSize));
                } else if (f.kind == RecordSet::Field::Integer) {
                    // An integer, as the engine gives most numbers, shown on the stack.
                    if (p.pattern.isEmpty())
                        appendInteger(f.integer, number);
                    else
                        p.pattern.formatTo(qint64(f.integer), number);
                    inNumber = true;
                    if (def.total == GridTotal::Sum)
                        p.total.add(Decimal::fromInteger(f.integer));
                } else if (f.kind == RecordSet::Field::Real && !p.pattern.isEmpty()) {
                    // A number under its pattern is put together on the stack, not in a new string.
                    p.pattern.formatTo(f.real, number);
                    inNumber = true;
                    if (def.total == GridTotal::Sum)
                        p.total.addDouble(f.real);
                } else {
                    const QVariant v = rs.at(i, p.field);
                    if (!p.pattern.isEmpty() && IsNumberValue(v)) {
                        const QString shownNumber = p.pattern.format(v);
                        number.append(shownNumber.constData(), shownNumber.size());
                        inNumber = true;
                    } else {
                        // A double without a pattern in plain digits ("0.000001", never "1e-06").
                        t = p.pattern.isEmpty() && v.typeId() == QMetaType::Double ? PlainNumberText(v.toDouble())
                            : p.pattern.isEmpty() && v.typeId() != QMetaType::QDateTime ? v.toString()
                                                                                        : p.pattern.format(v);
                    }
                    if (def.total == GridTotal::Sum)
                        p.total.addValue(v);
                }
            }
            const QStringView shown = inNumber    ? QStringView(number.constData(), number.size())
                                      : fromStore ? QStringView(stored.data(), storedSize)
                                      : isNull    ? QStringView(p.nullText)
                                                  : QStringView(t);
            if (def.total == GridTotal::SumShown)
                p.total.addText(shown);
            if (p.writes) {
                if (def.prefix.isEmpty()) {
                    grid.setTextMatrix(r, def.col, shown);
                } else {
                    // The prefix and the text put together on the stack, not in a new string.
                    QVarLengthArray<QChar, 128> joined;
                    joined.append(def.prefix.constData(), def.prefix.size());
                    joined.append(shown.data(), shown.size());
                    grid.setTextMatrix(r, def.col, QStringView(joined.constData(), joined.size()));
                }
            }
            if (def.backColor || def.foreColor) {
                const QColor back = def.backColor ? def.backColor(rs) : QColor();
                const QColor fore = def.foreColor ? def.foreColor(rs) : QColor();
                if (back.isValid() && fore.isValid())
                    grid.setCellColors(r, def.col, back, fore);
                else if (back.isValid())
                    grid.setCellBackColor(r, def.col, back);
                else if (fore.isValid())
                    grid.setCellForeColor(r, def.col, fore);
            }
        }
        if (rowRules) {
            if (options.rowBackColor) {
                const QColor c = options.rowBackColor(rs);
                if (c.isValid())
                    grid.setRowBackColor(r, c);
            }
            if (options.rowForeColor) {
                const QColor c = options.rowForeColor(rs);
                if (c.isValid())
                    grid.setRowForeColor(r, c);
            }
        }
        if (options.rowHeight >= 0)
            grid.setRowHeight(r, options.rowHeight);
    }
    rs.move(saved);

    if (options.totalRow) {
        const int t = first + n;
        for (const Prepared& p : prepared) {
            const GridColumn& def = *p.def;
            QString text;
            const DisplayPattern pattern = def.totalFormat.isEmpty() ? p.pattern : DisplayPattern(def.totalFormat);
            switch (def.total) {
            case GridTotal::Sum:
            case GridTotal::SumShown: text = p.total.format(pattern); break;
            case GridTotal::Count: text = pattern.format(qint64(n)); break;
            case GridTotal::None: text = def.totalText; break;
            }
            if (def.total != GridTotal::None && !def.totalText.isEmpty())
                text = def.totalText + text;
            grid.setTextMatrix(t, def.col, text);
        }
        if (options.totalBackColor.isValid())
            grid.setRowBackColor(t, options.totalBackColor);
        if (options.totalForeColor.isValid())
            grid.setRowForeColor(t, options.totalForeColor);
        if (options.totalRowHeight >= 0)
            grid.setRowHeight(t, options.totalRowHeight);
        else if (options.rowHeight >= 0)
            grid.setRowHeight(t, options.rowHeight);
        grid.setHasTotalRow(true);
    }

    if (options.widenToFit) {
        WidenColumnsToFit(grid);
    } else {
        // A page that keeps its drawn widths keeps them for its texts; a figure is still shown
        // whole, with its total: a column formatted as a number, or totalled, widens to them.
        std::vector<bool> figures(size_t(cols), false);
        for (const Prepared& p : prepared)
            if ((p.writes && p.pattern.isNumberPattern()) || p.def->total != GridTotal::None)
                figures[size_t(p.def->col)] = true;
        widenColumns(grid, 300, figures);
    }
    return n;
}

const GridColumn* FindGridColumn(const QList<GridColumn>& columns, int col)
{
    const auto it = std::find_if(columns.begin(), columns.end(), [col](const GridColumn& c) { return c.col == col; });
    return it == columns.end() ? nullptr : &*it;
}

GridColumn* FindGridColumn(QList<GridColumn>& columns, int col)
{
    const auto it = std::find_if(columns.begin(), columns.end(), [col](const GridColumn& c) { return c.col == col; });
    return it == columns.end() ? nullptr : &*it;
}

void SetGridHeadings(FlexGrid& grid, const QList<GridHeading>& headings, int headerTwips)
{
    grid.setRows(1);
    grid.setCols(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf8(headings[c].text));
        grid.setColWidth(c, headings[c].widthTwips);
    }
    grid.setRowHeight(0, headerTwips);
    WidenColumnsToFit(grid, 0);   // no header cut off before the first query
}

namespace {
// A text's length in half-width places: a Hangul or other wide character takes two. A cheap
// stand-in for its width, to find the texts below the measured rows that may be wider.
int places(QStringView t)
{
    int n = 0;
    for (const QChar ch : t)
        n += ch.unicode() >= 0x1100 ? 2 : 1;
    return n;
}

// The width in twips that each shown column's header and texts need (0 for a hidden one): the
// texts of the first `sampleRows` rows, and below them only a text longer than every one measured
// so far in its column (the running numbers of five digits, the rare long code or name, the total
// row). The rows are read in one pass across the columns, as the grid keeps them.
std::vector<int> neededTwips(const FlexGrid& grid, int sampleRows, const std::vector<bool>& only = {})
{
    const QFontMetrics fm(grid.font());
    const int margin = fm.horizontalAdvance(QLatin1Char('0'));
    const int last = qMin(grid.Rows() - 1, sampleRows);
    const FlexGridModel& cells = *grid.gridModel();
    struct Column {
        bool shown;
        int need = 0;
        int longest = 0;
        QSet<QStringView> measured;   // each distinct text is measured once: a column repeats its codes and figures
    };
    std::vector<Column> columns;
    columns.reserve(size_t(grid.Cols()));
    for (int c = 0; c < grid.Cols(); ++c)
        columns.push_back(Column{grid.ColWidth(c) != 0 && (only.empty() || only[size_t(c)])});
    // Figure columns alone: their header is the page's to draw.
    const int firstRow = only.empty() ? 0 : 1;
    const auto measure = [&](Column& k, QStringView t) {
        k.measured.insert(t);
        k.need = qMax(k.need, fm.horizontalAdvance(QString::fromRawData(t.data(), t.size())));
        k.longest = qMax(k.longest, places(t));
    };
    for (int r = firstRow; r <= last; ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            Column& k = columns[size_t(c)];
            const QStringView t = cells.textView(r, c);
            if (k.shown && !t.isEmpty() && !k.measured.contains(t))
                measure(k, t);
        }
    for (int r = last + 1; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            Column& k = columns[size_t(c)];
            const QStringView t = cells.textView(r, c);
            if (k.shown && t.size() * 2 > k.longest && places(t) > k.longest && !k.measured.contains(t))
                measure(k, t);
        }
    // A total row drawn in bold letters is measured in them.
    if (grid.HasTotalRow() && grid.Rows() > 1) {
        const int r = grid.Rows() - 1;
        QFont bold = grid.font();
        bold.setBold(true);
        const QFontMetrics bm(bold);
        for (int c = 0; c < grid.Cols(); ++c) {
            Column& k = columns[size_t(c)];
            const QStringView t = cells.textView(r, c);
            if (k.shown && !t.isEmpty() && grid.CellFontBold(r, c))
                k.need = qMax(k.need, bm.horizontalAdvance(QString::fromRawData(t.data(), t.size())));
        }
    }
    std::vector<int> twips(columns.size(), 0);
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].shown)
            twips[c] = (columns[c].need + 2 * margin) * FlexGrid::TwipsPerPixel;
    return twips;
}
} // namespace

namespace {
// What the grid shows at once, in twips: inside its frame and beside its vertical scroll bar. No
// bound for a grid not yet given a size.
long long insideTwips(const FlexGrid& grid)
{
    if (!grid.testAttribute(Qt::WA_Resized))
        return std::numeric_limits<int>::max();
    const int inside = grid.width() - 2 * grid.frameWidth() - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return qMax(1, inside) * FlexGrid::TwipsPerPixel;
}

// Gives each shown column the width its header and texts `need` (never narrower than drawn, but
// with `fit`). A text longer than the grid shows at once (a remark of 4,000 bytes), which no width
// shows whole, never pushes the grid past its window: its column takes the room the other
// columns leave, a third of the grid's width at least, the whole of it at most; the text then
// ends in "…" in its cell. Every other text and figure gets its width, as before. A column the
// page drew wider keeps its width.
void growColumns(FlexGrid& grid, const std::vector<int>& need, bool fit)
{
    const long long inside = insideTwips(grid);
    const size_t cols = size_t(grid.Cols());
    std::vector<long long> width(cols, 0);
    std::vector<bool> longer(cols, false);
    for (size_t c = 0; c < cols; ++c) {
        const int drawn = grid.ColWidth(int(c));
        if (drawn == 0)
            continue;
        longer[c] = need[c] > inside;
        const long long own = longer[c] ? 0 : need[c];
        width[c] = fit ? std::max<long long>(own, 1) : std::max<long long>(drawn, own);
    }
    long long all = 0;
    for (const long long w : width)
        all += w;
    for (size_t c = 0; c < cols; ++c) {
        if (!longer[c] || width[c] == 0)
            continue;
        const long long room = std::max(inside - (all - width[c]), inside / 3);
        const long long grown = std::max(fit ? 0 : width[c], std::min(inside, room));
        all += grown - width[c];
        width[c] = grown;
    }
    for (size_t c = 0; c < cols; ++c)
        if (width[c] != 0 && width[c] != grid.ColWidth(int(c)))
            grid.setColWidth(int(c), int(width[c]));
}

void widenColumns(FlexGrid& grid, int sampleRows, const std::vector<bool>& only)
{
    growColumns(grid, neededTwips(grid, sampleRows, only), false);
}
} // namespace

void WidenColumnsToFit(FlexGrid& grid, int sampleRows)
{
    // Widths are given in twips for the old screen font; the program's Korean font is wider, so a
    // column too narrow for what it shows grows until its header and texts fit (a hidden column,
    // of width 0, stays hidden).
    widenColumns(grid, sampleRows, {});
}

void FitColumnsToTexts(FlexGrid& grid, int sampleRows)
{
    growColumns(grid, neededTwips(grid, sampleRows), true);
}
