#!/usr/bin/env bash
# checker-report's peak memory (maximum resident set size, by /usr/bin/time -v) on a set of three
# small tests, then on the same set with one file made 1 GiB: an answer whose first line is
# followed by 1 GiB of blank lines (every byte read), an answer that is one 1 GiB line, and an
# output of the number followed by 1 GiB of blanks. Prints each run's peak and its excess over the
# small set's run.
#   bench/run_report_memory.sh [MiB]    (default 1024)
set -euo pipefail
cd "$(dirname "$0")/.."
mib="${1:-1024}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker-report
report="$bin/checker-report"

peak() {  # the maximum resident set size of a run, in KiB
  { /usr/bin/time -v "$report" --json "$@" 2>&1 >/dev/null || true; } |
    awk '/Maximum resident/ {print $NF}'
}
small_set() {
  rm -rf "$dir/set" "$dir/out"
  mkdir -p "$dir/set" "$dir/out"
  for n in 1 2 3; do
    : >"$dir/set/$n.in"
    printf '%d.125\n' "$n" >"$dir/set/$n.ans"
    printf '%d.125\n' "$n" >"$dir/out/$n.out"
  done
}
fill() {  # $mib MiB of the line $1 (Python's escapes allowed) over and over
  python3 -c 'import sys
line, block = sys.argv[1].encode().decode("unicode_escape").encode(), 1 << 20
for _ in range(int(sys.argv[2])): sys.stdout.buffer.write((line * (block // len(line) + 1))[:block])
' "$1" "$mib"
}

small_set
base=$(peak "$dir/set" "$dir/out")
printf '%-44s %8d KiB\n' "small set" "$base"
show() {
  local kib
  kib=$(peak "$dir/set" "$dir/out")
  printf '%-44s %8d KiB  (+%d KiB)\n' "$1" "$kib" "$((kib - base))"
}
{ printf '1.125\n'; fill '                                                               \n'; } >"$dir/set/1.ans"
show "answer: a line, then $mib MiB of blank lines"
small_set
fill 7777777777777777 >"$dir/set/1.ans"
show "answer: one line of $mib MiB"
small_set
{ printf '1.125\n'; fill '                                                               \n'; } >"$dir/out/1.out"
show "output: a line, then $mib MiB of blank lines"
