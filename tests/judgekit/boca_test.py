"""BOCA's autojudge (autojudging.php: the run compiled and run by the problem's scripts, then the
problem's compare step) on checker-boca as compare/<language>, through judgekit's boca/check,
which needs root (BOCA refuses otherwise); without root the script skips, saying so.

- every judging situation, in C and C++: the answer BOCA gives, and what its judges see beside
  it: "(YES)", "(Wrong answer)" or "(Presentation error)" and the checker's last line, whole
  after BOCA's escaping and its 200-byte cut; a failure of the check is BOCA HEAD's runtime error,
  the reason kept in the run's stored error output;
- messages that BOCA's escaping makes longer (quotes, backslashes, ampersands, characters of two
  bytes): the line fits whole, no entity or character split, the whole message in the stored
  error output;
- compare/c and compare/cpp of the BOCA problem zip the build writes, each the executable itself.
"""

import os
import stat
import zipfile

from judgekit import ROWS, Suite

EXPECTED = {
    "accepted": ("YES", "(YES)"),
    "wrong answer": ("NO - Wrong answer", "(Wrong answer)"),
    "presentation error": ("NO - Presentation error", "(Presentation error)"),
    "more output after an accepted answer": ("NO - Presentation error", "(Presentation error)"),
    "empty output": ("NO - Wrong answer", "(Wrong answer)"),
    "missing output": ("NO - Wrong answer", "(Wrong answer)"),
    "failure of the check": ("NO - Runtime error", "(probably runtime error - unusual code: 7) "),
}

# Lines BOCA's escaping makes longer, each against the answer 1: a wrong answer.
HOSTILE = {
    "quotes and backslashes": b"'\\\"`" * 15,
    "ampersands and two-byte characters": b"&" * 20 + "\u0416".encode() * 20,
    "angle brackets": b"<>" * 30,
}


def sanitized(line):
    """The line as BOCA stores it for its judges (sanitizeText: HTML entities, then
    addslashes)."""
    for raw, entity in [("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;"),
                        ("'", "&#39;"), ("`", "&#96;")]:
        line = line.replace(raw, entity)
    return line.replace("\\", "\\\\")


def judge(suite, checker, row, lang, title, answer, prefix):
    """One run; checks the answer and what the judges see, and returns the runner's JSON."""
    result = suite.runner("boca/check", "--lang", lang, checker, row.input, row.answer,
                          row.output)
    if not suite.expect(title, result, {"answer": answer, "gave_up": False,
                                        "compare_ran": True}):
        return None
    output = result["compare_output"]
    lines = output.split("\n")
    last = lines[-2] if output.endswith("\n") else lines[-1]
    shown = result["autoanswer"]
    if answer == "NO - Runtime error":
        # BOCA shows the team's last line there; the reason is in the run's stored error output.
        suite.check(f"{title}: the reason in the stored error output",
                    shown.startswith(prefix) and "check failed: " in result["autostderr"]
                    and output.startswith("check failed: "), repr(result["autostderr"]))
        return result
    suite.check(f"{title}: the checker's last line shown whole",
                shown == prefix + sanitized(last) and len(shown.encode()) <= 200,
                f"shown {shown!r}\nlast line {last!r}")
    return result


def main():
    suite = Suite("BOCA", [("checker-boca", "the checker-boca executable"),
                           ("boca-zip", "the BOCA problem zip the build writes"),
                           ("boca-product", "the linked checker-boca, which the zip holds")])
    if os.geteuid() != 0:
        suite.skip("BOCA's autojudge runs only as root (boca/check needs it)")
    checker = suite.path("checker-boca")

    for lang in ["cpp", "c"]:
        for name in ROWS:
            answer, prefix = EXPECTED[name]
            judge(suite, checker, suite.row(name), lang, f"BOCA {lang}: {name}", answer, prefix)

    for name, output in HOSTILE.items():
        row = suite.row(name, output, b"1\n")
        result = judge(suite, checker, row, "cpp", f"BOCA: {name}", "NO - Wrong answer",
                       "(Wrong answer)")
        if result is not None:
            suite.check(f"BOCA: {name}: the whole message in the stored error output",
                        "difference 1 is not below the tolerance" in result["autostderr"],
                        repr(result["autostderr"]))

    # The zip's compare steps, as BOCA extracts them, on the same situations.
    compare = os.path.join(suite.scratch, "zip")
    with zipfile.ZipFile(suite.path("boca-zip")) as archive:
        for lang in ["c", "cpp"]:
            entry = archive.getinfo(f"compare/{lang}")
            path = archive.extract(entry, compare)
            os.chmod(path, stat.S_IMODE(entry.external_attr >> 16) or 0o644)
            with open(path, "rb") as copy, open(suite.path("boca-product"), "rb") as product:
                same = copy.read() == product.read()
            suite.check(f"BOCA zip: compare/{lang} is checker-boca, executable",
                        same and os.access(path, os.X_OK))
            for name in ["accepted", "presentation error", "wrong answer"]:
                answer, prefix = EXPECTED[name]
                judge(suite, path, suite.row(name), lang, f"BOCA zip compare/{lang}: {name}",
                      answer, prefix)
    suite.finish()


main()
