// Sets of 8-bit character codes, which the stream's reading operations skip or stop at.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace checker {

// A set of 8-bit character codes.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) bits_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  constexpr bool Contains(unsigned char c) const { return (bits_[c / 64] >> (c % 64)) & 1; }
  constexpr const std::uint64_t (&Bits() const)[4] { return bits_; }

 private:
  std::uint64_t bits_[4] = {};
};

constexpr CharSet BlankSet{9, 10, 13, 32};
constexpr CharSet LineEndSet{10, 13};

}  // namespace checker
