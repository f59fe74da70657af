// The software extended type against the x87: the same operands through both, and every result's
// bits must agree (an overflow is an infinity, an invalid operation a NaN, in both). This file is
// compiled with the software type as `Extended`; the hardware side is plain `long double` under the
// x87 control word the checker uses (64-bit precision, round to nearest, exceptions masked).
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/extended.h"

#ifndef SOFT_EXTENDED_PAIRS
#define SOFT_EXTENDED_PAIRS 4000000
#endif

using namespace checker;

namespace {

static_assert(Extended::FromInteger(10).SignExponent() == 0x4002);
static_assert(Extended::FromInteger(10).Significand() == 0xA000000000000000);
static_assert((Extended::FromInteger(7) * Extended::FromInteger(6)).Significand() ==
              Extended::FromInteger(42).Significand());
static_assert(Extended::FromInteger(3) < Extended::FromInteger(4) - Extended::FromInteger(0));

enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kLess, kGreater, kEqual };

const char* Name(Operation op) {
  switch (op) {
    case Operation::kAdd:
      return "+";
    case Operation::kSubtract:
      return "-";
    case Operation::kMultiply:
      return "*";
    case Operation::kDivide:
      return "/";
    case Operation::kLess:
      return "<";
    case Operation::kGreater:
      return ">";
    case Operation::kEqual:
      return "==";
  }
  return "?";
}

void PrintTo(Operation op, std::ostream* os) {
  *os << Name(op);
}

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  friend bool operator==(const Bits&, const Bits&) = default;
};

// A result: the value's bits (a comparison's truth in the significand).
struct Outcome {
  Bits bits;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string Hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

Outcome Soft(Operation op, Bits a, Bits b) {
  const Extended x = Extended::FromBits(a.signExponent, a.significand);
  const Extended y = Extended::FromBits(b.signExponent, b.significand);
  SetExtendedMode();
  Extended r;
  bool truth = false;
  switch (op) {
    case Operation::kAdd:
      r = x + y;
      break;
    case Operation::kSubtract:
      r = x - y;
      break;
    case Operation::kMultiply:
      r = x * y;
      break;
    case Operation::kDivide:
      r = x / y;
      break;
    case Operation::kLess:
      truth = x < y;
      break;
    case Operation::kGreater:
      truth = x > y;
      break;
    case Operation::kEqual:
      truth = x == y;
      break;
  }
  if (op >= Operation::kLess) return {{0, truth ? 1U : 0U}};
  return {{r.SignExponent(), r.Significand()}};
}

// The x87 control word of the checker's arithmetic.
constexpr std::uint16_t kControlWord = 0x037F;

// Holds the x87 in the checker's mode for the life of a test and restores the caller's after.
class X87Mode {
 public:
  X87Mode() {
    fegetenv(&saved_);
    std::uint16_t control = kControlWord;
    __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
  }
  ~X87Mode() { fesetenv(&saved_); }
  X87Mode(const X87Mode&) = delete;
  X87Mode& operator=(const X87Mode&) = delete;

 private:
  fenv_t saved_;
};

long double ToLongDouble(Bits b) {
  long double v = 0;
  std::memcpy(&v, &b.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.signExponent, 2);
  return v;
}

// The same operations on the x87, written out again rather than shared with Soft: the volatile
// operands, result and truth keep each operation within the test's control word.
Outcome Hardware(Operation op, Bits a, Bits b) {
  const volatile long double x = ToLongDouble(a);
  const volatile long double y = ToLongDouble(b);
  volatile long double r = 0;
  volatile bool truth = false;
  switch (op) {
    case Operation::kAdd:
      r = x + y;
      break;
    case Operation::kSubtract:
      r = x - y;
      break;
    case Operation::kMultiply:
      r = x * y;
      break;
    case Operation::kDivide:
      r = x / y;
      break;
    case Operation::kLess:
      truth = x < y;
      break;
    case Operation::kGreater:
      truth = x > y;
      break;
    case Operation::kEqual:
      truth = x == y;
      break;
  }
  if (op >= Operation::kLess) return {{0, truth ? 1U : 0U}};
  const long double result = r;
  Bits bits{};
  std::memcpy(&bits.significand, &result, 8);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&result) + 8, 2);
  return {bits};
}

// xoshiro256**: fast, and the same stream on every run.
class Random {
 public:
  explicit Random(std::uint64_t start) {
    for (auto& s : state_) {
      start += 0x9E3779B97F4A7C15;
      std::uint64_t z = start;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
      s = z ^ (z >> 31);
    }
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }
  // Uniform in [0, n).
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
  }
  // Uniform in [low, high].
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
  }

 private:
  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4] = {};
};

constexpr std::uint64_t kLeading = std::uint64_t{1} << 63;
constexpr int kBias = 16383;
constexpr int kTop = 0x7FFE;

// Significands that make hard cases: short ones (exact products, ties), runs of ones (carries
// into the next binade), values next to a power of two, and plain random ones.
std::uint64_t Significand(Random& random) {
  const std::uint64_t r = random.Next();
  switch (random.Below(8)) {
    case 0:
      return kLeading;
    case 1:
      return ~std::uint64_t{0} - random.Below(4);
    case 2:
      return kLeading | random.Below(16);
    case 3:
      return kLeading | (r >> random.Between(1, 63));
    case 4:
      return (kLeading | r) & ~((std::uint64_t{1} << random.Between(0, 63)) - 1);
    case 5:
      return (kLeading | r) & ~((std::uint64_t{1} << random.Between(32, 63)) - 1);
    default:
      return kLeading | r;
  }
}

// x >> n, and 0 for n of 64.
std::uint64_t ShiftRight(std::uint64_t x, int n) {
  return n >= 64 ? 0 : x >> n;
}

int ClampExponent(int e) {
  return e < 1 ? 1 : (e > kTop ? kTop : e);
}

Bits Finite(Random& random, int exponent) {
  return {static_cast<std::uint16_t>(ClampExponent(exponent)), Significand(random)};
}

// One operand: mostly normal numbers across and at the ends of the range, with denormals,
// zeros, infinities, NaNs and the encodings the x87 refuses (pseudo-denormals are accepted).
Bits Operand(Random& random) {
  const std::uint32_t pick = random.Below(100);
  Bits b{};
  if (pick < 30) {
    b = Finite(random, random.Between(1, kTop));
  } else if (pick < 50) {
    b = Finite(random, kBias + random.Between(-70, 70));
  } else if (pick < 58) {
    b = Finite(random, random.Between(1, 70));
  } else if (pick < 64) {
    b = Finite(random, kTop - random.Between(0, 70));
  } else if (pick < 76) {
    b = {0, ShiftRight(Significand(random), random.Between(1, 64))};  // denormal (or zero at 64)
  } else if (pick < 80) {
    b = {0, 0};
  } else if (pick < 84) {
    b = {0x7FFF, kLeading};
  } else if (pick < 88) {
    b = {0x7FFF,
         kLeading | (std::uint64_t{1} << 62) | (ShiftRight(random.Next(), random.Between(2, 64)))};
  } else if (pick < 91) {
    b = {0x7FFF, kLeading | ((random.Next() >> random.Between(2, 63)) | 1)};
  } else if (pick < 94) {
    b = {0, Significand(random)};  // pseudo-denormal
  } else if (pick < 96) {
    b = {static_cast<std::uint16_t>(random.Between(1, kTop)), random.Next() >> 1};  // unnormal
  } else if (pick < 98) {
    b = {0x7FFF,
         ShiftRight(random.Next(), random.Between(1, 64))};  // pseudo-infinity or pseudo-NaN
  } else {
    b = {static_cast<std::uint16_t>(random.Next()), random.Next()};
  }
  if (random.Below(2) != 0) b.signExponent |= 0x8000;
  return b;
}

// A second operand close to the first: nearly equal (cancellation), a small exponent distance
// (alignment), about half an ulp (ties), or an exponent that puts a product or quotient
// at the denormal boundary or at the overflow boundary.
Bits Partner(Random& random, Operation op, Bits a) {
  const int ea = a.signExponent & 0x7FFF;
  Bits b = a;
  switch (random.Below(6)) {
    case 0:
      b.significand ^= ShiftRight(random.Next(), random.Between(1, 64));
      b.significand |= ea == 0 ? 0 : kLeading;
      break;
    case 1:
      b = Finite(random, ea + random.Between(-68, 68));
      if (random.Below(2) != 0) b.significand = a.significand;
      break;
    case 2:
      b.significand = a.significand + random.Below(3) - 1;
      b.significand |= ea == 0 ? 0 : kLeading;
      break;
    case 3:
      // About half an ulp of the first: ties, and the bits below them that break the tie.
      b.signExponent = static_cast<std::uint16_t>(ClampExponent(ea - 64 + random.Between(-1, 1)));
      b.significand = random.Below(2) != 0 ? (kLeading | random.Below(4))
                                           : (~std::uint64_t{0} - random.Below(4));
      break;
    default: {
      // Target the result's exponent near 0 or near the top.
      const int target =
          random.Below(2) != 0 ? random.Between(-66, 3) : kTop + random.Between(-2, 2);
      const int eb = op == Operation::kDivide ? ea + kBias - target : target + kBias - ea;
      if (eb >= 1 && eb <= kTop) {
        b = Finite(random, eb);
      } else if (eb < 1 && eb > -64) {
        b = {0, ShiftRight(Significand(random), 1 - eb)};
      } else {
        b = Operand(random);
      }
      break;
    }
  }
  b.signExponent =
      static_cast<std::uint16_t>((b.signExponent & 0x7FFF) | (random.Below(2) != 0 ? 0x8000 : 0));
  return b;
}

long Pairs() {
  const char* text = std::getenv("SOFT_EXTENDED_PAIRS");
  return text != nullptr ? std::strtol(text, nullptr, 10) : SOFT_EXTENDED_PAIRS;
}

struct Mismatch {
  Operation op;
  Bits a, b;
  Outcome soft, hardware;
};

void Report(const std::vector<Mismatch>& mismatches, long total) {
  for (const Mismatch& m : mismatches) {
    ADD_FAILURE() << Hex(m.a) << " " << Name(m.op) << " " << Hex(m.b) << ": software "
                  << Hex(m.soft.bits) << ", x87 " << Hex(m.hardware.bits);
  }
  if (!mismatches.empty()) ADD_FAILURE() << "first " << mismatches.size() << " of " << total;
}

void Compare(Operation op, Bits a, Bits b, std::vector<Mismatch>& mismatches, long& failures) {
  const Outcome soft = Soft(op, a, b);
  const Outcome hardware = Hardware(op, a, b);
  if (soft == hardware) return;
  ++failures;
  if (mismatches.size() < 12) mismatches.push_back({op, a, b, soft, hardware});
}

class SoftExtended : public testing::TestWithParam<Operation> {};

TEST_P(SoftExtended, AgreesWithTheX87OnRandomOperands) {
  const Operation op = GetParam();
  X87Mode mode;
  Random random(0x0C0FFEE0U + static_cast<std::uint64_t>(op));
  std::vector<Mismatch> mismatches;
  long failures = 0;
  const long pairs = Pairs();
  for (long i = 0; i < pairs; ++i) {
    const Bits a = Operand(random);
    const Bits b = random.Below(2) != 0 ? Operand(random) : Partner(random, op, a);
    if (random.Below(2) != 0) {
      Compare(op, a, b, mismatches, failures);
    } else {
      Compare(op, b, a, mismatches, failures);
    }
  }
  Report(mismatches, failures);
  RecordProperty("pairs", std::to_string(pairs));
}

// An overflow and an invalid operation tell themselves by the value, which is what the checker
// reads instead of flags.
TEST(SoftExtended, OverflowAndInvalidGiveValuesThatAreNotFinite) {
  const Extended huge = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
  const Extended zero = Extended::FromInteger(0);
  EXPECT_TRUE(IsFinite(huge + zero));
  EXPECT_FALSE(IsFinite(huge * huge));
  EXPECT_FALSE(IsFinite(zero / zero));
  EXPECT_TRUE(IsFinite(Extended::FromBits(0x0000, 0x0000000000000001)));
}

std::string TestName(const testing::TestParamInfo<Operation>& param) {
  constexpr const char* kNames[] = {"Add",  "Subtract", "Multiply", "Divide",
                                    "Less", "Greater",  "Equal"};
  return kNames[static_cast<int>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtended,
                         testing::Values(Operation::kAdd, Operation::kSubtract,
                                         Operation::kMultiply, Operation::kDivide, Operation::kLess,
                                         Operation::kGreater, Operation::kEqual),
                         TestName);

}  // namespace
