#pragma once
// The grid of every window: a table of texts with a header row, per-cell colours, column widths
// in twips, a current cell and a selected block, and the events the windows handle.
//
// Rows run from 0 to Rows()-1; row 0 is the header row (shown as the table's header), rows 1 and
// below are data rows. Columns run from 0 to Cols()-1. A new grid has 2 rows and 2 columns. The
// texts live in a few large buffers of the grid rather than in a string per cell, so that a grid
// of 10,000 x 20 cells fills, sorts and scrolls at once.
//
//   Msfg->setRedraw(false);
//   Msfg->setRows(n + 1);
//   Msfg->setTextMatrix(r, c, text);           // or FillGrid (gridfill.h) from a RecordSet
//   Msfg->setRedraw(true);
//   connect(Msfg, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg); });
//
// Mouse events come as MouseDown, MouseUp, Click (left button), and DblClick for a double click
// on a cell or the header (none on the empty part below the last row; a handler that acts on a
// row reads MouseRow, which is 0 on the header, not Row). A double click on that empty part
// (below the last row or right of the last column) comes as DblClickOffCells, for the lists
// where it starts a new entry.
// A press on a cell makes it current (Row, Col) and starts a block; dragging moves its far corner
// (RowSel, ColSel). A press on the header leaves the current cell alone and gives MouseRow 0.
// MouseRow and MouseCol follow the mouse over the grid. Setting Row or Col collapses the block
// onto the current cell.
//
// Fixed leading columns (FixedCols) stay in view when the grid scrolls sideways: a second view
// over the same model, laid over the left edge of this one, shows them and scrolls up and down
// with it. Their cells are drawn like the header (BackColorFixed, ForeColorFixed,
// ColAlignmentFixed) unless a cell has its own; the mouse works on them as on any cell.
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

enum FlexAlign {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,   // texts left, texts that read as numbers right
};

// Orders of FlexGrid::setSort.
enum FlexSort {
    flexSortNone = 0,
    flexSortGenericAscending = 1,     // numbers by value before texts, texts in character order
    flexSortGenericDescending = 2,    // the exact reverse
    flexSortNumericAscending = 3,     // by value; a text that is no number counts 0
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
};

enum FlexSelectionMode {
    flexSelectionFree = 0,    // a block of cells
    flexSelectionByRow = 1,   // whole rows
    flexSelectionByColumn = 2,
};

// The texts and looks of a grid's cells. Owned by its FlexGrid; the grid is its only writer.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(QObject* parent = nullptr);

    // --- QAbstractTableModel: data rows only; row 0 is the horizontal header ---
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // A cell's text without a copy; valid until the grid's next change.
    QStringView textView(int r, int c) const
    {
        const Cell& x = m_cells[size_t(r) * size_t(m_cols) + size_t(c)];
        if (!x.len)
            return QStringView();
        return QStringView(m_chunks[x.loc >> 16].data.get() + (x.loc & 0xFFFF), qsizetype(x.len));
    }
    // Bytes the grid's cells hold (texts, cell table, styles, row data).
    size_t memoryBytes() const;

    struct CellStyle {
        QRgb back = 0;      // 0: not set (a set colour always has alpha 255)
        QRgb fore = 0;
        qint8 align = -1;   // -1: the column's alignment
        bool bold = false;
        bool operator==(const CellStyle& o) const
        {
            return back == o.back && fore == o.fore && align == o.align && bold == o.bold;
        }
    };

private:
    friend class FlexGrid;
    struct Cell {
        quint32 loc;   // chunk << 16 | position in the chunk
        quint32 len;
    };
    struct Chunk {
        std::unique_ptr<char16_t[]> data;
        quint32 size = 0;
        quint32 cap = 0;
    };
    struct ColInfo {
        int widthTwips = -1;     // -1: the default width
        qint8 align = flexAlignGeneral;
        qint8 alignFixed = flexAlignCenterCenter;
    };

    // Writing (the grid keeps the view informed).
    void resize(int rows, int cols);
    void setText(int r, int c, QStringView text);
    void clearAll();
    const CellStyle& style(int r, int c) const;
    // Changes the style of the cells c1..c2 of row r.
    void changeStyles(int r, int c1, int c2, const std::function<void(CellStyle&)>& change);
    // Changes the style of cell c of each of `rows`.
    void changeColumnStyles(const std::vector<int>& rows, int c, const std::function<void(CellStyle&)>& change);
    quint32* rowStyleIds(int r);   // the style ids of row r's cells, made on first use
    struct StyleMemo {
        quint32 from = ~0u;
        quint32 to = 0;
    };
    quint32 changedStyleId(quint32 from, const std::function<void(CellStyle&)>& change, StyleMemo& memo);
    quint32 styleId(const CellStyle& s);
    // New row first+i is old row order[i].
    void permuteRows(int first, const std::vector<int>& order);
    Cell store(QStringView text);
    void compactTexts();
    void compactStyles();

    void setFrozen(bool frozen);
    void publish();               // tells the view about everything changed while frozen
    void cellChanged(int r, int c);
    void rowsChanged(int first, int last);

    bool isNumber(int r, int c) const;
    int alignmentOf(int r, int c) const;

    int m_rows = 2;
    int m_cols = 2;
    std::vector<Cell> m_cells;            // row-major
    std::vector<Chunk> m_chunks;          // the texts
    size_t m_garbage = 0;                 // characters in the chunks that no cell uses
    size_t m_live = 0;                    // characters the cells use
    std::vector<quint32> m_rowStyle;      // per row: 0, or 1 + its block of style ids; empty until used
    std::vector<quint32> m_stylePool;     // blocks of m_cols style ids
    size_t m_poolGarbage = 0;             // blocks no row uses
    std::vector<CellStyle> m_styles;      // [0] is the plain style
    QHash<quint64, quint32> m_styleIds;
    std::vector<ColInfo> m_colInfo;
    std::vector<int> m_rowHeight;         // twips per row, -1 default; empty until one is set

    QRgb m_backColor = 0, m_foreColor = 0, m_backFixed = 0, m_foreFixed = 0;
    int m_fixedCols = 0;                  // fixed leading columns in view
    QRgb m_fixedBack = 0, m_fixedFore = 0; // their colours when the grid sets none (the header's)

    bool m_frozen = false;
    bool m_dirty = false;
    int m_pubRows = 2;
    int m_pubCols = 2;
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;
    using Comparator = std::function<int(QStringView a, QStringView b)>;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    FlexGridModel* gridModel() const { return m_model; }

    // --- shape ---
    int Rows() const { return m_model->m_rows; }
    void setRows(int rows);                       // at least 1 (the header row)
    int Cols() const { return m_model->m_cols; }
    void setCols(int cols);                       // at least 1
    int FixedRows() const { return 1; }
    // Leading columns that stay in view when the grid scrolls sideways (0 at first). At most
    // Cols() - 1 of them are fixed while the grid has fewer columns than asked for.
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // --- texts ---
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    void setTextMatrix(int row, int col, QStringView text);
    void setTextMatrix(int row, int col, const char16_t* text) { setTextMatrix(row, col, QStringView(text)); }
    // A cell's text without a copy; valid until the grid's next change. Empty outside the grid.
    QStringView textView(int row, int col) const;
    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    // Every cell empty, the header included; colours and cell alignments reset; the shape stays.
    void Clear();
    // A row of tab-separated texts added at `index` (at the end when -1).
    void AddItem(const QString& tabbedTexts, int index = -1);
    void RemoveItem(int index);

    // --- current cell and selection ---
    int Row() const { return m_row; }
    void setRow(int row);         // also makes RowSel the same row
    int Col() const { return m_col; }
    void setCol(int col);         // also makes ColSel the same column
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    FlexSelectionMode SelectionMode() const { return m_selMode; }
    void setSelectionMode(FlexSelectionMode mode);
    // Row and column under the mouse at its last event over the grid (row 0: the header).
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // First data row in view; scrolling it to the top.
    int TopRow() const;
    void setTopRow(int row);

    // --- layout ---
    int ColWidth(int col) const;                  // twips
    void setColWidth(int col, int twips);         // 0 hides the column, -1 the default width
    FlexAlign ColAlignment(int col) const;
    void setColAlignment(int col, FlexAlign align);
    FlexAlign ColAlignmentFixed(int col) const;   // of the header cell
    void setColAlignmentFixed(int col, FlexAlign align);
    int RowHeight(int row) const;                 // twips; row 0 is the header row
    void setRowHeight(int row, int twips);        // 0 hides a data row, -1 the default height
    int DefaultRowHeight() const { return m_defaultRowTwips; }
    void setDefaultRowHeight(int twips);

    // --- looks of cells ---
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);   // invalid colour: the grid's
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    // Both colours of a cell in one change.
    void setCellColors(int row, int col, const QColor& back, const QColor& fore);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    FlexAlign CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, FlexAlign align);
    // The current cell's, as the windows' code often writes them.
    QColor CellBackColor() const { return CellBackColor(m_row, m_col); }
    void setCellBackColor(const QColor& color) { setCellBackColor(m_row, m_col, color); }
    QColor CellForeColor() const { return CellForeColor(m_row, m_col); }
    void setCellForeColor(const QColor& color) { setCellForeColor(m_row, m_col, color); }
    bool CellFontBold() const { return CellFontBold(m_row, m_col); }
    void setCellFontBold(bool bold) { setCellFontBold(m_row, m_col, bold); }
    FlexAlign CellAlignment() const { return CellAlignment(m_row, m_col); }
    void setCellAlignment(FlexAlign align) { setCellAlignment(m_row, m_col, align); }
    // The back colour of column `col` in each of `rows`, in one change (marks painted after a fill).
    void setCellBackColors(const std::vector<int>& rows, int col, const QColor& color);
    // Every cell of a row.
    void setRowBackColor(int row, const QColor& color);
    void setRowForeColor(int row, const QColor& color);

    // --- looks of the grid ---
    QColor BackColor() const;                      // cells without a colour of their own
    void setBackColor(const QColor& color);
    QColor ForeColor() const;
    void setForeColor(const QColor& color);
    QColor BackColorFixed() const;                 // the header row
    void setBackColorFixed(const QColor& color);
    QColor ForeColorFixed() const;
    void setForeColorFixed(const QColor& color);
    QColor BackColorBkg() const;                   // the area below the rows
    void setBackColorBkg(const QColor& color);
    QColor BackColorSel() const;
    void setBackColorSel(const QColor& color);
    QColor ForeColorSel() const;
    void setForeColorSel(const QColor& color);
    // The lines between the cells of the data rows and of the fixed columns; an invalid colour
    // gives the style's lines back. One pen for the whole view: it costs nothing per cell.
    QColor GridColor() const;
    void setGridColor(const QColor& color);

    // --- painting ---
    bool Redraw() const { return m_redraw; }
    // Off: nothing is painted and the view hears of no change until it is switched on again.
    void setRedraw(bool on);

    // --- sorting: whole rows move ---
    // Writing an order sorts every data row by the current column (Col), as the grid's own sort;
    // a total row (HasTotalRow) stays last.
    void setSort(int order);
    // Whether the last row closes the grid with its totals: a sort by a header orders the rows
    // above it and leaves it last. FillGrid sets it with the total row it writes; a page that
    // writes its own total row sets it. A refill (Rows set, Clear) takes it away; a row added or
    // removed above the total row keeps it.
    bool HasTotalRow() const { return m_totalRow; }
    void setHasTotalRow(bool on) { m_totalRow = on && Rows() > 1; }
    // Rows firstRow..lastRow by the columns firstCol..lastCol in turn, with `compare` (negative,
    // 0, positive) or, without one, the generic order; equal rows keep their order.
    void Sort(int firstRow, int lastRow, int firstCol, int lastCol, const Comparator& compare = {},
              bool descending = false);
    void Sort(int firstRow, int lastRow, int firstCol, int lastCol, FlexSort order);
    // The sort marker of a header: drawn by the header beside its text, never part of the text,
    // so that exports and TextMatrix hold the plain heading. -1: no column shows one. A refill
    // (Rows set, Clear) takes it away, since the new rows are in no such order.
    int SortMarkerCol() const { return m_sortCol; }
    bool SortMarkerAscending() const { return m_sortAscending; }
    void setSortMarker(int col, bool ascending);

    // --- export ---
    // Whether the grid's texts are typed for a spreadsheet (the e-tax sheet's): the export reads
    // an apostrophe before a figure, or alone, as the sheet's mark that what follows is a text
    // ("'02" is written as the text "02"). Off: every text is written as it is stored.
    bool SheetTextMarks() const { return m_sheetTextMarks; }
    void setSheetTextMarks(bool on) { m_sheetTextMarks = on; }

    // Pixels and twips.
    static int toPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
    static int toTwips(int pixels) { return pixels * TwipsPerPixel; }

signals:
    // Named as the windows' handlers are. x and y are pixels within the grid.
    void Click();
    void DblClick();
    void DblClickOffCells();
    void MouseDown(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers shift);
    void MouseUp(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers shift);
    void MouseMove(Qt::MouseButtons buttons, int x, int y, Qt::KeyboardModifiers shift);
    // A handler may set the code to 0 to swallow the key.
    void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void KeyUp(int& keyCode, Qt::KeyboardModifiers shift);
    void KeyPress(int& keyAscii);
    void RowColChange();
    void SelChange();
    void Scroll();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

public:
    // Scrolling to a cell never leaves it under the fixed columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    struct Pos {
        int row;
        int col;
    };
    Pos cellAt(const QPoint& viewportPos) const;
    bool onHeaderHandle(const QHeaderView* header, int x) const;
    // Fixed columns: how many are in view, their width in pixels, and the view that shows them.
    int fixedCount() const { return std::min(m_fixedCols, Cols() - 1); }
    int fixedWidth() const;
    void createFixedView();
    void syncFixedView();
    void syncFixedRow(int viewRow);
    void placeFixedView();
    void setCurrent(int row, int col, int rowSel, int colSel);
    void applySelection();
    void applyColumnLayout();
    void applyRowHeights();
    void applyHeaderHeight();
    bool inGrid(int r, int c) const { return r >= 0 && c >= 0 && r < Rows() && c < Cols(); }
    void changeStyle(int row, int col, const std::function<void(FlexGridModel::CellStyle&)>& change);
    void updatePalette();

    FlexGridModel* m_model;
    QTableView* m_fixedView = nullptr;
    int m_fixedCols = 0;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_sortCol = -1;
    bool m_sortAscending = true;
    bool m_totalRow = false;
    bool m_sheetTextMarks = false;
    int m_mouseRow = 0, m_mouseCol = 0;
    FlexSelectionMode m_selMode = flexSelectionFree;
    bool m_redraw = true;
    bool m_syncing = false;
    bool m_dragging = false;
    bool m_pressInCells = false;
    bool m_headerPress = false;
    bool m_afterDoubleClick = false;
    int m_defaultRowTwips = 300;
    int m_headerTwips = -1;
    bool m_rowHeightsCustom = false;   // some row has (or had) a height of its own
    QRgb m_backBkg = 0, m_backSel = 0, m_foreSel = 0, m_gridColor = 0;
};

// Painting of a grid is off for the lifetime of the guard and back as it was however the work
// ends (a return, a failure).
class RedrawOff {
public:
    explicit RedrawOff(FlexGrid& grid)
        : m_grid(grid)
        , m_was(grid.Redraw())
    {
        m_grid.setRedraw(false);
    }
    ~RedrawOff() { m_grid.setRedraw(m_was); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    FlexGrid& m_grid;
    bool m_was;
};
