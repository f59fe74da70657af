#!/usr/bin/env bash
# checker-report over a set of 10 000 tests with three output folders, against the checker run
# once per test and output as a judge runs it (spawned by posix_spawn from one python3 process,
# the result file read back), side by side on the same files, in interleaved rounds: each round
# runs the report with one thread and with its default threads (its JSON to /dev/null), then a
# share of the checker's runs, whose time is scaled to all outputs. Prints the medians, the
# ratios, and whether both gave the same verdict for every output.
#   bench/run_report.sh [tests] [rounds]    (default 10000, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
tests="${1:-10000}"
runs="${2:-5}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker checker-report
python3 - "$bin" "$dir" "$tests" "$runs" <<'PYTHON'
import os, random, statistics, subprocess, sys, time  # noqa: E401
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
folders = [os.path.join(root, "set")] + [os.path.join(root, s) for s in sets]
checker = os.path.join(bin, "checker")
result = os.path.join(root, "result")
names = {0: "accepted", 1: "wrong answer", 2: "presentation error"}
pairs = tests * len(sets)
everything = [(folder, n) for folder in sets for n in range(tests)]
loop_verdicts = {}


def timed(arguments):  # the JSON to /dev/null, as a script would write it to a file
    start = time.perf_counter()
    subprocess.run(arguments, stdout=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def checker_slice(part):
    """Runs the checker once per output of its part; the time it would take for all outputs."""
    chosen = everything[part::runs]
    start = time.perf_counter()
    for folder, n in chosen:
        name = f"{n:05}"
        pid = os.posix_spawn(checker, [checker, os.path.join(root, "set", name + ".in"),
                                       os.path.join(root, folder, name + ".out"),
                                       os.path.join(root, "set", name + ".ans"), result],
                             os.environ)
        _, status = os.waitpid(pid, 0)
        if os.waitstatus_to_exitcode(status) == 5:
            loop_verdicts[folder, n] = "failure"
        else:
            with open(result, "rb") as f:
                loop_verdicts[folder, n] = names[int(f.read().split(b"\r\n")[0].split(b"= ")[1])]
    return (time.perf_counter() - start) * pairs / len(chosen)


# Rounds interleaved: the report with one thread, with its default threads, then a share of the
# checker's runs; each round's ratios are taken within it.
one, default, loop = [], [], []
for part in range(runs):
    one.append(timed([report, "--jobs", "1", "--json"] + folders))
    default.append(timed([report, "--json"] + folders))
    loop.append(checker_slice(part))

import json
judged = json.loads(subprocess.run([report, "--json"] + folders, capture_output=True).stdout)
report_verdicts = [row["verdict"] for s in judged["outputs"] for row in s["rows"]]
same = report_verdicts == [loop_verdicts[key] for key in everything]

median = statistics.median
print(f"{tests} tests, {len(sets)} output folders: {pairs} outputs judged, {runs} rounds")
print(f"checker once per output (all outputs over the rounds): {median(loop):.3f} s "
      f"({median(loop) / pairs * 1e6:.1f} us an output)")
for label, times in (("checker-report --jobs 1", one), ("checker-report (default jobs)", default)):
    ratios = [l / t for l, t in zip(loop, times)]
    print(f"{label}: {median(times):.3f} s ({median(times) / pairs * 1e6:.1f} us an output); "
          f"{median(loop) / median(times):.1f} times as fast (paired {median(ratios):.1f}, "
          f"rounds {', '.join(f'{r:.1f}' for r in ratios)})")
print("verdicts: " + ("the same for every output" if same else "DIFFERENT"))
counts = {v: report_verdicts.count(v) for v in sorted(set(report_verdicts))}
print("counts: " + ", ".join(f"{v} {c}" for v, c in counts.items()))
sys.exit(0 if same else 1)
PYTHON
