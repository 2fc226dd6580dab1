#pragma once
// A page's grid fill measured against a plain fill of the same texts into the same grid: both run
// five times, the ratio of their medians is what the program prints.
#include "benchsupport.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"

#include <functional>

// Runs `pageFill` and a plain fill of `texts` (one text field per grid column, no running number)
// into `grid`; the ratio of the medians, 0 when either did not run.
inline double FillRatio(int& argc, char** argv, FlexGrid& grid, RecordSet& texts, const std::function<void()>& pageFill)
{
    QList<GridColumn> columns;
    for (int c = 0; c < texts.fieldCount(); ++c)
        columns << GridColumn{.col = c, .fieldIndex = c};
    GridFillOptions options;
    options.runningNumber = false;
    options.widenToFit = false;
    benchmark::RegisterBenchmark("BM_PageFill", [&](benchmark::State& state) {
        for (auto _ : state)
            pageFill();
    })->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_PlainFill", [&](benchmark::State& state) {
        for (auto _ : state)
            FillGrid(grid, texts, columns, options);
    })->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double page = reporter.times["BM_PageFill"], plain = reporter.times["BM_PlainFill"];
    return page > 0 && plain > 0 ? page / plain : 0;
}
