"""A problem setter's own project, as docs/kit.md gives it (examples/kit/own-project/'s
CMakeLists.txt beside the sequence example's check), built after `cmake --install` of this build
into a prefix of its own: find_package(checker) and one call give the seven executables and the
single-file sources, and they judge as the examples built in this tree do.
  kit_install_test.py SOURCE BUILD SCRATCH"""
import os
import shutil
import subprocess
import sys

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
build = os.path.join(project, "build")
configured = run(["cmake", "-S", project, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                  f"-DCMAKE_PREFIX_PATH={prefix}"])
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
print(f"kit install: {checks - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
