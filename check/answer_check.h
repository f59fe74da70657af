// The answer check of this problem: the first line of the output against the first line of the
// answer, as the phrase that the destination cannot be reached or as numbers within 0.001.
#pragma once

#include "framework/judging.h"
#include "platform/extended.h"

namespace checker {

// 0.001 as the nearest extended value: a difference must be below it.
constexpr Extended Tolerance = Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);

// Reads the first lines of the output and the answer of `judging`, whose files are open, and
// returns what it decided: the verdict and, where it compared two numbers, their measure.
Decision CheckAnswer(Judging* judging);

}  // namespace checker
