"""ejudge's checker invocation (invoke_checker, started through ejudge's own process layer, the
check log read and the comment made as run_one_test does), through judgekit's ejudge/check.

- checker-ejudge on every judging situation (use_corr = 1), the message once in the check log;
  values below the smallest normal one, with their verdicts and exact messages;
- the argument lists of use_info and use_tgz beside use_corr;
- use_tgz without use_corr, which puts the test's directory where the answer belongs: a failure
  of the check naming use_corr (for checker-testlib in testlib mode too), never a verdict
  against it (an output 0 would match the empty answer a directory reads as);
- a scoring checker (EJUDGE_SCORING_CHECKER, EJUDGE_MAX_SCORE): the score on standard output,
  the maximum for an accepted answer and 0 for every rejection;
- checker-testlib in ejudge's testlib mode on every situation, and with use_info and use_tgz,
  whose arguments after the answer are ejudge's: the information file left as it was, the
  verdict and the reason in the check log;
- the ten-digit maximum score (2147483647), printed as ejudge reads it;
- single/checker-testlib.cpp built as ejudge's generated Makefile builds a Polygon package's
  checker (`${CXX} -DEJUDGE ${CXXLIBCHECKERFLAGS} check.cpp -ocheck`), which must then be
  checker-ejudge: the same results on every situation, and the subnormal values' verdicts and
  messages.
"""

import os
import re
import shutil
import subprocess

from judgekit import ROWS, SUBNORMAL, Suite, once, read, write

STATUS = {
    "accepted": "OK",
    "wrong answer": "WA",
    "presentation error": "PE",
    "more output after an accepted answer": "PE",
    "empty output": "WA",
    "missing output": "PE",
    "failure of the check": "CF",
}


def check(suite, checker, row, *options):
    return suite.runner("ejudge/check", checker, row.input, row.output, row.answer, *options)


def main():
    suite = Suite("ejudge", [("checker-ejudge", "the checker-ejudge executable"),
                             ("checker-testlib", "the checker-testlib executable"),
                             ("testlib-source", "single/checker-testlib.cpp")])
    checker = suite.path("checker-ejudge")

    for label, options, scores in [
            ("checker-ejudge", [], None),
            ("checker-ejudge, scoring checker of maximum 7", ["--scoring-checker",
                                                              "--max-score", "7"], 7)]:
        for name in ROWS:
            result = check(suite, checker, suite.row(name), *options)
            title = f"ejudge, {label}: {name}"
            expected = {"status": STATUS[name]}
            if scores is not None and STATUS[name] != "CF":
                expected["score"] = scores if STATUS[name] == "OK" else 0
            if suite.expect(title, result, expected):
                suite.check(f"{title}: the message once in the check log", once(result["log"]),
                            repr(result["log"]))
    check_subnormal(suite, checker, "checker-ejudge")

    for name in ["accepted", "wrong answer"]:
        for options in [["--use-info"], ["--use-tgz"], ["--use-info", "--use-tgz"]]:
            result = check(suite, checker, suite.row(name), *options)
            suite.expect(f"ejudge, use_corr with {' '.join(options)}: {name}", result,
                         {"status": STATUS[name]})

    # An output that an empty answer would accept.
    zero = suite.row("zero", b"0\n", b"0\n")
    result = check(suite, checker, zero, "--use-corr", "0", "--use-tgz")
    if suite.expect("ejudge, use_tgz without use_corr: a failure of the check", result,
                    {"status": "CF"}):
        suite.check("ejudge, use_tgz without use_corr: the log names use_corr",
                    "use_corr" in result["log"], repr(result["log"]))
    result = check(suite, checker, zero, "--use-corr", "0")
    if suite.expect("ejudge, neither use_corr nor anything else: the usage failure", result,
                    {"status": "CF"}):
        suite.check("ejudge, neither use_corr nor anything else: the log names use_corr = 1",
                    "use_corr = 1" in result["log"], repr(result["log"]))

    # The largest score ejudge gives a test, ten digits, printed: ejudge reads it and logs nothing
    # of an empty score.
    for name in ["accepted", "wrong answer"]:
        result = check(suite, checker, suite.row(name), "--scoring-checker", "--max-score",
                       "2147483647")
        title = f"ejudge, scoring checker of maximum 2147483647: {name}"
        if suite.expect(title, result, {"status": STATUS[name],
                                        "score": 2147483647 if name == "accepted" else 0}):
            suite.check(f"{title}: the score read from the checker",
                        "score output" not in result["log_file"], repr(result["log_file"]))

    testlib = suite.path("checker-testlib")
    for name in ROWS:
        result = check(suite, testlib, suite.row(name), "--testlib-mode")
        suite.expect(f"ejudge testlib mode, checker-testlib: {name}", result,
                     {"status": STATUS[name]})
    check_testlib_mode_arguments(suite, testlib)
    result = check(suite, testlib, zero, "--testlib-mode", "--use-corr", "0", "--use-tgz")
    if suite.expect("ejudge testlib mode, use_tgz without use_corr: a failure of the check",
                    result, {"status": "CF"}):
        suite.check("ejudge testlib mode, use_tgz without use_corr: the log names use_corr = 1",
                    "use_corr = 1" in result["log"], repr(result["log"]))
    check_polygon_build(suite, checker)
    suite.finish()


# The reason each verdict's message gives, which the check log must hold.
REASON = {
    "accepted": "expected 12.5004, found 12.5",
    "wrong answer": "expected 1, found 1.001",
    "failure of the check": "is longer than 255 characters",
}


def check_testlib_mode_arguments(suite, testlib):
    """checker-testlib in testlib mode with use_info, use_tgz and both: ejudge's arguments after
    the answer, the information file left as ejudge wrote it, the verdict and its reason in the
    check log."""
    info = os.path.join(suite.scratch, "info.txt")
    info_bytes = b"params 1 2\n"
    write(info, info_bytes)
    for options in [["--info-file", info], ["--use-tgz"], ["--info-file", info, "--use-tgz"]]:
        label = " ".join("--use-info" if o == "--info-file" else o for o in options
                         if o != info)
        for name, reason in REASON.items():
            title = f"ejudge testlib mode {label}, checker-testlib: {name}"
            result = suite.runner("ejudge/check", testlib, *row_files(suite.row(name)),
                                  "--testlib-mode", *options, keep=True)
            kept = kept_directory(result)
            if suite.expect(title, result, {"status": STATUS[name]}):
                suite.check(f"{title}: the reason in the check log", reason in result["log"],
                            repr(result["log"]))
            if "--info-file" in options and kept:
                left = os.path.join(kept, "tests", "001.inf")
                seen = read(left) if os.path.exists(left) else None
                suite.check(f"{title}: the information file unchanged", seen == info_bytes,
                            repr(seen))
            if kept:
                shutil.rmtree(kept, ignore_errors=True)


def check_polygon_build(suite, checker):
    """single/checker-testlib.cpp as ejudge builds a Polygon package's check.cpp: the command of
    its generated Makefile with CXX=g++ and CXXLIBCHECKERFLAGS empty (the kit's ejudge sources hold
    no Makefile generator naming other flags), in the problem's directory. Then it must be
    checker-ejudge on every situation, in ejudge's ordinary and testlib modes, with ejudge's extra
    arguments and as a scoring checker."""
    build = os.path.join(suite.scratch, "polygon")
    os.makedirs(build, exist_ok=True)
    shutil.copy(suite.path("testlib-source"), os.path.join(build, "check.cpp"))
    compiled = subprocess.run("${CXX} -DEJUDGE ${CXXLIBCHECKERFLAGS} check.cpp -ocheck",
                              shell=True, cwd=build, env=dict(os.environ, CXX="g++",
                                                              CXXLIBCHECKERFLAGS=""),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if not suite.check("single/checker-testlib.cpp builds with ejudge's -DEJUDGE line",
                       compiled.returncode == 0, compiled.stdout.decode(errors="replace")):
        return
    binary = os.path.join(build, "check")
    fields = ["status", "score", "comment", "log"]
    for options in [[], ["--testlib-mode"], ["--use-info", "--use-tgz"],
                    ["--scoring-checker", "--max-score", "7"]]:
        for name in ROWS:
            title = f"ejudge {' '.join(options) or 'default'}, check.cpp with -DEJUDGE: {name}"
            result = check(suite, binary, suite.row(name), *options)
            own = check(suite, checker, suite.row(name), *options)
            if suite.expect(title, result, {"status": STATUS[name]}):
                same = own is not None and all(scratchless(result[f]) == scratchless(own[f])
                                               for f in fields)
                suite.check(f"{title}: as checker-ejudge", same, f"{result}\nchecker-ejudge: {own}")
    check_subnormal(suite, binary, "check.cpp with -DEJUDGE")
    result = check(suite, binary, suite.row("zero", b"0\n", b"0\n"), "--use-corr", "0")
    if suite.expect("ejudge without use_corr, check.cpp with -DEJUDGE: the usage failure", result,
                    {"status": "CF"}):
        suite.check("ejudge without use_corr, check.cpp with -DEJUDGE: the log names use_corr = 1",
                    "use_corr = 1" in result["log"], repr(result["log"]))


def check_subnormal(suite, checker, label):
    """Values below the smallest normal one: the verdict, and the exact message in the log."""
    for name, output, answer, accepted, message in SUBNORMAL:
        result = check(suite, checker, suite.row(name, output, answer))
        suite.expect(f"ejudge, {label}: {name}", result,
                     {"status": "OK" if accepted else "WA", "log": message + "\n"})


def scratchless(value):
    """A field with the runner's own scratch directory, which differs from run to run, left out."""
    return re.sub(r"judgekit\.[A-Za-z0-9]+", "judgekit.*", value) if isinstance(value, str) \
        else value


def row_files(row):
    return [row.input, row.output, row.answer]


def kept_directory(result):
    """The runner's scratch directory, kept with JUDGEKIT_KEEP, as its stderr names it."""
    if result is None:
        return None
    found = re.search(r"keeping (\S+)", result["_stderr"])
    return found.group(1) if found else None


main()
