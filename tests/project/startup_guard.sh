#!/usr/bin/env bash
# The start-up guard: builds the library and the two start-up probes in Release
# (nothing else) beside the test build, then has startup_guard compare the demo's
# start-up with 200 stock Qt controls under callgrind. Usage:
#   startup_guard.sh <source dir> <build dir for the Release probes>
set -euo pipefail
src=$1
build=$2
if ! command -v valgrind >/dev/null; then
    echo "startup guard: valgrind is not installed (tools/setup-debian.sh installs it)"
    exit 1
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZKV_BUILD_TESTS=OFF \
    -DZKV_BUILD_BENCHMARKS=ON -DZKV_SANITIZE=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target startup_guard >/dev/null
"$build/bench/startup_guard"
