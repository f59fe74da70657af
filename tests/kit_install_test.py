"""A problem setter's own project, as docs/kit.md gives it (examples/kit/own-project/'s
CMakeLists.txt beside the sequence example's check and package folder), built after
`cmake --install` of this build into a prefix of its own: find_package(checker) and one call give
the seven executables, the single-file sources and the packages, and they judge as the examples
built in this tree do; the packages hold the tree's sequence packages' files with the project's
own validator and compare executable.
  kit_install_test.py SOURCE BUILD SCRATCH"""
import os
import shutil
import re
import subprocess
import sys
import zipfile

SOURCE, BUILD, SCRATCH = sys.argv[1:4]
failures = 0
checks = 0


def expect(name, seen, expected):
    global failures, checks
    checks += 1
    if seen == expected:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}\n     | expected {expected!r}\n     | seen     {seen!r}")


def run(command, **options):
    return subprocess.run(command, capture_output=True, **options)


shutil.rmtree(SCRATCH, ignore_errors=True)
prefix = os.path.join(SCRATCH, "prefix")
installed = run(["cmake", "--install", BUILD, "--prefix", prefix])
expect("cmake --install into a prefix", installed.returncode, 0)
project = os.path.join(SCRATCH, "mysequence")
shutil.copytree(os.path.join(SOURCE, "examples", "kit", "own-project"), project)
shutil.copy(os.path.join(SOURCE, "examples", "kit", "sequence", "check.cpp"), project)
shutil.copytree(os.path.join(SOURCE, "examples", "kit", "sequence", "package"),
                os.path.join(project, "package"))
build = os.path.join(project, "build")
# BOCA's sample package as this build found it, for the project's BOCA zip.
with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as cache:
    sample = re.search(r"^CHECKER_BOCA_SAMPLE:PATH=(.*)$", cache.read(), re.M).group(1)
# Ninja where it is installed, which needs every file a rule reads to have a rule that writes it
# (this tree's build, by Makefiles, does not).
generator = ["-G", "Ninja"] if shutil.which("ninja") else []
configured = run(["cmake", "-S", project, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                  f"-DCMAKE_PREFIX_PATH={prefix}", f"-DCHECKER_BOCA_SAMPLE={sample}"] + generator)
expect("the setter's project configures", (configured.returncode,
                                           configured.stderr.decode()[-2000:]), (0, ""))
built = run(["cmake", "--build", build, "-j8"])
expect("the setter's project builds", (built.returncode, built.stderr.decode()[-2000:]), (0, ""))

programs = ["mysequence", "mysequence-package", "mysequence-testlib", "mysequence-cms",
            "mysequence-ejudge", "mysequence-pc2", "mysequence-boca"]
expect("the seven executables", [p for p in programs if os.path.exists(os.path.join(build, p))],
       programs)
single = os.path.join(build, "mysequence-single")
expect("the seven single-file sources",
       sorted(os.listdir(single)) if os.path.isdir(single) else [],
       sorted(f"{p}.cpp" for p in programs))

rows = os.path.join(SCRATCH, "rows")
os.makedirs(rows)
for name, data in (("input", b""), ("output", b"1 2\n4\n"), ("answer", b"1 2 3\n")):
    with open(os.path.join(rows, name), "wb") as file:
        file.write(data)
files = [os.path.join(rows, name) for name in ("input", "output", "answer")]
ours = run([os.path.join(BUILD, "examples", "kit", "sequence-testlib")] + files)
theirs = run([os.path.join(build, "mysequence-testlib")] + files)
expect("mysequence-testlib judges as the tree's sequence-testlib",
       (theirs.returncode, theirs.stderr), (ours.returncode, ours.stderr))
expect("its message", theirs.stderr, b"wrong answer number 3 differs: expected 3, found 4\n")
compiled = run(["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror",
                os.path.join(single, "mysequence-testlib.cpp"), "-o",
                os.path.join(SCRATCH, "single-testlib")])
expect("mysequence-testlib.cpp compiles alone", (compiled.returncode, compiled.stderr), (0, b""))
if compiled.returncode == 0:
    alone = run([os.path.join(SCRATCH, "single-testlib")] + files)
    expect("compiled alone, it judges the same", (alone.returncode, alone.stderr),
           (ours.returncode, ours.stderr))


def entries(path, renamed=None):
    """A zip's files with their modes and bytes, a problem.yaml without its uuid (derived from the
    problem's name); where `renamed` is given, the validator's source and the compare executables
    left out and the tree's example's name made the project's."""
    with zipfile.ZipFile(path) as archive:
        held = {i.filename: (i.external_attr, archive.read(i)) for i in archive.infolist()}
    if "problem.yaml" in held:
        mode, data = held["problem.yaml"]
        held["problem.yaml"] = (mode, re.sub(rb"\nuuid: [^\n]*", b"", data))
    if renamed:
        # The validator's build script and BOCA's problem.info name the problem too.
        held = {n.replace(renamed, "mysequence"): (mode, data.replace(
                    renamed.encode(), b"mysequence") if re.search(r"build$|\.info$", n) else data)
                for n, (mode, data) in held.items()
                if not re.search(r"-package\.cpp$|^compare/", n)}
    return held


ours_packages = os.path.join(BUILD, "examples", "kit", "sequence-packages")
packages = os.path.join(build, "mysequence-packages")
for name in ["package.zip", "package-2025-09.zip", "boca.zip"]:
    if not os.path.exists(os.path.join(ours_packages, name)):
        continue
    if not os.path.exists(os.path.join(packages, name)):
        expect(f"the project's {name}", "missing", "written")
        continue
    theirs_files = entries(os.path.join(packages, name))
    mine = entries(os.path.join(ours_packages, name), "sequence")
    expect(f"the project's {name}: the tree's sequence files",
           {n: v for n, v in theirs_files.items() if n in mine}, mine)
    extra = sorted(set(theirs_files) - set(mine))
    own = {"package.zip": ["output_validators/mysequence/mysequence-package.cpp"],
           "package-2025-09.zip": ["output_validator/mysequence-package.cpp"],
           "boca.zip": [n for n in extra if n.startswith("compare/")]}[name]
    expect(f"the project's {name}: besides them its own validator or compare", extra, own)
    for entry in own:
        made = os.path.join(build, "mysequence-boca" if entry.startswith("compare/")
                            else os.path.join("mysequence-single", "mysequence-package.cpp"))
        with open(made, "rb") as file:
            expect(f"the project's {name}: {entry} is the project's own", theirs_files[entry][1],
                   file.read())
print(f"kit install: {checks - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
