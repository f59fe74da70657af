// ejudge: checker-ejudge <input> <output> <correct> [<info>] [<tgzdir> <workdir>]
// The problem must pass the correct answer (use_corr); the information file and the two
// directories, each passed only with its own option, are ignored. Without use_corr ejudge puts
// the information file or the test's directory where the correct answer belongs: a directory
// there is a failure of the check (an information file cannot be told from an answer), and so is
// nothing there at all, the usage failure, which names use_corr too. Exit status 0 OK, 4
// presentation error, 5 wrong answer (a partial score too: this checker gives no score), 6 a
// failure of the check; the message goes to standard error, which ejudge keeps in the check log.
// As a scoring checker (EJUDGE_SCORING_CHECKER set and not empty) it prints the score on standard
// output: the test's maximum (EJUDGE_MAX_SCORE, when it is a maximum ejudge writes) for an
// accepted answer, 0 for any other verdict, nothing on a failure of the check.
// single/checker-testlib.cpp compiled with -DEJUDGE, as ejudge builds a Polygon package's
// checker, is this convention.
#include <cstring>

#include "convention/ejudge_call.h"
#include "convention/jury_message.h"
#include "framework/convention.h"

namespace checker {

const char kUsageParameters[] =
    " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] (the problem needs use_corr = 1)";

namespace {

constexpr int kPresentationError = 4;
constexpr int kWrongAnswer = 5;
constexpr int kCheckFailed = 6;

// What the environment says, read with the command line; empty until then.
struct Settings {
  // A scoring checker (EJUDGE_SCORING_CHECKER set and not empty), and the test's maximum score
  // as ejudge gave it (EJUDGE_MAX_SCORE; null when unset).
  bool scoringChecker = false;
  const char* maximumScore = nullptr;
};
Settings settings;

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

}  // namespace

bool ReadInvocation(const CommandLine& line, JudgedFileNames* files) {
  if (line.count < 3 || line.count > 6) return false;  // the usage failure, naming use_corr
  RefuseDirectoryAsAnswer(line.arguments[3]);
  *files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  settings = {EjudgeSets("EJUDGE_SCORING_CHECKER"), EnvironmentValue("EJUDGE_MAX_SCORE")};
  return true;
}

int DeliverVerdict(const Verdict& verdict, const JudgedFiles& /*judged*/) {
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

}  // namespace checker
