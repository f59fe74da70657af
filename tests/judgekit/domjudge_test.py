"""DOMjudge's judge host and problem import on checker-package, through judgekit's domjudge/run
and domjudge/import (DOMjudge's own code, HEAD and 9.0.0, with its sandbox stubbed).

- checker-package as the validator's `run` (how a separately uploaded validator of that name
  arrives: DOMjudge forces `run` executable), on every judging situation, both versions;
- the problem zips the build writes, legacy and 2025-09 (examples/package, its validator
  checker-package.cpp and the `build` script that compiles it) imported as DOMjudge HEAD imports a
  zip, the validator built by DOMjudge and run from the imported tree on every situation, both
  versions.

Each time: the verdict DOMjudge records, whether it disables the validator, and the judge message
holding the checker's message once (judgemessage.txt alone: nothing from the validator's standard
output or error appended), with no message to the team; and, by HEAD with the validator it built
from each zip, values below the smallest normal one, each with its verdict and exact message.
"""

import os
import shutil
import stat
import zipfile

from judgekit import ROWS, SUBNORMAL, Suite, once

EXPECTED = {
    "accepted": ("correct", 42),
    "wrong answer": ("wrong-answer", 43),
    "presentation error": ("wrong-answer", 43),
    "more output after an accepted answer": ("wrong-answer", 43),
    "empty output": ("no-output", 43),
    "missing output": ("no-output", 43),
    "failure of the check": ("compare-error", 1),
}


def judge_every_row(suite, validator, version, label):
    for name in ROWS:
        row = suite.row(name)
        result = suite.runner("domjudge/run", validator, row.input, row.answer, row.output,
                              "--compare-args", "flagA flagB", "--" + version)
        verdict, status = EXPECTED[name]
        title = f"DOMjudge {version}, {label}: {name}"
        if not suite.expect(title, result, {
                "result": verdict, "validator_exitcode": status,
                "compare_disabled": verdict == "compare-error", "teammessage": None}):
            continue
        message = result["judgemessage"]
        suite.check(f"{title}: the message once, from judgemessage.txt alone",
                    once(message) and "---------- output validator" not in message, repr(message))


def judge_subnormal(suite, validator, label):
    """Values below the smallest normal one, by DOMjudge HEAD: each verdict and exact message."""
    for name, output, answer, accepted, message in SUBNORMAL:
        row = suite.row(name, output, answer)
        result = suite.runner("domjudge/run", validator, row.input, row.answer, row.output,
                              "--head")
        suite.expect(f"DOMjudge head, {label}: {name}", result, {
            "result": "correct" if accepted else "wrong-answer",
            "validator_exitcode": 42 if accepted else 43, "judgemessage": message + "\n"})


def import_and_judge(suite, option, label, validation):
    """The zip, its files and modes as the zip holds them, imported by DOMjudge HEAD; then its
    validator, built by DOMjudge, on every situation, both versions."""
    package = os.path.join(suite.scratch, option)
    with zipfile.ZipFile(suite.path(option)) as archive:
        archive.extractall(package)
        for entry in archive.infolist():
            mode = entry.external_attr >> 16
            if mode:
                os.chmod(os.path.join(package, entry.filename), stat.S_IMODE(mode))
    imported = suite.runner("domjudge/import", package, "--out",
                            os.path.join(suite.scratch, option + "-imported"))
    if imported is not None:
        imported["files"] = sorted(imported.get("files", []), key=lambda f: f["filename"])
    if suite.expect(f"DOMjudge import of {label}", imported, {
            "imported": True, "validation": validation,
            "files": [{"filename": "build", "is_executable": True},
                      {"filename": "checker-package.cpp", "is_executable": False}]}):
        for version in ["head", "9.0"]:
            judge_every_row(suite, imported["dir"], version, label)
        judge_subnormal(suite, imported["dir"], label)


def main():
    suite = Suite("DOMjudge", [("checker-package", "the checker-package executable"),
                               ("problem-zip", "the problem zip the build writes"),
                               ("problem-zip-2025-09", "the 2025-09 problem zip the build writes")])

    # The executable as the validator's run file.
    validator = os.path.join(suite.scratch, "validator")
    os.makedirs(validator)
    shutil.copy(suite.path("checker-package"), os.path.join(validator, "run"))
    os.chmod(os.path.join(validator, "run"), 0o755)
    for version in ["head", "9.0"]:
        judge_every_row(suite, validator, version, "checker-package as run")

    # The problem zips, legacy and 2025-09, imported by DOMjudge HEAD. A 2025-09 problem.yaml has
    # no validation key: DOMjudge keeps its default mode, and takes output_validator/ all the same.
    import_and_judge(suite, "problem-zip", "the imported problem zip", "custom")
    import_and_judge(suite, "problem-zip-2025-09", "the imported 2025-09 zip", "default")
    suite.finish()


main()
