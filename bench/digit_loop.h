// The parser's inner loop alone, v = v * 10 + digit over a line of digits, for either extended
// type: the arithmetic without the cost of setting up and restoring the floating-point state.
#pragma once

#include "framework/short_string.h"

template <class Real>
Real AccumulateDigits(const checker::ShortString& digits) {
  const Real ten = Real::FromInteger(10);
  Real v;
  for (std::size_t i = 0; i < digits.Length(); ++i) {
    v = v * ten + Real::FromInteger(static_cast<std::uint32_t>(digits[i] - '0'));
  }
  return v;
}
