// The unsigned 128-bit integer the software extended type computes its significands in: the
// compiler's own where it has one (GCC, Clang), elsewhere (MSVC) two 64-bit halves with just the
// operations the type uses. CHECKER_PORTABLE_WIDE=1 chooses the halves anywhere.
#pragma once

#include <cstdint>

namespace checker {

#if defined(__SIZEOF_INT128__) && !CHECKER_PORTABLE_WIDE
__extension__ typedef unsigned __int128 Wide;
#else
class Wide {
 public:
  constexpr Wide() = default;
  // cppcheck-suppress noExplicitConstructor
  constexpr Wide(std::uint64_t low) : low_(low) {}  // NOLINT(google-explicit-constructor)

  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr Wide operator<<(Wide v, int shift) {
    if (shift == 0) return v;
    if (shift >= 64) return Wide(v.low_ << (shift - 64), 0);
    return Wide(v.high_ << shift | v.low_ >> (64 - shift), v.low_ << shift);
  }
  friend constexpr Wide operator>>(Wide v, int shift) {
    if (shift == 0) return v;
    if (shift >= 64) return Wide(0, v.high_ >> (shift - 64));
    return Wide(v.high_ >> shift, v.low_ >> shift | v.high_ << (64 - shift));
  }
  friend constexpr Wide operator|(Wide a, Wide b) {
    return Wide(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr Wide operator+(Wide a, Wide b) {
    const std::uint64_t low = a.low_ + b.low_;
    return Wide(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr Wide operator-(Wide a, Wide b) {
    return Wide(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  // The product modulo 2^128.
  friend constexpr Wide operator*(Wide a, Wide b) {
    Wide product = Multiply(a.low_, b.low_);
    product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
    return product;
  }
  // Long division, one quotient bit at a time; the remainder may reach 65 bits on the way.
  friend constexpr Wide operator/(Wide a, std::uint64_t divisor) {
    Wide quotient;
    std::uint64_t remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
      const bool carry = (remainder >> 63) != 0;
      remainder = remainder << 1 | (static_cast<std::uint64_t>(a >> bit) & 1);
      if (carry || remainder >= divisor) {
        remainder -= divisor;
        quotient = quotient | (Wide(1) << bit);
      }
    }
    return quotient;
  }
  friend constexpr bool operator==(Wide a, Wide b) {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend constexpr bool operator!=(Wide a, Wide b) { return !(a == b); }
  friend constexpr bool operator<(Wide a, Wide b) {
    return a.high_ < b.high_ || (a.high_ == b.high_ && a.low_ < b.low_);
  }
  friend constexpr bool operator>(Wide a, Wide b) { return b < a; }

 private:
  constexpr Wide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  // The full product of two 64-bit numbers, from their 32-bit halves.
  static constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t lowLow = (a & mask) * (b & mask);
    const std::uint64_t highLow = (a >> 32) * (b & mask);
    const std::uint64_t lowHigh = (a & mask) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
    return Wide(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                (middle << 32) | (lowLow & mask));
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};
#endif

}  // namespace checker
