// Decides the verdict from a comment and a result number.
#include "framework/verdict.h"

#include "framework/verdict_texts.h"

namespace checker {

// The number, comment and reason are filled in first, so that a plain case adds only its kind and
// description. The failure cases drop this value and return what FailureVerdict builds.
Verdict DecideVerdict(const ShortString& comment, ResultNumber n, const Reason& reason) {
  Verdict verdict;
  verdict.number = n;
  verdict.comment = comment;
  verdict.reason = reason;
  switch (n) {
    case ResultOk:
      verdict.kind = VerdictKind::Accepted;
      verdict.description = messages::kOk;
      return verdict;
    case ResultWrongAnswer:
      verdict.kind = VerdictKind::WrongAnswer;
      verdict.description = messages::kWrongAnswer;
      return verdict;
    case ResultPresentationError:
      verdict.kind = VerdictKind::PresentationError;
      verdict.description = messages::kPresentationError;
      return verdict;
    // 3 and 4 lie between the verdicts 0 to 2 and the failure 5. The caller's comment and reason
    // are dropped and the number becomes ResultFailure, so the bad number survives only in the
    // reason.
    case 3:
    case 4: {
      Reason bad;
      bad.Add("the check gave the result number ");
      bad.AddNumber(n);
      bad.Add(", which is no verdict");
      return FailureVerdict(messages::kBadResultNumber, bad);
    }
    case ResultFailure:
      return FailureVerdict(comment, reason);
    default:
      verdict.kind = VerdictKind::PartialScore;
      verdict.description = messages::kPartialPrefix;
      // A score of 0 is left out: 6 gives prefix and suffix alone, 16 puts 10 between them.
      if (n != ResultPartialBase) verdict.description.Append(DecimalText(n - ResultPartialBase));
      verdict.description.Append(messages::kPartialSuffix);
      return verdict;
  }
}

// Number and description are those of a plain presentation error; only the kind tells the two
// apart.
Verdict MoreOutputVerdict(const Reason& reason) {
  Verdict verdict;
  verdict.kind = VerdictKind::AcceptedWithMoreOutput;
  verdict.number = ResultPresentationError;
  verdict.description = messages::kPresentationError;
  verdict.comment = messages::kExtraOutput;
  verdict.reason = reason;
  return verdict;
}

Verdict FailureVerdict(const ShortString& comment, const Reason& reason) {
  Verdict verdict;
  verdict.reason = reason;
  verdict.kind = VerdictKind::Failure;
  verdict.number = ResultFailure;
  verdict.description = messages::kFailure;
  verdict.comment = comment;
  return verdict;
}

}  // namespace checker
