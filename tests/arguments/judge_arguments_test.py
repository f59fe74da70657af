"""What each judge passes beyond the files reaches the check: the check of tests/arguments/ shows
them, run as each judge calls its executable; a judge that passes nothing gives it nothing.
  judge_arguments_test.py BUILD_DIR"""
import os
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]

# (executable, its arguments around the files and what it passes, where the message is read:
# judgemessage.txt, the report file, standard error or output, and the message): {i}, {o}, {a} the input, output and answer, {d} a feedback directory, {r} a
# report file.
ROWS = [
    ("arguments-package", ["{i}", "{a}", "{d}", "float_tolerance", "1e-6", "flag"], "judgemessage",
     "ok: 3 arguments: 'float_tolerance 1e-6 flag'"),
    ("arguments-package", ["{i}", "{a}", "{d}"], "judgemessage", "ok: 0 arguments: ''"),
    ("arguments-testlib", ["--group", "g1", "{i}", "{o}", "{a}", "--testset", "t1", "--group", "g2"],
     "stderr", "ok 4 arguments: '--group g2 --testset t1'"),
    ("arguments-testlib", ["{i}", "{o}", "{a}", "{r}"], "report", "0 arguments: ''"),
    ("arguments-cms", ["{i}", "{a}", "{o}", "outputonly"], "stderr",
     "translate:success\nADMIN_MESSAGE: ok: 1 arguments: 'outputonly'"),
    ("arguments-ejudge", ["{i}", "{o}", "{a}", "info", "tgz", "work"], "stderr",
     "ok: 3 arguments: 'info tgz work'"),
    ("arguments-pc2", ["{i}", "{o}", "{a}", "{r}", "-pc2"], "report",
     '<?xml version="1.0" encoding="UTF-8"?>\n'
     '<result outcome="accepted" security="{r}">ok: 0 arguments: \'\'</result>'),
    ("arguments-boca", ["{o}", "{a}", "{i}"], "stdout", "ok: 0 arguments: ''"),
]

failures = 0
with tempfile.TemporaryDirectory() as scratch:
    files = {name: os.path.join(scratch, name) for name in ["i", "o", "a", "d", "r"]}
    for name in "ioa":
        open(files[name], "wb").close()
    for program, arguments, channel, expected in ROWS:
        os.makedirs(files["d"], exist_ok=True)
        if os.path.exists(files["r"]):
            os.remove(files["r"])
        line = [os.path.join(BUILD, program)] + [a.format(**files) for a in arguments]
        with open(files["o"], "rb") as output:
            done = subprocess.run(line, stdin=output, capture_output=True, timeout=10)
        if channel == "judgemessage":
            seen = open(os.path.join(files["d"], "judgemessage.txt"), encoding="utf-8").read()
        elif channel == "report":
            seen = open(files["r"], encoding="utf-8").read()
        else:
            seen = (done.stderr if channel == "stderr" else done.stdout).decode()
        ok = seen.strip() == expected.format(**files)
        print(("ok  " if ok else "FAIL"), program, arguments, "" if ok else f"\n  saw {seen!r}")
        failures += not ok
sys.exit(1 if failures else 0)
