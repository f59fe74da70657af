"""PC^2's validator call (Executable.validateProgram, the result read and the judgement record
made as PC^2's judge does), through judgekit's pc2/check, in both of PC^2's interfaces:

- checker-pc2 in the PC2 validator interface, with PC^2's default command line (-pc2, and
  -appes) and with --reject-ini=<reject.ini> added to it;
- checker-package in the CLICS interface with --pc2, or with --reject-ini=<reject.ini>;

each on every judging situation, under PC^2's default judgement names and under the sample
contest tc1's (CLICS names), the exact judgement PC^2 records and every jury file left as it
was. Then the settings that cannot give names (a reject.ini that does not exist, one without a
contact-staff judgement, settings not understood) under the default names and tc1's, and
contests of names of their own: not ASCII (UTF-8, windows-1251), long, with comments and blanks
PC^2 drops, with no judgement at all. Then PC^2's matching: its own sample form (names alone),
names PC^2 would take for another judgement (the last of a name ignoring case, Yes for
"accepted"), control bytes and DEL, the line forms of its loader, and the setting forgotten.
"""

import os
import re
import shutil
import subprocess

from judgekit import ROWS, Suite, read, slug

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


def java_reads_ascii():
    """Whether the JVM reads files as ASCII in the C locale (Java 17; 18 and later read UTF-8)."""
    try:
        done = subprocess.run(["java", "-XshowSettings:properties", "-version"],
                              env=dict(os.environ, LC_ALL="C", LANG="C"),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except OSError:
        return True
    return re.search(rb"file\.encoding = (ANSI_X3\.4-1968|US-ASCII)", done.stdout) is not None


def run(suite, validator, row, *options, environment=None):
    """pc2/check with the run's directory kept, so that the files PC^2 gave the validator can
    be compared afterwards; the JSON and that directory."""
    result = suite.runner("pc2/check", *options, validator, row.input, row.answer, row.output,
                          environment=environment, keep=True)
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
    # error where PC^2 allows it. The PC2 interface leaves the run to the staff (the result has no
    # security: PC^2 refuses it and returns the run), under any contest's names; the CLICS
    # interface cannot return a run and writes PC^2's default contact-staff name, which a contest
    # with names of its own (tc1's) does not know: its run-time error.
    no_staff = os.path.join(suite.scratch, "no-staff.ini")
    with open(no_staff, "w") as file:
        file.write("# a contest without a contact-staff judgement\nWrong Answer|WA\n"
                   "Run-time Error|RTE\n")
    missing = os.path.join(suite.scratch, "missing.ini")
    unjudged = {"auto_judge_action": "returned unjudged"}
    rows = []
    for names, reject in [("default names", []), ("tc1's names", ["--reject-ini", "tc1"])]:
        for setting in [f"--reject-ini {tc1}", "--reject-ini=", f"--reject_ini={tc1}",
                        f"--reject-ini={tc1} --strict", f"--reject-ini={missing}"]:
            for row_name in ["accepted", "wrong answer"]:
                rows.append((f"PC2 interface, {names}, {setting}: {row_name}", pc2, "pc2",
                             PC2_LINE + "-pc2", setting, reject, row_name, unjudged))
    rows += [
        ("CLICS interface, a reject.ini that does not exist", package, "clics", CLICS_LINE,
         f"--reject-ini={missing}", [], "failure of the check",
         {"judgement": "No - Other - Contact Staff", "validator_exitcode": 43,
          "auto_judge_action": "judged"}),
        ("CLICS interface, tc1's names, a blank for '='", package, "clics", CLICS_LINE,
         f"--reject-ini {tc1}", ["--reject-ini", "tc1"], "wrong answer",
         {"judgement": "Run-time Error", "validator_exitcode": 43}),
        # A misspelt setting is no setting to a package: exit 43 without judgement.txt, which
        # PC^2 reads as its own text "Wrong Answer", tc1's name, and "accepted" for exit 42.
        ("CLICS interface, tc1's names, --reject_ini=", package, "clics", CLICS_LINE,
         f"--reject_ini={tc1}", ["--reject-ini", "tc1"], "presentation error",
         {"judgement": "Wrong Answer", "validator_exitcode": 43}),
        ("PC2 interface, no contact-staff judgement", pc2, "pc2", PC2_LINE + "-pc2",
         f"--reject-ini={no_staff}", ["--reject-ini", no_staff], "failure of the check",
         unjudged),
        ("CLICS interface, no contact-staff judgement: PC^2's default name", package, "clics",
         CLICS_LINE, f"--reject-ini={no_staff}", ["--reject-ini", no_staff],
         "failure of the check", {"validator_exitcode": 43, "auto_judge_action": "judged"}),
        ("PC2 interface, no output-format judgement: a presentation error as the wrong answer",
         pc2, "pc2", PC2_LINE + "-pc2", f"--reject-ini={no_staff}", ["--reject-ini", no_staff],
         "presentation error", {"judgement": "Wrong Answer"}),
    ]

    # Contests of names of their own, as PC^2 reads reject.ini (one byte a character): not ASCII
    # (UTF-8, windows-1251), a comment and blanks PC^2 drops, two names of one judgement, a name
    # past 255 bytes on a line past 1024, and a file with no judgement (PC^2's defaults). The CLICS
    # interface's judgement.txt matches where PC^2's Java reads files as UTF-8; Java 17 in the C
    # locale reads ASCII, and no name that is not ASCII can match: the run-time error.
    long_name = "Wrong " + "n" * 1500
    contests = {
        "UTF-8": "Réponse fausse|WA\nRun-time Error|RTE\nFormat incorrect|PE\n"
                 "Autre - contacter le jury|OCS\n".encode(),
        "windows-1251": "Неправильный ответ|WA\nОшибка выполнения|RTE\n"
                        "Неверный формат|PE\nОбратитесь к жюри|CS\n".encode("cp1251"),
        "tricky": ("# Commented Out|WA\n   Wrong Answer|WA \r\nWrong Again|WA\nFormat|PE\n"
                   f"Format Error|OFE\nRun-time Error|RTE\n{long_name}|XX\n"
                   "Other - Contact Staff|OCS\n").encode(),
        "long": f"{long_name}|WA\nRun-time Error|RTE\n{'x' * 1100}|OCS\n".encode(),
        "comments only": b"# nothing here\n\n   \n",
    }
    ascii_java = java_reads_ascii()
    for contest, data in contests.items():
        path = os.path.join(suite.scratch, f"{slug(contest)}.ini")
        with open(path, "wb") as file:
            file.write(data)
        if contest == "comments only":
            names = DEFAULT
        else:
            found = {}
            for line in data.decode("latin-1").splitlines():
                line = line.strip()
                if line and not line.startswith("#") and "|" in line:
                    name, acronym = [field.strip() for field in line.split("|")[:2]]
                    found.setdefault(acronym, name)
            output_format = found.get("OFE", found.get("PE", found["WA"]))
            names = {"accepted": "Yes", "wrong answer": found["WA"],
                     "presentation error": output_format,
                     "failure of the check": found.get("OCS", found.get("CS"))}
        for row_name, judgement in names.items():
            if row_name not in ("accepted", "wrong answer", "presentation error",
                                "failure of the check"):
                continue
            expected = {"judgement": judgement, "auto_judge_action": "judged"}
            rows.append((f"PC2 interface, {contest} names: {row_name}", pc2, "pc2",
                         PC2_LINE + "-pc2", f"--reject-ini={path}", ["--reject-ini", path],
                         row_name, expected))
            rows.append((f"CLICS interface, {contest} names, Java reading UTF-8: {row_name}",
                         package, "clics", CLICS_LINE, f"--reject-ini={path}",
                         ["--reject-ini", path, "@utf-8"], row_name, expected))
        if contest in ("UTF-8", "windows-1251"):
            # Java 18 and later read UTF-8 in any locale, and the name matches.
            unmatched = data.decode("latin-1").splitlines()[1].split("|")[0]
            rows.append((f"CLICS interface, {contest} names, Java in the C locale", package,
                         "clics", CLICS_LINE, f"--reject-ini={path}", ["--reject-ini", path],
                         "wrong answer",
                         {"judgement": unmatched if ascii_java else names["wrong answer"]}))

    # PC^2's matching of the validator's text (JudgementUtilities: the last judgement of that
    # name ignoring case, after trimming; "accepted" and Yes's own name always Yes) and its loader
    # (JudgementLoader: a line of a name alone gets a made-up acronym WA001, WA002...), in both
    # interfaces. A name PC^2 would take for another judgement is a failure of the check, judged
    # as the contact staff where that name is sound, never a wrong judgement; None: the run comes
    # back unjudged (the PC2 interface where no contact-staff name is sound); a pair: the PC2
    # interface's judgement, then the CLICS interface's.
    def contest(name, data):
        path = os.path.join(suite.scratch, f"{slug(name)}.ini")
        with open(path, "wb") as file:
            file.write(data)
        return path

    # PC^2's own sample reject.ini (pc2v9 samps/reject.ini) is of this form: names alone.
    sample = contest("sample form", b"# PC^2's default judgements, names alone\n#\n"
                     b"Compilation Error\nRun-time Error\nTime Limit Exceeded\nWrong Answer\n"
                     b"Excessive Output\nOutput Format Error\nReread Problem Statement\n"
                     b"Other - Contact Staff\n")
    staff = b"Run-time Error|RTE\nOther - Contact Staff|OCS\n"
    long_staff = b"Run-time Error|RTE\nContact Staff|OCS\n"
    matching = [
        ("PC^2's sample form", sample,
         {"accepted": "Yes", "wrong answer": "Wrong Answer",
          "presentation error": "Output Format Error",
          "failure of the check": "Other - Contact Staff"}),
        ("two names equal but for case, the last an RTE2",
         b"No - Wrong Answer|WA\n" + staff + b"no - wrong answer|RTE2\n",
         {"wrong answer": "Other - Contact Staff", "accepted": "Other - Contact Staff"}),
        ("a wrong answer named accepted", b"accepted|WA\n" + staff,
         {"wrong answer": "Other - Contact Staff"}),
        ("an output format error named yes", b"Wrong Answer|WA\n" + staff + b"yes|OFE\n",
         {"presentation error": "Other - Contact Staff"}),
        ("a lowercase wa", b"Wrong Answer|wa\n" + staff,
         {"wrong answer": "Other - Contact Staff"}),
        ("lowercase wa and ocs", b"Wrong Answer|wa\nRun-time Error|RTE\nOther - Contact Staff|ocs\n",
         {"wrong answer": (None, "Run-time Error"), "accepted": (None, "Run-time Error")}),
        ("a control byte in the wrong answer's name", b"Wrong\x01Answer|WA\n" + staff,
         {"wrong answer": ("Other - Contact Staff", "Wrong\x01Answer")}),
        ("a control byte in the contact staff's name",
         b"Wrong Answer|WA\nRun-time Error|RTE\nOther\x1f- Contact Staff|OCS\n",
         {"wrong answer": (None, "Wrong Answer"),
          "failure of the check": (None, "Other\x1f- Contact Staff")}),
        ("DEL in the names", b"Wrong\x7fAnswer|WA\nRun-time Error|RTE\nStaff\x7f|OCS\n",
         {"wrong answer": "Wrong\x7fAnswer", "failure of the check": "Staff\x7f"}),
        ("a third field glued on the acronym", b"No - Wrong Answer|WA|x\n" + staff,
         {"wrong answer": "No - Wrong Answer"}),
        ("blanks before the acronym", b"No - Wrong Answer| \tWA\n" + staff,
         {"wrong answer": "No - Wrong Answer"}),
        ("CR-only line ends", b"Wrong Answer|WA\rRun-time Error|RTE\rOther - Contact Staff|OCS\r",
         {"wrong answer": "Wrong Answer", "failure of the check": "Other - Contact Staff"}),
        ("the last line without line end", b"Wrong Answer|WA\n" + staff.rstrip(b"\n"),
         {"failure of the check": "Other - Contact Staff"}),
        ("a name of 2048 bytes", b"n" * 2048 + b"|WA\n" + staff, {"wrong answer": "n" * 2048}),
        ("a name of 2049 bytes", b"n" * 2049 + b"|WA\n" + staff,
         {"wrong answer": "Other - Contact Staff"}),
        ("a judging error for the contact staff",
         b"Wrong Answer|WA\nRun-time Error|RTE\nJudging Error|JE\n",
         {"failure of the check": "Judging Error"}),
        ("IOF before PE",
         b"Wrong Answer|WA\nRun-time Error|RTE\nPresentation|PE\nIncorrect Format|IOF\n",
         {"presentation error": "Incorrect Format"}),
        # The PC2 interface's result does not fit (each '&' is "&amp;"): the failure written
        # alone, whole.
        ("a wrong answer of 2000 '&'", b"&" * 2000 + b"|WA\n" + long_staff,
         {"wrong answer": ("Contact Staff", "&" * 2000)}),
    ]
    for contest_name, data, judgements in matching:
        path = data if isinstance(data, str) else contest(contest_name, data)
        for row_name, judgement in judgements.items():
            pair = judgement if isinstance(judgement, tuple) else (judgement, judgement)
            for (label, validator, mode, line), expected in zip(
                    [("PC2 interface", pc2, "pc2", PC2_LINE + "-pc2"),
                     ("CLICS interface", package, "clics", CLICS_LINE)], pair):
                expected = ({"auto_judge_action": "returned unjudged"} if expected is None else
                            {"judgement": expected, "auto_judge_action": "judged"})
                rows.append((f"{label}, {contest_name}: {row_name}", validator, mode, line,
                             f"--reject-ini={path}", ["--reject-ini", path], row_name, expected))

    # The setting forgotten: the names written are PC^2's defaults, which a contest with its own
    # (tc1's, PC^2's sample form) does not know, and PC^2 records its third judgement, the
    # run-time error; a correct run is still Yes. Without --pc2 either, checker-package is the
    # problem package's: PC^2 reads exit 43 as its text "Wrong Answer", and a failure's exit 1 as
    # its third judgement.
    for names, path in [("tc1's names", tc1), ("PC^2's sample form", sample)]:
        for row_name in ["accepted", "wrong answer", "presentation error", "failure of the check"]:
            unknown = {"judgement": "Yes" if row_name == "accepted" else "Run-time Error"}
            rows.append((f"PC2 interface, {names}, no setting: {row_name}", pc2, "pc2",
                         PC2_LINE + "-pc2", "", ["--reject-ini", path], row_name, unknown))
            rows.append((f"CLICS interface, {names}, --pc2: {row_name}", package, "clics",
                         CLICS_LINE, "--pc2", ["--reject-ini", path], row_name, unknown))
            package_own = {"accepted": "Yes", "failure of the check": "Run-time Error"}.get(
                row_name, "Wrong Answer")
            rows.append((f"CLICS interface, {names}, no setting: {row_name}", package, "clics",
                         CLICS_LINE, "", ["--reject-ini", path], row_name,
                         {"judgement": package_own}))

    for label, validator, mode, line, setting, reject, row_name, expected in rows:
        # Java 17 takes its default charset from the locale: C is ASCII; -Dfile.encoding=UTF-8
        # makes it UTF-8 whatever the locale.
        environment = {"LC_ALL": "C", "LANG": "C"}
        if "@utf-8" in reject:
            environment["JAVA_TOOL_OPTIONS"] = "-Dfile.encoding=UTF-8"
        reject = [r for r in reject if not r.startswith("@")]
        row = suite.row(row_name)
        result, kept = run(suite, validator, row, "--mode", mode, *reject, "--command-line",
                           f"{line.rstrip()} {setting}", environment=environment)
        suite.expect(f"PC^2 {label}", result, expected)
        if kept:
            shutil.rmtree(kept, ignore_errors=True)
    suite.finish()


main()
