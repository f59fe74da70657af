#!/usr/bin/env bash
# ParseNumber against strtold on a 255-character line and on short ones (Google Benchmark, 30
# repetitions interleaved at random); the last table holds the ratios of the medians.
#   bench/run_parse.sh [Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
bench/build.sh parse_bench
"$build/bench/parse_bench" "$@"
