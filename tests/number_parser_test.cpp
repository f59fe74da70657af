// The number parser's scan against the parts of lines, and its values against exact extended bit
// patterns, against the C library where the result
// must be correctly rounded, and with a hostile floating-point environment around it.
#include <fenv.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "check/number_parser.h"
#include "framework/decimal_value.h"

using namespace checker;

namespace {

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  bool operator==(const Bits&) const = default;
};

void PrintTo(const Bits& b, std::ostream* os) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  *os << text;
}

Bits BitsOf(Extended x) {
  return {x.SignExponent(), x.Significand()};
}
Bits Parse(const std::string& text) {
  return BitsOf(ParseNumber(text.c_str()));
}

struct ParseRow {
  std::string text;
  Bits expected;
};

const ParseRow kRows[] = {
    // What the grammar accepts.
    {"12.5", {0x4002, 0xC800000000000000}},
    {"+12.5", {0x4002, 0xC800000000000000}},
    {"12.5e0", {0x4002, 0xC800000000000000}},
    {"125E-1", {0x4002, 0xC800000000000000}},
    {"   12.5", {0x4002, 0xC800000000000000}},
    {"5.", {0x4001, 0xA000000000000000}},
    {".5", {0x3FFE, 0x8000000000000000}},
    {".", {0x0000, 0}},
    {"-.", {0x8000, 0}},  // the sign comes last, so this is -0
    {"-0", {0x8000, 0}},
    {"0", {0x0000, 0}},
    {"1E$10", {0x4034, 0x8E1BC9BF04000000}},  // 10^16
    {"1e-$A", {0x3FDD, 0xDBE6FECEBDEDD5BF}},
    {"1E+$1a", {0x4055, 0xA56FA5B99019A5C8}},
    {"1e0003", {0x4008, 0xFA00000000000000}},
    {"000000000000012.5e-0000000001", {0x3FFF, 0xA000000000000000}},
    {"1e" + std::string(100, '0') + "5", {0x400F, 0xC350000000000000}},
    // What it rejects: +0.
    {"", {0, 0}},
    {"   ", {0, 0}},
    {"12.5 ", {0, 0}},
    {"\t12.5", {0, 0}},
    {"1,5", {0, 0}},
    {"1.5.2", {0, 0}},
    {"1e", {0, 0}},
    {"1e+", {0, 0}},
    {"1ex", {0, 0}},
    {"e5", {0, 0}},
    {"$10", {0, 0}},
    {"--5", {0, 0}},
    {"- 5", {0, 0}},
    {"abc", {0, 0}},
    {"1e$", {0, 0}},
    {"1e$G", {0, 0}},
    {"+", {0, 0}},
    {"-", {0, 0}},
    {"1E5.", {0, 0}},
    {"1e4999", {0, 0}},  // the exponent's range is -4998 to 4998
    {"1e-4999", {0, 0}},
    {"1e$1387", {0, 0}},                               // 4999
    {"0." + std::string(68, '0') + "1e4999", {0, 0}},  // 1e4930 in range, but not the exponent
    // Overflow gives +0, underflow 0 or a denormal.
    {"1e$1386", {0, 0}},  // 4998
    {"1.2e4932", {0, 0}},
    {"-1.2e4932", {0, 0}},
    {"1e4932", {0x7FFE, 0xD72CB2A95C7EF6CD}},
    {"1e-4950", {0x0000, 0x0000000000000003}},
    {"3.6e-4951", {0x0000, 0x0000000000000001}},
    {"1e-4940", {0x0000, 0x0000000663278E62}},
    {"1e-4951", {0x0000, 0}},
    {"-1e-4951", {0x8000, 0}},
    // The one-time step by 10^4096, and long mantissas.
    {"1e4096", {0x7525, 0xC46052028A20979B}},
    {"1e4097", {0x7528, 0xF57866832CA8BD82}},
    {"1e-4096", {0x0AD8, 0xA6DD04C8D2CE9FDE}},
    {"1e-4097", {0x0AD5, 0x857D9D6D7572197E}},
    {"1.1e4212", {0x76A7, 0x890EC30BA709460D}},  // 10^4096 first, then 10^115
    {std::string(100, '1') + "e-4998", {0x006D, 0x825A0CDFC8F20E8E}},
    {"1" + std::string(250, '0'), {0x433D, 0xB2C71D5BCA9023FC}},
    {"0." + std::string(250, '0') + "1", {0x3CBD, 0x92A1958A7675175F}},
    {std::string(40, '9'), {0x4083, 0xEB194F8E1AE525FE}},
    {"123456789012345678901234567890", {0x405F, 0xC77487FB61B9F076}},
    {"-12345678901234567899", {0xC03E, 0xAB54A98CEB1F0ADB}},  // the 20th digit, then the sign
    {"18446744073709551615", {0x403E, 0xFFFFFFFFFFFFFFFF}},   // 2^64 - 1, exact
    {"18446744073709551617", {0x403F, 0x8000000000000000}},   // a tie, to even
    // The tolerance and its neighbours.
    {"0.001", {0x3FF5, 0x83126E978D4FDF3B}},
    {"0.0009999999999999999999", {0x3FF5, 0x83126E978D4FDF3A}},
    {"1.001", {0x3FFF, 0x8020C49BA5E353F8}},
    {"0.1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    {"-0.1", {0xBFFB, 0xCCCCCCCCCCCCCCCD}},
};

TEST(ParseNumber, GivesExactBits) {
  for (const ParseRow& row : kRows) EXPECT_EQ(Parse(row.text), row.expected) << row.text;
}

// What the scan finds in a line, with the mantissa's place as an offset and its digits as text.
struct Scanned {
  bool isNumber = false;
  bool negative = false;
  std::size_t start = 0;
  std::string whole;
  bool point = false;
  std::string fraction;
  int exponent = 0;
  bool operator==(const Scanned&) const = default;
};

void PrintTo(const Scanned& s, std::ostream* os) {
  *os << (s.isNumber ? "number " : "no number ") << (s.negative ? "-" : "+") << " at " << s.start
      << " '" << s.whole << (s.point ? "." : "") << s.fraction << "' e" << s.exponent;
}

Scanned Scan(const ShortString& text) {
  const NumberParts parts = ScanNumber(text);
  Scanned s;
  s.isNumber = parts.isNumber;
  s.negative = parts.negative;
  s.point = parts.point;
  s.exponent = parts.exponent;
  if (parts.mantissa != nullptr) {
    s.start = static_cast<std::size_t>(parts.mantissa - text.Data());
    s.whole.assign(parts.mantissa, parts.wholeDigits);
    s.fraction.assign(parts.mantissa + parts.wholeDigits + (parts.point ? 1 : 0),
                      parts.fractionDigits);
  }
  return s;
}

struct ScanRow {
  std::string text;
  Scanned expected;
};

// Numbers, among them the edges of the exponent's range and the longest line, and lines that are
// none, whose parts must all be zero: a caller tells "0" from "abc" by the scan alone.
TEST(ScanNumber, TakesTheLineApart) {
  const std::string nines(ShortString::kCapacity, '9');
  const ScanRow rows[] = {
      {"   -12.50e+$1F", {true, true, 4, "12", true, "50", 31}},
      {"5.", {true, false, 0, "5", true, "", 0}},
      {".5", {true, false, 0, "", true, "5", 0}},
      {"-.", {true, true, 1, "", true, "", 0}},
      {"+0E-0007", {true, false, 1, "0", false, "", -7}},
      {"1e-4998", {true, false, 0, "1", false, "", -4998}},
      {"1E$1386", {true, false, 0, "1", false, "", 4998}},
      {"1e" + std::string(100, '0') + "5", {true, false, 0, "1", false, "", 5}},
      {nines, {true, false, 0, nines, false, "", 0}},
      {"." + nines.substr(1), {true, false, 0, "", true, nines.substr(1), 0}},
      {"", {}},
      {"   ", {}},
      {"abc", {}},
      {"+", {}},
      {"- 5", {}},
      {"12.5 ", {}},
      {"e5", {}},
      {"1e", {}},
      {"1e+", {}},
      {"1e$", {}},
      {"1E5.", {}},
      {"1e4999", {}},
      {"-1e$1387", {}},
  };
  for (const ScanRow& row : rows) EXPECT_EQ(Scan(row.text.c_str()), row.expected) << row.text;
}

#if LDBL_MANT_DIG == 64
// The C library's conversion is correctly rounded; so must the parser be within its exact range.
Bits Reference(const std::string& decimal) {
  long double value = std::strtold(decimal.c_str(), nullptr);
  Bits b{};
  std::memcpy(&b.significand, &value, 8);
  std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  return b;
}

TEST(ParseNumber, PowerConstantsAreTheNearestValues) {
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(BitsOf(kDecimalPowers[k]), Reference("1e" + std::to_string(8 << k))) << k;
  }
}

// Numbers of at most 19 digits and exponents of at most 27, in every form the grammar allows.
TEST(ParseNumber, MatchesCorrectRoundingWhereItMust) {
  std::mt19937_64 random(20261222);
  auto below = [&](std::uint64_t n) { return random() % n; };
  for (int i = 0; i < 200000; ++i) {
    std::string digits = std::to_string(random() % 10000000000000000000ULL);
    digits.resize(1 + below(digits.size()));
    std::size_t point = below(digits.size() + 1);
    int fractionDigits = static_cast<int>(digits.size() - point);
    int e = static_cast<int>(below(55)) - 27 + fractionDigits;  // as written; |E| stays within 27
    std::string mantissa = digits.substr(0, point) + "." + digits.substr(point);
    if (point == digits.size() && below(2)) mantissa.pop_back();  // "5"
    std::string sign = below(3) == 0 ? "-" : (below(2) ? "+" : "");
    std::string blanks(below(3), ' ');
    char letter = below(2) ? 'e' : 'E';
    std::string exponentText;
    switch (below(4)) {
      case 0:
        exponentText = e == 0 && below(2) ? "" : letter + std::to_string(e);
        break;
      case 1:
        exponentText = std::string(1, letter) + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
        break;
      case 2: {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%s$%X", e < 0 ? "-" : "", std::abs(e));
        exponentText = letter + std::string(hex);
        break;
      }
      default:
        exponentText = letter + std::string(e < 0 ? "-" : "") + "000" + std::to_string(std::abs(e));
    }
    const std::string text = blanks + sign + mantissa + exponentText;
    const std::string decimal = sign + mantissa + "e" + std::to_string(e);
    ASSERT_EQ(Parse(text), Reference(decimal)) << text;
  }
}
#endif

#if defined(__x86_64__) || defined(__i386__)
struct Environment {
  std::uint16_t control;
  std::uint16_t status;
  std::uint32_t sse;
};

Environment Current() {
  Environment e{};
  __asm__ volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
                   : "=m"(e.control), "=m"(e.status), "=m"(e.sse));
  return e;
}

// Callers with default modes (the checker's own case), and with traps on, upward rounding,
// 53-bit precision and flags already raised: each line gets the same bits, the x87 is left in the
// checker's mode once it computed, the caller's flags are neither cleared nor read, and the SSE
// unit's state is untouched.
TEST(ParseNumber, ComputesInItsOwnModeWhateverTheCallersWas) {
  fenv_t saved;
  fegetenv(&saved);
  for (int caller = 0; caller < 3; ++caller) {
    SCOPED_TRACE(caller);
    int modeSet = 0;
    for (const ParseRow& row : kRows) {
      fesetenv(FE_DFL_ENV);
      if (caller > 0) {
        feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO | FE_UNDERFLOW);
        fesetround(FE_UPWARD);
        std::uint16_t control = 0;
        __asm__ volatile("fnstcw %0" : "=m"(control));
        control = static_cast<std::uint16_t>((control & ~0x0300) | 0x0200);  // 53-bit precision
        __asm__ volatile("fldcw %0" : : "m"(control));
        feraiseexcept(FE_INEXACT);
      }
      if (caller == 2) {  // an overflow flag of its own
        fedisableexcept(FE_OVERFLOW);
        feraiseexcept(FE_OVERFLOW);
      }
      const Environment before = Current();
      EXPECT_EQ(Parse(row.text), row.expected) << row.text;
      const Environment after = Current();
      // A line that is no number computes nothing, and may leave the mode as it was.
      if (after.control != before.control) {
        EXPECT_EQ(after.control, 0x037F) << row.text;
        ++modeSet;
      }
      EXPECT_EQ(after.status & before.status & 0x3F, before.status & 0x3F) << row.text;
      EXPECT_EQ(after.sse, before.sse) << row.text;
    }
    // The software type has no mode to set.
    if (caller > 0 && CHECKER_SOFT_EXTENDED == 0) {
      EXPECT_GT(modeSet, 0);
    }
  }
  fesetenv(&saved);
}
#endif

}  // namespace
