// Time from process start to the first paint of the main window, and peak
// memory, for the demo beside an empty Qt window of the same size. Each
// iteration starts a fresh process. Prints the demo/empty ratios at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Figures {
    double seconds = 0;
    double peakKiB = 0;
    int runs = 0;
};
std::map<std::string, Figures> g_figures;

// Runs the probe once; returns seconds to "painted" and the child's peak RSS.
bool RunProbe(const char* mode, double& seconds, long& peakKiB)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* args[] = {const_cast<char*>(STARTUP_PROBE), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, STARTUP_PROBE, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[64] = {};
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    seconds = std::chrono::duration<double>(painted - start).count();
    peakKiB = usage.ru_maxrss;
    return got > 0 && std::strncmp(buffer, "painted", 7) == 0 && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void StartToFirstPaint(benchmark::State& state, const char* mode)
{
    Figures& figures = g_figures[mode];
    for (auto _ : state) {
        double seconds = 0;
        long peak = 0;
        if (!RunProbe(mode, seconds, peak)) {
            state.SkipWithError("the probe did not paint");
            return;
        }
        state.SetIterationTime(seconds);
        figures.seconds += seconds;
        figures.peakKiB += double(peak);
        ++figures.runs;
        state.counters["peak_KiB"] = double(peak);
    }
}

} // namespace

BENCHMARK_CAPTURE(StartToFirstPaint, empty_window, "empty")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, demo_window, "demo")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& empty = g_figures["empty"];
    const Figures& demo = g_figures["demo"];
    if (empty.runs && demo.runs) {
        const double emptyMs = 1000 * empty.seconds / empty.runs;
        const double demoMs = 1000 * demo.seconds / demo.runs;
        const double emptyKiB = empty.peakKiB / empty.runs;
        const double demoKiB = demo.peakKiB / demo.runs;
        std::printf("\nstart to first paint: demo %.1f ms, empty window %.1f ms, ratio %.2f\n", demoMs,
                    emptyMs, demoMs / emptyMs);
        std::printf("peak memory:          demo %.0f KiB, empty window %.0f KiB, ratio %.2f\n",
                    demoKiB, emptyKiB, demoKiB / emptyKiB);
    }
    return 0;
}
