// checker-testlib as testlib's judges run it (Polygon's invokers, CMS and ejudge with a testlib
// checker): its rows for the shared tables, and its report file, plain or testlib's XML with
// -appes, its --help, and EJUDGE in its environment.
#include <gtest/gtest.h>

#include <exception>
#include <string_view>
#include <vector>

#include "tests/conventions/judge.h"

namespace {

// The files in the order testlib takes them.
void Call(const Case& c, RunOptions* options) {
  options->argv.insert(options->argv.end(), {c.input, c.output, c.answer});
}

// `text` with each '\n' made `separator`.
std::string Joined(const std::string& text, const std::string& separator) {
  std::string joined;
  for (char c : text) {
    if (c == '\n') {
      joined += separator;
    } else {
      joined += c;
    }
  }
  return joined;
}

// Windows-1251 bytes of UTF-8 text, '?' for each character windows-1251 lacks, as testlib's XML
// report writes them.
std::string InWindows1251(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    try {
      bytes += ToWindows1251(utf8.substr(i, length));
    } catch (const std::exception&) {
      bytes += '?';
    }
    i += length;
  }
  return bytes;
}

// testlib's XML report with -appes, which MisleadingLines reads beside standard error.
const Channel kXmlReport{
    "checker-testlib -appes, the XML report",
    [](const Case& c) {
      const std::string report = c.directory.File("report.xml");
      RunOptions options;
      options.program = TESTLIB_PATH;
      options.argv = {"checker-testlib", c.input, c.output, c.answer, report, "-appes"};
      const RunResult run = RunProgram(options);
      return ChannelText{run.exitStatus, ReadFileBytes(report)};
    },
    [](bool accepted, const std::string& why) {
      return ChannelText{accepted ? 0 : 1,
                         InWindows1251("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result "
                                       "outcome = \"" +
                                       std::string(accepted ? "accepted" : "wrong-answer") + "\">" +
                                       Joined(why, " ") + "</result>\n")};
    }};

const Judge kTestlib{
    .name = "checker-testlib",
    .path = TESTLIB_PATH,
    .driver = TESTLIB_DRIVER_PATH,
    .heard =
        {
            {0, {0, "", "ok <why>\n", ""}, " "},
            {1, {1, "", "wrong answer <why>\n", ""}, " "},
            {2, {2, "", "wrong output format <why>\n", ""}, " "},
            {5, {3, "", "FAIL <why>\n", ""}, " "},
            {6, {7, "", "points 0 <why>\n", ""}, " "},
            {7, {7, "", "points 1 <why>\n", ""}, " "},
            {16, {7, "", "points 10 <why>\n", ""}, " "},
        },
    .call = Call,
    .accepted = {{"in", "out", "ans"},
                 {"--testset", "T", "--group", "G", "in", "out", "ans"},
                 {"--group", "G", "in", "out", "ans", "report"},
                 {"in", "out", "ans", "report", "-appes"},
                 {"in", "out", "ans", "report", "-APPES"},
                 {"in", "--testset", "T", "out", "ans", "--group", ""},
                 {"in", "out", "ans", "--testset", "--group"}},
    .refused = {{},
                {"in", "out"},
                {"in", "out", "ans", "report", "-xml"},
                {"in", "out", "ans", "report", "-Appes"},
                {"in", "out", "ans", "report", "-appes", "extra"},
                {"--testset", "in", "out", "ans"},
                {"in", "out", "ans", "--testset", ""},
                {"in", "out", "ans", "--group"}},
    .parameters = " [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]",
    .channels = {kXmlReport},
};
const bool kAdded = AddJudge(&kTestlib);

// The report named after the answer.
void Report(RunOptions* options, const std::string& report) {
  options->argv.push_back(report);
}

INSTANTIATE_TEST_SUITE_P(EachJudge, UnwritableReport,
                         testing::Values(UnwritableRow{&kTestlib, "<answer>", false, 3, kJudged,
                                                       Report, "", "FAIL "}));

// The report file of the testlib convention: the message without a line feed (for points after
// the score), or with -appes the XML result in windows-1251, its text escaped; standard error
// then holds what testlib writes there.
struct ReportRow {
  int passed;
  std::string comment;  // UTF-8, passed in code page 866
  std::string message;  // expected, UTF-8
  std::string xml;      // the result element with its outcome, then the escaped message, UTF-8
};

void PrintTo(const ReportRow& row, std::ostream* os) {
  *os << "result " << row.passed;
}

class TestlibReport : public testing::TestWithParam<ReportRow> {};

TEST_P(TestlibReport, HoldsTheMessageOrTheXmlResult) {
  const ReportRow& row = GetParam();
  Case c;
  c.Output("").Answer("");
  c.Environment("DRIVER_RESULT=" + std::to_string(row.passed));
  c.Environment("DRIVER_COMMENT=" + ToCodePage866(row.comment));
  RunOptions options = JudgeCall(kTestlib, c, TESTLIB_DRIVER_PATH);
  options.argv.push_back(c.result);
  EXPECT_EQ(RunProgram(options).standardError, "\nSee file to check exit message\n");
  EXPECT_EQ(ReadFileBytes(c.result), row.message);

  options.argv.push_back("-appes");
  RunProgram(options);
  EXPECT_EQ(ReadFileBytes(c.result), "<?xml version=\"1.0\" encoding=\"windows-1251\"?>" +
                                         ToWindows1251(row.xml) + "</result>\n");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TestlibReport,
    testing::Values(
        ReportRow{0, "", "", "<result outcome = \"accepted\">"},
        ReportRow{1, "a&b<c>d\"e\t\x01\x1f\r\n\r\nЁ№ ░z", "a&b<c>d\"e\\t\\x01\\x1F Ё№ ░z",
                  "<result outcome = \"wrong-answer\">a&amp;b&lt;c&gt;d&quot;e\\t\\x01\\x1F Ё№ ?z"},
        ReportRow{2, kComment, kComment, "<result outcome = \"presentation-error\">" + kComment},
        ReportRow{9, "", "3", "<result outcome = \"points\" points = \"3.0\">3"},
        ReportRow{5, kComment, kComment, "<result outcome = \"fail\">" + kComment}));

TEST(TestlibReport, ThatCannotBeWrittenIsAFailure) {
  Case c;
  c.Output("12.5").Answer("12.5");
  const std::string missing = c.directory.File("no/such/report.txt");
  // The reason holds 1021 bytes whole; a longer one shows its first 1021 and "...". A report
  // named by control bytes, each quoted as four, fills it from a short name: 240 of them make a
  // reason of 1021 bytes.
  struct Row {
    std::string report;
    std::string shown;
  };
  const auto controls = [](std::size_t count, const std::string& tail) {
    std::string quoted = "nd/";
    for (std::size_t i = 0; i < count; ++i) quoted += "\\x01";
    return Row{"nd/" + std::string(count, '\x01') + tail, quoted + tail};
  };
  for (const Row& row :
       {Row{missing, missing}, controls(240, ""), controls(240, "a"), controls(252, "")}) {
    SCOPED_TRACE(row.shown);
    RunOptions options = JudgeCall(kTestlib, c, TESTLIB_PATH);
    options.argv.push_back(row.report);
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 3);
    std::string why = "cannot write the report file '" + row.shown + "': No such file or directory";
    if (why.size() > 1021) why.replace(1021, std::string::npos, "...");
    EXPECT_EQ(run.standardError, "FAIL " + why + "\n");
  }
}

// With too few descriptors to open the answer, the report cannot be made either: the first cause,
// the answer, is reported first.
TEST(TestlibReport, FirstCauseFirst) {
  Case c;
  c.Output("12.5").Answer("12.5");
  RunOptions options = JudgeCall(kTestlib, c, TESTLIB_PATH);
  options.argv.push_back(c.result);
  options.descriptorLimit = 5;  // 0, 1, 2, the input and the output
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.standardError, "FAIL cannot open the answer file '" + c.answer +
                                   "': Too many open files\nFAIL cannot write the report file '" +
                                   c.result + "': Too many open files\n");
  EXPECT_FALSE(FileExists(c.result));
}

// testlib's XML report: windows-1251 made from the message's code points, a character it lacks as
// '?', and an output line that spells markup in overlong forms kept escaped.
TEST(TestlibXmlReport, ConvertsAndEscapesTheQuotedLine) {
  const std::pair<std::string, std::string> rows[] = {
      {"\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xE2\x9C\x93\xD0\x96",
       "'\x88\x93\x94\x96?\xC6'"},
      {"\xE0\x80\xBC/result>\xE0\x80\xBCx a=\"",
       "'\\xE0\\x80\\xBC/result&gt;\\xE0\\x80\\xBCx a=&quot;'"}};
  for (const auto& [line, quoted] : rows) {
    SCOPED_TRACE(line);
    Case c;
    c.Output(line).Answer("1");
    RunOptions options = JudgeCall(kTestlib, c, TESTLIB_PATH);
    options.argv.push_back(c.result);
    options.argv.push_back("-appes");
    EXPECT_EQ(RunProgram(options).exitStatus, 1);
    EXPECT_EQ(ReadFileBytes(c.result),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
              "\"wrong-answer\">expected 1, found no number: " +
                  quoted +
                  ", read as 0; difference 1 is not below the tolerance "
                  "0.000999999999999999999958</result>\n");
  }
}

// testlib's --help, first after the pairs, whatever follows: the whole help on standard error,
// the program by its name alone, exit 3, nothing judged.
TEST(TestlibHelp, IsTheWholeTextOnStandardError) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"--testset", "T", "--help"}, {"--help", "in", "out", "ans", "report"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    RunOptions options;
    options.program = TESTLIB_PATH;
    options.argv = {"/judge/bin/checker-testlib"};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              "checker-testlib: a contest checker in testlib's convention: exit status 0 ok, 1 "
              "wrong answer, 2 presentation error, 3 a failure of the check\n"
              "usage: checker-testlib [--testset T] [--group G] <input> <output> <answer> "
              "[<report> [-appes]]\n");
    EXPECT_EQ(run.terminal, "");
  }
}

// EJUDGE set but empty is no ejudge: the fourth argument is testlib's report. Set, the
// arguments after the answer are ejudge's, and the message goes to standard error.
TEST(TestlibReport, EjudgeEmptyIsNoEjudge) {
  for (const std::string_view ejudge : {"EJUDGE=", "EJUDGE=1"}) {
    SCOPED_TRACE(ejudge);
    Case c;
    c.Output("12.5").Answer("12.5");
    c.Environment(std::string(ejudge));
    RunOptions options = JudgeCall(kTestlib, c, TESTLIB_PATH);
    const std::string report = c.directory.File("report");
    options.argv.push_back(report);
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string why = "expected 12.5, found 12.5, difference 0";
    if (ejudge == "EJUDGE=") {
      EXPECT_EQ(run.standardError, "\nSee file to check exit message\n");
      EXPECT_EQ(ReadFileBytes(report), why);
    } else {
      EXPECT_EQ(run.standardError, "ok " + why + "\n");
      EXPECT_FALSE(FileExists(report));
    }
  }
}

}  // namespace
