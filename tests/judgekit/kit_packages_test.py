"""The packages of the kit's examples, each written by checker_add_checker's PACKAGE from the
example's own package/ folder, judged by the judges' own code through judgekit:

- BAPCtools HEAD on the 2025-09 package (its problem.yaml derived from the legacy one): bt validate
  with BAPCtools' generic outputs, every case as expected and no error, no warning where pypy3 is
  installed; bt run of every submission, the verdict its folder expects on the package's tests;
- as root, BOCA's autojudge on BOCA's zip: the zip's compare/c and compare/cpp (the example's boca
  executable) on every test of the zip's input/ and output/, the answer as the team's output
  answered YES, a wrong output rejected, and the zip's compile/, run/ and limits/ those of BOCA's
  sample package.
"""

import os
import shutil
import stat
import zipfile

from judgekit import Suite

EXAMPLES = ["sequence", "reals", "yesno"]
# BAPCtools' verdict for each submissions/ folder.
VERDICTS = {"accepted": "ACCEPTED", "wrong_answer": "WRONG_ANSWER"}
# A wrong output for every test of each example, and BOCA's answer to it.
WRONG = {"sequence": (b"0\n", "NO - Wrong answer"), "reals": (b"1e9\n", "NO - Wrong answer"),
         "yesno": (b"maybe\n", "NO - Presentation error")}


def bapctools(suite, example, package):
    result = suite.runner("bapctools/validate", "--generic", "--input", package)
    if result is not None:
        suite.expect(f"BAPCtools validate {example}: every case as expected", result["summary"],
                     {"all_passed": True, "failed": 0})
        steps = result["summary"]["by_step"]
        suite.check(f"BAPCtools validate {example}: inputs, answers and generic outputs",
                    all(steps.get(step, {}).get("total", 0) > 0
                        for step in ["input", "answer", "generic_invalid"]), repr(steps))
        expected = {"n_error": 0}
        if shutil.which("pypy3"):
            expected.update({"n_warn": 0, "bapctools_exit_code": 0})
        suite.expect(f"BAPCtools validate {example}: no error or warning", result, expected)
    for folder, verdict in VERDICTS.items():
        for submission in sorted(os.listdir(os.path.join(package, "submissions", folder))):
            path = os.path.join(package, "submissions", folder, submission)
            result = suite.runner("bapctools/run", "--submission", package, path)
            suite.expect(f"BAPCtools run {example} {folder}/{submission}", result,
                         {"verdict": verdict, "expectations_ok": True})


def boca(suite, example, zip_path):
    sample = suite.path("boca-sample")
    folder = os.path.join(suite.scratch, "boca", example)
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        for language in sorted(os.listdir(os.path.join(sample, "run"))):
            for step in ["compile", "run", "limits"]:
                with open(os.path.join(sample, step, language), "rb") as script:
                    suite.check(f"BOCA zip {example}: {step}/{language} is the sample package's",
                                f"{step}/{language}" in names
                                and archive.read(f"{step}/{language}") == script.read())
        for entry in archive.infolist():
            path = archive.extract(entry, folder)
            os.chmod(path, stat.S_IMODE(entry.external_attr >> 16) or 0o644)
    tests = sorted(os.listdir(os.path.join(folder, "input")))
    outputs = sorted(os.listdir(os.path.join(folder, "output")))
    if not suite.check(f"BOCA zip {example}: every input with its output",
                       tests and tests == outputs, repr(tests)):
        return
    wrong = os.path.join(folder, "wrong")
    with open(wrong, "wb") as file:
        file.write(WRONG[example][0])
    for language in ["c", "cpp"]:
        compare = os.path.join(folder, "compare", language)
        for test in tests:
            given = os.path.join(folder, "input", test)
            answer = os.path.join(folder, "output", test)
            suite.expect(f"BOCA {example} compare/{language}: {test}, the answer", suite.runner(
                "boca/check", "--lang", language, compare, given, answer, answer),
                {"answer": "YES", "gave_up": False})
        suite.expect(f"BOCA {example} compare/{language}: {tests[-1]}, a wrong output",
                     suite.runner("boca/check", "--lang", language, compare, given, answer, wrong),
                     {"answer": WRONG[example][1], "gave_up": False})


def main():
    suite = Suite("The kit's examples' packages",
                  [("kit-examples", "build/release/examples/kit"),
                   ("boca-sample", "BOCA's sample package the zips were made from")])
    folder = suite.path("kit-examples")
    root = os.geteuid() == 0
    if not root:
        print("not run: BOCA's autojudge, which runs as root only")
    for example in EXAMPLES:
        packages = os.path.join(folder, f"{example}-packages")
        bapctools(suite, example, os.path.join(packages, "package-2025-09", example))
        if root and os.path.exists(os.path.join(packages, "boca.zip")):
            boca(suite, example, os.path.join(packages, "boca.zip"))
        elif root:
            print(f"not run: BOCA on {example}'s zip, which a build without BOCA's sample "
                  "package does not write")
    suite.finish()


main()
