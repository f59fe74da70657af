// Turns one line of text into an extended real, in two steps: the scan takes the line apart by the
// number grammar, and the value is computed from those parts digit by digit, with the rounding the
// answer comparison relies on. Never fails: a line that is no number gives +0.
#pragma once

#include <cstdint>

#include "framework/short_string.h"
#include "platform/extended.h"

namespace checker {

// A line as the grammar [blanks] [+|-] [digits] [. [digits]] [(E|e) [+|-] (digits | $ hex digits)]
// takes it apart. The mantissa needs a digit or the point, and the exponent's value lies within
// -4998 to 4998. For a line that is no number, `isNumber` is false and every other member is zero.
// Kept small (16 bytes on 64-bit systems), so that it can come back in registers.
struct NumberParts {
  const char* mantissa = nullptr;   // in the line: its first digit, or the point
  std::int16_t exponent = 0;        // 0 without one
  std::uint8_t wholeDigits = 0;     // before the point, or in all without one
  std::uint8_t fractionDigits = 0;  // after the point
  bool point = false;               // the mantissa has one, just after the whole digits
  bool negative = false;            // a minus before the mantissa
  bool isNumber = false;
};

// The scan: one pass over the line, which the parts then point into.
NumberParts ScanNumber(const ShortString& text);

// The value of a scanned line: the parts' value when it is a number and finite in extended, +0
// otherwise. The parts must still point into their line.
Extended NumberValue(const NumberParts& parts);

// The line's value: the NumberValue of its scan.
Extended ParseNumber(const ShortString& text);

// Why a number with a digit other than 0 has the value 0: it is too large for the extended
// range, and reads as +0 for that, or too small for it, and comes out as 0.
enum class Range : std::uint8_t { Within, TooLarge, TooSmall };

// Where the scanned number of value `value` stands to the extended range.
Range RangeOf(const NumberParts& parts, Extended value);

}  // namespace checker
