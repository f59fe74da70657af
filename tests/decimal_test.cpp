// The decimal text of extended reals against an exact reference: every digit of the binary value,
// worked out here in base 10^9 by another method than the product's, then rounded as a digit
// string. Runs with whichever extended type the build uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "check/number_parser.h"
#include "framework/decimal.h"
#include "platform/bits.h"

using namespace checker;

namespace {

__extension__ typedef unsigned __int128 Unsigned128;

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

std::string Hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

std::string Text(Extended x) {
  const ShortString text = DecimalText(x);
  return std::string(text.Data(), text.Length());
}
std::string Text(Bits b) {
  return Text(Extended::FromBits(b.signExponent, b.significand));
}

// A decimal m * 10^exponent as its digit string (no leading zero) and the exponent of the first.
struct Decimal {
  std::string digits;
  int exponent;
};

// Every digit of m * 2^e, m nonzero: m times 2^e, or times 5^-e with -e places after the point.
Decimal Expand(std::uint64_t m, int e) {
  constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs = {static_cast<std::uint32_t>(m % kBase),
                                      static_cast<std::uint32_t>(m / kBase % kBase),
                                      static_cast<std::uint32_t>(m / kBase / kBase)};
  const auto multiply = [&limbs](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
  };
  const int places = e < 0 ? -e : 0;
  for (int n = e; n > 0; n -= 16) multiply(std::uint32_t{1} << (n < 16 ? n : 16));
  for (int n = -e; n > 0; n -= 13) {
    std::uint32_t factor = 1;
    for (int i = 0; i < (n < 13 ? n : 13); ++i) factor *= 5;
    multiply(factor);
  }
  std::string digits;
  for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
    char group[16];
    std::snprintf(group, sizeof group, "%09u", static_cast<unsigned>(*limb));
    digits += group;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  const int exponent = static_cast<int>(digits.size()) - 1 - places;
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

// The first 21 digits, rounded to nearest with ties to even, trailing zeros dropped.
Decimal RoundTo21(Decimal d) {
  if (d.digits.size() > 21) {
    const std::string rest = d.digits.substr(21);
    d.digits.resize(21);
    const bool half = rest == "5";
    if (rest[0] > '5' || (rest[0] == '5' && !half) || (half && (d.digits[20] - '0') % 2 == 1)) {
      std::size_t i = 21;
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i == 0) {
        d.digits.insert(0, "1");
        ++d.exponent;
      } else {
        ++d.digits[i - 1];
      }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

// The text of the rounded decimal: positional for exponents -6 to 20, otherwise d.ddde±n.
std::string Format(bool negative, const Decimal& d) {
  const std::string sign = negative ? "-" : "";
  const std::size_t size = d.digits.size();
  if (d.exponent >= -6 && d.exponent <= 20) {
    if (d.exponent < 0) {
      return sign + "0." + std::string(static_cast<std::size_t>(-d.exponent) - 1, '0') + d.digits;
    }
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    if (size <= whole) return sign + d.digits + std::string(whole - size, '0');
    return sign + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  }
  const std::string fraction = size > 1 ? "." + d.digits.substr(1) : "";
  return sign + d.digits.substr(0, 1) + fraction + (d.exponent < 0 ? "e-" : "e+") +
         std::to_string(d.exponent < 0 ? -d.exponent : d.exponent);
}

// The expected text of a finite nonzero value, from its bits.
std::string Reference(Bits b) {
  const int biased = b.signExponent & 0x7FFF;
  const int e = (biased == 0 ? 1 : biased) - 16383 - 63;
  return Format((b.signExponent & 0x8000) != 0, RoundTo21(Expand(b.significand, e)));
}

void ExpectExact(Bits b) {
  EXPECT_EQ(Text(b), Reference(b)) << Hex(b);
}

struct Example {
  Bits bits;
  const char* text;
};

// Values small enough to check by hand, the notation, the sign, and encodings that are no numbers.
const Example kExamples[] = {
    {{0x3FF5, 0x83126E978D4FDF3B}, "0.000999999999999999999958"},  // 0.001 as stored
    {{0x3FFF, 0x8000000000000000}, "1"},
    {{0xBFFF, 0xC000000000000000}, "-1.5"},
    {{0x0000, 0}, "0"},
    {{0x8000, 0}, "-0"},
    // Halfway between two 21-digit decimals: 2^60 + 1/8 and + 3/8, 2^-31, 3 * 2^-30.
    {{0x403B, 0x8000000000000001}, "1152921504606846976.12"},
    {{0x403B, 0x8000000000000003}, "1152921504606846976.38"},
    {{0x3FE0, 0x8000000000000000}, "4.65661287307739257812e-10"},
    {{0x3FE2, 0xC000000000000000}, "2.79396772384643554688e-9"},
    // Around the switch to an exponent: 10^20, 10^21 and its neighbours, 2^-19, 2^-20.
    {{0x4041, 0xAD78EBC5AC620000}, "100000000000000000000"},
    {{0x4044, 0xD8D726B7177A7FFF}, "999999999999999999936"},
    {{0x4044, 0xD8D726B7177A8000}, "1e+21"},
    {{0x4044, 0xD8D726B7177A8001}, "1.00000000000000000006e+21"},
    {{0x3FEC, 0x8000000000000000}, "0.0000019073486328125"},
    {{0x3FEB, 0x8000000000000000}, "9.5367431640625e-7"},
    // Just below a power of ten, and rounding up into it.
    {{0x3D56, 0x806BD9714632DFF6}, "1e-205"},
    {{0x4197, 0xC1A12D2FC3978937}, "1e+123"},
    {{0x00EB, 0x89E7ACCF8CD9CF61}, "1e-4861"},
    // The ends of the range: denormals, a pseudo-denormal, the smallest normal, the largest.
    {{0x0000, 0x0000000000000001}, "3.64519953188247460253e-4951"},
    {{0x0000, 0x7FFFFFFFFFFFFFFF}, "3.3621031431120935059e-4932"},
    {{0x0000, 0x8000000000000000}, "3.36210314311209350626e-4932"},
    {{0x0001, 0x8000000000000000}, "3.36210314311209350626e-4932"},
    {{0x7FFE, 0xFFFFFFFFFFFFFFFF}, "1.18973149535723176502e+4932"},
    {{0xFFFE, 0xFFFFFFFFFFFFFFFF}, "-1.18973149535723176502e+4932"},
    // Infinities, NaNs and what the x87 refuses.
    {{0x7FFF, 0x8000000000000000}, "inf"},
    {{0xFFFF, 0x8000000000000000}, "-inf"},
    {{0xFFFF, 0xC000000000000000}, "nan"},  // the x87's default NaN
    {{0x7FFF, 0x8000000000000001}, "nan"},  // signalling
    {{0x7FFF, 0x0000000000000000}, "nan"},  // pseudo-infinity
    {{0x7FFF, 0x4000000000000000}, "nan"},  // pseudo-NaN
    {{0x3FFF, 0x4000000000000000}, "nan"},  // unnormal
    {{0x3FFF, 0x0000000000000000}, "nan"},  // unnormal zero
};

TEST(DecimalText, Examples) {
  for (const Example& example : kExamples) {
    EXPECT_EQ(Text(example.bits), example.text) << Hex(example.bits);
  }
}

// The tolerance and a difference just inside it, as a message would show them.
TEST(DecimalText, DifferenceBelowTheTolerance) {
  const Extended tolerance = Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);
  const Extended a = ParseNumber("0.004");
  const Extended b = ParseNumber("0.003");
  Extended difference;
  SetExtendedMode();
  difference = a - b;
  EXPECT_TRUE(tolerance > difference);
  EXPECT_EQ(Text(a), "0.00399999999999999999983");
  EXPECT_EQ(Text(b), "0.00299999999999999999998");
  EXPECT_EQ(Text(difference), "0.000999999999999999999853");
  EXPECT_EQ(Text(tolerance), "0.000999999999999999999958");
}

// Values halfway between two 21-digit decimals: m / 2^k with m odd and m * 5^k of exactly 22
// digits, the last a 5. Only k from 3 to 31 has them; each k is sampled.
TEST(DecimalText, HalfwayValuesGoToEven) {
  std::mt19937_64 random(21);
  for (int k = 3; k <= 31; ++k) {
    // 10^21 <= m * 5^k < 10^22, m below 2^64.
    Unsigned128 five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    const Unsigned128 power21 = Unsigned128{1000000000000000000} * 1000;
    const auto first = static_cast<std::uint64_t>((power21 + five - 1) / five);
    const Unsigned128 end = (power21 * 10 - 1) / five;
    const std::uint64_t last =
        end > ~std::uint64_t{0} ? ~std::uint64_t{0} : static_cast<std::uint64_t>(end);
    for (int n = 0; n < 40; ++n) {
      const std::uint64_t m = (first + random() % (last - first + 1)) | 1;
      if (m > last) continue;
      const int shift = CountLeadingZeros(m);
      const Bits bits{static_cast<std::uint16_t>(16383 + 63 - shift - k), m << shift};
      const Decimal exact = Expand(m, -k);
      ASSERT_EQ(exact.digits.size(), 22U) << Hex(bits);
      ASSERT_EQ(exact.digits.back(), '5') << Hex(bits);
      ExpectExact(bits);
      ExpectExact({static_cast<std::uint16_t>(bits.signExponent | 0x8000), bits.significand});
    }
  }
}

Bits Neighbour(Bits b, int step) {
  if (step > 0 && b.significand == ~std::uint64_t{0})
    return {static_cast<std::uint16_t>(b.signExponent + 1), std::uint64_t{1} << 63};
  if (step < 0 && b.significand == std::uint64_t{1} << 63)
    return {static_cast<std::uint16_t>(b.signExponent - 1), ~std::uint64_t{0}};
  return {b.signExponent, b.significand + static_cast<std::uint64_t>(step)};
}

// The powers of ten the parser gives, each with its two neighbours: every one near the switch to
// an exponent, and a stride through the range.
TEST(DecimalText, PowersOfTen) {
  for (int n = -4950; n <= 4932; n += n >= -40 && n <= 40 ? 1 : 37) {
    const Extended power = ParseNumber(("1e" + std::to_string(n)).c_str());
    const Bits bits{power.SignExponent(), power.Significand()};
    ExpectExact(bits);
    ExpectExact(Neighbour(bits, -1));
    ExpectExact(Neighbour(bits, 1));
  }
}

// Powers of two and their neighbours through the normal range, and denormals of every width.
TEST(DecimalText, PowersOfTwoAndDenormals) {
  for (int biased = 1; biased <= 0x7FFE; biased += biased >= 16300 && biased <= 16460 ? 1 : 97) {
    const Bits power{static_cast<std::uint16_t>(biased), std::uint64_t{1} << 63};
    ExpectExact(power);
    if (biased > 1) ExpectExact(Neighbour(power, -1));
    ExpectExact(Neighbour(power, 1));
  }
  std::mt19937_64 random(4951);
  for (int width = 1; width <= 64; ++width) {
    const std::uint64_t top = std::uint64_t{1} << (width - 1);
    ExpectExact({0x0000, top});
    ExpectExact({0x8000, top | (random() & (top - 1))});
    ExpectExact({0x0000, top | (top - 1)});
  }
}

// Random bits, normal and denormal, of either sign: across the whole range, and many more at the
// magnitudes messages usually show.
TEST(DecimalText, RandomValues) {
  std::mt19937_64 random(20240601);
  for (int n = 0; n < 6000; ++n) {
    const std::uint64_t draw = random();
    const auto biased = static_cast<std::uint16_t>(draw % 0x7FFF);
    const std::uint64_t significand = random() | (biased != 0 ? std::uint64_t{1} << 63 : 0);
    if (significand == 0) continue;
    ExpectExact({static_cast<std::uint16_t>(biased | (draw >> 32 & 0x8000)), significand});
  }
  for (int n = 0; n < 30000; ++n) {
    const std::uint64_t draw = random();
    const auto biased = static_cast<std::uint16_t>(16383 - 90 + draw % 181);
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    ExpectExact({static_cast<std::uint16_t>(biased | (draw >> 32 & 0x8000)), significand});
  }
}

}  // namespace
