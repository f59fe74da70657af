/* Accepts (exit 42) exactly the inputs of the statement: one whole number from 0 to 10^9 without
 * leading zeros on a line ended by LF; rejects (exit 43) anything else. */
#include <stdio.h>

int main(void) {
  long value = 0;
  int digits = 0;
  int c = getchar();
  for (; c >= '0' && c <= '9'; c = getchar()) {
    if (digits++ > 0 && value == 0) return 43;
    value = value * 10 + (c - '0');
    if (value > 1000000000) return 43;
  }
  if (digits == 0 || c != '\n' || getchar() != EOF) return 43;
  return 42;
}
