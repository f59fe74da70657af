// The 80-bit extended real the checker computes in: sign, 15-bit biased exponent and 64-bit
// significand with an explicit leading bit; every operation rounds to nearest, ties to even.
// Where `long double` is that format (x86) the hardware does the work.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

// The software type where long double is not the x87 format (other CPUs, compilers whose long
// double is a double); CHECKER_SOFT_EXTENDED=1 chooses it anywhere.
#if !defined(CHECKER_SOFT_EXTENDED)
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && \
    LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define CHECKER_SOFT_EXTENDED 0
#else
#define CHECKER_SOFT_EXTENDED 1
#endif
#endif

#if CHECKER_SOFT_EXTENDED
#include "platform/soft_extended.h"
#else

// The hardware's arithmetic is exact only as the standard has it: a compile line that lets the
// compiler assume no infinity or NaN (the overflow test is a comparison with infinity),
// reassociate or multiply by a reciprocal (each changes the rounding) is refused; the software
// type, which has no floating-point operation, is not (CHECKER_SOFT_EXTENDED=1). Signed zeros,
// errno, traps and contraction change no verdict: no zero's sign is shown, and x87 has no FMA.
#if defined(__FAST_MATH__)
#error "__FAST_MATH__ (-ffast-math, -Ofast, -ffp-model=fast): the checker would not be exact"
#elif defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "__FINITE_MATH_ONLY__ (-ffinite-math-only): no infinities, the checker would not be exact"
#elif defined(__ASSOCIATIVE_MATH__)
#error "__ASSOCIATIVE_MATH__ (-funsafe-math-optimizations): the checker would not be exact"
#elif defined(__RECIPROCAL_MATH__)
#error "__RECIPROCAL_MATH__ (-freciprocal-math): the checker would not be exact"
#elif defined(__clang__) && defined(__has_warning)
// Clang defines no macro for -fno-honor-infinities or -fno-honor-nans; from clang 18 on it warns
// of an infinity or a NaN used under them, and these two uses make that an error.
#if __has_warning("-Wnan-infinity-disabled")
#pragma clang diagnostic push
#pragma clang diagnostic error "-Wnan-infinity-disabled"
static_assert(__builtin_isinf(__builtin_huge_vall()), "");  // refused: -fno-honor-infinities
static_assert(__builtin_isnan(__builtin_nanl("")), "");     // refused: -fno-honor-nans
#pragma clang diagnostic pop
#endif
#endif

// Clang defines no macro for -fassociative-math, -freciprocal-math or
// -funsafe-math-optimizations either: its precise mode keeps them out of the arithmetic below.
#if defined(__clang__)
#pragma float_control(precise, on, push)
#endif

// NOLINTNEXTLINE(misc-redundant-expression): the macros are literals where the check passes
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double is not the 80-bit x87 extended format on this target, so verdicts "
              "at the tolerance boundary would differ; define CHECKER_SOFT_EXTENDED=1");

namespace checker {

class Extended {
 public:
  constexpr Extended() = default;

  // The value with these bits: the sign and biased exponent, and the significand.
  static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended(
        __builtin_bit_cast(long double, Layout{static_cast<std::uint32_t>(significand),
                                               static_cast<std::uint32_t>(significand >> 32),
                                               signExponent,
                                               {}}));
  }
  // A small whole number, held exactly.
  static constexpr Extended FromInteger(std::uint32_t n) { return Extended(n); }

  constexpr std::uint16_t SignExponent() const {
    return __builtin_bit_cast(Layout, value_).signExponent;
  }
  constexpr std::uint64_t Significand() const {
    const Layout layout = __builtin_bit_cast(Layout, value_);
    return std::uint64_t{layout.significandHigh} << 32 | layout.significandLow;
  }

  friend Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }
  Extended operator-() const { return Extended(-value_); }
  friend Extended Abs(Extended a) { return Extended(__builtin_fabsl(a.value_)); }
  friend bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

 private:
  // long double as stored: 10 bytes and the padding up to its size, 16 bytes on x86-64 and 12 on
  // 32-bit x86. Halves of 32 bits keep the alignment at 4, so the sizes agree under every ABI.
  struct Layout {
    std::uint32_t significandLow;
    std::uint32_t significandHigh;
    std::uint16_t signExponent;
    std::uint16_t padding[(sizeof(long double) - 10) / 2];
  };
  constexpr explicit Extended(long double value) : value_(value) {}

  long double value_ = 0.0L;
};

// Puts the x87 in the mode Extended arithmetic is exact in, where it is not in it already: 64-bit
// precision, rounding to nearest with ties to even, every exception masked. The mode is left so:
// the checker is a process of its own and wants no other, and putting back a whole earlier
// environment (fldenv) would bring back its register stack under the values the compiler keeps
// in x87 registers. Only the control word is written, never the register stack or the tags.
// Called before the arithmetic it is for; as it may touch any memory, nothing read after it is
// computed before it.
void SetExtendedMode();

}  // namespace checker

#if defined(__clang__)
#pragma float_control(pop)
#endif
#endif

namespace checker {

// Whether a value is finite. With every exception masked an overflow gives an infinity and an
// invalid operation a NaN, so the value itself tells what the status flags would, in any build:
// no flag is read, so no flag test has to be ordered with the arithmetic. A comparison, not the
// bits, so that the value can stay in a register.
inline bool IsFinite(Extended value) {
  return Extended::FromBits(0x7FFF, 0x8000000000000000) > Abs(value);
}

inline bool operator<=(Extended a, Extended b) {
  return a < b || a == b;
}
inline bool operator>=(Extended a, Extended b) {
  return b < a || a == b;
}
inline bool operator!=(Extended a, Extended b) {
  return !(a == b);
}

// A whole number of 64 bits, held exactly: the significand has 64 bits.
constexpr Extended ExtendedFromInteger(std::int64_t n) {
  if (n == 0) return {};
  const std::uint16_t sign = n < 0 ? std::uint16_t{0x8000} : std::uint16_t{0};
  std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  int exponent = 63;
  while ((magnitude >> 63) == 0) {
    magnitude <<= 1;
    --exponent;
  }
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (16383 + exponent)), magnitude);
}

// A double, held exactly (every double is an extended value): from its bits, the same on every
// system, infinities and NaNs included.
constexpr Extended ExtendedFromDoubleBits(std::uint64_t bits) {
  const std::uint16_t sign = (bits >> 63) != 0 ? std::uint16_t{0x8000} : std::uint16_t{0};
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    return Extended::FromBits(static_cast<std::uint16_t>(sign | 0x7FFF),
                              (std::uint64_t{1} << 63) | (fraction << 11));
  }
  if (biased == 0 && fraction == 0) return Extended::FromBits(sign, 0);
  int exponent = biased == 0 ? -1022 : biased - 1023;
  std::uint64_t significand =
      biased == 0 ? fraction << 11 : (fraction | (std::uint64_t{1} << 52)) << 11;
  while ((significand >> 63) == 0) {  // a subnormal double, normal in extended
    significand <<= 1;
    --exponent;
  }
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (16383 + exponent)), significand);
}
inline Extended ExtendedFromDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return ExtendedFromDoubleBits(bits);
}

}  // namespace checker
