#!/usr/bin/env bash
# Configures the benchmark tree (build/bench, Release, benchmarks on, tests off) and builds the
# targets named: what every bench/run_*.sh needs before it measures.
#   bench/build.sh target...
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/bench -j "$(nproc)" --target "$@" >/dev/null
