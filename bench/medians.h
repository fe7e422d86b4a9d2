// The median aggregate Google Benchmark reports over each benchmark's
// repetitions, collected while the console report prints, so that a program
// can print its ratios at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct TMedian {
    // In the benchmark's own time unit.
    double real = 0;
    double cpu = 0;
    std::map<std::string, double> counters;
};

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // By the benchmark's name and arguments as the report prints them
    // ("InsertFront/2500"); nullptr when it did not run.
    const TMedian* Find(const std::string& name) const
    {
        const auto found = m_medians.find(name);
        return found == m_medians.end() ? nullptr : &found->second;
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            TMedian& median = m_medians[name];
            median.real = run.GetAdjustedRealTime();
            median.cpu = run.GetAdjustedCPUTime();
            for (const auto& [counter, value] : run.counters)
                median.counters[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(reports);
    }

private:
    std::map<std::string, TMedian> m_medians;
};
