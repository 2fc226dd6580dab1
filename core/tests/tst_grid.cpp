// The grid of every window, its header sort and the sum of a dragged block, driven by the mouse
// as a user drives them.
#include "flexgrid.h"
#include "gridfill.h"
#include "gridmouse.h"
#include "gridroutines.h"
#include "testmain.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {
// Sends one mouse event to a widget as the window system would.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(target, &e);
}

QPoint cellCenter(FlexGrid& g, int row, int col)
{
    return g.visualRect(g.gridModel()->index(row - 1, col)).center();
}

QPoint headerCenter(FlexGrid& g, int col)
{
    QHeaderView* h = g.horizontalHeader();
    return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
}

void clickHeader(FlexGrid& g, int col)
{
    QWidget* vp = g.horizontalHeader()->viewport();
    const QPoint p = headerCenter(g, col);
    sendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void clickCell(FlexGrid& g, int row, int col)
{
    const QPoint p = cellCenter(g, row, col);
    sendMouse(g.viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(g.viewport(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Rows of texts, the first one the header.
void fill(FlexGrid& g, const QList<QStringList>& rows)
{
    g.setRows(int(rows.size()));
    g.setCols(int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setTextMatrix(r, c, rows[r][c]);
}

QStringList column(FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

QStringList headers(FlexGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(0, c);
    return out;
}

// The headings as a user reads them: the text, with the marker the header draws in front of the
// sorted column ("↓" ascending, "↑" descending).
QStringList marked(FlexGrid& g)
{
    QStringList out = headers(g);
    QHeaderView* hh = g.horizontalHeader();
    if (hh->isSortIndicatorShown() && hh->sortIndicatorSection() >= 0 && hh->sortIndicatorSection() < out.size()) {
        const bool up = hh->sortIndicatorOrder() == Qt::AscendingOrder;
        out[hh->sortIndicatorSection()].prepend(up ? QStringLiteral("↓") : QStringLiteral("↑"));
    }
    return out;
}

// A grid wired as the windows wire theirs: header sort on Click, the sum on MouseUp.
struct WiredGrid {
    FlexGrid grid;
    QString lblSum = QStringLiteral("not touched");
    double lastSum = -1;
    explicit WiredGrid(bool numeric = true)
    {
        QObject::connect(&grid, &FlexGrid::Click, &grid, [this, numeric] {
            numeric ? GridSortByHeaderNum(grid) : GridSortByHeader(grid);
        });
        QObject::connect(&grid, &FlexGrid::MouseDown, &grid, [this] {
            lblSum.clear();
            GridSelectionStart(grid);
        });
        QObject::connect(&grid, &FlexGrid::MouseUp, &grid, [this] {
            lastSum = GridSelectionSum(grid).value().toDouble();
            lblSum = QString::number(lastSum, 'f', 0);
        });
        grid.resize(900, 500);
        grid.show();
    }
};
}

class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        gSelAnchor = GridCellPos{};
        gSelEnd = GridCellPos{};
    }

    // --- the grid itself ---

    void headerRowIsTheTablesHeader()
    {
        FlexGrid g;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.FixedRows(), 1);
        fill(g, {{"No", "거래처", "금액"}, {"1", "가나상사", "1,000"}, {"2", "다라", "20"}});
        QCOMPARE(g.model()->rowCount(), 2);
        QCOMPARE(g.model()->columnCount(), 3);
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("거래처"));
        QCOMPARE(g.model()->data(g.model()->index(0, 2)).toString(), QStringLiteral("1,000"));
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("다라"));
        // Outside the grid nothing is read or written.
        QTest::ignoreMessage(QtWarningMsg, "FlexGrid: cell (3, 0) outside a grid of 3 x 3");
        QTest::ignoreMessage(QtWarningMsg, "FlexGrid: cell (0, 3) outside a grid of 3 x 3");
        g.setTextMatrix(3, 0, QStringLiteral("x"));
        g.setTextMatrix(0, 3, QStringLiteral("x"));
        QCOMPARE(g.TextMatrix(3, 0), QString());
        QCOMPARE(g.Rows(), 3);
    }

    void textsSurviveShapeChangesAndRewrites()
    {
        FlexGrid g;
        g.setCols(4);
        g.setRows(50);
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 4; ++c)
                g.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        // Rewrites, shorter and longer, many times over (the grid reuses its text room).
        for (int pass = 0; pass < 200; ++pass)
            for (int r = 1; r < 50; ++r)
                g.setTextMatrix(r, 3, pass % 2 ? QStringLiteral("짧") : QStringLiteral("훨씬 더 긴 텍스트 %1").arg(pass));
        QCOMPARE(g.TextMatrix(10, 3), QStringLiteral("짧"));
        g.setTextMatrix(10, 3, QStringLiteral("훨씬 더 긴 텍스트"));
        QCOMPARE(g.TextMatrix(10, 3), QStringLiteral("훨씬 더 긴 텍스트"));
        QCOMPARE(g.TextMatrix(11, 3), QStringLiteral("짧"));
        QCOMPARE(g.TextMatrix(10, 2), QStringLiteral("r10c2"));
        g.setCols(3);
        g.setCols(5);
        QCOMPARE(g.TextMatrix(49, 2), QStringLiteral("r49c2"));
        QCOMPARE(g.TextMatrix(49, 3), QString());
        g.setRows(10);
        g.setRows(20);
        QCOMPARE(g.TextMatrix(9, 1), QStringLiteral("r9c1"));
        QCOMPARE(g.TextMatrix(15, 1), QString());
        const QString longText(70000, QChar(u'가'));
        g.setTextMatrix(3, 3, longText);
        QCOMPARE(g.TextMatrix(3, 3), longText);
        QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("r3c1"));
        g.Clear();
        QCOMPARE(g.TextMatrix(0, 0), QString());
        QCOMPARE(g.TextMatrix(3, 3), QString());
        QCOMPARE(g.Rows(), 20);
    }

    void addAndRemoveItems()
    {
        FlexGrid g;
        fill(g, {{"No", "이름"}, {"1", "a"}, {"2", "b"}});
        g.setRowBackColor(2, Qt::yellow);
        g.AddItem(QStringLiteral("3\tc"));
        g.AddItem(QStringLiteral("0\tfirst"), 1);
        QCOMPARE(column(g, 1), QStringList({"first", "a", "b", "c"}));
        QCOMPARE(g.CellBackColor(3, 1), QColor(Qt::yellow));
        g.RemoveItem(2);
        QCOMPARE(column(g, 1), QStringList({"first", "b", "c"}));
        QCOMPARE(g.CellBackColor(2, 0), QColor(Qt::yellow));
        QCOMPARE(g.Rows(), 4);
    }

    void currentCellAndSelection()
    {
        FlexGrid g;
        g.setRows(10);
        g.setCols(6);
        QSignalSpy rowCol(&g, &FlexGrid::RowColChange);
        g.setRow(5);
        g.setCol(4);
        QCOMPARE(g.RowSel(), 5);
        QCOMPARE(g.ColSel(), 4);
        QCOMPARE(rowCol.count(), 2);
        g.setRowSel(2);
        g.setColSel(1);
        QCOMPARE(g.Row(), 5);
        QCOMPARE(g.Col(), 4);
        const QModelIndexList sel = g.selectionModel()->selectedIndexes();
        QCOMPARE(sel.size(), 16);   // rows 2-5 by columns 1-4
        QCOMPARE(g.currentIndex(), g.model()->index(4, 4));
        g.setText(QStringLiteral("현재"));
        QCOMPARE(g.TextMatrix(5, 4), QStringLiteral("현재"));
        // Out of range is ignored.
        g.setRow(10);
        QCOMPARE(g.Row(), 5);
        // Fewer rows pull the current row in.
        g.setRows(4);
        QCOMPARE(g.Row(), 3);
        g.setSelectionMode(flexSelectionByRow);
        g.setRow(2);
        QCOMPARE(g.ColSel(), 5);
        QCOMPARE(g.selectionModel()->selectedIndexes().size(), 6);
    }

    void widthsInTwipsAlignmentsAndHeights()
    {
        FlexGrid g;
        g.setCols(3);
        g.setRows(4);
        g.setColWidth(0, 500);
        g.setColWidth(1, 1200);
        QCOMPARE(g.ColWidth(1), 1200);
        QCOMPARE(g.columnWidth(0), 33);
        QCOMPARE(g.columnWidth(1), 80);
        g.setColWidth(2, 0);
        QVERIFY(g.isColumnHidden(2));
        g.setColWidth(2, 900);
        QVERIFY(!g.isColumnHidden(2));
        QCOMPARE(g.columnWidth(2), 60);

        g.setTextMatrix(1, 0, QStringLiteral("1,234"));
        g.setTextMatrix(1, 1, QStringLiteral("거래처"));
        auto align = [&](int r, int c) {
            return Qt::Alignment(g.model()->data(g.model()->index(r - 1, c), Qt::TextAlignmentRole).toInt());
        };
        QCOMPARE(g.ColAlignment(0), flexAlignGeneral);
        QVERIFY(align(1, 0) & Qt::AlignRight);
        QVERIFY(align(1, 1) & Qt::AlignLeft);
        g.setColAlignment(1, flexAlignCenterCenter);
        QVERIFY(align(1, 1) & Qt::AlignHCenter);
        g.setCellAlignment(1, 0, flexAlignLeftCenter);
        QVERIFY(align(1, 0) & Qt::AlignLeft);
        QCOMPARE(g.CellAlignment(2, 0), flexAlignGeneral);

        QCOMPARE(g.RowHeight(1), 300);
        QCOMPARE(g.rowHeight(0), 20);
        g.setRowHeight(2, 450);
        QCOMPARE(g.RowHeight(2), 450);
        QCOMPARE(g.rowHeight(1), 30);
        g.setRowHeight(3, 0);
        QVERIFY(g.isRowHidden(2));
        g.setRowHeight(0, 300);
        QCOMPARE(g.RowHeight(0), 300);
        QCOMPARE(g.horizontalHeader()->height(), 20);
    }

    void coloursPerCellAndRow()
    {
        FlexGrid g;
        g.setCols(3);
        g.setRows(4);
        const QColor yellow(255, 255, 0), red(255, 0, 0), blue(0, 0, 255);
        g.setCellBackColor(1, 2, red);
        g.setRowBackColor(3, yellow);
        g.setRowForeColor(3, blue);
        g.setCellFontBold(3, 0, true);
        QCOMPARE(g.CellBackColor(1, 2), red);
        QCOMPARE(g.CellBackColor(3, 1), yellow);
        QCOMPARE(g.CellForeColor(3, 2), blue);
        QVERIFY(g.CellFontBold(3, 0));
        QVERIFY(!g.CellFontBold(3, 1));
        QCOMPARE(g.CellBackColor(2, 2), g.BackColor());
        auto role = [&](int r, int c, int role) { return g.model()->data(g.model()->index(r - 1, c), role); };
        QCOMPARE(role(1, 2, Qt::BackgroundRole).value<QColor>(), red);
        QVERIFY(!role(2, 2, Qt::BackgroundRole).isValid());
        QCOMPARE(role(3, 0, Qt::ForegroundRole).value<QColor>(), blue);
        QVERIFY(role(3, 0, Qt::FontRole).value<QFont>().bold());
        // One column's cells in several rows at once: their other looks stay, rows outside are skipped.
        g.setCellBackColors({1, 3, 9}, 0, red);
        QCOMPARE(g.CellBackColor(1, 0), red);
        QCOMPARE(g.CellBackColor(3, 0), red);
        QVERIFY(g.CellFontBold(3, 0));
        QCOMPARE(g.CellForeColor(3, 0), blue);
        QCOMPARE(g.CellBackColor(2, 0), g.BackColor());
        QCOMPARE(g.CellBackColor(3, 1), yellow);
        // The current cell's forms.
        g.setRow(2);
        g.setCol(1);
        g.setCellBackColor(QColor(0, 255, 0));
        QCOMPARE(g.CellBackColor(), QColor(0, 255, 0));
        // A grid colour for cells without their own.
        g.setBackColor(QColor(242, 238, 255));
        QCOMPARE(role(2, 2, Qt::BackgroundRole).value<QColor>(), QColor(242, 238, 255));
        QCOMPARE(role(1, 2, Qt::BackgroundRole).value<QColor>(), red);
        g.setBackColorFixed(QColor(255, 224, 192));
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 224, 192));
        g.setCellBackColor(1, 2, QColor());
        QCOMPARE(g.CellBackColor(1, 2), QColor(242, 238, 255));
    }

    void redrawOffTellsTheViewNothingUntilOn()
    {
        FlexGrid g;
        g.show();
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(g.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy header(g.model(), &QAbstractItemModel::headerDataChanged);
        g.setRedraw(false);
        QVERIFY(!g.Redraw());
        g.setCols(5);
        g.setRows(1001);
        for (int r = 0; r < 1001; ++r)
            for (int c = 0; c < 5; ++c)
                g.setTextMatrix(r, c, QString::number(r * 10 + c));
        g.setRowBackColor(7, Qt::cyan);
        g.setColWidth(4, 1500);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(header.count(), 0);
        QCOMPARE(g.model()->rowCount(), 1);
        g.setRedraw(true);
        QCOMPARE(g.model()->rowCount(), 1000);
        QCOMPARE(g.model()->columnCount(), 5);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(g.model()->data(g.model()->index(999, 4)).toString(), QStringLiteral("10004"));
        QCOMPARE(g.columnWidth(4), 100);
        // With drawing on, a cell tells the view at once.
        g.setTextMatrix(5, 1, QStringLiteral("x"));
        QCOMPARE(changed.count(), 2);
    }

    void genericSortOrder()
    {
        FlexGrid g;
        fill(g, {{"No", "값"}, {"1", "b"}, {"2", "10"}, {"3", ""}, {"4", "9"}, {"5", "a"}, {"6", "-1,000.5"}, {"7", "9"}});
        g.setRowBackColor(5, Qt::green);   // the row of "a"
        g.setCol(1);
        g.setSort(flexSortGenericAscending);
        // Numbers by value first, then the other texts in character order; equal rows keep their order.
        QCOMPARE(column(g, 1), QStringList({"-1,000.5", "9", "9", "10", "", "a", "b"}));
        QCOMPARE(column(g, 0), QStringList({"6", "4", "7", "2", "3", "5", "1"}));
        QCOMPARE(g.CellBackColor(6, 0), QColor(Qt::green));
        QCOMPARE(g.CellBackColor(5, 0), g.BackColor());
        g.setSort(flexSortGenericDescending);
        QCOMPARE(column(g, 1), QStringList({"b", "a", "", "10", "9", "9", "-1,000.5"}));
        QCOMPARE(column(g, 0), QStringList({"1", "5", "3", "2", "4", "7", "6"}));
        g.setSort(flexSortStringAscending);
        QCOMPARE(column(g, 1), QStringList({"", "-1,000.5", "10", "9", "9", "a", "b"}));
        g.setSort(flexSortNumericDescending);
        QCOMPARE(column(g, 1).mid(0, 3), QStringList({"10", "9", "9"}));
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("값"));
    }

    void sortOfARangeWithAComparator()
    {
        FlexGrid g;
        fill(g, {{"No", "a", "b"}, {"1", "x", "3"}, {"2", "y", "1"}, {"3", "x", "2"}, {"4", "y", "0"}, {"합", "", ""}});
        // Rows 1-4 by columns 1 and 2 as texts, descending; the last row stays.
        g.Sort(1, 4, 1, 2, [](QStringView a, QStringView b) { return a.compare(b); }, true);
        QCOMPARE(column(g, 0), QStringList({"2", "4", "1", "3", "합"}));
        g.Sort(2, 3, 0, 0, flexSortGenericAscending);
        QCOMPARE(column(g, 0), QStringList({"2", "1", "4", "3", "합"}));
    }

    void mouseEventsInTheirOrder()
    {
        FlexGrid g;
        fill(g, {{"No", "a"}, {"1", "x"}, {"2", "y"}});
        g.resize(400, 300);
        g.show();
        QStringList events;
        connect(&g, &FlexGrid::MouseDown, &g, [&](Qt::MouseButton b, int, int) {
            events << QStringLiteral("down%1,%2,%3").arg(int(b)).arg(g.MouseRow()).arg(g.Row());
        });
        connect(&g, &FlexGrid::MouseUp, &g, [&] { events << QStringLiteral("up"); });
        connect(&g, &FlexGrid::Click, &g, [&] { events << QStringLiteral("click"); });
        connect(&g, &FlexGrid::DblClick, &g, [&] { events << QStringLiteral("dbl%1").arg(g.MouseRow()); });
        const QPoint p = cellCenter(g, 2, 1);
        QWidget* vp = g.viewport();
        sendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        sendMouse(vp, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        // The right button moves nothing and gives no Click.
        sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 1, 0), Qt::RightButton, Qt::RightButton);
        sendMouse(vp, QEvent::MouseButtonRelease, cellCenter(g, 1, 0), Qt::RightButton, Qt::NoButton);
        QCOMPARE(events, QStringList({"down1,2,2", "up", "click", "dbl2", "up", "down2,1,2", "up"}));
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.MouseRow(), 1);
    }

    // A double click off the cells (below the last row, or in an empty list) is no DblClick; it
    // comes as DblClickOffCells.
    void doubleClickOffCells_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty list") << 1;
        QTest::newRow("below the last row") << 3;
    }
    void doubleClickOffCells()
    {
        QFETCH(int, rows);
        FlexGrid g;
        g.setCols(2);
        g.setRows(rows);
        g.resize(400, 300);
        g.show();
        QStringList events;
        connect(&g, &FlexGrid::DblClick, &g, [&] { events << QStringLiteral("dbl"); });
        connect(&g, &FlexGrid::DblClickOffCells, &g, [&] { events << QStringLiteral("off"); });
        xovtest::DoubleClickBelowRows(g, 1);
        QCOMPARE(events, QStringList{"off"});
        if (rows > 1) {
            xovtest::DoubleClickCell(g, rows - 1, 1);
            QCOMPARE(events, (QStringList{"off", "dbl"}));
        }
    }

    void keysReachTheWindow()
    {
        FlexGrid g;
        g.show();
        QList<int> pressed, down;
        connect(&g, &FlexGrid::KeyPress, &g, [&](int& k) {
            pressed << k;
            if (k == 'x')
                k = 0;
        });
        connect(&g, &FlexGrid::KeyDown, &g, [&](int& k, Qt::KeyboardModifiers) { down << k; });
        QTest::keyClick(&g, Qt::Key_Return);
        QTest::keyClick(&g, Qt::Key_A);
        QTest::keyClick(&g, Qt::Key_X);
        QCOMPARE(pressed, QList<int>({13, 'a', 'x'}));
        QCOMPARE(down, QList<int>({Qt::Key_Return, Qt::Key_A, Qt::Key_X}));
        // Arrows move the current cell; with Shift they move the far corner of the block.
        g.setRows(6);
        g.setCols(3);
        g.setRow(1);
        g.setCol(1);
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 1);
        QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.RowSel(), 3);
        QCOMPARE(g.ColSel(), 2);
        QCOMPARE(g.selectionModel()->selectedIndexes().size(), 4);
    }

    // --- header sort ---

    void threeClicksOnOneHeader()
    {
        WiredGrid w(false);
        FlexGrid& g = w.grid;
        fill(g, {{"No", "거래처", "수량"}, {"1", "다", "30"}, {"2", "가", "10"}, {"3", "나", "20"}});
        clickHeader(g, 1);
        QCOMPARE(marked(g), QStringList({"No", "↓거래처", "수량"}));
        QCOMPARE(headers(g), QStringList({"No", "거래처", "수량"}));
        QCOMPARE(column(g, 1), QStringList({"가", "나", "다"}));
        QCOMPARE(g.Row(), 0);
        QCOMPARE(g.Col(), 1);
        QVERIFY(g.Redraw());
        clickHeader(g, 1);
        QCOMPARE(marked(g), QStringList({"No", "↑거래처", "수량"}));
        QCOMPARE(headers(g), QStringList({"No", "거래처", "수량"}));
        QCOMPARE(column(g, 1), QStringList({"다", "나", "가"}));
        clickHeader(g, 1);
        QCOMPARE(marked(g), QStringList({"No", "↓거래처", "수량"}));
        QCOMPARE(headers(g), QStringList({"No", "거래처", "수량"}));
        QCOMPARE(column(g, 1), QStringList({"가", "나", "다"}));
        // Another header: its own marker, the first one's gone.
        clickHeader(g, 2);
        QCOMPARE(marked(g), QStringList({"No", "거래처", "↓수량"}));
        QCOMPARE(headers(g), QStringList({"No", "거래처", "수량"}));
        QCOMPARE(column(g, 2), QStringList({"10", "20", "30"}));
        QCOMPARE(g.MouseRow(), 0);
        QCOMPARE(g.MouseCol(), 2);
    }

    // The marker never becomes the heading's text, and a refill of any kind takes it away: the
    // new rows are in no such order.
    void refillTakesTheMarkerAway_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("rows set anew") << 0;
        QTest::newRow("same row count") << 1;
        QTest::newRow("clear") << 2;
    }
    void refillTakesTheMarkerAway()
    {
        QFETCH(int, how);
        WiredGrid w;
        FlexGrid& g = w.grid;
        fill(g, {{"No", "실중량"}, {"1", "30"}, {"2", "10"}, {"3", "20"}});
        clickHeader(g, 1);
        QCOMPARE(marked(g), QStringList({"No", "↓실중량"}));
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("실중량"));
        if (how == 0)
            g.setRows(1);
        else if (how == 1)
            g.setRows(g.Rows());
        else
            g.Clear();
        QCOMPARE(g.SortMarkerCol(), -1);
        QVERIFY(!g.horizontalHeader()->isSortIndicatorShown());
        if (how != 2)
            QCOMPARE(marked(g), QStringList({"No", "실중량"}));
        // The next click starts ascending again.
        fill(g, {{"No", "실중량"}, {"1", "30"}, {"2", "10"}, {"3", "20"}});
        clickHeader(g, 1);
        QCOMPARE(column(g, 1), QStringList({"10", "20", "30"}));
        QCOMPARE(marked(g), QStringList({"No", "↓실중량"}));
    }

    void tooFewRowsOrAClickBelowTheHeader()
    {
        WiredGrid w;
        FlexGrid& g = w.grid;
        fill(g, {{"No", "거래처"}, {"1", "나"}});
        clickHeader(g, 1);
        QCOMPARE(headers(g), QStringList({"No", "거래처"}));
        fill(g, {{"No", "거래처"}, {"1", "나"}, {"2", "가"}});
        clickCell(g, 2, 1);
        QCOMPARE(g.MouseRow(), 2);
        QCOMPARE(headers(g), QStringList({"No", "거래처"}));
        QCOMPARE(column(g, 1), QStringList({"나", "가"}));
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 1);
    }

    // A grid filled with its total row keeps that row last under every header sort, ascending and
    // descending, by a text or a number column, through either routine; the row's yellow stays
    // with it.
    void totalRowStaysLast_data()
    {
        QTest::addColumn<bool>("numeric");   // GridSortByHeaderNum, else GridSortByHeader
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("ascending");   // the names of the data rows
        for (const bool numeric : {true, false}) {
            const char* routine = numeric ? "GridSortByHeaderNum" : "GridSortByHeader";
            QTest::addRow("%s, names", routine) << numeric << 1 << QStringList{"가나상사", "다라농장", "마바축산"};
            QTest::addRow("%s, amounts", routine) << numeric << 2 << QStringList{"다라농장", "가나상사", "마바축산"};
        }
    }
    void totalRowStaysLast()
    {
        QFETCH(bool, numeric);
        QFETCH(int, col);
        QFETCH(QStringList, ascending);
        WiredGrid w(numeric);
        FlexGrid& g = w.grid;
        g.setCols(3);
        g.setTextMatrix(0, 0, QStringLiteral("No"));
        g.setTextMatrix(0, 1, QStringLiteral("거래처"));
        g.setTextMatrix(0, 2, QStringLiteral("금액"));
        RecordSet rs;
        rs.reset({"거래처", "금액"});
        for (const auto& [name, amount] : {std::pair{"마바축산", 12000}, {"가나상사", 1500}, {"다라농장", 500}}) {
            rs.appendText(name, int(qstrlen(name)));
            rs.appendInt(amount);
        }
        rs.finishRows();
        const QColor yellow(255, 255, 0);
        GridFillOptions options;
        options.totalRow = true;
        options.totalBackColor = yellow;
        FillGrid(g, rs,
                 {{.col = 1, .field = "거래처", .totalText = "합계"},
                  {.col = 2, .field = "금액", .format = "#,##0", .total = GridTotal::Sum}},
                 options);
        QVERIFY(g.HasTotalRow());
        const QStringList total{"", "합계", "14,000"};
        const auto lastRow = [&g] {
            return QStringList{g.TextMatrix(g.Rows() - 1, 0), g.TextMatrix(g.Rows() - 1, 1), g.TextMatrix(g.Rows() - 1, 2)};
        };
        clickHeader(g, col);
        QCOMPARE(column(g, 1), ascending + QStringList{"합계"});
        QCOMPARE(lastRow(), total);
        QCOMPARE(marked(g)[col].left(1), QStringLiteral("↓"));
        clickHeader(g, col);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(column(g, 1), descending + QStringList{"합계"});
        QCOMPARE(lastRow(), total);
        QCOMPARE(marked(g)[col].left(1), QStringLiteral("↑"));
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.CellBackColor(r, 1), r == g.Rows() - 1 ? yellow : g.BackColor());
    }

    // A total row a page writes itself stays last once the grid is told of it; a row added or
    // taken away above it keeps it, a refill takes it away.
    void totalRowOfAPage()
    {
        WiredGrid w;
        FlexGrid& g = w.grid;
        fill(g, {{"No", "이름", "금액"}, {"1", "갑", "500"}, {"2", "을", "1,500"}, {"", "합계", "2,000"}});
        g.setHasTotalRow(true);
        g.AddItem(QStringLiteral("3\t병\t700"), 1);
        QVERIFY(g.HasTotalRow());
        clickHeader(g, 2);
        clickHeader(g, 2);
        QCOMPARE(column(g, 1), QStringList({"을", "병", "갑", "합계"}));
        g.RemoveItem(1);
        QVERIFY(g.HasTotalRow());
        clickHeader(g, 1);
        QCOMPARE(column(g, 1), QStringList({"갑", "병", "합계"}));
        g.AddItem(QStringLiteral("4\t정\t10"));
        QVERIFY(!g.HasTotalRow());
        g.setHasTotalRow(true);
        g.setRows(1);
        QVERIFY(!g.HasTotalRow());
    }

    void numericHeaderSortKeepsTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("thousands separators")
            << QStringList({"1,234", "99", "12,000.6"}) << QStringList({"99", "1,234", "12,000.6"});
        QTest::newRow("no separators") << QStringList({"10", "9", "100"}) << QStringList({"9", "10", "100"});
        QTest::newRow("zeros and decimals stay")
            << QStringList({"0", "1,000.25", "0.5", "-3"}) << QStringList({"-3", "0", "0.5", "1,000.25"});
        QTest::newRow("texts after the numbers")
            << QStringList({"합계", "2,000", "", "150"}) << QStringList({"150", "2,000", "", "합계"});
        // Figures that share the nearest double go by their exact value.
        QTest::newRow("17 digits")
            << QStringList({"12,345,678,901,234,568", "12,345,678,901,234,567", "9,007,199,254,740,993", "9,007,199,254,740,992"})
            << QStringList({"9,007,199,254,740,992", "9,007,199,254,740,993", "12,345,678,901,234,567", "12,345,678,901,234,568"});
        QTest::newRow("fractions past 15 figures")
            << QStringList({"0.10000000000000000001", "0.1", "0.09999999999999999999"})
            << QStringList({"0.09999999999999999999", "0.1", "0.10000000000000000001"});
    }
    void numericHeaderSortKeepsTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ascending);
        WiredGrid w;
        FlexGrid& g = w.grid;
        QList<QStringList> rows{{"No", "금액"}};
        for (int i = 0; i < texts.size(); ++i)
            rows << QStringList({QString::number(i + 1), texts[i]});
        fill(g, rows);
        clickHeader(g, 1);
        QCOMPARE(column(g, 1), ascending);
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("금액"));
        QCOMPARE(marked(g), QStringList({"No", "↓금액"}));
        QCOMPARE(g.Row(), 0);
        QCOMPARE(g.Col(), 1);
        clickHeader(g, 1);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(column(g, 1), descending);
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("금액"));
        QCOMPARE(marked(g), QStringList({"No", "↑금액"}));
    }

    // --- sum of a dragged block ---

    void dragSumsTheBlock()
    {
        WiredGrid w;
        FlexGrid& g = w.grid;
        g.setCols(6);
        g.setRows(8);
        for (int r = 1; r < 8; ++r)
            for (int c = 0; c < 6; ++c)
                g.setTextMatrix(r, c, QString::number(r * 10 + c));
        g.setTextMatrix(3, 2, QStringLiteral("1,000.5"));
        g.setTextMatrix(4, 3, QStringLiteral("이름"));
        g.setTextMatrix(5, 1, QString());
        QWidget* vp = g.viewport();
        sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 5, 4), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(w.lblSum, QString());
        QCOMPARE(gSelAnchor, (GridCellPos{5, 4}));
        sendMouse(vp, QEvent::MouseMove, cellCenter(g, 3, 3), Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseMove, cellCenter(g, 2, 1), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(g.RowSel(), 2);
        QCOMPARE(g.ColSel(), 1);
        QCOMPARE(g.selectionModel()->selectedIndexes().size(), 16);
        sendMouse(vp, QEvent::MouseButtonRelease, cellCenter(g, 2, 1), Qt::LeftButton, Qt::NoButton);
        // Rows 2-5 by columns 1-4, less the text cell, the empty cell and 32 replaced by 1,000.5.
        double expected = 0;
        for (int r = 2; r <= 5; ++r)
            for (int c = 1; c <= 4; ++c)
                expected += r * 10 + c;
        expected += -32 + 1000.5 - 43 - 51;
        QCOMPARE(w.lastSum, expected);
        QCOMPARE(gSelAnchor, (GridCellPos{2, 1}));
        QCOMPARE(gSelEnd, (GridCellPos{5, 4}));
        QCOMPARE(g.Row(), 5);
        QCOMPARE(g.Col(), 4);
    }

    // The sum label of a window: the dragged block's sum, emptied on every refill of the grid.
    void sumLabelClearedOnEveryRefill_data()
    {
        QTest::addColumn<int>("refill");
        QTest::newRow("cut to the header row") << 0;
        QTest::newRow("cut back and filled to the same size") << 1;
        QTest::newRow("filled with painting off") << 2;
        QTest::newRow("texts written again, same rows") << 3;
        QTest::newRow("more rows") << 4;
    }
    void sumLabelClearedOnEveryRefill()
    {
        QFETCH(int, refill);
        FlexGrid g;
        QLabel sum;
        GridSelectionSumLabel(g, &sum);
        g.setCols(3);
        g.setRows(4);
        const auto fill = [&g](int rows) {
            for (int r = 1; r < rows; ++r)
                for (int c = 0; c < 3; ++c)
                    g.setTextMatrix(r, c, QString::number(r * 1000 + c));
        };
        fill(4);
        g.resize(600, 300);
        g.show();
        QWidget* vp = g.viewport();
        sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 1, 1), Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseMove, cellCenter(g, 2, 1), Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, cellCenter(g, 2, 1), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(sum.text(), QStringLiteral("3,002"));
        switch (refill) {
        case 0:
            g.setRows(1);
            break;
        case 1:
            g.setRows(1);
            g.setRows(4);
            fill(4);
            break;
        case 2:
            g.setRedraw(false);
            g.setRows(1);
            g.setRows(4);
            fill(4);
            g.setRedraw(true);
            break;
        case 3:
            fill(4);
            break;
        default:
            g.setRows(9);
            fill(9);
            break;
        }
        QCOMPARE(sum.text(), QString());
        // A new drag sums again.
        if (g.Rows() > 2) {
            sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 2, 2), Qt::LeftButton, Qt::LeftButton);
            sendMouse(vp, QEvent::MouseButtonRelease, cellCenter(g, 2, 2), Qt::LeftButton, Qt::NoButton);
            QCOMPARE(sum.text(), QStringLiteral("2,002"));
        }
    }

    // The sum label of a dragged block adds as a grid's total row adds: every digit of figures
    // past 64 bits and a double's, and "####" for a figure or a sum past 38 digits, never a total
    // that leaves one out.
    void sumLabelShowsTheExactTotal_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("shown");
        QTest::newRow("17- and 18-digit figures")
            << QStringList{"999,999,999,999,999,999", "999,999,999,999,999,999", "12,345,678,901,234,567"}
            << QStringLiteral("2,012,345,678,901,234,565");
        QTest::newRow("a debit and a credit that cancel")
            << QStringList{"9,999,999,999,999,999", "-9,999,999,999,999,999", "1"} << QStringLiteral("1");
        QTest::newRow("38 digits") << QStringList{"99999999999999999999999999999999999998", "1", "이름"}
                                   << QStringLiteral("99,999,999,999,999,999,999,999,999,999,999,999,999");
        QTest::newRow("a sum past 38 digits") << QStringList{"99999999999999999999999999999999999999", "1", "2"}
                                              << QStringLiteral("####");
        QTest::newRow("a figure past 38 digits") << QStringList{"1", "123456789012345678901234567890123456789", "2"}
                                                 << QStringLiteral("####");
    }
    void sumLabelShowsTheExactTotal()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, shown);
        FlexGrid g;
        QLabel sum;
        GridSelectionSumLabel(g, &sum);
        g.setCols(2);
        g.setRows(int(cells.size()) + 1);
        for (int r = 1; r <= cells.size(); ++r)
            g.setTextMatrix(r, 1, cells[r - 1]);
        g.resize(600, 300);
        g.show();
        QWidget* vp = g.viewport();
        sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 1, 1), Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseMove, cellCenter(g, int(cells.size()), 1), Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, cellCenter(g, int(cells.size()), 1), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(sum.text(), shown);
    }

    void releaseOverTheHeaderGivesZero()
    {
        WiredGrid w;
        FlexGrid& g = w.grid;
        fill(g, {{"No", "a", "b"}, {"1", "5", "6"}, {"2", "7", "8"}});
        QWidget* vp = g.viewport();
        sendMouse(vp, QEvent::MouseButtonPress, cellCenter(g, 2, 2), Qt::LeftButton, Qt::LeftButton);
        gSelEnd = GridCellPos{9, 9};
        const QPoint overHeader = g.viewport()->mapFrom(&g, g.horizontalHeader()->geometry().center());
        sendMouse(vp, QEvent::MouseMove, overHeader, Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, overHeader, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(g.MouseRow(), 0);
        QCOMPARE(w.lastSum, 0.0);
        QCOMPARE(gSelAnchor, (GridCellPos{2, 2}));
        QCOMPARE(gSelEnd, (GridCellPos{9, 9}));
    }

    void sumContract_data()
    {
        QTest::addColumn<int>("anchorRow");
        QTest::addColumn<int>("anchorCol");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<double>("sum");
        // Cells: row r, column c holds r*10+c, except row 1 which holds texts.
        QTest::newRow("one cell") << 2 << 2 << 2 << 2 << 22.0;
        QTest::newRow("text cells add nothing") << 1 << 1 << 1 << 2 << 0.0;
        QTest::newRow("from column 0") << 2 << 0 << 2 << 1 << 41.0;
        QTest::newRow("block from the header row") << 0 << 1 << 3 << 1 << 53.0;
        QTest::newRow("corners swapped") << 3 << 2 << 2 << 0 << 156.0;
        QTest::newRow("only column 0") << 3 << 0 << 2 << 0 << 0.0;
    }
    void sumContract()
    {
        QFETCH(int, anchorRow);
        QFETCH(int, anchorCol);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(double, sum);
        FlexGrid g;
        g.setCols(3);
        g.setRows(4);
        g.setTextMatrix(0, 1, QStringLiteral("1"));   // a header that reads as a number counts too
        for (int r = 2; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                g.setTextMatrix(r, c, QString::number(r * 10 + c));
        g.setTextMatrix(1, 1, QStringLiteral("이름"));
        g.setTextMatrix(1, 2, QStringLiteral("x"));
        g.resize(600, 300);
        g.show();
        // The mouse rests over a data row.
        sendMouse(g.viewport(), QEvent::MouseMove, cellCenter(g, 1, 1), Qt::NoButton, Qt::NoButton);
        QCOMPARE(g.MouseRow(), 1);
        gSelAnchor = GridCellPos{anchorRow, anchorCol};
        g.setRow(row);
        g.setCol(col);
        QCOMPARE(GridSelectionSum(g).value().toDouble(), sum);
    }

    // --- fixed leading columns ---

    void fixedColumnsFilledBeforeShownKeepTheRowHeights()
    {
        FlexGrid g;
        g.setCols(3);
        g.setFixedCols(1);
        g.setRows(6);
        for (int r = 1; r < 6; ++r) {
            g.setTextMatrix(r, 0, QString::number(r));
            g.setRowHeight(r, 250);
        }
        g.setRowHeight(3, 600);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        auto* fixedView = g.findChild<QTableView*>(QStringLiteral("fixedColumns"));
        QVERIFY(fixedView);
        for (int r = 1; r < 6; ++r)
            QCOMPARE(fixedView->rowHeight(r - 1), g.rowHeight(r - 1));
        QCOMPARE(fixedView->rowViewportPosition(4), g.rowViewportPosition(4));
    }

    void fixedColumnsStayInViewWhenScrolledSideways()
    {
        FlexGrid g;
        const QColor body(242, 238, 255), fixed(255, 224, 192);
        g.setBackColor(body);
        g.setBackColorFixed(fixed);
        g.setRows(31);
        g.setCols(20);
        for (int c = 0; c < 20; ++c) {
            g.setTextMatrix(0, c, QStringLiteral("열%1").arg(c));
            g.setColWidth(c, c < 2 ? 900 : 1500);
            for (int r = 1; r < 31; ++r)
                g.setTextMatrix(r, c, c == 0 ? QString::number(r) : QStringLiteral("%1-%2").arg(r).arg(c));
        }
        g.setFixedCols(2);
        QCOMPARE(g.FixedCols(), 2);
        g.resize(600, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Fixed cells are drawn like the header unless a cell has its own colour.
        QCOMPARE(g.CellBackColor(3, 1), fixed);
        QCOMPARE(g.CellBackColor(3, 2), body);

        // Scrolled to the last column: the two fixed columns are still at the left edge.
        g.setCol(19);
        g.scrollTo(g.gridModel()->index(0, 19));
        QVERIFY(g.horizontalScrollBar()->value() > 0);
        QCOMPARE(g.horizontalScrollBar()->value(), g.horizontalScrollBar()->maximum());
        const int fixedW = g.columnWidth(0) + g.columnWidth(1);
        QCOMPARE(fixedW, 60 + 60);
        QVERIFY(g.columnViewportPosition(19) >= fixedW);
        const QImage shot = g.grab().toImage();
        if (!qEnvironmentVariableIsEmpty("XOV_GRID_SHOTS"))
            shot.save(qEnvironmentVariable("XOV_GRID_SHOTS") + QStringLiteral("/fixed-columns.png"));
        const QPoint origin = g.viewport()->mapTo(&g, QPoint(0, 0));
        const int y = origin.y() + g.rowViewportPosition(2) + g.rowHeight(2) / 2;
        auto colourAt = [&](int viewportX) { return QColor(shot.pixel(origin.x() + viewportX, y)); };
        QCOMPARE(colourAt(3), fixed);                 // column 0
        QCOMPARE(colourAt(fixedW - 3), fixed);        // column 1
        QCOMPARE(colourAt(fixedW + 5), body);         // the scrolled columns

        // A click on a fixed cell is a click on that cell, wherever the grid has scrolled to.
        QSignalSpy clicks(&g, &FlexGrid::Click);
        QWidget* fixedCells = g.findChild<QTableView*>(QStringLiteral("fixedColumns"))->viewport();
        const QPoint at = fixedCells->mapFrom(&g, g.viewport()->mapTo(&g, QPoint(fixedW - 10, g.rowViewportPosition(4) + 3)));
        sendMouse(fixedCells, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(fixedCells, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE((QList<int>{g.MouseRow(), g.MouseCol(), g.Row(), g.Col()}), (QList<int>{5, 1, 5, 1}));
        QCOMPARE(g.horizontalScrollBar()->value(), g.horizontalScrollBar()->maximum());

        // Moving to the first scrolling column brings it out from under the fixed ones.
        g.setCol(2);
        g.scrollTo(g.gridModel()->index(4, 2));
        QCOMPARE(g.columnViewportPosition(2), fixedW);
        // Scrolling down moves the fixed rows with the others.
        g.setTopRow(10);
        QCOMPARE(g.TopRow(), 10);
        auto* fixedView = g.findChild<QTableView*>(QStringLiteral("fixedColumns"));
        QCOMPARE(fixedView->indexAt(QPoint(3, 2)).row(), 9);
        QCOMPARE(fixedView->indexAt(QPoint(3, 2)).data().toString(), QStringLiteral("10"));
        const QImage down = g.grab().toImage();
        QCOMPARE(QColor(down.pixel(origin.x() + 3, origin.y() + 2)), fixed);

        // A header click on a fixed column sorts by it.
        QObject::connect(&g, &FlexGrid::Click, &g, [&g] { GridSortByHeaderNum(g); });
        QWidget* fixedHeader = fixedView->horizontalHeader()->viewport();
        const QPoint h0(fixedView->horizontalHeader()->sectionViewportPosition(0) + 20, fixedHeader->height() / 2);
        for (const char* first : {"1", "30"}) {   // ascending, then descending
            sendMouse(fixedHeader, QEvent::MouseButtonPress, h0, Qt::LeftButton, Qt::LeftButton);
            sendMouse(fixedHeader, QEvent::MouseButtonRelease, h0, Qt::LeftButton, Qt::NoButton);
            QCOMPARE(g.MouseRow(), 0);
            QCOMPARE(g.MouseCol(), 0);
            QCOMPARE(g.TextMatrix(1, 0), QString::fromLatin1(first));
        }
        QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("열0"));
        QCOMPARE(fixedView->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(fixedView->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(fixedView->horizontalHeader()->isSortIndicatorShown());

        // No fixed column: the helper view goes away; a grid never fixes all of its columns.
        g.setFixedCols(0);
        QVERIFY(fixedView->isHidden());
        QCOMPARE(g.CellBackColor(3, 1), body);
        g.setFixedCols(5);
        g.setCols(3);
        QCOMPARE(g.FixedCols(), 5);
        QCOMPARE(g.CellBackColor(1, 1), fixed);
        QCOMPARE(g.CellBackColor(1, 2), body);
    }

    // The lines between cells in a colour of the grid's own, in the scrolling cells and in the
    // fixed columns of a grid scrolled sideways; an invalid colour gives the style's lines back.
    void gridLinesInTheGridsColour()
    {
        const QColor line(128, 128, 255);
        FlexGrid g;
        g.setRows(12);
        g.setCols(12);
        for (int c = 0; c < 12; ++c) {
            g.setColWidth(c, 1200);
            for (int r = 1; r < 12; ++r)
                g.setTextMatrix(r, c, QStringLiteral("%1").arg(r * c));
        }
        g.setFixedCols(1);
        g.resize(500, 260);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        auto* fixedView = g.findChild<QTableView*>(QStringLiteral("fixedColumns"));
        QVERIFY(fixedView);
        // Pixels of the colour on the vertical line right of a column, down a view's rows.
        auto linePixels = [&](QWidget* viewport, int lineX) {
            const QImage img = viewport->grab().toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = qMax(0, lineX - 1); x <= qMin(img.width() - 1, lineX + 1); ++x)
                    n += QColor(img.pixel(x, y)) == line;
            return n;
        };
        const int scrollingLine = g.columnViewportPosition(3) + g.columnWidth(3) - 1;
        const int fixedLine = fixedView->columnWidth(0) - 1;
        QCOMPARE(g.GridColor(), QColor());
        QCOMPARE(linePixels(g.viewport(), scrollingLine), 0);

        g.setGridColor(line);
        QCOMPARE(g.GridColor(), line);
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        QVERIFY(g.horizontalScrollBar()->value() > 0);
        const int scrolledLine = g.columnViewportPosition(8) + g.columnWidth(8) - 1;
        QVERIFY(linePixels(g.viewport(), scrolledLine) > g.viewport()->height() / 2);
        QVERIFY(linePixels(fixedView->viewport(), fixedLine) > fixedView->viewport()->height() / 2);
        // A grid made fixed after the colour was set draws its lines in it as well.
        FlexGrid later;
        later.setRows(5);
        later.setCols(4);
        later.setGridColor(line);
        later.setFixedCols(1);
        later.resize(300, 150);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        auto* laterFixed = later.findChild<QTableView*>(QStringLiteral("fixedColumns"));
        QVERIFY(linePixels(laterFixed->viewport(), laterFixed->columnWidth(0) - 1) > 0);

        // Cells keep their own colours under the grid's style; an invalid colour restores the lines.
        g.setCellBackColor(2, 5, QColor(255, 255, 0));
        QCOMPARE(g.CellBackColor(2, 5), QColor(255, 255, 0));
        g.setGridColor(QColor());
        QCOMPARE(g.GridColor(), QColor());
        QCOMPARE(linePixels(g.viewport(), scrolledLine), 0);
        QCOMPARE(linePixels(fixedView->viewport(), fixedLine), 0);
    }

    void sumNeedsDataRows()
    {
        FlexGrid g;
        g.setRows(1);
        gSelAnchor = GridCellPos{3, 3};
        QCOMPARE(GridSelectionSumText(g), QStringLiteral("0"));
        QCOMPARE(gSelEnd, (GridCellPos{0, 0}));
        QCOMPARE(gSelAnchor, (GridCellPos{3, 3}));
    }
};

XOV_TEST_CLASS(TestGrid)
#include "tst_grid.moc"
