"""checker-report run as a jury runs it: on answer files with each fault, on the example package,
on random sets judged beside the real checker, its terminal text compared exactly, its HTML
parsed and drawn in Debian's chromium (headless), its JSON's paths opened, its colour under a real
pseudo-terminal.
  checker_report_test.py REPORT CHECKER CHECKER_PACKAGE EXAMPLE_PACKAGE"""
import base64
import hashlib
import json
import os
import pty
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile
import zlib

REPORT, CHECKER, CHECKER_PACKAGE, PACKAGE = map(os.path.abspath, sys.argv[1:5])
PHRASE = "добраться невозможно".encode("cp866")
UTF8_PHRASE = "добраться невозможно".encode("utf-8")
ZERO = ", so it reads as 0 and every output is judged against 0"
SVG = "{http://www.w3.org/2000/svg}"
XHTML = "{http://www.w3.org/1999/xhtml}"


COARSE = (" in its last place: if it was rounded, it may have moved by 0.001 or more, and a "
          "correct output could be judged wrong (it may well be exact)")


def digits_note(line, unit):
    return ("note", "coarse", f"'{line}' has a unit of {unit}" + COARSE)


def fault(code, text):
    return ("fault", code, text)


def no_number(code, quoted, why):
    return fault(code, f"no number: '{quoted}' {why}" + ZERO)


PHRASE_TEXT = "добраться невозможно"
# Each answer file's bytes and the findings it must draw, exactly: severity, code, text.
ANSWER_FAULTS = [
    ("trailing-blank", b"12.5 \n", [no_number("trailing-blank", "12.5 ", "ends in a blank")]),
    ("tab", b"12.5\t\n", [no_number("tab", "12.5\\t", "holds a TAB")]),
    ("comma", b"12,5\n", [no_number("decimal-comma", "12,5", "has a comma for the decimal point")]),
    ("byte-order-mark", b"\xef\xbb\xbf12.5\n",
     [no_number("byte-order-mark", "\\uFEFF12.5", "starts with a UTF-8 byte order mark")]),
    ("empty-line", b"\r\n", [fault("empty-line", "no number: the first line is empty" + ZERO)]),
    ("empty-file", b"", [fault("empty-file", "no number: the file is empty" + ZERO)]),
    ("blank-line", b"  \t\n",
     [fault("blank-line", "no number: the first line is blank (3 blanks)" + ZERO)]),
    ("words", b"twelve\n", [no_number("no-number", "twelve", "is not written as a number")]),
    # What the answer reads as when a byte 26 cuts its first line.
    ("byte-26", b"1\x1a2.500\n",
     [fault("byte-26", "byte 26 inside the first line ends the file for the check: the answer "
                       "reads as '1', and '2.500' after it is never read")]),
    ("byte-26-first", b"\x1a2.5\n",
     [fault("byte-26", "byte 26 inside the first line ends the file for the check: the answer "
                       "reads as an empty line, and '2.5' after it is never read"),
      fault("empty-file", "no number: the file is empty" + ZERO)]),
    ("lone-point", b".\n",
     [fault("lone-point", "'.' is a point with no digit, so it reads as 0 and every output is "
                          "judged against 0")]),
    ("lone-minus-point", b"-.\n",
     [fault("lone-point", "'-.' is a point with no digit, so it reads as 0 and every output is "
                          "judged against 0")]),
    # Each look-alike by its name.
    ("unicode-minus", "\u22125.500\n".encode(),
     [no_number("unicode-minus", "\u22125.500", "holds U+2212 MINUS SIGN where '-' belongs")]),
    ("en-dash", "\u20135.5\n".encode(),
     [no_number("unicode-dash", "\u20135.5", "holds U+2013 EN DASH where '-' belongs")]),
    ("no-break-space", "5.500\u00a0\n".encode(),
     [no_number("unicode-space", "5.500\u00a0",
                "holds U+00A0 NO-BREAK SPACE where a blank belongs")]),
    ("thin-space", "1\u20095\n".encode(),
     [no_number("unicode-space", "1\u20095", "holds U+2009 THIN SPACE where a blank belongs")]),
    ("fullwidth", "\uff15.\uff15\n".encode(),
     [no_number("fullwidth", "\uff15.\uff15",
                "holds U+FF15 FULLWIDTH DIGIT FIVE where '5' belongs")]),
    # A blank or a dash of an 8-bit code page.
    ("windows-1251-space", b"5.500\xa0\n",
     [no_number("code-page-space", "5.500\\xA0",
                "holds the byte \\xA0, a no-break space in windows-1251, where a blank belongs")]),
    ("windows-1251-dash", b"\x965.5\n",
     [no_number("code-page-dash", "\\x965.5",
                "holds the byte \\x96, an en dash in windows-1251, where '-' belongs")]),
    ("code-page-866-words", "два 5\n".encode("cp866"),  # its а, 0xA0, is no blank
     [no_number("no-number", "\\xA4\\xA2\\xA0 5", "is not written as a number")]),
    # The phrase in each code page, and with other bytes around it.
    ("utf8-phrase", UTF8_PHRASE + b"\n",
     [fault("phrase-utf-8", "the phrase is saved in UTF-8, not in code page 866" + ZERO)]),
    ("windows-1251-phrase", PHRASE_TEXT.encode("cp1251") + b"\n",
     [fault("phrase-windows-1251", "the phrase is saved in windows-1251, not in code page 866" +
            ZERO)]),
    ("koi8-r-phrase", PHRASE_TEXT.encode("koi8_r") + b"\n",
     [fault("phrase-koi8-r", "the phrase is saved in KOI8-R, not in code page 866" + ZERO)]),
    ("utf16-phrase", (PHRASE_TEXT + "\n").encode("utf-16"),
     [fault("phrase-utf-16", "the phrase is saved in UTF-16, not in code page 866" + ZERO)]),
    ("utf16-number", "12.5\r\n".encode("utf-16-be"),
     [fault("utf-16", "no number: the file is saved in UTF-16, '12.5' with a zero byte beside "
                      "each character" + ZERO)]),
    ("bom-phrase", b"\xef\xbb\xbf" + PHRASE + b"\n",
     [fault("byte-order-mark", "the phrase starts with a UTF-8 byte order mark, and is no phrase "
                               "then" + ZERO)]),
    ("phrase-and-dot", PHRASE + b".\n",
     [fault("phrase-with-other-bytes", "the phrase has other bytes around it, '.' after it, and "
                                       "is no phrase then" + ZERO)]),
    ("blank-phrase", b" " + PHRASE + b"\n",
     [fault("phrase-with-other-bytes", "the phrase has other bytes around it, 1 blank before it, "
                                       "and is no phrase then" + ZERO)]),
    ("long-line", b"1" * 256 + b"\n",
     [fault("long-line", "the first line is longer than 255 characters (256): the check fails on "
                         "every output of this test")]),
    ("255-characters", b"1" * 255 + b"\n", [digits_note("1" * 60 + "'...", "1")[:2] + (
        "'" + "1" * 60 + "'... has a unit of 1" + COARSE,)]),
    ("too-large", b"1e4940\n",
     [fault("too-large", "'1e4940' is a number too large for the 80-bit range" + ZERO)]),
    ("past-the-exponent", b"1e5000\n",
     [fault("too-large", "'1e5000' is a number too large for the 80-bit range" + ZERO)]),
    ("too-small", b"1e-4960\n",
     [("note", "too-small", "'1e-4960' is a number too small for the 80-bit range: it reads as 0, "
                            "within the tolerance of it")]),
    # A line never read is a warning: no verdict changes.
    ("second-line", b"12.345\n13.5\n",
     [("warning", "second-line", "line 2 holds more than blanks, '13.5', and is never read: only "
                                 "the first line is the answer")]),
    ("third-line", b"12.345\r\n \t\r\nx\r\n",
     [("warning", "second-line", "line 3 holds more than blanks, 'x', and is never read: only the "
                                 "first line is the answer")]),
    ("whole", b"13\n", [digits_note("13", "1")]),
    ("hundredths", b"12.35\n", [digits_note("12.35", "0.01")]),
    ("exponent", b"1.5E+1\n", [digits_note("1.5E+1", "1")]),
    ("million", b"1e6\n", [digits_note("1e6", "1000000")]),
    ("ten-million", b"1e7\n", [digits_note("1e7", "1e+7")]),
    # The quoting rule's cut: 60 bytes whole, 61 cut after the 60th with "..." after the quote.
    ("sixty", b"x" * 60 + b"\n", [no_number("no-number", "x" * 60, "is not written as a number")]),
    ("sixty-one", b"x" * 61 + b"\n",
     [fault("no-number", "no number: '" + "x" * 60 + "'... is not written as a number" + ZERO)]),
    # No finding: enough digits, the phrase in code page 866 with CR LF, blank lines after it,
    # anything after a byte 26 on a later line, a byte 26 at the end of the first.
    ("thousandths", b"12.345\n\n  \n", []),
    ("phrase", PHRASE + b"\r\n", []),
    ("after-26", b"1.0005\n\x1a13\n", []),
    ("26-at-the-end", b"1.0005\x1a\n13\n", []),
]


def run(*arguments, **kwargs):
    return subprocess.run([REPORT, *arguments], capture_output=True, **kwargs)


def report_json(*arguments):
    result = run("--json", *arguments)
    return result.returncode, json.loads(result.stdout)


def warnings(report):
    return {t["name"]: [(w["kind"], w["code"], w["text"]) for w in t["warnings"]]
            for t in report["tests"]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class AnswerFiles(unittest.TestCase):
    def test_each_fault_named_in_the_jurys_words(self):
        with tempfile.TemporaryDirectory() as d:
            for name, data, _ in ANSWER_FAULTS:
                write(os.path.join(d, name + ".in"), b"")
                write(os.path.join(d, name + ".ans"), data)
            status, report = report_json(d)
            self.assertEqual(status, 1)
            found = warnings(report)
            for name, _, expected in ANSWER_FAULTS:
                with self.subTest(name):
                    self.assertEqual(found[name], expected)
            self.assertEqual(report["set_faults"], [])
            self.assertEqual(report["set_warnings"], [])
            # The notes in one line per kind, listing their tests in order.
            groups = {g["text"].split(":")[0]: g["tests"] for g in report["note_groups"]}
            self.assertEqual(groups["with a unit of 1 in its last place"],
                             ["255-characters", "exponent", "whole"])
            self.assertEqual(groups["too small for the 80-bit range"], ["too-small"])

    def test_warnings_alone_leave_the_exit_status_0(self):
        with tempfile.TemporaryDirectory() as d:
            for name in ("a.in", "b.in"):
                write(os.path.join(d, name), b"")
            write(os.path.join(d, "a.ans"), b"12.345\n13.5\n")
            write(os.path.join(d, "b.ans"), b"1.0005\n")
            status, report = report_json(d)
            self.assertEqual((status, report["faults"], report["warnings"]), (0, 0, 1))

    def test_the_same_value_in_every_test(self):
        cases = [  # the answers, the warning (None: none)
            ([b"7.125\n"] * 3, "the value 7.125"),
            ([b"5\n", b"5.0\n", b"5.000\r\n"], "the value 5"),  # the value, not the text
            ([b"7.125\x1a1\n", b"7.125\x1a2\n", b"7.125\x1a3\n"], "the value 7.125"),  # as read
            ([PHRASE + b"\n"] * 3, "the phrase"),
            ([b"7.125\n", b"7.125\n", b"7.126\n"], None),
            ([b"7.125\n"] * 2, None),  # two alike are no finding
        ]
        for answers, value in cases:
            with self.subTest(answers=answers), tempfile.TemporaryDirectory() as d:
                for n, answer in enumerate(answers, 1):
                    write(os.path.join(d, f"{n:02}"), b"")
                    write(os.path.join(d, f"{n:02}.a"), answer)
                _, report = report_json(d)
                self.assertEqual(report["layout"], "Polygon")
                expected = [] if value is None else [{
                    "kind": "warning", "code": "same-value",
                    "text": f"all {len(answers)} tests have the same answer, {value}: a likely "
                            "copy mistake"}]
                self.assertEqual(report["set_warnings"], expected)

    def test_the_example_package_draws_its_two_notes_and_no_fault(self):
        status, report = report_json(PACKAGE)
        self.assertEqual(status, 0)
        self.assertEqual(report["layout"], "problem package")
        self.assertEqual([t["name"] for t in report["tests"]],
                         ["sample/1", "secret/01-inside-tolerance", "secret/02-at-tolerance",
                          "secret/03-unreachable", "secret/04-single-town",
                          "secret/05-many-roads", "secret/06-unreachable-line-feed"])
        found = {name: w for name, w in warnings(report).items() if w}
        self.assertEqual(found, {"sample/1": [digits_note("3.75", "0.01")],
                                 "secret/04-single-town": [digits_note("0", "1")]})
        self.assertEqual([(g["code"], g["tests"]) for g in report["note_groups"]],
                         [("coarse", ["sample/1"]), ("coarse", ["secret/04-single-town"])])


class Layouts(unittest.TestCase):
    def test_each_layout_and_output_names(self):
        cases = [  # the files, the layout, the tests in order
            ({"data/sample/1.in": b"", "data/sample/1.ans": b"1.5\n",
              "data/secret/g1/10.in": b"", "data/secret/g1/10.ans": b"2.5\n",
              "data/secret/g1/9.in": b"", "data/secret/g1/9.ans": b"3.5\n"},
             "problem package", ["sample/1", "secret/g1/9", "secret/g1/10"]),
            ({"a.in": b"", "a.ans": b"1.5\n", "b.in": b"", "b.ans": b"2.5\n"}, "pairs", ["a", "b"]),
            ({"01": b"", "01.a": b"1.5\n", "02": b"", "02.a": b"2.5\n"}, "Polygon", ["01", "02"]),
            ({"001.dat": b"", "001.ans": b"1.5\n", "002.dat": b"", "002.ans": b"2.5\n"}, "ejudge",
             ["001", "002"]),
        ]
        for files, layout, names in cases:
            with self.subTest(layout), tempfile.TemporaryDirectory() as d:
                for path, data in files.items():
                    write(os.path.join(d, "set", path), data)
                # Outputs by stem with and without .out, by the stem's last part: all accepted.
                for i, name in enumerate(names):
                    answer = [p for p in files if p.startswith(("data/" if "/" in name else "") +
                                                               name + ".a")][0]
                    out = name if i % 2 else os.path.basename(name) + ".out"
                    write(os.path.join(d, "out", out), files[answer])
                _, report = report_json(os.path.join(d, "set"), os.path.join(d, "out"))
                self.assertEqual(report["layout"], layout)
                self.assertEqual([t["name"] for t in report["tests"]], names)
                self.assertEqual(report["outputs"][0]["counts"]["accepted"], len(names))

    def test_the_command_line(self):
        self.assertEqual(run().returncode, 2)
        self.assertEqual(run("--bogus", PACKAGE).returncode, 2)
        self.assertEqual(run(os.path.join(PACKAGE, "nothing-here")).returncode, 2)
        self.assertEqual(run(os.path.join(PACKAGE, "submissions")).returncode, 2)  # no test
        self.assertEqual(run("--help").returncode, 0)


def checker_verdict(test_in, output, answer, scratch):
    """The native checker's verdict and the package convention's jury message."""
    result = os.path.join(scratch, "result")
    if os.path.exists(result):
        os.unlink(result)
    status = subprocess.run([CHECKER, test_in, output, answer, result],
                            capture_output=True).returncode
    if status == 5:
        verdict = "failure"
    else:
        with open(result, "rb") as f:
            number = int(f.read().split(b"\r\n")[0].split(b"= ")[1])
        verdict = {0: "accepted", 1: "wrong answer", 2: "presentation error"}[number]
    feedback = os.path.join(scratch, "feedback")
    os.makedirs(feedback, exist_ok=True)
    if not os.path.exists(output):
        return verdict, None
    with open(output, "rb") as stdin:
        subprocess.run([CHECKER_PACKAGE, test_in, answer, feedback], stdin=stdin,
                       capture_output=True)
    with open(os.path.join(feedback, "judgemessage.txt"), encoding="utf-8") as f:
        return verdict, f.read()


def random_line(rng, answer_value):
    """An output or answer line: a number near the answer, the phrase, or a slip of some kind."""
    kind = rng.randrange(12)
    if kind < 5:
        shift = rng.choice([0, 1e-4, 9.99e-4, 1e-3, 1.001e-3, 0.5, -9.99e-4, -1.0001e-3])
        return f"{answer_value + shift:.{rng.randrange(1, 9)}f}".encode()
    return [PHRASE, UTF8_PHRASE, b"  " + PHRASE + b" x", b"12,5", b"", b"1e4940", b"-0",
            b"3.75 ", b"9" * 300, b"\t1.5"][kind - 3] if kind >= 3 else b"%.3f" % answer_value


def random_file(rng, line):
    ending = rng.choice([b"\n", b"\r\n", b"", b"\n\n", b"\nmore\n", b"\x1a junk", b"\r"])
    return line + ending


class Verdicts(unittest.TestCase):
    def compare(self, directory, outputs):
        _, report = report_json(directory, *outputs)
        tests = {t["name"]: t for t in report["tests"]}
        with tempfile.TemporaryDirectory() as scratch:
            for folder, judged in zip(outputs, report["outputs"]):
                for row in judged["rows"]:
                    test = tests[row["test"]]
                    output = os.path.join(folder, os.path.basename(row["test"]) + ".out")
                    verdict, message = checker_verdict(test["input"], output, test["answer"],
                                                       scratch)
                    with self.subTest(folder=folder, test=row["test"]):
                        self.assertEqual(row["verdict"], verdict)
                        if not os.path.exists(output):
                            continue  # the package convention reads the output from stdin
                        # The reason, exact decimals and all, is the jury message's.
                        self.assertTrue(message.rstrip("\n").endswith(row["reason"]), (message, row["reason"]))
                        if row["compared"] and verdict != "presentation error":
                            self.assertIn("difference " + row["difference"], row["reason"])
        return report

    def test_the_example_package(self):
        with tempfile.TemporaryDirectory() as d:
            answers = {}
            for group in ("sample", "secret"):
                folder = os.path.join(PACKAGE, "data", group)
                for f in os.listdir(folder):
                    if f.endswith(".ans"):
                        with open(os.path.join(folder, f), "rb") as a:
                            answers[f[:-4]] = a.read()
            outputs = {
                "copies": lambda name, a: a,
                "first-lines": lambda name, a: a.splitlines()[0] + b"\n",
                "extra": lambda name, a: a + b"42\n",
                "rounded": lambda name, a: b"%.2f\n" % float(a.split()[0])
                if a[:1].isdigit() else a,
            }
            for label, make in outputs.items():
                for name, answer in answers.items():
                    write(os.path.join(d, label, name + ".out"), make(name, answer))
            report = self.compare(PACKAGE, [os.path.join(d, label) for label in outputs])
            copies, _, extra, rounded = report["outputs"]
            self.assertEqual(copies["counts"]["accepted"], 7)
            self.assertEqual(extra["counts"]["presentation error"], 7)
            self.assertEqual(rounded["counts"]["wrong answer"], 1)  # 2.0010 as 2.00
            self.assertEqual(rounded["boundary"], 1)
            self.assertEqual(rounded["worst"]["test"], "secret/02-at-tolerance")

    def test_random_sets(self):
        rng = random.Random(27)
        with tempfile.TemporaryDirectory() as d:
            for n in range(60):
                value = rng.uniform(-1e6, 1e6) if n % 3 else rng.uniform(0, 10)
                answer = random_line(rng, value) if n % 4 == 0 else b"%.6f" % value
                write(os.path.join(d, "set", f"{n:03}.in"), b"")
                write(os.path.join(d, "set", f"{n:03}.ans"), random_file(rng, answer))
                for k in range(3):
                    if rng.randrange(20) == 0:
                        continue  # the output is missing
                    write(os.path.join(d, f"out{k}", f"{n:03}.out"),
                          random_file(rng, random_line(rng, value)))
            for k in range(3):
                os.makedirs(os.path.join(d, f"out{k}"), exist_ok=True)
            report = self.compare(os.path.join(d, "set"),
                                  [os.path.join(d, f"out{k}") for k in range(3)])
            folders = [os.path.join(d, "set")] + [os.path.join(d, f"out{k}") for k in range(3)]
            self.assertEqual(report_json("--jobs", "1", *folders), report_json("--jobs", "5", *folders))
            seen = {row["verdict"] for judged in report["outputs"] for row in judged["rows"]}
            self.assertEqual(seen, {"accepted", "wrong answer", "presentation error", "failure"})
            self.assertTrue(any(judged["boundary"] for judged in report["outputs"]))


# A package whose outputs draw every mark: each test's answer, its output (None: missing).
VIEW_SET = {
    "sample/1": (b"1.5", b"1.5"),
    "sample/<x>": (b"1.5", b"1.6"),
    "secret/g1/2": (b"2.001", b"2.00"),  # wrong, at the boundary
    "secret/g1/3": (b"3.0", b"3.0009995"),  # accepted, at the boundary
    "secret/g1/a&b": (b"4.0", b"7"),
    'secret/g1/a"b': (b"9.125", b"9.125"),
    "secret/g1/tiny": (b"0", b"1e-20"),
    "secret/g1/infinite": (b"1e4932", b"-1e4932"),
    "secret/g2/phrase": (PHRASE, PHRASE),
    "secret/g2/more": (b"5.5", b"5.5\nmore"),
    "secret/g2/failure": (b"1" * 300, b"1"),
    "secret/g2/missing": (b"4.125", None),
    "secret/g2/проба": (b"7.125", b"7.125"),
}


def write_view_set(d):
    for name, (answer, output) in VIEW_SET.items():
        write(os.path.join(d, "p", "data", name + ".in"), b"")
        write(os.path.join(d, "p", "data", name + ".ans"), answer + b"\n")
        if output is not None:
            write(os.path.join(d, "out", name + ".out"), output + b"\n")
    os.makedirs(os.path.join(d, "out"), exist_ok=True)
    return os.path.join(d, "p"), os.path.join(d, "out")


def path_points(d):
    """The points of a path of marks: the place each of its parts starts at."""
    return [(float(x), float(y)) for x, y in re.findall(r"M(-?[\d.]+) (-?[\d.]+)", d)]


class Pictures(unittest.TestCase):
    def test_every_mark_of_the_plot(self):
        with tempfile.TemporaryDirectory() as d:
            package, out = write_view_set(d)
            html = os.path.join(d, "report.html")
            self.assertEqual(run("--html", html, package, out).returncode, 1)
            with open(html, "rb") as f:
                text = f.read()
            self.assertNotIn(b"<script", text)
            self.assertNotIn(b"http://", text.replace(b"http://www.w3.org/", b""))
            root = ET.fromstring(text)  # well-formed with <x>, a&b and a"b among the names
            plots = [s for s in root.iter(f"{SVG}svg") if s.get("class") == "plot"]
            legends = [s for s in root.iter(f"{SVG}svg") if s.get("class") == "legend"]
            self.assertEqual((len(plots), len(legends)), (1, 1))
            legend = " ".join(t.text for t in legends[0].iter(f"{SVG}text"))
            for words in ("accepted", "wrong answer", "presentation error", "failure",
                          "boundary case", "tolerance", "infinite", "group"):
                self.assertIn(words, legend)
            plot = plots[0]
            marks = {p.get("class"): p for p in plot.iter(f"{SVG}path")}
            counts = {c: int(p.get("data-count")) for c, p in marks.items()}
            # Each outcome by its own mark: the phrase and the missing output as ticks, the
            # failure (no difference) too, more output as a presentation error's cross.
            self.assertEqual(counts, {
                "points accepted": 5, "points wrong-answer": 3,
                "points presentation-error": 1, "points boundary": 2, "points infinite": 1,
                "points uncompared accepted": 1, "points uncompared presentation-error": 1,
                "points uncompared failure": 1})
            names = [t["name"] for t in report_json(package)[1]["tests"]]
            n = len(names)
            x = {name: 60 + 820 * (i + 0.5) / n for i, name in enumerate(names)}

            def at(kind, name):
                return [y for px, y in path_points(marks[kind].get("d"))
                        if abs(px - x[name]) < 5]

            labels = [(float(t.get("y")), t.text) for t in plot.iter(f"{SVG}text")
                      if t.get("text-anchor") == "end" and t.text and
                      (t.text == "0" or t.text.startswith("1e"))]
            floor_y, floor_label = max(labels)
            self.assertEqual(floor_label, "0")  # the floor's tick reads 0
            rect = plot.find(f"{SVG}rect")
            top_y = float(rect.get("y"))
            self.assertAlmostEqual(floor_y, top_y + float(rect.get("height")), delta=0.1)
            accepted = {name: at("points accepted", name) for name in names}
            self.assertEqual(accepted["sample/1"], [floor_y])  # a difference of 0
            self.assertLess(accepted["secret/g1/tiny"][0], floor_y - 10)  # 1e-20 above it
            # The y-axis spans every difference: 3 (from 7 against 4.0) under its top.
            wrong = [y for _, y in path_points(marks["points wrong-answer"].get("d"))]
            self.assertTrue(all(top_y <= y + 3 < floor_y for y in wrong), (wrong, top_y))
            self.assertEqual(len(wrong), 3)
            infinite = path_points(marks["points infinite"].get("d"))
            self.assertEqual(len(infinite), 1)
            self.assertLess(infinite[0][1], top_y)  # above the axis, not on the floor
            tolerance = [e for e in plot.iter() if e.get("class") == "tolerance"]
            self.assertEqual(len(tolerance), 1)
            self.assertLess(float(tolerance[0].get("y1")), floor_y)
            # The tolerance line is drawn after every mark, over them.
            order = [e.get("class") for e in plot]
            self.assertGreater(order.index("tolerance"),
                               max(i for i, c in enumerate(order) if c and "points" in c))
            # The boundary cases on their strip under the plot, under their tests.
            rug = path_points(marks["points boundary"].get("d"))
            self.assertEqual([round(px) for px, _ in rug],
                             [round(x["secret/g1/2"] - 0), round(x["secret/g1/3"])])
            self.assertTrue(all(y > floor_y for _, y in rug))
            # The groups on the x-axis.
            groups = [t.text for t in plot.iter(f"{SVG}text") if t.get("class") == "group"]
            self.assertEqual(groups, ["sample", "secret/g1", "secret/g2"])
            # The table: the problems only, each boundary row marked, names escaped.
            rows = {tr.find(f"{XHTML}td").text: tr for tr in root.iter(f"{XHTML}tr")
                    if tr.find(f"{XHTML}td") is not None}
            self.assertEqual(sorted(rows), sorted([
                "sample/<x>", "secret/g1/2", "secret/g1/3", "secret/g1/a&b",
                "secret/g1/infinite", "secret/g2/more", "secret/g2/failure",
                "secret/g2/missing"]))
            self.assertEqual(sorted(n for n, tr in rows.items() if tr.get("class") == "boundary"),
                             ["secret/g1/2", "secret/g1/3"])
            why = rows["secret/g2/more"].findall(f"{XHTML}td")[-1].text
            self.assertEqual(why, "more output after the accepted answer: 'm' on line 2, column 1")
            # Faults before the plots, the notes after them.
            items = [(li.get("class"), li.text) for li in root.iter(f"{XHTML}li")]
            self.assertEqual(items[0], ("fault", "fault secret/g2/failure: the first line is "
                                                 "longer than 255 characters (300): the check "
                                                 "fails on every output of this test"))
            body = [e.tag.split("}")[1] + ":" + (e.get("class") or "")
                    for e in root.find(f"{XHTML}body")]
            self.assertLess(body.index("ul:warnings"), body.index("svg:plot"))
            self.assertGreater(body.index("ul:notes"), body.index("svg:plot"))

    def test_reasons_and_names_escaped(self):
        with tempfile.TemporaryDirectory() as d:
            for name in ("<x>", "a&b", 'a"b', "a'b"):
                write(os.path.join(d, "set", name + ".ans"), PHRASE + b"\n")  # the reason shown
                write(os.path.join(d, "out", name + ".out"), b"<x> & \"\n")
            html = os.path.join(d, "report.html")
            run("--html", html, os.path.join(d, "set"), os.path.join(d, "out"))
            with open(html, "rb") as f:
                root = ET.fromstring(f.read())
            cells = [[td.text for td in tr.findall(f"{XHTML}td")] for tr in root.iter(f"{XHTML}tr")]
            # In an attribute too, where a '"' left as it is would end it.
            self.assertEqual(sorted(tr.get("data-test") for tr in root.iter(f"{XHTML}tr")
                                    if tr.get("data-test")), ['<x>', 'a"b', "a&b", "a\\'b"])
            # The quoting rule's escapes under the markup's.
            self.assertEqual(sorted(c[0] for c in cells if c), ['<x>', 'a"b', "a&b", "a\\'b"])
            self.assertIn("'<x> & \"'", " ".join(c[-1] or "" for c in cells if c))

    def test_ten_thousand_tests_within_3_mb(self):
        with tempfile.TemporaryDirectory() as d:
            rng = random.Random(32)
            for n in range(10000):
                value = rng.uniform(0, 1e6)
                write(os.path.join(d, "set", f"{n:05}.ans"), b"%.6f\n" % value)
                for k, shift in enumerate((0, rng.choice([0, 2e-4, 9.9e-4, 1.1e-3, 0.5]), 1)):
                    write(os.path.join(d, f"out{k}", f"{n:05}.out"), b"%.7f\n" % (value + shift))
            html = os.path.join(d, "report.html")
            run("--html", html, os.path.join(d, "set"), *[os.path.join(d, f"out{k}")
                                                          for k in range(3)])
            self.assertLess(os.path.getsize(html), 3 * 1024 * 1024)
            with open(html, "rb") as f:
                ET.fromstring(f.read())


CHROMIUM = shutil.which("chromium")


def chromium(*arguments):
    """Debian's chromium, headless, with a new empty profile."""
    with tempfile.TemporaryDirectory() as profile:
        flags = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        return subprocess.run([CHROMIUM, *flags, *arguments], capture_output=True, timeout=120)


def png_pixels(path):
    """The RGB(A) rows of an 8-bit, non-interlaced PNG: what a browser's screenshot is."""
    with open(path, "rb") as f:
        data = f.read()
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), header
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * size
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind = raw[r * (stride + 1)]
        line = bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - size] if i >= size else 0
            b = previous[i]
            c = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, size, rows


@unittest.skipUnless(CHROMIUM or os.environ.get("CI") == "true",
                     "chromium is not installed (apt-get install chromium)")
class Browser(unittest.TestCase):
    def test_the_page_parses_and_draws_in_chromium(self):
        self.assertIsNotNone(CHROMIUM, "chromium is not installed (apt-get install chromium), "
                                       "and CI needs it")
        with tempfile.TemporaryDirectory() as d:
            package, out = write_view_set(d)
            html = os.path.join(d, "report.html")
            run("--html", html, package, out)
            dom = chromium("--dump-dom", "file://" + html)
            self.assertEqual(dom.returncode, 0, dom.stderr)
            self.assertNotIn(b"parsererror", dom.stdout)  # as XML and as HTML alike
            self.assertEqual(dom.stdout.count(b'<svg xmlns="http://www.w3.org/2000/svg"'), 2)
            png = os.path.join(d, "page.png")
            shot = chromium("--window-size=1000,1000", f"--screenshot={png}", "file://" + html)
            self.assertEqual(shot.returncode, 0, shot.stderr)
            width, size, rows = png_pixels(png)
            colours = {}
            for row in rows[400:1000]:
                for i in range(0, width * size, size):
                    colours[row[i:i + 3]] = colours.get(row[i:i + 3], 0) + 1
            # The plot drawn: the tolerance line's red, the accepted points' green, the
            # wrong answers' crosses.
            def near(rgb):
                return sum(c for k, c in colours.items()
                           if all(abs(k[j] - rgb[j]) < 40 for j in range(3)))
            self.assertGreater(near((0xc6, 0x28, 0x28)), 300)
            self.assertGreater(near((0x1a, 0x7f, 0x37)), 20)


class Terminal(unittest.TestCase):
    def under_terminal(self, *arguments):
        pid, fd = pty.fork()
        if pid == 0:
            os.environ.pop("NO_COLOR", None)
            os.environ["TERM"] = "xterm"
            os.execv(REPORT, [REPORT, *arguments])
        chunks = []
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            chunks.append(chunk)
        os.waitpid(pid, 0)
        return b"".join(chunks)

    def test_colour_on_a_terminal_and_none_when_piped(self):
        shown = self.under_terminal(PACKAGE)
        self.assertIn(b"\x1b[36mnote\x1b[0m", shown)
        piped = run(PACKAGE, env={**os.environ, "TERM": "xterm"}).stdout
        self.assertNotIn(b"\x1b", piped)
        self.assertIn(b"  note     1 answer with a unit of 0.01 in its last place", piped)
        self.assertNotIn(b"\x1b", run("--color=never", PACKAGE).stdout)
        self.assertIn(b"\x1b[", run("--color=always", PACKAGE).stdout)

    def test_problems_first_and_a_recap_last(self):
        with tempfile.TemporaryDirectory() as d:
            write_view_set(d)
            package, out = "p", "out"  # relative, as a jury types them
            shown = run(package, out, cwd=d).stdout.decode()
            every = run("--all", package, out, cwd=d).stdout.decode()
        rows = [
            ("sample/1", "accepted            1.5       1.5        0"),
            ("sample/<x>", "wrong answer        1.5       1.6        0.1"),
            ("secret/g1/2", "wrong answer        2.001     2          0.001       boundary"),
            ("secret/g1/3", "accepted            3         3.0009995  0.0009995   boundary"),
            ('secret/g1/a"b', "accepted            9.125     9.125      0"),
            ("secret/g1/a&b", "wrong answer        4         7          3"),
            ("secret/g1/infinite", "wrong answer        1e+4932   -1e+4932   inf"),
            ("secret/g1/tiny", "accepted            0         1e-20      1e-20"),
            # The reason on one line, cut to keep the row within 100 columns.
            ("secret/g2/failure", "failure             line 1 of the answer file "
                                  f"'{package}/data/secret/g2/failure.ans' is longer than 255 "
                                  "characters"),
            # A missing output: every path tried.
            ("secret/g2/missing", "presentation error  no output file: tried "
                                  f"{out}/secret/g2/missing, {out}/secret/g2/missing.out, "
                                  f"{out}/missing, {out}/missing.out"),
            ("secret/g2/more", "presentation error  more output after the accepted answer: 'm' on "
                               "line 2, column 1"),
            ("secret/g2/phrase", "accepted            found the phrase 'добраться невозможно'"),
            ("secret/g2/проба", "accepted            7.125     7.125      0"),
        ]

        def table(chosen):
            lines = ["  test                verdict             expected  found      difference"]
            for name, rest in chosen:
                line = f"  {name:<20}{rest}"
                lines.append(line if len(line) <= 100 else line[:97] + "...")
            return "\n".join(lines) + "\n"
        problems = [r for r in rows if r[0] in (
            "sample/<x>", "secret/g1/2", "secret/g1/3", "secret/g1/a&b", "secret/g1/infinite",
            "secret/g2/failure", "secret/g2/missing", "secret/g2/more")]
        head = (f"checker-report: {package} (problem package, 13 tests)\n\n"
                "Answer files: 1 fault, 0 warnings, 7 notes\n"
                "  FAULT    secret/g2/failure: the first line is longer than 255 characters (300): "
                "the check fails on\n"
                "           every output of this test\n\n"
                f"Outputs {out}: 8 tests rejected or at the boundary of 13\n")
        notes = ("Notes\n"
                 "  note     5 answers with a unit of 0.1 in its last place: if it was rounded, it "
                 "may have moved by\n"
                 "           0.001 or more, and a correct output could be judged wrong (it may well "
                 "be exact):\n"
                 "           sample/1, sample/<x>, secret/g1/3, secret/g1/a&b, secret/g2/more\n")
        recap = ("Recap\n"
                 "  answer files: 1 fault, 0 warnings, 7 notes\n"
                 f"  {out}: 13 tests: 6 accepted, 4 wrong answer, 2 presentation error, 1 failure; "
                 "2 boundary cases;\n"
                 "    worst margin -inf (secret/g1/infinite)\n")
        self.assertEqual(shown[:len(head) + len(table(problems)) + 1], head + table(problems) + "\n")
        self.assertEqual(every[:len(head) + len(table(rows)) + 1], head + table(rows) + "\n")
        self.assertIn("\n\n" + notes, shown)
        self.assertTrue(shown.endswith("\n\n" + recap), shown)
        for text in (shown, every):
            for line in text.splitlines():
                self.assertFalse(line.endswith(" "), line)
                self.assertLessEqual(len(line), 100, line)

    def test_the_rows_shown_without_all(self):
        with tempfile.TemporaryDirectory() as d:
            for n in range(30):
                write(os.path.join(d, "set", f"{n:02}.ans"), b"%d.125\n" % n)
                write(os.path.join(d, "out", f"{n:02}.out"), b"%d.5\n" % n)
            shown = run(os.path.join(d, "set"), os.path.join(d, "out")).stdout.decode()
            every = run("--all", os.path.join(d, "set"), os.path.join(d, "out")).stdout.decode()
        self.assertEqual(len(re.findall(r"(?m)^  \d\d  ", shown)), 20)
        self.assertIn("\n  ... 10 more: --all shows every row\n", shown)
        self.assertEqual(len(re.findall(r"(?m)^  \d\d  ", every)), 30)
        self.assertNotIn("more: --all", every)

    def test_a_progress_line_over_a_large_set(self):
        with tempfile.TemporaryDirectory() as d:
            for n in range(1000):
                write(os.path.join(d, "set", f"{n}.ans"), b"%d.125\n" % n)
                write(os.path.join(d, "out", f"{n}"), b"%d.125\n" % n)
            shown = self.under_terminal(os.path.join(d, "set"), os.path.join(d, "out"))
            self.assertRegex(shown, rb"\rjudging \d+ of 1000 outputs")
            self.assertIn(b"\r\x1b[K", shown)
            piped = run(os.path.join(d, "set"), os.path.join(d, "out"))
            self.assertNotIn(b"judging", piped.stderr + piped.stdout)
            self.assertIn(b"1000 accepted", piped.stdout)



def lay_out(root, files):
    """Writes `files` under `root`: bytes as a file, "DIR" a folder, "FIFO" a FIFO, ("link",
    target) a symbolic link."""
    for path, data in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if data == "DIR":
            os.makedirs(full, exist_ok=True)
        elif data == "FIFO":
            os.mkfifo(full)
        elif isinstance(data, tuple):
            os.symlink(data[1], full)
        else:
            write(full, data)


def hashes(*roots):
    """The sha256 of every regular file under the roots, links followed."""
    found = {}
    for root in roots:
        for folder, _, names in os.walk(root, followlinks=True):
            for name in names:
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        found[path] = hashlib.sha256(f.read()).hexdigest()
    return found


NO_ANSWER = "no such file: test {0} has its {1} but no answer"
NO_INPUT = "no such file: test {0} has its {1} but no input"

# The files of a set, the tests it must list and the faults of its files, exactly.
SET_FILES = [
    ("an answer missing among three inputs",
     {"t1.in": b"", "t1.ans": b"1.125\n", "t2.in": b"", "t3.in": b"", "t3.ans": b"3.125\n"},
     ["t1", "t2", "t3"], [("t2.ans", "missing-file", NO_ANSWER.format("t2", "input t2.in"))]),
    ("Polygon's answer missing",
     {"01": b"", "01.a": b"1.125\n", "02": b""},
     ["01", "02"], [("02.a", "missing-file", NO_ANSWER.format("02", "input 02"))]),
    ("Polygon's tests in folders named by digits",
     {"1/01": b"", "1/01.a": b"1.125\n", "2/readme.txt": b""}, ["1/01"], []),
    ("an answer without its input",
     {"a.ans": b"1.125\n", "b.in": b"", "b.ans": b"2.125\n"},
     ["a", "b"], [("a.in", "missing-file", NO_INPUT.format("a", "answer a.ans"))]),
    ("a broken link, a directory and a FIFO as answers",
     {"l.in": b"", "l.ans": ("link", "nowhere"), "d.in": b"", "d.ans": "DIR", "f.in": b"",
      "f.ans": "FIFO", "ok.in": b"", "ok.ans": b"1.125\n"},
     ["d", "f", "l", "ok"],
     [("d.ans", "not-a-file", "a directory, not a file: test d has no answer to read"),
      ("f.ans", "not-a-file", "a FIFO, not a file: test f has no answer to read"),
      ("l.ans", "not-a-file",
       "a broken link (to nowhere), not a file: test l has no answer to read")]),
    ("a symbolic link to a group folder, followed once",
     {"data/secret/own/1.in": b"", "data/secret/own/1.ans": b"1.125\n",
      "elsewhere/2.in": b"", "elsewhere/2.ans": b"2.125\n",
      "data/secret/linked": ("link", "../../elsewhere"),
      "data/secret/linked-again": ("link", "linked")},
     ["secret/linked/2", "secret/own/1"],
     [("data/secret/linked-again", "same-folder",
       "the same folder as secret/linked, whose tests are counted once")]),
    ("a loop of links",
     {"data/secret/1.in": b"", "data/secret/1.ans": b"1.125\n",
      "data/secret/deeper/up": ("link", "..")},
     ["secret/1"],
     [("data/secret/deeper/up", "link-loop",
       "a loop of links: it leads back to secret, which is read once")]),
    ("zero-padded names, 1 before 01, .in before .dat",
     {**{f"{n:03}.in": b"" for n in range(1, 21)},
      **{f"{n:03}.ans": b"%d.125\n" % n for n in range(1, 21)},
      "1.in": b"", "1.ans": b"7.125\n", "001.dat": b"not read"},
     ["1"] + [f"{n:03}" for n in range(1, 21)], []),
]


class SetFiles(unittest.TestCase):
    def test_every_test_listed_and_each_unusable_file_named(self):
        for label, files, names, faults in SET_FILES:
            with self.subTest(label), tempfile.TemporaryDirectory() as d:
                lay_out(d, files)
                root = os.path.join(d, "set")
                os.makedirs(root)
                for entry in os.listdir(d):
                    if entry != "set" and entry != "elsewhere":
                        os.rename(os.path.join(d, entry), os.path.join(root, entry))
                if "elsewhere" in os.listdir(d):
                    os.rename(os.path.join(d, "elsewhere"), os.path.join(root, "elsewhere"))
                status, report = report_json(root)
                self.assertEqual([t["name"] for t in report["tests"]], names)
                self.assertEqual([(f["path"], f["code"], f["text"]) for f in report["set_faults"]],
                                 faults)
                self.assertTrue(all(f["kind"] == "fault" for f in report["set_faults"]))
                self.assertEqual(status, 1 if faults else 0)

    def test_layouts_found_by_their_files(self):
        cases = [  # the files, the layout, the tests in order
            ({"tests/01": b"", "tests/01.a": b"1.125\n", "tests/02": b"", "tests/02.a": b"2.125\n",
              "problem.xml": b"<problem/>"}, "Polygon", ["tests/01", "tests/02"]),
            ({"secret/01.in": b"", "secret/01.ans": b"1.125\n"}, "problem package", ["secret/01"]),
            ({"1.in": b"", "1.dat": b"", "1.ans": b"1.125\n", "2.dat": b"", "2.ans": b"2.125\n",
              "3.dat": b"", "3.ans": b"3.125\n"}, "ejudge", ["1", "2", "3"]),
            ({"input/sample-1": b"", "output/sample-1": b"1.125\n", "input/secret-10": b"",
              "output/secret-10": b"2.125\n", "input/secret-9": b"", "output/secret-9": b"3.125\n",
              "compare/c": b"", "description/problem.info": b""},
             "BOCA", ["sample-1", "secret-9", "secret-10"]),
        ]
        for files, layout, names in cases:
            with self.subTest(layout), tempfile.TemporaryDirectory() as d:
                lay_out(os.path.join(d, "set"), files)
                status, report = report_json(os.path.join(d, "set"))
                self.assertEqual((status, report["layout"]), (0, layout))
                self.assertEqual([t["name"] for t in report["tests"]], names)
                for test in report["tests"]:  # NAME.in before NAME.dat where both are there
                    expected = test["answer"][:-4] + ".in"
                    if os.path.exists(expected):
                        self.assertEqual(test["input"], expected)

    def test_a_boca_answer_missing(self):
        with tempfile.TemporaryDirectory() as d:
            lay_out(d, {"input/1": b"", "output/1": b"1.125\n", "input/2": b""})
            status, report = report_json(d)
            self.assertEqual(status, 1)
            self.assertEqual(report["set_faults"],
                             [{"kind": "fault", "code": "missing-file", "path": "output/2",
                               "text": NO_ANSWER.format("2", "input input/2")}])

    def setUp(self):
        # A build without libzip (a cross build) says so of any zip and reads none.
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "probe.zip")
            with zipfile.ZipFile(archive, "w") as z:
                z.writestr("1.ans", b"1.125\n")
            result = run(archive)
        self.zips = b"reads no zip" not in result.stderr
        if not self.zips:
            self.assertEqual((result.returncode, result.stderr.decode()),
                             (2, f"checker-report: {archive}: this build of checker-report reads no "
                                 "zip (it was built without libzip)\n"))

    def test_a_zip_of_each_layout(self):
        if not self.zips:
            self.skipTest("this build reads no zip")
        layouts = {
            "problem package": {"problem/problem.yaml": b"name: x\n",
                                "problem/data/secret/1.in": b"",
                                "problem/data/secret/1.ans": b"1.125\n"},
            "BOCA": {"input/1": b"", "output/1": b"1.125\n", "compare/c": b""},
            "pairs": {"1.in": b"", "1.ans": b"1.125\n"},
        }
        for layout, files in layouts.items():
            with self.subTest(layout), tempfile.TemporaryDirectory() as d:
                archive = os.path.join(d, "set.zip")
                with zipfile.ZipFile(archive, "w") as z:
                    for name, data in files.items():
                        z.writestr(name, data)
                write(os.path.join(d, "out", "1.out"), b"1.125\n")
                status, report = report_json(archive, os.path.join(d, "out"))
                self.assertEqual((status, report["layout"]), (0, layout))
                self.assertEqual(report["outputs"][0]["counts"]["accepted"], 1)
                self.assertEqual(report["directory"], archive)
        boca = os.path.join(os.path.dirname(REPORT), "boca.zip")
        if os.path.exists(boca):  # the one the build writes
            status, report = report_json(boca)
            self.assertEqual((status, report["layout"], len(report["tests"])), (0, "BOCA", 7))

    def test_a_zip_whose_members_lead_out_or_link(self):
        if not self.zips:
            self.skipTest("this build reads no zip")
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "set.zip")
            with zipfile.ZipFile(archive, "w") as z:
                z.writestr("1.in", b"")
                z.writestr("1.ans", b"1.125\n")
                z.writestr("../escaped.ans", b"2.125\n")
                link = zipfile.ZipInfo("2.ans")
                link.create_system = 3
                link.external_attr = (0o120777 << 16)
                z.writestr(link, "/etc/passwd")
                z.writestr("2.in", b"")
                z.writestr("__MACOSX/._1.ans", b"\0\5\26\7")  # a Mac's resource fork: skipped
            status, report = report_json(archive)
            self.assertEqual(status, 1)
            self.assertFalse(os.path.exists(os.path.join(tempfile.gettempdir(), "escaped.ans")))
            self.assertEqual([(f["path"], f["code"], f["text"]) for f in report["set_faults"]],
                             [("2.ans", "missing-file", NO_ANSWER.format("2", "input 2.in")),
                              ("../escaped.ans", "zip-member",
                               "a member whose name leads out of the zip's folder, not unpacked"),
                              ("2.ans", "zip-member", "a link inside the zip, not unpacked")])
            with open(os.path.join(d, "not.zip"), "wb") as f:
                f.write(b"PK\x03\x04broken")
            result = run(os.path.join(d, "not.zip"))
            self.assertEqual(result.returncode, 2)
            self.assertIn(b"cannot be read as a zip", result.stderr)

    def test_the_output_validators_cases_judged_and_not_counted(self):
        # The 2025-09 package the build writes, with its tests and its validator's cases.
        package = os.path.join(os.path.dirname(REPORT), "package-2025-09", "roads")
        if not os.path.isdir(package):
            self.skipTest("no 2025-09 package in this build")
        status, report = report_json(package)
        self.assertEqual(status, 0)
        self.assertEqual(len(report["tests"]), 7)
        cases = report["validator_cases"]
        self.assertTrue(all(c["holds"] for c in cases))
        self.assertEqual({c["must_be"] for c in cases}, {"accepted", "rejected"})
        self.assertEqual(report["breaks"], 0)
        with tempfile.TemporaryDirectory() as d:
            lay_out(d, {"data/secret/1.in": b"", "data/secret/1.ans": b"1.125\n",
                        "data/valid_output/wrong/tc.in": b"",
                        "data/valid_output/wrong/tc.ans": b"1.125\n",
                        "data/valid_output/wrong/tc.out": b"1.5\n",
                        "data/invalid_output/right/tc.in": b"",
                        "data/invalid_output/right/tc.ans": b"1.125\n",
                        "data/invalid_output/right/tc.out": b"1.125\n",
                        "data/invalid_output/no-output/tc.in": b"",
                        "data/invalid_output/no-output/tc.ans": b"1.125\n"})
            status, report = report_json(d)
            self.assertEqual(status, 1)
            self.assertEqual([t["name"] for t in report["tests"]], ["secret/1"])
            self.assertEqual([(c["name"], c["verdict"], c["holds"])
                              for c in report["validator_cases"]],
                             [("invalid_output/no-output", "presentation error", True),
                              ("invalid_output/right", "accepted", False),
                              ("valid_output/wrong", "wrong answer", False)])
            self.assertEqual(report["set_faults"],
                             [{"kind": "fault", "code": "missing-file",
                               "path": "data/invalid_output/no-output/tc.out",
                               "text": "no such file: test case invalid_output/no-output has its "
                                       "files but no output"}])
            self.assertEqual(report["breaks"], 2)
            html = os.path.join(d, "report.html")
            self.assertEqual(run("--html", html, d).returncode, 1)
            with open(html, "rb") as f:
                root = ET.fromstring(f.read())
            self.assertEqual([tr.get("class") for tr in root.iter(f"{XHTML}tr")
                              if tr.get("class") in ("holds", "broken")],
                             ["holds", "broken", "broken"])
            self.assertEqual([li.text for li in root.iter(f"{XHTML}li")
                              if li.get("class") == "fault"][:1],
                             ["fault data/invalid_output/no-output/tc.out: no such file: test case "
                              "invalid_output/no-output has its files but no output"])
            shown = run(d).stdout.decode()
            # Each broken case with the check's reason, wrapped within 100 columns.
            self.assertIn("  BROKEN invalid_output/right: accepted, must be rejected (expected "
                          "1.125, found 1.125, difference\n         0)\n", shown)
            self.assertIn("  BROKEN valid_output/wrong: wrong answer, must be accepted (expected "
                          "1.125, found 1.5; difference\n         0.375 is not below the tolerance "
                          "0.000999999999999999999958)\n", shown)
            self.assertIn("  3 cases, 2 not as they must be\n", shown)
            # The set's fault first among the problems; it and the cases again in the recap.
            self.assertTrue(shown.startswith(
                f"checker-report: {d} (problem package, 1 test)\n\nTest set files: 1 fault\n"
                "  FAULT    data/invalid_output/no-output/tc.out: no such file: test case "
                "invalid_output/no-output\n           has its files but no output\n\n"), shown)
            self.assertTrue(shown.endswith(
                "\nRecap\n  test set files: 1 fault\n"
                "  answer files: 0 faults, 0 warnings, 0 notes\n"
                "  output validator cases: 3 cases, 2 not as they must be\n"), shown)
            self.assertTrue(all(len(line) <= 100 for line in shown.splitlines()))
            self.assertIn("  ok     invalid_output/no-output: presentation error, must be "
                          "rejected\n", run("--all", d).stdout.decode())


# Folders of outputs that cannot be matched one to one: the files, the tests, the error.
OUTPUT_ERRORS = [
    ("no file named as a test", {"1.txt": b"1.125\n", "2.txt": b"2.125\n"}, ["1", "2"],
     "{out} holds no output of any test: it looked for each test's NAME or NAME.out, by its "
     "path or by its last part (such as 1, 1.out)"),
    ("05 and 05.out", {"05": b"1.125\n", "05.out": b"1.125\n"}, ["05"],
     "two files for test 05: {out}/05 and {out}/05.out"),
    ("one 05.out for two groups", {"05.out": b"1.125\n"}, ["g1/05", "g2/05"],
     "{out}/05.out fits two tests: g1/05 and g2/05"),
]


class OutputFolders(unittest.TestCase):
    def test_a_folder_that_cannot_be_matched_is_an_error(self):
        for label, files, tests, error in OUTPUT_ERRORS:
            with self.subTest(label), tempfile.TemporaryDirectory() as d:
                for name in tests:
                    write(os.path.join(d, "set", name + ".in"), b"")
                    write(os.path.join(d, "set", name + ".ans"), b"1.125\n")
                out = os.path.join(d, "out")
                lay_out(out, files)
                result = run(os.path.join(d, "set"), out)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.decode(),
                                 "checker-report: " + error.format(out=out) + "\n")

    def test_a_missing_output_names_every_path_tried(self):
        with tempfile.TemporaryDirectory() as d:
            for name in ("g/05", "g/06"):
                write(os.path.join(d, "set", name + ".in"), b"")
                write(os.path.join(d, "set", name + ".ans"), b"1.125\n")
            out = os.path.join(d, "out")
            lay_out(out, {"06.out": b"1.125\n", "05.out": "DIR", "g/05": "FIFO"})
            _, report = report_json(os.path.join(d, "set"), out)
            rows = report["outputs"][0]["rows"]
            self.assertEqual(rows[0]["tried"], f"{out}/g/05 (a FIFO), {out}/g/05.out, {out}/05, "
                                               f"{out}/05.out (a directory)")
            self.assertEqual(rows[1]["verdict"], "accepted")
            self.assertNotIn("tried", rows[1])
            # The whole reason in the page's table, and on the terminal within its row's 100
            # columns.
            html = os.path.join(d, "report.html")
            run("--html", html, os.path.join(d, "set"), out)
            with open(html, "rb") as f:
                root = ET.fromstring(f.read())
            why = [tr.findall(f"{XHTML}td")[-1].text for tr in root.iter(f"{XHTML}tr")
                   if tr.get("data-test") == "g/05"]
            self.assertEqual(why, ["no output file: tried " + rows[0]["tried"]])
            shown = run(os.path.join(d, "set"), out).stdout.decode()
            row = [line for line in shown.splitlines() if line.startswith("  g/05 ")]
            self.assertEqual(row, [("  g/05  presentation error  no output file: tried " +
                                    rows[0]["tried"])[:97] + "..."])


# Folders named as the submissions' folders, or by --expect: the verdicts of their outputs, the
# exit status and what is said.
EXPECTATIONS = [
    ("accepted", [], ["1.125", "2.125"], 0, True, ""),
    ("accepted", [], ["1.125", "2.5"], 1, False,
     "1 output breaks accepted (by its name), the first 2: wrong answer"),
    ("wrong_answer", [], ["1.125", "2.125"], 1, False,
     "no output is rejected, where wrong_answer (by its name) needs one at least"),
    ("wrong_answer", [], ["1.125", "2.125\n7"], 0, True, ""),
    ("rejected/two_decimals", [], ["1.13", "2.13"], 0, True, ""),
    ("accepted/exact", [], ["", "2.125"], 1, False,
     "1 output breaks accepted (by its name), the first 1: wrong answer"),
    ("mine", ["--expect", "accepted={out}"], ["1.125", "2.5"], 1, False,
     "1 output breaks accepted (by --expect), the first 2: wrong answer"),
    ("wrong_answer", ["--expect=accepted={out}", "{out}"], ["1.125", "2.125"], 0, True, ""),
    ("presentation_error", [], ["1.125\n1", "2.5"], 1, False,
     "1 output breaks presentation_error (by its name), the first 2: wrong answer"),
    ("mine", [], ["1.125", "2.5"], 1, None, ""),  # no expectation: exit 1 for the set's notes
]


class Expectations(unittest.TestCase):
    def test_each_folders_verdicts_against_its_expectation(self):
        for folder, options, outputs, status, holds, broken in EXPECTATIONS:
            with self.subTest(folder=folder, options=options), \
                    tempfile.TemporaryDirectory() as d:
                for n, answer in ((1, b"1.125\n"), (2, b"2.125\n")):
                    write(os.path.join(d, "set", f"{n}.in"), b"")
                    write(os.path.join(d, "set", f"{n}.ans"), answer)
                out = os.path.join(d, "runs", folder)
                for n, output in enumerate(outputs, 1):
                    write(os.path.join(out, f"{n}.out"), output.encode() + b"\n")
                arguments = [a.format(out=out) for a in options] or [out]
                result, report = report_json(os.path.join(d, "set"), *arguments)
                expectation = report["outputs"][0]["expectation"]
                self.assertEqual(len(report["outputs"]), 1)
                if holds is None:
                    self.assertIsNone(expectation)
                    self.assertEqual(result, 0)
                    continue
                self.assertEqual((result, expectation["holds"], expectation["broken"]),
                                 (status, holds, broken))
                # On the terminal: under the folder's rows, and in the recap under its summary.
                shown = run(os.path.join(d, "set"), *arguments).stdout.decode()
                recap = shown[shown.rindex("\nRecap\n"):]
                if broken:
                    self.assertIn("\n  BROKEN " + broken + "\n", shown[:len(shown) - len(recap)])
                    self.assertTrue(recap.endswith("\n    broken: " + broken + "\n"), recap)
                else:
                    self.assertNotIn("broken", shown)

    def test_the_example_packages_submissions(self):
        with tempfile.TemporaryDirectory() as d:
            answers = {}
            for group in ("sample", "secret"):
                folder = os.path.join(PACKAGE, "data", group)
                for f in os.listdir(folder):
                    if f.endswith(".ans"):
                        with open(os.path.join(folder, f), "rb") as a:
                            answers[f[:-4]] = a.read()
            for name, answer in answers.items():
                write(os.path.join(d, "accepted", "exact", name + ".out"), answer)
                write(os.path.join(d, "wrong_answer", "extra", name + ".out"), answer + b"42\n")
            folders = [os.path.join(d, "accepted", "exact"), os.path.join(d, "wrong_answer", "extra")]
            self.assertEqual(run(PACKAGE, *folders).returncode, 0)
            html = os.path.join(d, "report.html")
            self.assertEqual(run("--html", html, PACKAGE, *folders[::-1], "--expect",
                                 "accepted=" + folders[1]).returncode, 1)
            with open(html, "rb") as f:
                root = ET.fromstring(f.read())
            self.assertEqual([(p.get("class"), p.text) for p in root.iter(f"{XHTML}p")
                              if "expectation" in (p.get("class") or "")],
                             [("expectation broken fault", "broken: 7 outputs break accepted (by "
                                                           "--expect), the first sample/1: "
                                                           "presentation error"),
                              ("expectation accepted", "as expected: accepted (by its name)")])


class CommandLine(unittest.TestCase):
    def test_each_option_as_one_argument_or_two(self):
        with tempfile.TemporaryDirectory() as d:
            write(os.path.join(d, "set", "1.in"), b"")
            write(os.path.join(d, "set", "1.ans"), b"1.125\n")
            write(os.path.join(d, "out", "1.out"), b"1.125\n")
            s, o = os.path.join(d, "set"), os.path.join(d, "out")
            pairs = [(["--jobs", "3"], ["--jobs=3"]),
                     (["--color", "always"], ["--color=always"]),
                     (["--expect", "accepted=" + o], ["--expect=accepted=" + o]),
                     (["--html", os.path.join(d, "a.html")], ["--html=" + os.path.join(d, "b.html")])]
            for two, one in pairs:
                with self.subTest(two[0]):
                    first, second = run(*two, s, o), run(*one, s, o)
                    self.assertEqual((first.returncode, first.stdout, first.stderr),
                                     (second.returncode, second.stdout, second.stderr))
                    self.assertEqual(first.returncode, 0, first.stderr)
            with open(os.path.join(d, "a.html"), "rb") as a, open(os.path.join(d, "b.html"), "rb") as b:
                self.assertEqual(a.read(), b.read())
            self.assertIn(b"\x1b[", run("--color", "always", s).stdout)

    def test_values_refused_with_a_reason(self):
        s = os.path.join(PACKAGE)
        cases = [
            (["--jobs", "0", s], "--jobs takes 1 to 256, not 0"),
            (["--jobs=3x", s], "--jobs takes 1 to 256, not 3x"),
            (["--color=sometimes", s], "--color takes auto, always or never, not sometimes"),
            (["--json=yes", s], "--json takes no value"),
            (["--expect", "fine=" + s, s], "--expect takes VERDICT=FOLDER, VERDICT one of "
                                           "accepted, wrong_answer, rejected, presentation_error; "
                                           "not fine=" + s),
            ([s, "--html"], "--html takes a value"),
            (["--html", PACKAGE + "/", os.path.join(PACKAGE, "data")],
             f"--html {PACKAGE}/ is a folder, not a file to write the report to"),
            (["--html", PACKAGE + "/", PACKAGE],
             f"--html {PACKAGE}/ is the test set's folder, not a file to write the report to"),
            (["--html", os.path.join(PACKAGE, "data"), PACKAGE, os.path.join(PACKAGE, "data")],
             f"--html {PACKAGE}/data is a folder of outputs, not a file to write the report to"),
            ([PACKAGE, PACKAGE + "/."], f"{PACKAGE}/. is the test set's folder, not a folder of "
                                        "outputs"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.decode().splitlines()[0],
                                 "checker-report: " + message)


def shown_on_a_terminal(environment, *arguments):
    """What the report writes to a real pseudo-terminal, with `environment` set for it."""
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.environ.pop("NO_COLOR", None)
        os.environ.update(environment)
        os.execv(REPORT, [REPORT, *arguments])
    chunks = []
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    os.waitpid(pid, 0)
    return b"".join(chunks)


class ColourChoice(unittest.TestCase):
    def test_no_color_set_and_empty(self):
        cases = [({}, True), ({"NO_COLOR": ""}, True), ({"NO_COLOR": "1"}, False),
                 ({"TERM": "dumb"}, False)]
        for environment, coloured in cases:
            with self.subTest(environment):
                self.assertEqual(b"\x1b[" in shown_on_a_terminal(environment, PACKAGE), coloured)


class JuryFilesKept(unittest.TestCase):
    def test_the_report_never_replaces_a_jury_file(self):
        with tempfile.TemporaryDirectory() as d:
            s, o = os.path.join(d, "set"), os.path.join(d, "out")
            for n in (1, 2):
                write(os.path.join(s, f"{n}.in"), b"")
                write(os.path.join(s, f"{n}.ans"), b"%d.125\n" % n)
                write(os.path.join(o, f"{n}.out"), b"%d.125\n" % n)
            os.symlink(os.path.join(s, "1.ans"), os.path.join(d, "link-to-answer"))
            os.link(os.path.join(o, "2.out"), os.path.join(d, "hard-link-to-output"))
            os.symlink(os.path.join(s, "2.ans"), os.path.join(o, "planted"))
            os.makedirs(os.path.join(d, "set2"))
            refused = [
                (os.path.join(s, "1.ans"), "it is a file of the test set or of a folder of "
                                           "outputs, which is never written over"),
                (os.path.join(o, "1.out"), None),
                (os.path.join(d, "link-to-answer"), None),
                (os.path.join(d, "hard-link-to-output"), None),
                (os.path.join(o, "planted"), None),
                (os.path.join(d, "no-such-folder", "r.html"), "no new file can be made in its "
                                                            "folder: No such file or directory"),
                (os.path.join(s, ""), "is the test set's folder"),
                (os.path.join(d, "set2"), "is a folder, not a file"),
            ]
            before = hashes(s, o, d)
            for target, why in refused:
                with self.subTest(target):
                    result = run("--html", target, s, o)
                    self.assertEqual(result.returncode, 2)
                    message = result.stderr.decode()
                    self.assertIn(why or "which is never written over", message)
                    self.assertEqual(hashes(s, o, d), before)
                    self.assertEqual(sorted(os.listdir(d)), ["hard-link-to-output",
                                                             "link-to-answer", "out", "set",
                                                             "set2"])
            # A link elsewhere at the report's name is replaced, never written through.
            write(os.path.join(d, "elsewhere.txt"), b"kept\n")
            os.symlink(os.path.join(d, "elsewhere.txt"), os.path.join(d, "report.html"))
            self.assertEqual(run("--html", os.path.join(d, "report.html"), s, o).returncode, 0)
            self.assertFalse(os.path.islink(os.path.join(d, "report.html")))
            with open(os.path.join(d, "elsewhere.txt"), "rb") as f:
                self.assertEqual(f.read(), b"kept\n")
            with open(os.path.join(d, "report.html"), "rb") as f:
                ET.fromstring(f.read())
            self.assertEqual(hashes(s, o), {k: v for k, v in before.items()
                                            if k.startswith((s, o))})
            self.assertFalse([n for n in os.listdir(d) if n.startswith(".")])  # no leftover


# Output folders and the summary line they must draw, exactly: counts, the noun's number, the
# worst margin only among compared rows (never a missing output's).
SUMMARIES = [
    ({"1": b"1.125\n", "2": b"2.125\n"},
     "2 tests: 2 accepted, 0 wrong answer, 0 presentation error, 0 failure; 0 boundary cases; "
     "worst margin 0.000999999999999999999958 (1)"),
    # A margin of 5% of the tolerance is no boundary case, one of 0.5% is.
    ({"1": b"1.12595\n", "2": b"2.125995\n"},
     "2 tests: 2 accepted, 0 wrong answer, 0 presentation error, 0 failure; 1 boundary case; "
     "worst margin 0.00000499999999999999225632 (2)"),
    # Test 1's output missing; test 2's with more output, still measured.
    ({"2": b"2.125\nmore\n"},
     "2 tests: 0 accepted, 0 wrong answer, 2 presentation error, 0 failure; 0 boundary cases; "
     "worst margin 0.000999999999999999999958 (2)"),
]


def recap_summary(shown, folder):
    """A folder's summary in the terminal's recap, its wrapped lines joined."""
    lines = shown[shown.rindex("\nRecap\n"):].splitlines()
    at = next(i for i, line in enumerate(lines) if line.startswith(f"  {folder}: "))
    summary = lines[at][len(f"  {folder}: "):]
    for line in lines[at + 1:]:
        if not line.startswith("    ") or line.startswith("    broken: "):
            break
        summary += " " + line[4:]
    return summary


class Summaries(unittest.TestCase):
    def test_the_summary_of_each_folder(self):
        for outputs, summary in SUMMARIES:
            with self.subTest(summary), tempfile.TemporaryDirectory() as d:
                for n in (1, 2):
                    write(os.path.join(d, "set", f"{n}.in"), b"")
                    write(os.path.join(d, "set", f"{n}.ans"), b"%d.125\n" % n)
                for name, data in outputs.items():
                    write(os.path.join(d, "out", name + ".out"), data)
                out = os.path.join(d, "out")
                shown = run(os.path.join(d, "set"), out).stdout.decode()
                self.assertEqual(recap_summary(shown, out), summary)
                _, report = report_json(os.path.join(d, "set"), os.path.join(d, "out"))
                more = [r for r in report["outputs"][0]["rows"]
                        if r["verdict"] == "presentation error" and "tried" not in r]
                self.assertTrue(all(r["compared"] for r in more))  # more output: still measured


# Answer files read in bounded memory give the same findings as read whole.
BOUNDED_READS = [
    ("blank lines before the text", b"12.345\n" + b" " * (3 << 20) + b"\r\n\t\r \n  x\n",
     [("warning", "second-line", "line 5 holds more than blanks, 'x', and is never read: only "
                                 "the first line is the answer")]),
    ("a long text line after", b"12.345\n" + b"y" * (3 << 20),
     [("warning", "second-line", "line 2 holds more than blanks, '" + "y" * 60 + "'..., and is "
                                 "never read: only the first line is the answer")]),
    ("past a byte 26", b"12.345\n\x1a" + b"z" * (3 << 20), []),
]


class BoundedReads(unittest.TestCase):
    def test_large_answers_read_in_part(self):
        with tempfile.TemporaryDirectory() as d:
            for name, data, _ in BOUNDED_READS:
                write(os.path.join(d, name + ".in"), b"")
                write(os.path.join(d, name + ".ans"), data)
            _, report = report_json(d)
            found = warnings(report)
            for name, _, expected in BOUNDED_READS:
                with self.subTest(name):
                    self.assertEqual(found[name], expected)


class Quoting(unittest.TestCase):
    """Every name and line shown by the checker's one quoting rule, whatever the view."""

    def test_names_and_lines_in_every_view(self):
        cases = [  # a test's name as stored, as every view shows it
            (b"a\x7f", "a\\x7F"),  # DEL
            (b"a\xc2\x9b", "a\\u009B"),  # a C1 control: a terminal's CSI
            ("a\u202eb".encode(), "a\\u202Eb"),  # a bidirectional control
            ("проба".encode(), "проба"),  # a name ending in a character of two bytes
            (b"b\xff", "b\\xFF"),  # no UTF-8
            (b"tab\there", "tab\\there"),
        ]
        with tempfile.TemporaryDirectory() as d:
            base = os.fsencode(d)
            for stored, _ in cases:
                write(os.path.join(base, b"set", stored + b".ans"), b"1.5\n")
                write(os.path.join(base, b"out", stored + b".out"), b"2.5\n")
            folders = [os.path.join(d, "set"), os.path.join(d, "out")]
            _, report = report_json(*folders)
            terminal = run(*folders).stdout.decode()
            html = os.path.join(d, "page.html")
            run("--html", html, *folders)
            with open(html, "rb") as f:
                root = ET.fromstring(f.read())
            cells = {tr.find(f"{XHTML}td").text for tr in root.iter(f"{XHTML}tr")
                     if tr.find(f"{XHTML}td") is not None}
            for stored, shown in cases:
                with self.subTest(stored):
                    self.assertIn(shown, [t["name"] for t in report["tests"]])
                    self.assertIn(f"\n  {shown} ", terminal)
                    self.assertIn(shown, cells)
            self.assertNotIn("\x7f", terminal)
            self.assertNotIn("\x9b", terminal)
            self.assertNotIn("\u202e", terminal)

    def test_a_line_reads_the_same_in_a_warning_and_in_a_row(self):
        with tempfile.TemporaryDirectory() as d:
            write(os.path.join(d, "set", "1.ans"), b"\xef\xbb\xbf12.5\n")
            write(os.path.join(d, "out", "1.out"), b"12.5\n")
            _, report = report_json(os.path.join(d, "set"), os.path.join(d, "out"))
            self.assertIn("'\\uFEFF12.5'", report["tests"][0]["warnings"][0]["text"])
            self.assertIn("'\\uFEFF12.5'", report["outputs"][0]["rows"][0]["reason"])


class Json(unittest.TestCase):
    def test_paths_a_script_can_open(self):
        with tempfile.TemporaryDirectory() as d:
            base = os.fsencode(d)
            stored = [b"new\nline", b"b\xff", "проба".encode()]
            for name in stored:
                write(os.path.join(base, b"set", name + b".ans"), name + b"\n")
            _, report = report_json(os.path.join(d, "set"))
            for test in report["tests"]:
                path = (base64.b64decode(test["answer_base64"]) if "answer_base64" in test
                        else os.fsencode(test["answer"]))
                with open(path, "rb") as f:
                    self.assertEqual(os.path.basename(path), f.read().rstrip(b"\n") + b".ans")
            self.assertEqual(sorted("answer_base64" in t for t in report["tests"]),
                             [False, False, True])

    def test_no_compared_row_and_the_boundary_flag(self):
        with tempfile.TemporaryDirectory() as d:
            for n in range(3):
                write(os.path.join(d, "set", f"{n}.ans"), PHRASE + b"\n")
            write(os.path.join(d, "none", "0.out"), PHRASE + b"\n")  # the phrase: not compared
            write(os.path.join(d, "close", "0.out"), PHRASE + b"\n")
            write(os.path.join(d, "set", "3.ans"), b"2.001\n")
            write(os.path.join(d, "close", "3.out"), b"2.00\n")
            _, report = report_json(os.path.join(d, "set"), os.path.join(d, "none"),
                                    os.path.join(d, "close"))
            none, close = report["outputs"]
            self.assertIsNone(none["worst"])
            self.assertEqual([(r["test"], r.get("boundary")) for r in close["rows"]],
                             [("0", None), ("1", None), ("2", None), ("3", True)])
            self.assertEqual(close["worst"]["test"], "3")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
