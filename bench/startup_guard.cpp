// The start-up guard of the test run: the demo may start with at most a set
// share more instructions and peak memory than a stock Qt window of 200
// controls. Instructions are callgrind's count up to the first frame, which the
// machine's load does not move; peak memory is the median of a few runs.
// Prints both figures on every run; exits 1 when either limit is passed.
#include "probe_run.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The demo may need no more instructions than the stock window, and at most 5%
// more peak memory (the classic look's own font face is about 1% of it). It
// stands at about 0.97 and 1.04.
constexpr double kInstructionLimit = 1.00;
constexpr double kPeakMemoryLimit = 1.05;
constexpr int kMemoryRuns = 5;

double MedianPeakMiB(const char* program, const char* mode)
{
    std::vector<double> peaks;
    for (int i = 0; i < kMemoryRuns; ++i) {
        proberun::Run run;
        if (proberun::RunProbe(program, mode, run))
            peaks.push_back(run.peakMiB);
    }
    return peaks.empty() ? -1 : proberun::Median(peaks);
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    proberun::EnterEmptyFolder();
    const long long demo = proberun::CallgrindInstructions(STARTUP_PROBE, "demo");
    const long long stock = proberun::CallgrindInstructions(STOCK_PROBE, "stock200");
    if (demo < 0 || stock < 0) {
        std::printf("startup guard: callgrind could not count a probe (is valgrind installed?)\n");
        return 1;
    }
    const double demoPeak = MedianPeakMiB(STARTUP_PROBE, "demo");
    const double stockPeak = MedianPeakMiB(STOCK_PROBE, "stock200");
    if (demoPeak <= 0 || stockPeak <= 0) {
        std::printf("startup guard: a probe did not paint or did not exit cleanly\n");
        return 1;
    }
    const double instructionRatio = double(demo) / double(stock);
    const double peakRatio = demoPeak / stockPeak;
    std::printf("instructions to first frame: demo %.1f M, 200 stock controls %.1f M, ratio %.3f "
                "(limit %.3f)\n",
                double(demo) / 1e6, double(stock) / 1e6, instructionRatio, kInstructionLimit);
    std::printf(
        "peak memory: demo %.1f MiB, 200 stock controls %.1f MiB, ratio %.3f (limit %.3f)\n",
        demoPeak, stockPeak, peakRatio, kPeakMemoryLimit);
    bool ok = true;
    if (instructionRatio > kInstructionLimit) {
        std::printf("startup guard: the demo needs more than %.0f%% more instructions to start "
                    "than 200 stock Qt controls\n",
                    (kInstructionLimit - 1) * 100);
        ok = false;
    }
    if (peakRatio > kPeakMemoryLimit) {
        std::printf("startup guard: the demo's peak memory is more than %.0f%% above 200 stock Qt "
                    "controls\n",
                    (kPeakMemoryLimit - 1) * 100);
        ok = false;
    }
    return ok ? 0 : 1;
}
