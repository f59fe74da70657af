"""Each kit problem's checker-report (examples/kit/), run as a jury runs it: its verdicts and
reasons row by row those of the problem's own testlib executable on the same files, its answer
files judged as their own outputs (a broken one a FAULT, the same answer in every test a warning),
the measure of a check that reports one (its margins, its plot against each row's tolerance), no
tolerance line for a check that measures nothing, and a package's flags passed as its judge does.
  kit_report_test.py KIT_BUILD_DIR"""
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

KIT = os.path.abspath(sys.argv[1])
SVG = "{http://www.w3.org/2000/svg}"
# testlib's words for the report's verdicts.
WORDS = {"ok": "accepted", "wrong answer": "wrong answer",
         "wrong output format": "presentation error", "FAIL": "failure"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def report(problem, *arguments):
    run = subprocess.run([os.path.join(KIT, f"{problem}-report"), *arguments],
                         capture_output=True, timeout=60)
    return run


def report_json(problem, *arguments):
    run = report(problem, "--json", *arguments)
    assert run.returncode in (0, 1), run.stderr
    return run.returncode, json.loads(run.stdout)


def testlib(problem, test_in, output, answer):
    run = subprocess.run([os.path.join(KIT, f"{problem}-testlib"), test_in, output, answer],
                         capture_output=True, timeout=10)
    message = run.stderr.decode()
    for word, verdict in WORDS.items():
        if message.startswith(word):
            return verdict, message[len(word):].strip()
    raise AssertionError(f"testlib said {message!r}")


def numbers(rng, count):
    return " ".join(str(rng.randint(-5, 5)) for _ in range(count)).encode()


def reals(rng, count):
    return " ".join(repr(rng.choice([0.0, 1.5, -2.25, 1e6, 3e-7])) for _ in range(count)).encode()


# Per problem: a random answer, and outputs made from it (each a list of bytes per test).
def sequence_pair(rng):
    answer = numbers(rng, rng.randint(1, 4))
    kind = rng.randrange(5)
    if kind == 0:
        return answer, answer
    if kind == 1:
        return answer, numbers(rng, len(answer.split()))
    if kind == 2:
        return answer, answer + b" 9"
    if kind == 3:
        return answer, b"x " + answer
    return answer, answer.replace(b" ", b"\n")


def reals_pair(rng):
    answer = reals(rng, rng.randint(1, 3))
    found = []
    for token in answer.split():
        value = float(token)
        found.append(repr(value + rng.choice([0, 1e-7, 9e-7, 2e-6, 1e-3]) * max(1, abs(value))))
    return answer, " ".join(found).encode()


def yesno_pair(rng):
    answer = rng.choice([b"yes", b"no", b"YES"])
    return answer, rng.choice([b"yes", b"No", b"nO", b"maybe", b"", b"yes yes"])


PAIRS = {"sequence": sequence_pair, "reals": reals_pair, "yesno": yesno_pair}


class KitReport(unittest.TestCase):
    def test_rows_are_the_executables_verdicts(self):
        rng = random.Random(33)
        for problem, pair in PAIRS.items():
            with self.subTest(problem=problem), tempfile.TemporaryDirectory() as d:
                names = [f"{n:02}" for n in range(40)]
                for name in names:
                    answer, output = pair(rng)
                    write(f"{d}/set/{name}.in", b"")
                    write(f"{d}/set/{name}.ans", answer + b"\n")
                    write(f"{d}/out/{name}", output + b"\n")
                _, judged = report_json(problem, f"{d}/set", f"{d}/out")
                rows = judged["outputs"][0]["rows"]
                self.assertEqual([row["test"] for row in rows], names)
                seen = set()
                for name, row in zip(names, rows):
                    verdict, reason = testlib(problem, f"{d}/set/{name}.in", f"{d}/out/{name}",
                                              f"{d}/set/{name}.ans")
                    # testlib gives the reason on one line.
                    self.assertEqual((row["verdict"], row["reason"].replace("\n", " ")),
                                     (verdict, reason), name)
                    seen.add(verdict)
                self.assertGreaterEqual(len(seen), 2, problem)

    def test_answers_judged_as_their_own_outputs(self):
        with tempfile.TemporaryDirectory() as d:
            for name, answer in [("1", b"1 2\n"), ("2", b"1 x\n"), ("3", b"4\n")]:
                write(f"{d}/set/{name}.in", b"")
                write(f"{d}/set/{name}.ans", answer)
            status, judged = report_json("sequence", f"{d}/set")
            self.assertEqual(status, 1)
            self.assertEqual(judged["faults"], 1)
            self.assertEqual([t["warnings"] for t in judged["tests"]][0::2], [[], []])
            [fault] = judged["tests"][1]["warnings"]
            self.assertEqual((fault["kind"], fault["code"]), ("fault", "check-fails"))
            self.assertIn("token 2 of the answer file", fault["text"])
            self.assertIn("found 'x'", fault["text"])
            # The same bytes in every test: a warning, which fails nothing.
            for name in "123":
                write(f"{d}/set/{name}.ans", b"yes\n")
            status, judged = report_json("yesno", f"{d}/set")
            self.assertEqual((status, judged["faults"], judged["warnings"]), (0, 0, 1))
            self.assertEqual(judged["set_warnings"][0]["code"], "same-answer")

    def test_measures_and_plot(self):
        with tempfile.TemporaryDirectory() as d:
            # 1e-6 absolute or relative: 1000000 takes 1; 0 takes 1e-6.
            cases = [("1", b"1000000", b"1000000.9"), ("2", b"0", b"0.0000009"),
                     ("3", b"2", b"2.00001"), ("4", b"5", b"5")]
            for name, answer, output in cases:
                write(f"{d}/set/{name}.in", b"")
                write(f"{d}/set/{name}.ans", answer + b"\n")
                write(f"{d}/out/{name}", output + b"\n")
            html = os.path.join(d, "report.html")
            _, judged = report_json("reals", "--html", html, f"{d}/set", f"{d}/out")
            rows = judged["outputs"][0]["rows"]
            self.assertEqual([row["verdict"] for row in rows],
                             ["accepted", "accepted", "wrong answer", "accepted"])
            self.assertTrue(all(row["compared"] for row in rows))
            self.assertEqual(rows[0]["margin"][:4], "0.10")  # 1 - 0.9, to 80 bits
            self.assertTrue(rows[2]["margin"].startswith("-"))
            svg = ET.parse(html).getroot().iter(f"{SVG}svg")
            titles = [t.text for s in svg for t in s.iter(f"{SVG}title")]
            self.assertIn("difference per test in units of its tolerance, log scale", titles)
            self.assertIn("its tolerance", titles)
            # A check that measures nothing draws no tolerance.
            _, judged = report_json("sequence", "--html", html, f"{d}/set", f"{d}/out")
            self.assertFalse(any(row["compared"] for row in judged["outputs"][0]["rows"]))
            with open(html, encoding="utf-8") as page:
                self.assertNotIn("tolerance", page.read())

    def test_package_flags_judge_as_the_judge_does(self):
        # Each test's output 0.05 off its answer: within 0.1, beyond 1e-3 and 1e-6.
        legacy = {"problem.yaml": b"name: reals\nvalidator_flags: float_tolerance 1e-3\n",
                  "data/secret/loose/testdata.yaml": b"output_validator_flags: 'float_tolerance 0.1'\n"}
        new = {"problem.yaml": b"problem_format_version: 2025-09\nvalidator_flags: float_tolerance 1\n",
               "data/secret/loose/test_group.yaml":
                   b"output_validator_args:\n  - float_tolerance\n  - \"0.1\"\n",
               "data/secret/own.yaml": b"output_validator_args: [float_tolerance, 0.1]\n"}
        tests = ["sample/1", "secret/2", "secret/loose/3", "secret/own"]
        for files, accepted in [(legacy, ["secret/loose/3"]),
                                (new, ["secret/loose/3", "secret/own"])]:
            with self.subTest(problem_yaml=files["problem.yaml"]), \
                    tempfile.TemporaryDirectory() as d:
                for name, data in files.items():
                    write(f"{d}/package/{name}", data)
                for name in tests:
                    write(f"{d}/package/data/{name}.in", b"")
                    write(f"{d}/package/data/{name}.ans", b"2\n")
                    write(f"{d}/out/{name}", b"2.05\n")
                _, judged = report_json("reals", f"{d}/package", f"{d}/out")
                verdicts = {row["test"]: row["verdict"] for row in judged["outputs"][0]["rows"]}
                self.assertEqual(verdicts, {name: "accepted" if name in accepted
                                            else "wrong answer" for name in tests})

    def test_names_its_problem(self):
        run = report("yesno", "--help")
        self.assertEqual(run.returncode, 0)
        lines = run.stdout.decode().splitlines()
        self.assertTrue(lines[0].startswith("usage: yesno-report [--html FILE]"))
        self.assertIn("It compares a yes or a no, in any case.", lines[3])
        run = report("yesno", "--jobs", "0", "x")
        self.assertEqual(run.returncode, 2)
        self.assertTrue(run.stderr.startswith(b"yesno-report: --jobs takes 1 to 256, not 0\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
