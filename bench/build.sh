#!/usr/bin/env bash
# Configures the benchmark tree (build/bench, Release, benchmarks on, tests off) and builds the
# targets named: what every bench/run_*.sh needs before it measures. With --into, the programs
# built are also copied into that directory, to be measured there: a program started from the file
# the linker wrote ran 4 to 7 per cent slower here than the same program copied with cp, while two
# copies agree within 1 per cent, so every program measured is such a copy. The target `programs`
# stands for every executable of the product, as build/bench/programs.txt lists them.
#   bench/build.sh [--into DIR] target...
set -euo pipefail
cd "$(dirname "$0")/.."
into=""
if [[ "${1:-}" == --into ]]; then
  into="$2"
  shift 2
fi
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
targets=()
for target in "$@"; do
  if [[ $target == programs ]]; then
    mapfile -t programs < <(awk '{print $2}' build/bench/programs.txt)
    ((${#programs[@]})) || { echo "build/bench/programs.txt lists no executable" >&2; exit 1; }
    targets+=("${programs[@]}")
  else
    targets+=("$target")
  fi
done
cmake --build build/bench -j "$(nproc)" --target "${targets[@]}" >/dev/null
if [[ -n "$into" ]]; then
  mkdir -p "$into"
  for target in "${targets[@]}"; do
    for file in "build/bench/$target" "build/bench/bench/$target"; do
      if [[ -f "$file" ]]; then cp "$file" "$into/"; fi
    done
  done
fi
