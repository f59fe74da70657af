#!/usr/bin/env bash
# ParseNumber against strtold on a 255-character line and on short ones (Google Benchmark, 30
# repetitions interleaved at random); the last table holds the ratios of the medians.
#   bench/run_parse.sh [Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target parse_bench >/dev/null
"$build/bench/parse_bench" "$@"
