// checker-testlib's convention, as convention/testlib.h describes it.
#include "convention/testlib.h"

#include <cstring>

#include "convention/ejudge_call.h"
#include "convention/jury_message.h"
#include "platform/code_page.h"
#include "platform/utf8.h"

namespace checker {

namespace {
const char kUsageParameters[] =
    " [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]";

constexpr int kFail = 3;
constexpr int kPoints = 7;
// testlib's messages are one line: the message's lines, each but the last ending in ";", are
// joined by a blank.
constexpr char kSeparator[] = " ";
constexpr int kMostArguments = 5;        // input, output, answer, report, -appes
constexpr int kMostEjudgeArguments = 6;  // input, output, correct, info, tgzdir, workdir
// The name DMOJ starts a checker by (its executor's problem name for auxiliary programs).
constexpr char kDmojProgram[] = "_aux_file";
// What testlib writes to standard error when the message went to a report.
constexpr char kSeeReport[] = "\nSee file to check exit message\n";

bool Equal(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

struct Outcome {
  int status;
  const char* word;  // on standard error
  const char* xml;   // the outcome attribute
};

Outcome OutcomeOf(const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return {0, "ok", "accepted"};
    case VerdictKind::WrongAnswer:
      return {1, "wrong answer", "wrong-answer"};
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return {2, "wrong output format", "presentation-error"};
    case VerdictKind::PartialScore:
      return {kPoints, "points", "points"};
    case VerdictKind::Failure:
      break;
  }
  return {kFail, "FAIL", "fail"};
}

// The message as testlib gives it: the jury's message on one line, for points after the score
// (testlib's points as a whole number) and a blank, or the score alone.
void AppendMessage(const Verdict& verdict, ReportText* text) {
  ReportText why;
  AppendJuryMessage(verdict, false, kSeparator, &why);
  if (verdict.kind == VerdictKind::PartialScore) {
    const ShortString score = DecimalText(verdict.PartialScore());
    text->Append(score.Data(), score.Length());
    if (why.Length() != 0) text->Append(' ');
  }
  text->Append(why.Data(), why.Length());
}

// The XML result: the message in windows-1251, with & < > " as entities and characters 0 to 31
// as full stops.
void AppendXml(const Verdict& verdict, ReportText* text) {
  const Outcome outcome = OutcomeOf(verdict);
  text->Append("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"");
  text->Append(outcome.xml);
  text->Append('"');
  if (outcome.status == kPoints) {
    // testlib writes the points with "%.10f" and its trailing zeros cut to one: 3 as "3.0".
    text->Append(" points = \"");
    const ShortString score = DecimalText(verdict.PartialScore());
    text->Append(score.Data(), score.Length());
    text->Append(".0\"");
  }
  text->Append('>');
  ReportText message;
  AppendMessage(verdict, &message);
  // Each character of the UTF-8 message, decoded first, as windows-1251 has it; a character it
  // lacks becomes '?'.
  const char* bytes = message.Data();
  for (std::size_t i = 0; i < message.Length();) {
    const Utf8Character character = DecodeUtf8(bytes + i, message.Length() - i);
    i += character.length != 0 ? character.length : 1;
    const std::uint32_t point = character.length != 0 ? character.point : '?';
    if (const char* entity = XmlEntity(point)) {
      text->Append(entity);
    } else if (point < 32) {
      text->Append('.');
    } else {
      const int byte = Windows1251ByteOf(point);
      text->Append(byte >= 0 ? static_cast<char>(byte) : '?');
    }
  }
  text->Append("</result>\n");
}

bool WriteTheReport(const Verdict& verdict, const TestlibSettings& settings,
                    const JudgedFiles& judged, ReportFailure* failure) {
  ReportText text;
  if (settings.xmlReport) {
    AppendXml(verdict, &text);
  } else {
    AppendMessage(verdict, &text);
  }
  return WriteReport(settings.report, text, judged, Links::Followed, failure);
}

// The outcome's word, a blank and the message, on standard error, and with `onStandardOutput` on
// standard output as well.
void ReportOutcome(const Verdict& verdict, bool onStandardOutput = false) {
  ReportText text;
  text.Append(OutcomeOf(verdict).word);
  text.Append(' ');
  AppendMessage(verdict, &text);
  text.Append('\n');
  WriteStandardError(text.Data(), text.Length());
  if (onStandardOutput) WriteStandardOutput(text.Data(), text.Length());
}

// testlib's answer to --help: what the program is and how it is called, on standard error, and
// the exit status of a failure; nothing is opened, judged or written.
[[noreturn]] void ShowHelp(const char* program) {
  const char* name = ProgramName(program);
  Reason help;  // the name quoted as every name on the jury's channels
  help.AddBareName(name);
  help.Add(
      ": a contest checker in testlib's convention: exit status 0 ok, 1 wrong answer, 2 "
      "presentation error, 3 a failure of the check\nusage: ");
  help.AddBareName(name);
  help.Add(kUsageParameters);
  help.Add("\n");
  WriteStandardError(help.Data(), help.Length());
  Terminate(kFail);
}

// Keeps "--testset T" or "--group G" for the check, a repeated one with its last value.
void KeepPair(JudgeArguments* kept, const char* name, const char* value) {
  for (int i = 0; i + 1 < kept->pickedCount; i += 2) {
    if (Equal(kept->picked[i], name)) {
      kept->picked[i + 1] = value;
      return;
    }
  }
  kept->Pick(name);
  kept->Pick(value);
}

std::optional<Invocation<TestlibSettings>> ReadInvocation(const CommandLine& line) {
  const bool ejudge = EjudgeSets("EJUDGE");  // set in every checker ejudge starts
  const char* arguments[kMostEjudgeArguments] = {};
  int count = 0;          // the arguments besides the pairs, however many
  JudgeArguments picked;  // the pairs, for the check
  for (int i = 1; i <= line.count; ++i) {
    const char* argument = line.arguments[i];
    const bool testset = Equal(argument, "--testset");
    if (testset || Equal(argument, "--group")) {
      // The value is the next argument, whatever it is; a testset must not be empty.
      if (i == line.count || (testset && line.arguments[i + 1][0] == '\0')) return std::nullopt;
      KeepPair(&picked, argument, line.arguments[i + 1]);
      ++i;
      continue;
    }
    if (count < kMostEjudgeArguments) arguments[count] = argument;
    ++count;
  }
  if (count >= 1 && Equal(arguments[0], "--help")) ShowHelp(line.arguments[0]);
  if (count < 3 || count > (ejudge ? kMostEjudgeArguments : kMostArguments)) return std::nullopt;
  Invocation<TestlibSettings> invocation;
  TestlibSettings& read = invocation.settings;
  read.failureOnStandardOutput =
      line.arguments[0] != nullptr && Equal(line.arguments[0], kDmojProgram);
  if (ejudge) {  // ejudge's own arguments follow the answer: no report
    invocation.refusal = DirectoryAsAnswer(arguments[2]);
  } else {
    if (count == 5 && !Equal(arguments[4], "-appes") && !Equal(arguments[4], "-APPES")) {
      return std::nullopt;
    }
    read.report = count >= 4 ? arguments[3] : nullptr;
    read.xmlReport = count == 5;
  }
  invocation.files = {arguments[0], arguments[1], arguments[2]};
  invocation.arguments = picked;
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const TestlibSettings& settings,
                   const JudgedFiles& judged) {
  ReportFailure failure;
  if (!HasResultFile(settings.report)) {
    ReportOutcome(verdict, settings.failureOnStandardOutput && verdict.IsFailure());
  } else if (WriteTheReport(verdict, settings, judged, &failure)) {
    WriteStandardError(kSeeReport, sizeof kSeeReport - 1);
  } else {
    if (verdict.IsFailure()) ReportOutcome(verdict);  // the first cause first
    ReportOutcome(CannotWriteReport(settings.report, failure));
    return kFail;
  }
  return OutcomeOf(verdict).status;
}

}  // namespace

const Convention<TestlibSettings> conventions::testlib = {kUsageParameters, ReadInvocation,
                                                          DeliverVerdict};

}  // namespace checker
