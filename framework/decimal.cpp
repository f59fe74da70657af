// The decimal text of an extended real. The value m * 2^e is divided by 10^k, k the decimal
// exponent of its leading digit, as an exact fraction R / S of two big integers; digits come from
// R / S one at a time with the exact remainder left over, so the last one is rounded exactly.
#include "framework/decimal.h"

#include <cstdint>

#include "platform/bits.h"

namespace checker {

namespace {

// 32-bit limbs. With the twos and fives R and S share cancelled, S is at most 2^11513 (the
// smallest normals: 2^(k - e) with e = -16445, k = -4932), 5^4932 at the top of the range, and R
// stays below 20 S: under 2^11520, 360 limbs.
constexpr int kBigLimbs = 368;
// The decimal exponents written positionally, without an exponent.
constexpr int kLowestPositional = -6;
constexpr int kHighestPositional = 20;
// The largest power of five in a limb.
constexpr std::uint32_t kFiveToThe13 = 1220703125;

// An unsigned integer of up to kBigLimbs limbs, the least significant first, with no zero limb
// at the top.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t n) {
    limbs_[0] = static_cast<std::uint32_t>(n);
    limbs_[1] = static_cast<std::uint32_t>(n >> 32);
    size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }
  void MultiplyByPowerOfFive(int exponent) {
    for (; exponent >= 13; exponent -= 13) Multiply(kFiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    Multiply(rest);
  }
  void MultiplyByPowerOfTwo(int exponent) {
    if (size_ == 0) return;
    const int limbShift = exponent / 32;
    const int bitShift = exponent % 32;
    if (bitShift != 0) {
      std::uint32_t carry = 0;
      for (int i = 0; i < size_; ++i) {
        const std::uint32_t limb = limbs_[i];
        limbs_[i] = limb << bitShift | carry;
        carry = limb >> (32 - bitShift);
      }
      if (carry != 0) limbs_[size_++] = carry;
    }
    if (limbShift != 0) {
      for (int i = size_ - 1; i >= 0; --i) limbs_[i + limbShift] = limbs_[i];
      for (int i = 0; i < limbShift; ++i) limbs_[i] = 0;
      size_ += limbShift;
    }
  }
  // this - b, where b <= this.
  void Subtract(const BigInteger& b) {
    std::uint32_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t subtrahend = std::uint64_t{i < b.size_ ? b.limbs_[i] : 0U} + borrow;
      const std::uint32_t limb = limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(limb - subtrahend);
      borrow = limb < subtrahend ? 1 : 0;
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  // Negative, zero or positive as a < b, a == b or a > b.
  friend int Compare(const BigInteger& a, const BigInteger& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::uint32_t limbs_[kBigLimbs] = {};
  int size_ = 0;
};

// The decimal exponent of 2^p, floor(p * log10(2)), from log10(2) in 32.32 fixed point: exact for
// every p from -16600 to 16500. A value in [2^p, 2^(p+1)) has this exponent or the next.
int DecimalExponentOfPowerOfTwo(int p) {
  constexpr std::int64_t kLog10Of2 = 1292913986;  // floor(log10(2) * 2^32)
  const std::int64_t scaled = std::int64_t{p} * kLog10Of2;
  return static_cast<int>(scaled >= 0 ? scaled >> 32 : -((-scaled + 0xFFFFFFFF) >> 32));
}

// The rounded digits of a positive value, kDecimalDigits of them, and the decimal exponent of
// the first.
struct RoundedDigits {
  char digits[kDecimalDigits];
  int exponent;
};

// m * 2^e, m nonzero.
RoundedDigits RoundToDigits(std::uint64_t m, int e) {
  const int p = e + 63 - CountLeadingZeros(m);  // 2^p <= m * 2^e < 2^(p+1)
  int k = DecimalExponentOfPowerOfTwo(p);
  // R / S = m * 2^e / 10^k, each power of ten split into its twos and fives.
  BigInteger r(m);
  BigInteger s(1);
  if (e - k >= 0) {
    r.MultiplyByPowerOfTwo(e - k);
  } else {
    s.MultiplyByPowerOfTwo(k - e);
  }
  if (k >= 0) {
    s.MultiplyByPowerOfFive(k);
  } else {
    r.MultiplyByPowerOfFive(-k);
  }
  // The estimate can be one short: then R / S is 10 or more.
  BigInteger tenS = s;
  tenS.Multiply(10);
  if (Compare(r, tenS) >= 0) {
    s = tenS;
    ++k;
  }

  RoundedDigits result{};
  result.exponent = k;
  for (int i = 0; i < kDecimalDigits; ++i) {
    if (i != 0) r.Multiply(10);
    char digit = '0';
    while (Compare(r, s) >= 0) {
      r.Subtract(s);
      ++digit;
    }
    result.digits[i] = digit;
  }
  // What is left, R / S below 1, against one half.
  r.MultiplyByPowerOfTwo(1);
  const int half = Compare(r, s);
  const char last = result.digits[kDecimalDigits - 1];
  if (half > 0 || (half == 0 && (last - '0') % 2 != 0)) {
    int i = kDecimalDigits - 1;
    while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
    if (i >= 0) {
      ++result.digits[i];
    } else {  // 99...9 went up to the next power of ten
      result.digits[0] = '1';
      ++result.exponent;
    }
  }
  return result;
}

void AppendZeros(ShortString& text, int count) {
  for (; count > 0; --count) text.Append('0');
}

// Digits `from` to `to` (not included) of the rounded ones.
void AppendDigits(ShortString& text, const RoundedDigits& rounded, int from, int to) {
  for (int i = from; i < to; ++i) text.Append(rounded.digits[i]);
}

}  // namespace

ShortString DecimalText(Extended x) {
  const std::uint16_t signExponent = x.SignExponent();
  const std::uint64_t significand = x.Significand();
  const int biased = signExponent & 0x7FFF;
  const bool leadingBit = (significand >> 63) != 0;
  const bool negative = (signExponent & 0x8000) != 0;
  if (biased == 0x7FFF) {
    if (significand != std::uint64_t{1} << 63) return "nan";
    return negative ? "-inf" : "inf";
  }
  if (biased != 0 && !leadingBit) return "nan";  // unnormal

  ShortString text;
  if (negative) text.Append('-');
  if (significand == 0) {
    text.Append('0');
    return text;
  }
  // A denormal, or a pseudo-denormal, scales as exponent 1.
  const RoundedDigits rounded = RoundToDigits(significand, (biased == 0 ? 1 : biased) - 16383 - 63);
  int count = kDecimalDigits;
  while (rounded.digits[count - 1] == '0') --count;
  const int k = rounded.exponent;
  if (k >= kLowestPositional && k <= kHighestPositional) {
    if (k < 0) {
      text.Append("0.", 2);
      AppendZeros(text, -k - 1);
      AppendDigits(text, rounded, 0, count);
      return text;
    }
    const int whole = k + 1;
    AppendDigits(text, rounded, 0, count < whole ? count : whole);
    AppendZeros(text, whole - count);
    if (count > whole) {
      text.Append('.');
      AppendDigits(text, rounded, whole, count);
    }
    return text;
  }
  AppendDigits(text, rounded, 0, 1);
  if (count > 1) {
    text.Append('.');
    AppendDigits(text, rounded, 1, count);
  }
  text.Append(k < 0 ? "e-" : "e+", 2);
  text.Append(DecimalText(static_cast<std::int64_t>(k < 0 ? -k : k)));
  return text;
}

}  // namespace checker
