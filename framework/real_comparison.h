// Two reals compared within a tolerance, absolute, relative or either, in 80-bit arithmetic, as
// problems with real answers are judged (a problem package's float_tolerance, testlib's
// doubleCompare): the found value passes when its difference from the expected one is at most
// the absolute tolerance, or at most the relative tolerance times the expected magnitude (or,
// where the problem says so, below the larger of them). The measure it is decided on goes into
// the decision, for checker-report's margins.
#pragma once

#include <cstdint>

#include "framework/decision.h"

namespace checker {

// How the difference is held to its bound: at most it, as the common tolerances are, or below
// it, for a problem whose rule is strict (a difference equal to the bound is wrong).
enum class Bound : std::uint8_t { AtMost, Below };

// A tolerance of 0 takes no part; both 0 asks for the same value (with Bound::AtMost).
struct RealTolerance {
  Extended absolute;
  Extended relative;
  Bound bound = Bound::AtMost;
};

struct RealComparison {
  bool within = false;
  // The expected and found values, their difference and the bound it was held to: the larger of
  // the absolute tolerance and the relative one times the expected magnitude.
  Measure measure;
};

RealComparison CompareReals(Extended expected, Extended found, const RealTolerance& tolerance);

}  // namespace checker
