// The judged files of one test case and the verdict a judging system should see for them: the
// exact bytes on the terminal, the exit status and the exact result file.
#pragma once

#include <string>
#include <vector>

#include "tests/run_program.h"

// ANSI foreground codes the PC colours become on a terminal.
constexpr int kGreen = 92;   // 10, accepted
constexpr int kCyan = 96;    // 11, accepted answer with more output behind it
constexpr int kRed = 91;     // 12, wrong answer, presentation error, failure
constexpr int kYellow = 93;  // 14, partial score

struct Verdict {
  int number;               // the final result number; the exit status is its low 8 bits
  std::string description;  // UTF-8
  std::string comment;      // UTF-8
  int colour;
};

// The verdicts with their fixed descriptions.
Verdict Accepted(const std::string& comment = "");
Verdict WrongAnswer(const std::string& comment);
Verdict PresentationError(const std::string& comment, int colour = kRed);
Verdict Failure(const std::string& comment);

// The exact bytes a terminal receives for the verdict (raw mode, TERM=xterm): the description in
// its colour, the bell of a failure, then the comment line in the default colour.
std::string ConsoleReport(const Verdict& verdict);
// The exact bytes of the report without a terminal (standard error, UTF-8): no colours, no bell.
std::string PlainReport(const Verdict& verdict);
// The exact bytes of the result file, in code page 866.
std::string ResultFileBytes(const Verdict& verdict);

// The three judged files of one case in a fresh directory, and runs of a program on them.
class Case {
 public:
  Case();
  Case& Input(const std::string& bytes);
  Case& Output(const std::string& bytes);
  Case& Answer(const std::string& bytes);
  Case& Environment(const std::string& entry);

  // Runs the program under a pseudo-terminal with three arguments.
  RunResult OnConsole(const std::string& program = CHECKER_PATH) const;
  // Runs it with a result file as the fourth argument; `resultFile` receives its bytes.
  RunResult WithResultFile(std::string* resultFile,
                           const std::string& program = CHECKER_PATH) const;

  TemporaryDirectory directory;
  std::string input, output, answer, result;
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8", "TERM=xterm"};
};

// Asserts the whole console report, the exit status and that standard output stayed empty.
void ExpectConsoleVerdict(const RunResult& run, const Verdict& verdict);
// Asserts a result file run: exit status 0, nothing on the terminal, the exact file bytes.
void ExpectResultFileVerdict(const RunResult& run, const std::string& resultFile,
                             const Verdict& verdict);
// Runs the case both ways and asserts the verdict in each; a failure always shows on the console.
void ExpectVerdict(const Case& c, const Verdict& verdict,
                   const std::string& program = CHECKER_PATH);
