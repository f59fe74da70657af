// ejudge: checker-ejudge <input> <output> <correct> [<info>] [<tgzdir> <workdir>]
// The problem must pass the correct answer (use_corr); the information file and the two
// directories, each passed only with its own option, are ignored. Without use_corr ejudge puts
// the information file or the test's directory where the correct answer belongs: a directory
// there is a failure of the check (an information file cannot be told from an answer). Exit
// status 0 OK, 4 presentation error, 5 wrong answer (a partial score too: this checker gives no
// score), 6 a failure of the check; the message goes to standard error, which ejudge keeps in the
// check log. As a scoring checker (EJUDGE_SCORING_CHECKER set) it prints the score on standard
// output: the test's maximum (EJUDGE_MAX_SCORE) for an accepted answer, 0 for any other verdict,
// nothing on a failure of the check.
#include <cstdlib>
#include <cstring>

#include "convention/jury_message.h"
#include "framework/convention.h"
#include "platform/file.h"

namespace checker {

const char kUsageParameters[] = " <input> <output> <correct> [<info>] [<tgzdir> <workdir>]";

namespace {

constexpr int kPresentationError = 4;
constexpr int kWrongAnswer = 5;
constexpr int kCheckFailed = 6;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// The score ejudge reads from a scoring checker; empty for a failure of the check, and for an
// accepted answer whose maximum ejudge did not give as a number, whose score ejudge then takes
// to be the maximum itself.
ShortString Score(const Verdict& verdict) {
  if (verdict.IsFailure()) return {};
  if (verdict.kind != VerdictKind::Accepted) return "0";
  const char* maximum = std::getenv("EJUDGE_MAX_SCORE");
  if (maximum == nullptr || maximum[0] == '\0' || std::strlen(maximum) > 9) return {};
  for (const char* digit = maximum; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return {};
  }
  return maximum;
}

}  // namespace

bool ReadInvocation(const CommandLine& line, Invocation* invocation) {
  if (line.count < 3 || line.count > 6) return false;
  if (IsDirectory(line.arguments[3])) {
    Reason reason;
    reason.Add("the problem needs use_corr = 1: the correct answer is the directory ");
    reason.AddName(line.arguments[3]);
    Conclude(ShortString("use_corr = 1: ") + line.arguments[3], ResultFailure, reason);
  }
  invocation->files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  return true;
}

int DeliverVerdict(const Invocation& /*invocation*/, const Verdict& verdict,
                   const JudgedFiles& /*judged*/) {
  ReportOnStandardError(verdict);
  if (IsSet("EJUDGE_SCORING_CHECKER")) {
    ShortString score = Score(verdict);
    if (!score.IsEmpty()) {
      score.Append('\n');
      WriteStandardOutput(score.Data(), score.Length());
    }
  }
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
