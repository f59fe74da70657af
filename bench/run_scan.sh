#!/usr/bin/env bash
# The scan of trailing blanks: an accepted output "12.5" and a line end followed by 1 GiB of one
# shape of blanks, each made in turn in a temporary directory, read once into the page cache and
# removed after its run: spaces with no line end, line ends only, CR LF, and blanks, tabs, CR and
# LF mixed (a line end every 64 bytes); then the mixed shape followed by "x", more output, whose
# place the checker must give. For each shape, wall time, interleaved in one run, medians: the
# checker against the floor that tests 64 bytes a branch (floor64, bench/floor.c built with
# FLOOR_VECTOR and FLOOR_BLOCK64), beside floor16 (16 bytes a branch) and floor_read (read(2)
# alone, no byte looked at); checker-package with the output on standard input, redirected from
# the file and fed through a pipe, each against floor64 reading it the same way. Then the peak
# memory of each, on the mixed file, on one of 1 MiB and on the mixed file followed by "x", from
# /usr/bin/time -v. A pipe's time comes in modes, as the writer and the reader meet on the
# machine's processors, so the pipe's commands are measured once more with everything on one
# processor (taskset), where it is steady. With BEFORE=DIR, a folder holding checker and checker-package from another
# build (the commit before a change, say), each is measured beside its namesake, against the same
# floor.
#   bench/run_scan.sh [rounds] [MiB]      (default 21 rounds of 1024 MiB for each shape)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-21}"
mebibytes="${2:-1024}"
command -v /usr/bin/time >/dev/null || {
  echo "needs /usr/bin/time (Debian's package time)" >&2
  exit 1
}
command -v taskset >/dev/null || {
  echo "needs taskset (Debian's package util-linux)" >&2
  exit 1
}
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-package floor64 floor16 floor_read latency
in="$dir/input.txt" out="$dir/output.txt" ans="$dir/answer.txt"
: >"$in"
printf '12.5004\n' >"$ans"
for i in 0 1 2 3 4 5 6 7 8; do mkdir "$dir/feedback$i"; done
processor="$(($(nproc) - 1))"
files="$in,$out,$ans"
floor="$bin/floor64" floor16="$bin/floor16" floor_read="$bin/floor_read"
package="$bin/checker-package"

# Writes "12.5", a line end and $3 MiB of the shape $1 into the file $2.
make_output() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
shape, name, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
mixed = b" " * 60 + b"\t \r\n"
unit = {"spaces": b" ", "line-ends": b"\n", "crlf": b"\r\n", "mixed": mixed, "more": mixed}[shape]
block = unit * ((1 << 20) // len(unit))
with open(name, "wb") as f:
    f.write(b"12.5\n")
    for _ in range(count):
        f.write(block)
    if shape == "more":
        f.write(b"x")
PY
}

for shape in spaces line-ends crlf mixed more; do
  make_output "$shape" "$out" "$mebibytes"
  cat "$out" >/dev/null
  rm -f "$dir"/r[2-9] "$dir"/feedback*/judgemessage.txt
  echo "== wall time, $shape: output of $mebibytes MiB and $([[ $shape == more ]] && echo 6 || echo 5) bytes"
  commands=("floor64=$floor,$files,$dir/r0" "floor16=$floor16,$files,$dir/r1"
    "floor_read=$floor_read,$files,$dir/r1" "checker=$bin/checker,$files,$dir/r2")
  checked=("$dir/r2")
  if [[ -n "${BEFORE:-}" ]]; then
    commands+=(--baseline floor64 "checker-before=$BEFORE/checker,$files,$dir/r3")
    checked+=("$dir/r3")
  fi
  for how in "<file" "|pipe"; do
    [[ $how == "<file" ]] && feed=(--stdin "$out") || feed=(--pipe "$out")
    [[ $how == "<file" ]] && i=0 || i=3
    commands+=("${feed[@]}" "floor64-package$how=$floor,--package,$in,-,$ans,$dir/feedback$i"
      "${feed[@]}" --baseline "floor64-package$how"
      "checker-package$how=$package,$in,$ans,$dir/feedback$((i + 1))")
    checked+=("$dir/feedback$((i + 1))/judgemessage.txt")
    if [[ -n "${BEFORE:-}" ]]; then
      commands+=("${feed[@]}" --baseline "floor64-package$how"
        "checker-package-before$how=$BEFORE/checker-package,$in,$ans,$dir/feedback$((i + 2))")
      checked+=("$dir/feedback$((i + 2))/judgemessage.txt")
    fi
  done
  "$bin/latency" --rounds "$rounds" "${commands[@]}"
  echo "-- the pipe, everything on processor $processor"
  pinned=(--pipe "$out" "floor64-package|pipe=$floor,--package,$in,-,$ans,$dir/feedback6"
    --pipe "$out" --baseline "floor64-package|pipe"
    "checker-package|pipe=$package,$in,$ans,$dir/feedback7")
  checked+=("$dir/feedback7/judgemessage.txt")
  if [[ -n "${BEFORE:-}" ]]; then
    pinned+=(--pipe "$out" --baseline "floor64-package|pipe"
      "checker-package-before|pipe=$BEFORE/checker-package,$in,$ans,$dir/feedback8")
    checked+=("$dir/feedback8/judgemessage.txt")
  fi
  taskset -c "$processor" "$bin/latency" --rounds "$rounds" "${pinned[@]}"
  # Every checker accepted the output, or gave the place of the "x" after it.
  line=$((mebibytes * 16384 + 2))
  for file in "${checked[@]}"; do
    if [[ $shape == more ]]; then
      grep -q -e 'Result Number = 2' -e "^presentation error: more output .* on line $line, column 1\$" \
        "$file"
    else
      grep -q -e 'Result Number = 0' -e '^ok: ' "$file"
    fi || {
      echo "$file: not the verdict expected:" >&2
      cat "$file" >&2
      exit 1
    }
  done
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
# Each program's figures on the output as it stands ($out, the last shape's: the mixed one and
# "x") are kept until the "x" is cut off and the rest measured.
declare -A moreSizes
measure() {
  local name="$1"
  shift
  if [[ -z "${moreSizes[$name]:-}" ]]; then
    local arguments=("${@//OUTPUT/$out}")
    moreSizes[$name]="$(output="$out" peak "${arguments[@]}")"
    return
  fi
  local sizes=()
  for output in "$out" "$dir/small.txt"; do
    local arguments=("${@//OUTPUT/$output}")
    sizes+=("$(peak "${arguments[@]}")")
  done
  printf '%-24s %12s %12s %12s\n' "$name" "${sizes[@]}" "${moreSizes[$name]}"
}
measure_all() {
  measure floor64 file "$floor" "$in" OUTPUT "$ans" "$dir/r"
  measure floor_read file "$floor_read" "$in" OUTPUT "$ans" "$dir/r"
  measure checker file "$bin/checker" "$in" OUTPUT "$ans" "$dir/r"
  measure "floor64-package<file" stdin "$floor" --package "$in" - "$ans" "$dir/feedback0"
  measure "checker-package<file" stdin "$package" "$in" "$ans" "$dir/feedback1"
  measure "floor64-package|pipe" pipe "$floor" --package "$in" - "$ans" "$dir/feedback0"
  measure "checker-package|pipe" pipe "$package" "$in" "$ans" "$dir/feedback1"
}
measure_all
truncate -s -1 "$out"
printf '%-24s %12s %12s %12s\n' program "$mebibytes MiB" "1 MiB" "$mebibytes MiB, x"
measure_all
