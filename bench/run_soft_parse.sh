#!/usr/bin/env bash
# ParseNumber on the software extended type against the same parser on the x87 (Google Benchmark,
# 30 repetitions interleaved at random); the last table holds the ratios software / x87.
#   bench/run_soft_parse.sh [Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target soft_parse_bench >/dev/null
if (($# == 0)); then
  set -- --benchmark_repetitions=30 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
fi
"$build/bench/soft_parse_bench" "$@"
