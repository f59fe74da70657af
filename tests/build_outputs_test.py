"""What the build writes for the scripts and the judges beside the executables, as exact text:
programs.txt, one "<convention> <executable>" line per program in the conventions' order (the
scripts of .ci/ and bench/ take the second column), and package.zip's file list, the problem
package with only the validator's build script and source in output_validators/."""

import sys
import zipfile

build = sys.argv[1]
failures = 0


def expect(name, seen, expected):
    global failures
    if seen == expected:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}\n     | expected {expected!r}\n     | seen     {seen!r}")


with open(f"{build}/programs.txt", encoding="ascii") as programs:
    expect("programs.txt", programs.read(),
           "native checker\npackage checker-package\ntestlib checker-testlib\n"
           "cms checker-cms\nejudge checker-ejudge\npc2 checker-pc2\nboca checker-boca\n")

with zipfile.ZipFile(f"{build}/package.zip") as package:
    expect("package.zip's files", package.namelist(), [
        "data/sample/1.ans", "data/sample/1.in",
        "data/secret/01-inside-tolerance.ans", "data/secret/01-inside-tolerance.in",
        "data/secret/02-at-tolerance.ans", "data/secret/02-at-tolerance.in",
        "data/secret/03-unreachable.ans", "data/secret/03-unreachable.in",
        "data/secret/04-single-town.ans", "data/secret/04-single-town.in",
        "data/secret/05-many-roads.ans", "data/secret/05-many-roads.in",
        "data/secret/06-unreachable-line-feed.ans", "data/secret/06-unreachable-line-feed.in",
        "input_validators/validate.c", "problem.yaml", "problem_statement/problem.ru.tex",
        "submissions/accepted/exact.c", "submissions/accepted/rough.c",
        "submissions/wrong_answer/extra_output.c", "submissions/wrong_answer/two_decimals.c",
        "output_validators/checker/build", "output_validators/checker/checker-package.cpp"])

sys.exit(1 if failures else 0)
