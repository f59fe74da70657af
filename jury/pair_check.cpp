// The problem's check run as a function over one judging, its decision's measure shown.
#include "jury/pair_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/decimal.h"
#include "platform/code_page.h"

namespace checker::jury {

namespace {

// Reserves the largest size the conversion can need, kMaxConvertedBytes for each source byte, then
// shrinks to the length the conversion returns.
std::string Utf8(const ShortString& text) {
  std::string converted(text.Length() * kMaxConvertedBytes, '\0');
  converted.resize(
      ConvertCodePage866(CharacterSet::Utf8, text.Data(), text.Length(), converted.data()));
  return converted;
}

// Outcome has no partial score, so one is reported as a failure.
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

// The value as a double, for a plot: from its bits, on every system's extended type.
double Approximately(Extended x) {
  const int biased = x.SignExponent() & 0x7FFF;
  // The all-ones exponent marks infinities and NaNs, which have no finite value to scale.
  if (biased == 0x7FFF) return HUGE_VAL;
  // The significand is an integer with 63 fraction bits and the exponent's bias is 16383: for 1.0
  // it is 2^63 with biased exponent 16383, scaled by 2^-63. A biased exponent of 0 scales as 1
  // does, as denormals require.
  const double magnitude =
      std::ldexp(static_cast<double>(x.Significand()), (biased == 0 ? 1 : biased) - 16383 - 63);
  return (x.SignExponent() & 0x8000) != 0 ? -magnitude : magnitude;
}

// The check's measure as the rows show it, and its margin to the tolerance.
void Show(const Measure& measure, PairResult* result) {
  SetExtendedMode();
  const Extended margin = measure.tolerance - measure.difference;
  const Extended hundredth = measure.tolerance / Extended::FromInteger(100);
  result->compared = true;
  result->measure = measure;
  result->marginValue = margin;
  result->expected = Text(measure.expected);
  result->found = Text(measure.found);
  result->difference = Text(measure.difference);
  result->margin = Text(margin);
  result->differenceValue = Approximately(measure.difference);
  // With tolerance 0.001 the limit is 0.00001: a difference of 0.000995 leaves margin 0.000005 and
  // is a boundary case, 0.0009 is not. The comparison is strict, so a zero tolerance gives no
  // boundary cases.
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

PairResult CheckPair(const ReportedCheck& check, Judging* judging, const TestCase& test,
                     const std::filesystem::path& output) {
  judging->Open(test.input.c_str(), output.c_str(), test.answer.c_str());
  // These pointers lead into the strings of test.flags, which must stay unchanged until Judge
  // returns.
  std::vector<const char*> flags(test.flags.size());
  std::transform(test.flags.begin(), test.flags.end(), flags.begin(),
                 [](const std::string& flag) { return flag.c_str(); });
  judging->arguments = {static_cast<int>(flags.size()), flags.data()};
  judging->Judge(check.check, check.answerFile);
  // The judging outlives this call and is used for further pairs, so it must not keep a pointer to
  // the local flags array.
  judging->arguments = {};
  judging->Close();
  const Decision decision = judging->Outcome();
  const Verdict& verdict = decision.verdict;
  PairResult result;
  result.outcome = OutcomeOf(verdict.kind);
  result.comment = Utf8(verdict.comment);
  result.reason.assign(verdict.reason.Data(), verdict.reason.Length());
  // Without a measure, compared stays false and the number fields keep their defaults, so readers
  // must test compared first.
  if (decision.measure.has_value()) Show(*decision.measure, &result);
  return result;
}

}  // namespace checker::jury
