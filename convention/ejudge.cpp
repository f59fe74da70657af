// checker-ejudge's convention, as convention/ejudge.h describes it.
#include "convention/ejudge.h"

#include <cstring>

#include "convention/ejudge_call.h"
#include "convention/jury_message.h"

namespace checker {

namespace {
const char kUsageParameters[] =
    " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] (the problem needs use_corr = 1)";

constexpr int kPresentationError = 4;
constexpr int kWrongAnswer = 5;
constexpr int kCheckFailed = 6;

// Whether `maximum` is a test's maximum score as ejudge writes it ("%d" of a score from 0 to
// 2147483647): decimal digits alone, no sign, no blank, no leading zero but in 0 itself, at
// most 2147483647.
bool IsEjudgeMaximum(const char* maximum) {
  const std::size_t length = std::strlen(maximum);
  if (length == 0 || length > 10 || (maximum[0] == '0' && length > 1)) return false;
  for (const char* digit = maximum; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return false;
  }
  return length < 10 || std::strcmp(maximum, "2147483647") <= 0;
}

// The score ejudge reads from a scoring checker; empty for a failure of the check, and for an
// accepted answer whose maximum is missing or not one ejudge writes, whose score ejudge then
// takes to be the maximum itself.
ShortString Score(const Verdict& verdict, const char* maximum) {
  if (verdict.IsFailure()) return {};
  if (verdict.kind != VerdictKind::Accepted) return "0";
  if (maximum == nullptr || !IsEjudgeMaximum(maximum)) return {};
  return maximum;
}

std::optional<Invocation<EjudgeSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count < 3 || line.count > 6) return std::nullopt;  // the usage failure, naming use_corr
  Invocation<EjudgeSettings> invocation;
  invocation.files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  invocation.arguments = {line.count - 3, line.arguments + 4};  // ejudge's own, after the answer
  invocation.settings = {EjudgeSets("EJUDGE_SCORING_CHECKER"),
                         EnvironmentValue("EJUDGE_MAX_SCORE")};
  invocation.refusal = DirectoryAsAnswer(line.arguments[3]);
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const EjudgeSettings& settings,
                   const JudgedFiles& /*judged*/) {
  ReportOnStandardError(verdict);
  if (settings.scoringChecker) {
    ShortString score = Score(verdict, settings.maximumScore);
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

}  // namespace

const Convention<EjudgeSettings> conventions::ejudge = {kUsageParameters, ReadInvocation,
                                                        DeliverVerdict};

}  // namespace checker
