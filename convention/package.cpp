// The problem package format (Kattis problemtools, DOMjudge):
//   checker-package <input> <answer> <feedback dir> [flags...] < output
// The contestant's output arrives on standard input. Exit status 42 accepts, 43 rejects (a wrong
// answer, a presentation error, a partial score alike: the format knows nothing else), and any
// other status is a judge error: 1 for a failure of the check. The message goes to
// judgemessage.txt in the feedback directory and to standard error; nothing goes to the team,
// since failure messages name the jury's files. Flags after the directory are ignored.
#include <cstring>

#include "convention/convention.h"
#include "convention/message.h"
#include "framework/messages.h"

namespace checker {

const char kUsageParameters[] = " <input> <answer> <feedback dir> [flags...] < output";

namespace {

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kJudgeError = 1;
constexpr char kJudgeMessage[] = "judgemessage.txt";

const char* feedbackDirectory = nullptr;

// The feedback directory joined with the file name by one '/', whether or not it ends in one;
// false for an empty name (no directory at all, not the root) or a path that does not fit.
bool JudgeMessagePath(char (&path)[8192]) {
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

bool ReadJudgedFileNames(const CommandLine& line, JudgedFileNames* names) {
  if (line.count < 3) return false;
  feedbackDirectory = line.arguments[3];
  *names = {line.arguments[1], nullptr, line.arguments[2]};
  return true;
}

int DeliverVerdict(const Verdict& verdict) {
  ReportOnStandardError("", verdict);
  if (feedbackDirectory == nullptr) return kJudgeError;  // the usage failure: no directory named
  ReportText message;
  AppendVerdictMessage(verdict, CharacterSet::Utf8, &message);
  message.Append('\n');
  static char path[8192];
  const bool named = JudgeMessagePath(path);
  if (!named || !WriteReport(path, message, Links::Refused)) {
    const ShortString name = named ? path : feedbackDirectory;
    ReportOnStandardError("", FailureVerdict(messages::kCannotWriteResult + name));
    return kJudgeError;
  }
  if (verdict.IsFailure()) return kJudgeError;
  return verdict.number == ResultOk ? kAccepted : kRejected;
}

}  // namespace checker
