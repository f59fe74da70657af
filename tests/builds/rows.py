"""Fixed rows with the verdict and the jury's message each must give, and what every executable's
convention makes of them: its exit status, and the message where that judge reads it.

The expected texts are written here, not taken from another build, which could be wrong alike.
Most rows put a value below the smallest normal 80-bit number in the line parsed first (the
output), since a build that keeps values in x87 registers across a change of the x87 state
corrupts what comes after it.
"""

PHRASE = "добраться невозможно"
TOLERANCE = "0.000999999999999999999958"

OK, WRONG, FORMAT, FAILED = "ok", "wrong answer", "presentation error", "check failed"


def below(difference):
    return f"difference {difference} is not below the tolerance {TOLERANCE}"


# (output, answer, verdict, the jury's message); each line a line of its file. First the values
# below the smallest normal one, each read exactly, and a subnormal answer accepting no number far
# from it, whichever is read first.
SUBNORMAL = [
    ("3916038138.00e-4955", "3.916038138E-4946", OK,
     "ok: expected 3.916038138E-4946, found 3916038138.00e-4955, difference 0"),
    ("1e-4940", "0", OK, "ok: expected 0, found 1e-4940, difference 9.99999999996053252001e-4941"),
    ("0", "1e-4940", OK, "ok: expected 1e-4940, found 0, difference 9.99999999996053252001e-4941"),
    ("1e-4950", "1e-4950", OK, "ok: expected 1e-4950, found 1e-4950, difference 0"),
    ("5e-4940", "0.0005", OK,
     "ok: expected 0.0005, found 5e-4940, difference 0.000499999999999999999979"),
    ("819314119512564.368348242e-$1354", "-819314119512564.368348242e-$1354", OK,
     "ok: expected -819314119512564.368348242e-$1354, found 819314119512564.368348242e-$1354, "
     "difference 1.63862823902512873733e-4933"),
    ("599.E122", "4.e-4949", WRONG,
     "wrong answer: expected 4.e-4949, found 599.E122;\n" + below("5.99000000000000000006e+124")),
    ("4.e-4949", "599.E122", WRONG,
     "wrong answer: expected 599.E122, found 4.e-4949;\n" + below("5.99000000000000000006e+124")),
    ("1e-4940", "0.001", WRONG,
     "wrong answer: expected 0.001, found 1e-4940;\n" + below(TOLERANCE)),
]
# The tolerance's edge, the phrase, more output, a fault of the jury's file.
ROWS = SUBNORMAL + [
    ("0.003", "0.004", OK,
     "ok: expected 0.004, found 0.003, difference 0.000999999999999999999853"),
    ("1.001", "1", WRONG,
     "wrong answer: expected 1, found 1.001;\n" + below("0.00100000000000000002082")),
    (PHRASE, PHRASE, OK, f"ok: found the phrase '{PHRASE}'"),
    ("12.5", PHRASE, WRONG, f"wrong answer: expected the phrase '{PHRASE}', found '12.5'"),
    ("12.5\n7", "12.5", FORMAT,
     "presentation error: more output after the accepted answer: '7' on line 2, column 1"),
    ("12.5", "1" * 300, FAILED,
     "check failed: line 1 of the answer file 'answer' is longer than 255 characters"),
]

# An output of 2 GiB and one byte, its first line then zeros: sparse, so it costs nothing. A 32-bit
# build without 64-bit file offsets cannot open it ("Value too large for defined data type").
# (output, answer, verdict, message, the output file's size).
LARGE = [("5", "5", FORMAT,
          "presentation error: more output after the accepted answer: the byte \\x00 on line 2, "
          "column 1", 2**31 + 1)]

# The checker's own result file: number, description and comment in code page 866.
NATIVE = {
    OK: (0, "ok", ""),
    WRONG: (1, "WA Неверный ответ", "неверный ответ"),
    FORMAT: (2, "PE Неверный формат вывода", "Лишняя информация в выходном файле"),
}
# Each verdict by convention: package exit, testlib exit and word, CMS score, ejudge exit, PC^2
# outcome.
PACKAGE = {OK: 42, WRONG: 43, FORMAT: 43, FAILED: 1}
TESTLIB = {OK: (0, "ok"), WRONG: (1, "wrong answer"), FORMAT: (2, "wrong output format"),
           FAILED: (3, "FAIL")}
CMS = {OK: "1.0\ntranslate:success", WRONG: "0.0\ntranslate:wrong",
       FORMAT: "0.0\ntranslate:wrong"}
EJUDGE = {OK: 0, WRONG: 5, FORMAT: 4, FAILED: 6}
PC2 = {OK: "accepted", WRONG: "No - Wrong Answer", FORMAT: "No - Output Format Error",
       FAILED: "No - Other - Contact Staff"}
BOCA = {OK: 4, WRONG: 6, FORMAT: 5, FAILED: 1}


def files(output, answer):
    """The row's output and answer files: each line in code page 866, ended by a line feed."""
    return [(text + "\n").encode("cp866") for text in (output, answer)]


def expected(convention, verdict, message, comment=None):
    """(exit status, standard output, standard error, files) that `convention` gives for the
    verdict and message, or None for a part the row does not state (the console's text)."""
    utf8 = (message + "\n").encode()
    rest = message.split(": ", 1)[1].replace("\n", " ")
    if convention == "native":
        if verdict == FAILED:
            return (5, b"", None, {})
        number, description, default = NATIVE[verdict]
        text = (f".Result Number = {number}\r\n.Result Description = {description}\r\n"
                f".Check Comments = {default if comment is None else comment}\r\n")
        return (0, b"", b"", {"result": text.encode("cp866")})
    if convention == "native-console":
        return (NATIVE[verdict][0] if verdict != FAILED else 5, b"", None, {})
    if convention == "package":
        return (PACKAGE[verdict], b"", b"", {"feedback/judgemessage.txt": utf8})
    if convention in ("testlib", "testlib-stderr"):
        status, word = TESTLIB[verdict]
        if convention == "testlib":
            return (status, b"", b"\nSee file to check exit message\n", {"report": rest.encode()})
        return (status, b"", f"{word} {rest}\n".encode(), {})
    if convention == "cms":
        admin = "".join(f"ADMIN_MESSAGE: {line}\n" for line in message.split("\n"))
        if verdict == FAILED:
            return (1, b"", admin.encode(), {})
        score, word = CMS[verdict].split("\n")
        return (0, f"{score}\n".encode(), f"{word}\n{admin}".encode(), {})
    if convention == "ejudge":
        return (EJUDGE[verdict], b"", utf8, {})
    if convention == "pc2":
        text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<result outcome="{PC2[verdict]}" '
                f'security="result">{message.replace(chr(10), "&#10;")}</result>\n')
        return (0, b"", b"", {"result": text.encode()})
    if convention == "boca":
        # The message's lines joined by a blank, the line BOCA shows (the rows' messages are
        # short enough to stand whole); a failure's lines are the row's to state no further.
        joined = (message.replace("\n", " ") + "\n").encode()
        return (BOCA[verdict], None if verdict == FAILED else joined, b"", {})
    raise ValueError(convention)


def native_comment(output, answer, verdict):
    """The result file's comment where it is not the verdict's usual one: the phrase's rows."""
    if verdict == WRONG and answer == PHRASE:
        return 'ответ вместо "' + PHRASE + '"'
    return None


def differences(convention, outcome, output, answer, verdict, message):
    """What of `outcome` differs from the row's expectation, as text; empty when nothing does."""
    want = expected(convention, verdict, message, native_comment(output, answer, verdict))
    seen = (outcome.status, outcome.stdout, outcome.stderr, outcome.files)
    names = ["exit status", "standard output", "standard error", "files"]
    return [f"{name}: expected {w!r}, seen {s!r}" for name, w, s in zip(names, want, seen)
            if w is not None and w != s]
