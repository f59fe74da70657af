/* Accepts (exit 42) exactly the inputs of the statement: n on the first line, then n whole
 * numbers from -10^6 to 10^6 separated by single blanks, the line ended by LF; rejects (exit 43)
 * anything else. */
#include <stdio.h>
#include <stdlib.h>

static void Reject(void) {
  exit(43);
}

/* A whole number from low to high: an optional minus, digits without leading zeros, no -0. */
static long Number(long low, long high) {
  int c = getchar();
  int negative = c == '-';
  if (negative) c = getchar();
  if (c < '0' || c > '9') Reject();
  long value = 0;
  if (c == '0') {
    c = getchar();
    if ((c >= '0' && c <= '9') || negative) Reject();
  } else {
    for (; c >= '0' && c <= '9'; c = getchar()) {
      value = value * 10 + (c - '0');
      if (value > 1000000) Reject();
    }
  }
  ungetc(c, stdin);
  if (negative) value = -value;
  if (value < low || value > high) Reject();
  return value;
}

int main(void) {
  long n = Number(1, 1000);
  if (getchar() != '\n') Reject();
  for (long i = 0; i < n; ++i) {
    Number(-1000000, 1000000);
    if (getchar() != (i + 1 < n ? ' ' : '\n')) Reject();
  }
  if (getchar() != EOF) Reject();
  return 42;
}
