#!/usr/bin/env bash
# Sets up, builds and starts the demo. Without a display it says so and tells
# how to get pictures of every page instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZKV_BUILD_TESTS=OFF -DZKV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j2 --target DemoZKVCtrl ZKVScreenshots
exec build/Unit1D/DemoZKVCtrl
