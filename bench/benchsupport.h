#pragma once
// What every benchmark program shares: a reporter that keeps each benchmark's median real time
// per iteration, and the reason of each benchmark whose run failed, for the ratio lines a program
// prints at its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    std::map<std::string, std::string> failures;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred)
                failures[r.run_name.function_name] = r.error_message;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
};

// Runs `untimed` (the checks of the run just timed, a table emptied again) with the timing paused.
// When it answers false the run is marked failed with `failure` and false is returned: the caller
// leaves its timed loop at once (the timing may not be paused or resumed after a failure).
template <class Untimed>
bool RunUntimed(benchmark::State& state, Untimed untimed, const char* failure)
{
    state.PauseTiming();
    if (!untimed()) {
        state.SkipWithError(failure);
        return false;
    }
    state.ResumeTiming();
    return true;
}

// benchmark::Initialize with the repetitions of the program's benchmarks interleaved in a random
// order: a ratio of two medians then compares runs taken side by side, not one benchmark's runs
// in a quiet minute of the machine with the other's in a busy one. A flag given on the command
// line still decides.
inline void InitializeInterleaved(int& argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    args.push_back(nullptr);
    int n = int(args.size()) - 1;
    benchmark::Initialize(&n, args.data());
}

// Prints "figure: X", X the median of `over` divided by the median of `under` (the last line a
// benchmark program prints); when either median is missing, "figure: missing" with the benchmark
// and why (its run failed, or it did not run), and false.
inline bool PrintRatio(RatioReporter& reporter, const char* figure, const char* over, const char* under)
{
    for (const char* name : {over, under}) {
        if (reporter.times[name] > 0)
            continue;
        const auto failed = reporter.failures.find(name);
        std::printf("%s: missing (%s %s)\n", figure, name,
                    failed != reporter.failures.end() ? ("failed: " + failed->second).c_str() : "did not run");
        return false;
    }
    std::printf("%s: %.3f\n", figure, reporter.times[over] / reporter.times[under]);
    return true;
}
