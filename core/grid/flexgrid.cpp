/*
 * A table widget on QTableView in which grid row 0 is the header, so grid row r is row r - 1 of
 * the Qt model. FlexGridModel holds texts, styles and sizes; FlexGrid holds the current cell and
 * the selected block and pushes them into Qt's selection model. A change is written to the model
 * first and then told to the views; while redraw is off the model only notes that it is dirty and
 * publishes the net difference later. Fixed columns are a second table view over the same model,
 * laid on the left edge. m_syncing marks changes the grid makes itself, so that its signal
 * handlers do not take them for the user's.
 */
#include "flexgrid.h"

#include "numberformat.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

namespace {
constexpr quint32 kChunkMax = 65536;   // characters; a longer text gets a chunk of its own

// The value 0 stands for "no colour". The alpha byte is therefore forced to 255, which keeps black
// (0xFF000000) apart from it; any transparency of the colour is lost.
inline QRgb toRgb(const QColor& c) { return c.isValid() ? (c.rgb() | 0xFF000000u) : 0u; }
inline QColor toColor(QRgb v) { return v ? QColor::fromRgb(v) : QColor(); }

// The number flag matters only for the values without a case of their own, such as
// flexAlignGeneral: numbers then go right and other texts left.
Qt::Alignment qtAlignment(int a, bool number)
{
    switch (a) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}
}

namespace {
// The style of grids with a line colour of their own: the application's style, but the table's
// line colour is the grid's (asked once per painting of a view, for the grid and for its fixed
// columns' view).
class GridLineStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Table_GridLineColor) {
            const FlexGrid* grid = qobject_cast<const FlexGrid*>(widget);
            // The fixed columns' view is a plain QTableView and a direct child of the grid, so the
            // colour is looked up one level higher for it.
            if (!grid && widget)
                grid = qobject_cast<const FlexGrid*>(widget->parentWidget());
            if (grid && grid->GridColor().isValid())
                return int(grid->GridColor().rgba());
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style object serves all grids, because QWidget::setStyle does not take ownership of it. The
// application object owns it, and the QPointer turns null when that deletes it, so a later call
// makes a new one instead of using a dead pointer.
QStyle* gridLineStyle()
{
    static QPointer<GridLineStyle> style;
    if (!style) {
        style = new GridLineStyle;
        style->setParent(qApp);
    }
    return style;
}
}

// =============================================================================================
// FlexGridModel

FlexGridModel::FlexGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Style 0 is the plain style and has to exist as long as the model does: style() returns it
    // for rows without styles of their own, and styleId() compares with it.
    m_styles.push_back(CellStyle{});
    m_cells.assign(size_t(m_rows) * size_t(m_cols), Cell{0, 0});
    m_colInfo.resize(size_t(m_cols));
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    // The count is the published one, not m_rows. The views thus keep seeing the old shape while
    // the model is frozen, and inside a begin/end pair until the change is done. The header row is
    // left out.
    return parent.isValid() ? 0 : std::max(0, m_pubRows - 1);
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pubCols;
}

bool FlexGridModel::isNumber(int r, int c) const { return ParseNumber(textView(r, c)); }

// A negative alignment in the cell's style means "not set". The column's alignment then applies,
// and for fixed columns the separate one that header cells also use.
int FlexGridModel::alignmentOf(int r, int c) const
{
    const CellStyle& s = style(r, c);
    if (s.align >= 0)
        return s.align;
    return c < m_fixedCols ? m_colInfo[size_t(c)].alignFixed : m_colInfo[size_t(c)].align;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row() + 1;
    const int c = index.column();
    // The check is against the real size. After rows are cut while the model is frozen, the
    // published count is still the larger one, and a view may ask for a row that no longer has
    // cells.
    if (r < 1 || c < 0 || r >= m_rows || c >= m_cols)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return textView(r, c).toString();
    case Qt::TextAlignmentRole: {
        const int a = alignmentOf(r, c);
        // The text is parsed as a number only under general alignment, so columns with an explicit
        // alignment are spared that work at each painting.
        return QVariant::fromValue(qtAlignment(a, a == flexAlignGeneral && isNumber(r, c)));
    }
    case Qt::BackgroundRole: {
        const bool fixed = c < m_fixedCols;
        // The cell's own colour wins. A fixed column then takes the fixed colour set on the grid,
        // or else the header's button colour that syncFixedView stored; another column takes the
        // grid's colour. If all are 0 no value is returned and the view paints its default.
        const QRgb b = style(r, c).back ? style(r, c).back
                     : fixed            ? (m_backFixed ? m_backFixed : m_fixedBack)
                                        : m_backColor;
        return b ? QVariant(QColor::fromRgb(b)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const bool fixed = c < m_fixedCols;
        const QRgb f = style(r, c).fore ? style(r, c).fore
                     : fixed            ? (m_foreFixed ? m_foreFixed : m_fixedFore)
                                        : m_foreColor;
        return f ? QVariant(QColor::fromRgb(f)) : QVariant();
    }
    case Qt::FontRole:
        if (style(r, c).bold) {
            // Only bold is set on this default font. Qt merges it with the view's font when
            // drawing, so family and size stay those of the grid.
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return section + 1;
        return QVariant();
    }
    // The header's texts and looks come from grid row 0. As in data(), the bound is the real
    // column count, since the header may still show columns that were cut while the model was
    // frozen.
    if (section < 0 || section >= m_cols)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return textView(0, section).toString();
    case Qt::TextAlignmentRole: {
        const CellStyle& s = style(0, section);
        // Each column of row 0 falls back to alignFixed, also the columns that are not fixed.
        const int a = s.align >= 0 ? s.align : m_colInfo[size_t(section)].alignFixed;
        return QVariant::fromValue(qtAlignment(a, a == flexAlignGeneral && isNumber(0, section)));
    }
    case Qt::BackgroundRole: {
        const QRgb b = style(0, section).back ? style(0, section).back : m_backFixed;
        return b ? QVariant(QColor::fromRgb(b)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QRgb f = style(0, section).fore ? style(0, section).fore : m_foreFixed;
        return f ? QVariant(QColor::fromRgb(f)) : QVariant();
    }
    case Qt::FontRole:
        if (style(0, section).bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

size_t FlexGridModel::memoryBytes() const
{
    size_t bytes = sizeof(*this);
    for (const Chunk& ch : m_chunks)
        bytes += size_t(ch.cap) * sizeof(char16_t);
    bytes += m_chunks.capacity() * sizeof(Chunk);
    bytes += m_cells.capacity() * sizeof(Cell);
    bytes += m_rowStyle.capacity() * sizeof(quint32);
    bytes += m_stylePool.capacity() * sizeof(quint32);
    bytes += m_styles.capacity() * sizeof(CellStyle);
    // The inner size of the hash is not available, so an entry is reckoned as key, value and 8
    // bytes more. The total is an estimate.
    bytes += size_t(m_styleIds.capacity()) * (sizeof(quint64) + sizeof(quint32) + 8);
    bytes += m_colInfo.capacity() * sizeof(ColInfo);
    bytes += m_rowHeight.capacity() * sizeof(int);
    return bytes;
}

// --- texts ---

FlexGridModel::Cell FlexGridModel::store(QStringView text)
{
    const quint32 n = quint32(text.size());
    // An empty text takes no space. Its location 0 means nothing, so users of a cell have to look
    // at the length first.
    if (n == 0)
        return Cell{0, 0};
    // A text lies in one chunk as a whole. If the rest of the last chunk is too short a new chunk
    // is begun, and earlier chunks are not searched for room.
    if (m_chunks.empty() || m_chunks.back().cap - m_chunks.back().size < n) {
        if (!m_chunks.empty())
            m_garbage += m_chunks.back().cap - m_chunks.back().size;   // the tail stays unused
        // Chunks grow from 1K to 64K characters, so that small grids stay small.
        const quint32 step = quint32(1024) << std::min<size_t>(m_chunks.size(), 6);
        Chunk ch;
        // The first chunk holds 1024 characters, the second 2048, the seventh and later ones
        // 65536. A text of 5000 characters as the very first gets a chunk of exactly 5000.
        ch.cap = std::max(n, std::min(step, kChunkMax));
        ch.data.reset(new char16_t[ch.cap]);
        m_chunks.push_back(std::move(ch));
    }
    Chunk& ch = m_chunks.back();
    const quint32 pos = ch.size;
    std::memcpy(ch.data.get() + pos, text.utf16(), size_t(n) * sizeof(char16_t));
    ch.size += n;
    // The location packs the chunk number into the upper 16 bits and the position into the lower
    // 16: chunk 2, position 300 is 2 * 65536 + 300 = 131372. The position fits because a chunk
    // larger than 65536 holds one text, at position 0.
    return Cell{(quint32(m_chunks.size() - 1) << 16) | pos, n};
}

void FlexGridModel::setText(int r, int c, QStringView text)
{
    // Cells lie row by row: with 4 columns, row 2 and column 1 is cell 9. Row and column are not
    // checked here; the callers in FlexGrid do that.
    Cell& x = m_cells[size_t(r) * size_t(m_cols) + size_t(c)];
    const quint32 n = quint32(text.size());
    m_live += n;
    m_live -= x.len;
    // A text that is not longer overwrites the old one in place and leaves the surplus as garbage:
    // 3 characters over 8 leave 5. A longer or empty text gives up the whole old place instead.
    if (n <= x.len && n > 0) {
        std::memcpy(m_chunks[x.loc >> 16].data.get() + (x.loc & 0xFFFF), text.utf16(), size_t(n) * sizeof(char16_t));
        m_garbage += x.len - n;
        x.len = n;
    } else {
        m_garbage += x.len;
        x = store(text);
    }
    // Garbage has to exceed both 4096 characters and the live text. A compaction thus copies fewer
    // characters than were wasted since the last one, which keeps its cost small in proportion to
    // the writes.
    if (m_garbage > 4096 && m_garbage > m_live)
        compactTexts();
}

// Copies the live texts, in cell order, into new chunks. The old buffers are freed at the end, so
// a view into them taken before the call must not be used afterwards.
void FlexGridModel::compactTexts()
{
    std::vector<Chunk> old;
    old.swap(m_chunks);
    // Both counters are reset before the copying, because store() adds the unused chunk tails to
    // m_garbage again as it goes.
    m_garbage = 0;
    m_live = 0;
    for (Cell& x : m_cells) {
        if (!x.len)
            continue;
        const QStringView t(old[x.loc >> 16].data.get() + (x.loc & 0xFFFF), qsizetype(x.len));
        x = store(t);
        m_live += x.len;
    }
}

// Empties texts and cell styles but keeps the shape, the column settings and the row heights. The
// views are not told; the caller does that.
void FlexGridModel::clearAll()
{
    std::fill(m_cells.begin(), m_cells.end(), Cell{0, 0});
    m_chunks.clear();
    m_garbage = 0;
    m_live = 0;
    m_rowStyle.clear();
    m_stylePool.clear();
    m_poolGarbage = 0;
    // Style 0 stays. The rows' style numbers were dropped above, so nothing refers to the styles
    // removed here.
    m_styles.resize(1);
    m_styleIds.clear();
}

// --- shape ---

void FlexGridModel::resize(int rows, int cols)
{
    // At least the header row and one column remain, so row 0 exists and divisions by the column
    // count are valid.
    rows = std::max(1, rows);
    cols = std::max(1, cols);
    // When not frozen, each change of shape is enclosed in Qt's begin and end calls. When frozen,
    // only the dirty flag is set, and publish() announces the difference later.
    const bool tell = !m_frozen;
    if (cols != m_cols) {
        if (tell) {
            if (cols > m_cols)
                beginInsertColumns(QModelIndex(), m_cols, cols - 1);
            else
                beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
        }
        const int keep = std::min(cols, m_cols);
        std::vector<Cell> cells(size_t(m_rows) * size_t(cols), Cell{0, 0});
        for (int r = 0; r < m_rows; ++r) {
            const Cell* from = m_cells.data() + size_t(r) * size_t(m_cols);
            std::copy(from, from + keep, cells.data() + size_t(r) * size_t(cols));
            // Texts of columns that fall away stay in their chunks, so their lengths move from
            // live to garbage.
            for (int c = keep; c < m_cols; ++c) {
                m_garbage += from[c].len;
                m_live -= from[c].len;
            }
        }
        m_cells.swap(cells);
        // The style pool consists of blocks one row wide, so a new column count means rebuilding
        // each block. Blocks that no row uses are not copied, which is why the pool garbage is 0
        // afterwards.
        if (!m_rowStyle.empty()) {
            std::vector<quint32> pool;
            pool.reserve(m_stylePool.size() / size_t(m_cols) * size_t(cols));
            for (quint32& b : m_rowStyle) {
                if (!b)
                    continue;
                // m_cols still has to be the old count here, as it gives the width of the old
                // blocks; it is set only after the copying.
                const quint32* from = m_stylePool.data() + size_t(b - 1) * size_t(m_cols);
                const size_t at = pool.size();
                pool.insert(pool.end(), from, from + keep);
                pool.resize(at + size_t(cols), 0);
                // Block numbers start at 1, since 0 means that the row has no styles of its own.
                // With 4 columns, a block at position 12 is number 12 / 4 + 1 = 4.
                b = quint32(at / size_t(cols)) + 1;
            }
            m_stylePool.swap(pool);
            m_poolGarbage = 0;
        }
        m_colInfo.resize(size_t(cols));
        m_cols = cols;
        if (tell) {
            // The published count has to change before the end call, because the views ask for
            // columnCount() in answer to it.
            m_pubCols = cols;
            if (cols > keep)
                endInsertColumns();
            else
                endRemoveColumns();
        } else {
            m_dirty = true;
        }
    }
    if (rows != m_rows) {
        // Going from 5 to 8 grid rows adds model rows 4 to 6; going back removes the same ones.
        if (tell) {
            if (rows > m_rows)
                beginInsertRows(QModelIndex(), m_rows - 1, rows - 2);
            else
                beginRemoveRows(QModelIndex(), rows - 1, m_rows - 2);
        }
        const int oldRows = m_rows;
        // The loop runs only when rows are cut, since on growth its start is at or past the end.
        // The texts of the cut rows become garbage.
        for (size_t i = size_t(rows) * size_t(m_cols); i < m_cells.size(); ++i) {
            m_garbage += m_cells[i].len;
            m_live -= m_cells[i].len;
        }
        m_cells.resize(size_t(rows) * size_t(m_cols), Cell{0, 0});
        if (!m_rowStyle.empty()) {
            // The style blocks of cut rows stay in the pool and are counted, so that
            // compactStyles() can tell when a rebuild pays.
            for (size_t r = size_t(rows); r < m_rowStyle.size(); ++r)
                m_poolGarbage += m_rowStyle[r] ? 1 : 0;
            m_rowStyle.resize(size_t(rows), 0);
        }
        // A height of -1 means the default height. An empty list means that no row has had a
        // height of its own so far, and it then stays empty.
        if (!m_rowHeight.empty())
            m_rowHeight.resize(size_t(rows), -1);
        m_rows = rows;
        if (tell) {
            m_pubRows = rows;
            if (rows > oldRows)
                endInsertRows();
            else
                endRemoveRows();
        } else {
            m_dirty = true;
        }
        compactStyles();
    }
    if (m_garbage > 4096 && m_garbage > m_live)
        compactTexts();
}

// Row order[i] moves to row first + i. The order has to be a permutation of the rows from first
// on: a row named twice would leave two rows sharing one style block, and a change to one would
// show in both. The views are not told; callers follow up with rowsChanged().
void FlexGridModel::permuteRows(int first, const std::vector<int>& order)
{
    const size_t n = order.size();
    const size_t cols = size_t(m_cols);
    // Only the cells' locations and lengths are moved, the characters stay where they are, so long
    // texts cost no more than short ones.
    std::vector<Cell> tmp(n * cols);
    for (size_t i = 0; i < n; ++i) {
        const Cell* from = m_cells.data() + size_t(order[i]) * cols;
        std::copy(from, from + cols, tmp.data() + i * cols);
    }
    std::copy(tmp.begin(), tmp.end(), m_cells.begin() + ptrdiff_t(size_t(first) * cols));
    auto permute = [&](auto& v) {
        // Row styles and row heights are lists that stay empty until first used; there is nothing
        // to move then.
        if (v.empty())
            return;
        std::remove_reference_t<decltype(v)> part(n);
        for (size_t i = 0; i < n; ++i)
            part[i] = v[size_t(order[i])];
        std::copy(part.begin(), part.end(), v.begin() + first);
    };
    permute(m_rowStyle);
    permute(m_rowHeight);
}

// --- styles ---

const FlexGridModel::CellStyle& FlexGridModel::style(int r, int c) const
{
    if (m_rowStyle.empty())
        return m_styles[0];
    const quint32 b = m_rowStyle[size_t(r)];
    if (!b)
        return m_styles[0];
    return m_styles[m_stylePool[size_t(b - 1) * size_t(m_cols) + size_t(c)]];
}

quint32 FlexGridModel::styleId(const CellStyle& s)
{
    if (s == m_styles[0])
        return 0;
    // Each colour takes 24 bits and a "set" bit, without which black and no colour would give the
    // same key. The second colour begins at bit 25, the alignment at bit 50 and bold at bit 55.
    // align + 1 turns the unset -1 into 0, and its five bits hold alignments up to 30.
    const quint64 key = (quint64(s.back & 0xFFFFFF) | (s.back ? (1ull << 24) : 0))
        | ((quint64(s.fore & 0xFFFFFF) | (s.fore ? (1ull << 24) : 0)) << 25)
        | (quint64(s.align + 1) << 50) | (quint64(s.bold) << 55);
    auto it = m_styleIds.constFind(key);
    if (it != m_styleIds.constEnd())
        return it.value();
    // A new style goes to the end of the list and styles are not removed one by one, so numbers
    // held in the pool stay valid until clearAll().
    const quint32 id = quint32(m_styles.size());
    m_styles.push_back(s);
    m_styleIds.insert(key, id);
    return id;
}

// Gives the row's block of style numbers and makes one on first use, filled with the plain style
// 0. The pointer goes into the pool, so it is good only until another row gets its first block and
// the pool grows.
quint32* FlexGridModel::rowStyleIds(int r)
{
    if (m_rowStyle.empty())
        m_rowStyle.assign(size_t(m_rows), 0);
    quint32& b = m_rowStyle[size_t(r)];
    if (!b) {
        b = quint32(m_stylePool.size() / size_t(m_cols)) + 1;
        m_stylePool.resize(m_stylePool.size() + size_t(m_cols), 0);
    }
    return m_stylePool.data() + size_t(b - 1) * size_t(m_cols);
}

// The cells a change touches mostly share a style: the change is worked out once per distinct
// style, the last one remembered.
quint32 FlexGridModel::changedStyleId(quint32 from, const std::function<void(CellStyle&)>& change, StyleMemo& memo)
{
    if (from != memo.from) {
        memo.from = from;
        // This has to be a copy: styleId() may append to m_styles and move its memory, which would
        // leave a reference dangling.
        CellStyle s = m_styles[from];
        change(s);
        memo.to = styleId(s);
    }
    return memo.to;
}

void FlexGridModel::changeColumnStyles(const std::vector<int>& rows, int c, const std::function<void(CellStyle&)>& change)
{
    StyleMemo memo;
    for (const int r : rows) {
        // The pointer is fetched anew for each row, because the fetch for a later row may move the
        // pool.
        quint32* ids = rowStyleIds(r);
        ids[c] = changedStyleId(ids[c], change, memo);
    }
}

void FlexGridModel::changeStyles(int r, int c1, int c2, const std::function<void(CellStyle&)>& change)
{
    quint32* ids = rowStyleIds(r);
    StyleMemo memo;
    for (int c = c1; c <= c2; ++c)
        ids[c] = changedStyleId(ids[c], change, memo);
}

void FlexGridModel::compactStyles()
{
    // A rebuild needs at least 64 unused blocks that make up at least half of the pool. With 200
    // blocks, 99 unused ones are left alone and 100 start it.
    if (m_rowStyle.empty() || m_poolGarbage * 2 < m_stylePool.size() / size_t(m_cols) || m_poolGarbage < 64)
        return;
    std::vector<quint32> pool;
    for (quint32& b : m_rowStyle) {
        if (!b)
            continue;
        const quint32* from = m_stylePool.data() + size_t(b - 1) * size_t(m_cols);
        const size_t at = pool.size();
        pool.insert(pool.end(), from, from + m_cols);
        // The rows keep their block's content but get a new number, counted from 1 in the order in
        // which the blocks are copied.
        b = quint32(at / size_t(m_cols)) + 1;
    }
    m_stylePool.swap(pool);
    m_poolGarbage = 0;
}

// --- telling the view ---

void FlexGridModel::setFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = frozen;
    if (!frozen)
        publish();
}

// Announces the net difference between the published and the real shape: columns, then rows, then
// contents. A grid of 101 rows cut to 1 and grown to 101 again while frozen reports no inserted or
// removed rows, just changed data. The cells already have their new shape here; only the published
// counts move between the begin and end calls.
void FlexGridModel::publish()
{
    if (m_pubCols != m_cols) {
        if (m_cols > m_pubCols) {
            beginInsertColumns(QModelIndex(), m_pubCols, m_cols - 1);
            m_pubCols = m_cols;
            endInsertColumns();
        } else {
            beginRemoveColumns(QModelIndex(), m_cols, m_pubCols - 1);
            m_pubCols = m_cols;
            endRemoveColumns();
        }
    }
    if (m_pubRows != m_rows) {
        if (m_rows > m_pubRows) {
            beginInsertRows(QModelIndex(), m_pubRows - 1, m_rows - 2);
            m_pubRows = m_rows;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), m_rows - 1, m_pubRows - 2);
            m_pubRows = m_rows;
            endRemoveRows();
        }
    }
    if (m_dirty) {
        m_dirty = false;
        // With the header row alone there is no data cell to build an index for; the header is
        // announced in either case.
        if (m_rows > 1)
            emit dataChanged(index(0, 0), index(m_rows - 2, m_cols - 1));
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

void FlexGridModel::cellChanged(int r, int c)
{
    if (m_frozen) {
        m_dirty = true;
        return;
    }
    // Row 0 is not a row of the Qt model, so a change to it goes out as a header change.
    if (r == 0) {
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else {
        const QModelIndex i = index(r - 1, c);
        emit dataChanged(i, i);
    }
}

void FlexGridModel::rowsChanged(int first, int last)
{
    if (m_frozen) {
        m_dirty = true;
        return;
    }
    // The header is announced for all its columns, and the data part then starts at row 1. The
    // check after it covers the calls for row 0 alone and for a grid without data rows, where last
    // is smaller than first.
    if (first == 0) {
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        first = 1;
    }
    if (last >= first)
        emit dataChanged(index(first - 1, 0), index(last - 1, m_cols - 1));
}

// =============================================================================================
// FlexGrid

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new FlexGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid keeps the current cell and the selected block itself and shows them through the
    // selection model; the view's own mouse selection is not used.
    QTableView::setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Without tracking, Qt would send mouse moves only while a button is down, and MouseMove would
    // be silent during plain hovering.
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    QHeaderView* vh = verticalHeader();
    vh->hide();
    // The style's minimum size would otherwise stop small heights; the same goes for the column
    // header below.
    vh->setMinimumSectionSize(1);
    vh->setDefaultSectionSize(toPixels(m_defaultRowTwips));
    vh->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* hh = horizontalHeader();
    // The header does not handle clicks itself. eventFilter() turns its mouse events into the
    // grid's own signals and leaves it only the dragging of column edges.
    hh->setSectionsClickable(false);
    hh->setHighlightSections(false);
    hh->setSortIndicatorShown(false);
    hh->setStretchLastSection(false);
    hh->setMinimumSectionSize(1);
    hh->setDefaultSectionSize(64);
    hh->setSectionResizeMode(QHeaderView::Interactive);
    hh->viewport()->installEventFilter(this);
    hh->viewport()->setMouseTracking(true);
    // A column the user widens keeps its new width.
    connect(hh, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // A size of 0 means that the column was hidden, which must not be stored as a width set by
        // the user.
        if (m_syncing || logical < 0 || logical >= Cols() || size <= 0)
            return;
        m_model->m_colInfo[size_t(logical)].widthTwips = toTwips(size);
        if (m_fixedView && logical < fixedCount()) {
            // The flag stops the second view's sectionResized handler from writing the same width
            // back.
            m_syncing = true;
            m_fixedView->setColumnWidth(logical, size);
            m_syncing = false;
            placeFixedView();
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

FlexGrid::~FlexGrid()
{
    // The fixed columns' view shares this view's selection model: it goes first.
    delete m_fixedView;
}

// --- shape and texts ---

void FlexGrid::setRows(int rows)
{
    // Each call drops the sort marker and the total-row mark, also when the number of rows stays
    // the same. Code that wants to keep the mark has to save it, as AddItem and RemoveItem do.
    setSortMarker(-1, true);
    m_totalRow = false;
    rows = std::max(1, rows);
    if (rows == Rows())
        return;
    // If the current row is among the removed ones, Qt picks another current index. The flag makes
    // currentChanged() ignore that, and the position is corrected below instead.
    m_syncing = true;
    m_model->resize(rows, Cols());
    m_syncing = false;
    if (m_redraw && m_rowHeightsCustom)
        applyRowHeights();
    const int last = Rows() - 1;
    // Current and far row are each pulled back to the last row: in a grid cut from 10 rows to 6, a
    // block from 4 to 8 becomes 4 to 5. setCurrent then also signals the move.
    if (m_row > last || m_rowSel > last)
        setCurrent(std::min(m_row, last), m_col, std::min(m_rowSel, last), m_colSel);
    else if (m_redraw)
        applySelection();
}

// Sets the arrow in both headers and nothing else; no row is moved. A column outside the grid
// removes the arrow.
void FlexGrid::setSortMarker(int col, bool ascending)
{
    if (col < 0 || col >= Cols())
        col = -1;
    // Without a column the direction has no meaning, so a repeated removal ends here too.
    if (col == m_sortCol && (col < 0 || ascending == m_sortAscending))
        return;
    m_sortCol = col;
    m_sortAscending = ascending;
    const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    for (QTableView* v : {static_cast<QTableView*>(this), m_fixedView}) {
        if (!v)
            continue;
        QHeaderView* hh = v->horizontalHeader();
        hh->setSortIndicatorShown(col >= 0);
        hh->setSortIndicator(col, order);
    }
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(1, cols);
    if (cols == Cols())
        return;
    m_syncing = true;
    m_model->resize(Rows(), cols);
    m_syncing = false;
    // The layout waits until redraw is on, but the model's count of fixed columns is brought up to
    // date at once, because alignments and colours are chosen by it.
    if (m_redraw)
        applyColumnLayout();
    else if (m_model->m_fixedCols != fixedCount())
        syncFixedView();
    const int last = Cols() - 1;
    if (m_col > last || m_colSel > last)
        setCurrent(m_row, std::min(m_col, last), m_rowSel, std::min(m_colSel, last));
    else if (m_redraw)
        applySelection();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!inGrid(row, col))
        return QString();
    return m_model->textView(row, col).toString();
}

QStringView FlexGrid::textView(int row, int col) const
{
    if (!inGrid(row, col))
        return QStringView();
    return m_model->textView(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, QStringView text)
{
    // A cell outside the grid costs a warning and the text, not the program. Reading such a cell
    // gives an empty text without a warning.
    if (!inGrid(row, col)) {
        qWarning("FlexGrid: cell (%d, %d) outside a grid of %d x %d", row, col, Rows(), Cols());
        return;
    }
    m_model->setText(row, col, text);
    if (m_model->m_frozen)
        m_model->m_dirty = true;   // told once, when drawing is on again (as cellChanged would)
    else
        m_model->cellChanged(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    setTextMatrix(row, col, QStringView(text));
}

void FlexGrid::Clear()
{
    setSortMarker(-1, true);
    m_totalRow = false;
    m_model->clearAll();
    m_model->rowsChanged(0, Rows() - 1);
}

void FlexGrid::AddItem(const QString& tabbedTexts, int index)
{
    // An index below 1 or past the last row means "append", so a row cannot be put above the
    // header.
    const int at = (index < 1 || index >= Rows()) ? Rows() : index;
    // A row added above the total row leaves it last.
    const bool total = m_totalRow && at < Rows();
    // The former state is kept and restored, so a caller that has already switched redraw off does
    // not get it back on after the first added row.
    const bool was = m_redraw;
    setRedraw(false);
    setRows(Rows() + 1);
    m_totalRow = total;
    // The new row is made at the end and then rotated into place. In a grid of 5 rows with at = 2
    // the order is 5, 2, 3, 4: the empty row 5 lands on 2 and the others move down with their
    // styles and heights.
    if (at < Rows() - 1) {
        std::vector<int> order;
        order.reserve(size_t(Rows() - at));
        order.push_back(Rows() - 1);
        for (int r = at; r < Rows() - 1; ++r)
            order.push_back(r);
        m_model->permuteRows(at, order);
        m_model->rowsChanged(at, Rows() - 1);
    }
    const QStringList parts = tabbedTexts.split(u'\t');
    // Surplus texts are dropped, and columns without a text stay empty.
    for (int c = 0; c < Cols() && c < parts.size(); ++c)
        setTextMatrix(at, c, parts[c]);
    setRedraw(was);
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 1 || index >= Rows())
        return;
    // The mark stays only if the total row itself is not the one removed. It has to be read before
    // setRows() clears it.
    const bool total = m_totalRow && index < Rows() - 1;
    const bool was = m_redraw;
    setRedraw(false);
    std::vector<int> order;
    // The row is moved behind all others, so that cutting the last row removes it: index 2 of 5
    // rows gives the order 3, 4, 2.
    for (int r = index + 1; r < Rows(); ++r)
        order.push_back(r);
    order.push_back(index);
    m_model->permuteRows(index, order);
    m_model->rowsChanged(index, Rows() - 1);
    setRows(Rows() - 1);
    m_totalRow = total && Rows() > 1;
    setRedraw(was);
}

// --- fixed columns ---

void FlexGrid::setFixedCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == m_fixedCols)
        return;
    m_fixedCols = cols;
    // The second view is made when it is first needed. Setting 0 columns later hides it, and it is
    // kept for the next use.
    if (cols > 0 && !m_fixedView)
        createFixedView();
    syncFixedView();
}

int FlexGrid::fixedWidth() const
{
    // isHidden() is true only after an explicit hide, so the width also counts while the window is
    // not open yet.
    if (!m_fixedView || m_fixedView->isHidden())
        return 0;
    return m_fixedView->width();
}

// Builds the view that shows the fixed columns. It has no scroll bars, focus or selection handling
// of its own; the grid drives it, and its mouse events come back through eventFilter().
void FlexGrid::createFixedView()
{
    auto* v = new QTableView(this);
    m_fixedView = v;
    v->setObjectName(QStringLiteral("fixedColumns"));
    if (m_gridColor)
        v->setStyle(gridLineStyle());
    v->setModel(m_model);
    // With one selection model, highlight and current cell agree in both views. This has to follow
    // setModel(), which gives the view a selection model of its own.
    v->setSelectionModel(selectionModel());
    v->setFocusPolicy(Qt::NoFocus);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setWordWrap(false);
    v->setCornerButtonEnabled(false);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(verticalScrollMode());
    v->setMouseTracking(true);
    v->viewport()->setMouseTracking(true);
    v->viewport()->installEventFilter(this);

    QHeaderView* vh = v->verticalHeader();
    vh->hide();
    vh->setMinimumSectionSize(1);
    vh->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    vh->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* hh = v->horizontalHeader();
    hh->setSectionsClickable(false);
    hh->setHighlightSections(false);
    hh->setSortIndicatorShown(m_sortCol >= 0);
    hh->setSortIndicator(m_sortCol, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    hh->setStretchLastSection(false);
    hh->setMinimumSectionSize(1);
    hh->setSectionResizeMode(QHeaderView::Interactive);
    hh->viewport()->installEventFilter(this);
    hh->viewport()->setMouseTracking(true);
    // Widening a fixed column in its header widens the grid's column.
    connect(hh, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // As in the grid's own header, sizes set by the program and the 0 of a hidden column are
        // passed over. The flag below then keeps the grid's handler from answering setColumnWidth.
        if (m_syncing || logical < 0 || logical >= Cols() || size <= 0)
            return;
        m_model->m_colInfo[size_t(logical)].widthTwips = toTwips(size);
        m_syncing = true;
        setColumnWidth(logical, size);
        m_syncing = false;
        placeFixedView();
    });
    // Both views show the same rows.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, v, [v](int value) { v->verticalScrollBar()->setValue(value); });
    // The two connections do not run in a circle: setValue() with the value a scroll bar already
    // has sends no signal.
    connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { verticalScrollBar()->setValue(value); });
    // Columns added to the model are the grid's scrolling columns until told otherwise.
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this] { syncFixedView(); });
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, [this] { syncFixedView(); });
}

// Brings the second view in line with the grid: which columns it shows, widths, header and row
// heights. It has to run after any change to these, and it can run again without harm.
void FlexGrid::syncFixedView()
{
    const int n = m_fixedView ? fixedCount() : 0;
    // data() has no widget to ask for a palette, so the header's colours are stored in the model
    // for cells of fixed columns without a colour of their own.
    m_model->m_fixedBack = horizontalHeader()->palette().color(QPalette::Button).rgb() | 0xFF000000u;
    m_model->m_fixedFore = horizontalHeader()->palette().color(QPalette::ButtonText).rgb() | 0xFF000000u;
    if (m_model->m_fixedCols != n) {
        m_model->m_fixedCols = n;
        m_model->rowsChanged(1, Rows() - 1);
    }
    if (!m_fixedView)
        return;
    if (n == 0) {
        m_fixedView->hide();
        return;
    }
    // The former value is restored below, since this may be called while the grid is already
    // inside a change of its own.
    const bool was = m_syncing;
    m_syncing = true;
    const int cols = m_fixedView->horizontalHeader()->count();
    for (int c = 0; c < cols; ++c) {
        // The second view has all columns of the model. Those from n on are hidden, and so are
        // fixed columns that the grid hides.
        const bool hidden = c >= n || isColumnHidden(c);
        if (m_fixedView->isColumnHidden(c) != hidden)
            m_fixedView->setColumnHidden(c, hidden);
        if (!hidden && m_fixedView->columnWidth(c) != columnWidth(c))
            m_fixedView->setColumnWidth(c, columnWidth(c));
    }
    m_fixedView->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    QHeaderView* fh = m_fixedView->horizontalHeader();
    QHeaderView* hh = horizontalHeader();
    fh->setVisible(!hh->isHidden());
    // Before the first layout the header may still have height 0; its size hint serves until then.
    fh->setFixedHeight(hh->height() > 0 ? hh->height() : hh->sizeHint().height());
    m_syncing = was;
    m_fixedView->show();
    // The row heights have to come after show(), because syncFixedRow() does nothing while the
    // view is hidden.
    if (m_rowHeightsCustom) {
        const int rows = std::min(Rows() - 1, verticalHeader()->count());
        for (int i = 0; i < rows; ++i)
            syncFixedRow(i);
    }
    placeFixedView();
    m_fixedView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FlexGrid::syncFixedRow(int viewRow)
{
    if (!m_fixedView || m_fixedView->isHidden() || viewRow < 0 || viewRow >= m_fixedView->verticalHeader()->count())
        return;
    const bool hidden = isRowHidden(viewRow);
    if (m_fixedView->isRowHidden(viewRow) != hidden)
        m_fixedView->setRowHidden(viewRow, hidden);
    if (!hidden && m_fixedView->rowHeight(viewRow) != rowHeight(viewRow))
        m_fixedView->setRowHeight(viewRow, rowHeight(viewRow));
}

void FlexGrid::placeFixedView()
{
    if (!m_fixedView || m_fixedView->isHidden())
        return;
    int w = 0;
    for (int c = 0; c < fixedCount(); ++c)
        if (!isColumnHidden(c))
            w += columnWidth(c);
    const QRect vp = viewport()->geometry();
    QHeaderView* hh = horizontalHeader();
    // The view starts at the top of the header, not of the cells, so that it covers the fixed part
    // of the header row as well.
    const int top = hh->isHidden() ? vp.top() : hh->geometry().top();
    m_fixedView->horizontalHeader()->setFixedHeight(hh->isHidden() ? 0 : hh->height());
    // QRect::bottom() is the last pixel inside, hence the + 1. The width is limited to the
    // viewport, so wide fixed columns do not run over the scroll bar.
    m_fixedView->setGeometry(vp.left(), top, std::min(w, vp.width()), vp.bottom() - top + 1);
    m_fixedView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FlexGrid::updateGeometries()
{
    // Qt calls this when sizes or scroll ranges change. The grid is laid out first, as the second
    // view is placed by the result.
    QTableView::updateGeometries();
    placeFixedView();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int n = fixedCount();
    if (!m_fixedView || n == 0 || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* h = horizontalScrollBar();
    if (index.column() < n) {
        // Always in view: only the rows move.
        const int x = h->value();
        QTableView::scrollTo(index, hint);
        // The grid's own copy of the column may be scrolled out of sight behind the second view,
        // and scrollTo() would move sideways to show it. The old position is put back.
        h->setValue(x);
        return;
    }
    QTableView::scrollTo(index, hint);
    const int x = columnViewportPosition(index.column());
    const int fixedW = fixedWidth();
    // Qt regards a column under the fixed ones as visible. With x = 40 and a fixed width of 120,
    // the bar goes back by 80 and the column starts right beside them.
    if (x < fixedW)
        h->setValue(h->value() - (fixedW - x));
}

// --- current cell and selection ---

void FlexGrid::setCurrent(int row, int col, int rowSel, int colSel)
{
    // In row mode the block reaches to the last column, whatever the caller passed.
    if (m_selMode == flexSelectionByRow) {
        col = std::clamp(col, 0, Cols() - 1);
        colSel = Cols() - 1;
    }
    // The comparison has to come before the fields are overwritten, because it decides which
    // signals go out.
    const bool cellMoved = row != m_row || col != m_col;
    const bool selMoved = cellMoved || rowSel != m_rowSel || colSel != m_colSel;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    // The fields and the shown selection are up to date before the signals, so a handler reads the
    // new position. With redraw off the signals are still sent, and the display follows when
    // redraw returns.
    if (m_redraw)
        applySelection();
    if (cellMoved)
        emit RowColChange();
    if (selMoved)
        emit SelChange();
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Setting the current row or column collapses the block to it; the methods for the far corner
    // below keep the current cell and stretch the block.
    setCurrent(row, m_col, row, m_selMode == flexSelectionByRow ? Cols() - 1 : m_col);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols())
        return;
    setCurrent(m_row, col, m_row, col);
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        return;
    setCurrent(m_row, m_col, row, m_colSel);
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols())
        return;
    setCurrent(m_row, m_col, m_rowSel, col);
}

void FlexGrid::setSelectionMode(FlexSelectionMode mode)
{
    m_selMode = mode;
    setSelectionBehavior(mode == flexSelectionByRow      ? QAbstractItemView::SelectRows
                         : mode == flexSelectionByColumn ? QAbstractItemView::SelectColumns
                                                         : QAbstractItemView::SelectItems);
    if (mode == flexSelectionByRow)
        setCurrent(m_row, m_col, m_rowSel, Cols() - 1);
    else if (m_redraw)
        applySelection();
}

void FlexGrid::applySelection()
{
    QItemSelectionModel* sm = selectionModel();
    if (!sm || !m_redraw)
        return;
    // setCurrentIndex() below ends in currentChanged(), which without this flag would collapse the
    // block just set.
    m_syncing = true;
    int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    if (m_selMode == flexSelectionByRow) {
        c1 = 0;
        c2 = Cols() - 1;
    } else if (m_selMode == flexSelectionByColumn) {
        // In column mode the block covers all data rows, whichever rows are current.
        r1 = 1;
        r2 = Rows() - 1;
    }
    // The header row is not in the model and cannot be highlighted, so a block that begins there
    // is shown from row 1 on.
    r1 = std::max(r1, 1);
    QItemSelection sel;
    // A single cell shows only the focus frame; a block, a row or a column shows highlighted.
    const bool single = m_selMode == flexSelectionFree && r1 == r2 && c1 == c2;
    if (!single && r1 <= r2 && r2 < Rows() && c1 >= 0 && c2 < Cols())
        sel.select(m_model->index(r1 - 1, c1), m_model->index(r2 - 1, c2));
    // An empty selection is passed on too: it clears the highlight when a single cell is current.
    sm->select(sel, QItemSelectionModel::ClearAndSelect);
    if (m_row >= 1 && m_row < Rows() && m_col >= 0 && m_col < Cols())
        sm->setCurrentIndex(m_model->index(m_row - 1, m_col), QItemSelectionModel::NoUpdate);
    else
        sm->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The grid's own changes and the loss of the current cell are not moves by the user, so the
    // fields stay as they are.
    if (m_syncing || !current.isValid())
        return;
    // Keyboard moves (the mouse is handled in the mouse events).
    setCurrent(current.row() + 1, current.column(), current.row() + 1, current.column());
}

int FlexGrid::TopRow() const
{
    const int r = rowAt(0);
    // Without a row at the top, the answer is 1, or 0 if the grid has just the header.
    return r < 0 ? std::min(1, Rows() - 1) : r + 1;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 1 || row >= Rows())
        return;
    // When scrolling by item the bar counts rows, so the row's place is the bar's value. When
    // scrolling by pixel, scrollTo() has to work it out, with the leftmost visible column so that
    // nothing moves sideways.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem)
        verticalScrollBar()->setValue(verticalHeader()->visualIndex(row - 1));
    else
        scrollTo(m_model->index(row - 1, std::max(0, columnAt(0))), QAbstractItemView::PositionAtTop);
}

// --- layout ---

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int w = m_model->m_colInfo[size_t(col)].widthTwips;
    // A negative width means that none was set, and the header's default is given. A stored 0 is
    // returned as 0 and stands for a hidden column.
    return w >= 0 ? w : toTwips(horizontalHeader()->defaultSectionSize());
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    m_model->m_colInfo[size_t(col)].widthTwips = twips < 0 ? -1 : twips;
    if (m_redraw)
        applyColumnLayout();
}

void FlexGrid::applyColumnLayout()
{
    m_syncing = true;
    QHeaderView* hh = horizontalHeader();
    // While the model is frozen the header still has the published number of columns, so the loop
    // stops at the smaller count.
    const int n = std::min(Cols(), hh->count());
    for (int c = 0; c < n; ++c) {
        const int w = m_model->m_colInfo[size_t(c)].widthTwips;
        if (w == 0) {
            if (!isColumnHidden(c))
                setColumnHidden(c, true);
            continue;
        }
        if (isColumnHidden(c))
            setColumnHidden(c, false);
        // A positive width that rounds to 0 pixels becomes 1, because a width of 0 is reserved for
        // hiding.
        const int px = w < 0 ? hh->defaultSectionSize() : std::max(1, toPixels(w));
        if (columnWidth(c) != px)
            setColumnWidth(c, px);
    }
    m_syncing = false;
    syncFixedView();
}

FlexAlign FlexGrid::ColAlignment(int col) const
{
    if (col < 0 || col >= Cols())
        return flexAlignGeneral;
    return FlexAlign(m_model->m_colInfo[size_t(col)].align);
}

void FlexGrid::setColAlignment(int col, FlexAlign align)
{
    if (col < 0 || col >= Cols())
        return;
    m_model->m_colInfo[size_t(col)].align = qint8(align);
    // Without data rows or while frozen no cell range can be announced; the dirty flag leaves the
    // repaint to the next publish().
    if (Rows() > 1 && !m_model->m_frozen)
        emit m_model->dataChanged(m_model->index(0, col), m_model->index(Rows() - 2, col));
    else
        m_model->m_dirty = true;
}

FlexAlign FlexGrid::ColAlignmentFixed(int col) const
{
    if (col < 0 || col >= Cols())
        return flexAlignCenterCenter;
    return FlexAlign(m_model->m_colInfo[size_t(col)].alignFixed);
}

void FlexGrid::setColAlignmentFixed(int col, FlexAlign align)
{
    if (col < 0 || col >= Cols())
        return;
    m_model->m_colInfo[size_t(col)].alignFixed = qint8(align);
    // In a fixed column the setting also governs the data cells, so all rows are announced;
    // elsewhere the header cell is enough.
    if (col < m_model->m_fixedCols)
        m_model->rowsChanged(0, Rows() - 1);
    else
        m_model->cellChanged(0, col);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    if (row == 0)
        return m_headerTwips >= 0 ? m_headerTwips
                                  : toTwips(std::max(horizontalHeader()->height(), horizontalHeader()->sizeHint().height()));
    if (!m_model->m_rowHeight.empty() && m_model->m_rowHeight[size_t(row)] >= 0)
        return m_model->m_rowHeight[size_t(row)];
    return m_defaultRowTwips;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    if (row == 0) {
        m_headerTwips = twips;
        applyHeaderHeight();
        return;
    }
    auto& heights = m_model->m_rowHeight;
    if (heights.empty()) {
        // As long as no row differs from the default, no list is made, and large grids save one
        // number per row.
        if (twips < 0 || twips == m_defaultRowTwips)
            return;
        heights.assign(size_t(Rows()), -1);
    }
    heights[size_t(row)] = twips < 0 ? -1 : twips;
    m_rowHeightsCustom = true;
    // While redraw is off, or if the header does not know the row yet, the height is just stored;
    // applyRowHeights() sets it later.
    if (m_redraw && row - 1 < verticalHeader()->count()) {
        const int t = twips < 0 ? m_defaultRowTwips : twips;
        // Height 0 hides the row, as width 0 does with a column. Any other height shows it again,
        // with at least 1 pixel.
        if (t == 0) {
            setRowHidden(row - 1, true);
        } else {
            if (isRowHidden(row - 1))
                setRowHidden(row - 1, false);
            QTableView::setRowHeight(row - 1, std::max(1, toPixels(t)));
        }
        syncFixedRow(row - 1);
    }
}

void FlexGrid::setDefaultRowHeight(int twips)
{
    m_defaultRowTwips = std::max(1, twips);
    verticalHeader()->setDefaultSectionSize(toPixels(m_defaultRowTwips));
    if (m_fixedView)
        m_fixedView->verticalHeader()->setDefaultSectionSize(toPixels(m_defaultRowTwips));
    // Rows with a height of their own were sized one by one, and so were those set back to the
    // default, so the whole list is gone through again.
    if (m_rowHeightsCustom && m_redraw)
        applyRowHeights();
}

void FlexGrid::applyRowHeights()
{
    if (!m_rowHeightsCustom)
        return;
    const auto& heights = m_model->m_rowHeight;
    const int n = std::min(Rows() - 1, verticalHeader()->count());
    const int defPx = toPixels(m_defaultRowTwips);
    bool any = false;
    for (int i = 0; i < n; ++i) {
        // Position i counts the view's rows, and the height list includes the header, hence i + 1.
        const int t = heights.empty() ? -1 : heights[size_t(i + 1)];
        any = any || t >= 0;
        if (t == 0) {
            if (!isRowHidden(i))
                setRowHidden(i, true);
            continue;
        }
        if (isRowHidden(i))
            setRowHidden(i, false);
        const int px = t < 0 ? defPx : std::max(1, toPixels(t));
        // The comparison spares the header a new layout for rows that already have their height.
        if (rowHeight(i) != px)
            QTableView::setRowHeight(i, px);
    }
    // Also while the grid is not on show: a grid filled before its window opens keeps its
    // fixed cells in line with the others.
    if (m_fixedView && !m_fixedView->isHidden())
        for (int i = 0; i < n; ++i)
            syncFixedRow(i);
    // If no row has a height of its own any more, the flag is cleared and later calls return at
    // once.
    if (!any)
        m_rowHeightsCustom = false;
}

void FlexGrid::applyHeaderHeight()
{
    QHeaderView* hh = horizontalHeader();
    if (m_headerTwips == 0) {
        hh->hide();
    } else {
        hh->show();
        if (m_headerTwips > 0)
            hh->setFixedHeight(toPixels(m_headerTwips));
        else {
            // These two calls undo an earlier setFixedHeight(), so a negative height lets the
            // header choose its own size again.
            hh->setMinimumHeight(0);
            hh->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    syncFixedView();
}

// --- looks of cells ---

void FlexGrid::changeStyle(int row, int col, const std::function<void(FlexGridModel::CellStyle&)>& change)
{
    if (!inGrid(row, col))
        return;
    m_model->changeStyles(row, col, col, change);
    m_model->cellChanged(row, col);
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    if (!inGrid(row, col))
        return QColor();
    const QRgb b = m_model->style(row, col).back;
    // Answers with the colour in effect: the cell's own, else that of the fixed cells for the
    // header and fixed columns, else the grid's. A cell without a colour therefore still gives a
    // valid one.
    return b ? toColor(b) : (row == 0 || col < fixedCount() ? BackColorFixed() : BackColor());
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    const QRgb v = toRgb(color);
    changeStyle(row, col, [v](FlexGridModel::CellStyle& s) { s.back = v; });
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    if (!inGrid(row, col))
        return QColor();
    const QRgb f = m_model->style(row, col).fore;
    return f ? toColor(f) : (row == 0 || col < fixedCount() ? ForeColorFixed() : ForeColor());
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    const QRgb v = toRgb(color);
    changeStyle(row, col, [v](FlexGridModel::CellStyle& s) { s.fore = v; });
}

void FlexGrid::setCellColors(int row, int col, const QColor& back, const QColor& fore)
{
    const QRgb b = toRgb(back);
    const QRgb f = toRgb(fore);
    changeStyle(row, col, [b, f](FlexGridModel::CellStyle& s) {
        s.back = b;
        s.fore = f;
    });
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    return inGrid(row, col) && m_model->style(row, col).bold;
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    changeStyle(row, col, [bold](FlexGridModel::CellStyle& s) { s.bold = bold; });
}

FlexAlign FlexGrid::CellAlignment(int row, int col) const
{
    if (!inGrid(row, col))
        return flexAlignGeneral;
    return FlexAlign(m_model->alignmentOf(row, col));
}

void FlexGrid::setCellAlignment(int row, int col, FlexAlign align)
{
    changeStyle(row, col, [align](FlexGridModel::CellStyle& s) { s.align = qint8(align); });
}

void FlexGrid::setCellBackColors(const std::vector<int>& rows, int col, const QColor& color)
{
    if (col < 0 || col >= Cols())
        return;
    // Rows outside the grid are left out here, because changeColumnStyles() uses the numbers as an
    // index unchecked.
    std::vector<int> inside;
    inside.reserve(rows.size());
    for (const int r : rows)
        if (r >= 0 && r < Rows())
            inside.push_back(r);
    if (inside.empty())
        return;
    const QRgb v = toRgb(color);
    m_model->changeColumnStyles(inside, col, [v](FlexGridModel::CellStyle& s) { s.back = v; });
    // The rows may come in any order, so the smallest and largest are looked up and the whole span
    // is announced once. Rows between them are repainted too, which costs less than a signal per
    // row.
    const auto [first, last] = std::minmax_element(inside.begin(), inside.end());
    m_model->rowsChanged(*first, *last);
}

void FlexGrid::setRowBackColor(int row, const QColor& color)
{
    if (row < 0 || row >= Rows())
        return;
    const QRgb v = toRgb(color);
    m_model->changeStyles(row, 0, Cols() - 1, [v](FlexGridModel::CellStyle& s) { s.back = v; });
    m_model->rowsChanged(row, row);
}

void FlexGrid::setRowForeColor(int row, const QColor& color)
{
    if (row < 0 || row >= Rows())
        return;
    const QRgb v = toRgb(color);
    m_model->changeStyles(row, 0, Cols() - 1, [v](FlexGridModel::CellStyle& s) { s.fore = v; });
    m_model->rowsChanged(row, row);
}

// --- looks of the grid ---

QColor FlexGrid::BackColor() const
{
    return m_model->m_backColor ? toColor(m_model->m_backColor) : palette().color(QPalette::Base);
}

void FlexGrid::setBackColor(const QColor& color)
{
    m_model->m_backColor = toRgb(color);
    m_model->rowsChanged(1, Rows() - 1);
}

QColor FlexGrid::ForeColor() const
{
    return m_model->m_foreColor ? toColor(m_model->m_foreColor) : palette().color(QPalette::Text);
}

void FlexGrid::setForeColor(const QColor& color)
{
    m_model->m_foreColor = toRgb(color);
    m_model->rowsChanged(1, Rows() - 1);
}

QColor FlexGrid::BackColorFixed() const
{
    return m_model->m_backFixed ? toColor(m_model->m_backFixed) : horizontalHeader()->palette().color(QPalette::Button);
}

void FlexGrid::setBackColorFixed(const QColor& color)
{
    m_model->m_backFixed = toRgb(color);
    // Without fixed columns only the header row has these colours. The second argument is then 0,
    // and no data row is repainted.
    m_model->rowsChanged(0, m_model->m_fixedCols ? Rows() - 1 : 0);
}

QColor FlexGrid::ForeColorFixed() const
{
    return m_model->m_foreFixed ? toColor(m_model->m_foreFixed) : horizontalHeader()->palette().color(QPalette::ButtonText);
}

void FlexGrid::setForeColorFixed(const QColor& color)
{
    m_model->m_foreFixed = toRgb(color);
    m_model->rowsChanged(0, m_model->m_fixedCols ? Rows() - 1 : 0);
}

QColor FlexGrid::BackColorBkg() const { return m_backBkg ? toColor(m_backBkg) : palette().color(QPalette::Base); }
void FlexGrid::setBackColorBkg(const QColor& color)
{
    m_backBkg = toRgb(color);
    updatePalette();
}
QColor FlexGrid::BackColorSel() const { return m_backSel ? toColor(m_backSel) : palette().color(QPalette::Highlight); }
void FlexGrid::setBackColorSel(const QColor& color)
{
    m_backSel = toRgb(color);
    updatePalette();
}
QColor FlexGrid::ForeColorSel() const
{
    return m_foreSel ? toColor(m_foreSel) : palette().color(QPalette::HighlightedText);
}
void FlexGrid::setForeColorSel(const QColor& color)
{
    m_foreSel = toRgb(color);
    updatePalette();
}

void FlexGrid::updatePalette()
{
    QPalette p = palette();
    // Colours that are not set are taken from the application's palette, not from the current one,
    // so setting an invalid colour brings the default back.
    const QPalette base = QApplication::palette(this);
    p.setColor(QPalette::Base, m_backBkg ? toColor(m_backBkg) : base.color(QPalette::Base));
    // The disabled colours stay as they are; a colour for the selection applies to windows with
    // and without focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, m_backSel ? toColor(m_backSel) : base.color(group, QPalette::Highlight));
        p.setColor(group, QPalette::HighlightedText,
                   m_foreSel ? toColor(m_foreSel) : base.color(group, QPalette::HighlightedText));
    }
    setPalette(p);
}

QColor FlexGrid::GridColor() const
{
    return toColor(m_gridColor);
}

void FlexGrid::setGridColor(const QColor& color)
{
    m_gridColor = toRgb(color);
    QStyle* style = m_gridColor ? gridLineStyle() : nullptr;
    // Qt sets this attribute when a widget gets a style of its own. Without it there is no earlier
    // line colour to take back.
    if (!style && !testAttribute(Qt::WA_SetStyle))
        return;   // the style's lines already
    // The grid's own palette and font stay as they are set; only the line colour changes.
    const QPalette pal = palette();
    setStyle(style);
    if (m_fixedView)
        m_fixedView->setStyle(style);
    setPalette(pal);
    viewport()->update();
    if (m_fixedView)
        m_fixedView->viewport()->update();
}

// --- painting ---

void FlexGrid::setRedraw(bool on)
{
    // Calls are not counted: a second "off" does nothing, and a single "on" ends it. Nested code
    // has to restore the state it found.
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (!on) {
        m_model->setFrozen(true);
        setUpdatesEnabled(false);
        return;
    }
    // The new rows and columns change the header and the current index. The flag keeps their
    // handlers from storing default widths or moving the current cell.
    m_syncing = true;
    m_model->setFrozen(false);
    m_syncing = false;
    // This comes after the model has published, since the header has sections for new columns and
    // rows only then. Painting is switched on last, so that the finished state is drawn once.
    applyColumnLayout();
    applyRowHeights();
    applySelection();
    setUpdatesEnabled(true);
}

// --- sorting ---

namespace {
// The generic order: texts that read as numbers by value, before all other texts, which go in
// character order.
struct GenericKey {
    double value;
    bool number;
    bool longFigure;   // more than 15 figures: two of them may share the double, not the value
};

// A cell's key: whether it reads as a number, the nearest double, and whether that double may
// stand for other figures too.
void readKey(QStringView text, GenericKey& key)
{
    ScannedNumber scanned;
    key.number = scanned.scan(text);
    key.value = 0;
    key.longFigure = false;
    if (!key.number)
        return;
    const std::string_view d = scanned.digits();
    // from_chars does not depend on the locale and takes no leading plus sign; the sign is read
    // separately and applied below.
    std::from_chars(d.data(), d.data() + d.size(), key.value);
    if (scanned.negative())
        key.value = -key.value;
    // A double keeps 15 decimal figures exactly. The point is not a figure: "1234567890.12345" has
    // 16 characters but 15 figures and does not count as long.
    key.longFigure = d.size() > 15 + (d.find('.') != std::string_view::npos ? 1 : 0);
}

// Two figures by value: by their doubles, and where these are equal but a figure is longer than a
// double keeps, exactly.
inline int compareNumbers(const GenericKey& ka, QStringView ta, const GenericKey& kb, QStringView tb)
{
    if (ka.value != kb.value)
        return ka.value < kb.value ? -1 : 1;
    // Short figures with equal doubles are equal. 9007199254740992 and 9007199254740993 also share
    // a double but have 16 figures, so they go on to the exact comparison.
    if (!ka.longFigure && !kb.longFigure)
        return 0;
    Decimal a, b;
    if (Decimal::fromText(ta, &a) != Decimal::Read::Number || Decimal::fromText(tb, &b) != Decimal::Read::Number)
        return 0;
    return a.compare(b);
}

inline int compareGeneric(const GenericKey& ka, QStringView ta, const GenericKey& kb, QStringView tb)
{
    if (ka.number && kb.number)
        return compareNumbers(ka, ta, kb, tb);
    // A number comes before any other text, whatever its value; a descending sort turns that round
    // as well.
    if (ka.number != kb.number)
        return ka.number ? -1 : 1;
    return ta.compare(tb, Qt::CaseSensitive);
}
}

void FlexGrid::setSort(int order)
{
    if (order <= flexSortNone || order > flexSortStringDescending || m_col < 0 || m_col >= Cols())
        return;
    // The sort column is the current one. The total row stays last: in a grid of 12 rows with a
    // total, rows 1 to 10 are sorted.
    Sort(1, Rows() - (m_totalRow ? 2 : 1), m_col, m_col, FlexSort(order));
}

void FlexGrid::Sort(int firstRow, int lastRow, int firstCol, int lastCol, FlexSort order)
{
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, Rows() - 1);
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, Cols() - 1);
    // With fewer than two rows or no column there is nothing to do. The header row was excluded by
    // the limits above.
    if (lastRow <= firstRow || lastCol < firstCol)
        return;
    const bool descending = order == flexSortGenericDescending || order == flexSortNumericDescending
        || order == flexSortStringNoCaseDescending || order == flexSortStringDescending;
    switch (order) {
    case flexSortStringAscending:
    case flexSortStringDescending:
        Sort(firstRow, lastRow, firstCol, lastCol,
             [](QStringView a, QStringView b) { return a.compare(b, Qt::CaseSensitive); }, descending);
        return;
    case flexSortStringNoCaseAscending:
    case flexSortStringNoCaseDescending:
        Sort(firstRow, lastRow, firstCol, lastCol,
             [](QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive); }, descending);
        return;
    default:
        break;
    }
    const bool numeric = order == flexSortNumericAscending || order == flexSortNumericDescending;
    const int n = lastRow - firstRow + 1;
    const int nk = lastCol - firstCol + 1;
    // Each key is read once; the comparisons then use the numbers.
    std::vector<GenericKey> keys(size_t(n) * size_t(nk));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < nk; ++k) {
            GenericKey& key = keys[size_t(i) * size_t(nk) + size_t(k)];
            readKey(m_model->textView(firstRow + i, firstCol + k), key);
            // A numeric sort takes texts that are not numbers as 0, so they stand among the zeros;
            // a generic sort puts them after the numbers.
            if (numeric && !key.number) {
                key.value = 0;
                key.number = true;
            }
        }
    std::vector<int> idx(static_cast<size_t>(n));
    // The positions count from 0 here because the keys do; the first row is added after the sort.
    std::iota(idx.begin(), idx.end(), 0);
    const FlexGridModel* model = m_model;
    auto cmp = [&](int a, int b) {
        for (int k = 0; k < nk; ++k) {
            const GenericKey& ka = keys[size_t(a) * size_t(nk) + size_t(k)];
            const GenericKey& kb = keys[size_t(b) * size_t(nk) + size_t(k)];
            int r;
            // Different values decide at once. The texts are fetched only when the values are
            // equal or a text is involved.
            if (ka.number && kb.number && ka.value != kb.value)
                r = ka.value < kb.value ? -1 : 1;
            else
                r = compareGeneric(ka, model->textView(firstRow + a, firstCol + k), kb,
                                   model->textView(firstRow + b, firstCol + k));
            // The first column that differs decides. Descending reverses the comparison, not the
            // result list, so rows with equal keys keep their former order in both directions.
            if (r)
                return descending ? r > 0 : r < 0;
        }
        return false;
    };
    std::stable_sort(idx.begin(), idx.end(), cmp);
    // permuteRows() expects row numbers of the grid. Styles and heights move with the rows, while
    // the current cell stays at its place and may then be on another record.
    for (int& i : idx)
        i += firstRow;
    m_model->permuteRows(firstRow, idx);
    m_model->rowsChanged(firstRow, lastRow);
    if (m_redraw && m_rowHeightsCustom)
        applyRowHeights();
}

void FlexGrid::Sort(int firstRow, int lastRow, int firstCol, int lastCol, const Comparator& compare, bool descending)
{
    // An empty function means the generic order. The two overloads do not call each other
    // endlessly, because the string orders of the other one pass a function that is set.
    if (!compare) {
        Sort(firstRow, lastRow, firstCol, lastCol, descending ? flexSortGenericDescending : flexSortGenericAscending);
        return;
    }
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, Rows() - 1);
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, Cols() - 1);
    if (lastRow <= firstRow || lastCol < firstCol)
        return;
    std::vector<int> idx(size_t(lastRow - firstRow + 1));
    std::iota(idx.begin(), idx.end(), firstRow);
    const FlexGridModel* model = m_model;
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        for (int c = firstCol; c <= lastCol; ++c) {
            // The comparator returns a negative, zero or positive number and has to be consistent,
            // as stable_sort needs a strict order. It is called for each comparison, with no keys
            // read in advance.
            const int r = compare(model->textView(a, c), model->textView(b, c));
            if (r)
                return descending ? r > 0 : r < 0;
        }
        return false;
    });
    m_model->permuteRows(firstRow, idx);
    m_model->rowsChanged(firstRow, lastRow);
    if (m_redraw && m_rowHeightsCustom)
        applyRowHeights();
}

// --- mouse and keys ---

FlexGrid::Pos FlexGrid::cellAt(const QPoint& p) const
{
    Pos pos{-1, -1};
    const int dataRows = Rows() - 1;
    if (dataRows > 0) {
        int vr;
        if (p.y() < 0) {
            // Above the viewport the target is the row before the first visible one, which lets a
            // drag scroll upwards row by row.
            vr = std::max(0, rowAt(0) - 1);
        } else {
            vr = rowAt(p.y());
            // Below the last row rowAt() gives -1. The point then counts as the last row, or,
            // outside a viewport filled with rows, as the row after the last visible one.
            if (vr < 0) {
                const int last = rowAt(viewport()->height() - 1);
                vr = (p.y() >= viewport()->height() && last >= 0) ? std::min(dataRows - 1, last + 1) : dataRows - 1;
            }
        }
        pos.row = vr + 1;
    }
    int c;
    const int fixedW = fixedWidth();
    // The fixed columns cover scrolled ones, so the second view has to be asked first; columnAt()
    // of the grid would name the column hidden underneath.
    if (fixedW > 0 && p.x() >= 0 && p.x() < fixedW && m_fixedView->columnAt(p.x()) >= 0) {
        c = m_fixedView->columnAt(p.x());
    } else if (p.x() < 0) {
        c = std::max(0, columnAt(0) - 1);
    } else {
        c = columnAt(p.x());
        if (c < 0) {
            const int last = columnAt(viewport()->width() - 1);
            c = (p.x() >= viewport()->width() && last >= 0) ? std::min(Cols() - 1, last + 1) : Cols() - 1;
        }
    }
    pos.col = c;
    return pos;
}

bool FlexGrid::onHeaderHandle(const QHeaderView* hh, int x) const
{
    // If the user cannot change widths, no place in the header counts as a handle and the whole
    // header is clickable.
    if (hh->sectionResizeMode(0) != QHeaderView::Interactive && hh->count() > 0)
        return false;
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, hh);
    const int logical = hh->logicalIndexAt(x);
    if (logical < 0)
        return false;
    const int start = hh->sectionViewportPosition(logical);
    const int end = start + hh->sectionSize(logical);
    // With a grip of 4 and a column from 100 to 180, positions 176 and up are the handle of this
    // column. Positions up to 104 belong to the column before it, so the first column has no
    // handle on its left.
    if (end - x <= grip)
        return true;
    return x - start <= grip && hh->visualIndex(logical) > 0;
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint vp = e->position().toPoint();
    const Pos p = cellAt(vp);
    // The mouse cell is stored before any signal, so that handlers can ask for it. QTableView's
    // own handling is not called, as it would bring in Qt's selection.
    m_mouseRow = p.row;
    m_mouseCol = p.col;
    m_pressInCells = true;
    m_afterDoubleClick = false;
    if (e->button() == Qt::LeftButton && p.row >= 1) {
        // Shift keeps the current cell and moves the far corner of the block to the pressed one.
        if (e->modifiers() & Qt::ShiftModifier)
            setCurrent(m_row, m_col, p.row, m_selMode == flexSelectionByRow ? Cols() - 1 : p.col);
        else
            setCurrent(p.row, m_selMode == flexSelectionByRow ? 0 : p.col, p.row,
                       m_selMode == flexSelectionByRow ? Cols() - 1 : p.col);
        m_dragging = true;
    }
    // The signals give positions relative to the whole grid with its header and frame, not to the
    // viewport.
    const QPoint gp = viewport()->mapTo(this, vp);
    emit MouseDown(e->button(), gp.x(), gp.y(), e->modifiers());
    e->accept();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint vp = e->position().toPoint();
    const QPoint gp = viewport()->mapTo(this, vp);
    const Pos p = cellAt(vp);
    // Over the header row the mouse row is 0.
    const QRect header = horizontalHeader()->isVisible() ? horizontalHeader()->geometry() : QRect();
    m_mouseRow = header.contains(gp) ? 0 : p.row;
    m_mouseCol = p.col;
    if (m_dragging && (e->buttons() & Qt::LeftButton) && p.row >= 1) {
        setCurrent(m_row, m_col, p.row, m_selMode == flexSelectionByRow ? Cols() - 1 : p.col);
        // Outside the viewport cellAt() names the next hidden row or column, so scrolling there
        // moves on a little with each mouse event.
        if (!viewport()->rect().contains(vp))
            scrollTo(m_model->index(p.row - 1, p.col));
    }
    emit MouseMove(e->buttons(), gp.x(), gp.y(), e->modifiers());
    e->accept();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint vp = e->position().toPoint();
    const QPoint gp = viewport()->mapTo(this, vp);
    const Pos p = cellAt(vp);
    const QRect header = horizontalHeader()->isVisible() ? horizontalHeader()->geometry() : QRect();
    m_mouseRow = header.contains(gp) ? 0 : p.row;
    // Over the header the column comes from the header itself; right of its last column it gives
    // -1, and the column found by cellAt() is used.
    m_mouseCol = header.contains(gp) ? horizontalHeader()->logicalIndexAt(gp.x() - header.x()) : p.col;
    if (m_mouseCol < 0)
        m_mouseCol = p.col;
    m_dragging = false;
    // A click needs a left press that began in the cells and was not the second of a double click.
    // It is worked out before the flags are cleared, and MouseUp goes out before Click.
    const bool click = e->button() == Qt::LeftButton && m_pressInCells && !m_afterDoubleClick;
    m_pressInCells = false;
    m_afterDoubleClick = false;
    emit MouseUp(e->button(), gp.x(), gp.y(), e->modifiers());
    if (click)
        emit Click();
    e->accept();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint vp = e->position().toPoint();
    const Pos p = cellAt(vp);
    m_mouseRow = p.row;
    m_mouseCol = p.col;
    m_pressInCells = true;
    // Qt sends the double click in place of the second press. The flag keeps the release that
    // follows from giving another Click.
    m_afterDoubleClick = true;
    // A double click on the empty part below the last row or right of the last column is on no
    // row: it does nothing (the handlers would otherwise act on the row nearest to it).
    const bool onCell = rowAt(vp.y()) >= 0 && columnAt(vp.x()) >= 0;
    if (e->button() == Qt::LeftButton && onCell)
        emit DblClick();
    else if (e->button() == Qt::LeftButton)
        emit DblClickOffCells();
    e->accept();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e)
{
    // The fixed columns' cells: their events are the grid's, at the same place of its viewport.
    if (m_fixedView && watched == m_fixedView->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            // The point goes from the second view to the grid and on to its viewport. The event is
            // built anew with that position, because the handlers read it from the event.
            const QPoint p = viewport()->mapFrom(this, m_fixedView->viewport()->mapTo(this, me->position().toPoint()));
            QMouseEvent mapped(me->type(), QPointF(p), me->globalPosition(), me->button(), me->buttons(),
                               me->modifiers());
            if (e->type() == QEvent::MouseButtonPress)
                mousePressEvent(&mapped);
            else if (e->type() == QEvent::MouseButtonRelease)
                mouseReleaseEvent(&mapped);
            else if (e->type() == QEvent::MouseButtonDblClick)
                mouseDoubleClickEvent(&mapped);
            else
                mouseMoveEvent(&mapped);
            // The event ends here; otherwise the second view would handle it a second time.
            return true;
        }
        default:
            return QTableView::eventFilter(watched, e);
        }
    }
    // Both headers are treated alike from here on, and hh is the one the event came from.
    QHeaderView* hh = horizontalHeader();
    if (m_fixedView && watched == m_fixedView->horizontalHeader()->viewport())
        hh = m_fixedView->horizontalHeader();
    else if (watched != hh->viewport())
        return QTableView::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint hp = me->position().toPoint();
        const QPoint gp = hh->viewport()->mapTo(this, hp);
        // Right of the last column the header gives -1, and the last column is taken.
        int col = hh->logicalIndexAt(hp.x());
        if (col < 0)
            col = Cols() - 1;
        if (e->type() == QEvent::MouseMove) {
            // While the user drags a column edge, a button is down without m_headerPress, so no
            // MouseMove is sent. The header gets the event in either case, as it needs it for the
            // dragging and the cursor.
            if (me->buttons() == Qt::NoButton || m_headerPress) {
                m_mouseRow = 0;
                m_mouseCol = col;
                emit MouseMove(me->buttons(), gp.x(), gp.y(), me->modifiers());
            }
            return false;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            if (me->button() == Qt::LeftButton && onHeaderHandle(hh, hp.x())) {
                m_headerPress = false;
                return false;   // the header widens the column
            }
            setFocus(Qt::MouseFocusReason);
            // Remembers that the press was the grid's and not the start of a width change, so that
            // the release can be matched to it.
            m_headerPress = true;
            m_afterDoubleClick = false;
            m_mouseRow = 0;
            m_mouseCol = col;
            emit MouseDown(me->button(), gp.x(), gp.y(), me->modifiers());
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (me->button() == Qt::LeftButton && onHeaderHandle(hh, hp.x()))
                return false;
            m_headerPress = true;
            m_afterDoubleClick = true;
            m_mouseRow = 0;
            m_mouseCol = col;
            if (me->button() == Qt::LeftButton)
                emit DblClick();
            return true;
        }
        // Release
        if (!m_headerPress)
            return false;
        m_headerPress = false;
        m_mouseRow = 0;
        m_mouseCol = col;
        const bool click = me->button() == Qt::LeftButton && !m_afterDoubleClick;
        m_afterDoubleClick = false;
        emit MouseUp(me->button(), gp.x(), gp.y(), me->modifiers());
        if (click)
            emit Click();
        return true;
    }
    default:
        return false;
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    int code = e->key();
    emit KeyDown(code, e->modifiers());
    // A handler uses up the key by setting the code to 0; the grid then neither sends KeyPress nor
    // moves the current cell.
    if (code == 0) {
        e->accept();
        return;
    }
    // Qt's key codes for these keys are not their character codes, so the latter are set by hand.
    // Keys without a printable character, such as arrows, leave 0 and send no KeyPress.
    int ascii = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ascii = 13; break;
    case Qt::Key_Backspace: ascii = 8; break;
    case Qt::Key_Escape: ascii = 27; break;
    case Qt::Key_Tab: ascii = 9; break;
    default:
        if (!e->text().isEmpty() && e->text()[0].isPrint())
            ascii = e->text()[0].unicode();
    }
    if (ascii) {
        emit KeyPress(ascii);
        // KeyPress can be used up in the same way as KeyDown.
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    // Shift with an arrow moves the far corner of the block.
    if ((e->modifiers() & Qt::ShiftModifier) && Rows() > 1) {
        int r = m_rowSel, c = m_colSel;
        switch (e->key()) {
        case Qt::Key_Up: r = std::max(1, r - 1); break;
        case Qt::Key_Down: r = std::min(Rows() - 1, r + 1); break;
        case Qt::Key_Left: c = std::max(0, c - 1); break;
        case Qt::Key_Right: c = std::min(Cols() - 1, c + 1); break;
        // The value -1 marks the other keys, which go on to QTableView together with Shift.
        default: r = -1;
        }
        if (r >= 0) {
            // With the header row current there is no data cell to stretch a block from, so the
            // block starts anew at the target cell.
            if (m_row < 1)
                setCurrent(r, c, r, c);
            else
                setCurrent(m_row, m_col, r, m_selMode == flexSelectionByRow ? Cols() - 1 : c);
            scrollTo(m_model->index(r - 1, c));
            e->accept();
            return;
        }
    }
    // QTableView moves its current index for the remaining keys, and currentChanged() carries that
    // over into the grid's own fields.
    QTableView::keyPressEvent(e);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* e)
{
    int code = e->key();
    emit KeyUp(code, e->modifiers());
    if (code == 0) {
        e->accept();
        return;
    }
    QTableView::keyReleaseEvent(e);
}
