#!/usr/bin/env bash
# The scan of trailing blanks: an accepted output "12.5" followed by 1 GiB of blanks and line ends
# (made once in a temporary directory, read once into the page cache, removed at the end). Wall
# time of the checker against the floor (bench/floor.c, which tests every byte) and against
# floor_read (read(2) alone, no byte looked at), interleaved, medians; then the peak memory of
# each, on that file and on one of 1 MiB, from /usr/bin/time -v.
#   bench/run_scan.sh [rounds] [MiB]      (default 31 rounds of 1024 MiB)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-31}"
mebibytes="${2:-1024}"
command -v /usr/bin/time >/dev/null || {
  echo "needs /usr/bin/time (Debian's package time)" >&2
  exit 1
}
build=build/bench
bench/build.sh checker floor floor_read latency

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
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
: >"$dir/input.txt"
printf '12.5004\n' >"$dir/answer.txt"
cat "$dir/output.txt" >/dev/null
files="$dir/input.txt,$dir/output.txt,$dir/answer.txt"

echo "== wall time, output of $mebibytes MiB and 5 bytes"
"$build/bench/latency" --rounds "$rounds" "floor=$build/bench/floor,$files,$dir/r0" \
  "floor_read=$build/bench/floor_read,$files,$dir/r1" "checker=$build/checker,$files,$dir/r2"
grep -q 'Result Number = 0' "$dir/r2" || {
  echo "the checker did not accept the output" >&2
  exit 1
}

echo
echo "== peak memory (maximum resident set size, KiB)"
printf '%-12s %12s %12s\n' program "$mebibytes MiB" "1 MiB"
for program in bench/floor bench/floor_read checker; do
  sizes=()
  for output in output.txt small.txt; do
    sizes+=("$(/usr/bin/time -v "$build/$program" "$dir/input.txt" "$dir/$output" \
      "$dir/answer.txt" "$dir/r" 2>&1 >/dev/null |
      sed -n 's/.*Maximum resident set size (kbytes): //p')")
  done
  printf '%-12s %12s %12s\n' "$(basename "$program")" "${sizes[@]}"
done
