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
- the cut at every offset around BOCA's 200 bytes, on runs of each of the message's own escapes,
  of a character and of bytes BOCA makes entities: never one of them split, BOCA never cutting;
- a failure of the check with the site's autojudging on and the problem's bit for Runtime error:
  BOCA answers the team NO - Runtime error itself; without that bit it only proposes it;
- the BOCA problem zip the build writes: for every language of BOCA's sample package (each run/
  script there), compile/, run/ and limits/ from the sample, and compare/ the executable itself.
"""

import os
import re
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


# Runs of one unit each, raw and as the message quotes it, after 0 or more letters so that BOCA's
# cut falls at each of the unit's places: the message's escapes, a character of two bytes, and
# bytes BOCA makes entities. And 20 quotes, 6 bytes each in BOCA's escaping: a checker counting
# them as fewer passes BOCA's 200 bytes, and BOCA cuts the line itself.
CUT_UNITS = {
    "\\x01": (b"\x01", "\\x01"),
    "\\t": (b"\t", "\\t"),
    "\\\\": (b"\\", "\\\\"),
    "\\'": (b"'", "\\'"),
    "\\u0085": ("\u0085".encode(), "\\u0085"),
    "\\U000E0001": ("\U000E0001".encode(), "\\U000E0001"),
    "a character of two bytes": ("\u0416".encode(), "\u0416"),
    "&": (b"&", "&"),
    "\"": (b'"', '"'),
}
# The languages boca/check runs a submission in.
KIT_LANGS = ["c", "cpp"]
# A quoted line shows at most 60 of its bytes.
QUOTED_BYTES = 60
# What the cut keeps or drops whole: one of the message's escapes, or one character.
UNIT = re.compile(r"\\(?:x[0-9A-F]{2}|u[0-9A-F]{4}|U[0-9A-F]{8}|.)|.", re.S)


def cut_rows():
    """(title, output) of the rows at every offset, and the 20 quotes."""
    rows = [("20 quotes", b'"' * 20)]
    for name, (raw, quoted) in CUT_UNITS.items():
        for letters in range(len(sanitized(quoted).encode())):
            count = (QUOTED_BYTES - letters) // len(raw)
            rows.append((f"{name} after {letters} letters", b"a" * letters + raw * count))
    return rows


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
                           ("boca-sample", "BOCA's sample package the zip was made from"),
                           ("boca-product", "the linked checker-boca, which the zip holds")])
    if os.geteuid() != 0:
        suite.skip("BOCA's autojudge runs only as root (boca/check needs it)")
    checker = suite.path("checker-boca")

    for lang in KIT_LANGS:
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

    for title, output in cut_rows():
        result = judge(suite, checker, suite.row(title, output, b"1\n"), "cpp",
                       f"BOCA cut: {title}", "NO - Wrong answer", "(Wrong answer)")
        if result is None:
            continue
        lines = result["compare_output"].rstrip("\n").split("\n")
        whole, last = " ".join(lines[:-1]), lines[-1]
        kept = last[:-len("...")]
        places = {match.end() for match in UNIT.finditer(whole)}
        suite.check(f"BOCA cut: {title}: cut between two escapes or characters",
                    last.endswith("...") and whole.startswith(kept) and len(kept) in places,
                    f"whole {whole!r}\nlast line {last!r}")

    # Autojudging on at the site. With the problem's bit for answer 3, Runtime error, BOCA gives
    # a failure of the check to the team as that; with the bits of YES, Presentation error and
    # Wrong answer alone (2, 32, 64), as the README advises, it only proposes it.
    failure = suite.row("failure of the check")
    for mask, row, name, applied in [
            (1 << 3, failure, "a failure of the check answered", 3),
            (98, failure, "a failure of the check only proposed", None),
            (98, suite.row("wrong answer"), "a wrong answer answered", 6)]:
        result = suite.runner("boca/check", "--site-autojudge", "--problem-autojudge", mask,
                              checker, row.input, row.answer, row.output)
        suite.expect(f"BOCA autojudging on, the problem's mask {mask}: {name}", result,
                     {"answer_applied": applied})

    # The zip: each language of BOCA's sample package (its run/ scripts) with the sample's
    # compile/, run/ and limits/, and compare/ the executable.
    sample = suite.path("boca-sample")
    languages = sorted(os.listdir(os.path.join(sample, "run")))
    compare = os.path.join(suite.scratch, "zip")
    with zipfile.ZipFile(suite.path("boca-zip")) as archive:
        names = archive.namelist()
        for lang in languages:
            for step in ["compile", "run", "limits"]:
                with open(os.path.join(sample, step, lang), "rb") as script:
                    same = f"{step}/{lang}" in names and \
                        archive.read(f"{step}/{lang}") == script.read()
                suite.check(f"BOCA zip: {step}/{lang} is the sample package's", same)
            if not suite.check(f"BOCA zip: compare/{lang} present", f"compare/{lang}" in names):
                continue
            entry = archive.getinfo(f"compare/{lang}")
            path = archive.extract(entry, compare)
            os.chmod(path, stat.S_IMODE(entry.external_attr >> 16) or 0o644)
            with open(path, "rb") as copy, open(suite.path("boca-product"), "rb") as product:
                same = copy.read() == product.read()
            suite.check(f"BOCA zip: compare/{lang} is checker-boca, executable",
                        same and os.access(path, os.X_OK))
            if lang not in KIT_LANGS:
                continue
            for name in ["accepted", "presentation error", "wrong answer"]:
                answer, prefix = EXPECTED[name]
                judge(suite, path, suite.row(name), lang, f"BOCA zip compare/{lang}: {name}",
                      answer, prefix)
    suite.finish()


main()
