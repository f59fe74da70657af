// Decides the verdict from a comment and a result number, and ends the run with it.
#include "framework/verdict.h"

#include "framework/convention.h"
#include "framework/stream.h"
#include "framework/verdict_texts.h"
#include "platform/process.h"

namespace checker {

namespace {

Verdict Decide(const ShortString& comment, ResultNumber n, const Reason& reason) {
  Verdict verdict;
  verdict.number = n;
  verdict.comment = comment;
  verdict.reason = reason;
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
        verdict.reason = outputStream.MoreOutputReason();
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
      if (n != ResultPartialBase) verdict.description.Append(DecimalText(n - ResultPartialBase));
      verdict.description.Append(messages::kPartialSuffix);
      return verdict;
  }
}

}  // namespace

Verdict FailureVerdict(const ShortString& comment, const Reason& reason) {
  Verdict verdict;
  verdict.reason = reason;
  verdict.kind = VerdictKind::Failure;
  verdict.number = ResultFailure;
  verdict.description = messages::kFailure;
  verdict.comment = comment;
  return verdict;
}

void Conclude(const ShortString& comment, ResultNumber n) {
  Reason reason;
  reason.AddCodePage866(comment);
  Conclude(comment, n, reason);
}

void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason) {
  const Verdict verdict = Decide(comment, n, reason);
  const int status = DeliverVerdict(verdict);
  if (!verdict.IsFailure()) {
    inputStream.Close();
    outputStream.Close();
    answerStream.Close();
  }
  Terminate(status);
}

}  // namespace checker
