// Every row of the verdict table, the long comment cuts, and result files that cannot be written,
// through a driver that concludes with any comment and result number.
#include <gtest/gtest.h>

#include "tests/judging.h"

namespace {

Verdict Partial(int number, const std::string& score, const std::string& comment) {
  return {number, "PC" + score + " Частично верный ответ", comment, kYellow};
}

struct VerdictRow {
  int passed;
  std::string output;  // left in the output, which the driver does not read
  Verdict expected;
};

class VerdictTable : public testing::TestWithParam<VerdictRow> {};

TEST_P(VerdictTable, ReachesConsoleAndResultFile) {
  const VerdictRow& row = GetParam();
  Case c;
  c.Output(row.output).Answer("");
  c.Environment("DRIVER_RESULT=" + std::to_string(row.passed));
  c.Environment("DRIVER_COMMENT=" + ToCodePage866("замечание"));
  ExpectVerdict(c, row.expected, DRIVER_PATH);
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, VerdictTable,
    testing::Values(
        VerdictRow{0, "", Accepted("замечание")},
        VerdictRow{0, " \t\r\n\n \r", Accepted("замечание")},
        VerdictRow{0, "\n\nx", PresentationError("Лишняя информация в выходном файле", kCyan)},
        VerdictRow{1, "", WrongAnswer("замечание")},
        VerdictRow{2, "", PresentationError("замечание")},
        VerdictRow{3, "", Failure("Неверный код результата проверки")},
        VerdictRow{4, "", Failure("Неверный код результата проверки")},
        VerdictRow{5, "", Failure("замечание")},
        VerdictRow{6, "", Partial(6, "", "замечание")},
        VerdictRow{7, "", Partial(7, "1", "замечание")},
        VerdictRow{9, "x", Partial(9, "3", "замечание")},
        VerdictRow{127, "", Partial(127, "121", "замечание")},
        VerdictRow{-1, "", Partial(-1, "-7", "замечание")},
        VerdictRow{-128, "", Partial(-128, "-134", "замечание")}));

// The comment line is a short string: its closing LF, CR and blank are cut in turn.
TEST(LongComment, ConsoleLineIsCutAt255Characters) {
  for (int length : {251, 252, 253, 254, 300}) {
    SCOPED_TRACE(length);
    Case c;
    c.Output("").Answer("");
    c.Environment("DRIVER_RESULT=1").Environment("DRIVER_COMMENT=" + std::string(length, 'c'));
    RunResult run = c.OnConsole(DRIVER_PATH);
    std::string line = " " + std::string(length, 'c') + " \r\n";
    line.resize(std::min<std::size_t>(line.size(), 255));
    EXPECT_EQ(run.terminal, "\x1b[91mWA Неверный ответ\x1b[39m" + line);
    EXPECT_EQ(run.exitStatus, 1);
  }
}

RunResult RunWithResultFile(const std::string& resultFile, const std::vector<std::string>& env,
                            rlim_t fileSizeLimit = RLIM_INFINITY) {
  Case c;
  c.Output("").Answer("");
  RunOptions options;
  options.program = DRIVER_PATH;
  options.argv = {DRIVER_PATH, c.input, c.output, c.answer, resultFile};
  options.environment.insert(options.environment.end(), env.begin(), env.end());
  options.fileSizeLimit = fileSizeLimit;
  return RunProgram(options);
}

TEST(ResultFile, ThatCannotBeWrittenIsAFailureOnTheConsole) {
  TemporaryDirectory directory;
  const std::string missingDirectory = directory.File("no/such/result.txt");
  for (const std::string& name : {missingDirectory, std::string("/dev/full")}) {
    SCOPED_TRACE(name);
    RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"});
    ExpectConsoleVerdict(run, Failure("Невозможно создать файл с результатом проверки " + name));
  }
  EXPECT_FALSE(FileExists(missingDirectory));
}

TEST(ResultFile, FailedWriteLeavesNoPartialVerdict) {
  TemporaryDirectory directory;
  const std::string name = directory.File("result.txt");
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"}, 20);  // room for half a line
  ExpectConsoleVerdict(run, Failure("Невозможно создать файл с результатом проверки " + name));
  EXPECT_EQ(ReadFileBytes(name), "");
}

TEST(ResultFile, FailureLeavesAnExistingOneUntouched) {
  TemporaryDirectory directory;
  const std::string name = directory.Write("result.txt", "earlier verdict");
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=5", "DRIVER_COMMENT=broken"});
  ExpectConsoleVerdict(run, Failure("broken"));
  EXPECT_EQ(ReadFileBytes(name), "earlier verdict");
}

TEST(ResultFile, ReplacesAnExistingOne) {
  TemporaryDirectory directory;
  const std::string name = directory.Write("result.txt", std::string(5000, 'z'));
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFileBytes(name), ResultFileBytes(WrongAnswer("")));
}

// Where the report goes when there is no colour terminal.
TEST(Console, WithoutColoursOrWithoutTerminal) {
  Case c;
  c.Output("").Answer("").Environment("DRIVER_RESULT=3");
  const std::string plain = "ОШИБКА Неверный код результата проверки \r\n";

  c.environment[1] = "TERM=dumb";
  RunResult dumb = c.OnConsole(DRIVER_PATH);
  EXPECT_EQ(dumb.terminal, "ОШИБКА\a Неверный код результата проверки \r\n");
  EXPECT_EQ(dumb.exitStatus, 5);

  RunOptions options;
  options.program = DRIVER_PATH;
  options.argv = {DRIVER_PATH, c.input, c.output, c.answer};
  options.environment = {"LC_ALL=C.UTF-8", "TERM=xterm", "DRIVER_RESULT=3"};
  options.terminal = false;
  RunResult detached = RunProgram(options);
  EXPECT_EQ(detached.standardError, plain);  // no colours, no bell
  EXPECT_EQ(detached.standardOutput, "");
  EXPECT_EQ(detached.exitStatus, 5);
}

// A locale that names plain ASCII is taken as UTF-8.
TEST(Console, TextInTheTerminalEncoding) {
  Case c;
  c.Output("").Answer("").Environment("DRIVER_RESULT=1").Environment("DRIVER_COMMENT=x");
  c.environment[0] = "LC_ALL=C";
  EXPECT_EQ(c.OnConsole(DRIVER_PATH).terminal, ConsoleReport(WrongAnswer("x")));
}

}  // namespace
