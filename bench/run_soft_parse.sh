#!/usr/bin/env bash
# ParseNumber on the software extended type against the same parser on the x87 (Google Benchmark,
# 30 repetitions interleaved at random); the last table holds the ratios software / x87.
#   bench/run_soft_parse.sh [Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
bench/build.sh soft_parse_bench
if (($# == 0)); then
  set -- --benchmark_repetitions=30 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
fi
"$build/bench/soft_parse_bench" "$@"
