#!/usr/bin/env bash
# The examples of examples/kit/, other problems' checks on the same framework, beside this
# problem's checker: per run, on a typical test of each, the checker's own convention with a
# result file and testlib's, interleaved in one run, each example's ratio against this problem's
# executable of the same convention.
#   bench/run_kit.sh [rounds]      (default 2001)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-2001}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-testlib sequence sequence-testlib reals \
  reals-testlib yesno yesno-testlib latency
# build.sh copies what it finds at the top of the build tree; the examples are in their folder.
cp build/bench/examples/kit/{sequence,sequence-testlib,reals,reals-testlib,yesno,yesno-testlib} \
  "$bin/"
write() { printf "$2" >"$dir/$1"; }
: >"$dir/input.txt"
write checker.out '12.5\n' && write checker.ans '12.5004\n'
write sequence.out '1 2 3 4 5\n' && write sequence.ans '1 2 3 4 5\n'
write reals.out '1.5000001 2.25\n' && write reals.ans '1.5 2.25\n'
write yesno.out 'YES\n' && write yesno.ans 'yes\n'
commands=()
for problem in checker sequence reals yesno; do
  files="$dir/input.txt,$dir/$problem.out,$dir/$problem.ans"
  baseline=()
  [[ $problem == checker ]] || baseline=(--baseline checker)
  commands+=("${baseline[@]}" "$problem=$bin/$problem,$files,$dir/$problem.result")
done
for problem in checker sequence reals yesno; do
  files="$dir/input.txt,$dir/$problem.out,$dir/$problem.ans"
  commands+=(--baseline checker-testlib "$problem-testlib=$bin/$problem-testlib,$files")
done
echo "== each example beside this problem's executable of its convention, on a typical test"
LC_ALL=C.UTF-8 "$bin/latency" --rounds "$rounds" "${commands[@]}"
for problem in checker sequence reals yesno; do
  grep -q 'Result Number = 0' "$dir/$problem.result" || {
    echo "$problem did not accept its output" >&2
    exit 1
  }
done
