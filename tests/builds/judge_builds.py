"""The executables of one build line (a compiler and its options, as a judge compiles the
single-file sources) on the fixed rows and, byte for byte, against the CMake build on the seeded
pairs.

    judge_builds.py record --reference DIR --pairs N --start S --out FILE [--problem P]
        runs the CMake build's executables (in DIR) on the pairs and records every outcome;
    judge_builds.py check --build DIR --record FILE [--name NAME] [--pairs N] [--jobs J]
                          [--runner PROGRAM] [--suffix .exe] [--only CONVENTION]
        runs the line's executables on the rows and on the first N recorded pairs (all by
        default), J at a time, each through the runner when one is given (Wine); with --only,
        the one executable of that convention (checker-testlib.cpp built as checker-cms).

With --problem, one of the kit's examples (sequence, reals, yesno) in place of this problem: its
executables, named for it, on pairs of its own generator; the record says which, and the fixed
rows, which are this problem's, are left out.

Every call runs with LC_ALL=C.UTF-8. Exit status 0 when every row gives its verdict and message
and no pair differs, 1 otherwise, with the first differences shown.
"""

import argparse
import concurrent.futures
import os
import pickle
import sys
import tempfile

import calls
import pairs
import rows

# The calls that judges make of each executable: one per convention, the one named after it.
DIFFERENTIAL = [convention for convention in calls.CALLS if "-" not in convention]
SHOWN = 10

os.environ["LC_ALL"] = "C.UTF-8"


def outcomes(build, workdir, output, answer, conventions):
    calls.put(workdir, output, answer)
    return {convention: build.call(convention, workdir) for convention in conventions}


def in_parallel(jobs, scratch, items, work):
    """work(workdir, item) for every item, `jobs` at a time, each job in a directory of its own;
    the results in the items' order."""
    chunks = [items[i::jobs] for i in range(jobs)]

    def run(chunk):
        workdir = tempfile.mkdtemp(dir=scratch)
        return [work(workdir, item) for item in chunk]

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        done = list(pool.map(run, chunks))
    results = [None] * len(items)
    for i, chunk in enumerate(done):
        results[i::jobs] = chunk
    return results


def row_outcomes(build, workdir, row, conventions):
    """The outcomes of a row of rows.ROWS or rows.LARGE, its output file grown to the row's size
    (a sparse file) where it gives one."""
    calls.put(workdir, *rows.files(row[0], row[1]))
    if len(row) > 4:
        os.truncate(os.path.join(workdir, "output"), row[4])
    return {convention: build.call(convention, workdir) for convention in conventions}


def record(options):
    reference = calls.Build(options.reference, problem=options.problem)
    generated = pairs.pairs(options.start, options.pairs, options.problem)
    seen = in_parallel(options.jobs, options.scratch, generated,
                       lambda workdir, pair: outcomes(reference, workdir, *pair, DIFFERENTIAL))
    with open(options.out, "wb") as file:
        pickle.dump({"start": options.start, "problem": options.problem,
                     "pairs": list(zip(generated, seen))}, file)
    print(f"recorded the CMake build's outcomes of {len(generated)} pairs of {options.problem} "
          f"(start {options.start})")
    return 0


def check(options):
    with open(options.record, "rb") as file:
        recorded = pickle.load(file)
    problem = recorded.get("problem", "checker")
    build = calls.Build(options.build, [options.runner] if options.runner else [], options.suffix,
                        problem)
    failures = []
    failed_rows = set()
    conventions = [c for c in calls.CALLS if c.startswith(options.only or "")]
    differential = [c for c in DIFFERENTIAL if c in conventions]
    table = rows.ROWS + rows.LARGE if problem == "checker" else []
    seen_rows = in_parallel(options.jobs, options.scratch, table,
                            lambda workdir, row: row_outcomes(build, workdir, row, conventions))
    for (output, answer, verdict, message, *_), seen in zip(table, seen_rows):
        for convention in conventions:
            wrong = rows.differences(convention, seen[convention], output, answer, verdict,
                                     message)
            if wrong:
                failed_rows.add((output, answer))
                failures.append(f"row {output!r} against {answer!r}, {convention}:\n  " +
                                "\n  ".join(wrong))

    chosen = recorded["pairs"][:options.pairs] if options.pairs else recorded["pairs"]
    seen = in_parallel(options.jobs, options.scratch, chosen,
                       lambda workdir, item: outcomes(build, workdir, *item[0], differential))
    differing = 0
    for ((output, answer), reference), mine in zip(chosen, seen):
        wrong = [c for c in differential if mine[c] != reference[c]]
        if wrong:
            differing += 1
            failures.append(f"pair {output!r} against {answer!r}:" + "".join(
                f"\n {c}, CMake build: {reference[c].shown()}\n {c}, this build: "
                f"{mine[c].shown()}" for c in wrong))
    for failure in failures[:SHOWN]:
        print(f"{options.name}: {failure}")
    shown_rows = f"{len(failed_rows)} of {len(table)} rows not as written; " if table else ""
    print(f"{options.name}: {shown_rows}{differing} of {len(chosen)} pairs of {problem} "
          f"differ from the CMake build (start "
          f"{recorded['start']}, {len(differential)} calls each)" +
          (f"; {build.restarts} calls through the runner made again, having left nothing"
           if build.runner else ""))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    first = commands.add_parser("record")
    first.add_argument("--reference", required=True)
    first.add_argument("--pairs", type=int, required=True)
    first.add_argument("--start", type=int, required=True)
    first.add_argument("--out", required=True)
    first.add_argument("--problem", default="checker", choices=sorted(pairs.GENERATORS))
    second = commands.add_parser("check")
    second.add_argument("--build", required=True)
    second.add_argument("--record", required=True)
    second.add_argument("--name", default="build")
    second.add_argument("--pairs", type=int, default=0)
    second.add_argument("--runner")
    second.add_argument("--suffix", default="")
    second.add_argument("--only", choices=DIFFERENTIAL)
    for command in (first, second):
        command.add_argument("--jobs", type=int, default=1)
        command.add_argument("--scratch", default=None)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(dir=options.scratch) as scratch:
        options.scratch = scratch
        return record(options) if options.command == "record" else check(options)


if __name__ == "__main__":
    sys.exit(main())
