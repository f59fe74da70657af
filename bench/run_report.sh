#!/usr/bin/env bash
# checker-report over a set of 10 000 tests with three output folders, against the checker run
# once per test and output as a judge runs it (spawned by posix_spawn from one python3 process,
# the result file read back), side by side on the same files: the median wall time of the
# report's runs, the checker loop's time, the ratio, and whether both gave the same verdicts.
#   bench/run_report.sh [tests] [report runs]    (default 10000, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
tests="${1:-10000}"
runs="${2:-5}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-report
python3 - "$bin" "$dir" "$tests" "$runs" <<'PYTHON'
import os, random, statistics, subprocess, sys, time
bin, root, tests, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
rng = random.Random(10000)
phrase = "добраться невозможно".encode("cp866")
sets = ["exact", "close", "mixed"]
for folder in ["set"] + sets:
    os.makedirs(os.path.join(root, folder))
for n in range(tests):
    name = f"{n:05}"
    value = rng.uniform(0, 1e6)
    answer = phrase if n % 50 == 0 else b"%.6f" % value
    open(os.path.join(root, "set", name + ".in"), "wb").close()
    with open(os.path.join(root, "set", name + ".ans"), "wb") as f:
        f.write(answer + b"\n")
    shift = rng.choice([0, 2e-4, 9.9e-4, 1.1e-3, 0.5])
    outputs = [answer, answer if n % 50 == 0 else b"%.7f" % (value + shift),
               rng.choice([answer, b"12,5", b"", answer + b"\nmore", b"%.3f" % value])]
    for folder, output in zip(sets, outputs):
        with open(os.path.join(root, folder, name + ".out"), "wb") as f:
            f.write(output + b"\n")

report = os.path.join(bin, "checker-report")
arguments = [report, "--json", os.path.join(root, "set")] + [os.path.join(root, s) for s in sets]
times = []
for _ in range(runs):
    start = time.perf_counter()
    out = subprocess.run(arguments, capture_output=True, check=False).stdout
    times.append(time.perf_counter() - start)
import json
judged = json.loads(out)
report_verdicts = [row["verdict"] for s in judged["outputs"] for row in s["rows"]]

checker = os.path.join(bin, "checker")
result = os.path.join(root, "result")
names = {0: "accepted", 1: "wrong answer", 2: "presentation error"}
loop_verdicts = []
start = time.perf_counter()
for folder in sets:
    for n in range(tests):
        name = f"{n:05}"
        pid = os.posix_spawn(checker, [checker, os.path.join(root, "set", name + ".in"),
                                       os.path.join(root, folder, name + ".out"),
                                       os.path.join(root, "set", name + ".ans"), result],
                             os.environ)
        _, status = os.waitpid(pid, 0)
        if os.waitstatus_to_exitcode(status) == 5:
            loop_verdicts.append("failure")
        else:
            with open(result, "rb") as f:
                loop_verdicts.append(names[int(f.read().split(b"\r\n")[0].split(b"= ")[1])])
loop = time.perf_counter() - start

pairs = tests * len(sets)
median = statistics.median(times)
print(f"{tests} tests, {len(sets)} output folders: {pairs} outputs judged")
print(f"checker-report --json, median of {runs} runs: {median:.3f} s "
      f"({median / pairs * 1e6:.1f} us an output; runs {', '.join(f'{t:.3f}' for t in times)})")
print(f"checker once per output:                  {loop:.3f} s "
      f"({loop / pairs * 1e6:.1f} us an output)")
print(f"ratio: checker-report is {loop / median:.1f} times as fast")
print("verdicts: " + ("the same for every output" if report_verdicts == loop_verdicts
                      else "DIFFERENT"))
counts = {v: report_verdicts.count(v) for v in sorted(set(report_verdicts))}
print("counts: " + ", ".join(f"{v} {c}" for v, c in counts.items()))
sys.exit(0 if report_verdicts == loop_verdicts else 1)
PYTHON
