// Where a byte of a judged file stands, by line and column, counted from the bytes before it as
// they pass through the stream's buffer, in pieces cut anywhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checker {

// The line ends among the bytes passed (CR LF, CR and LF, each one), the bytes since the last of
// them, and whether the last byte passed is a CR, whose LF ends no second line.
struct LinePlace {
  std::uint64_t lineEnds = 0;
  std::uint64_t column = 0;
  bool afterCr = false;

  // Moves the place past `count` more bytes.
  void Pass(const unsigned char* bytes, std::size_t count);
  // The same for bytes whose line ends the caller has counted, `ends` of them, by the same rule
  // (the first byte's predecessor being the last byte passed).
  void PassCounted(const unsigned char* bytes, std::size_t count, std::uint64_t ends);
};

}  // namespace checker
