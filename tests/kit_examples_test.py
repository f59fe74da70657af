"""The examples of examples/kit/, three problems of their own built on the framework, run as their
judges run them: each row through the checker's own convention (a result file), testlib's
(exit status and message) and the problem package's (exit status and judgemessage.txt, the
judge's flags after the feedback directory). Each problem's single-file sources, where the build
wrote them, compile alone with warnings fatal, and their testlib executable, compiled as a judge
compiles it, gives each row the CMake build's exit status and message.
  kit_examples_test.py BUILD_DIR"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]
KIT = os.path.join(BUILD, "examples", "kit")

# (problem, answer, output, flags, verdict, message): the verdict as testlib's word, the
# message as the jury reads it after the outcome.
ROWS = [
    ("sequence", b"1 2 3\n", b"1 2 3\n", [], "ok", "3 numbers"),
    ("sequence", b"1 2 3\n", b"1\n2\n  3", [], "ok", "3 numbers"),
    ("sequence", b"1 2 3\n", b"1 5 3\n", [], "wrong answer",
     "number 2 differs: expected 2, found 5"),
    ("sequence", b"1 2 3\n", b"1 2\n", [], "wrong output format",
     "token 3 of the output: expected a token, found the end"),
    ("sequence", b"1 2 3\n", b"1 2 3 4\n", [], "wrong output format",
     "more output after the accepted answer: '4' on line 1, column 7"),
    ("sequence", b"1 2 3\n", b"1\n x 3", [], "wrong output format",
     "token 2 of the output (line 2, column 2): expected an integer from -9223372036854775808 "
     "to 9223372036854775807, found 'x'"),
    ("sequence", b"7\n", b"07\n", [], "wrong output format",
     "token 1 of the output (line 1, column 1): expected an integer from -9223372036854775808 "
     "to 9223372036854775807, found '07'"),
    ("sequence", b"1 x\n", b"1 2\n", [], "FAIL",
     "token 2 of the answer file '<answer>' (line 1, column 3): expected an integer from "
     "-9223372036854775808 to 9223372036854775807, found 'x'"),
    ("reals", b"1.5 2\n", b"1.5000009 2\n", [], "ok", ""),
    ("reals", b"1000000\n", b"1000000.9\n", [], "ok", ""),
    # 1e-6 absolute or relative: 1.5 takes 1.5e-6.
    ("reals", b"1.5 2\n", b"1.5000011 2\n", [], "ok", ""),
    ("reals", b"1.5 2\n", b"1.5000016 2\n", [], "wrong answer",
     "number 1: expected 1.5, found 1.50000160000000000004;\ndifference "
     "0.00000160000000000003889111 is more than 0.00000149999999999999993212"),
    # The judge's flag, which only the package's judges pass.
    ("reals", b"1.5\n", b"1.5000009\n", ["float_tolerance", "1e-9"], "wrong answer",
     "number 1: expected 1.5, found 1.50000089999999999997;\ndifference 8.99999999999967666142e-7 "
     "is more than 1.49999999999999999992e-9"),
    ("reals", b"1.5\n", b".\n", [], "wrong output format",
     "token 1 of the output (line 1, column 1): expected a real number, found '.'"),
    ("reals", b"1.5\n", b"1e99999\n", [], "wrong output format",
     "token 1 of the output (line 1, column 1): expected a real number within the 80-bit range, "
     "found '1e99999'"),
    ("yesno", b"YES\n", b"yEs\n", [], "ok", ""),
    ("yesno", b"no\n", b"Yes\n", [], "wrong answer", "expected 'no', found 'Yes'"),
    ("yesno", b"no\n", b"maybe\n", [], "wrong output format",
     "expected yes or no, found 'maybe'"),
]
TESTLIB_STATUS = {"ok": 0, "wrong answer": 1, "wrong output format": 2, "FAIL": 3}
PACKAGE = {"ok": (42, "ok"), "wrong answer": (43, "wrong answer"),
           "wrong output format": (43, "presentation error"), "FAIL": (1, "check failed")}
NATIVE_NUMBER = {"ok": "0", "wrong answer": "1", "wrong output format": "2", "FAIL": None}

failures = 0
checks = 0
scratch = tempfile.mkdtemp()
singles = {}  # problem: its testlib executable compiled from its single-file source


def expect(name, seen, expected):
    global failures, checks
    checks += 1
    if seen == expected:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}\n     | expected {expected!r}\n     | seen     {seen!r}")


def compile_single(problem, program):
    source = os.path.join(KIT, f"{problem}-single", f"{program}.cpp")
    binary = os.path.join(scratch, program)
    done = subprocess.run(["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror", source,
                           "-o", binary], capture_output=True)
    return program, done.returncode, done.stderr.decode(errors="replace")


jobs = []
with concurrent.futures.ThreadPoolExecutor(8) as pool:
    for problem in sorted({row[0] for row in ROWS}):
        folder = os.path.join(KIT, f"{problem}-single")
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            jobs.append((problem, pool.submit(compile_single, problem, name[:-4])))
    for problem, job in jobs:
        program, status, errors = job.result()
        expect(f"single/{program}.cpp compiles alone, warnings fatal", (status, errors), (0, ""))
        if program == f"{problem}-testlib" and status == 0:
            singles[problem] = os.path.join(scratch, program)

for problem, answer, output, flags, verdict, message in ROWS:
    with tempfile.TemporaryDirectory() as d:
        paths = {}
        for name, data in (("input", b""), ("output", output), ("answer", answer)):
            paths[name] = os.path.join(d, name)
            with open(paths[name], "wb") as file:
                file.write(data)
        why = message.replace("<answer>", paths["answer"])
        label = f"{problem}, output {output!r}, answer {answer!r}"
        if not flags:
            run = subprocess.run([os.path.join(KIT, f"{problem}-testlib"), paths["input"],
                                  paths["output"], paths["answer"]], capture_output=True)
            shown = why.replace("\n", " ")
            expect(f"{problem}-testlib: {label}", (run.returncode, run.stderr.decode()),
                   (TESTLIB_STATUS[verdict], f"{verdict} {shown}\n"))
            if problem in singles:
                single = subprocess.run([singles[problem], paths["input"], paths["output"],
                                         paths["answer"]], capture_output=True)
                expect(f"{problem}-testlib.cpp compiled alone: {label}",
                       (single.returncode, single.stderr), (run.returncode, run.stderr))

        feedback = os.path.join(d, "feedback")
        os.mkdir(feedback)
        with open(paths["output"], "rb") as team:
            run = subprocess.run([os.path.join(KIT, f"{problem}-package"), paths["input"],
                                  paths["answer"], feedback] + flags, stdin=team,
                                 capture_output=True)
        status, outcome = PACKAGE[verdict]
        with open(os.path.join(feedback, "judgemessage.txt"), encoding="utf-8") as text:
            judged = text.read()
        expect(f"{problem}-package: {label}", (run.returncode, judged),
               (status, f"{outcome}: {why}\n" if why else f"{outcome}\n"))

        if flags:
            continue
        result = os.path.join(d, "result.txt")
        run = subprocess.run([os.path.join(KIT, problem), paths["input"], paths["output"],
                              paths["answer"], result], capture_output=True)
        number = NATIVE_NUMBER[verdict]
        if number is None:
            expect(f"{problem}: {label}", (run.returncode, os.path.exists(result)), (5, False))
        else:
            with open(result, encoding="cp866") as text:
                first = text.readline().rstrip("\r\n")
            expect(f"{problem}: {label}", (run.returncode, first),
                   (0, f".Result Number = {number}"))

print(f"kit examples: {checks - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
