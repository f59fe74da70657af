#!/usr/bin/env bash
# The scan of trailing blanks: an accepted output "12.5" and a line end followed by 1 GiB of one
# shape of blanks, each made in turn in a temporary directory, read once into the page cache and
# removed after its run: spaces with no line end, line ends only, CR LF, and blanks, tabs, CR and
# LF mixed (a line end every 64 bytes). For each shape, wall time, interleaved in one run,
# medians: the checker against the floor that tests 16 bytes at a time (floor16, bench/floor.c
# built with FLOOR_VECTOR) and beside floor_read (read(2) alone, no byte looked at);
# checker-package with the output on standard input, redirected from the file and fed through a
# pipe, each against floor16 reading it the same way. Then the peak memory of each, on the mixed
# file and on one of 1 MiB, from /usr/bin/time -v.
#   bench/run_scan.sh [rounds] [MiB]      (default 21 rounds of 1024 MiB for each shape)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-21}"
mebibytes="${2:-1024}"
command -v /usr/bin/time >/dev/null || {
  echo "needs /usr/bin/time (Debian's package time)" >&2
  exit 1
}
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-package floor16 floor_read latency
in="$dir/input.txt" out="$dir/output.txt" ans="$dir/answer.txt"
: >"$in"
printf '12.5004\n' >"$ans"
mkdir "$dir/feedback0" "$dir/feedback1" "$dir/feedback2" "$dir/feedback3"
files="$in,$out,$ans"
floor="$bin/floor16" floor_read="$bin/floor_read" package="$bin/checker-package"

# Writes "12.5", a line end and $3 MiB of the shape $1 into the file $2.
make_output() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
shape, name, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
unit = {"spaces": b" ", "line-ends": b"\n", "crlf": b"\r\n", "mixed": b" " * 60 + b"\t \r\n"}[shape]
block = unit * ((1 << 20) // len(unit))
with open(name, "wb") as f:
    f.write(b"12.5\n")
    for _ in range(count):
        f.write(block)
PY
}

for shape in spaces line-ends crlf mixed; do
  make_output "$shape" "$out" "$mebibytes"
  cat "$out" >/dev/null
  rm -f "$dir/r2" "$dir/feedback1/judgemessage.txt" "$dir/feedback3/judgemessage.txt"
  echo "== wall time, $shape: output of $mebibytes MiB and 5 bytes"
  "$bin/latency" --rounds "$rounds" "floor16=$floor,$files,$dir/r0" \
    "floor_read=$floor_read,$files,$dir/r1" "checker=$bin/checker,$files,$dir/r2" \
    --stdin "$out" "floor16-package<file=$floor,--package,$in,-,$ans,$dir/feedback0" \
    --stdin "$out" --baseline "floor16-package<file" \
    "checker-package<file=$package,$in,$ans,$dir/feedback1" \
    --pipe "$out" "floor16-package|pipe=$floor,--package,$in,-,$ans,$dir/feedback2" \
    --pipe "$out" --baseline "floor16-package|pipe" \
    "checker-package|pipe=$package,$in,$ans,$dir/feedback3"
  grep -q 'Result Number = 0' "$dir/r2" && grep -q '^ok: ' "$dir/feedback1/judgemessage.txt" &&
    grep -q '^ok: ' "$dir/feedback3/judgemessage.txt" || {
    echo "the checker did not accept the output" >&2
    exit 1
  }
  echo
done
make_output mixed "$dir/small.txt" 1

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
measure floor16 file "$floor" "$in" OUTPUT "$ans" "$dir/r"
measure floor_read file "$floor_read" "$in" OUTPUT "$ans" "$dir/r"
measure checker file "$bin/checker" "$in" OUTPUT "$ans" "$dir/r"
measure "floor16-package<file" stdin "$floor" --package "$in" - "$ans" "$dir/feedback0"
measure "checker-package<file" stdin "$package" "$in" "$ans" "$dir/feedback1"
measure "floor16-package|pipe" pipe "$floor" --package "$in" - "$ans" "$dir/feedback0"
measure "checker-package|pipe" pipe "$package" "$in" "$ans" "$dir/feedback1"
