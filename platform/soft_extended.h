// The 80-bit extended real computed in software, for targets whose long double is some other
// format: the same bits (sign, 15-bit biased exponent, 64-bit significand with an explicit leading
// bit) and, for every operation, the result bits the x87 gives at 64-bit precision, rounding to
// nearest with ties to even, with every exception masked.
#pragma once

#include <cstdint>

#include "platform/bits.h"
#include "platform/wide.h"

namespace checker {

class Extended {
 public:
  constexpr Extended() = default;

  // The value with these bits: the sign and biased exponent, and the significand.
  static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended(signExponent, significand);
  }
  // A small whole number, held exactly.
  static constexpr Extended FromInteger(std::uint32_t n) {
    if (n == 0) return {};
    const int shift = CountLeadingZeros(std::uint64_t{n});
    return Extended(static_cast<std::uint16_t>(kBias + 63 - shift), std::uint64_t{n} << shift);
  }

  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  friend constexpr Extended operator+(Extended a, Extended b) { return Add(a, b, 0); }
  friend constexpr Extended operator-(Extended a, Extended b) { return Add(a, b, kSignBit); }
  friend constexpr Extended operator*(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) [[likely]]
      return MultiplyFinite(Unpack(a), Unpack(b));
    if (IsZero(a) && IsNormal(b))  // the parser's leading zeros
      return Zero(static_cast<std::uint16_t>((a.signExponent_ ^ b.signExponent_) & kSignBit));
    return MultiplySpecial(a, b);
  }
  friend constexpr Extended operator/(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) [[likely]]
      return DivideFinite(Unpack(a), Unpack(b));
    return DivideSpecial(a, b);
  }
  // Negation and Abs only change the sign bit, whatever the operand, and raise nothing.
  constexpr Extended operator-() const {
    return Extended(static_cast<std::uint16_t>(signExponent_ ^ kSignBit), significand_);
  }
  friend constexpr Extended Abs(Extended a) {
    return Extended(static_cast<std::uint16_t>(a.signExponent_ & ~kSignBit), a.significand_);
  }
  // A NaN or an unsupported encoding is unordered: every comparison with it is false.
  friend constexpr bool operator<(Extended a, Extended b) { return Less(a, b); }
  friend constexpr bool operator>(Extended a, Extended b) { return Less(b, a); }
  friend constexpr bool operator==(Extended a, Extended b) {
    if (!IsOrdered(a) || !IsOrdered(b)) [[unlikely]]
      return false;
    if (IsZero(a) && IsZero(b)) return true;
    return ((a.signExponent_ ^ b.signExponent_) & kSignBit) == 0 && OrderKey(a) == OrderKey(b);
  }

 private:
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 0x7FFF;
  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  enum class Kind { kZero, kFinite, kInfinity, kQuietNaN, kSignallingNaN, kUnsupported };

  // A nonzero finite value with its leading bit at bit 63: significand * 2^(exponent - kBias - 63).
  // The exponent goes below 1 for denormals.
  struct Unpacked {
    std::uint16_t sign;
    int exponent;
    std::uint64_t significand;
  };

  constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
      : significand_(significand), signExponent_(signExponent) {}

  static constexpr Extended Infinity(std::uint16_t sign) {
    return Extended(static_cast<std::uint16_t>(sign | kMaxExponent), kLeadingBit);
  }
  static constexpr Extended Zero(std::uint16_t sign) { return Extended(sign, 0); }
  // The NaN the x87 produces for an invalid operation: negative, quiet, no payload.
  static constexpr Extended Indefinite() {
    return Extended(kSignBit | kMaxExponent, kLeadingBit | kQuietBit);
  }

  // A normal number: exponent 1 to 7FFE with the leading bit set.
  static constexpr bool IsNormal(Extended x) {
    return static_cast<std::uint16_t>((x.signExponent_ & kExponentMask) - 1) < kMaxExponent - 1 &&
           (x.significand_ >> 63) != 0;
  }
  static constexpr bool IsZero(Extended x) {
    return (x.signExponent_ & kExponentMask) == 0 && x.significand_ == 0;
  }
  // Neither a NaN nor an unsupported encoding (pseudo-infinity, pseudo-NaN, unnormal).
  static constexpr bool IsOrdered(Extended x) {
    const int exponent = x.signExponent_ & kExponentMask;
    if (exponent == 0) return true;
    if (exponent == kMaxExponent) return x.significand_ == kLeadingBit;
    return (x.significand_ >> 63) != 0;
  }
  static constexpr Kind Classify(Extended x) {
    const int exponent = x.signExponent_ & kExponentMask;
    const bool leading = (x.significand_ >> 63) != 0;
    if (exponent == 0) return x.significand_ == 0 ? Kind::kZero : Kind::kFinite;
    if (exponent == kMaxExponent) {
      if (!leading) return Kind::kUnsupported;
      if (x.significand_ == kLeadingBit) return Kind::kInfinity;
      return (x.significand_ & kQuietBit) != 0 ? Kind::kQuietNaN : Kind::kSignallingNaN;
    }
    return leading ? Kind::kFinite : Kind::kUnsupported;
  }
  static constexpr bool IsNaN(Kind k) { return k == Kind::kQuietNaN || k == Kind::kSignallingNaN; }

  // A finite nonzero value; a denormal (or pseudo-denormal) is normalised.
  static constexpr Unpacked Unpack(Extended x) {
    const auto sign = static_cast<std::uint16_t>(x.signExponent_ & kSignBit);
    const int exponent = x.signExponent_ & kExponentMask;
    if (exponent != 0) return {sign, exponent, x.significand_};
    const int shift = CountLeadingZeros(x.significand_);
    return {sign, 1 - shift, x.significand_ << shift};
  }

  // Rounds (high + low / 2^64) * 2^(exponent - kBias - 63), high's bit 63 set, to nearest with
  // ties to even: to a denormal below exponent 1, to infinity (raising overflow) past the range.
  static constexpr Extended Round(std::uint16_t sign, int exponent, std::uint64_t high,
                                  std::uint64_t low) {
    if (exponent <= 0) [[unlikely]]
      return RoundTiny(sign, exponent, high, low);
    if (low > kLeadingBit || (low == kLeadingBit && (high & 1) != 0)) {
      // An all-ones significand carries out of bit 63 (cppcheck follows one caller's constants).
      // cppcheck-suppress knownConditionTrueFalse
      if (++high == 0) {
        high = kLeadingBit;
        ++exponent;
      }
    }
    if (exponent >= kMaxExponent) [[unlikely]]
      return Infinity(sign);
    return Extended(static_cast<std::uint16_t>(sign | exponent), high);
  }
  // A result below the normal range is shifted to exponent 1 and rounded once there; rounding
  // up into bit 63 makes it the smallest normal, exponent field 1.
  [[gnu::noinline]] static constexpr Extended RoundTiny(std::uint16_t sign, int exponent,
                                                        std::uint64_t high, std::uint64_t low) {
    const int shift = 1 - exponent;
    if (shift > 64) return Zero(sign);  // below half the smallest denormal
    const Wide whole = (Wide{high} << 64) | low;
    const Wide kept = whole >> shift;
    const bool lost = (whole << (128 - shift)) != 0;
    auto significand = static_cast<std::uint64_t>(kept >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(kept) | (lost ? 1 : 0);
    if (rest > kLeadingBit || (rest == kLeadingBit && (significand & 1) != 0)) ++significand;
    return Extended(static_cast<std::uint16_t>(sign | (significand >> 63)), significand);
  }
  // v >> shift with every bit shifted out folded into bit 0.
  static constexpr Wide ShiftRightSticky(Wide v, int shift) {
    if (shift == 0) return v;
    if (shift >= 128) return v != 0 ? 1 : 0;
    return (v >> shift) | (((v << (128 - shift)) != 0) ? 1 : 0);
  }
  static constexpr Extended RoundWide(std::uint16_t sign, int exponent, Wide v) {
    return Round(sign, exponent, static_cast<std::uint64_t>(v >> 64),
                 static_cast<std::uint64_t>(v));
  }

  // a + b, or a - b when `negateB` is the sign bit.
  static constexpr Extended Add(Extended a, Extended b, std::uint16_t negateB) {
    if (IsNormal(a) && IsNormal(b)) [[likely]] {
      Unpacked y = Unpack(b);
      y.sign ^= negateB;
      return AddFinite(Unpack(a), y);
    }
    if (IsZero(b) && IsNormal(a)) return a;  // the parser's zero digits
    return AddSpecial(a, b, negateB);
  }
  static constexpr Extended AddFinite(Unpacked x, Unpacked y) {
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    const int distance = x.exponent - y.exponent;
    if (x.sign == y.sign) {
      // Leading bits at 126, leaving room for the carry.
      const Wide sum =
          (Wide{x.significand} << 63) + ShiftRightSticky(Wide{y.significand} << 63, distance);
      if ((sum >> 127) != 0) return RoundWide(x.sign, x.exponent + 1, sum);
      return RoundWide(x.sign, x.exponent, sum << 1);
    }
    // |x| >= |y|: the bit folded into y's bit 0 keeps the rounding of the difference exact.
    const Wide difference =
        (Wide{x.significand} << 64) - ShiftRightSticky(Wide{y.significand} << 64, distance);
    if (difference == 0) return Zero(0);  // exact cancellation gives +0 when rounding to nearest
    const auto high = static_cast<std::uint64_t>(difference >> 64);
    const int shift = high != 0 ? CountLeadingZeros(high)
                                : 64 + CountLeadingZeros(static_cast<std::uint64_t>(difference));
    return RoundWide(x.sign, x.exponent - shift, difference << shift);
  }
  [[gnu::noinline]] static constexpr Extended AddSpecial(Extended a, Extended b,
                                                         std::uint16_t negateB) {
    const Kind ka = Classify(a);
    const Kind kb = Classify(b);
    if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return Indefinite();
    if (IsNaN(ka) || IsNaN(kb)) return PropagateNaN(a, ka, b, kb);
    const auto signA = static_cast<std::uint16_t>(a.signExponent_ & kSignBit);
    const auto signB = static_cast<std::uint16_t>((b.signExponent_ ^ negateB) & kSignBit);
    if (ka == Kind::kInfinity) {
      if (kb == Kind::kInfinity && signA != signB) return Indefinite();
      return Infinity(signA);
    }
    if (kb == Kind::kInfinity) return Infinity(signB);
    if (ka == Kind::kZero && kb == Kind::kZero) return Zero(signA & signB);
    Unpacked y = kb == Kind::kZero ? Unpacked{} : Unpack(b);
    y.sign = signB;
    if (kb == Kind::kZero) return Renormalise(Unpack(a));
    if (ka == Kind::kZero) return Renormalise(y);
    return AddFinite(Unpack(a), y);
  }
  // The value itself, encoded the way an arithmetic result is (a pseudo-denormal becomes normal).
  static constexpr Extended Renormalise(Unpacked x) {
    return Round(x.sign, x.exponent, x.significand, 0);
  }

  static constexpr Extended MultiplyFinite(Unpacked x, Unpacked y) {
    const auto sign = static_cast<std::uint16_t>(x.sign ^ y.sign);
    const Wide product = Wide{x.significand} * y.significand;
    const int exponent = x.exponent + y.exponent - kBias;
    if ((product >> 127) != 0) return RoundWide(sign, exponent + 1, product);
    return RoundWide(sign, exponent, product << 1);
  }
  [[gnu::noinline]] static constexpr Extended MultiplySpecial(Extended a, Extended b) {
    const Kind ka = Classify(a);
    const Kind kb = Classify(b);
    if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return Indefinite();
    if (IsNaN(ka) || IsNaN(kb)) return PropagateNaN(a, ka, b, kb);
    const auto sign = static_cast<std::uint16_t>((a.signExponent_ ^ b.signExponent_) & kSignBit);
    if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
      if (ka == Kind::kZero || kb == Kind::kZero) return Indefinite();
      return Infinity(sign);
    }
    if (ka == Kind::kZero || kb == Kind::kZero) return Zero(sign);
    return MultiplyFinite(Unpack(a), Unpack(b));
  }

  static constexpr Extended DivideFinite(Unpacked x, Unpacked y) {
    const auto sign = static_cast<std::uint16_t>(x.sign ^ y.sign);
    const Wide numerator = Wide{x.significand} << 64;
    const Wide quotient = numerator / y.significand;
    const auto remainder = static_cast<std::uint64_t>(numerator - quotient * y.significand);
    const int exponent = x.exponent - y.exponent + kBias;
    if ((quotient >> 64) != 0) {
      // 65 quotient bits: the last is the rounding bit.
      const std::uint64_t low = (static_cast<std::uint64_t>(quotient) << 63) | (remainder != 0);
      return Round(sign, exponent, static_cast<std::uint64_t>(quotient >> 1), low);
    }
    // 64 quotient bits: the rounding bit comes from twice the remainder against the divisor.
    const Wide twice = Wide{remainder} << 1;
    std::uint64_t low = 0;
    if (twice > y.significand) {
      low = kLeadingBit | 1;
    } else if (twice == y.significand) {
      low = kLeadingBit;
    } else if (remainder != 0) {
      low = 1;
    }
    return Round(sign, exponent - 1, static_cast<std::uint64_t>(quotient), low);
  }
  [[gnu::noinline]] static constexpr Extended DivideSpecial(Extended a, Extended b) {
    const Kind ka = Classify(a);
    const Kind kb = Classify(b);
    if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return Indefinite();
    if (IsNaN(ka) || IsNaN(kb)) return PropagateNaN(a, ka, b, kb);
    const auto sign = static_cast<std::uint16_t>((a.signExponent_ ^ b.signExponent_) & kSignBit);
    if (ka == Kind::kInfinity) {
      if (kb == Kind::kInfinity) return Indefinite();
      return Infinity(sign);
    }
    if (kb == Kind::kInfinity) return Zero(sign);
    if (kb == Kind::kZero) {
      if (ka == Kind::kZero) return Indefinite();
      return Infinity(sign);  // division by zero: not a flag the checker reads
    }
    if (ka == Kind::kZero) return Zero(sign);
    return DivideFinite(Unpack(a), Unpack(b));
  }

  // A NaN operand gives a NaN result, quiet; a signalling one raises invalid. Of two NaNs the
  // quiet one wins over a signalling one, and otherwise the larger significand, then the positive.
  static constexpr Extended PropagateNaN(Extended a, Kind ka, Extended b, Kind kb) {
    Extended result = a;
    if (!IsNaN(ka)) {
      result = b;
    } else if (IsNaN(kb)) {
      if (ka != kb) {
        result = ka == Kind::kQuietNaN ? a : b;
      } else if (b.significand_ > a.significand_ ||
                 (b.significand_ == a.significand_ && (b.signExponent_ & kSignBit) == 0)) {
        result = b;
      }
    }
    result.significand_ |= kQuietBit;
    return result;
  }

  // The magnitude order of ordered values: a (pseudo-)denormal counts at exponent 1.
  static constexpr Wide OrderKey(Extended x) {
    const int exponent = x.signExponent_ & kExponentMask;
    return (Wide(static_cast<std::uint64_t>(exponent == 0 ? 1 : exponent)) << 64) | x.significand_;
  }
  static constexpr bool Less(Extended a, Extended b) {
    if (!IsOrdered(a) || !IsOrdered(b)) [[unlikely]]
      return false;
    if (IsZero(a) && IsZero(b)) return false;
    const bool negativeA = (a.signExponent_ & kSignBit) != 0;
    const bool negativeB = (b.signExponent_ & kSignBit) != 0;
    if (negativeA != negativeB) return negativeA;
    return negativeA ? OrderKey(b) < OrderKey(a) : OrderKey(a) < OrderKey(b);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

// The software arithmetic has no modes: every operation rounds as the x87 does in the checker's.
inline void SetExtendedMode() {}

}  // namespace checker
