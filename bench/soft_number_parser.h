// ParseNumber computing in the software extended type, callable beside the hardware build of the
// same parser: the benchmark compares the two in one program.
#pragma once

#include <cstdint>

#include "framework/short_string.h"

struct ParsedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  friend bool operator==(const ParsedBits&, const ParsedBits&) = default;
};

ParsedBits SoftParseNumber(const checker::ShortString& text);
// AccumulateDigits with the software type.
ParsedBits SoftAccumulateDigits(const checker::ShortString& digits);
