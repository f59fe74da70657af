// What a judge executable under test is, for the tables that run every judge the same way
// (tables.cpp): its program, the way its judge calls it on a case, what it hears of each
// verdict, the files it writes beside its channels and the command lines it takes. Each judge's
// file, tests/conventions/<convention>.cpp, describes its own and adds it to the list with
// AddJudge; the build makes one test program of each, over the same tables.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/judging.h"

// What the judge hears of a verdict.
struct Heard {
  int exitStatus;
  std::string standardOutput;
  std::string standardError;
  std::string feedback;  // a package's judgemessage.txt, PC^2's result file
  // PC^2's CLICS interface: judgement.txt, and judgementdetails.txt (the message on one line).
  std::string judgement = {};
  std::string details = {};
};

// What the judge hears of one result number: "<why>" in the texts stands for the jury's message
// after the outcome, its lines joined by `separator`.
struct HeardRow {
  int number;  // the verdict's result number
  Heard heard;
  std::string separator;
};

// What one of a judge's channels holds after a run: the exit status and the channel's bytes.
struct ChannelText {
  int exitStatus;
  std::string text;

  bool operator==(const ChannelText& other) const = default;
};
void PrintTo(const ChannelText& text, std::ostream* os);

// A channel of a judge beside those ExpectHeard reads (testlib's XML report): how the judge runs
// its executable and reads the message, and what the channel holds for an accepted or a wrong
// answer whose jury's message is `why`.
struct Channel {
  const char* name;
  std::function<ChannelText(const Case& c)> run;
  std::function<ChannelText(bool accepted, const std::string& why)> expected;
};

struct Judge {
  std::string name;    // the program's name, which the usage message shows
  std::string path;    // the executable under test
  std::string driver;  // verdict_driver with the same convention
  // What it hears of every verdict (result numbers 0, 1, 2, 5, 6, 7 and 16).
  std::vector<HeardRow> heard;
  // Completes the call of its judge on the case: `options` holds the program, the case's
  // environment and argv[0]; this adds the rest (the files in the judge's order, flags, the
  // output on standard input).
  void (*call)(const Case& c, RunOptions* options);
  // What it hears, where the row's texts filled with the message do not say it; null: they do.
  Heard (*heardOf)(const HeardRow& row, const Verdict& verdict, const std::string& why) = nullptr;
  // Asserts the files it writes beside its channels; null: none.
  void (*expectFiles)(const Case& c, const Heard& heard) = nullptr;
  // Whether its judge passes the output on standard input.
  bool outputOnStandardInput = false;
  // Command lines its judge may pass, and some it may not, after the program's name: "in", "out",
  // "ans" name the judged files, "report", "info", "tgzdir", "workdir" and "feedback" others in
  // the case's directory; other words stay as they are. None: CommandLines skips it (a variant
  // of another judge's program).
  std::vector<std::vector<std::string>> accepted = {};
  std::vector<std::vector<std::string>> refused = {};
  std::string parameters = {};  // the usage message's parameters after the program's name
  // Whether the jury's message is its standard output, which then differs by command line.
  bool messageOnStandardOutput = false;
  // The usage failure as heard, from what the rows say of a failure with the message `why`,
  // where it differs (no report file named yet); null: as the rows say.
  Heard (*usageHeard)(const Heard& rows, const std::string& why) = nullptr;
  // The messages its channel shows otherwise than the quoting rule (CMS's own escapes): the
  // output of a QuotedLines or MisleadingLines row and the message heard.
  std::vector<std::pair<std::string, std::string>> quoted = {};
  // Its other channels, which MisleadingLines reads as well.
  std::vector<Channel> channels = {};
};

// Adds `judge` to the judges the tables run; returns true, for a namespace-scope initialiser.
bool AddJudge(const Judge* judge);
// The judges added, in the order they were.
const std::vector<const Judge*>& Judges();
void PrintTo(const Judge* judge, std::ostream* os);

// The call of `judge`'s judge on the case, starting `program` (its executable or its driver).
RunOptions JudgeCall(const Judge& judge, const Case& c, const std::string& program);
// What `judge` hears of `verdict`; `why` is the jury's message after the outcome, its lines
// separated by '\n' (never empty: the texts are compared only where there is one).
Heard Expected(const Judge& judge, const Verdict& verdict, const std::string& why);
// Asserts what the judge hears, that nothing reached the terminal, and the files it writes.
void ExpectHeard(const Judge& judge, const Case& c, const RunResult& run, const Verdict& verdict,
                 const std::string& why);

// `text` with "<why>" made `why`, its '\n' made `separator`; in PC^2's XML (the separator a
// character reference) with & < > " as entities.
std::string Filled(std::string text, const std::string& why, const std::string& separator);
// PC^2's result file, the result file's name as "@result@"; the message's lines are joined by
// the line end's character reference.
inline const std::string kXmlLine = "&#10;";
std::string Pc2Result(const std::string& outcome, const std::string& message);

// A package's feedback directory, and PC^2's result file in it, which a run without privileges
// may write to.
std::string FeedbackDirectory(const Case& c);
std::string ResultFile(const Case& c);

// A judged file's text in a test's name: CR and LF escaped, other control characters by their
// codes in angle brackets, a long text by its length.
std::string Shown(const std::string& text);

inline const std::string kComment = "замечание";
inline const std::string kUsage =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
Verdict Partial(int number, const std::string& score, const std::string& comment);
// The end of the message of a wrong answer 0 against 1.
inline const std::string kNotBelow1 =
    ";\ndifference 1 is not below the tolerance 0.000999999999999999999958";
// The message of an output line that is no number, against the answer 1.
std::string NoNumber(const std::string& quoted);

// A report file that cannot be written is a failure of the check saying why, after the verdict
// it would have held. Each judge that writes one instantiates this table with its rows.
struct UnwritableRow {
  const Judge* judge;
  std::string report;  // "<answer>", or a name in the feedback directory (a hard link)
  bool link;
  int exitStatus;
  std::string why;  // after "cannot write the report file '<report>'"
  // Names the report on the command line; null: the judge names it itself.
  void (*named)(RunOptions* options, const std::string& report);
  std::string verdict;  // standard error before the failure
  std::string outcome;  // the failure's outcome on standard error
};
void PrintTo(const UnwritableRow& row, std::ostream* os);
class UnwritableReport : public testing::TestWithParam<UnwritableRow> {};
inline const std::string kJudged = ": it is one of the judged files";
inline const std::string kLink = ": it is a link or no plain file";
// What standard error holds before the failure where the verdict went there: the output 2
// against the answer 1.
inline const std::string kWrongTwo =
    "wrong answer: expected 1, found 2;\ndifference 1 is not below the tolerance "
    "0.000999999999999999999958\n";
