// ejudge: checker-ejudge <input> <output> <correct> [<info>] [<tgzdir> <workdir>]
// The problem must pass the correct answer (use_corr); the information file and the two
// directories, each passed only with its own option, are ignored. Exit status 0 OK, 4
// presentation error, 5 wrong answer (a partial score too: this checker gives no score), 6 a
// failure of the check; the message goes to standard error, which ejudge keeps in the check log.
#include "convention/message.h"
#include "framework/convention.h"

namespace checker {

const char kUsageParameters[] = " <input> <output> <correct> [<info>] [<tgzdir> <workdir>]";

namespace {

constexpr int kPresentationError = 4;
constexpr int kWrongAnswer = 5;
constexpr int kCheckFailed = 6;

}  // namespace

bool ReadInvocation(const CommandLine& line, Invocation* invocation) {
  if (line.count < 3 || line.count > 6) return false;
  invocation->files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  return true;
}

int DeliverVerdict(const Invocation& /*invocation*/, const Verdict& verdict,
                   const JudgedFiles& /*judged*/) {
  ReportOnStandardError("", verdict);
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return 0;
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return kPresentationError;
    case VerdictKind::Failure:
      return kCheckFailed;
    case VerdictKind::WrongAnswer:
    case VerdictKind::PartialScore:
      break;
  }
  return kWrongAnswer;
}

}  // namespace checker
