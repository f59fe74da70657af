// Decides the verdict from a comment and a result number, and ends the run with it.
#include "framework/verdict.h"

#include "framework/convention.h"
#include "framework/messages.h"
#include "framework/startup.h"
#include "framework/stream.h"
#include "platform/process.h"

namespace checker {

namespace {

Verdict Decide(const ShortString& comment, ResultNumber n, const Explanation& explanation) {
  Verdict verdict;
  verdict.number = n;
  verdict.comment = comment;
  verdict.explanation = explanation;
  switch (n) {
    case ResultOk:
      if (outputStream.AtEndAfterBlanks()) {
        verdict.kind = VerdictKind::Accepted;
        verdict.description = messages::kOk;
      } else {
        verdict.kind = VerdictKind::AcceptedWithMoreOutput;
        verdict.number = ResultPresentationError;
        verdict.description = messages::kPresentationError;
        verdict.comment = messages::kExtraOutput;
        verdict.explanation = outputStream.ExplainLookahead(Cause::MoreOutput);
      }
      return verdict;
    case ResultWrongAnswer:
      verdict.kind = VerdictKind::WrongAnswer;
      verdict.description = messages::kWrongAnswer;
      return verdict;
    case ResultPresentationError:
      verdict.kind = VerdictKind::PresentationError;
      verdict.description = messages::kPresentationError;
      return verdict;
    case 3:
    case 4: {
      Explanation bad;
      bad.cause = Cause::BadResultNumber;
      bad.resultNumber = n;
      return FailureVerdict(messages::kBadResultNumber, bad);
    }
    case ResultFailure:
      return FailureVerdict(comment, explanation);
    default:
      verdict.kind = VerdictKind::PartialScore;
      verdict.description = messages::kPartialPrefix;
      if (n != ResultPartialBase) verdict.description.Append(DecimalText(n - ResultPartialBase));
      verdict.description.Append(messages::kPartialSuffix);
      return verdict;
  }
}

}  // namespace

Verdict FailureVerdict(const ShortString& comment, const Explanation& explanation) {
  Verdict verdict;
  verdict.explanation = explanation;
  verdict.kind = VerdictKind::Failure;
  verdict.number = ResultFailure;
  verdict.description = messages::kFailure;
  verdict.comment = comment;
  return verdict;
}

void Conclude(const ShortString& comment, ResultNumber n) {
  Conclude(comment, n, Explanation{});
}

void Conclude(const ShortString& comment, ResultNumber n, const Explanation& explanation) {
  const Verdict verdict = Decide(comment, n, explanation);
  const JudgedFiles judged = {
      {inputStream.Identity(), outputStream.Identity(), answerStream.Identity()}};
  const int status = DeliverVerdict(invocation, verdict, judged);
  if (!verdict.IsFailure()) {
    inputStream.Close();
    outputStream.Close();
    answerStream.Close();
  }
  Terminate(status);
}

}  // namespace checker
