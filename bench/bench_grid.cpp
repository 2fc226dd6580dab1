// The grid with 10,000 rows of 20 texts: filling it from a result (a back colour on every tenth
// row) against copying the same texts into a plain vector of strings, and the numeric header sort
// against sorting the column's numbers alone. Also the bytes the filled grid holds against the
// bytes of its texts.
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "numberformat.h"
#include "recordset.h"

#include "benchmain.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>

namespace {
constexpr int kRows = 10000;
constexpr int kCols = 20;
constexpr int kSortCol = 5;   // amounts with thousands separators

RecordSet g_rs;
QList<GridColumn> g_columns;
GridFillOptions g_options;

// Texts as the windows show them: names, codes, dates, amounts with separators, quantities.
void makeResult()
{
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFF;
    };
    MakeBenchTexts(g_rs, kRows, kCols, [&next](int, int c) {
        QString t;
        switch (c % 5) {
        case 0: t = QStringLiteral("거래처%1").arg(next() % 5000); break;
        case 1: t = QStringLiteral(" 2024/%1/%2").arg(1 + next() % 12, 2, 10, QChar(u'0')).arg(1 + next() % 28, 2, 10, QChar(u'0')); break;
        case 2: t = QStringLiteral("A%1").arg(next() % 100000, 6, 10, QChar(u'0')); break;
        case 3: t = FormatNumber(double(next() % 50000000) / 10.0, QStringLiteral("#,##0")); break;
        default: t = QString::number(next() % 1000); break;
        }
        if (c == kSortCol)
            t = FormatNumber(double(next() % 900000000), QStringLiteral("#,##0"));
        return t;
    });
    for (int c = 0; c < kCols; ++c)
        g_columns.append(GridColumn{.col = c, .fieldIndex = c});
    g_options.runningNumber = false;
    g_options.rowBackColor = [](const RecordSet& rs) {
        return rs.position() % 10 == 0 ? QColor(255, 255, 0) : QColor();
    };
}

FlexGrid* g_grid = nullptr;

void BM_GridFill(benchmark::State& state)
{
    for (auto _ : state) {
        g_grid->setRows(1);
        FillGrid(*g_grid, g_rs, g_columns, g_options);
        if (g_grid->Rows() != kRows + 1) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
}

void BM_VectorCopy(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QString> v;
        v.reserve(size_t(kRows) * kCols);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                v.push_back(g_rs.at(r, c).toString());
        benchmark::DoNotOptimize(v.data());
    }
}

// A click on the header of the amounts column, as the user gives it.
void clickHeader(FlexGrid& g, int col)
{
    QWidget* vp = g.horizontalHeader()->viewport();
    const QPoint p(g.horizontalHeader()->sectionViewportPosition(col) + 5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QApplication::sendEvent(vp, &release);
}

void BM_GridSortNum(benchmark::State& state)
{
    // Each timed click sorts the rows as a query left them: the refill is not timed.
    for (auto _ : state) {
        state.PauseTiming();
        g_grid->setRows(1);
        FillGrid(*g_grid, g_rs, g_columns, g_options);
        QApplication::processEvents();
        state.ResumeTiming();
        clickHeader(*g_grid, kSortCol);
    }
}

void BM_StdSortKeys(benchmark::State& state)
{
    std::vector<double> keys(kRows);
    for (int r = 0; r < kRows; ++r)
        keys[size_t(r)] = NumberOf(g_rs.at(r, kSortCol).toString());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> k = keys;
        state.ResumeTiming();
        std::sort(k.begin(), k.end());
        benchmark::DoNotOptimize(k.data());
    }
}


size_t heapInUse()
{
    // Small blocks from the heap and large ones mapped on their own.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
}

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    makeResult();

    FlexGrid grid;
    ShowBenchGrid(grid, kCols);
    QObject::connect(&grid, &FlexGrid::Click, &grid, [&grid] { GridSortByHeaderNum(grid); });
    g_grid = &grid;

    // Memory: a fresh grid filled once (not painted: a window's backing store is no part of the
    // grid), measured on the heap, against the texts' own bytes.
    size_t textBytes = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            textBytes += size_t(g_rs.at(r, c).toString().size()) * sizeof(char16_t);
    size_t gridBytes = 0;
    {
        const size_t before = heapInUse();
        auto* fresh = new FlexGrid;
        fresh->setCols(kCols);
        fresh->resize(1200, 800);
        FillGrid(*fresh, g_rs, g_columns, g_options);
        gridBytes = heapInUse() - before;
        std::fprintf(stderr, "grid: %zu bytes on the heap (%zu by its own count) for %zu bytes of texts\n", gridBytes,
                     fresh->gridModel()->memoryBytes(), textBytes);
        delete fresh;
    }

    FillGrid(grid, g_rs, g_columns, g_options);
    QApplication::processEvents();

    AddBenchmark("BM_GridFill", BM_GridFill, 7);
    AddBenchmark("BM_VectorCopy", BM_VectorCopy, 7);
    AddBenchmark("BM_GridSortNum", BM_GridSortNum, 7);
    AddBenchmark("BM_StdSortKeys", BM_StdSortKeys, 7);
    // Not interleaved: the check below reads the grid the last sort left behind.
    program.run(false);

    // The clicks did sort: the header shows the marker and the column is in order.
    const double first = NumberOf(grid.TextMatrix(1, kSortCol)), last = NumberOf(grid.TextMatrix(kRows, kSortCol));
    if (grid.SortMarkerCol() != kSortCol || first == last) {
        std::fprintf(stderr, "the header click did not sort\n");
        return 1;
    }
    if (textBytes == 0
        || !program.print({{"grid_fill_ratio", "BM_GridFill", "BM_VectorCopy"}, {"grid_sort_ratio", "BM_GridSortNum", "BM_StdSortKeys"}}))
        return 1;
    BenchProgram::printFigure("grid_memory_ratio", double(gridBytes) / double(textBytes));
    return 0;
}
