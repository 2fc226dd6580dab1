#pragma once
// What every benchmark program shares: a reporter that keeps each benchmark's median real time
// per iteration, for the ratio lines a program prints at its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
};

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
// benchmark program prints); false when either median is missing.
inline bool PrintRatio(RatioReporter& reporter, const char* figure, const char* over, const char* under)
{
    const double a = reporter.times[over];
    const double b = reporter.times[under];
    if (a <= 0 || b <= 0)
        return false;
    std::printf("%s: %.3f\n", figure, a / b);
    return true;
}
