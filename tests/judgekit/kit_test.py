"""The examples of examples/kit/, three problems of their own on the framework, judged by the
judges' own code through judgekit's runners: DOMjudge HEAD (the package's executable as the
validator's run), CMS master, ejudge, DMOJ's testlib bridge, PC^2 in its PC2 validator interface
and, as root, BOCA's autojudge. Each problem on an accepted output, a wrong answer, an output of
the wrong form and an answer file of the wrong form (a failure of the check).
"""

import os
import shutil

from judgekit import Suite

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


def main():
    suite = Suite("The kit's examples", [("kit-examples", "build/release/examples/kit")])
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
    for problem, name, output, answer in ROWS:
        row = suite.row(f"{problem} {name}", output, answer)
        program = os.path.join(folder, problem)
        title = f"{problem}, {name}"
        result, status = DOMJUDGE[name]
        suite.expect(f"DOMjudge HEAD, {title}", suite.runner(
            "domjudge/run", validators[problem], row.input, row.answer, row.output, "--head"),
            {"result": result, "validator_exitcode": status})
        success, outcome = CMS[name]
        suite.expect(f"CMS master, {title}", suite.runner(
            "cms/evaluate", "--version", "master", program + "-cms", row.input, row.answer,
            row.output), {"success": success, "outcome": outcome})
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
    suite.finish()


main()
