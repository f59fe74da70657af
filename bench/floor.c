/* The floor the checker's latency and scan are measured against: the least a program must do for
 * one test. It opens the three files (the output may be standard input, named "-"), reads the
 * first line of the output and of the answer, compares them as numbers, scans the rest of the
 * output for anything but blanks with read(2), and hands the verdict over the way a calling
 * convention asks:
 *   floor input output answer [result]          three result lines, or one line on the terminal
 *   floor --package input - answer feedback-dir judgemessage.txt and standard error; 42 or 43
 *   floor --testlib input output answer [report] the report file and standard error
 *   floor --cms input output answer              the score on standard output, standard error
 *   floor --ejudge input output answer           standard error; 0 or 5
 *   floor --pc2 input output answer result       PC^2's XML result file; 0
 * It does none of the checker's other work (no size probe, no directory test, no test of the
 * report file against the judged ones, no conversion of the text), so it is a little faster than
 * any correct checker can be. It tests the rest a byte at a time; built with FLOOR_VECTOR (as
 * floor16), sixteen bytes at a time with SSE2 compares; with FLOOR_VECTOR and FLOOR_BLOCK64 (as
 * floor64), 64 bytes a branch, the four compares of sixteen joined and tested once, then sixteen
 * at a time: the least a scan of blanks can do. */
#include <fcntl.h>
#include <stdlib.h>
#ifdef FLOOR_VECTOR
#include <emmintrin.h>
#endif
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

#ifdef FLOOR_VECTOR
/* 0xFF in each lane of `v` that holds a blank or a line end. */
static __m128i BlankLanes(__m128i v) {
  return _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
}
#endif

/* Whether nothing but blanks and line ends is left in the output. */
static int OnlyBlanksLeft(void) {
#ifdef FLOOR_READ_ONLY
  while (Refill()) {
  }
  return 1;
#endif
  for (;;) {
#ifdef FLOOR_BLOCK64
    /* 64 bytes a branch while all of them are blanks or line ends. */
    for (; end - next >= 64; next += 64) {
      __m128i all = _mm_set1_epi8(-1);
      for (int part = 0; part < 64; part += 16) {
        __m128i v = _mm_loadu_si128((const __m128i*)(next + part));
        all = _mm_and_si128(all, BlankLanes(v));
      }
      if (_mm_movemask_epi8(all) != 0xFFFF) break;
    }
#endif
#ifdef FLOOR_VECTOR
    /* Sixteen bytes at a time while all of them are blanks or line ends. */
    for (; end - next >= 16; next += 16) {
      if (_mm_movemask_epi8(BlankLanes(_mm_loadu_si128((const __m128i*)next))) != 0xFFFF) break;
    }
#endif
    for (; next < end; ++next) {
      unsigned char c = *next;
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c == 26;
    }
    if (!Refill()) return 1;
  }
}

static int Write(int file, const char* text) {
  return write(file, text, strlen(text)) >= 0;
}

/* Makes the file `name` hold `text` alone. */
static int WriteFile(const char* name, const char* text) {
  int file = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int written = Write(file, text);
  return close(file) == 0 && written;
}

enum Convention { Native, Package, Testlib, Cms, Ejudge, Pc2 };

/* Hands the verdict over; returns the exit status. */
static int Deliver(enum Convention convention, int accepted, const char* report) {
  static const char kAccepted[] =
      ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
  static const char kRejected[] =
      ".Result Number = 1\r\n.Result Description = WA\r\n.Check Comments = \r\n";
  const char* message = accepted ? "ok\n" : "WA\n";
  switch (convention) {
    case Package: {
      char path[4096];
      size_t length = strlen(report);
      if (length + sizeof "/judgemessage.txt" > sizeof path) return 1;
      memcpy(path, report, length);
      memcpy(path + length, "/judgemessage.txt", sizeof "/judgemessage.txt");
      if (!Write(2, message) || !WriteFile(path, message)) return 1;
      return accepted ? 42 : 43;
    }
    case Testlib:
      if (report != NULL && !WriteFile(report, accepted ? "ok" : "WA")) return 3;
      if (!Write(2, accepted ? "ok ok\n" : "wrong answer WA\n")) return 3;
      return accepted ? 0 : 1;
    case Cms:
      if (!Write(1, accepted ? "1.0\n" : "0.0\n")) return 1;
      if (!Write(2, accepted ? "translate:success\n" : message)) return 1;
      return 0;
    case Ejudge:
      if (!Write(2, message)) return 6;
      return accepted ? 0 : 5;
    case Pc2:
      if (report == NULL) return 1;
      return WriteFile(report, accepted ? "<?xml version=\"1.0\"?>\n<result outcome=\"accepted\">"
                                          "ok</result>\n"
                                        : "<?xml version=\"1.0\"?>\n<result outcome=\"No - Wrong "
                                          "Answer\">WA</result>\n")
                 ? 0
                 : 1;
    case Native:
      break;
  }
  if (report != NULL) return WriteFile(report, accepted ? kAccepted : kRejected) ? 0 : 5;
  int console = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (console < 0) console = 2;
  if (!Write(console, accepted ? "\x1b[92mok\x1b[39m  \r\n" : "\x1b[91mWA\x1b[39m  \r\n")) return 5;
  return accepted ? 0 : 1;
}

int main(int argc, char** argv) {
  static const char* const kNames[] = {"", "--package", "--testlib", "--cms", "--ejudge", "--pc2"};
  enum Convention convention = Native;
  for (int i = Package; argc > 1 && i <= Pc2; ++i) {
    if (strcmp(argv[1], kNames[i]) == 0) convention = (enum Convention)i;
  }
  if (convention != Native) {
    --argc;
    ++argv;
  }
  if (argc != 4 && argc != 5) return 5;
  int inputFile = open(argv[1], O_RDONLY | O_CLOEXEC);
  outputFile = strcmp(argv[2], "-") == 0 ? 0 : open(argv[2], O_RDONLY | O_CLOEXEC);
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
  int status = Deliver(convention, accepted, argc == 5 ? argv[4] : NULL);
  close(inputFile);
  close(outputFile);
  close(answerFile);
  return status;
}
