"""ejudge's checker invocation (invoke_checker, started through ejudge's own process layer, the
check log read and the comment made as run_one_test does), through judgekit's ejudge/check.

- checker-ejudge on every judging situation (use_corr = 1), the message once in the check log;
- the argument lists of use_info and use_tgz beside use_corr;
- use_tgz without use_corr, which puts the test's directory where the answer belongs: a failure
  of the check naming use_corr, never a verdict against it (an output 0 would match the empty
  answer a directory reads as);
- a scoring checker (EJUDGE_SCORING_CHECKER, EJUDGE_MAX_SCORE): the score on standard output,
  the maximum for an accepted answer and 0 for every rejection;
- checker-testlib in ejudge's testlib mode on every situation.
"""

from judgekit import ROWS, Suite, once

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
                             ("checker-testlib", "the checker-testlib executable")])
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
    suite.expect("ejudge, neither use_corr nor anything else: the usage failure", result,
                 {"status": "CF"})

    testlib = suite.path("checker-testlib")
    for name in ROWS:
        result = check(suite, testlib, suite.row(name), "--testlib-mode")
        suite.expect(f"ejudge testlib mode, checker-testlib: {name}", result,
                     {"status": STATUS[name]})
    suite.finish()


main()
