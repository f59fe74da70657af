// The command line: argument counts, the usage message with the program's name, and the result
// file named by the fourth argument.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/judging.h"

namespace {

const std::string kUsage = "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string kParameters = " <input file> <output file> <answer file> [<result file>]";

RunResult RunWith(const std::vector<std::string>& argv) {
  RunOptions options;
  options.program = CHECKER_PATH;
  options.argv = argv;
  return RunProgram(options);
}

TEST(ArgumentCount, OtherThanThreeOrFourIsTheUsageFailure) {
  TemporaryDirectory directory;
  const std::string result = directory.File("result.txt");
  for (const std::vector<std::string>& argv : {std::vector<std::string>{"checker"},
                                               {"checker", "in", "out"},
                                               {"checker", "in", "out", "ans", result, "extra"}}) {
    SCOPED_TRACE(argv.size());
    ExpectConsoleVerdict(RunWith(argv), Failure(kUsage + "checker" + kParameters));
  }
  EXPECT_FALSE(FileExists(result));  // a fourth argument of a wrong count is no result file
}

struct NameRow {
  std::string argument0;
  std::string shown;
};

void PrintTo(const NameRow& row, std::ostream* os) {
  *os << testing::PrintToString(row.argument0);
}

class ProgramName : public testing::TestWithParam<NameRow> {};

TEST_P(ProgramName, LosesItsDirectory) {
  ExpectConsoleVerdict(RunWith({GetParam().argument0, "one", "two"}),
                       Failure(kUsage + GetParam().shown + kParameters));
}

INSTANTIATE_TEST_SUITE_P(Paths, ProgramName,
                         testing::Values(NameRow{"./build/checker", "checker"},
                                         NameRow{"C:\\JUDGE\\CHECK.EXE", "CHECK.EXE"},
                                         NameRow{"D:checker.exe", "D:checker.exe"},
                                         NameRow{"/usr/bin/", ""}, NameRow{"", ""}));

// The usage message is a short string: the parameters, then the closing blank, CR and LF go first.
TEST(UsageMessage, LongProgramNameCutsIt) {
  const std::string name(240, 'n');
  RunResult run = RunWith({"/somewhere/" + name, "x"});
  std::string line = " " + ToCodePage866(kUsage) + name + kParameters;
  line.resize(255);
  EXPECT_EQ(run.terminal, "\x1b[91mОШИБКА\a\x1b[39m" + FromCodePage866(line));
  EXPECT_EQ(run.exitStatus, 5);
}

TEST(ResultFileArgument, VerdictsFromOpeningGoThere) {
  Case c;
  c.Answer("1");
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile);
  ExpectResultFileVerdict(run, resultFile, PresentationError("Отсутствует файл " + c.output));
}

// A missing output's name with line ends in it: the result file keeps its three lines, the name's
// control bytes made '?', while the console shows the name as it is.
TEST(ResultFileArgument, NamesCannotForgeLines) {
  Case c;
  c.Answer("1");
  c.output = c.directory.File("o\r\n.Result Number = 0\t");
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile);
  ExpectResultFileVerdict(
      run, resultFile,
      PresentationError("Отсутствует файл " + c.directory.File("o??.Result Number = 0?")));
  ExpectConsoleVerdict(c.OnConsole(), PresentationError("Отсутствует файл " + c.output));
}

// An empty fourth argument names no result file: the verdict goes to the console.
TEST(ResultFileArgument, EmptyNamesNone) {
  Case c;
  c.Output("12.6").Answer("12.5");
  RunOptions options;
  options.program = CHECKER_PATH;
  options.argv = {CHECKER_PATH, c.input, c.output, c.answer, ""};
  ExpectConsoleVerdict(RunProgram(options), WrongAnswer("неверный ответ"));
}

// Names are handed to the system whole, however long.
TEST(FileNames, LongerThan255CharactersOpenTheFileNamed) {
  Case c;
  const std::string subdirectory = c.directory.Path() + "/" + std::string(200, 'd');
  ASSERT_EQ(mkdir(subdirectory.c_str(), 0755), 0);
  const std::string output = subdirectory + "/" + std::string(100, 'o');
  const std::string result = subdirectory + "/" + std::string(100, 'r');
  c.output = output;
  c.result = result;
  c.directory.Write(output.substr(c.directory.Path().size() + 1), "12.5\n");
  c.Answer("12.5");
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile);
  ExpectResultFileVerdict(run, resultFile, Accepted());
}

}  // namespace
