// Google Benchmark runs all repetitions of one benchmark before the next, so a
// slow spell of a shared machine can fall on one side of a comparison only. The
// benchmarks here interleave the repetitions at random instead, unless the caller
// says otherwise on the command line.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// Initialize with random interleaving on by default; false if an argument was not
// understood (already reported).
inline bool InitializeInterleaved(int argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        chosen |= std::strncmp(argv[i], "--benchmark_enable_random_interleaving",
                               std::strlen("--benchmark_enable_random_interleaving")) == 0;
    if (!chosen)
        args.push_back(interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}
