// Runs a start-up probe (startup_probe or stock_probe) as a fresh process and
// reads what it reports: the wall figures, processor time and peak memory of one
// run, or the instructions it executes up to its first frame under valgrind's
// callgrind. Shared by bench_startup and the start-up guard of the test run.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace proberun {

struct Run {
    double mainToFrameMs = 0;
    double spawnToFrameMs = 0;
    double wholeMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// Spawns argv[0] with the given arguments, its standard output on a pipe and
// its standard error on errFd (or left alone when errFd is -1).
// The demo's folder lists read the current folder at start: probes run in an
// empty folder of their own, so that the figures do not depend on where the
// caller stands. Returns false when no folder could be made.
inline bool EnterEmptyFolder()
{
    static char path[] = "/tmp/zkv-probe-XXXXXX";
    if (!mkdtemp(path))
        return false;
    std::atexit([] {
        if (chdir("/") == 0)
            rmdir(path);
    });
    return chdir(path) == 0;
}

// The median of a few figures (the mean of the middle two for an even count).
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline pid_t Spawn(const std::vector<std::string>& argv, int& outFd, int errFd = -1)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (errFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    outFd = pipeFds[0];
    return pid;
}

inline std::string ReadLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// One run of the probe. The child writes "painted <microseconds since main>"
// after its first paint and then quits.
inline bool RunProbe(const char* program, const char* mode, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    int outFd = -1;
    const pid_t pid = Spawn({program, mode}, outFd);
    if (pid < 0)
        return false;
    const std::string line = ReadLine(outFd);
    const auto painted = std::chrono::steady_clock::now();
    close(outFd);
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

// Instructions the probe executes from the start of the process to its first
// frame, counted by callgrind (which does not move with the machine's load).
// The probe ends itself at once after that frame (ZKV_PROBE_EXIT_AT_FRAME), so
// teardown is not counted. Returns -1 when valgrind is missing or the run fails.
inline long long CallgrindInstructions(const char* program, const char* mode)
{
    char errPath[] = "/tmp/zkv-callgrind-XXXXXX";
    const int errFd = mkstemp(errPath);
    if (errFd < 0)
        return -1;
    unlink(errPath);
    setenv("ZKV_PROBE_EXIT_AT_FRAME", "1", 1);
    int outFd = -1;
    const pid_t pid =
        Spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program, mode},
              outFd, errFd);
    unsetenv("ZKV_PROBE_EXIT_AT_FRAME");
    long long collected = -1;
    if (pid >= 0) {
        const std::string line = ReadLine(outFd);
        close(outFd);
        int status = 0;
        waitpid(pid, &status, 0);
        std::string log;
        char buffer[4096];
        lseek(errFd, 0, SEEK_SET);
        for (ssize_t n; (n = read(errFd, buffer, sizeof buffer)) > 0;)
            log.append(buffer, size_t(n));
        const size_t at = log.find("Collected : ");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && line.rfind("painted ", 0) == 0 &&
            at != std::string::npos)
            collected = std::atoll(log.c_str() + at + std::strlen("Collected : "));
    }
    close(errFd);
    return collected;
}

} // namespace proberun
