// A decimal number's digits as an extended value, by the steps every number of the checker is
// read with: each digit accumulated as v := v * 10 + digit (the first 19 significant ones gathered
// exactly as an integer, which is what those steps give), then scaled by the power of ten,
// itself made of the nearest extended values of 10^(8 * 2^k), each product rounded to nearest.
// With at most 19 significant digits and a power of ten up to 27 the value is correctly rounded.
#pragma once

#include <cstdint>

#include "platform/extended.h"

namespace checker {

// 10^(8 * 2^k) for k = 0 to 9, each the extended value nearest to the exact power.
extern const Extended kDecimalPowers[10];

// A decimal number as written: its digits, the point among them, the power of ten after them.
struct DecimalDigits {
  const char* mantissa = nullptr;   // the first digit, or the point
  std::int16_t exponent = 0;        // the power of ten written after the digits
  std::uint8_t wholeDigits = 0;     // before the point, or in all without one
  std::uint8_t fractionDigits = 0;  // after the point
  bool point = false;               // the point, just after the whole digits
  bool negative = false;            // a minus before the digits
};

// The value of the digits: an infinity where it is past the extended range, 0 or a subnormal
// where it is below it. The exponent must lie within -4998 and 4998.
Extended DecimalValue(const DecimalDigits& digits);

}  // namespace checker
