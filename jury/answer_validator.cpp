// answer-validator INPUT [ARGUMENTS...] < ANSWER: checker-report's answer checks as a problem
// package's answer validator, which BAPCtools runs on every test's answer file (`bt validate
// --answer`). Each FAULT and warning goes to standard error in the jury's words, one a line, which
// BAPCtools shows beside the test; the exit status is 43 when the answer has a FAULT (the
// check would misjudge the test's outputs), 42 when it has none, 1 when it cannot be read.
#include <cstdio>
#include <string>

#include "jury/answer_lint.h"

int main() {
  checker::jury::AnswerScan scan;
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) scan.Add({buffer, count});
  if (std::ferror(stdin) != 0) {
    std::fputs("answer-validator: the answer cannot be read from standard input\n", stderr);
    return 1;
  }
  bool fault = false;
  for (const checker::jury::AnswerNote& note : scan.Finish()) {
    if (note.severity == checker::jury::Severity::Note) continue;
    fault = fault || note.severity == checker::jury::Severity::Fault;
    const std::string line = std::string(checker::jury::SeverityName(note.severity)) + " (" +
                             note.code + "): " + note.text + "\n";
    std::fputs(line.c_str(), stderr);
  }
  return fault ? 43 : 42;
}
