// The Windows checker under Wine, used as a judging system uses it: the real executable, real
// files in a fresh directory, reports in a result file, on standard error without a console, and
// on a real pseudo-terminal through Wine's console.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "screen_text.h"
#include "wine_run.h"

namespace {

namespace fs = std::filesystem;

// The bytes of UTF-8 text in another character set, converted by the C library rather than the
// checker.
std::string Converted(const char* to, const std::string& utf8) {
  iconv_t converter = iconv_open(to, "UTF-8");
  std::string result(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = result.data();
  std::size_t outLeft = result.size();
  std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  EXPECT_NE(done, static_cast<std::size_t>(-1)) << utf8;
  result.resize(result.size() - outLeft);
  return result;
}

std::string Cp866(const std::string& utf8) {
  return Converted("CP866", utf8);
}

// The three lines of a result file, as bytes.
std::string ResultFile(int number, const std::string& description, const std::string& comment) {
  return Cp866(".Result Number = " + std::to_string(number) + "\r\n.Result Description = " +
               description + "\r\n.Check Comments = " + comment + "\r\n");
}

const std::string kPhrase = "добраться невозможно";
const std::string kWrongAnswer = "WA Неверный ответ";
const std::string kPresentationError = "PE Неверный формат вывода";
const std::string kFailure = "ОШИБКА";
const std::string kUsage =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n"
    "checker.exe <input file> <output file> <answer file> [<result file>]";

// Names each case of a table after its `name` field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& tested) const {
    return tested.param.name;
  }
};

class WindowsChecker : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWineServer(); }
  static void TearDownTestSuite() { StopWineServer(); }

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    directory_ = fs::path(std::getenv("CHECKER_TEST_DIRECTORY")) / name;
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }

  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((directory_ / name).parent_path());
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(directory_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  bool Exists(const std::string& name) const { return fs::exists(directory_ / name); }

  WineRun Run(const std::vector<std::string>& arguments) const {
    return RunWithoutConsole({.arguments = arguments}, directory_.string());
  }
  WineRun RunLine(const std::string& text) const {
    return RunWithoutConsole({.commandText = text}, directory_.string());
  }
  Screen RunOnScreen(const std::vector<std::string>& arguments, int expectedStatus) const {
    WineRun run = RunOnTerminal({.arguments = arguments}, directory_.string());
    EXPECT_EQ(run.status, expectedStatus);
    return ReadScreen(run.screen);
  }

  fs::path directory_;
};

// Verdicts reported in a result file: the exact bytes, and exit status 0 whatever the verdict.
struct ResultCase {
  const char* name;
  const char* output;  // nullptr: no output file at all
  const char* answer;
  int number;
  std::string description;
  std::string comment;
};
void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << c.name;  // a failure message names the case rather than dumping its bytes
}

class ResultFileVerdict : public WindowsChecker,
                          public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultFileVerdict, WritesThreeLinesInCodePage866) {
  const ResultCase& c = GetParam();
  Write("in", "1\r\n");
  if (c.output != nullptr) Write("out", Cp866(c.output));
  Write("ans", Cp866(c.answer));
  WineRun run = Run({"in", "out", "ans", "res"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Read("res"), ResultFile(c.number, c.description, c.comment));
  EXPECT_EQ(run.output + run.error, "");
}

const std::string kMissingOut = "Отсутствует файл out";

INSTANTIATE_TEST_SUITE_P(
    Verdicts, ResultFileVerdict,
    ::testing::Values(
        ResultCase{"WithinTolerance", "1.0009\n", "1\n", 0, "ok", ""},
        ResultCase{"OutsideTolerance", "1.0011\n", "1\n", 1, kWrongAnswer, "неверный ответ"},
        // Told apart only at 64-bit precision: at 53 bits the output would equal 0.001.
        ResultCase{"JustUnderToleranceAt64Bits", "0.00099999999999999999\n", "0\n", 0, "ok", ""},
        ResultCase{"ExactlyTheTolerance", "0.001\n", "0\n", 1, kWrongAnswer, "неверный ответ"},
        ResultCase{"DifferenceOverflows", "1e4900\n", "-1e4900\n", 1, kWrongAnswer,
                   "неверный ответ"},
        ResultCase{"CrLfLines", "7\r\n", "7\r\n", 0, "ok", ""},
        // Byte 26 ends the file: what follows it is never read, so it is no extra output.
        ResultCase{"Byte26EndsTheFile", "7\r\n\x1a\r\n8\r\n", "7\n", 0, "ok", ""},
        ResultCase{"ExtraOutput", "7\n8\n", "7\n", 2, kPresentationError,
                   "Лишняя информация в выходном файле"},
        ResultCase{"PhraseMatches", "добраться невозможно\r\n", "добраться невозможно\r\n", 0, "ok",
                   ""},
        ResultCase{"PhraseExpected", "5\n", "добраться невозможно\n", 1, kWrongAnswer,
                   "ответ вместо \"" + kPhrase + "\""},
        ResultCase{"PhraseUnexpected", "путь: добраться невозможно\n", "5\n", 1, kWrongAnswer,
                   "\"" + kPhrase + "\" вместо ответа"},
        ResultCase{"MissingOutput", nullptr, "5\n", 2, kPresentationError, kMissingOut}),
    CaseName());

TEST_F(WindowsChecker, DirectoryCountsAsMissingFile) {
  Write("in", "1\n");
  Write("ans", "5\n");
  fs::create_directory(directory_ / "out");
  EXPECT_EQ(Run({"in", "out", "ans", "res"}).status, 0);
  EXPECT_EQ(Read("res"), ResultFile(2, kPresentationError, kMissingOut));
}

// File names reach the system whole: neither a 79- nor a 255-character cut. The name is kept
// under the 260 characters of a Windows path as the ANSI calls take it (Wine does not count the
// directory it is relative to).
TEST_F(WindowsChecker, LongFileNamesOpenWhole) {
  std::string longName =
      std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(16, 'o');
  ASSERT_EQ(longName.size(), 258U);
  Write("in", "1\n");
  Write("ans", "5\n");
  Write(longName, "5\n");
  Write(longName.substr(0, 79), "6\n");  // a cut name would find one of these instead
  Write(longName.substr(0, 255), "6\n");
  EXPECT_EQ(Run({"in", longName, "ans", "res"}).status, 0);
  EXPECT_EQ(Read("res"), ResultFile(0, "ok", ""));
}

TEST_F(WindowsChecker, ReadOnlyFilesAreJudged) {
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  for (const char* name : {"in", "out", "ans"}) chmod((directory_ / name).c_str(), 0444);
  EXPECT_EQ(Run({"in", "out", "ans", "res"}).status, 0);
  EXPECT_EQ(Read("res"), ResultFile(0, "ok", ""));
}

// Judged files are opened sharing reads and writes and asking for reading only: a file another
// program still writes, or one it holds with writers shut out, is judged all the same. The second
// also shows that no write access is asked, which a read-only file cannot show to root.
TEST_F(WindowsChecker, FilesHeldByOtherProgramsAreJudged) {
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  for (const char* held : {"w:out", "r:ans"}) {
    SCOPED_TRACE(held);
    WineCommand command{.commandText = "checker.exe in out ans res", .heldFile = held};
    EXPECT_EQ(RunWithoutConsole(command, directory_).status, 0);
    EXPECT_EQ(Read("res"), ResultFile(0, "ok", ""));
  }
}

// A judged file that exists but cannot be opened, here because another program holds it with
// everyone shut out, is the judge's fault whoever's file it is: a failure naming it.
TEST_F(WindowsChecker, FileThatCannotBeOpenedIsAFailure) {
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  for (const char* name : {"in", "out", "ans"}) {
    SCOPED_TRACE(name);
    WineCommand command{.commandText = "checker.exe in out ans res",
                        .heldFile = std::string("x:") + name};
    WineRun run = RunWithoutConsole(command, directory_.string());
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.error, kFailure + " Ошибка открытия файла " + name + " \r\n");
    EXPECT_FALSE(Exists("res"));
  }
}

// A result file that is one of the judged files is refused before anything is written.
TEST_F(WindowsChecker, ResultFileThatIsAJudgedFileIsRefused) {
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  for (const char* name : {"in", "out", "ans"}) {
    SCOPED_TRACE(name);
    WineRun run = Run({"in", "out", "ans", name});
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.error,
              kFailure + " Невозможно создать файл с результатом проверки " + name + " \r\n");
  }
  EXPECT_EQ(Read("in"), "1\n");
  EXPECT_EQ(Read("out"), "5\n");
  EXPECT_EQ(Read("ans"), "5\n");
}

// Without a console the report goes to standard error as UTF-8 without colours, and the exit
// status carries the verdict.
struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* output;
  int status;
  std::string report;
};
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ReportWithoutConsole : public WindowsChecker,
                             public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ReportWithoutConsole, GoesToStandardError) {
  const ErrorCase& c = GetParam();
  Write("in", "1\n");
  Write("ans", "5\n");
  if (c.output != nullptr) Write("out", c.output);
  WineRun run = Run(c.arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.error, c.report);
  EXPECT_EQ(run.output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, ReportWithoutConsole,
    ::testing::Values(
        ErrorCase{"Ok", {"in", "out", "ans"}, "5\n", 0, "ok  \r\n"},
        ErrorCase{
            "WrongAnswer", {"in", "out", "ans"}, "6\n", 1, kWrongAnswer + " неверный ответ \r\n"},
        ErrorCase{"MissingOutput",
                  {"in", "out", "ans"},
                  nullptr,
                  2,
                  kPresentationError + " " + kMissingOut + " \r\n"},
        ErrorCase{"TooFewArguments", {"in", "out"}, "5\n", 5, kFailure + " " + kUsage + " \r\n"},
        ErrorCase{"TooManyArguments",
                  {"in", "out", "ans", "res", "more"},
                  "5\n",
                  5,
                  kFailure + " " + kUsage + " \r\n"},
        // The report cannot be written, so the failure goes to the console after all.
        ErrorCase{"ResultFileCannotBeCreated",
                  {"in", "out", "ans", "nowhere/res"},
                  "5\n",
                  5,
                  kFailure + " Невозможно создать файл с результатом проверки nowhere/res \r\n"}),
    CaseName());

TEST_F(WindowsChecker, ResultFileThatIsADirectoryFailsTheCheck) {
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  fs::create_directory(directory_ / "res");
  WineRun run = Run({"in", "out", "ans", "res"});
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.error, kFailure + " Невозможно создать файл с результатом проверки res \r\n");
}

// The command text is split by the checker's own rule: quotes are bytes like any other, every
// byte up to 32 separates, runs of separators count once. Wine builds the text from its
// arguments with quoting of its own, so these cases hand over an exact text through the launcher.
struct LineCase {
  const char* name;
  std::string text;
  int status;
  std::string result;  // the expected result file, or empty for none
  std::string error;   // the expected standard error
};
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class CommandText : public WindowsChecker, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CommandText, IsSplitOnBlanksAndControlBytesOnly) {
  const LineCase& c = GetParam();
  Write("in", "1\n");
  Write("out", "5\n");
  Write("ans", "5\n");
  WineRun run = RunLine(c.text);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(Exists("res") ? Read("res") : "", c.result);
  EXPECT_EQ(run.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Splitting, CommandText,
    ::testing::Values(
        // Leading, repeated and trailing separators, tabs and control bytes among them; the C
        // runtime would keep "ans\x01res" as one argument.
        LineCase{"RunsOfSeparators", " \tchecker.exe  \t in\t\tout   ans\x01res \t\x1f ", 0,
                 ResultFile(0, "ok", ""), ""},
        // A quoted name keeps its quotes, and no Windows file is called that.
        LineCase{"QuotesStayInTheName", "checker.exe in \"out\" ans res", 0,
                 ResultFile(2, kPresentationError, "Отсутствует файл \"out\""), ""},
        // Quotes group nothing: this is four arguments, not three.
        LineCase{"QuotesDoNotGroup", "checker.exe \"in out\" ans res", 0,
                 ResultFile(2, kPresentationError, "Отсутствует файл out\""), ""},
        // Backslashes escape nothing.
        LineCase{"BackslashBeforeQuote", "checker.exe in out\\\" ans res", 0,
                 ResultFile(2, kPresentationError, "Отсутствует файл out\\\""), ""},
        LineCase{"ProgramOnly", "checker.exe   ", 5, "", kFailure + " " + kUsage + " \r\n"}),
    CaseName());

// Argument 0 of the usage message is the program file, not the first word of the text.
TEST_F(WindowsChecker, UsageNamesTheProgramFile) {
  WineRun run = RunWithoutConsole(
      {.commandText = "C:\\elsewhere\\judge.exe in out", .programFile = CheckerPath()}, directory_);
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.error, kFailure + " " + kUsage + " \r\n");
}

// On a terminal: Wine draws the console's attributes as SGR colours and its UTF-16 text as UTF-8.
struct ScreenCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* output;
  int status;
  std::vector<ColouredText> runs;
  int bells;
};
void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

class ReportOnTerminal : public WindowsChecker, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ReportOnTerminal, ShowsVerdictColourThenGreyComment) {
  const ScreenCase& c = GetParam();
  Write("in", "1\n");
  Write("ans", "5\n");
  if (c.output != nullptr) Write("out", c.output);
  Screen screen = RunOnScreen(c.arguments, c.status);
  EXPECT_EQ(screen.runs, c.runs) << Describe(screen.runs);
  EXPECT_EQ(screen.bells, c.bells);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, ReportOnTerminal,
    ::testing::Values(
        ScreenCase{"Ok", {"in", "out", "ans"}, "5\n", 0, {{0x0A, "ok"}, {0x07, "\n"}}, 0},
        ScreenCase{"WrongAnswer",
                   {"in", "out", "ans"},
                   "6\n",
                   1,
                   {{0x0C, kWrongAnswer}, {0x07, " неверный ответ\n"}},
                   0},
        ScreenCase{"ExtraOutput",
                   {"in", "out", "ans"},
                   "5\n6\n",
                   2,
                   {{0x0B, kPresentationError}, {0x07, " Лишняя информация в выходном файле\n"}},
                   0},
        ScreenCase{"MissingOutput",
                   {"in", "out", "ans"},
                   nullptr,
                   2,
                   {{0x0C, kPresentationError}, {0x07, " " + kMissingOut + "\n"}},
                   0},
        ScreenCase{"UsageFailureBeeps",
                   {"in"},
                   nullptr,
                   5,
                   {{0x0C, kFailure},
                    {0x07,
                     " Тестирующая программа должна вызываться со следующими параметрами:\n"
                     "checker.exe <input file> <output file> <answer file> [<result file>]\n"}},
                   1},
        ScreenCase{"ResultFileFailureBeeps",
                   {"in", "out", "ans", "nowhere/res"},
                   "5\n",
                   5,
                   {{0x0C, kFailure},
                    {0x07, " Невозможно создать файл с результатом проверки nowhere/res\n"}},
                   1},
        // A verdict in a result file shows nothing on the screen.
        ScreenCase{"ResultFileOnly", {"in", "out", "ans", "res"}, "6\n", 0, {}, 0}),
    CaseName());

// The report is drawn on the console screen itself, not written to standard output.
TEST_F(WindowsChecker, ConsoleReportBypassesRedirectedOutput) {
  Write("in", "1\n");
  Write("out", "6\n");
  Write("ans", "5\n");
  WineRun run = RunOnTerminal({.arguments = {"in", "out", "ans"}}, directory_, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  Screen screen = ReadScreen(run.screen);
  ASSERT_FALSE(screen.runs.empty()) << run.screen;
  EXPECT_EQ(screen.runs[0], (ColouredText{0x0C, kWrongAnswer}));
}

// The verdict colour goes over the background the console had when the checker started.
TEST_F(WindowsChecker, VerdictKeepsTheConsoleBackground) {
  Write("in", "1\n");
  Write("out", "6\n");
  Write("ans", "5\n");
  WineRun run = RunOnTerminal({.commandText = "checker.exe in out ans", .consoleAttribute = "1E"},
                              directory_);
  EXPECT_EQ(run.status, 1);
  Screen screen = ReadScreen(run.screen);
  ASSERT_FALSE(screen.runs.empty()) << run.screen;
  EXPECT_EQ(screen.runs[0], (ColouredText{0x1C, kWrongAnswer})) << Describe(screen.runs);
}

// Verdicts the answer check never gives, through the framework's verdict driver: partial scores
// in yellow with their exit status, a result number that is no verdict, a comment wider than the
// console.
struct DriverCase {
  const char* name;
  int result;
  std::string comment;
  int status;
  std::vector<ColouredText> runs;
  int bells;
};
void PrintTo(const DriverCase& c, std::ostream* out) {
  *out << c.name;
}

class DriverOnTerminal : public WindowsChecker, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(DriverOnTerminal, ShowsTheVerdict) {
  const DriverCase& c = GetParam();
  Write("e", "");
  WineCommand command{
      .arguments = {"e", "e", "e"},
      .programFile = DriverPath(),
      .environment = {"DRIVER_RESULT=" + std::to_string(c.result), "DRIVER_COMMENT=" + c.comment}};
  WineRun run = RunOnTerminal(command, directory_);
  EXPECT_EQ(run.status, c.status);
  Screen screen = ReadScreen(run.screen);
  EXPECT_EQ(screen.runs, c.runs) << Describe(screen.runs);
  EXPECT_EQ(screen.bells, c.bells);
}

const std::string kPartial = " Частично верный ответ";

INSTANTIATE_TEST_SUITE_P(
    Verdicts, DriverOnTerminal,
    ::testing::Values(
        DriverCase{"PartialScore", 9, "note", 9, {{0x0E, "PC3" + kPartial}, {0x07, " note\n"}}, 0},
        DriverCase{
            "PartialScoreBase", 6, "note", 6, {{0x0E, "PC" + kPartial}, {0x07, " note\n"}}, 0},
        // The exit status is the low 8 bits of the result number.
        DriverCase{"NegativeResultNumber",
                   -1,
                   "note",
                   255,
                   {{0x0E, "PC-7" + kPartial}, {0x07, " note\n"}},
                   0},
        DriverCase{"NoSuchVerdict",
                   3,
                   "note",
                   5,
                   {{0x0C, kFailure}, {0x07, " Неверный код результата проверки\n"}},
                   1},
        // The console wraps the line at its right margin.
        DriverCase{"CommentWiderThanTheConsole",
                   1,
                   std::string(200, 'c'),
                   1,
                   {{0x0C, kWrongAnswer},
                    {0x07, " " + std::string(62, 'c') + "\n" + std::string(80, 'c') + "\n" +
                               std::string(58, 'c') + "\n"}},
                   0}),
    CaseName());

TEST_F(WindowsChecker, PartialScoreInAResultFile) {
  Write("e", "");
  WineCommand command{.arguments = {"e", "e", "e", "res"},
                      .programFile = DriverPath(),
                      .environment = {"DRIVER_RESULT=9", "DRIVER_COMMENT=note"}};
  EXPECT_EQ(RunWithoutConsole(command, directory_).status, 0);
  EXPECT_EQ(Read("res"), ResultFile(9, "PC3" + kPartial, "note"));
}

// The judge executables as their judging systems call them: the exit status, standard
// output and error, and the report each leaves behind. The output arrives on standard input for
// checker-package, from the file "out" for the others.
struct ConventionCase {
  const char* name;
  const char* program;
  std::vector<std::string> arguments;
  bool outputOnStandardInput;
  std::string output;
  std::string answer;
  int status;
  std::string standardOutput;
  std::string standardError;
  std::string reportName;  // empty: no report file
  std::string report;
};
void PrintTo(const ConventionCase& c, std::ostream* out) {
  *out << c.name;
}

class ConventionVerdict : public WindowsChecker,
                          public ::testing::WithParamInterface<ConventionCase> {};

TEST_P(ConventionVerdict, ReachesTheJudge) {
  const ConventionCase& c = GetParam();
  Write("in", "1\r\n");
  Write("out", Cp866(c.output));
  Write("ans", Cp866(c.answer));
  fs::create_directories(directory_ / "feedback");
  WineCommand command{.arguments = c.arguments, .programFile = ConventionPath(c.program)};
  if (c.outputOnStandardInput) command.inputFile = (directory_ / "out").string();
  const WineRun run = RunWithoutConsole(command, directory_.string());
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, c.standardOutput);
  EXPECT_EQ(run.error, c.standardError);
  if (!c.reportName.empty()) {
    EXPECT_EQ(Read(c.reportName), c.report);
  }
}

// The jury's messages: output 1.0011 against the answer 1, an answer line too long.
const std::string kWrongWhy =
    "expected 1, found 1.0011;\ndifference 0.00109999999999999995785 is not below the tolerance "
    "0.000999999999999999999958";
const std::string kWrongMessage = "wrong answer: " + kWrongWhy;
const std::string kTestlibWrongWhy =
    "expected 1, found 1.0011; difference 0.00109999999999999995785 is not below the tolerance "
    "0.000999999999999999999958";
const std::string kTooLongWhy = "line 1 of the answer file 'ans' is longer than 255 characters";
const std::string kTooLong = "check failed: " + kTooLongWhy;
// What testlib writes to standard error when the message went to a report.
const std::string kSeeReport = "\nSee file to check exit message\n";
// PC^2's result file "res": the outcome, "res" as its security, the message with its line ends
// as character references.
std::string Pc2Result(const std::string& outcome, const std::string& message) {
  std::string text;
  for (char c : message) text += c == '\n' ? std::string("&#10;") : std::string(1, c);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"" + outcome +
         "\" security=\"res\">" + text + "</result>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Judges, ConventionVerdict,
    ::testing::Values(
        ConventionCase{"PackageAccepts",
                       "checker-package",
                       {"in", "ans", "feedback", "flagA"},
                       true,
                       "1.0009\n",
                       "1\n",
                       42,
                       "",
                       "",
                       "feedback/judgemessage.txt",
                       "ok: expected 1, found 1.0009, difference 0.000899999999999999975367\n"},
        ConventionCase{"PackageRejects",
                       "checker-package",
                       {"in", "ans", "feedback/"},
                       true,
                       "1.0011\n",
                       "1\n",
                       43,
                       "",
                       "",
                       "feedback/judgemessage.txt",
                       kWrongMessage + "\n"},
        // Standard input from the file, read again from where its reading started.
        ConventionCase{"PackageMoreOutputPastTheBuffer",
                       "checker-package",
                       {"in", "ans", "feedback"},
                       true,
                       "12.5\n" + std::string(65530, ' ') + "\r\n" + std::string(10000, ' ') + "x",
                       "12.5\n",
                       43,
                       "",
                       "",
                       "feedback/judgemessage.txt",
                       "presentation error: more output after the accepted answer: 'x' on line 3, "
                       "column 10001\n"},
        ConventionCase{"PackageFailure",
                       "checker-package",
                       {"in", "ans", "feedback"},
                       true,
                       "1\n",
                       std::string(256, '1') + "\n",
                       1,
                       "",
                       "",
                       "feedback/judgemessage.txt",
                       kTooLong + "\n"},
        ConventionCase{"TestlibXmlReport",
                       "checker-testlib",
                       {"--testset", "tests", "in", "out", "ans", "report", "-appes"},
                       false,
                       "1.0011\n",
                       "1\n",
                       1,
                       "",
                       kSeeReport,
                       "report",
                       "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
                       "\"wrong-answer\">" +
                           kTestlibWrongWhy + "</result>\n"},
        ConventionCase{"TestlibPlainReport",
                       "checker-testlib",
                       {"in", "out", "ans", "report"},
                       false,
                       "7\n8\n",
                       "7\n",
                       2,
                       "",
                       kSeeReport,
                       "report",
                       "more output after the accepted answer: '8' on line 2, column 1"},
        ConventionCase{"TestlibFailure",
                       "checker-testlib",
                       {"in", "out", "ans"},
                       false,
                       "1\n",
                       std::string(256, '1') + "\n",
                       3,
                       "",
                       "FAIL " + kTooLongWhy + "\n",
                       "",
                       ""},
        ConventionCase{"CmsAccepts",
                       "checker-cms",
                       {"in", "ans", "out"},
                       false,
                       "12.5\n",
                       "12.5004\n",
                       0,
                       "1.0\n",
                       "translate:success\nADMIN_MESSAGE: ok: expected 12.5004, found 12.5, "
                       "difference 0.000400000000000000181799\n",
                       "",
                       ""},
        ConventionCase{"CmsRejects",
                       "checker-cms",
                       {"in", "ans", "out", "batch"},
                       false,
                       "1.0011\n",
                       "1\n",
                       0,
                       "0.0\n",
                       "translate:wrong\nADMIN_MESSAGE: wrong answer: expected 1, found "
                       "1.0011;\nADMIN_MESSAGE: difference 0.00109999999999999995785 is not below "
                       "the tolerance 0.000999999999999999999958\n",
                       "",
                       ""},
        ConventionCase{"EjudgeWrongAnswer",
                       "checker-ejudge",
                       {"in", "out", "ans"},
                       false,
                       "1.0011\n",
                       "1\n",
                       5,
                       "",
                       kWrongMessage + "\n",
                       "",
                       ""},
        ConventionCase{"EjudgePresentationError",
                       "checker-ejudge",
                       {"in", "out", "ans", "info"},
                       false,
                       "добраться невозможно\nx\n",
                       "добраться невозможно\n",
                       4,
                       "",
                       "presentation error: more output after the accepted answer: 'x' on line 2, "
                       "column 1\n",
                       "",
                       ""},
        // Past the first 64 KiB, whose CR ends it and whose LF begins the next: the file is read
        // again at an offset up to the "x" to place it.
        ConventionCase{"EjudgeMoreOutputPastTheBuffer",
                       "checker-ejudge",
                       {"in", "out", "ans"},
                       false,
                       "12.5\n" + std::string(65530, ' ') + "\r\n" + std::string(10000, ' ') + "x",
                       "12.5\n",
                       4,
                       "",
                       "presentation error: more output after the accepted answer: 'x' on line 3, "
                       "column 10001\n",
                       "",
                       ""},
        ConventionCase{"EjudgeFailure",
                       "checker-ejudge",
                       {"in", "out", "ans"},
                       false,
                       "1\n",
                       std::string(256, '1') + "\n",
                       6,
                       "",
                       kTooLong + "\n",
                       "",
                       ""},
        ConventionCase{"Pc2WrongAnswer",
                       "checker-pc2",
                       {"in", "out", "ans", "res", "-pc2"},
                       false,
                       "1.0011\n",
                       "1\n",
                       0,
                       "",
                       "",
                       "res",
                       Pc2Result("No - Wrong Answer", kWrongMessage)},
        ConventionCase{"Pc2Failure",
                       "checker-pc2",
                       {"in", "out", "ans", "res", "-appes"},
                       false,
                       "1\n",
                       std::string(256, '1') + "\n",
                       0,
                       "",
                       "",
                       "res",
                       Pc2Result("No - Other - Contact Staff", kTooLong)},
        ConventionCase{"PackagePc2Rejects",
                       "checker-package",
                       {"in", "ans", "feedback", "--pc2"},
                       true,
                       "1.0011\n",
                       "1\n",
                       43,
                       "",
                       "",
                       "feedback/judgement.txt",
                       "No - Wrong Answer\n"},
        ConventionCase{"PackagePc2Failure",
                       "checker-package",
                       {"in", "ans", "feedback", "--pc2"},
                       true,
                       "1\n",
                       std::string(256, '1') + "\n",
                       43,
                       "",
                       "",
                       "feedback/judgement.txt",
                       "No - Other - Contact Staff\n"},
        ConventionCase{"BocaWrongAnswer",
                       "checker-boca",
                       {"out", "ans", "in"},
                       false,
                       "1.0011\n",
                       "1\n",
                       6,
                       "wrong answer: " + kTestlibWrongWhy + "\n",
                       "",
                       "",
                       ""},
        ConventionCase{"BocaFailure",
                       "checker-boca",
                       {"out", "ans", "in"},
                       false,
                       "1\n",
                       std::string(256, '1') + "\n",
                       1,
                       kTooLong + "\n" + kTooLong + "\n",
                       "",
                       "",
                       ""}),
    CaseName());

}  // namespace
