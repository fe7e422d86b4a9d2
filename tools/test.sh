#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (the end-to-end one under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
# A compiler cache, where set up, makes a rebuild on the same machine cheap, from
# any checkout: paths are taken relative to it.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZKV_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build build-tests -j2
cd build-tests
ctest -j2 --output-on-failure --timeout 600
# CTest shows a passing test's output only on failure: the start-up figures
# are worth seeing on every run.
grep -h -A1 "^instructions to first frame" Testing/Temporary/LastTest*.log || true
