"""checker-report run as a jury runs it: on answer files with each fault, on the example package,
on random sets judged beside the real checker, its HTML parsed, its colour under a real
pseudo-terminal.
  checker_report_test.py REPORT CHECKER CHECKER_PACKAGE EXAMPLE_PACKAGE"""
import json
import os
import pty
import random
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

REPORT, CHECKER, CHECKER_PACKAGE, PACKAGE = sys.argv[1:5]
PHRASE = "добраться невозможно".encode("cp866")
UTF8_PHRASE = "добраться невозможно".encode("utf-8")
ZERO = ", so it reads as 0 and every output is judged against 0"
SVG = "{http://www.w3.org/2000/svg}"
XHTML = "{http://www.w3.org/1999/xhtml}"


def digits_note(line, unit):
    return ("note", f"'{line}' has a unit of {unit} in its last place: if it was rounded, it may "
                    "have moved by 0.001 or more, and a correct output could be judged wrong (it "
                    "may well be exact)")


# Each answer file's bytes and the warnings it must draw, exactly.
ANSWER_FAULTS = [
    ("trailing-blank", b"12.5 \n", [("fault", "no number: '12.5 ' ends in a blank" + ZERO)]),
    ("tab", b"12.5\t\n", [("fault", "no number: '12.5\\t' holds a TAB" + ZERO)]),
    ("comma", b"12,5\n", [("fault", "no number: '12,5' has a comma for the decimal point" + ZERO)]),
    ("byte-order-mark", b"\xef\xbb\xbf12.5\n",
     [("fault", "no number: 'я╗┐12.5' starts with a UTF-8 byte order mark" + ZERO)]),
    ("empty-line", b"\r\n", [("fault", "no number: the first line is empty" + ZERO)]),
    ("empty-file", b"", [("fault", "no number: the file is empty" + ZERO)]),
    ("words", b"twelve\n", [("fault", "no number: 'twelve' is not written as a number" + ZERO)]),
    ("utf8-phrase", UTF8_PHRASE + b"\n",
     [("fault", "the phrase is saved in UTF-8, not in code page 866" + ZERO)]),
    ("phrase-and-dot", PHRASE + b".\n",
     [("fault", "the phrase has other bytes around it, 'добраться невозможно.', and is no phrase "
                "then" + ZERO)]),
    ("blank-phrase", b" " + PHRASE + b"\n",
     [("fault", "the phrase has other bytes around it, ' добраться невозможно', and is no phrase "
                "then" + ZERO)]),
    ("long-line", b"1" * 256 + b"\n",
     [("fault", "the first line is longer than 255 characters (256): the check fails on every "
                "output of this test")]),
    ("too-large", b"1e4940\n",
     [("fault", "'1e4940' is a number too large for the 80-bit range" + ZERO)]),
    ("too-small", b"1e-4960\n",
     [("note", "'1e-4960' is a number too small for the 80-bit range: it reads as 0, within the "
               "tolerance of it")]),
    ("second-line", b"12.345\n13.5\n",
     [("fault", "line 2 holds more than blanks, '13.5', and is never read: only the first line "
                "is the answer")]),
    ("third-line", b"12.345\r\n \t\r\nx\r\n",
     [("fault", "line 3 holds more than blanks, 'x', and is never read: only the first line is "
                "the answer")]),
    ("whole", b"13\n", [digits_note("13", "1")]),
    ("hundredths", b"12.35\n", [digits_note("12.35", "0.01")]),
    ("exponent", b"1.5E+1\n", [digits_note("1.5E+1", "1")]),
    # No warning: enough digits, the phrase in code page 866 with CR LF, blank lines after it,
    # anything after a byte 26.
    ("thousandths", b"12.345\n\n  \n", []),
    ("phrase", PHRASE + b"\r\n", []),
    ("after-26", b"1.0005\n\x1a13\n", []),
]


def run(*arguments, **kwargs):
    return subprocess.run([REPORT, *arguments], capture_output=True, **kwargs)


def report_json(*arguments):
    result = run("--json", *arguments)
    return result.returncode, json.loads(result.stdout)


def warnings(report):
    return {t["name"]: [(w["kind"], w["text"]) for w in t["warnings"]] for t in report["tests"]}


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

    def test_the_same_answer_in_every_test(self):
        with tempfile.TemporaryDirectory() as d:
            for n in range(1, 4):
                write(os.path.join(d, f"{n:02}"), b"")
                write(os.path.join(d, f"{n:02}.a"), b"7.125\n")
            status, report = report_json(d)
            self.assertEqual(report["layout"], "Polygon")
            self.assertEqual(report["set_faults"],
                             ["all 3 tests have the same answer '7.125': a likely copy mistake"])
            self.assertEqual(status, 1)
            write(os.path.join(d, "03.a"), b"7.126\n")  # two alike are no fault
            self.assertEqual(report_json(d)[1]["set_faults"], [])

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


class Pictures(unittest.TestCase):
    def test_html_and_svg_well_formed_with_every_point(self):
        with tempfile.TemporaryDirectory() as d:
            for n, (answer, output) in enumerate([(b"1.5", b"1.5"), (b"2.001", b"2.00"),
                                                  (b"3.0", b"3.0009995"), (b"4.0", b"7"),
                                                  (PHRASE, PHRASE), (b"5.5 ", b"0.0")]):
                write(os.path.join(d, "set", f"{n}.in"), b"")
                write(os.path.join(d, "set", f"{n}.ans"), answer + b"\n")
                write(os.path.join(d, "out", f"{n}.out"), output + b"\n")
            html = os.path.join(d, "report.html")
            self.assertEqual(run("--html", html, os.path.join(d, "set"),
                                 os.path.join(d, "out")).returncode, 1)
            with open(html, "rb") as f:
                text = f.read()
            self.assertNotIn(b"<script", text)
            self.assertNotIn(b"http://", text.replace(b"http://www.w3.org/", b""))
            root = ET.fromstring(text)
            svgs = root.findall(f".//{SVG}svg")
            self.assertEqual(len(svgs), 1)
            points = {p.get("data-test"): p for p in svgs[0].iter() if p.get("data-test")}
            self.assertEqual(sorted(points), ["0", "1", "2", "3", "4", "5"])
            self.assertEqual(points["0"].get("data-difference"), "0")
            self.assertIn("wrong-answer", points["1"].get("class"))
            self.assertIn("boundary", points["1"].get("class"))
            self.assertIn("boundary", points["2"].get("class"))
            self.assertIn("accepted", points["2"].get("class"))
            self.assertIn("wrong-answer", points["3"].get("class"))
            self.assertIn("uncompared", points["4"].get("class"))  # the phrase: no difference
            self.assertEqual(points["5"].get("data-difference"), "0")  # 0 against 0: the floor
            floor = max(float(c.get("cy")) for c in points["0"].iter(f"{SVG}circle"))
            self.assertEqual(floor, max(float(c.get("cy"))
                                        for c in points["5"].iter(f"{SVG}circle")))
            tolerance = [e for e in svgs[0].iter() if e.get("class") == "tolerance"]
            self.assertEqual(len(tolerance), 1)
            self.assertLess(float(tolerance[0].get("y1")), floor)
            faults = [li.text for li in root.iter(f"{XHTML}li") if li.get("class") == "fault"]
            self.assertEqual(faults, ["fault 5: no number: '5.5 ' ends in a blank" + ZERO])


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
        self.assertIn(b"note  sample/1: '3.75'", piped)
        self.assertNotIn(b"\x1b", run("--color=never", PACKAGE).stdout)
        self.assertIn(b"\x1b[", run("--color=always", PACKAGE).stdout)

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


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
