// The number parser on arbitrary lines of up to 255 bytes, its two steps checked apart. The scan
// against a model of the grammar: the same verdict on whether the line is a number, the same
// parts where it is, all zero where it is not. The value: never a NaN or an infinity; +0 for a
// line the grammar rejects; and where one rounding makes the result (at most 19 significant
// digits and a decimal scale E of at most 27 either way), the same bits as the C library's
// strtold. The caller's flags and rounding come back as they were.
#include <fenv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "check/number_parser.h"

using namespace checker;

namespace {

constexpr int kExponentLimit = 4998;
constexpr std::size_t kExactDigits = 19;
constexpr int kExactScale = 27;

bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

int DigitValue(unsigned char c, int base) {
  if (IsDigit(c)) return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A line the grammar accepts, taken apart.
struct Number {
  bool negative = false;
  std::size_t start = 0;     // where the mantissa begins in the line
  bool point = false;        // whether it has a point
  std::string digits;        // every mantissa digit, the point left out
  std::size_t fraction = 0;  // how many of them follow the point
  long exponent = 0;
};

// [spaces] [sign] digits [. digits] [(E|e) [sign] (digits | $ hex digits)], with at least one
// digit or the point in the mantissa and the exponent's value within the limit.
bool Accepts(const unsigned char* line, const unsigned char* end, Number* number) {
  const unsigned char* p = line;
  while (p < end && *p == ' ') ++p;
  if (p < end && (*p == '+' || *p == '-')) number->negative = *p++ == '-';
  number->start = static_cast<std::size_t>(p - line);
  while (p < end && IsDigit(*p)) number->digits += static_cast<char>(*p++);
  bool point = p < end && *p == '.';
  number->point = point;
  if (point) {
    ++p;
    while (p < end && IsDigit(*p)) {
      number->digits += static_cast<char>(*p++);
      ++number->fraction;
    }
  }
  if (!point && number->digits.empty()) return false;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int base = 10;
    if (p < end && *p == '$') {
      base = 16;
      ++p;
    }
    const unsigned char* first = p;
    long value = 0;
    for (; p < end && DigitValue(*p, base) >= 0; ++p) {
      value = value * base + DigitValue(*p, base);
      if (value > kExponentLimit) value = kExponentLimit + 1;
    }
    if (p == first || value > kExponentLimit) return false;
    number->exponent = negative ? -value : value;
  }
  return p == end;
}

void Fail(const char* what, const std::string& line) {
  std::fprintf(stderr, "ParseNumber: %s for \"", what);
  for (char byte : line) {
    auto c = static_cast<unsigned char>(byte);
    std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
  }
  std::fprintf(stderr, "\"\n");
  std::abort();
}

// The scan's parts against the model's verdict and parts.
void CheckScan(const ShortString& text, bool accepted, const Number& number,
               const std::string& line) {
  const NumberParts parts = ScanNumber(text);
  if (parts.isNumber != accepted) {
    Fail(accepted ? "the scan rejects a number" : "the scan takes a line that is no number for one",
         line);
  }
  if (!accepted) {
    if (parts.mantissa != nullptr || parts.exponent != 0 || parts.wholeDigits != 0 ||
        parts.fractionDigits != 0 || parts.point || parts.negative) {
      Fail("parts left over from a line that is no number", line);
    }
    return;
  }
  if (parts.mantissa != text.Data() + number.start) {
    Fail("the mantissa found elsewhere in the line", line);
  }
  std::string digits(parts.mantissa, parts.wholeDigits);
  digits.append(parts.mantissa + parts.wholeDigits + (parts.point ? 1 : 0), parts.fractionDigits);
  if (parts.negative != number.negative || parts.point != number.point || digits != number.digits ||
      parts.fractionDigits != number.fraction || parts.exponent != number.exponent) {
    Fail("the sign, point, digits or exponent unlike the grammar's", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > ShortString::kCapacity) return -1;  // no line holds more
  ShortString text;
  text.Append(reinterpret_cast<const char*>(data), size);
  const std::string line(reinterpret_cast<const char*>(data), size);
  Number number;
  const bool accepted = Accepts(data, data + size, &number);
  CheckScan(text, accepted, number, line);

  Extended value = ParseNumber(text);
  if (std::fegetround() != FE_TONEAREST) Fail("rounding mode changed", line);

  std::uint16_t signExponent = value.SignExponent();
  std::uint64_t significand = value.Significand();
  if ((signExponent & 0x7FFF) == 0x7FFF) Fail("an infinity or a NaN", line);

  if (!accepted) {
    if (signExponent != 0 || significand != 0) Fail("no +0 for a rejected line", line);
    return 0;
  }

  std::size_t firstSignificant = number.digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) {  // all zeros: a zero of the line's sign
    if (signExponent != (number.negative ? 0x8000 : 0) || significand != 0) {
      Fail("no signed zero for a zero", line);
    }
    return 0;
  }
  std::string significant = number.digits.substr(firstSignificant);
  long scale = number.exponent - static_cast<long>(number.fraction);
  if (significant.size() > kExactDigits || scale > kExactScale || scale < -kExactScale) return 0;

  std::string decimal = (number.negative ? "-" : "") + significant + "e" + std::to_string(scale);
  long double reference = std::strtold(decimal.c_str(), nullptr);
  std::uint64_t referenceSignificand = 0;
  std::uint16_t referenceSignExponent = 0;
  std::memcpy(&referenceSignificand, &reference, sizeof referenceSignificand);
  std::memcpy(&referenceSignExponent, reinterpret_cast<const char*>(&reference) + 8, 2);
  if (signExponent != referenceSignExponent || significand != referenceSignificand) {
    Fail("not the correctly rounded value", line);
  }
  return 0;
}
