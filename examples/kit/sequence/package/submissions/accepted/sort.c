/* The numbers sorted, one line. */
#include <stdio.h>
#include <stdlib.h>

/* Reads n numbers into an array, has qsort order them ascending through the comparison, and prints
   them on one line. */
static int Compare(const void *a, const void *b) {
  long long x = *(const long long *)a, y = *(const long long *)b;
  /* Gives -1, 0 or 1 without computing x - y, which could overflow: 3 against 5 is 0 - 1 = -1. */
  return (x > y) - (x < y);
}

int main(void) {
  static long long numbers[1000];
  int n;
  if (scanf("%d", &n) != 1) return 1;
  for (int i = 0; i < n; ++i) {
    if (scanf("%lld", &numbers[i]) != 1) return 1;
  }
  qsort(numbers, (size_t)n, sizeof numbers[0], Compare);
  for (int i = 0; i < n; ++i) printf("%lld%c", numbers[i], i + 1 < n ? ' ' : '\n');
  return 0;
}
