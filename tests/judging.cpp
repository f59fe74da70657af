// Expected verdicts and runs of the real binaries on real files.
#include "tests/judging.h"

#include <gtest/gtest.h>

namespace {

// Builds the escape sequence that sets the foreground colour: 92 gives ESC, "[92m". Code 39
// restores the terminal's default colour.
std::string Colour(int code) {
  return "\x1b[" + std::to_string(code) + "m";
}

}  // namespace

Verdict Accepted(const std::string& comment) {
  return {0, "ok", comment, kGreen};
}
Verdict WrongAnswer(const std::string& comment) {
  return {1, "WA Неверный ответ", comment, kRed};
}
Verdict PresentationError(const std::string& comment, int colour) {
  return {2, "PE Неверный формат вывода", comment, colour};
}
Verdict Failure(const std::string& comment) {
  return {5, "ОШИБКА", comment, kRed};
}

namespace {

// The comment line, cut at 255 characters as the checker cuts it.
std::string CommentLine(const Verdict& verdict) {
  // The cut is made on code page 866 bytes, where a character is one byte; in UTF-8 a Cyrillic
  // letter takes two, so the limit would fall too early and could split a letter. The blanks and
  // line end count too: a 252-character comment makes 256 bytes and loses its "\n".
  std::string line = " " + ToCodePage866(verdict.comment) + " \r\n";
  line.resize(std::min<std::size_t>(line.size(), 255));
  return FromCodePage866(line);
}

}  // namespace

std::string ConsoleReport(const Verdict& verdict) {
  // The bell of a failure comes before the switch back to the default colour, and the comparison
  // is byte for byte, so this order matters.
  return Colour(verdict.colour) + verdict.description + (verdict.number == 5 ? "\a" : "") +
         Colour(39) + CommentLine(verdict);
}

std::string PlainReport(const Verdict& verdict) {
  return verdict.description + CommentLine(verdict);
}

std::string ResultFileBytes(const Verdict& verdict) {
  // The comment goes in whole here, without the 255-character cut of the console line.
  return ToCodePage866(".Result Number = " + std::to_string(verdict.number) +
                       "\r\n.Result Description = " + verdict.description +
                       "\r\n.Check Comments = " + verdict.comment + "\r\n");
}

// The input file exists, empty, from the start, so a case that never calls Input still has one.
// The paths are built from `directory`, which must therefore stay declared before them in the
// class.
Case::Case()
    : input(directory.Write("input.txt", "")),
      output(directory.File("output.txt")),
      answer(directory.File("answer.txt")),
      result(directory.File("result.txt")) {}

Case& Case::Input(const std::string& bytes) {
  directory.Write("input.txt", bytes);
  return *this;
}
Case& Case::Output(const std::string& bytes) {
  directory.Write("output.txt", bytes);
  return *this;
}
Case& Case::Answer(const std::string& bytes) {
  directory.Write("answer.txt", bytes);
  return *this;
}
Case& Case::Environment(const std::string& entry) {
  environment.push_back(entry);
  return *this;
}

RunResult Case::OnConsole(const std::string& program) const {
  RunOptions options;
  options.program = program;
  options.argv = {program, input, output, answer};
  options.environment = environment;
  return RunProgram(options);
}

RunResult Case::WithResultFile(std::string* resultFile, const std::string& program) const {
  RunOptions options;
  options.program = program;
  options.argv = {program, input, output, answer, result};
  options.environment = environment;
  RunResult run = RunProgram(options);
  *resultFile = FileExists(result) ? ReadFileBytes(result) : "<no result file>";
  return run;
}

void ExpectConsoleVerdict(const RunResult& run, const Verdict& verdict) {
  EXPECT_EQ(run.terminal, ConsoleReport(verdict));
  EXPECT_EQ(run.exitStatus, verdict.number & 0xFF);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "");
}

void ExpectResultFileVerdict(const RunResult& run, const std::string& resultFile,
                             const Verdict& verdict) {
  EXPECT_EQ(resultFile, ResultFileBytes(verdict));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.terminal, "");
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "");
}

void ExpectVerdict(const Case& c, const Verdict& verdict, const std::string& program) {
  {
    // The inner block ends this trace before the second run, so a failed check names only the run
    // it belongs to.
    SCOPED_TRACE("on the console");
    ExpectConsoleVerdict(c.OnConsole(program), verdict);
  }
  SCOPED_TRACE("with a result file");
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile, program);
  // A failure is reported on the console even when a result file was asked for: exit status 5, and
  // no file written.
  if (verdict.number == 5) {
    ExpectConsoleVerdict(run, verdict);
    EXPECT_EQ(resultFile, "<no result file>");
  } else {
    ExpectResultFileVerdict(run, resultFile, verdict);
  }
}
