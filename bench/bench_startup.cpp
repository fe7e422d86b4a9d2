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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRepetitions = 15;

struct Probe {
    const char* name;
    const char* program;
    const char* mode;
};

struct Run {
    double mainToFrameMs = 0;
    double spawnToFrameMs = 0;
    double wholeMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

std::map<std::string, std::vector<Run>> g_runs;

// Runs the probe once. The child writes "painted <microseconds since main>" after
// its first paint and then quits.
bool RunProbe(const Probe& probe, Run& run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    char* args[] = {const_cast<char*>(probe.program), const_cast<char*>(probe.mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.program, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto painted = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto exited = std::chrono::steady_clock::now();

    long long us = -1;
    if (std::sscanf(line.c_str(), "painted %lld", &us) != 1 || us < 0)
        return false;
    run.mainToFrameMs = double(us) / 1000.0;
    run.spawnToFrameMs = std::chrono::duration<double, std::milli>(painted - start).count();
    run.wholeMs = std::chrono::duration<double, std::milli>(exited - start).count();
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Startup(benchmark::State& state, Probe probe)
{
    for (auto _ : state) {
        Run run;
        if (!RunProbe(probe, run)) {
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

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianOf(const std::string& name, double Run::*field)
{
    std::vector<double> values;
    for (const Run& run : g_runs[name])
        values.push_back(run.*field);
    return Median(values);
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

ZKV_STARTUP_BENCHMARK(demo, STARTUP_PROBE, "demo");
ZKV_STARTUP_BENCHMARK(empty, STARTUP_PROBE, "empty");
ZKV_STARTUP_BENCHMARK(stock200, STOCK_PROBE, "stock200");
ZKV_STARTUP_BENCHMARK(stock_empty, STOCK_PROBE, "empty");

int main(int argc, char** argv)
{
    // The children run on the offscreen platform whatever the caller's session is.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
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
    PrintRatio("whole process, the pack loaded or not", "empty", "stock_empty", &Run::wholeMs);
    return 0;
}
