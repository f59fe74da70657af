"""CMS's evaluation steps (master and 1.5.1: eval_output, checker_step, extract_outcome_and_text)
on the checker as a task's checker manager, through judgekit's cms/evaluate.

- checker-cms on every judging situation: the outcome and text CMS stores, the missing output
  caught by CMS itself, and a failure of the check as a failed evaluation whose message stays in
  the kept sandbox's standard error file, no score beside it;
- BatchAndOutput's extra argument;
- a TAB in the message, which CMS allows, kept (the verdict driver with the cms convention);
- single/checker-testlib.cpp compiled as CMS compiles a Polygon package's checker (with -DCMS, by
  the TPS loader's command line), which must then be checker-cms: the same results on every
  situation, both versions.
"""

import glob
import os
import re
import shutil
import subprocess

from judgekit import ROWS, Suite, one_line, read

VERSIONS = ["master", "1.5.1"]
SUCCESS = "Output is correct"  # CMS's stock text for translate:success


def evaluate(suite, checker, row, version, *options, environment=None, keep=False):
    return suite.runner("cms/evaluate", "--version", version, *options, checker, row.input,
                        row.answer, row.output, environment=environment, keep=keep)


def check_rows(suite, checker, label):
    """Every situation; returns the results by (version, row) for comparison."""
    results = {}
    for version in VERSIONS:
        for name in ROWS:
            row = suite.row(name)
            title = f"CMS {version}, {label}: {name}"
            failure = name == "failure of the check"
            result = evaluate(suite, checker, row, version, keep=failure)
            results[(version, name)] = result
            if name == "accepted":
                suite.expect(title, result, {"success": True, "outcome": 1.0, "text": [SUCCESS],
                                             "admin_message": None, "log": []})
            elif name == "missing output":
                suite.expect(title, result, {"success": True, "outcome": 0.0,
                                             "user_output_missing": True})
            elif failure:
                if suite.expect(title, result, {"success": False, "outcome": None}):
                    check_kept_sandbox(suite, title, result)
            elif suite.expect(title, result, {"success": True, "outcome": 0.0,
                                              "admin_message": None, "log": []}):
                text = result["text"]
                suite.check(f"{title}: the checker's message", len(text) == 1 and text[0] and
                            text[0] != SUCCESS and "translate" not in text[0], repr(text))
    return results


def check_kept_sandbox(suite, title, result):
    """The sandbox CMS keeps after a failed evaluation holds the message on standard error and
    nothing on standard output."""
    kept = [m.group(1) for line in result["log"]
            for m in [re.search(r"Sandbox (\S+) kept around", line)] if m]
    boxes = glob.glob(os.path.join(kept[0], "**", "trusted_stderr_0.txt"), recursive=True) \
        if kept else []
    if suite.check(f"{title}: the sandbox kept", len(boxes) == 1, repr(result["log"])):
        box = os.path.dirname(boxes[0])
        error = read(os.path.join(box, "trusted_stderr_0.txt")).decode(errors="replace")
        output = read(os.path.join(box, "trusted_stdout_0.txt"))
        suite.check(f"{title}: the message in its standard error, no score",
                    one_line(error) and output == b"", f"stderr {error!r}, stdout {output!r}")
    run_directory = re.search(r"keeping (\S+)", result["_stderr"])
    if run_directory:
        shutil.rmtree(run_directory.group(1), ignore_errors=True)


def main():
    suite = Suite("CMS", [("checker-cms", "the checker-cms executable"),
                          ("driver", "verdict_driver built with the cms convention"),
                          ("testlib-source", "single/checker-testlib.cpp")])
    checker = suite.path("checker-cms")
    own = check_rows(suite, checker, "checker-cms")

    for name, expected in [("accepted", (1.0, SUCCESS)), ("wrong answer", (0.0, None))]:
        row = suite.row(name)
        result = evaluate(suite, checker, row, "master", "--extra-arg", "batch")
        if suite.expect(f"CMS master, BatchAndOutput's argument: {name}", result,
                        {"success": True, "outcome": expected[0]}) and expected[1]:
            suite.check(f"CMS master, BatchAndOutput's argument: {name}: text",
                        result["text"] == [expected[1]], repr(result["text"]))

    row = suite.row("tab", b"", b"")
    for version in VERSIONS:
        result = evaluate(suite, suite.path("driver"), row, version, environment={
            "DRIVER_RESULT": "1", "DRIVER_COMMENT": "a\tb"})
        if suite.expect(f"CMS {version}: a TAB in the message", result,
                        {"success": True, "outcome": 0.0}):
            suite.check(f"CMS {version}: a TAB in the message kept", "a\tb" in result["text"][0],
                        repr(result["text"]))

    # A Polygon package's checker, as CMS's loaders compile it.
    binary = os.path.join(suite.scratch, "check")
    compiled = subprocess.run(["g++", "-x", "c++", "-std=gnu++20", "-O2", "-static", "-DCMS",
                               suite.path("testlib-source"), "-o", binary],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if suite.check("single/checker-testlib.cpp compiles with -DCMS",
                   compiled.returncode == 0, compiled.stdout.decode(errors="replace")):
        polygon = check_rows(suite, binary, "checker-testlib.cpp with -DCMS")
        fields = ["success", "outcome", "text", "admin_message", "contestant_sees"]
        for key, result in polygon.items():
            mine = own[key]
            same = result is not None and mine is not None and \
                all(result[f] == mine[f] for f in fields)
            suite.check(f"CMS {key[0]}, checker-testlib.cpp with -DCMS as checker-cms: {key[1]}",
                        same, f"{result}\nchecker-cms: {mine}")
    suite.finish()


main()
