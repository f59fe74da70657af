/* Accepts (exit 42) exactly the inputs of the statement: "n m", then m lines "a b w", single
 * blanks, every line ended by LF, nothing after the last; rejects (exit 43) anything else. */
#include <stdio.h>
#include <stdlib.h>

static void Reject(void) {
  exit(43);
}

static void Expect(int c) {
  if (getchar() != c) Reject();
}

/* A whole number from low to high, without sign or leading zeros. */
static long Number(long low, long high) {
  long value = 0;
  int c = getchar();
  if (c < '0' || c > '9') Reject();
  if (c == '0') {
    c = getchar();
    if (c >= '0' && c <= '9') Reject();
  } else {
    for (; c >= '0' && c <= '9'; c = getchar()) {
      value = value * 10 + (c - '0');
      if (value > high) Reject();
    }
  }
  ungetc(c, stdin);
  if (value < low) Reject();
  return value;
}

/* A length from 0 to 1000 with at most four digits after the point. */
static void Length(void) {
  long whole = Number(0, 1000);
  int c = getchar();
  if (c != '.') {
    ungetc(c, stdin);
    return;
  }
  int digits = 0;
  int nonzero = 0;
  for (c = getchar(); c >= '0' && c <= '9'; c = getchar()) {
    if (++digits > 4) Reject();
    nonzero |= c != '0';
  }
  ungetc(c, stdin);
  if (digits == 0 || (whole == 1000 && nonzero)) Reject();
}

int main(void) {
  long n = Number(1, 100);
  Expect(' ');
  long m = Number(0, 1000);
  Expect('\n');
  for (long i = 0; i < m; ++i) {
    Number(1, n);
    Expect(' ');
    Number(1, n);
    Expect(' ');
    Length();
    Expect('\n');
  }
  if (getchar() != EOF) Reject();
  return 42;
}
