"""A seeded generator of output and answer files heavy on the edges of the 80-bit range and of the
number syntax: subnormal values and the smallest normal ones, the largest, exponents at +-4998 and
in hexadecimal, mantissas of 19 and more digits, blanks, CR LF, more output, the phrase in code
page 866. The kit's examples have generators of their own: whole numbers at the 64-bit edges,
reals about the 1e-6 tolerance and the 80-bit range, yes and no in any case, each among tokens of
every wrong form and laid out with any blanks. The same start gives the same pairs on every
machine.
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


# Tokens no check reads as a number or a word: empty, a lone sign or point, a comma, letters,
# control and code page 866 bytes, byte 26, one of 256 characters.
WRONG_TOKENS = [b"", b"-", b"+", b".", b"-.", b"1,5", b"x", b"0x10", b"1e", b"e5", b"$10", b"inf",
                b"nan", b"\x00", b"\x01", b"\x7f", b"\xa4\xae", b"\x1a", b"\xe2\x80\xae",
                PHRASE, b"7" * 256]


def blanks(rng):
    """What goes between tokens: mostly a space, now and then other blanks or line ends."""
    return rng.choice([b" ", b" ", b" ", b"\n", b"\t", b"  ", b"\r\n", b"\r", b" \n "])


def laid_out(rng, tokens, wrong=0.0, answer=False):
    """The tokens with blanks between them and an ending after (an answer's a line end or
    blanks); each, with probability `wrong`, one of WRONG_TOKENS instead."""
    tokens = [rng.choice(WRONG_TOKENS) if rng.random() < wrong else t for t in tokens]
    text = b"".join((blanks(rng) if i else b"") + t for i, t in enumerate(tokens))
    if rng.random() < 0.1:
        text = b" " * rng.randint(1, 3) + text
    return text + (rng.choice([b"\n", b"\r\n", b"", b" \n\n"]) if answer else ending(rng))


def integer(rng, wrong=0.2):
    """A whole number at the 64-bit edges or of any length, with probability `wrong` in a form
    no whole number has: a leading zero, a plus, -0, one past the range."""
    shape = rng.random() * 0.8 if rng.random() >= wrong else 0.8 + rng.random() * 0.2
    if shape < 0.3:
        value = rng.choice([0, 1, -1, 2**63 - 1, -2**63, 2**63 - 2, -2**63 + 1, 10**18, -10**18])
    elif shape < 0.8:
        value = rng.randint(-10**rng.randint(1, 19), 10**rng.randint(1, 19))
    elif shape < 0.9:
        return rng.choice([b"2" * 19, b"9223372036854775808", b"-9223372036854775809",
                           b"18446744073709551616", b"1" * rng.randint(20, 40)])
    else:
        return rng.choice([b"01", b"+1", b"-0", b"00", b"-01", b"+0"])
    return str(value).encode()


def sequence_pair(rng):
    """Whole numbers: the output the answer's, one changed, one too few or too many, or another
    sequence; the answer now and then of the wrong form itself."""
    answer = [integer(rng, 0.01) for _ in range(rng.choice([0, 1, 1, 2, 3, 5, 8]))]
    output = list(answer)
    shape = rng.random()
    if shape < 0.2 and output:
        at = rng.randrange(len(output))
        output[at] = rng.choice([integer(rng), str(int(output[at]) + rng.choice([1, -1])).encode()
                                 if output[at].lstrip(b"+-").isdigit() else b"1"])
    elif shape < 0.3 and output:
        output.pop(rng.randrange(len(output)))
    elif shape < 0.4:
        output.insert(rng.randint(0, len(output)), integer(rng))
    elif shape < 0.5:
        output = [integer(rng) for _ in range(rng.randint(0, 4))]
    return laid_out(rng, output, 0.05), laid_out(rng, answer, 0.01, True)


def real(rng):
    """A real about 1, near the 80-bit range's edges or of any size, in any of the grammar's
    forms."""
    shape = rng.random()
    if shape < 0.6:
        return repr(rng.uniform(-1, 1) * 10 ** rng.randint(-8, 8)).encode()
    if shape < 0.8:
        return number(rng).replace("$", "").encode()
    return rng.choice([b"0", b"-0", b"0.", b".5", b"1e4932", b"1.18973149535723176502e4932",
                       b"1.19e4932", b"-1e-4951", b"3.6e-4951", b"1e-4950", b"1e99999",
                       b"1e-99999", b"1" * 40, b"0." + b"0" * 40 + b"1"])


def near_real(rng, text):
    """A real near `text`: the same, within 1e-6 absolute or relative, just beyond, negated or
    another."""
    try:
        value = float(text)
    except ValueError:
        return real(rng)
    shape = rng.random()
    if shape < 0.2:
        return text
    if shape < 0.7:
        bound = max(1e-6, abs(value) * 1e-6)
        factor = rng.choice([0.5, 0.99, 0.999999, 1.0, 1.000001, 1.01, 2.0])
        return repr(value + rng.choice([1, -1]) * bound * factor).encode()
    if shape < 0.8:
        return text[1:] if text[:1] in b"+-" else b"-" + text
    return real(rng)


def reals_pair(rng):
    """Reals: the output each of the answer's within or beyond the tolerance, or another
    count."""
    answer = [real(rng) for _ in range(rng.choice([0, 1, 1, 1, 2, 3, 5]))]
    output = [near_real(rng, text) for text in answer]
    if rng.random() < 0.1:
        output.insert(rng.randint(0, len(output)), real(rng))
    elif rng.random() < 0.1 and output:
        output.pop()
    return laid_out(rng, output, 0.05), laid_out(rng, answer, 0.01, True)


def word(rng):
    """A yes or a no in a random case, or a word that is neither."""
    if rng.random() < 0.85:
        text = rng.choice(["yes", "no"])
        return "".join(c.upper() if rng.random() < 0.4 else c for c in text).encode()
    return rng.choice([b"y", b"n", b"yess", b"noo", b"maybe", b"YES!", b"n0", b"ye\x00s",
                       b"\xd9\xc5\xd3", b"yes" * 86])


def yesno_pair(rng):
    """A yes or a no against another, now and then with more tokens or none."""
    answer = [word(rng)] if rng.random() < 0.97 else []
    output = [word(rng)] if rng.random() < 0.95 else []
    if rng.random() < 0.1:
        output.append(word(rng))
    return laid_out(rng, output, 0.03), laid_out(rng, answer, 0.005, True)


# The generator of each problem: this one's, and each of the kit's examples'.
GENERATORS = {"checker": pair, "sequence": sequence_pair, "reals": reals_pair,
              "yesno": yesno_pair}


def pairs(start, count, problem="checker"):
    rng = random.Random(start)
    generate = GENERATORS[problem]
    return [generate(rng) for _ in range(count)]
