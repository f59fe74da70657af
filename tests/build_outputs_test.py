"""What the build writes for the scripts and the judges beside the executables, as exact text:
programs.txt, one "<convention> <executable>" line per program, the checker's own first and the
judges' after it by name, each as its convention/<name>.h declares it (the scripts of .ci/ and
bench/ take the second column), and package.zip's file list, the problem
package with only the validator's build script and source in output_validators/; the 2025-09
package.zip's, its validator in output_validator/ and each of the validator's own cases in three
files; and the BOCA zip's, laid out as BOCA's sample package, where the build found one."""

import os
import re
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


source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
declared = {}
for header in sorted(os.listdir(f"{source}/convention")):
    if header.endswith(".h"):
        with open(f"{source}/convention/{header}", encoding="utf-8") as text:
            found = re.search(r"^// Executable: (\S+)$", text.read(), re.M)
        if found:
            declared[header[:-2]] = found.group(1)
order = ["native"] + [name for name in declared if name != "native"]
with open(f"{build}/programs.txt", encoding="ascii") as programs:
    expect("programs.txt", programs.read(),
           "".join(f"{name} {declared[name]}\n" for name in order))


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

SECRET = ["01-inside-tolerance", "02-at-tolerance", "03-unreachable", "04-single-town",
          "05-many-roads", "06-unreachable-line-feed"]

with zipfile.ZipFile(f"{build}/package-2025-09.zip") as package:
    names = package.namelist()
    cases = re.compile(r"data/(valid|invalid)_output/[a-z0-9-]+/tc\.(in|ans|out)$")
    expect("package-2025-09.zip's files but the validator's cases",
           [n for n in names if not cases.match(n)],
           ["answer_validators/checker/build", "data/sample/1.ans", "data/sample/1.in"]
           + [f"data/secret/{c}.{e}" for c in SECRET for e in ["ans", "in"]]
           + ["data/secret/test_group.yaml", "data/valid_output/test_group.yaml",
              "input_validators/validate.c", "problem.yaml",
              "statement/problem.ru.tex", "submissions/accepted/exact.c",
              "submissions/accepted/rough.c", "submissions/wrong_answer/extra_output.c",
              "submissions/wrong_answer/two_decimals.c", "output_validator/build",
              "output_validator/checker-package.cpp",
              "answer_validators/checker/answer-validator.cpp"])
    folders = {}
    for name in filter(cases.match, names):
        folders.setdefault(os.path.dirname(name), []).append(os.path.basename(name))
    expect("package-2025-09.zip's validator cases, each tc.ans, tc.in and tc.out",
           [f for f, files in folders.items() if files != ["tc.ans", "tc.in", "tc.out"]], [])
    expect("package-2025-09.zip's valid and invalid outputs",
           sorted({f.split("/")[1] for f in folders}), ["invalid_output", "valid_output"])

if os.path.exists(f"{build}/boca.zip"):
    tests = ["sample-1"] + [f"secret-{c}" for c in SECRET]
    with zipfile.ZipFile(f"{build}/boca.zip") as package:
        expect("boca.zip's files", package.namelist(),
               ["compare/c", "compare/cpp", "compile/c", "compile/cpp", "description/problem.info",
                "description/problem.ru.tex"] + [f"input/{t}" for t in tests]
               + ["limits/c", "limits/cpp"] + [f"output/{t}" for t in tests]
               + ["run/c", "run/cpp"])

sys.exit(1 if failures else 0)
