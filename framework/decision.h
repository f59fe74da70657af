// The decision of one judging as a value: the verdict with its reason, and, where the check
// compared two numbers, the measure it judged by. Every consumer formats it: the calling
// conventions deliver the verdict, checker-report shows the verdict and the measure.
#pragma once

#include <optional>

#include "framework/verdict.h"
#include "platform/extended.h"

namespace checker {

// What a comparison of two numbers was decided on, as the check computed it: the jury's number,
// the contestant's, the difference and the tolerance it had to be below.
struct Measure {
  Extended expected;
  Extended found;
  Extended difference;
  Extended tolerance;
};

struct Decision {
  Verdict verdict;
  // Where the check compared two numbers.
  std::optional<Measure> measure;
  // The check decided it on the lines it read whole; false where a fault in reading a judged
  // file decided it instead.
  bool fromCheck = false;
};

// The check's decision for comment `comment`, result number `n` and why, with the measure where
// it compared numbers.
Decision CheckDecision(const ShortString& comment, ResultNumber n, const Reason& reason,
                       const std::optional<Measure>& measure = std::nullopt);

}  // namespace checker
