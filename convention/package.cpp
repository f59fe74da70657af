// The problem package format (Kattis problemtools, DOMjudge):
//   checker-package <input> <answer> <feedback dir> [flags...] < output
// The contestant's output arrives on standard input. Exit status 42 accepts, 43 rejects (a wrong
// answer, a presentation error, a partial score alike: the format knows nothing else), and any
// other status is a judge error: 1 for a failure of the check. The message goes to
// judgemessage.txt in the feedback directory (to standard error only where it cannot be written,
// since the judge appends standard error to that file); nothing goes to the team,
// since failure messages name the jury's files. Flags after the directory are ignored.
#include <cstring>

#include "convention/jury_message.h"
#include "framework/convention.h"

namespace checker {

const char kUsageParameters[] = " <input> <answer> <feedback dir> [flags...] < output";

namespace {

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kJudgeError = 1;
constexpr char kJudgeMessage[] = "judgemessage.txt";

// The feedback directory joined with the file name by one '/', whether or not it ends in one;
// false for an empty name (no directory at all, not the root) or a path that does not fit.
bool JudgeMessagePath(const char* feedbackDirectory, char (&path)[8192]) {
  const std::size_t directory = std::strlen(feedbackDirectory);
  if (directory == 0) return false;
  const bool separated = feedbackDirectory[directory - 1] == '/';
  const std::size_t length = directory + (separated ? 0 : 1) + sizeof kJudgeMessage;
  if (length > sizeof path) return false;
  std::memcpy(path, feedbackDirectory, directory);
  if (!separated) path[directory] = '/';
  std::memcpy(path + directory + (separated ? 0 : 1), kJudgeMessage, sizeof kJudgeMessage);
  return true;
}

}  // namespace

bool ReadInvocation(const CommandLine& line, Invocation* invocation) {
  if (line.count < 3) return false;
  invocation->files = {line.arguments[1], nullptr, line.arguments[2]};
  invocation->feedbackDirectory = line.arguments[3];
  return true;
}

int DeliverVerdict(const Invocation& invocation, const Verdict& verdict,
                   const JudgedFiles& judged) {
  const char* feedbackDirectory = invocation.feedbackDirectory;
  if (feedbackDirectory == nullptr) {  // the usage failure: no directory named
    ReportOnStandardError(verdict);
    return kJudgeError;
  }
  ReportText message;
  AppendJuryMessage(verdict, true, "\n", &message);
  message.Append('\n');
  static char path[8192];
  const bool named = JudgeMessagePath(feedbackDirectory, path);
  // The judge keeps standard error beside judgemessage.txt: the message goes there only when the
  // file cannot take it, the verdict first.
  ReportFailure failure;
  if (!named || !WriteReport(path, message, judged, Links::Refused, &failure)) {
    ReportOnStandardError(verdict);
    ReportOnStandardError(CannotWriteReport(named ? path : feedbackDirectory, failure));
    return kJudgeError;
  }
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

}  // namespace checker
