/* The input is one test number and a line end. */
#include <stdio.h>
int main(void) {
  int test;
  char end;
  return scanf("%d%c", &test, &end) == 2 && end == '\n' && getchar() == EOF ? 42 : 43;
}
