// The short string every text of the checker is held in: file names, lines read from the judged
// files, descriptions and comments, as bytes without conversion, at most 255 of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Writes `n` in its shortest decimal form, with a minus sign when negative.
ShortString DecimalText(std::int64_t n);

}  // namespace checker
