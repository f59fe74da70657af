"""What the judge tests share: the judgekit runners started as the kit's README says, the judging
situations every judge is asked about, and the checks with their report.

Each test script gets the kit's directory and a scratch directory on its command line, calls the
runners (each prints one JSON object of what its judge made of the checker) and checks the
fields. A missing kit is a skip (exit status 77) with a message saying so; with the kit present,
under CI=true, whatever would skip fails instead, so that CI never passes on a judge it did not
run.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "builds"))
import rows as fixed_rows  # noqa: E402  (tests/builds/rows.py, the rows every build must give)

SKIP = 77

# The judging situations: output and answer as bytes (None: no output file at all), on one input.
INPUT = b"3 2\n"
ROWS = {
    "accepted": (b"12.5\n", b"12.5004\n"),
    "wrong answer": (b"1.001\n", b"1\n"),
    "presentation error": (b"1" * 300 + b"\n", b"1\n"),
    "more output after an accepted answer": (b"12.5\n7\n", b"12.5\n"),
    "empty output": (b"", b"12.5\n"),
    "missing output": (None, b"12.5\n"),
    "failure of the check": (b"12.5\n", b"1" * 300 + b"\n"),
}

# Values below the smallest normal 80-bit number, which a build of the single-file sources that
# keeps values in x87 registers across a change of the x87 state misjudges: (name, output, answer,
# accepted, the jury's message as judgemessage.txt and ejudge's log hold it, without its line
# feed), the output parsed first.
SUBNORMAL = [(f"subnormal: {output} against {answer}", output.encode() + b"\n",
              answer.encode() + b"\n", verdict == fixed_rows.OK, message)
             for output, answer, verdict, message in fixed_rows.SUBNORMAL]


class Row:
    """One situation written to files of its own: input, output (unless missing) and answer."""

    def __init__(self, directory, name, output, answer, judged_input=INPUT):
        self.name = name
        self.directory = directory
        os.makedirs(directory, exist_ok=True)
        self.input = os.path.join(directory, "input.txt")
        self.output = os.path.join(directory, "output.txt")
        self.answer = os.path.join(directory, "answer.txt")
        write(self.input, judged_input)
        write(self.answer, answer)
        if output is None:
            if os.path.exists(self.output):
                os.remove(self.output)
        else:
            write(self.output, output)


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def read(path):
    with open(path, "rb") as file:
        return file.read()


def slug(name):
    return "".join(c if c.isalnum() else "-" for c in name)


class Suite:
    """The kit, the scratch space and the checks of one test script.

    `arguments` are extra command-line options: (name, help) pairs, each a path; `flags` the
    same for options that take no value."""

    def __init__(self, title, arguments, flags=()):
        parser = argparse.ArgumentParser(description=title)
        parser.add_argument("--kit", required=True, help="the judgekit directory")
        parser.add_argument("--scratch", required=True, help="a directory for the test's files")
        for name, text in arguments:
            parser.add_argument("--" + name, required=True, help=text)
        for name, text in flags:
            parser.add_argument("--" + name, action="store_true", help=text)
        self.options = parser.parse_args()
        self.title = title
        self.kit = os.path.abspath(self.options.kit)
        self.passed = 0
        self.failed = 0
        if not os.path.isdir(self.kit):
            # A clone without ../shared: nothing to run the judges' code with, here or in CI.
            print(f"SKIPPED: {title}: no judgekit at {self.kit} (it comes with ../shared/tools)")
            sys.exit(SKIP)
        self.scratch = os.path.abspath(self.options.scratch)
        shutil.rmtree(self.scratch, ignore_errors=True)
        os.makedirs(self.scratch)
        # The runners' scratch space beside ours, shared by the judges' tests so that the kit
        # compiles its helpers once (its cache is safe under parallel runs), traversable by the
        # user DOMjudge's validator runs as.
        self.runner_scratch = os.path.join(os.path.dirname(self.scratch), "judgekit-tmp")
        os.makedirs(self.runner_scratch, exist_ok=True)
        for directory in [self.scratch, self.runner_scratch]:
            os.chmod(directory, 0o755)

    def path(self, name):
        return os.path.abspath(getattr(self.options, name.replace("-", "_")))

    def skip(self, reason):
        """Skips the whole script; under CI=true a failure."""
        if os.environ.get("CI") == "true":
            print(f"FAILED: {self.title}: {reason} (CI=true with ../shared present: no skips)")
            sys.exit(1)
        print(f"SKIPPED: {self.title}: {reason}")
        sys.exit(SKIP)

    def row(self, name, output=None, answer=None, judged_input=INPUT):
        """The files of a situation of ROWS, or of one given here."""
        if output is None and answer is None:
            output, answer = ROWS[name]
        return Row(os.path.join(self.scratch, "rows", slug(name)), name, output, answer,
                   judged_input)

    def runner(self, runner, *arguments, environment=None, keep=False):
        """Runs a runner of the kit; its JSON, or None when it failed (reported as a failure).
        A prerequisite missing (exit status 3) skips the script."""
        env = dict(os.environ)
        env["JUDGEKIT_TMP"] = self.runner_scratch
        env.pop("JUDGEKIT_KEEP", None)
        if keep:
            env["JUDGEKIT_KEEP"] = "1"
        env.update(environment or {})
        command = [os.path.join(self.kit, runner)] + [str(a) for a in arguments]
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode == 3:
            self.skip(f"{runner} lacks a prerequisite: " + done.stderr.decode(errors="replace"))
        try:
            if done.returncode == 0:
                result = json.loads(done.stdout)
                result["_stderr"] = done.stderr.decode(errors="replace")
                return result
        except json.JSONDecodeError:
            pass
        self.fail(f"{runner} {' '.join(command[1:])}",
                  f"exit status {done.returncode}\nstdout: {done.stdout!r}\n"
                  f"stderr: {done.stderr.decode(errors='replace')}")
        return None

    def check(self, name, condition, shown=None):
        """Records one check; on a failure prints what was seen."""
        if condition:
            self.passed += 1
            print(f"ok   {name}")
        else:
            self.fail(name, shown)
        return condition

    def expect(self, name, seen, expected):
        """Checks that each field of `expected` has that value in the runner's JSON `seen`."""
        if seen is None:
            return self.check(name, False, "no result")
        wrong = {k: seen.get(k) for k, v in expected.items() if seen.get(k) != v}
        return self.check(name, not wrong,
                          f"expected {expected!r}\nseen {wrong!r}\nin {shown_json(seen)}")

    def fail(self, name, shown):
        self.failed += 1
        print(f"FAIL {name}")
        if shown:
            for line in str(shown).splitlines():
                print(f"     | {line}")

    def finish(self):
        print(f"{self.title}: {self.passed} passed, {self.failed} failed")
        sys.exit(1 if self.failed else 0)


def shown_json(result):
    return json.dumps({k: v for k, v in result.items() if k != "_stderr"}, ensure_ascii=False,
                      indent=1)


def once(text):
    """Whether `text` is a message given once: not empty, ended by a line feed, no line of it
    repeated (a message written to two channels that a judge joins shows every line twice)."""
    if not isinstance(text, str) or not text.endswith("\n") or text.strip() == "":
        return False
    lines = text[:-1].split("\n")
    return len(lines) == len(set(lines))
