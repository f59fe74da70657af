"""A seeded generator of output and answer files heavy on the edges of the 80-bit range and of the
number syntax: subnormal values and the smallest normal ones, the largest, exponents at +-4998 and
in hexadecimal, mantissas of 19 and more digits, blanks, CR LF, more output, the phrase in code
page 866. The same start gives the same pairs on every machine.
"""

import random

PHRASE = "добраться невозможно".encode("cp866")

# Decimal exponents where a mantissa of a few digits lands near an edge: subnormal, smallest
# normal, largest, past the range, the syntax's limit, the scaling's step at 4096.
EDGES = [-4998, -4990, -4970, -4960, -4951, -4950, -4949, -4945, -4940, -4935, -4932, -4931,
         -4920, -4096, -4095, -4097, -27, -20, -3, 0, 3, 19, 27, 4096, 4097, 4920, 4931, 4932,
         4933, 4998, 4999]


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def mantissa(rng):
    """Digits with or without a point; 19 and more digits often."""
    count = rng.choice([1, 1, 2, 3, 5, 10, 18, 19, 19, 20, 21, 25, 40, rng.randint(1, 80)])
    text = digits(rng, count)
    if rng.random() < 0.3:
        text = "0" * rng.randint(1, 5) + text
    shape = rng.random()
    if shape < 0.35:
        return text
    point = rng.randint(0, len(text))
    if shape < 0.45:
        return text + "."
    if shape < 0.55:
        return "." + text
    return text[:point] + "." + text[point:]


def exponent(rng):
    """An exponent part, often at an edge, sometimes in hexadecimal after $."""
    shape = rng.random()
    if shape < 0.15:
        return ""
    value = rng.choice(EDGES) + rng.randint(-3, 3) if rng.random() < 0.8 else rng.randint(-60, 60)
    letter = rng.choice("eE")
    sign = "-" if value < 0 else rng.choice(["", "+"])
    magnitude = abs(value)
    if rng.random() < 0.25:
        hexadecimal = format(magnitude, rng.choice(["x", "X"]))
        return f"{letter}{sign}${'0' * rng.randint(0, 2)}{hexadecimal}"
    return f"{letter}{sign}{'0' * rng.choice([0, 0, 0, 1, 3])}{magnitude}"


def number(rng):
    sign = rng.choice(["", "", "-", "+"])
    return sign + mantissa(rng) + exponent(rng)


def near(rng, text):
    """A number close to `text`: the same, negated, a digit changed, digits added or cut, the
    tolerance added, or a subnormal one."""
    shape = rng.random()
    if shape < 0.2:
        return text
    if shape < 0.35:
        return text[1:] if text[:1] in "+-" else "-" + text
    if shape < 0.5 and text:
        at = rng.randrange(len(text))
        if text[at].isdigit():
            return text[:at] + rng.choice("0123456789") + text[at + 1:]
        return text
    if shape < 0.6:
        return text + digits(rng, rng.randint(1, 6)) if "e" not in text.lower() else text
    if shape < 0.75:
        return rng.choice(["0", "0.001", "0.0009999", "1e-3", "-0.001", "0.00100000000000000001"])
    return mantissa(rng) + f"e-{rng.choice([4940, 4945, 4949, 4950, 4951, 4932, 4931])}"


def line(rng, text):
    """The first line with its blanks: leading blanks, now and then a trailing blank or a TAB."""
    shape = rng.random()
    if shape < 0.1:
        text = " " * rng.randint(1, 4) + text
    elif shape < 0.14:
        text = text + " "
    elif shape < 0.17:
        text = "\t" + text
    return text.encode("latin-1")


def ending(rng):
    """What follows the first line: its line end, then blanks, line ends or more output."""
    end = rng.choice([b"\n", b"\n", b"\r\n", b"\r\n", b"\r", b""])
    shape = rng.random()
    if shape < 0.6:
        return end
    if shape < 0.8:
        return end + bytes(rng.choice(b" \t\r\n") for _ in range(rng.randint(1, 40)))
    if shape < 0.9:
        return end + b"\r\n" * rng.randint(0, 3) + rng.choice([b"x", b"1", b"\x01", b"\xa4"])
    return end + b"\x1a" + b"garbage"


def pair(rng):
    """One (output, answer) pair of file contents."""
    shape = rng.random()
    if shape < 0.05:
        answer = PHRASE
        output = rng.choice([PHRASE, b"Answer: " + PHRASE + b".", PHRASE[:-1], b"12.5", b""])
    elif shape < 0.08:
        answer = rng.choice([b"12.5", number(rng).encode()])
        output = rng.choice([PHRASE, b"x " + PHRASE])
    elif shape < 0.1:
        answer = rng.choice([PHRASE + b" ", b"0", number(rng).encode()])
        output = rng.choice([b"", b"abc", b"1,5", b".", b"-.", b"e5", b"$10", number(rng).encode()])
    elif shape < 0.2:
        # Either side of the tolerance, in fixed point.
        value = (rng.random() - 0.5) * 2 * 10 ** rng.randint(0, 7)
        step = rng.choice([0.001, 0.0009999, 0.0010001, 0.0005])
        answer = f"{value:.10f}".encode()
        output = f"{value + rng.choice([step, -step]):.10f}".encode()
    else:
        answer_text = number(rng)
        output_text = near(rng, answer_text) if rng.random() < 0.7 else number(rng)
        if rng.random() < 0.5:
            answer_text, output_text = output_text, answer_text
        answer, output = answer_text.encode(), output_text.encode()
    output = line(rng, output.decode("latin-1")) if output and rng.random() < 0.5 else output
    answer = line(rng, answer.decode("latin-1")) if answer and rng.random() < 0.2 else answer
    if rng.random() < 0.01:
        output = b"1" * rng.randint(255, 257)
    elif rng.random() < 0.01:
        answer = b"2" * rng.randint(255, 257)
    return output + ending(rng), answer + rng.choice([b"\n", b"\r\n", b"", b"\n2\n"])


def pairs(start, count):
    rng = random.Random(start)
    return [pair(rng) for _ in range(count)]
