// The check's decision made from a comment and a result number.
#include "framework/decision.h"

namespace checker {

Decision CheckDecision(const ShortString& comment, ResultNumber n, const Reason& reason,
                       const std::optional<Measure>& measure) {
  Decision decision;
  decision.verdict = DecideVerdict(comment, n, reason);
  decision.measure = measure;
  decision.fromCheck = true;
  return decision;
}

}  // namespace checker
