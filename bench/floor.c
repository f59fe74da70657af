/* The floor the checker's latency and scan are measured against: the least a program must do for
 * one test. It opens the three files, reads the first line of the output and of the answer,
 * compares them as numbers, scans the rest of the output for anything but blanks with read(2),
 * and writes the three result lines, or one line on the terminal when no result file is named.
 * It does none of the checker's other work (no size probe, no directory test, no conversion of the
 * console text), so it is a little faster than any correct checker can be. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifndef FLOOR_BUFFER_SIZE
#define FLOOR_BUFFER_SIZE 65536
#endif

static unsigned char buffer[FLOOR_BUFFER_SIZE];
static const unsigned char *next, *end;
static int outputFile;

static int Refill(void) {
  ssize_t count = read(outputFile, buffer, sizeof buffer);
  if (count <= 0) return 0;
  next = buffer;
  end = buffer + count;
  return 1;
}

/* The first line of `bytes`, at most 255 of them; returns its length. */
static size_t LineLength(const unsigned char* bytes, size_t count) {
  size_t length = 0;
  while (length < count && length < 255 && bytes[length] != '\n' && bytes[length] != '\r' &&
         bytes[length] != 26) {
    ++length;
  }
  return length;
}

/* Whether nothing but blanks and line ends is left in the output. */
static int OnlyBlanksLeft(void) {
#ifdef FLOOR_READ_ONLY
  while (Refill()) {
  }
  return 1;
#endif
  for (;;) {
    for (; next < end; ++next) {
      unsigned char c = *next;
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c == 26;
    }
    if (!Refill()) return 1;
  }
}

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 5;
  int inputFile = open(argv[1], O_RDONLY | O_CLOEXEC);
  outputFile = open(argv[2], O_RDONLY | O_CLOEXEC);
  int answerFile = open(argv[3], O_RDONLY | O_CLOEXEC);
  char output[256], answer[256];
  next = end = buffer;
  Refill();
  size_t outputLength = LineLength(next, (size_t)(end - next));
  memcpy(output, next, outputLength);
  output[outputLength] = '\0';
  next += outputLength;
  unsigned char answerBytes[256];
  ssize_t answerCount = read(answerFile, answerBytes, sizeof answerBytes);
  size_t answerLength = LineLength(answerBytes, answerCount > 0 ? (size_t)answerCount : 0);
  memcpy(answer, answerBytes, answerLength);
  answer[answerLength] = '\0';
  long double difference = strtold(output, NULL) - strtold(answer, NULL);
  int accepted = difference < 0.001L && difference > -0.001L;
  if (accepted && !OnlyBlanksLeft()) accepted = 0;
  static const char kAccepted[] =
      ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
  static const char kRejected[] =
      ".Result Number = 1\r\n.Result Description = WA\r\n.Check Comments = \r\n";
  if (argc == 5) {
    int resultFile = open(argv[4], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const char* text = accepted ? kAccepted : kRejected;
    if (write(resultFile, text, strlen(text)) < 0) return 5;
    close(resultFile);
  } else {
    int console = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (console < 0) console = 2;
    const char* text = accepted ? "\x1b[92mok\x1b[39m  \r\n" : "\x1b[91mWA\x1b[39m  \r\n";
    if (write(console, text, strlen(text)) < 0) return 5;
  }
  close(inputFile);
  close(outputFile);
  close(answerFile);
  return accepted ? 0 : 1;
}
