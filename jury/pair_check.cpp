// The check run as a function over one judging, then the lines it read measured by the same
// parser.
#include "jury/pair_check.h"

#include <cstdlib>

#include "check/answer_check.h"
#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "framework/decimal.h"
#include "platform/code_page.h"

namespace checker::jury {

namespace {

std::string Utf8(const ShortString& text) {
  std::string converted(text.Length() * kMaxConvertedBytes, '\0');
  converted.resize(
      ConvertCodePage866(CharacterSet::Utf8, text.Data(), text.Length(), converted.data()));
  return converted;
}

Outcome OutcomeOf(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Accepted:
      return Outcome::Accepted;
    case VerdictKind::WrongAnswer:
      return Outcome::WrongAnswer;
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return Outcome::PresentationError;
    case VerdictKind::PartialScore:
    case VerdictKind::Failure:
      break;
  }
  return Outcome::Failure;
}

std::string Text(Extended x) {
  const ShortString text = DecimalText(x);
  return std::string(text.Data(), text.Length());
}

// The numbers of both lines, their difference and its margin, computed as the check computes
// them.
void Measure(const ShortString& outputLine, const ShortString& answerLine, PairResult* result) {
  const Extended found = ParseNumber(outputLine);
  const Extended expected = ParseNumber(answerLine);
  SetExtendedMode();
  const Extended difference = Abs(found - expected);
  const Extended margin = Tolerance - difference;
  const Extended hundredth = Tolerance / Extended::FromInteger(100);
  result->compared = true;
  result->expected = Text(expected);
  result->found = Text(found);
  result->difference = Text(difference);
  result->margin = Text(margin);
  result->differenceValue = std::strtod(result->difference.c_str(), nullptr);
  result->boundary = hundredth > Abs(margin);
}

}  // namespace

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "accepted";
    case Outcome::WrongAnswer:
      return "wrong answer";
    case Outcome::PresentationError:
      return "presentation error";
    case Outcome::Failure:
      break;
  }
  return "failure";
}

PairResult CheckPair(Judging* judging, const TestCase& test, const std::filesystem::path& output) {
  judging->Open(test.input.c_str(), output.c_str(), test.answer.c_str());
  LinesRead lines;
  const bool read = !judging->Decided();
  if (read) lines = CheckAnswer(judging);
  judging->Close();
  const Verdict& verdict = judging->Outcome();
  PairResult result;
  result.outcome = OutcomeOf(verdict.kind);
  result.comment = Utf8(verdict.comment);
  result.reason.assign(verdict.reason.Data(), verdict.reason.Length());
  // The lines were read whole where the verdict came from their comparison.
  const bool whole = verdict.kind == VerdictKind::Accepted ||
                     verdict.kind == VerdictKind::AcceptedWithMoreOutput ||
                     verdict.kind == VerdictKind::WrongAnswer;
  const ShortString phrase = messages::kImpossiblePhrase;
  if (read && whole && lines.answer != phrase && lines.output.Find(phrase) == 0) {
    Measure(lines.output, lines.answer, &result);
  }
  return result;
}

}  // namespace checker::jury
