#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (the end-to-end one under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZKV_SANITIZE=ON >/dev/null
cmake --build build-tests -j2
cd build-tests
ctest --output-on-failure --timeout 600
