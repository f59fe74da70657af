"""CMS's evaluation steps (master and 1.5.1: eval_output, checker_step, extract_outcome_and_text)
on the checker as a task's checker manager, through judgekit's cms/evaluate.

- checker-cms on every judging situation: the outcome and text CMS stores, the missing output
  caught by CMS itself, and a failure of the check as a failed evaluation whose message stays in
  the kept sandbox's standard error file, no score beside it; values below the smallest normal
  one, each with its outcome and the exact details for the administrators;
- BatchAndOutput's extra argument;
- the tolerance's edge: the contestant sees CMS's stock text, the administrators the exact values;
- a TAB in the checker's comment, shown as \\t by the quoting rule (the verdict driver with the cms
  convention, on master, which reads the details for the administrators);
- hostile output lines (ill-formed UTF-8, C1 and bidirectional controls, a character CMS refuses)
  judged as ever by both versions, master's details holding them as escapes;
- the single-file sources compiled as CMS's loaders compile a task's checker, each of which must
  then be checker-cms (the same results on every situation, both versions): single/checker-cms.cpp
  as a TPS task's checker/checker.cpp (the TPS loader: `g++ -x c++ -std=gnu++20 -O2 -static`,
  no -DCMS), and single/checker-testlib.cpp as a Polygon package's check.cpp (the Polygon loader:
  -DCMS; 1.5.1's also forces its testlib.h in with -include, for which testlib.h 0.9.45 of the
  kit stands in here, CMS's own copy not being in the kit), values below the smallest normal one
  among the situations.
"""

import glob
import os
import re
import shutil
import subprocess

from judgekit import ROWS, SUBNORMAL, Suite, once, read

VERSIONS = ["master", "1.5.1"]
SUCCESS = "Output is correct"  # CMS's stock texts for translate:success and translate:wrong
WRONG = "Output isn't correct"


def evaluate(suite, checker, row, version, *options, environment=None, keep=False):
    return suite.runner("cms/evaluate", "--version", version, *options, checker, row.input,
                        row.answer, row.output, environment=environment, keep=keep)


def check_rows(suite, checker, label):
    """Every situation, then values below the smallest normal one with their exact messages;
    returns the results of the situations by (version, row) for comparison."""
    results = {}
    for version in VERSIONS:
        for name in ROWS:
            row = suite.row(name)
            title = f"CMS {version}, {label}: {name}"
            failure = name == "failure of the check"
            result = evaluate(suite, checker, row, version, keep=failure)
            results[(version, name)] = result
            if name == "missing output":
                suite.expect(title, result, {"success": True, "outcome": 0.0,
                                             "user_output_missing": True})
            elif failure:
                if suite.expect(title, result, {"success": False, "outcome": None}):
                    check_kept_sandbox(suite, title, result)
            else:
                accepted = name == "accepted"
                if suite.expect(title, result, {"success": True, "outcome": 1.0 if accepted else 0.0,
                                                "text": [SUCCESS if accepted else WRONG],
                                                "log": []}):
                    # The jury's details on ADMIN_MESSAGE lines, which only master reads.
                    admin = result["admin_message"]
                    suite.check(f"{title}: the details for the administrators",
                                bool(admin) if version == "master" else admin is None, repr(admin))
    for name, output, answer, accepted, message in SUBNORMAL:
        row = suite.row(name, output, answer)
        for version in VERSIONS:
            expected = {"success": True, "outcome": 1.0 if accepted else 0.0,
                        "text": [SUCCESS if accepted else WRONG]}
            if version == "master":
                expected["admin_message"] = message.replace("\n", " ")
            suite.expect(f"CMS {version}, {label}: {name}",
                         evaluate(suite, checker, row, version), expected)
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
                    once(error) and output == b"", f"stderr {error!r}, stdout {output!r}")
    run_directory = re.search(r"keeping (\S+)", result["_stderr"])
    if run_directory:
        shutil.rmtree(run_directory.group(1), ignore_errors=True)


def main():
    suite = Suite("CMS", [("checker-cms", "the checker-cms executable"),
                          ("driver", "verdict_driver built with the cms convention"),
                          ("testlib-source", "single/checker-testlib.cpp"),
                          ("cms-source", "single/checker-cms.cpp")])
    checker = suite.path("checker-cms")
    own = check_rows(suite, checker, "checker-cms")

    for name, expected in [("accepted", (1.0, SUCCESS)), ("wrong answer", (0.0, WRONG))]:
        row = suite.row(name)
        result = evaluate(suite, checker, row, "master", "--extra-arg", "batch")
        suite.expect(f"CMS master, BatchAndOutput's argument: {name}", result,
                     {"success": True, "outcome": expected[0], "text": [expected[1]]})

    # The details reach the administrators on ADMIN_MESSAGE lines, which only master reads.
    row = suite.row("tab", b"", b"")
    result = evaluate(suite, suite.path("driver"), row, "master", environment={
        "DRIVER_RESULT": "1", "DRIVER_COMMENT": "a\tb"})
    suite.expect("CMS master: a TAB in the message", result,
                 {"success": True, "outcome": 0.0, "text": [WRONG], "log": [],
                  "admin_message": "wrong answer: a\\tb"})

    # Hostile output lines: CMS reads standard error as strict UTF-8 and refuses U+007F to
    # U+00BF, so the message must hold none of them, nor anything ill-formed.
    for hostile, shown in [(b"\xED\xA0\x80", r"\xED\xA0\x80"), (b"\xE0\x80\xBC", r"\xE0\x80\xBC"),
                           (b"\xC0\xBC", r"\xC0\xBC"), (b"\xF0\x80\x80\xBC", r"\xF0\x80\x80\xBC"),
                           (b"\xF4\x90\x80\x80", r"\xF4\x90\x80\x80"), (b"\xC2\x9B", r"\u009B"),
                           (b"\xE2\x80\xAE", r"\u202E"), (b"\xC2\xAB", r"\u00AB")]:
        row = suite.row(f"hostile {shown}", b"x" + hostile + b"\n", b"1\n")
        for version in VERSIONS:
            expected = {"success": True, "outcome": 0.0, "text": [WRONG], "log": []}
            if version == "master":
                expected["admin_message"] = (
                    f"wrong answer: expected 1, found no number: 'x{shown}', read as 0; "
                    "difference 1 is not below the tolerance 0.000999999999999999999958")
            suite.expect(f"CMS {version}: the output line {shown}",
                         evaluate(suite, checker, row, version), expected)

    # The tolerance's edge as the contestant and the administrators see it: the stock text, and
    # the exact values compared, CMS joining the ADMIN_MESSAGE lines by a blank (the first line
    # ending in ';').
    row = suite.row("edge", b"0\n", b"0.001\n")
    result = evaluate(suite, checker, row, "master")
    suite.expect("CMS master: the tolerance's edge", result, {
        "success": True, "outcome": 0.0, "text": [WRONG], "contestant_sees": WRONG,
        "admin_message": "wrong answer: expected 0.001, found 0; difference "
                         "0.000999999999999999999958 is not below the tolerance "
                         "0.000999999999999999999958"})

    # The single-file sources as CMS's loaders compile a task's checker.
    testlib_h = os.path.join(suite.kit, "testlib", "testlib.h")
    loaders = [
        ("TPS", "cms-source", "checker/checker.cpp",
         ["g++", "-x", "c++", "-std=gnu++20", "-O2", "-static"]),
        ("Polygon", "testlib-source", "check.cpp",
         ["g++", "-x", "c++", "-O2", "-static", "-DCMS"]),
        ("Polygon 1.5.1", "testlib-source", "check.cpp",
         ["g++", "-x", "c++", "-O2", "-static", "-DCMS", "-include", testlib_h]),
    ]
    for loader, source, name, command in loaders:
        label = f"{os.path.basename(suite.path(source))} as {loader}'s {name}"
        binary = compile_as_loader(suite, loader, suite.path(source), name, command)
        if not binary:
            continue
        built = check_rows(suite, binary, label)
        fields = ["success", "outcome", "text", "admin_message", "contestant_sees"]
        for key, result in built.items():
            if loader == "Polygon 1.5.1" and key[0] != "1.5.1":
                continue  # only 1.5.1's loader forces testlib.h in
            mine = own[key]
            same = result is not None and mine is not None and \
                all(result[f] == mine[f] for f in fields)
            suite.check(f"CMS {key[0]}, {label} as checker-cms: {key[1]}", same,
                        f"{result}\nchecker-cms: {mine}")
    suite.finish()


def compile_as_loader(suite, loader, source, name, command):
    """The source copied to the name the loader compiles, in a directory of its own, and compiled
    by the loader's command; the executable, or None (a failure recorded)."""
    directory = os.path.join(suite.scratch, "loader-" + loader.replace(" ", "-"))
    os.makedirs(os.path.join(directory, os.path.dirname(name)), exist_ok=True)
    shutil.copy(source, os.path.join(directory, name))
    binary = os.path.join(directory, "checker-built")
    compiled = subprocess.run(command + ["-o", binary, name], cwd=directory,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if suite.check(f"{os.path.basename(source)} compiles as {loader} compiles {name}: "
                   f"{' '.join(command)}", compiled.returncode == 0,
                   compiled.stdout.decode(errors="replace")):
        return binary
    return None


main()
