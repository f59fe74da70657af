// The executables of the other judging systems, run as each judge runs them: exit statuses,
// standard output and error, feedback and report files, command lines, and the contestant's output
// on standard input; and the same verdicts as checker on one table of outputs and answers. Every
// run is under a pseudo-terminal that nothing may reach.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

#include "tests/judging.h"
#include "tests/random_tails.h"

namespace {

// PackagePc2: checker-package with --pc2, PC^2's CLICS interface.
enum class Convention { Package, Testlib, Cms, Ejudge, Pc2, PackagePc2, Boca };
constexpr Convention kConventions[] = {
    Convention::Package, Convention::Testlib,    Convention::Cms, Convention::Ejudge,
    Convention::Pc2,     Convention::PackagePc2, Convention::Boca};

struct Executable {
  std::string name;  // the program's name, which the usage message shows
  std::string path;
  std::string driver;  // verdict_driver with the same convention
};

Executable ExecutableOf(Convention convention) {
  switch (convention) {
    case Convention::Package:
    case Convention::PackagePc2:
      return {"checker-package", PACKAGE_PATH, PACKAGE_DRIVER_PATH};
    case Convention::Pc2:
      return {"checker-pc2", PC2_PATH, PC2_DRIVER_PATH};
    case Convention::Testlib:
      return {"checker-testlib", TESTLIB_PATH, TESTLIB_DRIVER_PATH};
    case Convention::Cms:
      return {"checker-cms", CMS_PATH, CMS_DRIVER_PATH};
    case Convention::Boca:
      return {"checker-boca", BOCA_PATH, BOCA_DRIVER_PATH};
    case Convention::Ejudge:
      break;
  }
  return {"checker-ejudge", EJUDGE_PATH, EJUDGE_DRIVER_PATH};
}

const std::string kComment = "замечание";
const std::string kUsage = "Тестирующая программа должна вызываться со следующими параметрами:\r\n";

Verdict Partial(int number, const std::string& score, const std::string& comment) {
  return {number, "PC" + score + " Частично верный ответ", comment, kYellow};
}

// What the judge hears of a verdict, by the table of the README.
struct Heard {
  int exitStatus;
  std::string standardOutput;
  std::string standardError;
  std::string feedback;  // a package's judgemessage.txt, PC^2's result file
  // PC^2's CLICS interface: judgement.txt, and judgementdetails.txt (the message on one line).
  std::string judgement = {};
  std::string details = {};
};

// One row of that table: "<why>" in the texts stands for the jury's message after the outcome,
// its lines joined by `separator`.
struct HeardRow {
  Convention convention;
  int number;  // the verdict's result number
  Heard heard;
  std::string separator;
};

const std::string kCmsLine = "\nADMIN_MESSAGE: ";
// PC^2's result file, the result file's name as "@result@"; the message's lines are joined by
// the line end's character reference.
const std::string kXmlLine = "&#10;";
std::string Pc2Result(const std::string& outcome, const std::string& message) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"" + outcome +
         "\" security=\"@result@\">" + message + "</result>\n";
}

const HeardRow kHeard[] = {
    {Convention::Package, 0, {42, "", "", "ok: <why>\n"}, "\n"},
    {Convention::Package, 1, {43, "", "", "wrong answer: <why>\n"}, "\n"},
    {Convention::Package, 2, {43, "", "", "presentation error: <why>\n"}, "\n"},
    {Convention::Package, 5, {1, "", "", "check failed: <why>\n"}, "\n"},
    {Convention::Package, 6, {43, "", "", "partial score 0: <why>\n"}, "\n"},
    {Convention::Package, 7, {43, "", "", "partial score 1: <why>\n"}, "\n"},
    {Convention::Package, 16, {43, "", "", "partial score 10: <why>\n"}, "\n"},
    {Convention::Testlib, 0, {0, "", "ok <why>\n", ""}, " "},
    {Convention::Testlib, 1, {1, "", "wrong answer <why>\n", ""}, " "},
    {Convention::Testlib, 2, {2, "", "wrong output format <why>\n", ""}, " "},
    {Convention::Testlib, 5, {3, "", "FAIL <why>\n", ""}, " "},
    {Convention::Testlib, 6, {7, "", "points 0 <why>\n", ""}, " "},
    {Convention::Testlib, 7, {7, "", "points 1 <why>\n", ""}, " "},
    {Convention::Testlib, 16, {7, "", "points 10 <why>\n", ""}, " "},
    {Convention::Cms,
     0,
     {0, "1.0\n", "translate:success\nADMIN_MESSAGE: ok: <why>\n", ""},
     kCmsLine},
    {Convention::Cms,
     1,
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: wrong answer: <why>\n", ""},
     kCmsLine},
    {Convention::Cms,
     2,
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: presentation error: <why>\n", ""},
     kCmsLine},
    {Convention::Cms, 5, {1, "", "ADMIN_MESSAGE: check failed: <why>\n", ""}, kCmsLine},
    {Convention::Cms,
     6,
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 0: <why>\n", ""},
     kCmsLine},
    {Convention::Cms,
     7,
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 1: <why>\n", ""},
     kCmsLine},
    {Convention::Cms,
     16,
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 10: <why>\n", ""},
     kCmsLine},
    {Convention::Ejudge, 0, {0, "", "ok: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 1, {5, "", "wrong answer: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 2, {4, "", "presentation error: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 5, {6, "", "check failed: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 6, {5, "", "partial score 0: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 7, {5, "", "partial score 1: <why>\n", ""}, "\n"},
    {Convention::Ejudge, 16, {5, "", "partial score 10: <why>\n", ""}, "\n"},
    {Convention::Pc2, 0, {0, "", "", Pc2Result("accepted", "ok: <why>")}, kXmlLine},
    {Convention::Pc2,
     1,
     {0, "", "", Pc2Result("No - Wrong Answer", "wrong answer: <why>")},
     kXmlLine},
    {Convention::Pc2,
     2,
     {0, "", "", Pc2Result("No - Output Format Error", "presentation error: <why>")},
     kXmlLine},
    {Convention::Pc2,
     5,
     {0, "", "", Pc2Result("No - Other - Contact Staff", "check failed: <why>")},
     kXmlLine},
    {Convention::Pc2,
     6,
     {0, "", "", Pc2Result("No - Wrong Answer", "partial score 0: <why>")},
     kXmlLine},
    {Convention::Pc2,
     7,
     {0, "", "", Pc2Result("No - Wrong Answer", "partial score 1: <why>")},
     kXmlLine},
    {Convention::Pc2,
     16,
     {0, "", "", Pc2Result("No - Wrong Answer", "partial score 10: <why>")},
     kXmlLine},
    {Convention::PackagePc2, 0, {42, "", "", "ok: <why>\n", "accepted\n", "ok: <why>\n"}, "\n"},
    {Convention::PackagePc2,
     1,
     {43, "", "", "wrong answer: <why>\n", "No - Wrong Answer\n", "wrong answer: <why>\n"},
     "\n"},
    {Convention::PackagePc2,
     2,
     {43, "", "", "presentation error: <why>\n", "No - Output Format Error\n",
      "presentation error: <why>\n"},
     "\n"},
    {Convention::PackagePc2,
     5,
     {43, "", "", "check failed: <why>\n", "No - Other - Contact Staff\n", "check failed: <why>\n"},
     "\n"},
    {Convention::PackagePc2,
     6,
     {43, "", "", "partial score 0: <why>\n", "No - Wrong Answer\n", "partial score 0: <why>\n"},
     "\n"},
    {Convention::PackagePc2,
     7,
     {43, "", "", "partial score 1: <why>\n", "No - Wrong Answer\n", "partial score 1: <why>\n"},
     "\n"},
    {Convention::PackagePc2,
     16,
     {43, "", "", "partial score 10: <why>\n", "No - Wrong Answer\n", "partial score 10: <why>\n"},
     "\n"},
    // BOCA's standard output is the message's last line as BOCA shows it (BocaOutput).
    {Convention::Boca, 0, {4, "ok: <why>", "", ""}, " "},
    {Convention::Boca, 1, {6, "wrong answer: <why>", "", ""}, " "},
    {Convention::Boca, 2, {5, "presentation error: <why>", "", ""}, " "},
    {Convention::Boca, 5, {1, "check failed: <why>", "", ""}, " "},
    {Convention::Boca, 6, {6, "partial score 0: <why>", "", ""}, " "},
    {Convention::Boca, 7, {6, "partial score 1: <why>", "", ""}, " "},
    {Convention::Boca, 16, {6, "partial score 10: <why>", "", ""}, " "},
};

// `text` with "<why>" made `why`, its '\n' made `separator`; in PC^2's XML (the separator a
// character reference) with & < > " as entities.
std::string Filled(std::string text, const std::string& why, const std::string& separator) {
  const std::size_t at = text.find("<why>");
  if (at == std::string::npos) return text;
  // No reason: the outcome alone, without ": ".
  if (why.empty() && at >= 2 && text.compare(at - 2, 2, ": ") == 0) return text.erase(at - 2, 7);
  const bool xml = separator == kXmlLine;
  std::string joined;
  for (char c : why) {
    if (c == '\n') {
      joined += separator;
    } else if (xml && c == '&') {
      joined += "&amp;";
    } else if (xml && c == '<') {
      joined += "&lt;";
    } else if (xml && c == '>') {
      joined += "&gt;";
    } else if (xml && c == '"') {
      joined += "&quot;";
    } else {
      joined += c;
    }
  }
  return text.replace(at, 5, joined);
}

// The bytes BOCA shows of a line: & < > " ' ` as HTML entities, then every backslash doubled.
std::size_t BocaEscapedLength(const std::string& line) {
  std::size_t length = 0;
  for (char c : line) {
    switch (c) {
      case '"':
        length += 6;  // &quot;
        break;
      case '&':
      case '\'':
      case '`':
        length += 5;  // &amp; &#39; &#96;
        break;
      case '<':
      case '>':
        length += 4;  // &lt; &gt;
        break;
      case '\\':
        length += 2;
        break;
      default:
        length += 1;
    }
  }
  return length;
}

// What checker-boca writes for the message `text` ("<why>" its reason): the message on one line,
// which BOCA shows cut to 200 bytes after its escaping and its longest prefix, "(Presentation
// error)"; cut where it would not survive whole, never inside a character, with "..." after it.
// The whole message comes first, a line each, where that line is cut and for a failure.
std::string BocaOutput(const std::string& text, const std::string& why, bool failure) {
  const std::size_t shown = 200 - std::string("(Presentation error)").size();
  std::string line = Filled(text, why, " ");
  const bool whole = BocaEscapedLength(line) <= shown;
  std::string output = !whole || failure ? Filled(text, why, "\n") + "\n" : "";
  if (!whole) {
    std::size_t kept = 0;
    for (std::size_t end = 1; end <= line.size(); ++end) {
      const bool boundary = end == line.size() || (line[end] & 0xC0) != 0x80;
      if (!boundary) continue;
      if (BocaEscapedLength(line.substr(0, end)) > shown - 3) break;
      kept = end;
    }
    line.replace(kept, std::string::npos, "...");
  }
  return output + line + "\n";
}

// `why` is the jury's message after the outcome, its lines separated by '\n' (never empty: the
// texts are compared only where there is one).
Heard Expected(Convention convention, const Verdict& verdict, const std::string& why) {
  for (const HeardRow& row : kHeard) {
    if (row.convention != convention || row.number != verdict.number) continue;
    const Heard& h = row.heard;
    if (convention == Convention::Boca) {
      return {h.exitStatus, BocaOutput(h.standardOutput, why, verdict.number == 5), "", ""};
    }
    return {h.exitStatus,
            h.standardOutput,
            Filled(h.standardError, why, row.separator),
            Filled(h.feedback, why, row.separator),
            h.judgement,
            Filled(h.details, why, " ")};
  }
  ADD_FAILURE() << "no row for the result number " << verdict.number;
  return {};
}

std::string FeedbackDirectory(const Case& c) {
  return c.directory.File("feedback");
}

// PC^2's result file, in the feedback directory, which a run without privileges may write to.
std::string ResultFile(const Case& c) {
  return FeedbackDirectory(c) + "/result.xml";
}

// The options of a run of the convention's program on the case, called as its judge calls it:
// the files in the judge's order, the output on standard input for a package, with flags the
// checker ignores after the feedback directory.
RunOptions JudgeCall(Convention convention, const Case& c, const std::string& program) {
  RunOptions options;
  options.program = program;
  options.environment = c.environment;
  const std::string name = ExecutableOf(convention).name;
  switch (convention) {
    case Convention::Package:
    case Convention::PackagePc2:
      mkdir(FeedbackDirectory(c).c_str(), 0755);
      options.argv = {name, c.input, c.answer, FeedbackDirectory(c), "flagA", "flagB"};
      if (convention == Convention::PackagePc2) options.argv.emplace_back("--pc2");
      options.inputFile = c.output;
      break;
    case Convention::Pc2:
      mkdir(FeedbackDirectory(c).c_str(), 0755);
      options.argv = {name, c.input, c.output, c.answer, ResultFile(c), "-pc2"};
      break;
    case Convention::Testlib:
    case Convention::Ejudge:
      options.argv = {name, c.input, c.output, c.answer};
      break;
    case Convention::Cms:
      options.argv = {name, c.input, c.answer, c.output};
      break;
    case Convention::Boca:
      options.argv = {name, c.output, c.answer, c.input};
      break;
  }
  return options;
}

// Asserts what the judge hears, that nothing reached the terminal and, for a package, the judge
// message in the feedback directory and no message to the team.
void ExpectHeard(Convention convention, const Case& c, const RunResult& run, const Verdict& verdict,
                 const std::string& why) {
  const Heard heard = Expected(convention, verdict, why);
  EXPECT_EQ(run.exitStatus, heard.exitStatus);
  EXPECT_EQ(run.standardOutput, heard.standardOutput);
  EXPECT_EQ(run.standardError, heard.standardError);
  EXPECT_EQ(run.terminal, "");
  const std::string feedback = FeedbackDirectory(c) + "/";
  if (convention == Convention::Package || convention == Convention::PackagePc2) {
    EXPECT_EQ(ReadFileBytes(feedback + "judgemessage.txt"), heard.feedback);
    EXPECT_FALSE(FileExists(feedback + "teammessage.txt"));
  }
  if (convention == Convention::PackagePc2) {
    EXPECT_EQ(ReadFileBytes(feedback + "judgement.txt"), heard.judgement);
    EXPECT_EQ(ReadFileBytes(feedback + "judgementdetails.txt"), heard.details);
  }
  if (convention == Convention::Pc2) {
    std::string result = heard.feedback;
    result.replace(result.find("@result@"), 8, ResultFile(c));
    EXPECT_EQ(ReadFileBytes(ResultFile(c)), result);
  }
}

// One table of outputs and answers: checker's verdict, and what each judge makes of it.
struct SameRow {
  std::string output;  // UTF-8, stored in code page 866
  std::string answer;
  Verdict expected;  // "<answer>" in the comment stands for the answer file's name
  std::string why;   // the jury's message after the outcome; "<answer>" as in the comment
};

// A judged file's text in a test's name: CR and LF escaped, other control characters by their
// codes in angle brackets, a long text by its length.
std::string Shown(const std::string& text) {
  if (text.size() > 40) return std::to_string(text.size()) + " bytes";
  std::string shown;
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) {
      shown += c;
    } else {
      shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : "<" + std::to_string(code) + ">";
    }
  }
  return "'" + shown + "'";
}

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
  for (Convention convention : kConventions) {
    SCOPED_TRACE(ExecutableOf(convention).name);
    const RunOptions call = JudgeCall(convention, c, ExecutableOf(convention).path);
    ExpectHeard(convention, c, RunProgram(call), verdict, why);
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
// refuses that the rule leaves (U+00A0 to U+00BF) on its own.
struct QuotedRow {
  std::string output;  // raw bytes
  std::string answer;
  int number;               // the verdict's result number
  std::string why;          // the jury's message after the outcome
  std::string cmsWhy = {};  // CMS's, where it differs
  std::string pc2Why = {};  // in PC^2's XML result, where it differs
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
  for (Convention convention : kConventions) {
    SCOPED_TRACE(ExecutableOf(convention).name);
    const std::string& why = convention == Convention::Cms && !row.cmsWhy.empty()   ? row.cmsWhy
                             : convention == Convention::Pc2 && !row.pc2Why.empty() ? row.pc2Why
                                                                                    : row.why;
    const RunOptions call = JudgeCall(convention, c, ExecutableOf(convention).path);
    ExpectHeard(convention, c, RunProgram(call), verdict, why);
  }
}

const std::string kNotBelow1 =
    ";\ndifference 1 is not below the tolerance 0.000999999999999999999958";
// The message of an output line that is no number, against the answer 1.
std::string NoNumber(const std::string& quoted) {
  return "expected 1, found no number: " + quoted + ", read as 0" + kNotBelow1;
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
                  NoNumber("'\\u009B\\u202E\\u2028\\u061C\\u2066\xC2\xAB'"),
                  NoNumber("'\\u009B\\u202E\\u2028\\u061C\\u2066\\u00AB'")},
        // The bidirectional marks' edge: U+200F escaped, U+2010 as it is.
        QuotedRow{"\xE2\x80\x8F\xE2\x80\x90", "1", 1, NoNumber("'\\u200F\xE2\x80\x90'")},
        // U+FFFF, which XML cannot hold: escaped on every channel, PC^2's result included.
        QuotedRow{"\xEF\xBF\xBF", "1", 1, NoNumber("'\\uFFFF'")},
        // The phrase expected, and an empty output or an empty line found.
        QuotedRow{"", ToCodePage866(kPhrase), 1,
                  "expected the phrase '" + kPhrase + "', found nothing (the file is empty)"},
        QuotedRow{"\n", ToCodePage866(kPhrase), 1,
                  "expected the phrase '" + kPhrase + "', found an empty line"},
        // CMS's edge: U+0080 by the quoting rule, U+00A0 and U+00BF by CMS's, U+00C0 as it is.
        QuotedRow{"\xC2\x80\xC2\xA0\xC2\xBF\xC3\x80", "1", 1,
                  NoNumber("'\\u0080\xC2\xA0\xC2\xBF\xC3\x80'"),
                  NoNumber("'\\u0080\\u00A0\\u00BF\xC3\x80'")},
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
  for (Convention convention : kConventions) {
    SCOPED_TRACE(ExecutableOf(convention).name);
    Case missing;
    missing.Output("0.5");
    ExpectHeard(convention, missing,
                RunProgram(JudgeCall(convention, missing, ExecutableOf(convention).path)),
                WrongAnswer("неверный ответ"),
                "expected no number (the file does not exist), read as 0, found 0.5;\n"
                "difference 0.5 is not below the tolerance 0.000999999999999999999958");

    Case closed;
    closed.Output("0.5").Answer("0.5");
    chmod(closed.answer.c_str(), 0);
    RunOptions options = JudgeCall(convention, closed, ExecutableOf(convention).path);
    options.unprivileged = true;  // root would read it all the same
    chmod(FeedbackDirectory(closed).c_str(), 0777);
    const Verdict failure = Failure("Ошибка открытия файла " + closed.answer);
    const std::string why =
        "cannot open the answer file '" + closed.answer + "': Permission denied";
    ExpectHeard(convention, closed, RunProgram(options), failure, why);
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
  for (Convention convention : kConventions) {
    SCOPED_TRACE(ExecutableOf(convention).name);
    const RunOptions call = JudgeCall(convention, c, ExecutableOf(convention).driver);
    ExpectHeard(convention, c, RunProgram(call), GetParam().expected, GetParam().why);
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
struct CommandRow {
  Convention convention;
  // After the program's name: "in", "out", "ans" name the judged files, "report", "info",
  // "tgzdir", "workdir" and "feedback" others in the case's directory; other words stay as they
  // are.
  std::vector<std::vector<std::string>> accepted;
  std::vector<std::vector<std::string>> refused;
  std::string parameters;
};

void PrintTo(const CommandRow& row, std::ostream* os) {
  *os << ExecutableOf(row.convention).name;
}

class CommandLines : public testing::TestWithParam<CommandRow> {};

TEST_P(CommandLines, AcceptedOrTheUsageFailure) {
  const CommandRow& row = GetParam();
  const Executable executable = ExecutableOf(row.convention);
  Case c;
  c.Output("12.5").Answer("12.5");
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  RunOptions options;
  options.program = executable.path;
  options.inputFile = c.output;  // a package's output
  auto run = [&](const std::vector<std::string>& arguments) {
    options.argv = {executable.name};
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
    EXPECT_EQ(result.exitStatus, Expected(row.convention, Accepted(), "").exitStatus);
    // BOCA's standard output is the message itself.
    if (row.convention != Convention::Boca) {
      EXPECT_EQ(result.standardOutput, Expected(row.convention, Accepted(), "").standardOutput);
    }
  }
  // A package has no feedback directory to write to, nor PC^2's validator a result file: the
  // message goes to standard error, and PC^2 hears exit status 1.
  const Verdict failure = Failure(kUsage + executable.name + row.parameters);
  const std::string why = "usage: " + executable.name + row.parameters;
  Heard usage = Expected(row.convention, failure, why);
  if (row.convention == Convention::Package) usage.standardError = usage.feedback;
  if (row.convention == Convention::Pc2) usage = {1, "", "check failed: " + why + "\n", ""};
  for (const std::vector<std::string>& arguments : row.refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const RunResult result = run(arguments);
    EXPECT_EQ(result.exitStatus, usage.exitStatus);
    EXPECT_EQ(result.standardOutput, usage.standardOutput);
    EXPECT_EQ(result.standardError, usage.standardError);
    EXPECT_EQ(result.terminal, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachJudge, CommandLines,
    testing::Values(
        CommandRow{Convention::Package,
                   {{"in", "ans", "feedback"}, {"in", "ans", "feedback/", "-flag", "in"}},
                   {{}, {"in"}, {"in", "ans"}},
                   " <input> <answer> <feedback dir> [flags...] < output"},
        CommandRow{Convention::Testlib,
                   {{"in", "out", "ans"},
                    {"--testset", "T", "--group", "G", "in", "out", "ans"},
                    {"--group", "G", "in", "out", "ans", "report"},
                    {"in", "out", "ans", "report", "-appes"},
                    {"in", "out", "ans", "report", "-APPES"},
                    {"in", "--testset", "T", "out", "ans", "--group", ""},
                    {"in", "out", "ans", "--testset", "--group"}},
                   {{},
                    {"in", "out"},
                    {"in", "out", "ans", "report", "-xml"},
                    {"in", "out", "ans", "report", "-Appes"},
                    {"in", "out", "ans", "report", "-appes", "extra"},
                    {"--testset", "in", "out", "ans"},
                    {"in", "out", "ans", "--testset", ""},
                    {"in", "out", "ans", "--group"}},
                   " [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]"},
        CommandRow{Convention::Cms,
                   {{"in", "ans", "out"}, {"in", "ans", "out", "batch"}},
                   {{"in", "ans"}, {"in", "ans", "out", "outputonly", "extra"}},
                   " <input> <correct output> <contestant output> [batch | outputonly]"},
        CommandRow{Convention::Ejudge,
                   {{"in", "out", "ans"},
                    {"in", "out", "ans", "info"},
                    {"in", "out", "ans", "tgzdir", "workdir"},
                    {"in", "out", "ans", "info", "tgzdir", "workdir"}},
                   {{"in", "out"}, {"in", "out", "ans", "info", "tgzdir", "workdir", "extra"}},
                   " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] (the problem needs "
                   "use_corr = 1)"},
        CommandRow{Convention::Pc2,
                   {{"in", "out", "ans", "report"},
                    {"in", "out", "ans", "report", "-pc2"},
                    {"in", "out", "ans", "report", "-appes", "--pc2"}},
                   {{}, {"in", "out", "ans"}},
                   " <input> <output> <answer> <result file> [-pc2|-appes] "
                   "[--reject-ini=<reject.ini>]"},
        CommandRow{Convention::Boca,
                   {{"out", "ans", "in"}},
                   {{}, {"out", "ans"}, {"out", "ans", "in", "extra"}},
                   " <team output> <correct output> <input>"}));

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
  RunOptions options = JudgeCall(Convention::Testlib, c, TESTLIB_DRIVER_PATH);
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
    RunOptions options = JudgeCall(Convention::Testlib, c, TESTLIB_PATH);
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
  RunOptions options = JudgeCall(Convention::Testlib, c, TESTLIB_PATH);
  options.argv.push_back(c.result);
  options.descriptorLimit = 5;  // 0, 1, 2, the input and the output
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.standardError, "FAIL cannot open the answer file '" + c.answer +
                                   "': Too many open files\nFAIL cannot write the report file '" +
                                   c.result + "': Too many open files\n");
  EXPECT_FALSE(FileExists(c.result));
}

// CMS refuses messages with control characters, or U+007F to U+00BF: the quoting rule escapes
// the controls, CMS's own rule the rest as \u00NN.
TEST(CmsMessage, EscapesWhatCmsRefuses) {
  Case c;
  c.Output("").Answer("");
  c.Environment("DRIVER_RESULT=1");
  c.Environment("DRIVER_COMMENT=" + ToCodePage866("a\tb\x7f\x01°·¤ ¤\r\nЁz"));
  const RunResult run = RunProgram(JudgeCall(Convention::Cms, c, CMS_DRIVER_PATH));
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError,
            "translate:wrong\nADMIN_MESSAGE: wrong answer: "
            "a\\tb\\x7F\\x01\\u00B0\\u00B7\\u00A4 \\u00A4 Ёz\n");
}

// ejudge with use_tgz but without use_corr passes the test's directory where the correct answer
// belongs: a failure of the check that names use_corr, never a verdict against an empty answer.
TEST(EjudgeAnswer, ADirectoryInItsPlaceIsAFailure) {
  Case c;
  c.Output("0").Answer("0");
  const std::string tgz = c.directory.File("тесты");  // named as written, in UTF-8
  mkdir(tgz.c_str(), 0755);
  const std::string workdir = c.directory.File("workdir");
  const std::string why =
      "the problem needs use_corr = 1: the correct answer is the directory '" + tgz + "'\n";
  // checker-ejudge, and checker-testlib started by ejudge, with ejudge's arguments after it.
  struct Row {
    std::string program;
    std::vector<std::string> argv;
    std::string environment;
    int exitStatus;
    std::string outcome;
  };
  for (const Row& row :
       {Row{EJUDGE_PATH, {"checker-ejudge", c.input, c.output, tgz}, "", 6, "check failed: "},
        Row{EJUDGE_PATH,
            {"checker-ejudge", c.input, c.output, tgz, workdir},
            "",
            6,
            "check failed: "},
        Row{TESTLIB_PATH, {"checker-testlib", c.input, c.output, tgz}, "EJUDGE=1", 3, "FAIL "},
        Row{TESTLIB_PATH,
            {"checker-testlib", c.input, c.output, tgz, "info", tgz, workdir},
            "EJUDGE=1",
            3,
            "FAIL "}}) {
    SCOPED_TRACE(testing::PrintToString(row.argv));
    RunOptions options;
    options.program = row.program;
    options.argv = row.argv;
    options.environment = c.environment;
    if (!row.environment.empty()) options.environment.push_back(row.environment);
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, row.outcome + why);
  }
}

// The usage line names the program as it was started, its directory kept: up to 255 bytes
// whole, a longer name by its first 255 and "...".
TEST(Usage, NamesTheProgramWithItsDirectory) {
  const std::string long255 = "/judge/" + std::string(248, 'p');
  const std::pair<std::string, std::string> rows[] = {
      {"/judge/bin/checker-ejudge", "/judge/bin/checker-ejudge"},
      {"/judge/" + std::string(54, 'p'), "/judge/" + std::string(54, 'p')},  // 61 bytes
      {long255, long255},
      {long255 + "q", long255 + "..."},
      {long255 + std::string(100, 'q'), long255 + "..."}};
  for (const auto& [program, shown] : rows) {
    SCOPED_TRACE(program.size());
    RunOptions options;
    options.program = EJUDGE_PATH;
    options.argv = {program};
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 6);
    EXPECT_EQ(run.standardError, "check failed: usage: " + shown +
                                     " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] "
                                     "(the problem needs use_corr = 1)\n");
  }
}

// The output's own faults name it: a missing file by its name, standard input that cannot be
// read (a directory) by what it is, with the system's reason.
TEST(OutputFaults, NameTheOutput) {
  for (Convention convention : kConventions) {
    SCOPED_TRACE(ExecutableOf(convention).name);
    Case c;
    c.Answer("1");
    RunOptions options = JudgeCall(convention, c, ExecutableOf(convention).path);
    const bool package = convention == Convention::Package || convention == Convention::PackagePc2;
    if (package) options.inputFile = c.directory.Path();
    const RunResult run = RunProgram(options);
    if (package) {
      ExpectHeard(convention, c, run, Verdict{5, "", "", 0},
                  "cannot read the output '<standard input>': Is a directory");
    } else {
      ExpectHeard(convention, c, run, Verdict{2, "", "", 0},
                  "the output file '" + c.output + "' does not exist");
    }
  }
}

// The result file of checker names a missing output by its bytes as given, a Cyrillic name's
// from 0x80 up among them: only a control byte becomes '?'.
TEST(NativeResultFile, KeepsTheMissingOutputsNameBytes) {
  Case c;
  c.Answer("1");
  const std::string name = c.directory.File("вывод\x01.txt");
  c.output = name;
  std::string bytes;
  const RunResult run = c.WithResultFile(&bytes);
  EXPECT_EQ(run.exitStatus, 0);
  std::string expected = ResultFileBytes(PresentationError("Отсутствует файл @"));
  expected.replace(expected.find('@'), 1, c.directory.File("вывод?.txt"));
  EXPECT_EQ(bytes, expected);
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
    RunOptions options = JudgeCall(Convention::Testlib, c, TESTLIB_PATH);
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

// ejudge's scoring checker: the score on standard output, the maximum ejudge gives for an accepted
// answer, 0 for a rejection, nothing for a failure of the check. The maximum is printed exactly
// when it is one ejudge writes ("%d" of 0 to 2147483647); for anything else, or none, an accepted
// answer prints nothing and ejudge scores it with the maximum itself. EJUDGE_SCORING_CHECKER
// empty is no scoring checker.
struct ScoreRow {
  std::vector<std::string> environment;
  std::string output;
  int exitStatus;
  std::string score;
};

void PrintTo(const ScoreRow& row, std::ostream* os) {
  *os << testing::PrintToString(row.environment) << ", output " << Shown(row.output);
}

class EjudgeScore : public testing::TestWithParam<ScoreRow> {};

TEST_P(EjudgeScore, OnStandardOutput) {
  Case c;
  c.Output(GetParam().output).Answer("12.5");
  RunOptions options = JudgeCall(Convention::Ejudge, c, EJUDGE_PATH);
  for (const std::string& entry : GetParam().environment) options.environment.push_back(entry);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
  EXPECT_EQ(run.standardOutput, GetParam().score);
  EXPECT_NE(run.standardError, "");
}

const std::vector<std::string> kScoring = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=7"};

// An accepted answer under the maximum `maximum`.
ScoreRow Maximum(const std::string& maximum, const std::string& score) {
  return {{"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=" + maximum}, "12.5", 0, score};
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, EjudgeScore,
    testing::Values(ScoreRow{kScoring, "12.5", 0, "7\n"}, ScoreRow{kScoring, "12.6", 5, "0\n"},
                    ScoreRow{kScoring, "12.5\nx", 4, "0\n"},
                    ScoreRow{kScoring, std::string(256, '1'), 4, "0\n"},
                    ScoreRow{{"EJUDGE_SCORING_CHECKER=1"}, "12.5", 0, ""},
                    ScoreRow{{"EJUDGE_MAX_SCORE=7"}, "12.5", 0, ""},
                    ScoreRow{{"EJUDGE_SCORING_CHECKER=", "EJUDGE_MAX_SCORE=7"}, "12.5", 0, ""},
                    ScoreRow{
                        {"EJUDGE_SCORING_CHECKER=yes", "EJUDGE_MAX_SCORE=7"}, "12.5", 0, "7\n"}));

// The maximum as ejudge writes it, every one printed; anything else not.
INSTANTIATE_TEST_SUITE_P(
    Maximums, EjudgeScore,
    testing::Values(Maximum("0", "0\n"), Maximum("100", "100\n"),
                    Maximum("999999999", "999999999\n"), Maximum("1000000000", "1000000000\n"),
                    Maximum("2000000000", "2000000000\n"), Maximum("2147483647", "2147483647\n"),
                    Maximum("2147483648", ""), Maximum("9999999999", ""),
                    Maximum("10000000000", ""), Maximum("", ""), Maximum("7x", ""),
                    Maximum("+7", ""), Maximum("-7", ""), Maximum(" 7", ""), Maximum("7 ", ""),
                    Maximum("07", ""), Maximum("00", "")));

TEST(EjudgeScore, NoneForAFailureOfTheCheck) {
  Case c;
  c.Output("12.5").Answer(std::string(256, '1'));
  RunOptions options = JudgeCall(Convention::Ejudge, c, EJUDGE_PATH);
  for (const std::string& entry : kScoring) options.environment.push_back(entry);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 6);
  EXPECT_EQ(run.standardOutput, "");
}

// The feedback directory of a package, named with or without a closing '/': a missing one, or
// one the checker may not write to, is a judge error.
TEST(FeedbackDirectory, JudgeMessageWithOrWithoutClosingSlash) {
  Case c;
  c.Output("12.6").Answer("12.5");
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  for (const std::string& directory : {FeedbackDirectory(c), FeedbackDirectory(c) + "/"}) {
    SCOPED_TRACE(directory);
    RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
    options.argv[3] = directory;
    std::remove((FeedbackDirectory(c) + "/judgemessage.txt").c_str());
    ExpectHeard(Convention::Package, c, RunProgram(options), WrongAnswer("неверный ответ"),
                "expected 12.5, found 12.6;\ndifference 0.100000000000000000347 is not below the "
                "tolerance 0.000999999999999999999958");
  }
}

TEST(FeedbackDirectory, MissingOrReadOnlyIsAJudgeError) {
  Case c;
  c.Output("12.5").Answer("12.5");
  const std::string readOnly = c.directory.File("read-only");
  mkdir(readOnly.c_str(), 0555);
  const std::string missing = c.directory.File("missing");
  // Named with a closing '/', the directory is joined to the file's name by that '/' alone; an
  // empty name names no directory, and no file is tried.
  const std::pair<std::string, std::string> rows[] = {
      {missing, "'" + missing + "/judgemessage.txt': No such file or directory"},
      {readOnly, "'" + readOnly + "/judgemessage.txt': Permission denied"},
      {missing + "/", "'" + missing + "/judgemessage.txt': No such file or directory"},
      {"", "'': the feedback directory's name is empty"},
      {std::string(9000, 'd'), "'" + std::string(255, 'd') + "'...: the path is too long"}};
  for (const auto& [directory, named] : rows) {
    SCOPED_TRACE(directory);
    RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
    options.argv[3] = directory;
    options.unprivileged = true;  // root would write there all the same
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError,
              "ok: expected 12.5, found 12.5, difference 0\n"
              "check failed: cannot write the report file " +
                  named + "\n");
    EXPECT_FALSE(FileExists(directory + "/judgemessage.txt"));
  }
  EXPECT_FALSE(FileExists("judgemessage.txt"));
}

// A package's output on standard input, from a file and from a pipe fed in pieces: the line
// limit, the byte 26 and the blank tail behind an accepted answer across many reads.
struct InputRow {
  std::vector<std::string> pieces;
  std::string answer;
  Verdict expected;
  std::string why;
};

void PrintTo(const InputRow& row, std::ostream* os) {
  *os << "pieces";
  for (const std::string& piece : row.pieces) *os << " " << Shown(piece);
  *os << ", answer " << Shown(row.answer);
}

class StandardInput : public testing::TestWithParam<InputRow> {};

TEST_P(StandardInput, FromAFileAndFromAPipe) {
  const InputRow& row = GetParam();
  Case c;
  std::string output;
  for (const std::string& piece : row.pieces) output += piece;
  c.Output(output).Answer(row.answer);
  RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
  {
    SCOPED_TRACE("from a file");
    ExpectHeard(Convention::Package, c, RunProgram(options), row.expected, row.why);
  }
  SCOPED_TRACE("through a pipe");
  options.inputFile.clear();
  options.inputPieces = row.pieces;
  ExpectHeard(Convention::Package, c, RunProgram(options), row.expected, row.why);
}

const std::string kBlanks(100000, ' ');
const std::string kLines(100000, '\n');

INSTANTIATE_TEST_SUITE_P(
    Pieces, StandardInput,
    testing::Values(
        InputRow{{},
                 "0",
                 Accepted(),
                 "expected 0, found no number (the file is empty), read as 0, "
                 "difference 0"},
        InputRow{{},
                 "1",
                 WrongAnswer("неверный ответ"),
                 "expected 1, found no number (the file is empty), read as 0;\ndifference 1 is not "
                 "below the tolerance 0.000999999999999999999958"},
        InputRow{{"1", "2.", "5\r", "\n"},
                 "12.5",
                 Accepted(),
                 "expected 12.5, found 12.5, difference 0"},
        InputRow{{"12.5\n", kBlanks, "\t\r\n", kLines, kBlanks},
                 "12.5",
                 Accepted(),
                 "expected 12.5, found 12.5, difference 0"},
        InputRow{{"12.5\n", kBlanks, kLines, "x"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 100002, column 1"},
        InputRow{{"12.5\n", kBlanks, "x"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 2, column 100001"},
        // From a file the CR ends the first 64 KiB and its LF begins the next: one line end.
        InputRow{{"12.5\n", std::string(65530, ' '), "\r", "\n\r", "\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        // A CR that ends a 16-byte step, its LF the first byte after it: near the lookahead, and
        // at the last step of a full buffer (the CR at 65519, the LF at 65520).
        InputRow{{std::string(11, ' ') + "12.5\r\n", "\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 3, column 1"},
        InputRow{{std::string(11, ' ') + "12.5\r\n", "\n", std::string(13, ' ') + "\r\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        InputRow{{"12.5\n", std::string(65514, ' '), "\r\n\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        InputRow{{"12.5\n", std::string(65514, ' '), "\r\n", std::string(70000, ' '), "\tx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 3, column 70002"},
        InputRow{
            {"12.5\n\x1a", "x"}, "12.5", Accepted(), "expected 12.5, found 12.5, difference 0"},
        InputRow{{std::string(200, '0'), std::string(55, '0'), "\n"},
                 "0",
                 Accepted(),
                 "expected 0, found " + std::string(60, '0') + "..., difference 0"},
        InputRow{{std::string(200, '0'), std::string(56, '0')},
                 "0",
                 PresentationError("Слишком длинная строка во входном файле"),
                 "line 1 of the output is longer than 255 characters"}));

// The place of more output against the byte model, through the real program: random tails of
// blanks and line ends after an accepted "12.5", from a file and through a pipe in random pieces.
TEST(MoreOutputPlace, MatchesTheByteModelFromAFileAndThroughAPipe) {
  RandomTails tails(31122026);
  for (int round = 0; round < 300; ++round) {
    const std::string output = "12.5\n" + tails.Next();
    checker::LinePlace place;
    ModelPass(output, 0, output.size() - 1, &place);
    const std::string why = "more output after the accepted answer: 'x' on line " +
                            std::to_string(place.lineEnds + 1) + ", column " +
                            std::to_string(place.column + 1);
    Case c;
    c.Output(output).Answer("12.5");
    RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
    const bool throughAPipe = round % 3 == 2;
    if (throughAPipe) {
      options.inputFile.clear();
      options.inputPieces.emplace();
      // Each piece is written after a pause of its own: three cuts at most.
      std::size_t done = 0;
      for (int cut = 0; cut < 3 && done < output.size(); ++cut) {
        const std::size_t piece = tails.PieceAt(output, done);
        options.inputPieces->push_back(output.substr(done, piece));
        done += piece;
      }
      if (done < output.size()) options.inputPieces->push_back(output.substr(done));
    }
    SCOPED_TRACE(Shown(output.substr(0, 40)) + ", " + std::to_string(output.size()) + " bytes" +
                 (throughAPipe ? ", through a pipe" : ", from a file"));
    ExpectHeard(Convention::Package, c, RunProgram(options),
                PresentationError("Лишняя информация в выходном файле", kCyan), why);
    if (testing::Test::HasFailure()) return;
  }
}

// The place of more output from a regular file, whose buffers are let go uncounted and read again
// once the "x" turns up: the "x" within 2 bytes of an edge of the 64 KiB buffer (the lookahead
// the last byte of one buffer or the first of the next), CR LF pairs cut by the buffer's and the
// second reading's 16 KiB edges, and reading from the file's start or past bytes a caller took.
TEST(MoreOutputPlace, MatchesTheByteModelWhenAFileIsReadAgain) {
  RandomTails tails(20270103);
  for (int round = 0; round < 60; ++round) {
    const std::size_t skipped = round % 2 == 0 ? 0 : tails.Below(9) + 1;
    std::string before;  // what a caller took, line ends among it
    while (before.size() < skipped) before += "7\r\n"[before.size() % 3];
    const std::size_t edges[] = {65536, 131072, 196608};
    const std::size_t at = edges[tails.Below(std::size(edges))] - 2 + tails.Below(5);
    const std::string alphabet = tails.Below(2) == 0 ? "\r\n" : " \t\r\n";
    std::string output = "12.5\n";
    while (output.size() < at) output += alphabet[tails.Below(alphabet.size())];
    output += "x";
    for (const std::size_t edge : {std::size_t{16384}, std::size_t{65536}, at - 1, at}) {
      if (edge >= 7 && edge < at && tails.Below(2) == 0) output.replace(edge - 1, 2, "\r\n");
    }
    checker::LinePlace place;
    ModelPass(output, 0, output.size() - 1, &place);
    const std::string why = "more output after the accepted answer: 'x' on line " +
                            std::to_string(place.lineEnds + 1) + ", column " +
                            std::to_string(place.column + 1);
    Case c;
    c.Output(before + output).Answer("12.5");
    RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
    options.inputOffset = static_cast<off_t>(skipped);
    SCOPED_TRACE(std::to_string(output.size()) + " bytes after " + std::to_string(skipped) +
                 ", ending " + Shown(output.substr(output.size() - 6)));
    ExpectHeard(Convention::Package, c, RunProgram(options),
                PresentationError("Лишняя информация в выходном файле", kCyan), why);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace

namespace {

// PC^2's judgement names in both interfaces: checker-pc2's result file and checker-package
// --reject-ini's judgement.txt, for a contest's reject.ini as PC^2's server reads it (one byte a
// character, lines trimmed, '#' lines skipped, the first name of an acronym, OFE before IOF before
// PE) and for settings that cannot give names, where the PC2 interface returns the run unjudged
// (no security) and the CLICS interface names PC^2's default contact staff.
struct Pc2Row {
  std::string label;
  std::string rejectIni;              // the file's bytes; "<none>": no such file
  std::vector<std::string> settings;  // "<ini>" names the file
  int number;  // the verdict: 1 wrong answer (output 2, answer 1), 2 presentation error, 5 failure
  std::string outcome;       // the result's outcome; empty: the run returned unjudged
  std::string judgement;     // judgement.txt
  std::string message = {};  // the jury's message, where the row shows it
};

void PrintTo(const Pc2Row& row, std::ostream* os) {
  *os << row.label;
}

class Pc2Names : public testing::TestWithParam<Pc2Row> {};

TEST_P(Pc2Names, InBothInterfaces) {
  const Pc2Row& row = GetParam();
  Case c;
  const char* outputs[] = {"", "2", "12.5\nx", "", "", "12.5"};
  c.Output(outputs[row.number]).Answer(row.number == 5 ? std::string(300, '1') : "1");
  if (row.number == 2) c.Answer("12.5");
  const std::string ini = c.directory.File("reject.ini");
  if (row.rejectIni != "<none>") std::ofstream(ini, std::ios::binary) << row.rejectIni;
  auto named = [&](std::string text) {
    for (const auto& [mark, name] : {std::pair{"<ini>", ini}, std::pair{"<answer>", c.answer}}) {
      if (const auto at = text.find(mark); at != std::string::npos) {
        text.replace(at, std::strlen(mark), name);
      }
    }
    return text;
  };
  std::vector<std::string> settings(row.settings.size());
  std::transform(row.settings.begin(), row.settings.end(), settings.begin(), named);
  const std::string message = named(row.message);
  {
    SCOPED_TRACE("checker-pc2");
    RunOptions options = JudgeCall(Convention::Pc2, c, PC2_PATH);
    options.argv.pop_back();  // PC^2's command line with the settings alone, no -pc2
    options.argv.insert(options.argv.end(), settings.begin(), settings.end());
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string result = ReadFileBytes(ResultFile(c));
    const std::string tag = row.outcome.empty() ? "<result outcome=\"check failed\">"
                                                : "<result outcome=\"" + row.outcome +
                                                      "\" security=\"" + ResultFile(c) + "\">";
    EXPECT_NE(result.find("\n" + tag), std::string::npos) << result;
    if (!message.empty()) {
      EXPECT_NE(result.find(">" + Filled("<why>", message, kXmlLine) + "</result>"),
                std::string::npos)
          << result;
    }
  }
  {
    SCOPED_TRACE("checker-package");
    RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
    options.argv.insert(options.argv.end(), settings.begin(), settings.end());
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 43);
    EXPECT_EQ(ReadFileBytes(FeedbackDirectory(c) + "/judgement.txt"), row.judgement + "\n");
    if (!message.empty()) {
      EXPECT_EQ(ReadFileBytes(FeedbackDirectory(c) + "/judgemessage.txt"), message + "\n");
    }
  }
}

const std::string kStaff = "No - Other - Contact Staff";
const std::string kNotUnderstood =
    "' is not understood (expected --reject-ini=<the contest's reject.ini>)";
const std::string kLongName(1500, 'n');

INSTANTIATE_TEST_SUITE_P(
    RejectIni, Pc2Names,
    testing::Values(
        Pc2Row{"comment and trailing blank",
               "# Commented Out|WA\n  Wrong Answer|WA \t\r\nWrong Again|WA\n",
               {"--reject-ini=<ini>"},
               1,
               "Wrong Answer",
               "Wrong Answer"},
        Pc2Row{"the preferred acronym",
               "Wrong Answer|WA\nFormat|PE\nIncorrect|IOF\nFormat Error|OFE\n",
               {"--reject-ini=<ini>"},
               2,
               "Format Error",
               "Format Error"},
        Pc2Row{"contact staff by CS",
               "Wrong|WA\nJudging|JE\nStaff|CS\n",
               {"--reject-ini=<ini>"},
               5,
               "Staff",
               "Staff"},
        Pc2Row{"empty: PC^2's defaults",
               "",
               {"--reject-ini=<ini>"},
               1,
               "No - Wrong Answer",
               "No - Wrong Answer"},
        Pc2Row{"comments only: PC^2's defaults",
               "# nothing\n\n   \n#|WA\n",
               {"--reject-ini=<ini>"},
               1,
               "No - Wrong Answer",
               "No - Wrong Answer"},
        // Latin-1 as PC^2 reads it: U+00C3 U+00A9 for the UTF-8 bytes of 'é'.
        Pc2Row{"UTF-8 bytes",
               "R\xC3\xA9ponse fausse|WA\n",
               {"--reject-ini=<ini>"},
               1,
               "R\xC3\x83\xC2\xA9ponse fausse",
               "R\xC3\x83\xC2\xA9ponse fausse"},
        Pc2Row{"windows-1251 bytes",
               "\xCD\xE5\xE2\xE5\xF0\xED\xEE|WA\n",
               {"--reject-ini=<ini>"},
               1,
               "\xC3\x8D\xC3\xA5\xC3\xA2\xC3\xA5\xC3\xB0\xC3\xAD\xC3\xAE",
               "\xC3\x8D\xC3\xA5\xC3\xA2\xC3\xA5\xC3\xB0\xC3\xAD\xC3\xAE"},
        Pc2Row{"a name past 255 bytes on a line past 1024",
               kLongName + "|WA\n",
               {"--reject-ini=<ini>"},
               1,
               kLongName,
               kLongName},
        Pc2Row{"a name past 2048 bytes",
               std::string(3000, 'n') + "|WA\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               1,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' gives a judgement a name longer than "
               "2048 bytes"},
        Pc2Row{"a failure's first cause kept",
               "<none>",
               {"--reject-ini=<ini>"},
               5,
               "",
               kStaff,
               "check failed: line 1 of the answer file '<answer>' is longer than 255 characters"},
        Pc2Row{"a blank for '='",
               "Wrong|WA\nStaff|OCS\n",
               {"--reject-ini", "<ini>"},
               1,
               "",
               kStaff,
               "check failed: the setting '--reject-ini" + kNotUnderstood},
        Pc2Row{"an empty path",
               "Wrong|WA\nStaff|OCS\n",
               {"--reject-ini="},
               1,
               "",
               kStaff,
               "check failed: the setting '--reject-ini=" + kNotUnderstood},
        // checker-package ignores a flag it does not know, as the judges' flags need.
        Pc2Row{"an unknown flag",
               "Wrong|WA\nStaff|OCS\n",
               {"--reject-ini=<ini>", "--strict"},
               1,
               "",
               "Wrong"}));

// A misspelt setting is no PC^2 setting to checker-package, which ignores the judge's flags it
// does not know, as problemtools' and BAPCtools' need: the run is a package's, no judgement.txt.
TEST(Pc2Names, AMisspeltSettingIsIgnoredByThePackage) {
  Case c;
  c.Output("2").Answer("1");
  RunOptions options = JudgeCall(Convention::Package, c, PACKAGE_PATH);
  options.argv.push_back("--reject_ini=" + c.directory.File("reject.ini"));
  EXPECT_EQ(RunProgram(options).exitStatus, 43);
  EXPECT_FALSE(FileExists(FeedbackDirectory(c) + "/judgement.txt"));
}

}  // namespace

namespace {

// A report file that cannot be written is a failure of the check saying why, after the verdict
// it would have held; PC^2's CLICS interface then exits 1, never its 43 without judgement.txt.
struct UnwritableRow {
  Convention convention;
  std::string report;  // "<answer>", or a name in the feedback directory (a hard link)
  bool link;
  int exitStatus;
  std::string why;  // after "cannot write the report file '<report>'"
};

void PrintTo(const UnwritableRow& row, std::ostream* os) {
  *os << ExecutableOf(row.convention).name << " " << row.report;
}

class UnwritableReport : public testing::TestWithParam<UnwritableRow> {};

TEST_P(UnwritableReport, IsAFailureAfterTheVerdict) {
  const UnwritableRow& row = GetParam();
  Case c;
  c.Output("2").Answer("1");
  RunOptions options = JudgeCall(row.convention, c, ExecutableOf(row.convention).path);
  std::string report =
      row.report == "<answer>" ? c.answer : FeedbackDirectory(c) + "/" + row.report;
  const std::string elsewhere = c.directory.File("elsewhere");
  std::ofstream(elsewhere) << "kept";
  if (row.link) {
    ASSERT_EQ(link(elsewhere.c_str(), report.c_str()), 0);
  }
  if (row.convention == Convention::Testlib) options.argv.push_back(report);
  if (row.convention == Convention::Pc2) options.argv[4] = report;
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, row.exitStatus);
  const std::string verdict =
      row.convention == Convention::Testlib
          ? ""
          : "wrong answer: expected 1, found 2;\ndifference 1 is not below the tolerance "
            "0.000999999999999999999958\n";
  const std::string outcome = row.convention == Convention::Testlib ? "FAIL " : "check failed: ";
  EXPECT_EQ(run.standardError,
            verdict + outcome + "cannot write the report file '" + report + "'" + row.why + "\n");
  EXPECT_EQ(ReadFileBytes(elsewhere), "kept");
  EXPECT_EQ(ReadFileBytes(c.answer), "1");
}

const std::string kJudged = ": it is one of the judged files";
const std::string kLink = ": it is a link or no plain file";

INSTANTIATE_TEST_SUITE_P(
    EachJudge, UnwritableReport,
    testing::Values(UnwritableRow{Convention::Testlib, "<answer>", false, 3, kJudged},
                    UnwritableRow{Convention::Pc2, "<answer>", false, 1, kJudged},
                    UnwritableRow{Convention::Pc2, "no/result.xml", false, 1,
                                  ": No such file or directory"},
                    UnwritableRow{Convention::Package, "judgemessage.txt", true, 1, kLink},
                    UnwritableRow{Convention::PackagePc2, "judgementdetails.txt", true, 1, kLink},
                    UnwritableRow{Convention::PackagePc2, "judgement.txt", true, 1, kLink}));

}  // namespace

namespace {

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
    RunOptions options = JudgeCall(Convention::Testlib, c, TESTLIB_PATH);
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

namespace {

// A result that does not fit whole is a failure of the check, written whole without security
// (PC^2 returns the run), never a cut file: a result file's name of '&' bytes, each "&amp;" in
// the security attribute, past 8 KiB.
TEST(Pc2Result, ThatDoesNotFitIsAFailureWrittenWhole) {
  Case c;
  c.Output("2").Answer("1");
  std::string directory = c.directory.Path();
  for (int i = 0; i < 8; ++i) {
    directory += "/" + std::string(250, '&');
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
  }
  const std::string result = directory + "/result.xml";
  RunOptions options = JudgeCall(Convention::Pc2, c, PC2_PATH);
  options.argv[4] = result;
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(ReadFileBytes(result),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"check failed\">check "
            "failed: the result for PC^2 does not fit in 8192 bytes</result>\n");
}

}  // namespace
