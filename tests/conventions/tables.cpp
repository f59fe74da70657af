// The tables every judge runs the same way: the verdicts of checker on one table of outputs and
// answers, output lines quoted by the one rule, the jury's files, every verdict through the
// drivers, the command lines, the output's own faults and report files that cannot be written.
// Each runs every judge of tests/conventions/judge.h that this test program holds. Every run is
// under a pseudo-terminal that nothing may reach.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/conventions/judge.h"

namespace {

// One table of outputs and answers: checker's verdict, and what each judge makes of it.
struct SameRow {
  std::string output;  // UTF-8, stored in code page 866
  std::string answer;
  Verdict expected;  // "<answer>" in the comment stands for the answer file's name
  std::string why;   // the jury's message after the outcome; "<answer>" as in the comment
};

void PrintTo(const SameRow& row, std::ostream* os) {
  *os << "output " << Shown(row.output) << ", answer " << Shown(row.answer);
}

class SameVerdicts : public testing::TestWithParam<SameRow> {};

TEST_P(SameVerdicts, AsTheChecker) {
  Case c;
  c.Output(ToCodePage866(GetParam().output)).Answer(ToCodePage866(GetParam().answer));
  Verdict verdict = GetParam().expected;
  if (const auto at = verdict.comment.find("<answer>"); at != std::string::npos) {
    verdict.comment.replace(at, 8, c.answer);
  }
  std::string why = GetParam().why;
  if (const auto at = why.find("<answer>"); at != std::string::npos) why.replace(at, 8, c.answer);
  ExpectVerdict(c, verdict);
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    const RunOptions call = JudgeCall(*judge, c, judge->path);
    ExpectHeard(*judge, c, RunProgram(call), verdict, why);
  }
}

const std::string kPhrase = "добраться невозможно";

// Most rows give another verdict with output and answer swapped, so the order of CMS's arguments
// shows.
INSTANTIATE_TEST_SUITE_P(
    OutputsAndAnswers, SameVerdicts,
    testing::Values(
        SameRow{"12.5009\r\n\r\n", "12.5\n", Accepted(),
                "expected 12.5, found 12.5009, difference 0.000899999999999999758526"},
        SameRow{"Ответ: " + kPhrase + ".", kPhrase, Accepted(),
                "found the phrase '" + kPhrase + "'"},
        SameRow{"12.502", "12.5", WrongAnswer("неверный ответ"),
                "expected 12.5, found 12.502;\ndifference 0.00200000000000000004163 is not below "
                "the tolerance 0.000999999999999999999958"},
        SameRow{kPhrase, "12.5", WrongAnswer("\"" + kPhrase + "\" вместо ответа"),
                "expected 12.5, found the phrase '" + kPhrase + "'"},
        SameRow{"12.5\n\nx", "12.5", PresentationError("Лишняя информация в выходном файле", kCyan),
                "more output after the accepted answer: 'x' on line 3, column 1"},
        SameRow{std::string(256, '1'), "1",
                PresentationError("Слишком длинная строка во входном файле"),
                "line 1 of the output is longer than 255 characters"},
        SameRow{"12.5", std::string(256, '1'),
                Failure("Слишком длинная строка во входном файле (<answer>)"),
                "line 1 of the answer file '<answer>' is longer than 255 characters"},
        // The tolerance's edge, where the exact difference shows why: 0.001 is stored a little
        // below 0.001, and the test is strict.
        SameRow{"0", "0.001", WrongAnswer("неверный ответ"),
                "expected 0.001, found 0;\ndifference 0.000999999999999999999958 is not below the "
                "tolerance 0.000999999999999999999958"},
        SameRow{"0.003", "0.004", Accepted(),
                "expected 0.004, found 0.003, difference 0.000999999999999999999853"},
        SameRow{"1.001", "1", WrongAnswer("неверный ответ"),
                "expected 1, found 1.001;\ndifference 0.00100000000000000002082 is not below the "
                "tolerance 0.000999999999999999999958"},
        SameRow{"  abc\t", "1", WrongAnswer("неверный ответ"),
                "expected 1, found no number: 'abc\\t', read as 0;\ndifference 1 is not below "
                "the tolerance 0.000999999999999999999958"},
        SameRow{"", "1", WrongAnswer("неверный ответ"),
                "expected 1, found no number (the file is empty), read as 0;\ndifference 1 is not "
                "below the tolerance 0.000999999999999999999958"},
        SameRow{"\n", "", Accepted(),
                "expected no number (the file is empty), read as 0, found no number (an empty "
                "line), read as 0, difference 0"},
        SameRow{"12.5", kPhrase, WrongAnswer("ответ вместо \"" + kPhrase + "\""),
                "expected the phrase '" + kPhrase + "', found '12.5'"},
        // What problemtools' verifier feeds a validator to see that junk is rejected: an empty
        // file, control bytes and printable noise.
        SameRow{
            "", "12.5", WrongAnswer("неверный ответ"),
            "expected 12.5, found no number (the file is empty), read as 0;\ndifference 12.5 is "
            "not below the tolerance 0.000999999999999999999958"},
        SameRow{"\x01\x02\x7f #!~\x1b[0m\x03", "12.5", WrongAnswer("неверный ответ"),
                "expected 12.5, found no number: '\\x01\\x02\\x7F #!~\\x1B[0m\\x03', read as "
                "0;\ndifference 12.5 is not below the tolerance 0.000999999999999999999958"},
        SameRow{"x8Jq 3.2.1 !@# lorem ipsum\n\x1b\x1b", "12.5", WrongAnswer("неверный ответ"),
                "expected 12.5, found no number: 'x8Jq 3.2.1 !@# lorem ipsum', read as 0;\n"
                "difference 12.5 is not below the tolerance 0.000999999999999999999958"},
        SameRow{"12.5\n\n \x01", "12.5",
                PresentationError("Лишняя информация в выходном файле", kCyan),
                "more output after the accepted answer: the byte \\x01 on line 3, column 2"}));

// Output lines as raw bytes, quoted by the one rule in every judge's message: the escapes, the
// 60-byte cut from the first non-blank that never splits a character, the numbers beyond the
// 80-bit range, and the place of more output after an accepted answer. CMS escapes what it
// refuses that the rule leaves (U+00A0 to U+00BF) on its own (Judge::quoted).
struct QuotedRow {
  std::string output;  // raw bytes
  std::string answer;
  int number;       // the verdict's result number
  std::string why;  // the jury's message after the outcome; a judge's own where it differs
};

void PrintTo(const QuotedRow& row, std::ostream* os) {
  *os << "output " << testing::PrintToString(row.output) << ", answer " << Shown(row.answer);
}

class QuotedLines : public testing::TestWithParam<QuotedRow> {};

TEST_P(QuotedLines, ReachEveryJudgeEscaped) {
  const QuotedRow& row = GetParam();
  Case c;
  c.Output(row.output).Answer(row.answer);
  const Verdict verdict{row.number, "", "", 0};
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    std::string why = row.why;
    for (const auto& [output, shown] : judge->quoted) {
      if (output == row.output) why = shown;
    }
    const RunOptions call = JudgeCall(*judge, c, judge->path);
    ExpectHeard(*judge, c, RunProgram(call), verdict, why);
  }
}

const std::string kA58(58, 'a');
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}
const std::string kZhe20 = Repeated("\xD0\x96", 20);

INSTANTIATE_TEST_SUITE_P(
    Escapes, QuotedLines,
    testing::Values(
        QuotedRow{"a\\b'c", "1", 1, NoNumber("'a\\\\b\\'c'")},
        QuotedRow{"\tx\x7f", "1", 1, NoNumber("'\\tx\\x7F'")},
        QuotedRow{"x\xD0\x96", "1", 1, NoNumber("'x\xD0\x96'")},  // a character at the line's end
        QuotedRow{"\xED\xA0\x80\xE0\x80\xBC\xC0\xBC", "1", 1,
                  NoNumber("'\\xED\\xA0\\x80\\xE0\\x80\\xBC\\xC0\\xBC'")},
        QuotedRow{"\xF0\x80\x80\xBC\xF4\x90\x80\x80\xF5\x80\x80\x80\xD0", "1", 1,
                  NoNumber("'\\xF0\\x80\\x80\\xBC\\xF4\\x90\\x80\\x80\\xF5\\x80\\x80\\x80\\xD0'")},
        // A C1 control, bidirectional controls and the line separator, each as \uNNNN.
        // NOLINTNEXTLINE(misc-misleading-bidirectional)
        QuotedRow{"\xC2\x9B\xE2\x80\xAE\xE2\x80\xA8\xD8\x9C\xE2\x81\xA6\xC2\xAB", "1", 1,
                  NoNumber("'\\u009B\\u202E\\u2028\\u061C\\u2066\xC2\xAB'")},
        // The bidirectional marks' edge: U+200F escaped, U+2010 as it is.
        QuotedRow{"\xE2\x80\x8F\xE2\x80\x90", "1", 1, NoNumber("'\\u200F\xE2\x80\x90'")},
        // A default-ignorable character after a number, which a screen shows as nothing.
        QuotedRow{"1\xCD\x8F", "1", 1, NoNumber("'1\\u034F'")},
        // U+FFFF, which XML cannot hold: escaped on every channel, PC^2's result included.
        QuotedRow{"\xEF\xBF\xBF", "1", 1, NoNumber("'\\uFFFF'")},
        // The phrase expected, and an empty output or an empty line found.
        QuotedRow{"", ToCodePage866(kPhrase), 1,
                  "expected the phrase '" + kPhrase + "', found nothing (the file is empty)"},
        QuotedRow{"\n", ToCodePage866(kPhrase), 1,
                  "expected the phrase '" + kPhrase + "', found an empty line"},
        // CMS's edge: U+0080 by the quoting rule, U+00A0 and U+00BF by CMS's, U+00C0 as it is.
        QuotedRow{"\xC2\x80\xC2\xA0\xC2\xBF\xC3\x80", "1", 1,
                  NoNumber("'\\u0080\xC2\xA0\xC2\xBF\xC3\x80'")},
        // The cut: 60 bytes from the first non-blank, before a character that would end past it.
        QuotedRow{"   " + std::string(60, 'a'), "1", 1, NoNumber("'" + std::string(60, 'a') + "'")},
        QuotedRow{kA58 + "\xD0\x96" + "b", "1", 1, NoNumber("'" + kA58 + "\xD0\x96'...")},
        QuotedRow{kA58 + "a\xD0\x96", "1", 1, NoNumber("'" + kA58 + "a'...")},
        // BOCA's cut of the line it shows, after HTML entities: between two characters.
        QuotedRow{std::string(20, '&') + kZhe20, "1", 1,
                  NoNumber("'" + std::string(20, '&') + kZhe20 + "'")},
        QuotedRow{"1e4933", "0", 0,
                  "expected 0, found 1e4933, a number too large for the 80-bit range, read as 0, "
                  "difference 0"},
        QuotedRow{"1e-4990", "1", 1,
                  "expected 1, found 1e-4990, a number too small for the 80-bit range, read as 0" +
                      kNotBelow1},
        QuotedRow{"1e4932", "-1e4932", 1,
                  "expected -1e4932, found 1e4932;\ndifference past the largest 80-bit value is "
                  "not below the tolerance 0.000999999999999999999958"},
        // More output: the backslash quoted, DEL and other bytes as \xNN, CR LF one line end.
        QuotedRow{"12.5\n\\", "12.5", 2,
                  "more output after the accepted answer: '\\\\' on line 2, column 1"},
        QuotedRow{"12.5\n \x7f", "12.5", 2,
                  "more output after the accepted answer: the byte \\x7F on line 2, column 2"},
        QuotedRow{"12.5\r\n\r\nx", "12.5", 2,
                  "more output after the accepted answer: 'x' on line 3, column 1"},
        QuotedRow{"12.5\r\r\n\n\t x", "12.5", 2,
                  "more output after the accepted answer: 'x' on line 4, column 3"}));

// The jury's files as the messages name them: a missing answer reads as 0, and one that cannot be
// opened is a failure that gives the system's own reason.
TEST(JuryMessage, NamesTheJuryFileAndTheSystemsReason) {
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    Case missing;
    missing.Output("0.5");
    ExpectHeard(*judge, missing, RunProgram(JudgeCall(*judge, missing, judge->path)),
                WrongAnswer("неверный ответ"),
                "expected no number (the file does not exist), read as 0, found 0.5;\n"
                "difference 0.5 is not below the tolerance 0.000999999999999999999958");

    Case closed;
    closed.Output("0.5").Answer("0.5");
    chmod(closed.answer.c_str(), 0);
    RunOptions options = JudgeCall(*judge, closed, judge->path);
    options.unprivileged = true;  // root would read it all the same
    chmod(FeedbackDirectory(closed).c_str(), 0777);
    const Verdict failure = Failure("Ошибка открытия файла " + closed.answer);
    const std::string why =
        "cannot open the answer file '" + closed.answer + "': Permission denied";
    ExpectHeard(*judge, closed, RunProgram(options), failure, why);
  }
}

// Every row of the verdict table, and the result numbers that are no verdict, through the
// drivers, which conclude with any comment and result number.
struct DriverRow {
  int passed;
  Verdict expected;
  std::string why = kComment;      // the comment, or what the framework says instead
  std::string comment = kComment;  // the comment passed
};

void PrintTo(const DriverRow& row, std::ostream* os) {
  *os << "result " << row.passed;
}

class DriverVerdicts : public testing::TestWithParam<DriverRow> {};

TEST_P(DriverVerdicts, ReachEveryJudge) {
  Case c;
  c.Output("").Answer("");
  c.Environment("DRIVER_RESULT=" + std::to_string(GetParam().passed));
  c.Environment("DRIVER_COMMENT=" + ToCodePage866(GetParam().comment));
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    const RunOptions call = JudgeCall(*judge, c, judge->driver);
    ExpectHeard(*judge, c, RunProgram(call), GetParam().expected, GetParam().why);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, DriverVerdicts,
    testing::Values(DriverRow{0, Accepted(kComment)}, DriverRow{1, WrongAnswer(kComment)},
                    DriverRow{2, PresentationError(kComment)},
                    DriverRow{6, Partial(6, "", kComment)}, DriverRow{7, Partial(7, "1", kComment)},
                    DriverRow{16, Partial(16, "10", kComment)}, DriverRow{5, Failure(kComment)},
                    DriverRow{1, WrongAnswer(""), "", ""},
                    DriverRow{3, Failure("Неверный код результата проверки"),
                              "the check gave the result number 3, which is no verdict"}));

// Command lines each judge may pass, and the usage failure for any other, naming the program's
// own parameters.
std::vector<const Judge*> WithCommandLines() {
  std::vector<const Judge*> judges;
  std::copy_if(
      Judges().begin(), Judges().end(), std::back_inserter(judges),
      [](const Judge* judge) { return !judge->accepted.empty() || !judge->refused.empty(); });
  return judges;
}

class CommandLines : public testing::TestWithParam<const Judge*> {};

TEST_P(CommandLines, AcceptedOrTheUsageFailure) {
  const Judge& row = *GetParam();
  Case c;
  c.Output("12.5").Answer("12.5");
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  RunOptions options;
  options.program = row.path;
  options.inputFile = c.output;  // a package's output
  auto run = [&](const std::vector<std::string>& arguments) {
    options.argv = {row.name};
    for (const std::string& argument : arguments) {
      const bool named = argument == "report" || argument == "info" || argument == "tgzdir" ||
                         argument == "workdir" || argument.rfind("feedback", 0) == 0;
      options.argv.push_back(argument == "in"    ? c.input
                             : argument == "out" ? c.output
                             : argument == "ans" ? c.answer
                             : named             ? c.directory.File(argument)
                                                 : argument);
    }
    return RunProgram(options);
  };
  for (const std::vector<std::string>& arguments : row.accepted) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, Expected(row, Accepted(), "").exitStatus);
    // BOCA's standard output is the message itself.
    if (!row.messageOnStandardOutput) {
      EXPECT_EQ(result.standardOutput, Expected(row, Accepted(), "").standardOutput);
    }
  }
  // A package has no feedback directory to write to, nor PC^2's validator a result file: the
  // message goes to standard error, and PC^2 hears exit status 1.
  const Verdict failure = Failure(kUsage + row.name + row.parameters);
  const std::string why = "usage: " + row.name + row.parameters;
  Heard usage = Expected(row, failure, why);
  if (row.usageHeard != nullptr) usage = row.usageHeard(usage, why);
  for (const std::vector<std::string>& arguments : row.refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, usage.exitStatus);
    EXPECT_EQ(result.standardOutput, usage.standardOutput);
    EXPECT_EQ(result.standardError, usage.standardError);
    EXPECT_EQ(result.terminal, "");
  }
}

INSTANTIATE_TEST_SUITE_P(EachJudge, CommandLines, testing::ValuesIn(WithCommandLines()));

// The output's own faults name it: a missing file by its name, standard input that cannot be
// read (a directory) by what it is, with the system's reason.
TEST(OutputFaults, NameTheOutput) {
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    Case c;
    c.Answer("1");
    RunOptions options = JudgeCall(*judge, c, judge->path);
    const bool standardInput = judge->outputOnStandardInput;
    if (standardInput) options.inputFile = c.directory.Path();
    const RunResult run = RunProgram(options);
    if (standardInput) {
      ExpectHeard(*judge, c, run, Verdict{5, "", "", 0},
                  "cannot read the output '<standard input>': Is a directory");
    } else {
      ExpectHeard(*judge, c, run, Verdict{2, "", "", 0},
                  "the output file '" + c.output + "' does not exist");
    }
  }
}

// A report file that cannot be written is a failure of the check saying why, after the verdict
// it would have held; PC^2's CLICS interface then exits 1, never its 43 without judgement.txt.
TEST_P(UnwritableReport, IsAFailureAfterTheVerdict) {
  const UnwritableRow& row = GetParam();
  Case c;
  c.Output("2").Answer("1");
  RunOptions options = JudgeCall(*row.judge, c, row.judge->path);
  std::string report =
      row.report == "<answer>" ? c.answer : FeedbackDirectory(c) + "/" + row.report;
  const std::string elsewhere = c.directory.File("elsewhere");
  std::ofstream(elsewhere) << "kept";
  if (row.link) {
    ASSERT_EQ(link(elsewhere.c_str(), report.c_str()), 0);
  }
  if (row.named != nullptr) row.named(&options, report);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, row.exitStatus);
  EXPECT_EQ(run.standardError, row.verdict + row.outcome + "cannot write the report file '" +
                                   report + "'" + row.why + "\n");
  EXPECT_EQ(ReadFileBytes(elsewhere), "kept");
  EXPECT_EQ(ReadFileBytes(c.answer), "1");
}

// Not every test program holds a judge that writes a report file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnwritableReport);

}  // namespace
