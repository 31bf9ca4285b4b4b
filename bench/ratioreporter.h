#pragma once

// Google Benchmark's console table, then every operation beside its baseline
// measured in the same run. Shared by the bench_*.cpp programs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Benchmarks are named "operation/ours" and "operation/baseline", with the
// class size as their one argument; a further side ("operation/other") is
// shown beside the baseline as ours is. With repetitions the median stands for
// the figure.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    // Printed after the table of ratios, for what a program aims at.
    using Epilogue = std::function<void(const RatioReporter&)>;

    explicit RatioReporter(Epilogue epilogue = {}) : m_epilogue(std::move(epilogue)) { }

    // An operation without a baseline of its own is shown against another
    // operation's "ours" of the same size (a full reload, say).
    void baselineFrom(const std::string& operation, const std::string& other)
    {
        m_baselineOf[operation] = other;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string& name = run.run_name.function_name;
            const auto slash = name.find('/');
            const Key key {name.substr(0, slash), std::stoi(run.run_name.args)};
            Figure& figure = m_figures[key][name.substr(slash + 1)];
            if (median || !figure.median)
                figure = {run.GetAdjustedCPUTime(), median};
            m_unit = benchmark::GetTimeUnitString(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %7s %14s %14s %16s\n", "operation", "members", "ours", "baseline",
                    "ours/baseline");
        for (const auto& entry : m_figures) {
            const auto other = m_baselineOf.find(entry.first.first);
            const double base = other == m_baselineOf.end()
                ? time(entry.first.first, entry.first.second, "baseline")
                : time(other->second, entry.first.second, "ours");
            for (const auto& side : entry.second) {
                if (side.first == "baseline")
                    continue;
                const std::string operation = side.first == "ours"
                    ? entry.first.first
                    : entry.first.first + "/" + side.first;
                const double ours = side.second.time;
                std::printf("%-22s %7d %11.3f %s %11.3f %s %16.2f\n", operation.c_str(),
                            entry.first.second, ours, m_unit, base, m_unit,
                            base > 0 ? ours / base : 0.0);
            }
        }
        if (m_epilogue)
            m_epilogue(*this);
    }

    // 0 when the figure was not measured (filtered out, say).
    double time(const std::string& operation, int members, const std::string& side) const
    {
        const auto found = m_figures.find({operation, members});
        if (found == m_figures.end() || !found->second.count(side))
            return 0;
        return found->second.at(side).time;
    }
    const char* unit() const { return m_unit; }

private:
    using Key = std::pair<std::string, int>; // operation, members
    struct Figure
    {
        double time = 0;
        bool median = false;
    };

    std::map<Key, std::map<std::string, Figure>> m_figures;
    std::map<std::string, std::string> m_baselineOf;
    const char* m_unit = "";
    Epilogue m_epilogue;
};

// Registers operation/ours and operation/baseline for every size.
inline void registerPair(const char* operation, void (*ours)(benchmark::State&),
                         void (*baseline)(benchmark::State&), const std::vector<int>& sizes,
                         double minTime = 0.1)
{
    for (int size : sizes) {
        for (const auto& side :
             {std::make_pair("/ours", ours), std::make_pair("/baseline", baseline)}) {
            benchmark::RegisterBenchmark((std::string(operation) + side.first).c_str(), side.second)
                ->Arg(size)
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(minTime)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
}
