"""checker-report speaks for the checker's own check: a copy of the sources with the tolerance
changed in check/ alone is built, and on a pair whose difference lies between the two tolerances
the checker and checker-report of that build both change their verdict, while this build's both
keep theirs. checker-report computes no decision of its own that could stay behind.
  mutated_tolerance_test.py SOURCE SCRATCH CHECKER REPORT"""
import json
import os
import shutil
import subprocess
import sys

SOURCE, SCRATCH, CHECKER, REPORT = sys.argv[1:5]
# 0.001 and 0.002 as the nearest extended values.
TOLERANCE = "Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B)"
MUTATED = "Extended::FromBits(0x3FF6, 0x83126E978D4FDF3B)"

failures = 0


def expect(name, seen, expected):
    global failures
    if seen == expected:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}\n     | expected {expected!r}\n     | seen     {seen!r}")


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def verdicts(checker, report, problem):
    """The checker's exit status and checker-report's outcome of the one output."""
    test = os.path.join(problem, "data", "secret", "1")
    status = run([checker, test + ".in", os.path.join(SCRATCH, "out", "secret", "1"),
                  test + ".ans", os.path.join(SCRATCH, "result.txt")]).returncode
    with open(os.path.join(SCRATCH, "result.txt"), encoding="cp866") as result:
        number = result.readline().strip()
    listed = run([report, "--json", problem, os.path.join(SCRATCH, "out")])

    rows = json.loads(listed.stdout)["outputs"][0]["rows"]
    return status, number, rows[0]["verdict"]


shutil.rmtree(SCRATCH, ignore_errors=True)
os.makedirs(SCRATCH)
tree = os.path.join(SCRATCH, "source")
files = run(["git", "-C", SOURCE, "ls-files"]).stdout.split()
for name in files:
    if os.path.isfile(os.path.join(SOURCE, name)):
        os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, name), os.path.join(tree, name))
header = os.path.join(tree, "check", "answer_check.h")
with open(header, encoding="utf-8") as text:
    content = text.read()
if TOLERANCE not in content:
    print(f"FAIL the tolerance {TOLERANCE} is not in check/answer_check.h")
    sys.exit(1)
with open(header, "w", encoding="utf-8") as text:
    text.write(content.replace(TOLERANCE, MUTATED))

build = os.path.join(SCRATCH, "build")
configured = run(["cmake", "-S", tree, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                  "-DCHECKER_TESTS=OFF"])
built = configured.returncode == 0 and run(
    ["cmake", "--build", build, "-j8", "--target", "checker", "checker-report"]).returncode == 0
if not built:
    print("FAIL the mutated copy does not build\n" + configured.stdout + configured.stderr)
    sys.exit(1)

# One test: the answer 1, the output 1.0015, a difference between 0.001 and 0.002.
problem = os.path.join(SCRATCH, "problem")
os.makedirs(os.path.join(problem, "data", "secret"))
os.makedirs(os.path.join(SCRATCH, "out", "secret"))
for name, text in (("data/secret/1.in", "1 2\n"), ("data/secret/1.ans", "1\n")):
    with open(os.path.join(problem, name), "w") as file:
        file.write(text)
with open(os.path.join(SCRATCH, "out", "secret", "1"), "w") as file:
    file.write("1.0015\n")

expect("this build: the checker and the report reject", verdicts(CHECKER, REPORT, problem),
       (0, ".Result Number = 1", "wrong answer"))
expect("the mutated build: both accept",
       verdicts(os.path.join(build, "checker"), os.path.join(build, "checker-report"), problem),
       (0, ".Result Number = 0", "accepted"))
print(f"mutated tolerance: {2 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
