// The parser and the software extended type compiled inside namespace `soft`, so that their
// Extended and ParseNumber do not clash with the hardware ones linked into the same benchmark.
// The standard and framework headers come first, outside it, and are not read again inside.
#include "bench/soft_number_parser.h"

#include "bench/digit_loop.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>

#define CHECKER_SOFT_EXTENDED 1
namespace soft {
// The sources open namespace checker, here soft::checker: the framework's string is the one
// outside it.
namespace checker {
using ::checker::ShortString;
}  // namespace checker
#include "check/number_parser.cpp"      // NOLINT(bugprone-suspicious-include)
#include "framework/decimal_value.cpp"  // NOLINT(bugprone-suspicious-include)
}  // namespace soft

ParsedBits SoftParseNumber(const checker::ShortString& text) {
  const soft::checker::Extended v = soft::checker::ParseNumber(text);
  return {v.SignExponent(), v.Significand()};
}

ParsedBits SoftAccumulateDigits(const checker::ShortString& digits) {
  const auto v = AccumulateDigits<soft::checker::Extended>(digits);
  return {v.SignExponent(), v.Significand()};
}
