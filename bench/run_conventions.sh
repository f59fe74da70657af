#!/usr/bin/env bash
# Each executable called the way its judging system calls it, on a typical test (answer 12.5004,
# output 12.5), against the floor (bench/floor.c) handing the verdict over the same way: the
# result file; judgemessage.txt, standard error and the output on standard input; the report
# file and standard error; the score on standard output; standard error alone. All ten
# interleaved in one run, each executable's ratios against its own floor. Then the 1 GiB blank
# tail, through checker-package from a file and from a pipe among the rest (bench/run_scan.sh).
#   bench/run_conventions.sh [rounds] [tail rounds] [MiB]    (default 2001, 31, 1024)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-2001}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-package checker-testlib checker-cms checker-ejudge \
  floor latency
in="$dir/input.txt" out="$dir/output.txt" ans="$dir/answer.txt"
: >"$in"
printf '12.5\n' >"$out"
printf '12.5004\n' >"$ans"
mkdir "$dir/feedback0" "$dir/feedback1"
floor="$bin/floor"

echo "== each convention on a typical test"
"$bin/latency" --rounds "$rounds" \
  "floor=$floor,$in,$out,$ans,$dir/r0" \
  "checker=$bin/checker,$in,$out,$ans,$dir/r1" \
  --stdin "$out" "floor-package=$floor,--package,$in,-,$ans,$dir/feedback0" \
  --stdin "$out" --baseline floor-package \
  "checker-package=$bin/checker-package,$in,$ans,$dir/feedback1" \
  "floor-testlib=$floor,--testlib,$in,$out,$ans,$dir/t0" \
  --baseline floor-testlib "checker-testlib=$bin/checker-testlib,$in,$out,$ans,$dir/t1" \
  "floor-cms=$floor,--cms,$in,$out,$ans" \
  --baseline floor-cms "checker-cms=$bin/checker-cms,$in,$ans,$out" \
  "floor-ejudge=$floor,--ejudge,$in,$out,$ans" \
  --baseline floor-ejudge "checker-ejudge=$bin/checker-ejudge,$in,$out,$ans"
grep -q 'Result Number = 0' "$dir/r1" && grep -qx ok "$dir/feedback1/judgemessage.txt" &&
  grep -qx ok "$dir/t1" || {
  echo "an executable did not accept the output" >&2
  exit 1
}
echo
bench/run_scan.sh "${2:-31}" "${3:-1024}"
