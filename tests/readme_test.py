#!/usr/bin/env python3
"""Every command the README and its pages in docs/ give, run as written, and their links.

    readme_test.py --source <repository> --build <build dir> --kit <judgekit> --scratch <dir>
                   --problemtools <archive>

- Every link leads to a page that exists and to a heading it has, and the README links to every
  page of docs/.
- Each ```sh block is run in a scratch copy of the repository's top (the build directory's
  programs linked, its single/ copied, the examples linked): the hand-run checks compared with the
  ```text block that follows them, the install into a scratch root, the steps of a problem of
  one's own in turn (problemtools verifying it, DOMjudge importing its zip and judging with it;
  in the 2025-09 version BAPCtools validating it),
  the compile lines with their programs run through their judges' runners. The build's own
  commands, which the suite cannot run inside itself, must be lines of CI's scripts.
- DMOJ's init.yml and ejudge's serve.cfg lines are run through the kit's equivalent options,
  PC^2's validator command lines through PC^2's own call, and every inline compile line (a judge's
  flags, or its whole line) compiles its file and judges through that judge's runner.

A block, a settings line or a compile line that no rule here knows fails the test: a new command
in a page takes its rule here. Without the kit the judges' parts skip (CI=true: fail).
"""

import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import zipfile

SKIP = 77
# A wrong answer and an accepted one, on one input.
INPUT = b"3 2\n"
WRONG = (b"1.001\n", b"1\n")
ACCEPTED = (b"12.5\n", b"12.5004\n")
FAILURE = (b"12.5\n", b"1" * 300 + b"\n")


class Test:
    def __init__(self):
        parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
        for name in ["source", "build", "kit", "scratch", "problemtools"]:
            parser.add_argument("--" + name, required=True)
        options = parser.parse_args()
        self.source = os.path.abspath(options.source)
        self.build = os.path.abspath(options.build)
        self.kit = os.path.abspath(options.kit)
        self.problemtools = os.path.abspath(options.problemtools)
        self.scratch = os.path.abspath(options.scratch)
        shutil.rmtree(self.scratch, ignore_errors=True)
        os.makedirs(self.scratch)
        os.chmod(self.scratch, 0o755)
        self.runner_scratch = os.path.join(self.scratch, "judgekit-tmp")
        os.makedirs(self.runner_scratch)
        os.chmod(self.runner_scratch, 0o755)
        self.failed = 0
        self.passed = 0
        self.skipped = []
        # The pages by their names from the top, the README first.
        names = ["README.md"] + sorted(os.path.relpath(path, self.source) for path in
                                       glob.glob(os.path.join(self.source, "docs", "*.md")))
        self.pages = {name: read_text(os.path.join(self.source, name)) for name in names}
        self.ci = "\n".join(read_text(path) for path in glob.glob(os.path.join(self.source, ".ci", "*")))
        self.top = self.make_top()

    # The repository's top as the pages' commands see it, in the scratch directory.
    def make_top(self):
        top = os.path.join(self.scratch, "top")
        release = os.path.join(top, "build", "release")
        os.makedirs(release)
        for entry in os.listdir(self.build):
            if entry != "single":
                os.symlink(os.path.join(self.build, entry), os.path.join(release, entry))
        shutil.copytree(os.path.join(self.build, "single"), os.path.join(release, "single"),
                        symlinks=True)
        os.symlink(os.path.join(self.source, "examples"), os.path.join(top, "examples"))
        return top

    def check(self, name, condition, shown=""):
        if condition:
            self.passed += 1
            print(f"ok   {name}")
        else:
            self.failed += 1
            print(f"FAIL {name}")
            for line in str(shown).splitlines():
                print(f"     | {line}")
        return condition

    def skip(self, name, reason):
        if os.environ.get("CI") == "true":
            self.check(name, False, f"{reason} (CI=true: no skips)")
        else:
            self.skipped.append(name)
            print(f"skip {name}: {reason}")

    def has_kit(self, name):
        """Whether the kit is there; a clone without ../shared skips the judges' parts, under CI
        too."""
        if os.path.isdir(self.kit):
            return True
        self.skipped.append(name)
        print(f"skip {name}: no judgekit at {self.kit} (it comes with ../shared/tools)")
        return False

    def shell(self, command, directory=None, environment=None):
        env = dict(os.environ)
        env.update(environment or {})
        return subprocess.run(["bash", "-c", command], cwd=directory or self.top, env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def runner(self, runner, *arguments):
        """A kit runner's JSON, or None (a failure recorded)."""
        env = dict(os.environ, JUDGEKIT_TMP=self.runner_scratch)
        done = subprocess.run([os.path.join(self.kit, runner)] + [str(a) for a in arguments],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            if done.returncode == 0:
                return json.loads(done.stdout)
        except json.JSONDecodeError:
            pass
        self.check(f"{runner} {' '.join(map(str, arguments))}", False,
                   f"exit status {done.returncode}\n{done.stdout!r}\n{done.stderr.decode()}")
        return None

    def expect(self, name, seen, expected):
        if seen is None:
            return self.check(name, False, "no result")
        wrong = {k: seen.get(k) for k, v in expected.items() if seen.get(k) != v}
        return self.check(name, not wrong, f"expected {expected!r}\nseen {wrong!r}")

    def files(self, name, output_answer):
        """The three judged files of a situation in a directory of its own."""
        directory = os.path.join(self.scratch, "rows", slug(name))
        os.makedirs(directory, exist_ok=True)
        paths = [os.path.join(directory, f) for f in ["input.txt", "output.txt", "answer.txt"]]
        for path, data in zip(paths, (INPUT,) + output_answer):
            write(path, data)
        return paths

    def finish(self):
        print(f"README: {self.passed} passed, {self.failed} failed, {len(self.skipped)} skipped")
        if self.failed:
            sys.exit(1)
        sys.exit(SKIP if self.skipped and not self.passed else 0)


def read_text(path):
    try:
        with open(path, encoding="utf-8") as file:
            return file.read()
    except (IsADirectoryError, UnicodeDecodeError):
        return ""


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def slug(text):
    return "".join(c if c.isalnum() else "-" for c in text)


def anchor(heading):
    """The anchor a Markdown renderer gives a heading: lower case, punctuation but '-' and '_'
    dropped, blanks made '-'."""
    text = heading.strip().lower().replace("`", "")
    return "".join(c for c in text if c.isalnum() or c in "-_ ").replace(" ", "-")


def blocks(page):
    """The fenced blocks: (info string, text with the fence's indentation removed, line)."""
    found = []
    lines = page.split("\n")
    i = 0
    while i < len(lines):
        fence = re.match(r"^( *)```(\S*)\s*$", lines[i])
        if fence:
            indent, info = len(fence.group(1)), fence.group(2)
            body = []
            i += 1
            while not re.match(r"^ *```\s*$", lines[i]):
                body.append(lines[i][indent:])
                i += 1
            found.append((info, "\n".join(body) + "\n", i + 1 - len(body)))
        i += 1
    return found


def inline_spans(page):
    """The inline code spans outside fenced blocks."""
    outside = re.sub(r"^ *```.*?^ *```\s*$", "", page, flags=re.S | re.M)
    return re.findall(r"`([^`\n]+)`", outside)


# ---- the links ----

def headings(text):
    outside = re.sub(r"^ *```.*?^ *```\s*$", "", text, flags=re.S | re.M)
    return {anchor(h) for h in re.findall(r"^#{1,6} (.+)$", outside, flags=re.M)}


def links(text):
    """The targets of the Markdown links outside code."""
    outside = re.sub(r"^ *```.*?^ *```\s*$", "", text, flags=re.S | re.M)
    outside = re.sub(r"`[^`\n]+`", "", outside)
    return re.findall(r"\]\(([^)\s]+)\)", outside)


def page_links(test):
    for name, text in test.pages.items():
        found = links(text)
        broken = []
        for target in found:
            path, _, heading = target.partition("#")
            page = os.path.normpath(os.path.join(os.path.dirname(name), path)) if path else name
            if page not in test.pages and not os.path.exists(os.path.join(test.source, page)):
                broken.append(f"{target}: no file {page}")
            elif heading and heading not in headings(test.pages.get(page, "")):
                broken.append(f"{target}: no heading in {page}")
        test.check(f"every link of {name} leads to a page and a heading", not broken,
                   "\n".join(broken))
    unlinked = sorted(set(test.pages) - set(links_from(test, "README.md")) - {"README.md"})
    test.check("the README links to every page of docs/", not unlinked, f"not linked: {unlinked}")


def links_from(test, name):
    return {os.path.normpath(os.path.join(os.path.dirname(name), target.partition("#")[0]))
            for target in links(test.pages[name]) if target.partition("#")[0]}


# ---- the ```sh blocks ----

def build_commands(test, text):
    """The build's own commands: each a line of CI's scripts."""
    for line in text.strip().split("\n"):
        test.check(f"CI runs `{line}`", line in test.ci, "no script of .ci/ has this line")


def hand_run(test, text, expected):
    done = test.shell(text)
    test.check(f"`{text.strip()[:60]}...` prints the text the page gives",
               expected is not None and done.stdout.decode() == expected,
               f"printed:\n{done.stdout.decode()}\nthe page:\n{expected}")


def install(test, text):
    root = os.path.join(test.scratch, "install-root")
    done = test.shell(text, environment={"DESTDIR": root})
    prefix = re.search(r"^CMAKE_INSTALL_PREFIX:PATH=(.*)$",
                       read_text(os.path.join(test.build, "CMakeCache.txt")), flags=re.M).group(1)
    base = root + prefix
    # Every executable the build lists, one "<convention> <executable>" line each.
    programs = [line.split()[1] for line in
                read_text(os.path.join(test.build, "programs.txt")).splitlines()]
    wanted = [f"bin/{p}" for p in programs] + [f"share/man/man1/{p}.1.gz" for p in programs]
    wanted += ["bin/checker-report", "share/man/man1/checker-report.1.gz"]
    wanted += [f"share/doc/checker/{name}" for name in test.pages]
    missing = [w for w in wanted if not os.path.lexists(os.path.join(base, w))]
    test.check(f"`{text.strip()}` installs to <prefix>/bin and <prefix>/share",
               done.returncode == 0 and not missing,
               f"exit status {done.returncode}, missing {missing}\n{done.stdout.decode()}")


def own_problem_start(test):
    """`myproblem` as a jury has it before step 1: examples/package without its validator and
    without the validation line."""
    problem = os.path.join(test.top, "myproblem")
    if os.path.exists(problem):
        return
    shutil.copytree(os.path.join(test.source, "examples", "package"), problem)
    shutil.rmtree(os.path.join(problem, "output_validators"))
    yaml_path = os.path.join(problem, "problem.yaml")
    kept = [line for line in read_text(yaml_path).split("\n") if not line.startswith("validation:")]
    with open(yaml_path, "w", encoding="utf-8") as file:
        file.write("\n".join(kept))
    # The input of the test whose answer step 4 writes: one with no way through.
    shutil.copy(os.path.join(problem, "data", "secret", "03-unreachable.in"),
                os.path.join(problem, "data", "secret", "2.in"))


def own_problem_step(test, text):
    own_problem_start(test)
    done = test.shell("set -e\n" + text)
    test.check(f"`{text.strip().splitlines()[0][:60]}` runs", done.returncode == 0,
               done.stdout.decode())


def verify_problem(test, text):
    """The apt-get line: its packages are CI's; the problemtools line: run as written."""
    own_problem_start(test)
    joined = text.replace("\\\n", " ")
    for line in joined.strip().split("\n"):
        if line.startswith("apt-get install"):
            packages = [w for w in line.split()[2:] if not w.startswith("-")]
            install_line = re.search(r"bash \.ci/install (.*?)\n\n", read_text(
                os.path.join(test.source, ".ci", "run")).replace("\\\n", " "), flags=re.S)
            ci_packages = install_line.group(1).split() if install_line else []
            missing = [p for p in packages if p not in ci_packages]
            test.check("CI installs the packages problemtools needs", not missing,
                       f"not in .ci/run: {missing}")
            continue
        if not os.path.isfile(test.problemtools):
            test.skipped.append("problemtools")
            print(f"skip problemtools: no archive {test.problemtools} (it comes with ../shared)")
            continue
        ready = subprocess.run(["/usr/bin/python3", "-c", "import yaml, plasTeX"],
                               stderr=subprocess.DEVNULL).returncode == 0
        if not ready or shutil.which("pdflatex") is None:
            test.skip("problemtools verifies myproblem", "problemtools' packages are missing")
            continue
        unpacked = os.path.join(test.scratch, "problemtools")
        os.makedirs(unpacked, exist_ok=True)
        subprocess.run(["tar", "-xzf", test.problemtools, "-C", unpacked], check=True)
        where = glob.glob(os.path.join(unpacked, "problemtools-*"))[0]
        done = test.shell(line.replace("<problemtools>", where),
                          environment={"TMPDIR": test.scratch})
        test.check("problemtools verifies myproblem with 0 errors",
                   "myproblem tested: 0 errors" in done.stdout.decode(), done.stdout.decode()[-3000:])


def zip_problem(test, text):
    own_problem_step(test, text)
    if not test.has_kit("DOMjudge imports myproblem.zip"):
        return
    unpacked = os.path.join(test.scratch, "myproblem-zip")
    with zipfile.ZipFile(os.path.join(test.top, "myproblem.zip")) as archive:
        for member in archive.infolist():
            path = archive.extract(member, unpacked)
            os.chmod(path, member.external_attr >> 16 & 0o777 or 0o644)
    imported = test.runner("domjudge/import", unpacked)
    if imported is None:
        return
    phrase = os.path.join(test.top, "myproblem", "data", "secret", "2.ans")
    for name, output, answer, result in [
            ("wrong answer", WRONG[0], WRONG[1], "wrong-answer"),
            ("the phrase", read_bytes(phrase), read_bytes(phrase), "correct")]:
        paths = test.files("myproblem " + name, (output, answer))
        seen = test.runner("domjudge/run", imported["dir"], paths[0], paths[2], paths[1])
        test.expect(f"DOMjudge judges {name} with myproblem.zip's validator", seen,
                    {"result": result})


def new_problem_start(test):
    """`mynewproblem` as a jury has it before step 1 of the 2025-09 version: the built package
    without its validator and its problem.yaml."""
    problem = os.path.join(test.top, "mynewproblem")
    if os.path.exists(problem):
        return
    shutil.copytree(os.path.join(test.build, "package-2025-09", "roads"), problem)
    shutil.rmtree(os.path.join(problem, "output_validator"))
    os.remove(os.path.join(problem, "problem.yaml"))


def new_problem_step(test, text):
    new_problem_start(test)
    done = test.shell("set -e\n" + text)
    test.check(f"`{text.strip().splitlines()[0][:60]}` runs", done.returncode == 0,
               done.stdout.decode())


def new_problem_yaml(test, text):
    """The problem.yaml step, then BAPCtools validating mynewproblem: every case as expected,
    and no error nor warning (none at all where pypy3, BAPCtools' Python, is there)."""
    new_problem_step(test, text)
    problem = os.path.join(test.top, "mynewproblem")
    built = read_text(os.path.join(test.build, "package-2025-09", "roads", "problem.yaml"))
    uuid = re.search(r"^uuid: (\S+)$", read_text(os.path.join(problem, "problem.yaml")), flags=re.M)
    test.check("mynewproblem's problem.yaml has a uuid of its own",
               uuid and uuid.group(1) not in built, read_text(os.path.join(problem, "problem.yaml")))
    if not test.has_kit("BAPCtools validates mynewproblem"):
        return
    seen = test.runner("bapctools/validate", "--generic", "--input", problem)
    if seen is None:
        return
    test.expect("BAPCtools validates mynewproblem: every case as expected", seen["summary"],
                {"all_passed": True, "failed": 0})
    test.expect("BAPCtools validates mynewproblem: no error", seen, {"n_error": 0, "fatal": None})
    if shutil.which("pypy3"):
        test.expect("BAPCtools validates mynewproblem: no warning, exit status 0", seen,
                    {"n_warn": 0, "bapctools_exit_code": 0})


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def compile_block(test, text):
    """A compile line by hand: it builds, and its program judges through its judge's runner."""
    done = test.shell("set -e\n" + text)
    if not test.check(f"`{text.strip()}` compiles", done.returncode == 0, done.stdout.decode()):
        return
    output = re.search(r"-o ?(\S+)", text).group(1)
    source = re.findall(r"(\S+\.cpp)", text)[-1]
    program = os.path.join(test.top, "build", "release", "single", output)
    judge = "cms" if "-DCMS" in text else SOURCE_JUDGE[source]
    judge_program(test, f"`{text.strip()}`", judge, program)


# ---- one judge on a program ----

def judge_program(test, name, judge, program):
    if judge == "testlib":
        paths = test.files(name + " testlib", WRONG)
        done = subprocess.run([program] + paths, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        test.check(f"{name}: checker-testlib's wrong answer",
                   done.returncode == 1 and done.stderr.startswith(b"wrong answer expected 1,"),
                   f"exit status {done.returncode}, {done.stderr!r}")
        return
    if not test.has_kit(f"{name} through {judge}"):
        return
    if judge == "boca" and os.geteuid() != 0:
        test.skip(f"{name} through boca", "BOCA's autojudge runs only as root")
        return
    wrong = test.files(name + " " + judge + " wrong", WRONG)
    accepted = test.files(name + " " + judge + " accepted", ACCEPTED)
    for label, expected in JUDGED[judge]:
        paths = wrong if label == "wrong" else accepted
        if judge == "cms":
            seen = test.runner("cms/evaluate", program, paths[0], paths[2], paths[1])
        elif judge == "domjudge":
            directory = os.path.join(os.path.dirname(program), "validator-" + slug(name))
            os.makedirs(directory, exist_ok=True)
            shutil.copy(program, os.path.join(directory, "run"))
            seen = test.runner("domjudge/run", directory, paths[0], paths[2], paths[1])
        elif judge == "pc2":
            seen = test.runner("pc2/check", program, paths[0], paths[2], paths[1])
        elif judge == "boca":
            seen = test.runner("boca/check", program, paths[0], paths[2], paths[1])
        else:
            seen = test.runner("ejudge/check", program, paths[0], paths[1], paths[2])
        test.expect(f"{name}: {judge} judges the {label} answer", seen, expected)


def own_checker(test, text, expected):
    """A problem setter's own checker from an empty folder: the page's check.cpp and
    CMakeLists.txt (each block the code of an example's file, which the cpp and cmake rules
    check) beside the sequence example's package, the install into a prefix and the build, run
    as written."""
    project = os.path.join(test.top, "mysequence")
    shutil.rmtree(project, ignore_errors=True)
    os.makedirs(project)
    shutil.copy(os.path.join(test.source, "examples", "kit", "sequence", "check.cpp"), project)
    shutil.copy(os.path.join(test.source, "examples", "kit", "own-project", "CMakeLists.txt"),
                project)
    shutil.copytree(os.path.join(test.source, "examples", "kit", "sequence", "package"),
                    os.path.join(project, "package"))
    done = test.shell("set -e\n" + text)
    test.check("a checker of one's own: the seven executables, its report and its single sources",
               done.returncode == 0 and expected is not None
               and done.stdout.decode().endswith("\n" + expected),
               f"exit status {done.returncode}, printed:\n{done.stdout.decode()[-3000:]}\n"
               f"the page:\n{expected}")


JUDGED = {
    "cms": [("wrong", {"outcome": 0.0}), ("accepted", {"outcome": 1.0})],
    "domjudge": [("wrong", {"result": "wrong-answer"}), ("accepted", {"result": "correct"})],
    "pc2": [("wrong", {"judgement": "No - Wrong Answer"}), ("accepted", {"judgement": "Yes"})],
    "ejudge": [("wrong", {"status": "WA"}), ("accepted", {"status": "OK"})],
    "boca": [("wrong", {"answer": "NO - Wrong answer"}), ("accepted", {"answer": "YES"})],
}
SOURCE_JUDGE = {"checker-testlib.cpp": "testlib", "checker-cms.cpp": "cms",
                "checker-pc2.cpp": "pc2", "checker-package.cpp": "domjudge"}


# ---- the ```sh blocks by their first line ----

SH_RULES = [
    (r"^cmake --(workflow|preset) ", lambda t, text, after: build_commands(t, text)),
    (r"^cd build/release && cpack ", lambda t, text, after: build_commands(t, text)),
    (r"^ctest --test-dir build/release ", lambda t, text, after: build_commands(t, text)),
    (r"^cmake --install build/release$", lambda t, text, after: install(t, text)),
    (r"^cmake --install build/release --prefix ", own_checker),
    (r"^build/release/checker-testlib ", hand_run),
    (r"^build/release/checker-report ", hand_run),
    (r"^build/release/examples/kit/", hand_run),
    (r"^unzip -Z1 build/release/", hand_run),
    (r"^mkdir -p myproblem/output_validators/", lambda t, text, after: own_problem_step(t, text)),
    (r"^printf 'validation: custom", lambda t, text, after: own_problem_step(t, text)),
    (r"^mkdir -p myproblem/data/secret", lambda t, text, after: own_problem_step(t, text)),
    (r"^apt-get install ", lambda t, text, after: verify_problem(t, text)),
    (r"^\(cd myproblem && zip ", lambda t, text, after: zip_problem(t, text)),
    (r"^mkdir -p mynewproblem/output_validator$", lambda t, text, after: new_problem_step(t, text)),
    (r"^printf 'problem_format_version: 2025-09",
     lambda t, text, after: new_problem_yaml(t, text)),
    (r"^cd build/release/single && g\+\+ ", lambda t, text, after: compile_block(t, text)),
]


def shell_blocks(test, name, found):
    for index, (info, text, line) in enumerate(found):
        if info != "sh":
            continue
        after = found[index + 1][1] if index + 1 < len(found) and found[index + 1][0] == "text" \
            else None
        first = text.split("\n")[0]
        for pattern, rule in SH_RULES:
            if re.search(pattern, first):
                rule(test, text, after)
                break
        else:
            test.check(f"a rule for the block at {name}:{line}", False, text)


# ---- the judges' settings files ----

def dmoj_init(test, text):
    try:
        import yaml  # pylint: disable=import-outside-toplevel
    except ImportError:
        test.skip("DMOJ's init.yml", "python3-yaml is missing")
        return
    checker = yaml.safe_load(text)["checker"]
    args = checker["args"]
    test.check("init.yml names the bridged testlib checker and its file",
               checker["name"] == "bridged" and args["type"] == "testlib"
               and args["files"] == "checker-testlib.cpp" and set(args) == {"files", "lang", "type"},
               text)
    if not test.has_kit("DMOJ's init.yml"):
        return
    # The file compiled as DMOJ's C++ executors do (-Wall -O2 -lm and the standard), then run by
    # DMOJ's bridged checker of that type.
    single = os.path.join(test.top, "build", "release", "single")
    program = os.path.join(single, "dmoj-checker")
    standard = {"CPP17": "c++17", "CPP20": "c++20"}[args["lang"]]
    subprocess.run(["g++", "-Wall", "-O2", "-lm", f"-std={standard}", "-o", program,
                    os.path.join(single, args["files"])], check=True)
    for name, rows, expected in [
            ("wrong answer", WRONG, {"passed": False, "feedback": "", "internal_error": None}),
            ("accepted", ACCEPTED, {"passed": True, "internal_error": None})]:
        paths = test.files("dmoj " + name, rows)
        test.expect(f"DMOJ with init.yml's checker: {name}",
                    test.runner("dmoj/check", program, *paths), expected)
    paths = test.files("dmoj failure", FAILURE)
    seen = test.runner("dmoj/check", program, *paths)
    test.check("DMOJ with init.yml's checker: a failure's reason in its internal error",
               seen is not None and str(seen.get("internal_error")).startswith(
                   "checker failed assertion with message FAIL line 1 of the answer file"),
               seen)


def ejudge_serve(test, settings):
    """serve.cfg's problem lines as ejudge/check's options: check_cmd the checker, use_corr
    --use-corr, scoring_checker --scoring-checker with a maximum score."""
    options = []
    checker = None
    for line in settings:
        key, value = [part.strip() for part in line.split("=", 1)]
        if key == "check_cmd":
            checker = os.path.join(test.build, json.loads(value))
        elif key == "use_corr":
            options += ["--use-corr", value]
        elif key == "scoring_checker" and value == "1":
            options += ["--scoring-checker", "--max-score", "7"]
        else:
            test.check(f"a rule for serve.cfg's line `{line}`", False)
            return
    if not test.has_kit("ejudge's serve.cfg lines"):
        return
    scoring = "--scoring-checker" in options
    for label, rows, expected in [("wrong", WRONG, {"status": "WA"}),
                                  ("accepted", ACCEPTED, {"status": "OK"})]:
        if scoring:
            expected = dict(expected, score=0 if label == "wrong" else 7)
        paths = test.files(f"ejudge {' '.join(options)} {label}", rows)
        test.expect(f"ejudge with serve.cfg's lines {settings}: the {label} answer",
                    test.runner("ejudge/check", checker, *paths, *options), expected)


# The examples' sources a page shows: their code as the files hold it.
SOURCE_BLOCKS = {"cpp": ["examples/kit/sequence/check.cpp"],
                 "cmake": ["examples/kit/CMakeLists.txt", "examples/kit/own-project/CMakeLists.txt"]}


def source_block(test, name, text, info):
    paths = SOURCE_BLOCKS[info]
    held = [read_text(os.path.join(test.source, path)) for path in paths]
    test.check(f"the ```{info} block of {name} is the code of one of {paths}",
               any(text in code for code in held), f"the page:\n{text}")


def settings_files(test, found):
    """init.yml's block; serve.cfg's first block of lines alone, and with each block that adds
    lines to it. found: the blocks of every page, with its name."""
    ini = []
    for name, (info, text, line) in found:
        if info == "yaml":
            dmoj_init(test, text)
        elif info == "ini":
            ini.append([l for l in text.strip().split("\n") if l.strip()])
        elif info in ("cpp", "cmake"):
            source_block(test, name, text, info)
        elif info not in ("sh", "text"):
            test.check(f"a rule for the ```{info} block at {name}:{line}", False, text)
    if test.check("the pages give ejudge's serve.cfg lines", ini):
        for extra in [[]] + ini[1:]:
            ejudge_serve(test, ini[0] + extra)


# ---- inline lines: PC^2's command lines and the compile lines ----

def pc2_command_lines(test, spans):
    lines = sorted({s for s in spans if s.startswith("{:validator} ")})
    test.check("the pages give PC^2's command lines", len(lines) >= 4, lines)
    if not lines or not test.has_kit("PC^2's command lines"):
        return
    tc1 = os.path.join(test.kit, "pc2", "upstream", "samps", "contests", "tc1", "config",
                       "reject.ini")
    for line in lines:
        clics = "{:feedbackdir}" in line
        program = os.path.join(test.build, "checker-package" if clics else "checker-pc2")
        own = "/path/to/reject.ini" in line
        command = line.replace("/path/to/reject.ini", tc1)
        for label, rows, judgement in [("wrong", WRONG, "Wrong Answer" if own else "No - Wrong Answer"),
                                       ("accepted", ACCEPTED, "Yes")]:
            paths = test.files(f"pc2 {slug(line)} {label}", rows)
            seen = test.runner("pc2/check", "--mode", "clics" if clics else "pc2",
                               *(["--reject-ini", "tc1"] if own else []), "--command-line",
                               command, program, paths[0], paths[2], paths[1])
            test.expect(f"PC^2 with `{line}`: the {label} answer", seen,
                        {"judgement": judgement, "auto_judge_action": "judged"})


# Inline compile lines: the file each compiles and the judge that runs the program, or the line
# whole, where it is one.
COMPILE_SPANS = {
    "g++ -O2 -std=gnu++20 -o run checker-package.cpp": ("checker-package.cpp", "domjudge", True),
    "g++ -g -O2 -std=gnu++23 -static": ("checker-package.cpp", "domjudge", False),
    "g++ -Wall -O2 -std=gnu++20": ("checker-package.cpp", "domjudge", False),
    "g++ -x c++ -std=gnu++20 -O2 -static": ("checker-cms.cpp", "cms", False),
    "g++ -x c++ -O2 -static -DCMS": ("checker-testlib.cpp", "cms", False),
    "g++ -O2": ("checker-pc2.cpp", "pc2", False),
    "g++ -O2 -static -o checker-boca checker-boca.cpp": ("checker-boca.cpp", "boca", True),
    "${CXX} -DEJUDGE ${CXXLIBCHECKERFLAGS} check.cpp -ocheck": ("check.cpp", "ejudge", True),
}


def compile_spans(test, spans):
    build_script = read_text(os.path.join(test.source, "examples", "package", "output_validators",
                                          "checker", "build"))
    for span in sorted({s for s in spans if re.match(r"(g\+\+|c\+\+|clang\+\+|\$\{CXX\}) \S", s)}):
        if span not in COMPILE_SPANS:
            test.check(f"a rule for the compile line `{span}`", False)
            continue
        source, judge, whole = COMPILE_SPANS[span]
        if span.startswith("g++ -O2 -std=gnu++20 -o run"):
            test.check("the build script's line is the page's", f"exec {span}\n" in build_script,
                       build_script)
        directory = os.path.join(test.scratch, "compiled", slug(span))
        os.makedirs(directory, exist_ok=True)
        single = os.path.join(test.top, "build", "release", "single")
        shutil.copy(os.path.join(single, "checker-testlib.cpp" if source == "check.cpp" else source),
                    os.path.join(directory, source))
        command = span if whole else f"{span} -o run {source}"
        program = re.search(r"-o ?(\S+)", command).group(1)
        done = test.shell(command, directory, {"CXX": "g++", "CXXLIBCHECKERFLAGS": ""})
        if test.check(f"`{span}` compiles {source}", done.returncode == 0, done.stdout.decode()):
            judge_program(test, f"`{span}`", judge, os.path.join(directory, program))


def main():
    test = Test()
    page_links(test)
    found = []
    spans = []
    for name, text in test.pages.items():
        page_blocks = blocks(text)
        shell_blocks(test, name, page_blocks)
        found += [(name, block) for block in page_blocks]
        spans += inline_spans(text)
    settings_files(test, found)
    pc2_command_lines(test, spans)
    compile_spans(test, spans)
    test.finish()


if __name__ == "__main__":
    main()
