#!/usr/bin/env bash
# Per-run latency of the checker on a typical test (answer 12.5004, output 12.5) against the floor
# (bench/floor.c, linked as the checker is), interleaved in one run, medians over many rounds:
#   1. with a result file, as judging systems run it, with the checker and the floor linked to
#      the C library at run time beside them, and a second copy of the floor: how far apart two
#      runs of the same program come out;
#   2. on the console under a pseudo-terminal (colours and the code page conversion);
#   3. on the console without a terminal (the report goes to standard error).
# Every run has LC_ALL=C.UTF-8 and TERM=xterm.
#   bench/run_latency.sh [rounds]      (default 2001)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-2001}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker_dynamic floor floor_dynamic latency
: >"$dir/input.txt"
printf '12.5\n' >"$dir/output.txt"
printf '12.5004\n' >"$dir/answer.txt"
cp "$bin/floor" "$bin/floor_again"
files="$dir/input.txt,$dir/output.txt,$dir/answer.txt"
latency="$bin/latency"

echo "== with a result file; on the console: tty, a pseudo-terminal, and stderr, standard error"
LC_ALL=C.UTF-8 TERM=xterm "$latency" --rounds "$rounds" "floor=$bin/floor,$files,$dir/r0" \
  "checker=$bin/checker,$files,$dir/r1" \
  "floor_dynamic=$bin/floor_dynamic,$files,$dir/r2" \
  "checker_dynamic=$bin/checker_dynamic,$files,$dir/r3" \
  "floor_again=$bin/floor_again,$files,$dir/r4" \
  --terminal "floor-tty=$bin/floor,$files" \
  --terminal --baseline floor-tty "checker-tty=$bin/checker,$files" \
  "floor-stderr=$bin/floor,$files" \
  --baseline floor-stderr "checker-stderr=$bin/checker,$files"
grep -q 'Result Number = 0' "$dir/r1" || {
  echo "the checker did not accept the output" >&2
  exit 1
}
