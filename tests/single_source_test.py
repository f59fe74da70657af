#!/usr/bin/env python3
"""The single-file sources as a judge's compiler reads them.

    single_source_test.py <generator> <single dir> <version> <compiler> <examples dir>

- The generator turns every character of code page 866 from 128 on, two- and three-byte UTF-8
  alike, into its \\u escape, and leaves a literal in a comment as it is.
- No generated file holds a byte from 0x80 up outside its comments, so a compiler that reads the
  source in another character set (MSVC reads a file without a byte-order mark in the system's
  code page) sees the same program.
- Each file's first comment names the version.
- checker.cpp compiled with -finput-charset=KOI8-R gives the wrong-answer example its Cyrillic
  result file, byte for byte.
"""

import pathlib
import subprocess
import sys
import tempfile

# Code page 866 from 128 on, as Python knows it.
UPPER = bytes(range(128, 256)).decode("cp866")


def code_of(text):
    """The text with comments and the contents of character literals dropped, string literals
    kept whole: what a compiler takes as code."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            if i == -1:
                break
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def check_escapes(generator, failures):
    with tempfile.TemporaryDirectory() as scratch:
        source = pathlib.Path(scratch, "in.cpp")
        escaped = pathlib.Path(scratch, "out.cpp")
        source.write_text(f'auto a = u8"x{UPPER}y"; auto b = u8"\\"";\n'
                          f'// u8"{UPPER[:3]}" in a comment\n', encoding="utf-8")
        subprocess.run(["cmake", f"-DCHECKER_ESCAPE_IN={source}",
                        f"-DCHECKER_ESCAPE_OUT={escaped}", "-P", generator], check=True)
        expected = ('auto a = u8"x' + "".join(f"\\u{ord(c):04X}" for c in UPPER) +
                    'y"; auto b = u8"\\"";\n' + f'// u8"{UPPER[:3]}" in a comment\n')
        if escaped.read_text(encoding="utf-8") != expected:
            failures.append("the generator does not escape every code page 866 character")


def check_files(single, version, failures):
    files = sorted(pathlib.Path(single).glob("*.cpp"))
    if len(files) < 5:
        failures.append(f"only {len(files)} single-file sources in {single}")
    for path in files:
        text = path.read_bytes().decode("utf-8")
        wide = sorted({c for c in code_of(text) if ord(c) >= 0x80})
        if wide:
            failures.append(f"{path.name}: code holds bytes from 0x80 up: {''.join(wide)[:20]}")
        head = text[:text.index("\n#") if "\n#" in text else 2000]
        if f"Version {version}," not in head:
            failures.append(f"{path.name}: the first comment does not name version {version}")


def check_koi8r(single, compiler, examples, failures):
    with tempfile.TemporaryDirectory() as scratch:
        program = pathlib.Path(scratch, "checker")
        compiled = subprocess.run([compiler, "-O2", "-finput-charset=KOI8-R",
                                   str(pathlib.Path(single, "checker.cpp")), "-o", str(program)],
                                  capture_output=True, text=True)
        if compiled.returncode != 0:
            failures.append("checker.cpp does not compile read as KOI8-R: " +
                            compiled.stderr[:500])
            return
        example = pathlib.Path(examples, "wrong-answer")
        result = pathlib.Path(scratch, "result.txt")
        subprocess.run([str(program)] + [str(example / f) for f in
                                         ("input.txt", "output.txt", "answer.txt")] +
                       [str(result)], check=True, stdin=subprocess.DEVNULL)
        expected = (".Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n"
                    ".Check Comments = неверный ответ\r\n").encode("cp866")
        if result.read_bytes() != expected:
            failures.append("checker.cpp read as KOI8-R writes another result file: " +
                            repr(result.read_bytes()))


def main():
    generator, single, version, compiler, examples = sys.argv[1:6]
    failures = []
    check_escapes(generator, failures)
    check_files(single, version, failures)
    check_koi8r(single, compiler, examples, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
