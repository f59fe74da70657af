"""A new judge is its own files: the sources copied (the files git knows, or all but build/
outside a checkout), the sample judge's three files added and nothing else changed, then
configured and built: checker-sample with its driver, and its test program, which runs the
sample's own rows and tests and every shared table on it. And its single-file source compiles
as judges compile one.

    sample_judge_test.py <source root> <scratch directory> <c++ compiler> [<parallel jobs>]
"""

import os
import shutil
import subprocess
import sys

# The sample's files, from tests/sample_judge/, and where a new judge's files go.
SAMPLE_FILES = {
    "convention/sample.h": "convention/sample.h",
    "convention/sample.cpp": "convention/sample.cpp",
    "conventions/sample.cpp": "tests/conventions/sample.cpp",
}

# The tables every judge runs, which the sample's test program must hold.
SHARED_TABLES = ["SameVerdicts", "QuotedLines", "JuryMessage", "DriverVerdicts", "CommandLines",
                 "OutputFaults"]


def source_files(root):
    """The project's files under `root`, relative to it."""
    listed = subprocess.run(
        ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    if listed.returncode == 0:
        names = [n for n in listed.stdout.decode().split("\0") if n]
        return [n for n in names if os.path.isfile(os.path.join(root, n))]
    names = []
    for directory, subdirectories, files in os.walk(root):
        if directory == root:
            subdirectories[:] = [d for d in subdirectories if d not in ("build", ".git")]
        names += [os.path.relpath(os.path.join(directory, f), root) for f in files]
    return names


def run(command, **options):
    print("+", " ".join(command), flush=True)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **options)
    if done.returncode != 0:
        sys.stdout.write(done.stdout.decode(errors="replace"))
        sys.exit("failed: " + " ".join(command))
    return done.stdout.decode(errors="replace")


def main():
    root, scratch, compiler = sys.argv[1:4]
    jobs = sys.argv[4] if len(sys.argv) > 4 else "4"
    tree = os.path.join(scratch, "source")
    build = os.path.join(scratch, "build")
    shutil.rmtree(scratch, ignore_errors=True)
    for name in source_files(root):
        target = os.path.join(tree, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(root, name), target)
    sample = os.path.join(root, "tests", "sample_judge")
    for name, place in SAMPLE_FILES.items():
        if os.path.exists(os.path.join(tree, place)):
            sys.exit(place + " is in the sources already")
        shutil.copy2(os.path.join(sample, name), os.path.join(tree, place))

    run(["cmake", "-S", tree, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
         "-DCMAKE_COMPILE_WARNING_AS_ERROR=ON", "-DCMAKE_CXX_COMPILER=" + compiler])
    with open(os.path.join(build, "programs.txt"), encoding="utf-8") as programs:
        if "sample checker-sample\n" not in programs.read():
            sys.exit("programs.txt does not list checker-sample")
    run(["cmake", "--build", build, "--target", "conventions_sample", "single", "-j", jobs])

    tests = os.path.join(build, "tests", "conventions_sample")
    listed = run([tests, "--gtest_list_tests"])
    for table in SHARED_TABLES + ["SampleMessage"]:
        if table not in listed:
            sys.exit("the sample's test program has no " + table)
    print(run([tests, "--gtest_brief=1"]))

    # The single-file source as the judges' compilers see it, warnings fatal.
    run([compiler, "-std=c++17", "-fsyntax-only", "-Wall", "-Wextra", "-Werror",
         os.path.join(build, "single", "checker-sample.cpp")])


if __name__ == "__main__":
    main()
