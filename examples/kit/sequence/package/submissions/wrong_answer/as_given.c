/* Wrong: the numbers in the order given. */
#include <stdio.h>

int main(void) {
  int n;
  long long x;
  if (scanf("%d", &n) != 1) return 1;
  for (int i = 0; i < n; ++i) {
    if (scanf("%lld", &x) != 1) return 1;
    printf("%lld%c", x, i + 1 < n ? ' ' : '\n');
  }
  return 0;
}
