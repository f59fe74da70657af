// Turns one line of text into an extended real, with the grammar and the digit-by-digit rounding
// the answer comparison relies on. Never fails: a line that is no number gives +0.
#pragma once

#include "framework/common.h"
#include "platform/extended.h"

namespace checker {

// 10^(8 * 2^k) for k = 0 to 9, each the extended value nearest to the exact power.
extern const Extended kDecimalPowers[10];

Extended ParseNumber(const ShortString& text);

}  // namespace checker
