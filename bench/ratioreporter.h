#pragma once

// Google Benchmark's console table, followed by each figure beside its
// baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Benchmarks are named "operation/side", with the class size as their
// argument when they have one; the side named "baseline" is the one the
// others are measured against. With repetitions the median stands for a
// figure; the fastest run is shown beside it, since a loaded machine slows
// runs and never speeds them.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using Key = std::pair<std::string, int>; // operation, size (0 without)

    // framesColumn: also how many 60 Hz frames each figure takes.
    explicit RatioReporter(bool framesColumn = false) : m_framesColumn(framesColumn) { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median" && run.aggregate_name != "min")
                continue;
            const std::string& name = run.run_name.function_name;
            const auto slash = name.find('/');
            const Key key {name.substr(0, slash),
                           run.run_name.args.empty() ? 0 : std::stoi(run.run_name.args)};
            Figure& figure = m_figures[key][name.substr(slash + 1)];
            const double time = run.GetAdjustedCPUTime();
            if (!aggregate || run.aggregate_name == "median")
                figure.median = time;
            if (!aggregate || run.aggregate_name == "min")
                figure.min = time;
            m_unit = benchmark::GetTimeUnitString(run.time_unit);
            m_toMs = msPer(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-12s %7s %-12s %12s %12s %12s %9s %9s", "operation", "members", "side",
                    "median", "fastest", "baseline", "ratio", "fastest");
        if (m_framesColumn)
            std::printf(" %7s", "frames");
        std::printf("\n%-12s %7s %-12s %12s %12s %12s %9s %9s\n", "", "", "", m_unit, m_unit,
                    m_unit, "median", "ratio");
        for (const auto& operation : m_figures) {
            const Figure base = figure(operation.first, "baseline");
            for (const auto& side : operation.second) {
                if (side.first == "baseline")
                    continue;
                const Figure& ours = side.second;
                std::printf("%-12s %7d %-12s %12.3f %12.3f %12.3f %9.3f %9.3f",
                            operation.first.first.c_str(), operation.first.second,
                            side.first.c_str(), ours.median, ours.min, base.median,
                            ratio(ours.median, base.median), ratio(ours.min, base.min));
                if (m_framesColumn)
                    std::printf(" %7.2f", ours.median * m_toMs / (1000.0 / 60));
                std::printf("\n");
            }
        }
        footer();
    }

protected:
    struct Figure
    {
        double median = 0;
        double min = 0;
    };

    // What a benchmark adds below the table.
    virtual void footer() { }

    Figure figure(const Key& key, const std::string& side) const
    {
        const auto found = m_figures.find(key);
        if (found == m_figures.end() || !found->second.count(side))
            return {};
        return found->second.at(side);
    }

private:
    static double ratio(double ours, double base) { return base > 0 ? ours / base : 0.0; }
    static double msPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        default:
            return 1e3;
        }
    }

    bool m_framesColumn;
    std::map<Key, std::map<std::string, Figure>> m_figures;
    const char* m_unit = "";
    double m_toMs = 1;
};

// Repeats a benchmark and reports its median and fastest run only.
inline benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* b, int times = 5)
{
    return b->Repetitions(times)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}
