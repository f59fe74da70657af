"""BAPCtools HEAD (bt validate, bt run) on the 2025-09 problem package the build writes, through
judgekit's bapctools/validate and bapctools/run.

- validation, as the package is (BAPCtools building output_validator/ by its `build` script) and
  with the executable under test as the validator's `run` (not in a sanitized build, whose
  shadow memory does not fit BAPCtools' address-space limit): the input validator accepts every
  input, the checker accepts every answer (with BAPCtools' case_sensitive
  space_change_sensitive and the test group's arguments), every data/valid_output case and
  BAPCtools' generic outputs as expected (data/valid_output says space_change_sensitive, so
  BAPCtools changes no blanks), and rejects every data/invalid_output case; no warning of the
  folder's name, and none at all (exit status 0) where pypy3, BAPCtools' Python, is installed;
- the package's answer validator (checker-report's answer checks): every answer of the package
  valid, and on a copy with faulty answers each one rejected with the FAULT in the jury's words;
- bt run of each submission: the verdict its folder expects on every test case, the jury's
  message in judgemessage.txt, the test group's arguments passed and ignored, and
  two_decimals.c rejected only where it is exactly 0.001 off.
"""

import os
import shutil

from judgekit import Suite

SUBMISSIONS = {
    "accepted/exact.c": "ACCEPTED",
    "accepted/rough.c": "ACCEPTED",
    "wrong_answer/extra_output.c": "WRONG_ANSWER",
    "wrong_answer/two_decimals.c": "WRONG_ANSWER",
}
# The outcome that begins the jury's message for each BAPCtools verdict.
OUTCOMES = {"ACCEPTED": ("ok: ",), "WRONG_ANSWER": ("wrong answer: ", "presentation error: ")}


def validate(suite, package, label):
    result = suite.runner("bapctools/validate", "--generic", "--input", package)
    if result is None:
        return
    suite.expect(f"BAPCtools validate, {label}: every case as expected", result["summary"],
                 {"all_passed": True, "failed": 0})
    steps = result["summary"]["by_step"]
    suite.check(f"BAPCtools validate, {label}: inputs, answers, valid, invalid and generic outputs",
                all(steps.get(step, {}).get("total", 0) > 0
                    for step in ["input", "answer", "valid_output", "invalid", "generic_invalid"]),
                repr(steps))
    wrong = [(c["name"], c["verdict"]) for c in result["cases"]
             if c["step"] in ("answer", "valid_output", "invalid")
             and c["verdict"] != ("REJECTED" if c["name"].startswith("invalid_output/")
                                  else "ACCEPTED")]
    suite.check(f"BAPCtools validate, {label}: the checker's verdict on each case", not wrong,
                repr(wrong))
    suite.check(f"BAPCtools validate, {label}: the folder's name taken",
                "name does not match" not in result["log"], result["log"][:300])
    if shutil.which("pypy3"):
        suite.expect(f"BAPCtools validate, {label}: no warning, exit status 0", result,
                     {"n_warn": 0, "n_error": 0, "bapctools_exit_code": 0})
    return result


def validate_executable(suite, package):
    """The package with the executable under test as its validator: output_validator/ holding
    only `run`."""
    copy = os.path.join(suite.scratch, "roads")
    shutil.copytree(package, copy)
    validator = os.path.join(copy, "output_validator")
    shutil.rmtree(validator)
    os.makedirs(validator)
    shutil.copy(suite.path("checker-package"), os.path.join(validator, "run"))
    os.chmod(os.path.join(validator, "run"), 0o755)
    validate(suite, copy, "checker-package as run")


# Faulty answers added to a copy of the package, and the words the answer validator must say.
FAULTY_ANSWERS = {
    "07-byte-26": (b"1\x1a2.500\n",
                   "checker: FAULT (byte-26): byte 26 inside the first line ends the file for the "
                   "check: the answer reads as '1', and '2.500' after it is never read\n"),
    "08-unicode-minus": ("\u22125.500\n".encode(),
                         "checker: FAULT (unicode-minus): no number: '\u22125.500' holds U+2212 "
                         "MINUS SIGN where '-' belongs, so it reads as 0 and every output is "
                         "judged against 0\n"),
}


def validate_faulty_answers(suite, package):
    """bt validate on a copy of the package with faulty answers: the answer validator rejects
    each, naming its fault, and nothing else fails."""
    copy = os.path.join(suite.scratch, "faulty", "roads")
    shutil.copytree(package, copy)
    secret = os.path.join(copy, "data", "secret")
    for name, (answer, _) in FAULTY_ANSWERS.items():
        shutil.copy(os.path.join(secret, "01-inside-tolerance.in"),
                    os.path.join(secret, name + ".in"))
        with open(os.path.join(secret, name + ".ans"), "wb") as f:
            f.write(answer)
    result = suite.runner("bapctools/validate", "--input", copy)
    if result is None:
        return
    failed = {c["name"]: c for c in result["cases"] if not c["passed"]}
    suite.check("BAPCtools validate, faulty answers: only they fail",
                sorted(failed) == sorted("secret/" + n for n in FAULTY_ANSWERS), repr(sorted(failed)))
    for name, (_, words) in FAULTY_ANSWERS.items():
        case = failed.get("secret/" + name, {"validators": []})
        said = [(v["class"], v["status"], v["message"]) for v in case["validators"]
                if v["class"] == "AnswerValidator"]
        suite.check(f"BAPCtools validate --answer, {name}: the FAULT in the jury's words",
                    said == [("AnswerValidator", "REJECTED", words)], repr(said))


def main():
    suite = Suite("BAPCtools", [("package", "the 2025-09 problem package the build writes"),
                                ("checker-package", "the checker-package executable")],
                  [("sanitized", "the executable is built with the sanitizers")])
    package = suite.path("package")
    result = validate(suite, package, "the package")
    answers = [v["status"] for c in (result or {"cases": []})["cases"]
               for v in c["validators"] if v["class"] == "AnswerValidator"]
    suite.check("BAPCtools validate, the package: its answer validator accepts every answer",
                len(answers) >= 7 and set(answers) == {"ACCEPTED"}, repr(answers))
    validate_faulty_answers(suite, package)
    # BAPCtools limits a validator's address space to 2048 MiB, where the sanitizers' shadow
    # memory cannot be mapped: a sanitized build leaves the executable to the other builds.
    if suite.options.sanitized:
        print("not run: checker-package as the validator's run, since the sanitizers' shadow "
              "memory does not fit BAPCtools' address-space limit")
    else:
        validate_executable(suite, package)

    for submission, verdict in SUBMISSIONS.items():
        path = os.path.join(package, "submissions", submission)
        result = suite.runner("bapctools/run", "--submission", package, path)
        title = f"BAPCtools run {submission}"
        if not suite.expect(title, result, {"verdict": verdict, "expectations_ok": True}):
            continue
        cases = result["cases"]
        shown = [(c["name"], c["verdict"], c["judgemessage"]) for c in cases
                 if not (c["judgemessage"] or "").startswith(OUTCOMES[c["verdict"]])
                 or not c["judgemessage"].endswith("\n")]
        suite.check(f"{title}: the jury's message for each case", cases and not shown,
                    repr(shown))
        arguments = {c["name"]: c["validator_args"] for c in cases}
        suite.check(f"{title}: the test group's arguments", arguments.get("sample/1") == [] and all(
            a == ["flagA", "flagB"] for n, a in arguments.items() if n.startswith("secret/")),
                    repr(arguments))
        if submission.endswith("two_decimals.c"):
            rejected = [c["name"] for c in cases if c["verdict"] != "ACCEPTED"]
            suite.check(f"{title}: rejected only at the tolerance",
                        rejected == ["secret/02-at-tolerance"], repr(rejected))
    suite.finish()


main()
