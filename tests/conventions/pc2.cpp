// checker-pc2 as PC^2 runs a problem's custom validator in its PC2 validator interface: its rows
// for the shared tables, and the contest's judgement names in both of PC^2's interfaces (this
// one and checker-package's --pc2), and a result that does not fit.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "tests/conventions/judge.h"

namespace {

// The files as PC^2 passes them, the result file in the feedback directory, and PC^2's flag.
void Call(const Case& c, RunOptions* options) {
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  options->argv.insert(options->argv.end(), {c.input, c.output, c.answer, ResultFile(c), "-pc2"});
}

// The result file, named in its security attribute.
void ExpectFiles(const Case& c, const Heard& heard) {
  std::string result = heard.feedback;
  result.replace(result.find("@result@"), 8, ResultFile(c));
  EXPECT_EQ(ReadFileBytes(ResultFile(c)), result);
}

// No result file to write to: the message goes to standard error, and PC^2 hears exit status 1.
Heard UsageHeard(const Heard& /*rows*/, const std::string& why) {
  return {1, "", "check failed: " + why + "\n", ""};
}

const Judge kPc2{
    .name = "checker-pc2",
    .path = PC2_PATH,
    .driver = PC2_DRIVER_PATH,
    .heard =
        {
            {0, {0, "", "", Pc2Result("accepted", "ok: <why>")}, kXmlLine},
            {1, {0, "", "", Pc2Result("No - Wrong Answer", "wrong answer: <why>")}, kXmlLine},
            {2,
             {0, "", "", Pc2Result("No - Output Format Error", "presentation error: <why>")},
             kXmlLine},
            {5,
             {0, "", "", Pc2Result("No - Other - Contact Staff", "check failed: <why>")},
             kXmlLine},
            {6, {0, "", "", Pc2Result("No - Wrong Answer", "partial score 0: <why>")}, kXmlLine},
            {7, {0, "", "", Pc2Result("No - Wrong Answer", "partial score 1: <why>")}, kXmlLine},
            {16, {0, "", "", Pc2Result("No - Wrong Answer", "partial score 10: <why>")}, kXmlLine},
        },
    .call = Call,
    .expectFiles = ExpectFiles,
    .accepted = {{"in", "out", "ans", "report"},
                 {"in", "out", "ans", "report", "-pc2"},
                 {"in", "out", "ans", "report", "-appes", "--pc2"}},
    .refused = {{}, {"in", "out", "ans"}},
    .parameters =
        " <input> <output> <answer> <result file> [-pc2|-appes] "
        "[--reject-ini=<reject.ini>]",
    .usageHeard = UsageHeard,
};
const bool kAdded = AddJudge(&kPc2);

// The result file named in place of the feedback directory's.
void Result(RunOptions* options, const std::string& report) {
  options->argv[4] = report;
}

INSTANTIATE_TEST_SUITE_P(EachJudge, UnwritableReport,
                         testing::Values(UnwritableRow{&kPc2, "<answer>", false, 1, kJudged, Result,
                                                       kWrongTwo, "check failed: "},
                                         UnwritableRow{&kPc2, "no/result.xml", false, 1,
                                                       ": No such file or directory", Result,
                                                       kWrongTwo, "check failed: "}));

// checker-package as a package's judge calls it (tests/conventions/package.cpp), for PC^2's CLICS
// interface, which its --reject-ini makes it.
RunOptions PackageCall(const Case& c) {
  RunOptions options;
  options.program = PACKAGE_PATH;
  options.environment = c.environment;
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  options.argv = {"checker-package", c.input, c.answer, FeedbackDirectory(c), "flagA", "flagB"};
  options.inputFile = c.output;
  return options;
}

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
    RunOptions options = JudgeCall(kPc2, c, PC2_PATH);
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
    RunOptions options = PackageCall(c);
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
               "Wrong"},
        // A name that PC^2 would take for another judgement: the last of that name ignoring
        // case, Yes for "accepted" and for Yes's own name, "Undetermined" for an empty one.
        Pc2Row{"the last judgement of the name, a made-up acronym",
               "Wrong|WA\nRun|RTE\nStaff|OCS\nwRONG\n",
               {"--reject-ini=<ini>"},
               1,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' names the wrong answer 'Wrong', which "
               "PC^2 takes for its judgement 'wRONG' (WA001): PC^2 keeps the last judgement of a "
               "name, ignoring case"},
        Pc2Row{"a wrong answer named as Yes",
               "Correct|AC\nCORRECT|WA\nRun|RTE\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               1,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' names the wrong answer 'CORRECT', which "
               "PC^2 takes for Yes"},
        Pc2Row{"an output format error named accepted",
               "Wrong|WA\nRun|RTE\nAccepted|PE\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               2,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' names the output format error "
               "'Accepted', which PC^2 takes for Yes"},
        Pc2Row{"an empty name",
               "|WA\nRun|RTE\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               1,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' names the wrong answer '', which PC^2 "
               "reads as Undetermined"},
        Pc2Row{"an acronym in lower case",
               "Wrong|WA\nRun|RTE\nFormat|ofe\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               1,
               "Staff",
               "Staff",
               "check failed: the judgements file '<ini>' gives the acronym 'ofe', which PC^2 "
               "holds apart from its upper case: acronyms are case-sensitive"},
        // Names alone: PC^2's own names for each judgement, ignoring case, and a line that ends
        // in bars is a name alone, bars included.
        Pc2Row{"names alone",
               "Compilation Error\nRun-time Error\nwrong answer\nOutput Format Error|\n"
               "Incorrect Output Format\nJudging Error\n",
               {"--reject-ini=<ini>"},
               2,
               "Incorrect Output Format",
               "Incorrect Output Format"},
        Pc2Row{"a name of 2048 bytes and blanks",
               std::string(2048, 'n') + " \t |WA\nRun|RTE\nStaff|OCS\n",
               {"--reject-ini=<ini>"},
               1,
               std::string(2048, 'n'),
               std::string(2048, 'n')}));

// A control byte in a name: PC^2's CLICS interface reads judgement.txt back byte for byte, but
// XML 1.0 cannot carry it in the PC2 interface's result: a failure of the check there, saying so.
TEST(Pc2Names, AControlByteOnlyTheClicsInterfaceCarries) {
  Case c;
  c.Output("2").Answer("1");
  const std::string ini = c.directory.File("reject.ini");
  std::ofstream(ini, std::ios::binary) << "Wrong\x01One|WA\nRun|RTE\nStaff|OCS\n";
  RunOptions options = JudgeCall(kPc2, c, PC2_PATH);
  options.argv.back() = "--reject-ini=" + ini;
  EXPECT_EQ(RunProgram(options).exitStatus, 0);
  EXPECT_EQ(ReadFileBytes(ResultFile(c)),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"Staff\" security=\"" +
                ResultFile(c) + "\">check failed: the judgements file '" + ini +
                "' names the wrong answer 'Wrong\\x01One', whose byte \\x01 the XML of PC^2's "
                "result cannot carry</result>\n");
  options = PackageCall(c);
  options.argv.push_back("--reject-ini=" + ini);
  EXPECT_EQ(RunProgram(options).exitStatus, 43);
  EXPECT_EQ(ReadFileBytes(FeedbackDirectory(c) + "/judgement.txt"), "Wrong\x01One\n");
}

// The bytes of PC^2's result where XML 1.0 takes them: DEL raw in the outcome and the security
// attribute, as PC^2 reads them back; U+FFFF and U+FFFE, which XML does not allow, each byte as
// '?' in the result file's name (PC^2 then refuses the result and returns the run, never a file
// it cannot parse).
TEST(Pc2Result, DelRawAndNoCharacterXmlRefuses) {
  Case c;
  c.Output("2").Answer("1");
  const std::string ini = c.directory.File("reject.ini");
  std::ofstream(ini, std::ios::binary) << "Wrong\x7FOne|WA\nRun|RTE\nStaff|OCS\n";
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  for (const auto& [name, written] :
       {std::pair{"r\x7F.xml", "r\x7F.xml"}, std::pair{"r\xEF\xBF\xBF.xml", "r???.xml"},
        std::pair{"r\xEF\xBF\xBE.xml", "r???.xml"}}) {
    const std::string result = FeedbackDirectory(c) + "/" + name;
    RunOptions options = JudgeCall(kPc2, c, PC2_PATH);
    options.argv[4] = result;
    options.argv.back() = "--reject-ini=" + ini;
    EXPECT_EQ(RunProgram(options).exitStatus, 0);
    const std::string bytes = ReadFileBytes(result);
    EXPECT_NE(bytes.find("<result outcome=\"Wrong\x7FOne\" security=\"" + FeedbackDirectory(c) +
                         "/" + written + "\">wrong answer: "),
              std::string::npos)
        << bytes;
  }
}

// A misspelt setting is no PC^2 setting to checker-package, which ignores the judge's flags it
// does not know, as problemtools' and BAPCtools' need: the run is a package's, no judgement.txt.
TEST(Pc2Names, AMisspeltSettingIsIgnoredByThePackage) {
  Case c;
  c.Output("2").Answer("1");
  RunOptions options = PackageCall(c);
  options.argv.push_back("--reject_ini=" + c.directory.File("reject.ini"));
  EXPECT_EQ(RunProgram(options).exitStatus, 43);
  EXPECT_FALSE(FileExists(FeedbackDirectory(c) + "/judgement.txt"));
}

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
  RunOptions options = JudgeCall(kPc2, c, PC2_PATH);
  options.argv[4] = result;
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(ReadFileBytes(result),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"check failed\">check "
            "failed: the result for PC^2 does not fit in 8192 bytes</result>\n");
}

}  // namespace
