// The production window's daily orders grid: the page's fill of a 12,000-line result (cap at
// 10,000 lines, formats, colour marks) against copying the same texts into a vector.
#include "flexgrid.h"
#include "page_orders.h"
#include "recordset.h"

#include "benchmain.h"

#include <cstdio>
#include <vector>

namespace {
constexpr int kLines = 12000;

// The order-lines query's fields, as the statement gives them.
const QStringList kFields{"sydoco", "syadtm", "sdtrdj", "sddoco", "sdlttr", "sdemcu", "sdan8", "usnm", "sdcars", "sddcto",
                          "sdlitm", "sddsc1", "sddsc2", "qty", "wt", "sduom", "sdaddj", "ip", "ipil", "hhmm"};

RecordSet g_lines;
FlexGrid* g_grid = nullptr;

void makeResult()
{
    g_lines.reset(kFields);
    for (int r = 0; r < kLines; ++r) {
        const qint64 doco = 500000 + r / 2;
        const bool sent = r % 3 != 0;
        const bool timed = r % 4 == 0;
        const double qty = r % 7 == 0 ? -5 : 10 + r % 90;
        const QList<QVariant> cells{
            sent ? QVariant(doco) : QVariant(), timed ? QVariant(QStringLiteral("093512")) : QVariant(),
            QDateTime(QDate(2024, 5, 16), QTime()), doco, r % 40 == 0 ? QStringLiteral("980 / 999") : QStringLiteral("540 / 560"),
            QStringLiteral("본사영업"), qint64(30010 + r % 60), QStringLiteral("은빛농장%1").arg(r % 60),
            r % 5 ? QVariant(QStringLiteral("4521")) : QVariant(QStringLiteral(" ")), QStringLiteral("SO"),
            QStringLiteral("2102P1P"), QStringLiteral("양돈 육성사료"), r % 3 ? QVariant() : QVariant(QStringLiteral("생균제 추가")),
            qty, qty * 25, QStringLiteral("EA"),
            QDateTime(QDate(2024, 5, r % 9 ? 16 : 15), timed ? QTime(9, 35, 12) : QTime()),
            QStringLiteral("김데모"), QStringLiteral("05/16"), QStringLiteral("091530")};
        for (const QVariant& v : cells)
            g_lines.appendCell(v);
    }
    g_lines.finishRows();
}

void BM_PageFill(benchmark::State& state)
{
    for (auto _ : state) {
        g_lines.clearFilter();
        benchmark::DoNotOptimize(FillOrderLines(*g_grid, g_lines));
    }
}

void BM_CopyTexts(benchmark::State& state)
{
    for (auto _ : state) {
        g_lines.clearFilter();
        std::vector<QString> texts;
        texts.reserve(size_t(kOrderLinesCap) * size_t(kFields.size()));
        for (int r = 0; r < kOrderLinesCap; ++r) {
            g_lines.move(r);
            for (int c = 0; c < kFields.size(); ++c)
                texts.push_back(g_lines.text(c));
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    makeResult();
    FlexGrid grid;
    ShowBenchGrid(grid, 20);
    g_grid = &grid;

    AddBenchmark("BM_PageFill", BM_PageFill);
    AddBenchmark("BM_CopyTexts", BM_CopyTexts);
    program.run();

    // The page's fill did its work: the cap and the marks.
    g_lines.clearFilter();
    FillOrderLines(grid, g_lines);
    if (grid.Rows() != kOrderLinesCap + 1 || grid.TextMatrix(5, 14) != QStringLiteral(" 09:35:12")
        || grid.CellBackColor(5, 2) != QColor(0, 255, 255)) {
        std::fprintf(stderr, "the page's fill went wrong\n");
        return 1;
    }
    return program.print({{"pro1_orders_fill_ratio", "BM_PageFill", "BM_CopyTexts"}}) ? 0 : 1;
}
