// checker-package's convention, as convention/package.h describes it.
#include "convention/package.h"

#include <cstring>

#include "convention/jury_message.h"
#include "convention/pc2_judgement.h"
#include "framework/verdict_texts.h"

namespace checker {

namespace {
const char kUsageParameters[] = " <input> <answer> <feedback dir> [flags...] < output";

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kJudgeError = 1;
constexpr char kJudgeMessage[] = "judgemessage.txt";
// PC^2's CLICS interface: the judgement's name, and the details it keeps for the staff.
constexpr char kJudgement[] = "judgement.txt";
constexpr char kJudgementDetails[] = "judgementdetails.txt";

// The feedback directory joined with the file name by one '/', whether or not it ends in one;
// false for an empty name (no directory at all, not the root) or a path that does not fit.
bool FeedbackPath(const char* feedbackDirectory, const char* name, char (&path)[8192]) {
  const std::size_t directory = std::strlen(feedbackDirectory);
  if (directory == 0) return false;
  const bool separated = feedbackDirectory[directory - 1] == '/';
  const std::size_t size = std::strlen(name) + 1;
  const std::size_t length = directory + (separated ? 0 : 1) + size;
  if (length > sizeof path) return false;
  std::memcpy(path, feedbackDirectory, directory);
  if (!separated) path[directory] = '/';
  std::memcpy(path + directory + (separated ? 0 : 1), name, size);
  return true;
}

// The failure of the check that no file can be named in the feedback directory: its name is
// empty, or the path is too long.
Verdict CannotNameReport(const char* feedbackDirectory) {
  Reason reason;
  reason.Add("cannot write the report file ");
  reason.AddName(feedbackDirectory);
  reason.Add(feedbackDirectory[0] == '\0' ? ": the feedback directory's name is empty"
                                          : ": the path is too long");
  return FailureVerdict(messages::kCannotWriteResult + ShortString(feedbackDirectory), reason);
}

// Writes the text to the file of that name in the feedback directory, refusing a link there;
// false, with the verdict and why on standard error (which the judge appends to
// judgemessage.txt), where it cannot.
bool WriteFeedback(const char* name, const ReportText& text, const Verdict& verdict,
                   const PackageSettings& settings, const JudgedFiles& judged) {
  static char path[8192];
  const char* directory = settings.feedbackDirectory;
  const bool named = FeedbackPath(directory, name, path);
  ReportFailure failure;
  if (named && WriteReport(path, text, judged, Links::Refused, &failure)) return true;
  ReportOnStandardError(verdict);
  ReportOnStandardError(named ? CannotWriteReport(path, failure) : CannotNameReport(directory));
  return false;
}

// The jury's message as judgemessage.txt holds it.
bool WriteJudgeMessage(const Verdict& verdict, const PackageSettings& settings,
                       const JudgedFiles& judged) {
  ReportText message;
  AppendJuryMessage(verdict, true, "\n", &message);
  message.Append('\n');
  return WriteFeedback(kJudgeMessage, message, verdict, settings, judged);
}

// The message as PC^2 keeps judgementdetails.txt: its lines joined, so the lines (each but the
// last ending in ";") are joined by a blank here.
void AppendDetails(const Verdict& verdict, ReportText* text) {
  AppendJuryMessage(verdict, true, " ", text);
  text->Append('\n');
}

// For PC^2: the message in judgemessage.txt and judgementdetails.txt, the judgement's name in
// judgement.txt as PC^2 read it from the reject.ini, exit 42 for "accepted" and 43 for the
// others. A failure of the check where the contest's contact-staff name is unknown (a setting
// not understood, a reject.ini that cannot be read, has none or one PC^2 would take for another
// judgement) takes PC^2's default name: any other exit status would be PC^2's run-time error,
// blaming the team.
int DeliverToPc2(const Verdict& verdict, const PackageSettings& settings,
                 const JudgedFiles& judged) {
  Pc2Names names;
  const Verdict reported = Pc2Verdict(settings.pc2, Pc2Interface::Clics, verdict, &names);
  ReportText details;
  AppendDetails(reported, &details);
  if (!WriteJudgeMessage(reported, settings, judged) ||
      !WriteFeedback(kJudgementDetails, details, reported, settings, judged)) {
    return kJudgeError;
  }
  std::string_view name = Pc2JudgementText(names, reported);
  if (name.empty()) {
    Pc2DefaultNames(&names);
    name = names.contactStaff.Text();
  }
  ReportText judgement;
  AppendAsPc2ReadIt(name, &judgement);
  judgement.Append('\n');
  if (!WriteFeedback(kJudgement, judgement, reported, settings, judged)) return kJudgeError;
  return reported.kind == VerdictKind::Accepted ? kAccepted : kRejected;
}

std::optional<Invocation<PackageSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count < 3) return std::nullopt;
  Invocation<PackageSettings> invocation;
  invocation.files = {line.arguments[1], nullptr, line.arguments[2]};
  // The flags: only PC^2's settings are read, any other is the judge's and ignored.
  invocation.settings = {line.arguments[3], ReadPc2Settings(line, 4, OtherArguments::Ignored)};
  // The flags after the directory, for the check.
  invocation.arguments = {line.count - 3, line.arguments + 4};
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const PackageSettings& settings,
                   const JudgedFiles& judged) {
  if (settings.feedbackDirectory == nullptr) {  // the usage failure: no directory named
    ReportOnStandardError(verdict);
    return kJudgeError;
  }
  if (settings.pc2.given) return DeliverToPc2(verdict, settings, judged);
  if (!WriteJudgeMessage(verdict, settings, judged)) return kJudgeError;
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return kAccepted;
    case VerdictKind::Failure:
      return kJudgeError;
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::WrongAnswer:
    case VerdictKind::PresentationError:
    case VerdictKind::PartialScore:
      break;
  }
  return kRejected;
}

}  // namespace

const Convention<PackageSettings> conventions::package = {kUsageParameters, ReadInvocation,
                                                          DeliverVerdict};

}  // namespace checker
