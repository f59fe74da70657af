// Two reals compared within a tolerance.
#include "framework/real_comparison.h"

namespace checker {

RealComparison CompareReals(Extended expected, Extended found, const RealTolerance& tolerance) {
  SetExtendedMode();
  RealComparison comparison;
  const Extended difference = Abs(found - expected);
  const Extended relative = tolerance.relative * Abs(expected);
  const Extended bound = relative > tolerance.absolute ? relative : tolerance.absolute;
  // A difference past the extended range (or a NaN, which no judged number is) never passes.
  comparison.within = IsFinite(difference) &&
                      (tolerance.bound == Bound::Below ? bound > difference : difference <= bound);
  comparison.measure = {expected, found, difference, bound};
  return comparison;
}

}  // namespace checker
