"""The examples of examples/kit/, three problems of their own on the framework, judged by the
judges' own code through judgekit's runners: DOMjudge HEAD and 9.0 (the package's executable as
the validator's run), CMS master and 1.5.1, ejudge, testlib (the testlib executable side by side
with a real testlib.h checker ending as it does: exit status, standard output, standard error and
report byte for byte), DMOJ's testlib bridge, PC^2 in its PC2 validator interface, BAPCtools'
bt run (a 2025-09 package of each problem, the package's executable as its output validator)
and, as root, BOCA's autojudge. Each problem on an accepted output, a wrong answer, an output of
the wrong form and an answer file of the wrong form (a failure of the check); and the reals
example within the float_tolerance that DOMjudge's compare arguments and BAPCtools' test group
pass it.
"""

import os
import shutil
import uuid

from judgekit import Suite, slug, write
from testlib_test import Program, SideBySide, outcome_of

# (problem, situation, output, answer)
ROWS = [
    ("sequence", "accepted", b"1 2\n3\n", b"1 2 3\n"),
    ("sequence", "wrong answer", b"1 2 4\n", b"1 2 3\n"),
    ("sequence", "presentation error", b"1 x 3\n", b"1 2 3\n"),
    ("sequence", "failure of the check", b"1 2 3\n", b"1 y 3\n"),
    ("reals", "accepted", b"1.5000011\n", b"1.5\n"),
    ("reals", "wrong answer", b"1.5000016\n", b"1.5\n"),
    ("reals", "presentation error", b".\n", b"1.5\n"),
    ("reals", "failure of the check", b"1.5\n", b"1,5\n"),
    ("yesno", "accepted", b"yEs\n", b"YES\n"),
    ("yesno", "wrong answer", b"no\n", b"yes\n"),
    ("yesno", "presentation error", b"maybe\n", b"yes\n"),
    ("yesno", "failure of the check", b"yes\n", b"\n"),
]

# What each judge records of each situation, as its runner's JSON says it.
DOMJUDGE = {"accepted": ("correct", 42), "wrong answer": ("wrong-answer", 43),
            "presentation error": ("wrong-answer", 43), "failure of the check": ("compare-error", 1)}
CMS = {"accepted": (True, 1.0), "wrong answer": (True, 0.0), "presentation error": (True, 0.0),
       "failure of the check": (False, None)}
EJUDGE = {"accepted": "OK", "wrong answer": "WA", "presentation error": "PE",
          "failure of the check": "CF"}
DMOJ = {"accepted": True, "wrong answer": False, "presentation error": False,
        "failure of the check": None}
PC2 = {"accepted": "Yes", "wrong answer": "No - Wrong Answer",
       "presentation error": "No - Output Format Error",
       "failure of the check": "No - Other - Contact Staff"}
BOCA = {"accepted": "YES", "wrong answer": "NO - Wrong answer",
        "presentation error": "NO - Presentation error", "failure of the check": "NO - Runtime error"}
# A difference within 1e-3 but not 1e-6, which the reals example accepts where the judge passes
# the flags "float_tolerance 1e-3", as a problem package's output_validator_args.
WIDE = (b"1.5004\n", b"1.5\n")
# testlib's outcome (as testlib/reference names it) and exit status.
TESTLIB = {"accepted": (["ok"], 0), "wrong answer": (["wa"], 1), "presentation error": (["pe"], 2),
           "failure of the check": (["fail"], 3)}
# The command lines testlib's checkers take: the files alone, a plain report, the XML report.
TESTLIB_LINES = [["IN", "OUT", "ANS"], ["IN", "OUT", "ANS", "REP"],
                 ["IN", "OUT", "ANS", "REP", "-appes"]]
# BAPCtools' verdict of each test case: a validator that exits with neither 42 nor 43 crashed.
BAPCTOOLS = {"accepted": "ACCEPTED", "wrong answer": "WRONG_ANSWER",
             "presentation error": "WRONG_ANSWER", "failure of the check": "VALIDATOR_CRASH"}


def bapctools_package(suite, folder, problem):
    """A 2025-09 package of the problem: a test case for each of its rows, whose input is the
    row's output (a submission that copies its input prints it) and whose answer is the row's,
    and the package executable as the output validator's run."""
    package = os.path.join(suite.scratch, "bapctools", problem)
    secret = os.path.join(package, "data", "secret")
    os.makedirs(secret)
    write(os.path.join(package, "problem.yaml"), (
        "problem_format_version: 2025-09\ntype: pass-fail\nname: " + problem + "\nuuid: " +
        str(uuid.uuid5(uuid.NAMESPACE_URL, "kit/" + problem)) + "\nlicense: cc0\n"
        "credits:\n  authors: checker examples\nlimits:\n  time_limit: 1\n").encode())
    for row_problem, name, output, answer in ROWS:
        if row_problem == problem:
            write(os.path.join(secret, slug(name) + ".in"), output)
            write(os.path.join(secret, slug(name) + ".ans"), answer)
    if problem == "reals":
        wide = os.path.join(secret, "wide")
        os.makedirs(wide)
        write(os.path.join(wide, "test_group.yaml"),
              b"output_validator_args: [float_tolerance, \"1e-3\"]\n")
        write(os.path.join(wide, "tolerance.in"), WIDE[0])
        write(os.path.join(wide, "tolerance.ans"), WIDE[1])
    validator = os.path.join(package, "output_validator")
    os.makedirs(validator)
    shutil.copy(os.path.join(folder, problem + "-package"), os.path.join(validator, "run"))
    os.chmod(os.path.join(validator, "run"), 0o755)
    return package


def bapctools(suite, folder):
    """bt run of a submission that copies its input, on each problem's package."""
    if suite.options.sanitized:
        print("not run: BAPCtools, whose address-space limit leaves no room for the sanitizers' "
              "shadow memory")
        return
    submission = os.path.join(suite.scratch, "copy.sh")
    write(submission, b"exec cat\n")
    for problem in sorted({row[0] for row in ROWS}):
        package = bapctools_package(suite, folder, problem)
        result = suite.runner("bapctools/run", "--submission", package, submission)
        cases = {c["name"]: c for c in (result or {}).get("cases", [])}
        for row_problem, name, _, _ in ROWS:
            if row_problem != problem:
                continue
            case = cases.get("secret/" + slug(name), {})
            suite.check(f"BAPCtools, {problem}, {name}", case.get("verdict") == BAPCTOOLS[name],
                        f"expected {BAPCTOOLS[name]}, seen {case!r}" if case else
                        f"no such case in {sorted(cases)}")
        if problem == "reals":
            case = cases.get("secret/wide/tolerance", {})
            suite.check("BAPCtools, reals, within the test group's float_tolerance 1e-3",
                        case.get("verdict") == "ACCEPTED" and
                        case.get("validator_args", [])[-2:] == ["float_tolerance", "1e-3"],
                        repr(case) if case else f"no such case in {sorted(cases)}")


def main():
    suite = Suite("The kit's examples", [("kit-examples", "build/release/examples/kit")],
                  [("sanitized", "the executables are built with the sanitizers")])
    folder = suite.path("kit-examples")
    boca = os.geteuid() == 0
    if not boca:
        print("not run: BOCA's autojudge, which runs as root only")
    # Each package executable as a validator's run file, as DOMjudge runs one.
    validators = {}
    for problem in sorted({row[0] for row in ROWS}):
        validators[problem] = os.path.join(suite.scratch, "validators", problem)
        os.makedirs(validators[problem])
        shutil.copy(os.path.join(folder, problem + "-package"),
                    os.path.join(validators[problem], "run"))
    side = SideBySide(suite)
    for problem, name, output, answer in ROWS:
        row = suite.row(f"{problem} {name}", output, answer)
        program = os.path.join(folder, problem)
        title = f"{problem}, {name}"
        result, status = DOMJUDGE[name]
        for version, option in [("HEAD", "--head"), ("9.0", "--9.0")]:
            suite.expect(f"DOMjudge {version}, {title}", suite.runner(
                "domjudge/run", validators[problem], row.input, row.answer, row.output, option),
                {"result": result, "validator_exitcode": status})
        success, outcome = CMS[name]
        for version in ["master", "1.5.1"]:
            suite.expect(f"CMS {version}, {title}", suite.runner(
                "cms/evaluate", "--version", version, program + "-cms", row.input, row.answer,
                row.output), {"success": success, "outcome": outcome})
        testlib_outcome, testlib_status = TESTLIB[name]
        plain = Program([program + "-testlib", row.input, row.output, row.answer], None)
        suite.check(f"testlib, {title}: {testlib_outcome[0]}, exit status {testlib_status}",
                    (outcome_of(plain.error)[0], plain.status) == (testlib_outcome,
                                                                    testlib_status), plain)
        for line in TESTLIB_LINES:
            side.compare(f"testlib, {title}", program + "-testlib", row, line)
        suite.expect(f"ejudge, {title}", suite.runner(
            "ejudge/check", program + "-ejudge", row.input, row.output, row.answer),
            {"status": EJUDGE[name]})
        suite.expect(f"DMOJ, {title}", suite.runner(
            "dmoj/check", "--point-value", 5, program + "-testlib", row.input, row.output,
            row.answer), {"passed": DMOJ[name]})
        suite.expect(f"PC^2, {title}", suite.runner(
            "pc2/check", program + "-pc2", row.input, row.answer, row.output),
            {"judgement": PC2[name]})
        if boca:
            suite.expect(f"BOCA, {title}", suite.runner(
                "boca/check", "--lang", "cpp", program + "-boca", row.input, row.answer,
                row.output), {"answer": BOCA[name]})
    row = suite.row("reals wide", *WIDE)
    for version, option in [("HEAD", "--head"), ("9.0", "--9.0")]:
        suite.expect(f"DOMjudge {version}, reals, within the flags' float_tolerance 1e-3",
                     suite.runner("domjudge/run", validators["reals"], row.input, row.answer,
                                  row.output, "--compare-args", "float_tolerance 1e-3", option),
                     {"result": "correct", "validator_exitcode": 42})
    bapctools(suite, folder)
    suite.finish()


main()
