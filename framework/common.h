// Types shared by the whole checker: the short string every text is held in, the verdict codes
// and character sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace checker {

// A byte string of at most 255 characters, holding code page 866 text as it is. Joining keeps
// the left part whole and cuts whatever of the right part does not fit; storing never fails.
class ShortString {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr ShortString() = default;
  // Not explicit: texts are written as plain literals wherever a short string is due.
  // cppcheck-suppress noExplicitConstructor
  ShortString(const char* text) { Append(text, std::strlen(text)); }

  std::size_t Length() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  const char* Data() const { return data_; }
  char operator[](std::size_t i) const { return data_[i]; }

  void Append(const char* bytes, std::size_t count) {
    std::size_t room = kCapacity - length_;
    if (count > room) count = room;
    std::memcpy(data_ + length_, bytes, count);
    length_ = static_cast<std::uint8_t>(length_ + count);
  }
  void Append(const ShortString& s) { Append(s.data_, s.length_); }
  void Append(char c) { Append(&c, 1); }

  friend ShortString operator+(ShortString left, const ShortString& right) {
    left.Append(right);
    return left;
  }
  friend bool operator==(const ShortString& a, const ShortString& b) {
    return a.length_ == b.length_ && std::memcmp(a.data_, b.data_, a.length_) == 0;
  }

  // The 1-based position of the leftmost occurrence of `fragment`, or 0 when it does not occur.
  std::size_t Find(const ShortString& fragment) const;

 private:
  std::uint8_t length_ = 0;
  char data_[kCapacity] = {};
};

// A verdict code. A partial score k is passed as ResultPartialBase + k; 3 and 4 are no verdicts.
using ResultNumber = std::int8_t;
constexpr ResultNumber ResultOk = 0;
constexpr ResultNumber ResultWrongAnswer = 1;
constexpr ResultNumber ResultPresentationError = 2;
constexpr ResultNumber ResultFailure = 5;
constexpr ResultNumber ResultPartialBase = 6;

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

// Writes `n` in its shortest decimal form, with a minus sign when negative.
ShortString DecimalText(long n);

}  // namespace checker
