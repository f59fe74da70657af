#!/usr/bin/env bash
# The scan of trailing blanks: an accepted output "12.5" followed by 1 GiB of blanks and line ends
# (made once in a temporary directory, read once into the page cache, removed at the end). Wall
# time, interleaved in one run, medians: the checker against the floor (bench/floor.c, which tests
# every byte) and against floor_read (read(2) alone, no byte looked at); checker-package with the
# output on standard input, redirected from the file and fed through a pipe, each against the
# floor reading it the same way (floor_read too for the pipe). Then the peak memory of each, on
# that file and on one of 1 MiB, from /usr/bin/time -v.
#   bench/run_scan.sh [rounds] [MiB]      (default 31 rounds of 1024 MiB)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-31}"
mebibytes="${2:-1024}"
command -v /usr/bin/time >/dev/null || {
  echo "needs /usr/bin/time (Debian's package time)" >&2
  exit 1
}
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-package floor floor_read latency
# One MiB of blanks, tabs, CR and LF, repeated.
python3 - "$dir" "$mebibytes" <<'PY'
import sys
directory, mebibytes = sys.argv[1], int(sys.argv[2])
block = (b" " * 60 + b"\t \r\n") * (1 << 14)
for name, count in (("output.txt", mebibytes), ("small.txt", 1)):
    with open(f"{directory}/{name}", "wb") as f:
        f.write(b"12.5\n")
        for _ in range(count):
            f.write(block)
PY
in="$dir/input.txt" out="$dir/output.txt" ans="$dir/answer.txt"
: >"$in"
printf '12.5004\n' >"$ans"
mkdir "$dir/feedback0" "$dir/feedback1" "$dir/feedback2" "$dir/feedback3"
cat "$out" >/dev/null
files="$in,$out,$ans"
floor="$bin/floor" floor_read="$bin/floor_read" package="$bin/checker-package"

echo "== wall time, output of $mebibytes MiB and 5 bytes"
"$bin/latency" --rounds "$rounds" "floor=$floor,$files,$dir/r0" \
  "floor_read=$floor_read,$files,$dir/r1" "checker=$bin/checker,$files,$dir/r2" \
  --stdin "$out" "floor-package<file=$floor,--package,$in,-,$ans,$dir/feedback0" \
  --stdin "$out" --baseline "floor-package<file" "checker-package<file=$package,$in,$ans,$dir/feedback1" \
  --pipe "$out" "floor-package|pipe=$floor,--package,$in,-,$ans,$dir/feedback2" \
  --pipe "$out" --baseline "floor-package|pipe" \
  "floor_read-package|pipe=$floor_read,--package,$in,-,$ans,$dir/feedback2" \
  --pipe "$out" --baseline "floor-package|pipe" "checker-package|pipe=$package,$in,$ans,$dir/feedback3"
grep -q 'Result Number = 0' "$dir/r2" && grep -q '^ok: ' "$dir/feedback1/judgemessage.txt" &&
  grep -q '^ok: ' "$dir/feedback3/judgemessage.txt" || {
  echo "the checker did not accept the output" >&2
  exit 1
}

# The maximum resident set size of one run, in KiB; the output is $output, given as the command's
# arguments say ("-": on standard input, from the file or, with pipe=1, through cat).
peak() {
  local how="$1"
  shift
  local report
  case "$how" in
    file) report="$(/usr/bin/time -v "$@" 2>&1 >/dev/null)" ;;
    stdin) report="$(/usr/bin/time -v "$@" <"$output" 2>&1 >/dev/null)" ;;
    pipe) report="$(cat "$output" | /usr/bin/time -v "$@" 2>&1 >/dev/null)" ;;
  esac
  sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$report"
}

echo
echo "== peak memory (maximum resident set size, KiB)"
printf '%-24s %12s %12s\n' program "$mebibytes MiB" "1 MiB"
measure() {
  local name="$1"
  shift
  local sizes=()
  for output in "$out" "$dir/small.txt"; do
    local arguments=("${@//OUTPUT/$output}")
    sizes+=("$(peak "${arguments[@]}")")
  done
  printf '%-24s %12s %12s\n' "$name" "${sizes[@]}"
}
measure floor file "$floor" "$in" OUTPUT "$ans" "$dir/r"
measure floor_read file "$floor_read" "$in" OUTPUT "$ans" "$dir/r"
measure checker file "$bin/checker" "$in" OUTPUT "$ans" "$dir/r"
measure "floor-package<file" stdin "$floor" --package "$in" - "$ans" "$dir/feedback0"
measure "checker-package<file" stdin "$package" "$in" "$ans" "$dir/feedback1"
measure "floor-package|pipe" pipe "$floor" --package "$in" - "$ans" "$dir/feedback0"
measure "checker-package|pipe" pipe "$package" "$in" "$ans" "$dir/feedback1"
