"""DMOJ's bridged checker with its testlib contrib module (dmoj/checkers/bridged.py,
dmoj/contrib/testlib.py), through judgekit's dmoj/check: checker-testlib on every judging
situation DMOJ can meet (it always has an output file), started as DMOJ starts it (the input as
/proc/PID/fd/N of a memfd). A failure of the check is DMOJ's internal error, which marks the
problem as broken; its text is the checker's standard output, where checker-testlib, recognising
DMOJ's name for it, writes the reason. Every other verdict shows no feedback: the standard output
is empty.
"""

from judgekit import ROWS, Suite

POINTS = 5
EXPECTED = {
    "accepted": {"passed": True, "points": POINTS, "feedback": "", "internal_error": None},
    "wrong answer": {"passed": False, "points": 0, "feedback": "", "internal_error": None},
    "presentation error": {"passed": False, "points": 0, "feedback": "Presentation Error"},
    "more output after an accepted answer": {"passed": False, "points": 0,
                                             "feedback": "Presentation Error"},
    "empty output": {"passed": False, "points": 0, "feedback": "", "internal_error": None},
    "failure of the check": {"passed": None, "points": None},
}


def main():
    suite = Suite("DMOJ", [("checker-testlib", "the checker-testlib executable")])
    for name in ROWS:
        if name not in EXPECTED:
            continue
        row = suite.row(name)
        result = suite.runner("dmoj/check", "--point-value", POINTS, suite.path("checker-testlib"),
                              row.input, row.output, row.answer)
        title = f"DMOJ, checker-testlib: {name}"
        if suite.expect(title, result, EXPECTED[name]) and name == "failure of the check":
            suite.check(f"{title}: DMOJ's internal error gives the reason",
                        result["internal_error"] == "checker failed assertion with message FAIL "
                        "line 1 of the answer file '" + answer_name(result) + "' is longer than "
                        "255 characters\n", repr(result))
    suite.finish()


def answer_name(result):
    """The name DMOJ gave the answer's temporary file, as the message names it."""
    message = result.get("internal_error") or ""
    start = message.find("'")
    return message[start + 1:message.find("'", start + 1)] if start >= 0 else ""


main()
