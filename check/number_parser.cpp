// The number parser: the scan of the grammar, then the value computed from the parts it found.
#include "check/number_parser.h"

#include "framework/decimal_value.h"

namespace checker {

namespace {

constexpr int kExponentLimit = 4998;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

NumberParts ScanNumber(const ShortString& text) {
  const char* p = text.Data();
  const char* const end = p + text.Length();
  while (p < end && *p == ' ') ++p;

  NumberParts parts;
  if (p < end && (*p == '+' || *p == '-')) parts.negative = *p++ == '-';
  parts.mantissa = p;
  while (p < end && IsDigit(*p)) ++p;
  parts.wholeDigits = static_cast<std::uint8_t>(p - parts.mantissa);
  parts.point = p < end && *p == '.';
  if (parts.point) {
    const char* const fraction = ++p;
    while (p < end && IsDigit(*p)) ++p;
    parts.fractionDigits = static_cast<std::uint8_t>(p - fraction);
  } else if (parts.wholeDigits == 0) {
    return {};
  }

  // The exponent's value saturates just past the limit, so any number of digits is read.
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int base = 10;
    if (p < end && *p == '$') {
      base = 16;
      ++p;
    }
    const char* const digits = p;
    int exponent = 0;
    for (; p < end; ++p) {
      int value = base == 16 ? HexValue(*p) : (IsDigit(*p) ? *p - '0' : -1);
      if (value < 0) break;
      exponent = exponent * base + value;
      if (exponent > kExponentLimit) exponent = kExponentLimit + 1;
    }
    if (p == digits || exponent > kExponentLimit) return {};
    parts.exponent = static_cast<std::int16_t>(negative ? -exponent : exponent);
  }
  if (p != end) return {};
  parts.isNumber = true;
  return parts;
}

Extended NumberValue(const NumberParts& parts) {
  if (!parts.isNumber) return {};
  DecimalDigits digits;
  digits.mantissa = parts.mantissa;
  digits.exponent = parts.exponent;
  digits.wholeDigits = parts.wholeDigits;
  digits.fractionDigits = parts.fractionDigits;
  digits.point = parts.point;
  digits.negative = parts.negative;
  const Extended value = DecimalValue(digits);
  return IsFinite(value) ? value : Extended{};  // this problem reads an overflow as 0
}

Extended ParseNumber(const ShortString& text) {
  return NumberValue(ScanNumber(text));
}

Range RangeOf(const NumberParts& parts, Extended value) {
  if (!parts.isNumber || !(value == Extended{})) return Range::Within;
  // The decimal exponent of the first digit other than 0: from 0 up the number is at least 1,
  // which only an overflow makes 0; below, only an underflow can.
  const char* d = parts.mantissa;
  for (int i = 0; i < parts.wholeDigits; ++i, ++d) {
    if (*d != '0') {
      return parts.exponent + (parts.wholeDigits - 1 - i) >= 0 ? Range::TooLarge : Range::TooSmall;
    }
  }
  if (parts.point) ++d;
  for (int i = 0; i < parts.fractionDigits; ++i, ++d) {
    if (*d != '0') return parts.exponent - (i + 1) >= 0 ? Range::TooLarge : Range::TooSmall;
  }
  return Range::Within;  // a true zero
}

}  // namespace checker
