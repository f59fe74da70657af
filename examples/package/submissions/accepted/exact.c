/* The shortest distance in exact ten-thousandths, printed with all four decimals; the phrase
 * alone when town n cannot be reached. */
#include <stdio.h>

#define UNREACHABLE (1LL << 60)
/* "добраться невозможно" in code page 866 */
#define PHRASE "\244\256\241\340\240\342\354\341\357\040\255\245\242\256\247\254\256\246\255\256"

static long long distance[101][101];

/* A length such as 12.5 or 0.0009 in ten-thousandths. */
static long long Length(const char *text) {
  long long whole = 0, part = 0;
  int digits = 0;
  for (; *text >= '0' && *text <= '9'; ++text) whole = whole * 10 + (*text - '0');
  if (*text == '.') {
    for (++text; *text >= '0' && *text <= '9'; ++text, ++digits) part = part * 10 + (*text - '0');
  }
  for (; digits < 4; ++digits) part *= 10;
  return whole * 10000 + part;
}

int main(void) {
  int n, m;
  if (scanf("%d %d", &n, &m) != 2) return 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) distance[i][j] = i == j ? 0 : UNREACHABLE;
  }
  for (int i = 0; i < m; ++i) {
    int a, b;
    char w[32];
    if (scanf("%d %d %31s", &a, &b, w) != 3) return 1;
    long long length = Length(w);
    if (length < distance[a][b]) distance[a][b] = distance[b][a] = length;
  }
  for (int k = 1; k <= n; ++k) {
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        if (distance[i][k] + distance[k][j] < distance[i][j]) {
          distance[i][j] = distance[i][k] + distance[k][j];
        }
      }
    }
  }
  long long d = distance[1][n];
  if (d >= UNREACHABLE) {
    printf("%s\n", PHRASE);
  } else {
    printf("%lld.%04lld\n", d / 10000, d % 10000);
  }
  return 0;
}
