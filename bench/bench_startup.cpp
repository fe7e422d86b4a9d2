// Start-up of the demo beside stock Qt windows, each run a fresh process on Qt's
// offscreen platform:
//   demo         the demo window (startup_probe demo)
//   empty        an empty QWidget of the demo's size, in the same program as the
//                demo, so with the pack's library loaded (startup_probe empty)
//   stock200     10 tab pages x 20 stock Qt controls, in a program that does not
//                link the pack (stock_probe stock200)
//   stock_empty  the empty window in that program (stock_probe empty)
// For each: main() to first frame (reported by the child), spawn to first frame
// and spawn to exit (seen by this process), and the child's processor time (user +
// system, which another job on the same core does not inflate) and peak resident
// memory.
// Repetitions are interleaved at random so that a slow spell of the machine does
// not fall on one window only. Prints medians and their ratios at the end.
#include "interleave.h"
#include "probe_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 15;

struct Probe {
    const char* name;
    const char* program;
    const char* mode;
};

using proberun::Run;

std::map<std::string, std::vector<Run>> g_runs;

void Startup(benchmark::State& state, Probe probe)
{
    for (auto _ : state) {
        Run run;
        if (!proberun::RunProbe(probe.program, probe.mode, run)) {
            state.SkipWithError("the probe did not paint or did not exit cleanly");
            return;
        }
        state.SetIterationTime(run.mainToFrameMs / 1000.0);
        state.counters["spawn_to_frame_ms"] = run.spawnToFrameMs;
        state.counters["whole_process_ms"] = run.wholeMs;
        state.counters["cpu_ms"] = run.cpuMs;
        state.counters["peak_MiB"] = run.peakMiB;
        g_runs[probe.name].push_back(run);
    }
}

double MedianOf(const std::string& name, double Run::*field)
{
    std::vector<double> values;
    for (const Run& run : g_runs[name])
        values.push_back(run.*field);
    return proberun::Median(values);
}

void PrintRatio(const char* what, const char* a, const char* b, double Run::*field)
{
    const double x = MedianOf(a, field);
    const double y = MedianOf(b, field);
    if (x > 0 && y > 0)
        std::printf("  %-38s %-6s / %-11s %6.2f\n", what, a, b, x / y);
}

} // namespace

// The manual time is main() to first frame; the counters carry the other figures.
#define ZKV_STARTUP_BENCHMARK(name, program, mode)                                                 \
    BENCHMARK_CAPTURE(Startup, name, Probe{#name, program, mode})                                  \
        ->UseManualTime()                                                                          \
        ->Iterations(1)                                                                            \
        ->Repetitions(kRepetitions)                                                                \
        ->ReportAggregatesOnly(true)                                                               \
        ->Unit(benchmark::kMillisecond)

const Probe kProbes[] = {{"demo", STARTUP_PROBE, "demo"},
                         {"empty", STARTUP_PROBE, "empty"},
                         {"stock200", STOCK_PROBE, "stock200"},
                         {"stock_empty", STOCK_PROBE, "empty"}};

ZKV_STARTUP_BENCHMARK(demo, STARTUP_PROBE, "demo");
ZKV_STARTUP_BENCHMARK(empty, STARTUP_PROBE, "empty");
ZKV_STARTUP_BENCHMARK(stock200, STOCK_PROBE, "stock200");
ZKV_STARTUP_BENCHMARK(stock_empty, STOCK_PROBE, "empty");

int main(int argc, char** argv)
{
    // The children run on the offscreen platform whatever the caller's session is.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    proberun::EnterEmptyFolder();
    if (!InitializeInterleaved(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmedians of %d fresh processes each (offscreen platform):\n", kRepetitions);
    std::printf("  %-12s %14s %15s %14s %12s %10s\n", "window", "main->frame ms", "spawn->frame ms",
                "whole proc ms", "proc cpu ms", "peak MiB");
    for (const char* name : {"demo", "empty", "stock200", "stock_empty"})
        if (!g_runs[name].empty())
            std::printf("  %-12s %14.1f %15.1f %14.1f %12.1f %10.1f\n", name,
                        MedianOf(name, &Run::mainToFrameMs), MedianOf(name, &Run::spawnToFrameMs),
                        MedianOf(name, &Run::wholeMs), MedianOf(name, &Run::cpuMs),
                        MedianOf(name, &Run::peakMiB));
    std::printf("\nratios of medians:\n");
    PrintRatio("main() to first frame", "demo", "stock200", &Run::mainToFrameMs);
    PrintRatio("whole process (spawn to exit)", "demo", "empty", &Run::wholeMs);
    PrintRatio("peak resident memory", "demo", "stock200", &Run::peakMiB);
    PrintRatio("whole process (spawn to exit)", "demo", "stock200", &Run::wholeMs);
    PrintRatio("processor time of the process", "demo", "empty", &Run::cpuMs);
    PrintRatio("processor time of the process", "demo", "stock200", &Run::cpuMs);
    PrintRatio("peak resident memory", "demo", "empty", &Run::peakMiB);
    PrintRatio("whole process (spawn to exit)", "demo", "stock_empty", &Run::wholeMs);
    PrintRatio("whole process, the pack loaded or not", "empty", "stock_empty", &Run::wholeMs);

    // Instruction counts do not move with the machine's load: one run each.
    std::printf("\ninstructions from exec to the first frame (callgrind, one run each):\n");
    std::map<std::string, long long> counts;
    for (const Probe& probe : kProbes) {
        counts[probe.name] = proberun::CallgrindInstructions(probe.program, probe.mode);
        if (counts[probe.name] < 0)
            std::printf("  %-12s (valgrind is missing or the run failed)\n", probe.name);
        else
            std::printf("  %-12s %14.1f M\n", probe.name, double(counts[probe.name]) / 1e6);
    }
    auto ratio = [&](const char* a, const char* b) {
        if (counts[a] > 0 && counts[b] > 0)
            std::printf("  %-38s %-6s / %-11s %6.2f\n", "instructions to first frame", a, b,
                        double(counts[a]) / double(counts[b]));
    };
    std::printf("\nratios of instruction counts:\n");
    ratio("demo", "stock200");
    ratio("demo", "empty");
    ratio("empty", "stock_empty");
    return 0;
}
