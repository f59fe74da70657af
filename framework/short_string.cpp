// The short string's search and the decimal form of whole numbers.
#include "framework/short_string.h"

namespace checker {

std::size_t ShortString::Find(const ShortString& fragment) const {
  if (fragment.length_ > length_) return 0;
  // An empty fragment matches at once and gives 1, even in an empty string.
  for (std::size_t i = 0; i + fragment.length_ <= length_; ++i) {
    if (std::memcmp(data_ + i, fragment.data_, fragment.length_) == 0) return i + 1;
  }
  return 0;
}

ShortString DecimalText(std::int64_t n) {
  char digits[24];
  std::size_t count = 0;
  // Negated as unsigned, since negating the least 64-bit integer would overflow; its magnitude is
  // 2^63.
  std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  // Digits come lowest first, so they fill the buffer from its back; zero still writes one digit.
  do {
    digits[sizeof digits - 1 - count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) digits[sizeof digits - 1 - count++] = '-';
  ShortString text;
  text.Append(digits + sizeof digits - count, count);
  return text;
}

}  // namespace checker
