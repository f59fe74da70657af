// The bit operations the checker needs, the same under C++17 and C++20 with every compiler it
// is built with: GCC and Clang builtins where they exist, plain loops elsewhere.
#pragma once

#include <cstdint>

namespace checker {

// The number of zero bits above the highest set bit; 64 for 0.
constexpr int CountLeadingZeros(std::uint64_t x) {
#if defined(__GNUC__)
  return x == 0 ? 64 : __builtin_clzll(x);
#else
  int count = 0;
  for (std::uint64_t bit = std::uint64_t{1} << 63; bit != 0 && (x & bit) == 0; bit >>= 1) ++count;
  return count;
#endif
}

// The number of zero bits below the lowest set bit; 64 for 0.
constexpr int CountTrailingZeros(std::uint64_t x) {
#if defined(__GNUC__)
  return x == 0 ? 64 : __builtin_ctzll(x);
#else
  int count = 0;
  for (std::uint64_t bit = 1; bit != 0 && (x & bit) == 0; bit <<= 1) ++count;
  return count;
#endif
}

}  // namespace checker
