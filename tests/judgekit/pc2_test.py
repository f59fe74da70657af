"""PC^2's validator call (Executable.validateProgram, the result read and the judgement record
made as PC^2's judge does), through judgekit's pc2/check, in both of PC^2's interfaces:

- checker-pc2 in the PC2 validator interface, with PC^2's default command line (-pc2, and
  -appes) and with --reject-ini=<reject.ini> added to it;
- checker-package in the CLICS interface with --pc2, or with --reject-ini=<reject.ini>;

each on every judging situation, under PC^2's default judgement names and under the sample
contest tc1's (CLICS names), the exact judgement PC^2 records and every jury file left as it
was. Then the settings that cannot give names: a reject.ini that does not exist, one without a
contact-staff judgement, a setting that is not understood.
"""

import os
import re
import shutil

from judgekit import ROWS, Suite, read

DEFAULT = {
    "accepted": "Yes",
    "wrong answer": "No - Wrong Answer",
    "presentation error": "No - Output Format Error",
    "more output after an accepted answer": "No - Output Format Error",
    "empty output": "No - Wrong Answer",
    "missing output": "No - Wrong Answer",
    "failure of the check": "No - Other - Contact Staff",
}
TC1 = {
    "accepted": "Yes",
    "wrong answer": "Wrong Answer",
    "presentation error": "Incorrect output format",
    "more output after an accepted answer": "Incorrect output format",
    "empty output": "Wrong Answer",
    "missing output": "Wrong Answer",
    "failure of the check": "Other - Contact Staff",
}
PC2_LINE = "{:validator} {:infile} {:outfile} {:ansfile} {:resfile} "
CLICS_LINE = "{:validator} {:infile} {:ansfile} {:feedbackdir} "


def run(suite, validator, row, *options):
    """pc2/check with the run's directory kept, so that the files PC^2 gave the validator can
    be compared afterwards; the JSON and that directory."""
    result = suite.runner("pc2/check", *options, validator, row.input, row.answer, row.output,
                          keep=True)
    if result is None:
        return None, None
    kept = re.search(r"judgekit: keeping (\S+)", result["_stderr"])
    return result, kept.group(1) if kept else None


def jury_files_kept(suite, title, row, kept, mode):
    """The input, the answer and the team's output in PC^2's execute directory as they were
    given, and, in the CLICS interface, nothing in the feedback directory but the validator's
    three files."""
    execute = os.path.join(kept, "work", "executesite1judge1")
    team = read(row.output) if os.path.exists(row.output) else b""
    same = (read(os.path.join(execute, "in_input.txt")) == read(row.input)
            and read(os.path.join(execute, "ans_answer.txt")) == read(row.answer)
            and read(os.path.join(execute, "estdout.pc2")) == team)
    suite.check(f"{title}: the jury's files as they were", same)
    shutil.rmtree(kept, ignore_errors=True)


def main():
    suite = Suite("PC^2", [("checker-pc2", "the checker-pc2 executable"),
                           ("checker-package", "the checker-package executable")])
    pc2 = suite.path("checker-pc2")
    package = suite.path("checker-package")
    tc1 = os.path.join(suite.kit, "pc2", "upstream", "samps", "contests", "tc1", "config",
                       "reject.ini")

    interfaces = [
        ("PC2 interface, checker-pc2 -pc2", pc2, ["--mode", "pc2", "--flag", "-pc2"],
         PC2_LINE + "-pc2"),
        ("PC2 interface, checker-pc2 -appes", pc2, ["--mode", "pc2", "--flag", "-appes"],
         PC2_LINE + "-appes"),
        ("CLICS interface, checker-package", package, ["--mode", "clics"], CLICS_LINE),
    ]
    for label, validator, mode, line in interfaces:
        clics = "clics" in mode
        for names, judgements, reject, setting in [
                ("default names", DEFAULT, [], "--pc2" if clics else ""),
                ("tc1's names", TC1, ["--reject-ini", "tc1"], f"--reject-ini={tc1}")]:
            command = line if not setting else f"{line.rstrip()} {setting}"
            if not clics and not setting:
                command = None  # PC^2's own default command line
            for name in ROWS:
                row = suite.row(name)
                options = mode + reject + (["--command-line", command] if command else [])
                result, kept = run(suite, validator, row, *options)
                title = f"PC^2 {label}, {names}: {name}"
                expected = {"judgement": judgements[name], "auto_judge_action": "judged",
                            "accepted": name == "accepted"}
                if clics:
                    expected["validator_exitcode"] = 42 if name == "accepted" else 43
                if suite.expect(title, result, expected) and kept:
                    if clics:
                        suite.check(f"{title}: the feedback files",
                                    sorted(result["feedback_files"]) ==
                                    ["judgement.txt", "judgementdetails.txt", "judgemessage.txt"],
                                    repr(result["feedback_files"]))
                    jury_files_kept(suite, title, row, kept, mode)
                elif kept:
                    shutil.rmtree(kept, ignore_errors=True)

    # Settings that cannot give the names: a failure of the check, never the team's run-time
    # error. Where the contest's contact-staff name is unknown, the PC2 interface leaves the run
    # to the staff (PC^2 refuses the result and returns the run), and the CLICS interface, which
    # has no such way, writes PC^2's default name.
    no_staff = os.path.join(suite.scratch, "no-staff.ini")
    with open(no_staff, "w") as file:
        file.write("# a contest without a contact-staff judgement\nWrong Answer|WA\n"
                   "Run-time Error|RTE\n")
    missing = os.path.join(suite.scratch, "missing.ini")
    for label, validator, mode, line, setting, reject, expected in [
            ("PC2 interface, a reject.ini that does not exist", pc2, "pc2", PC2_LINE + "-pc2",
             f"--reject-ini={missing}", [], {"auto_judge_action": "returned unjudged"}),
            ("CLICS interface, a reject.ini that does not exist", package, "clics", CLICS_LINE,
             f"--reject-ini={missing}", [],
             {"judgement": "No - Other - Contact Staff", "validator_exitcode": 43,
              "auto_judge_action": "judged"}),
            ("PC2 interface, a setting not understood", pc2, "pc2", PC2_LINE + "-pc2",
             "--reject-ini", [],
             {"judgement": "No - Other - Contact Staff", "auto_judge_action": "judged"}),
            ("PC2 interface, no contact-staff judgement", pc2, "pc2", PC2_LINE + "-pc2",
             f"--reject-ini={no_staff}", ["--reject-ini", no_staff],
             {"auto_judge_action": "returned unjudged"}),
    ]:
        row = suite.row("failure of the check")
        result, kept = run(suite, validator, row, "--mode", mode, *reject, "--command-line",
                           f"{line.rstrip()} {setting}")
        suite.expect(f"PC^2 {label}: a failure of the check", result, expected)
        if kept:
            shutil.rmtree(kept, ignore_errors=True)
    row = suite.row("failure of the check")
    result, kept = run(suite, package, row, "--mode", "clics", "--reject-ini", no_staff,
                       "--command-line", f"{CLICS_LINE}--reject-ini={no_staff}")
    suite.expect("PC^2 CLICS interface, no contact-staff judgement: PC^2's default name",
                 result, {"validator_exitcode": 43, "auto_judge_action": "judged"})
    if kept:
        shutil.rmtree(kept, ignore_errors=True)
    row = suite.row("presentation error")
    result, kept = run(suite, pc2, row, "--reject-ini", no_staff, "--command-line",
                       f"{PC2_LINE}-pc2 --reject-ini={no_staff}")
    suite.expect("PC^2 PC2 interface, no output-format judgement: a presentation error as the "
                 "wrong answer", result, {"judgement": "Wrong Answer"})
    if kept:
        shutil.rmtree(kept, ignore_errors=True)
    suite.finish()


main()
