"""checker-testlib side by side with a real testlib.h checker (judgekit's testlib/reference, which
ends with a chosen outcome and message): on the same command lines both must give the same exit
status, standard output, standard error and report file, byte for byte.

The message is the one place where the two may differ, so it is taken from checker-testlib's own
standard error (the text after testlib's outcome word) and handed to the reference, which then
writes it as testlib writes a message: in the plain report, in the XML report (in windows-1251,
as checker-testlib writes it), after the points of a partial score. Everything around it is
testlib's.

Command lines: --testset and --group before, between and after the files; -appes and -APPES;
an empty report name; and those testlib refuses (another spelling of -appes, a missing or empty
testset, a missing group, too few or too many arguments), where both fail with exit status 3,
write no report and say FAIL on standard error (the texts of those messages are each one's own).

--help as the first argument after the pairs: both print their help on standard error (each its
own usage), exit 3, write nothing and leave every file as it was; --help anywhere else is a file
name or a pair's value, as testlib reads it.
"""

import os
import shutil
import subprocess

from judgekit import ROWS, Suite, read, write

WORDS = [("ok ", "ok"), ("wrong answer ", "wa"), ("wrong output format ", "pe"),
         ("FAIL ", "fail")]


class Program:
    """One run's exit status, standard output and error, and the report file (None: absent)."""

    def __init__(self, command, report, environment=None, directory=None):
        if report and os.path.exists(report):
            os.remove(report)
        env = dict(os.environ)
        env.update(environment or {})
        done = subprocess.run(command, env=env, cwd=directory, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)
        self.status = done.returncode
        self.output = done.stdout
        self.error = done.stderr
        self.report = read(report) if report and os.path.exists(report) else None

    def __repr__(self):
        return f"exit {self.status}, stdout {self.output!r}, stderr {self.error!r}, " \
               f"report {self.report!r}"


def outcome_of(error):
    """The reference's outcome and the message, from checker-testlib's standard error without a
    report: the outcome's word, then the message."""
    text = error.decode()
    if text.startswith("points "):
        points, _, message = text[len("points "):].partition(" ")
        return ["points-int", points], message.rstrip("\n")
    for word, outcome in WORDS:
        if text.startswith(word):
            return [outcome], text[len(word):].rstrip("\n")
    return None, None


class SideBySide:
    def __init__(self, suite):
        self.suite = suite
        self.reference = os.path.join(suite.kit, "testlib", "reference")
        self.report = os.path.join(suite.scratch, "report.txt")
        self.empty = os.path.join(suite.scratch, "empty.txt")
        write(self.empty, b"")
        self.environment = {"JUDGEKIT_TMP": suite.runner_scratch}

    def arguments(self, line, row):
        """The command line: IN, OUT, ANS and REP stand for the files, other words as they are."""
        files = {"IN": row.input, "OUT": row.output, "ANS": row.answer, "REP": self.report}
        return [files.get(word, word) for word in line]

    def compare(self, title, program, row, line, environment=None):
        """Both on one command line of a verdict."""
        suite = self.suite
        plain = Program([program, row.input, row.output, row.answer], None, environment,
                        suite.scratch)
        outcome, message = outcome_of(plain.error)
        if not suite.check(f"{title}: an outcome testlib knows", outcome is not None, plain):
            return
        mine = Program([program] + self.arguments(line, row), self.report, environment,
                       suite.scratch)
        # The reference reads its files for real: an empty output leaves nothing unread.
        same_files = type(row)(os.path.join(suite.scratch, "reference"), "", b"", b"")
        text = message.encode()
        if "REP" in line and ("-appes" in line or "-APPES" in line):
            text = message.encode("cp1251", errors="replace")  # as the XML report holds it
        theirs = Program([self.reference] + outcome + ["--message", text, "--"] +
                         self.arguments(line, same_files), self.report, self.environment,
                         suite.scratch)
        same = (mine.status, mine.output, mine.error, mine.report) == \
            (theirs.status, theirs.output, theirs.error, theirs.report)
        suite.check(f"{title}: {' '.join(line)}", same,
                    f"checker-testlib: {mine!r}\ntestlib:         {theirs!r}")

    def refuse(self, program, row, line):
        """Both on a command line testlib refuses; fewer than three arguments only
        checker-testlib, the reference's own command line needing the three files."""
        commands = [[program]]
        if len([word for word in line if not word.startswith("-")]) >= 3:
            commands.append([self.reference, "wa", "--"])
        results = [Program(command + self.arguments(line, row), self.report, self.environment,
                           self.suite.scratch) for command in commands]
        self.suite.check(
            f"refused: {' '.join(line) or '(no arguments)'}",
            all(r.status == 3 and r.output == b"" and r.error.startswith(b"FAIL ") and
                r.report is None for r in results),
            "\n".join(f"{name}: {r!r}" for name, r in zip(["checker-testlib", "testlib"],
                                                          results)))

    def help(self, program, row, line):
        """Both on a command line where testlib prints its help."""
        suite = self.suite
        before = [read(path) for path in [row.input, row.output, row.answer]]
        results = []
        for command in [[program], [self.reference, "wa", "--"]]:
            results.append(Program(command + self.arguments(line, row), self.report,
                                   self.environment, suite.scratch))
            results[-1].files = [read(path) for path in [row.input, row.output, row.answer]]
        mine, theirs = results
        shown = f"checker-testlib: {mine!r}\ntestlib:         {theirs!r}"
        suite.check(f"help: {' '.join(line)}: exit 3, nothing on standard output, nothing written",
                    all((r.status, r.output, r.report, r.files) == (3, b"", None, before)
                        for r in results), shown)
        suite.check(f"help: {' '.join(line)}: each its own usage on standard error",
                    HELP in mine.error and b"Program must be run with" in theirs.error, shown)


# What checker-testlib's help ends with: its usage.
HELP = b"usage: checker-testlib [--testset T] [--group G] <input> <output> <answer> " \
       b"[<report> [-appes]]\n"

HELP_LINES = [
    ["--help", "IN", "OUT", "ANS"],
    ["--help", "IN", "OUT", "ANS", "REP", "-appes"],
    ["--testset", "T", "--help", "IN", "OUT", "ANS", "REP"],
    ["--help", "IN", "OUT", "ANS", "REP", "-appes", "one", "too", "many"],
]


ACCEPTED_LINES = [
    ["IN", "OUT", "ANS"],
    ["IN", "OUT", "ANS", "REP"],
    ["IN", "OUT", "ANS", "REP", "-appes"],
    ["IN", "OUT", "ANS", "REP", "-APPES"],
    ["--testset", "T", "--group", "G", "IN", "OUT", "ANS", "REP", "-appes"],
    ["IN", "--testset", "T", "OUT", "--group", "G", "ANS", "REP"],
    ["IN", "OUT", "ANS", "REP", "-appes", "--group", "G", "--testset", "--group"],
    ["--group", "", "IN", "OUT", "ANS"],
    ["IN", "OUT", "ANS", ""],
    ["IN", "OUT", "ANS", "", "-appes"],
]

REFUSED_LINES = [
    ["IN", "OUT", "ANS", "REP", "-Appes"],
    ["IN", "OUT", "ANS", "REP", "-appesx"],
    ["IN", "OUT", "ANS", "REP", "-appes", "extra"],
    ["IN", "OUT"],
    [],
    ["IN", "OUT", "ANS", "--testset"],
    ["--testset", "", "IN", "OUT", "ANS"],
    ["IN", "OUT", "ANS", "REP", "--group"],
    ["IN", "OUT", "ANS", "no/such/directory/report.txt"],
]


def main():
    suite = Suite("testlib", [("checker-testlib", "the checker-testlib executable"),
                              ("driver", "verdict_driver built with the testlib convention")])
    if shutil.which(os.environ.get("JUDGEKIT_CXX", "g++")) is None:
        suite.skip("testlib/reference compiles testlib.h with g++ (Debian's g++)")
    side = SideBySide(suite)
    checker = suite.path("checker-testlib")

    for name in ROWS:
        row = suite.row(name)
        for line in ACCEPTED_LINES:
            side.compare(f"testlib, {name}", checker, row, line)

    # A partial score, which only the verdict driver gives.
    row = suite.row("partial", b"", b"")
    for score in [0, 3]:
        environment = {"DRIVER_RESULT": str(6 + score), "DRIVER_COMMENT": "a <b> & c"}
        for line in ACCEPTED_LINES[:5]:
            side.compare(f"testlib, points {score}", suite.path("driver"), row, line, environment)

    row = suite.row("accepted")
    for line in REFUSED_LINES:
        side.refuse(checker, row, line)

    for line in HELP_LINES:
        side.help(checker, suite.row("wrong answer"), line)
    alone = Program([checker, "--help"], None)
    suite.check("help: --help alone", (alone.status, alone.output) == (3, b"") and
                alone.error.endswith(HELP), alone)
    # Elsewhere --help is a name: the output's (missing, a presentation error for both), or the
    # testset's.
    row = suite.row("wrong answer")
    for line, status in [(["IN", "--help", "ANS"], 2), (["--testset", "--help", "IN", "OUT", "ANS"],
                                                        1)]:
        mine = Program([checker] + side.arguments(line, row), None)
        suite.check(f"not help: {' '.join(line)}", mine.status == status and HELP not in mine.error,
                    mine)
    theirs = Program([side.reference, "wa", "--"] + side.arguments(["IN", "--help", "ANS"], row),
                     None, side.environment)
    suite.check("not help, testlib: IN --help ANS, the output missing", theirs.status == 2, theirs)
    suite.finish()


if __name__ == "__main__":
    main()
