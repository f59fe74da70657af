"""Each executable called as its judging system calls it, and what the call leaves behind.

A call runs in a working directory of its own that holds the judged files under the names
`input`, `output` and `answer`, so that every message that names a file names the same file
whichever build runs it. Its outcome is everything a judge reads: the exit status, standard output
and standard error, and the files the call writes (the result file, the feedback directory's
files, testlib's report, PC^2's result), all as bytes.
"""

import os
import shutil
import subprocess

# The file and directory names a call may write, removed before each call.
WRITTEN = ["result", "report", "feedback"]


class Outcome:
    """What one call left: exit status, standard output, standard error, files by name."""

    def __init__(self, status, stdout, stderr, files):
        self.status = status
        self.stdout = stdout
        self.stderr = stderr
        self.files = files

    def key(self):
        return (self.status, self.stdout, self.stderr, tuple(sorted(self.files.items())))

    def __eq__(self, other):
        return self.key() == other.key()

    def shown(self):
        files = "".join(f"\n  {name}: {data!r}" for name, data in sorted(self.files.items()))
        return (f"exit {self.status}\n  stdout: {self.stdout!r}\n  stderr: {self.stderr!r}"
                f"{files}")


# Each executable by its convention: its file name and its arguments; `stdin` says that the
# output comes on standard input (the package format), `files` the names it writes.
CALLS = {
    "native": ("checker", ["input", "output", "answer", "result"], False),
    "native-console": ("checker", ["input", "output", "answer"], False),
    "package": ("checker-package", ["input", "answer", "feedback"], True),
    "testlib": ("checker-testlib", ["input", "output", "answer", "report"], False),
    "testlib-stderr": ("checker-testlib", ["input", "output", "answer"], False),
    "cms": ("checker-cms", ["input", "answer", "output"], False),
    "ejudge": ("checker-ejudge", ["input", "output", "answer"], False),
    "pc2": ("checker-pc2", ["input", "output", "answer", "result", "-pc2"], False),
    "boca": ("checker-boca", ["output", "answer", "input"], False),
}


class Build:
    """The executables of one build in `directory`, started directly or through `runner` (a
    command such as Wine's that takes the program's path first), with `suffix` after each name;
    those of `problem`, named for it as checker_add_checker names them (checker, checker-package,
    ... for this one; sequence, sequence-package, ... for the kit's)."""

    def __init__(self, directory, runner=(), suffix="", problem="checker"):
        self.directory = os.path.abspath(directory)
        self.runner = list(runner)
        self.suffix = suffix
        self.problem = problem
        self.restarts = 0

    def call(self, convention, workdir):
        """The call's outcome. Every executable says something on some channel, whatever the
        verdict: a call through the runner that left nothing at all (Wine, now and then, under a
        loaded machine) never ran the program, and is made once more."""
        outcome = self.call_once(convention, workdir)
        if self.runner and not (outcome.stdout or outcome.stderr or outcome.files):
            self.restarts += 1
            outcome = self.call_once(convention, workdir)
        return outcome

    def call_once(self, convention, workdir):
        program, arguments, from_stdin = CALLS[convention]
        for name in WRITTEN:
            path = os.path.join(workdir, name)
            if os.path.isdir(path):
                shutil.rmtree(path)
            elif os.path.lexists(path):
                os.remove(path)
        if convention == "package":
            os.mkdir(os.path.join(workdir, "feedback"))
        program = self.problem + program[len("checker"):]
        command = self.runner + [os.path.join(self.directory, program + self.suffix)] + arguments
        stdin = open(os.path.join(workdir, "output"), "rb") if from_stdin else subprocess.DEVNULL
        try:
            done = subprocess.run(command, cwd=workdir, stdin=stdin, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=120, check=False)
        finally:
            if from_stdin:
                stdin.close()
        return Outcome(done.returncode, done.stdout, done.stderr, written(workdir))


def written(workdir):
    """The files a call wrote, by their names relative to the working directory."""
    files = {}
    for name in WRITTEN:
        path = os.path.join(workdir, name)
        if os.path.isdir(path):
            for entry in sorted(os.listdir(path)):
                with open(os.path.join(path, entry), "rb") as file:
                    files[f"{name}/{entry}"] = file.read()
        elif os.path.isfile(path):
            with open(path, "rb") as file:
                files[name] = file.read()
    return files


def put(workdir, output, answer, judged_input=b"3 2\n"):
    """The judged files of one pair; an output of None is no output file at all."""
    for name, data in [("input", judged_input), ("output", output), ("answer", answer)]:
        path = os.path.join(workdir, name)
        if data is None:
            if os.path.lexists(path):
                os.remove(path)
            continue
        with open(path, "wb") as file:
            file.write(data)
