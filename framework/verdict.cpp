// Decides the verdict from a comment and a result number, and ends the run with it.
#include "framework/verdict.h"

#include "convention/convention.h"
#include "framework/messages.h"
#include "framework/stream.h"
#include "platform/process.h"

namespace checker {

namespace {

constexpr int kOkColour = 10;
constexpr int kExtraOutputColour = 11;
constexpr int kErrorColour = 12;
constexpr int kPartialColour = 14;

Verdict Decide(const ShortString& comment, ResultNumber n) {
  Verdict verdict;
  verdict.number = n;
  verdict.comment = comment;
  switch (n) {
    case ResultOk:
      if (outputStream.AtEndAfterBlanks()) {
        verdict.description = messages::kOk;
        verdict.colour = kOkColour;
      } else {
        verdict.number = ResultPresentationError;
        verdict.description = messages::kPresentationError;
        verdict.comment = messages::kExtraOutput;
        verdict.colour = kExtraOutputColour;
      }
      return verdict;
    case ResultWrongAnswer:
      verdict.description = messages::kWrongAnswer;
      verdict.colour = kErrorColour;
      return verdict;
    case ResultPresentationError:
      verdict.description = messages::kPresentationError;
      verdict.colour = kErrorColour;
      return verdict;
    case 3:
    case 4:
      return FailureVerdict(messages::kBadResultNumber);
    case ResultFailure:
      return FailureVerdict(comment);
    default:
      verdict.description = messages::kPartialPrefix;
      if (n != ResultPartialBase) verdict.description.Append(DecimalText(n - ResultPartialBase));
      verdict.description.Append(messages::kPartialSuffix);
      verdict.colour = kPartialColour;
      return verdict;
  }
}

}  // namespace

Verdict FailureVerdict(const ShortString& comment) {
  Verdict verdict;
  verdict.number = ResultFailure;
  verdict.description = messages::kFailure;
  verdict.comment = comment;
  verdict.colour = kErrorColour;
  verdict.tone = true;
  return verdict;
}

void Conclude(const ShortString& comment, ResultNumber n) {
  const Verdict verdict = Decide(comment, n);
  const int status = DeliverVerdict(verdict);
  if (!verdict.IsFailure()) {
    inputStream.Close();
    outputStream.Close();
    answerStream.Close();
  }
  Terminate(status);
}

}  // namespace checker
