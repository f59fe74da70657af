#!/usr/bin/env bash
# Each executable called the way its judging system calls it, on a typical test (answer 12.5004,
# output 12.5), against the floor (bench/floor.c) handing the verdict over the same way: the
# result file; judgemessage.txt, standard error and the output on standard input; the report
# file and standard error; the score on standard output; standard error alone; PC^2's result
# file. The executables are those build/bench/programs.txt lists, each with its floor, all
# interleaved in one run, each executable's ratios against its own floor; beside each, its
# single-file source compiled as judges compile one (`g++ -O2 -static`), its ratios against the
# CMake build's executable. Then the 1 GiB blank
# tail, through checker-package from a file and from a pipe among the rest (bench/run_scan.sh).
# With BEFORE=DIR, a folder holding the same executables from another build (the commit before a
# change, say), each of those is measured beside its namesake, against the same floor.
#   bench/run_conventions.sh [rounds] [tail rounds] [MiB]    (default 2001, 31, 1024)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-2001}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" programs floor latency single
# The single-file sources the build wrote, each compiled alone as a judge compiles it (it writes
# the same files as the executable does, in turn), and measured as a copy, as every program here.
compiles=()
while read -r _ program; do
  g++ -O2 -static "build/bench/single/$program.cpp" -o "$dir/$program-single" &
  compiles+=($!)
done <build/bench/programs.txt
for compile in "${compiles[@]}"; do wait "$compile"; done
while read -r _ program; do cp "$dir/$program-single" "$bin/"; done <build/bench/programs.txt
in="$dir/input.txt" out="$dir/output.txt" ans="$dir/answer.txt"
: >"$in"
printf '12.5\n' >"$out"
printf '12.5004\n' >"$ans"
mkdir "$dir/feedback0" "$dir/feedback1" "$dir/feedback2"
floor="$bin/floor"

# How each convention's judge calls its executable, and the floor handing the verdict over the
# same way: the arguments of each, comma-separated as latency takes them, and which conventions
# take the output on standard input.
declare -A floor_arguments=(
  [native]="$in,$out,$ans,$dir/r0"
  [package]="--package,$in,-,$ans,$dir/feedback0"
  [testlib]="--testlib,$in,$out,$ans,$dir/t0"
  [cms]="--cms,$in,$out,$ans"
  [ejudge]="--ejudge,$in,$out,$ans"
  [pc2]="--pc2,$in,$out,$ans,$dir/p0"
)
# The executables' own calls, each writing its report to a file numbered `@`: 1 for this build's,
# 2 for BEFORE's.
declare -A arguments=(
  [native]="$in,$out,$ans,$dir/r@"
  [package]="$in,$ans,$dir/feedback@"
  [testlib]="$in,$out,$ans,$dir/t@"
  [cms]="$in,$ans,$out"
  [ejudge]="$in,$out,$ans"
  [pc2]="$in,$out,$ans,$dir/p@,-pc2"
)
declare -A output_on_stdin=([package]=1)

# Each executable after its floor, the floor its baseline, then its single-file source's build,
# the executable its baseline.
commands=()
while read -r convention program; do
  if [[ ! -v arguments[$convention] ]]; then
    echo "not measured: $program, as no call of the $convention convention is given here" >&2
    continue
  fi
  name=floor-$convention
  [[ $convention != native ]] || name=floor
  stdin=()
  if [[ -v output_on_stdin[$convention] ]]; then stdin=(--stdin "$out"); fi
  commands+=("${stdin[@]}" "$name=$floor,${floor_arguments[$convention]}"
             "${stdin[@]}" --baseline "$name" "$program=$bin/$program,${arguments[$convention]//@/1}"
             "${stdin[@]}" --baseline "$program"
             "$program-single=$bin/$program-single,${arguments[$convention]//@/1}")
  if [[ -n "${BEFORE:-}" ]]; then
    commands+=("${stdin[@]}" --baseline "$name"
               "$program-before=$BEFORE/$program,${arguments[$convention]//@/2}")
  fi
done <build/bench/programs.txt

echo "== each convention on a typical test"
"$bin/latency" --rounds "$rounds" "${commands[@]}"
grep -q 'Result Number = 0' "$dir/r1" && grep -q '^ok: ' "$dir/feedback1/judgemessage.txt" &&
  grep -q '^expected 12.5004, found 12.5, difference ' "$dir/t1" &&
  grep -q 'outcome="accepted"' "$dir/p1" || {
  echo "an executable did not accept the output" >&2
  exit 1
}
echo
bench/run_scan.sh "${2:-31}" "${3:-1024}"
