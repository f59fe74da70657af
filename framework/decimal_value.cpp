// A decimal number's digits as an extended value.
#include "framework/decimal_value.h"

namespace checker {

// Bit patterns (sign and biased exponent, significand) of the nearest extended values.
constexpr Extended kDecimalPowers[10] = {
    Extended::FromBits(0x4019, 0xBEBC200000000000),  // 10^8
    Extended::FromBits(0x4034, 0x8E1BC9BF04000000),  // 10^16
    Extended::FromBits(0x4069, 0x9DC5ADA82B70B59E),  // 10^32
    Extended::FromBits(0x40D3, 0xC2781F49FFCFA6D5),  // 10^64
    Extended::FromBits(0x41A8, 0x93BA47C980E98CE0),  // 10^128
    Extended::FromBits(0x4351, 0xAA7EEBFB9DF9DE8E),  // 10^256
    Extended::FromBits(0x46A3, 0xE319A0AEA60E91C7),  // 10^512
    Extended::FromBits(0x4D48, 0xC976758681750C17),  // 10^1024
    Extended::FromBits(0x5A92, 0x9E8B3B5DC53D5DE5),  // 10^2048
    Extended::FromBits(0x7525, 0xC46052028A20979B),  // 10^4096
};

namespace {

constexpr std::uint32_t kSmallPowers[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr int kBigStep = 4096;
constexpr int kExactDigits = 19;  // 10^19 - 1 < 2^64
constexpr Extended kTwoTo32 = Extended::FromBits(0x401F, 0x8000000000000000);
constexpr Extended kTwoTo68 = Extended::FromBits(0x4043, 0x8000000000000000);

}  // namespace

Extended DecimalValue(const DecimalDigits& parts) {
  SetExtendedMode();
  const char* const wholeEnd = parts.mantissa + parts.wholeDigits;
  const char* const fractionEnd = wholeEnd + (parts.point ? 1 : 0) + parts.fractionDigits;
  // v := v * 10 + digit is exact while v stays below 2^64, so the first 19 significant digits are
  // gathered as an integer and converted once (exactly, in two halves): the value those steps
  // give. Leading zeros leave v at +0.
  std::uint64_t gathered = 0;
  int count = 0;
  const char* d = parts.mantissa;
  for (; d < fractionEnd; ++d) {
    if (d == wholeEnd) continue;  // the point
    if (gathered == 0 && *d == '0') continue;
    if (count == kExactDigits) break;
    gathered = gathered * 10 + static_cast<std::uint64_t>(*d - '0');
    ++count;
  }
  Extended v = Extended::FromInteger(static_cast<std::uint32_t>(gathered >> 32)) * kTwoTo32 +
               Extended::FromInteger(static_cast<std::uint32_t>(gathered));
  const Extended ten = Extended::FromInteger(10);
  for (; d < fractionEnd; ++d) {
    if (d == wholeEnd) continue;
    v = v * ten;
    // From 2^68 on a unit in the last place is 32 or more, and adding a digit, less than half of
    // it, rounds back to v: the step is skipped.
    if (v < kTwoTo68) v = v + Extended::FromInteger(static_cast<std::uint32_t>(*d - '0'));
  }

  int e = parts.exponent - parts.fractionDigits;
  if (e > kBigStep) {
    v = v * kDecimalPowers[9];
    e -= kBigStep;
  } else if (e < -kBigStep) {
    v = v / kDecimalPowers[9];
    e += kBigStep;
  }
  if (e != 0) {
    int magnitude = e < 0 ? -e : e;
    Extended power = Extended::FromInteger(kSmallPowers[magnitude % 8]);
    for (int k = 0, bits = magnitude / 8; bits != 0; ++k, bits >>= 1) {
      if (bits & 1) power = power * kDecimalPowers[k];
    }
    v = e > 0 ? v * power : v / power;
  }
  if (parts.negative) v = -v;
  // Only the last steps can overflow (to an infinity), and no step can be invalid.
  return v;
}

}  // namespace checker
