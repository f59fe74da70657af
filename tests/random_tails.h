// Random tails of blanks and line ends for the tests of the place of more output, and the place
// of a byte worked out one byte at a time to compare with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "framework/line_place.h"

// The place moved past bytes[from, to), one byte at a time: CR LF, CR and LF each end a line; the
// column counts from the byte after the last CR or LF.
inline void ModelPass(const std::string& bytes, std::size_t from, std::size_t to,
                      checker::LinePlace* place) {
  for (std::size_t i = from; i < to; ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' || !place->afterCr) ++place->lineEnds;
      place->column = 0;
    } else {
      ++place->column;
    }
    place->afterCr = c == '\r';
  }
}

class RandomTails {
 public:
  explicit RandomTails(std::uint64_t start) : random_(start) {}

  // Blanks, tabs, CR and LF (or CR and LF alone), then "x": half of them of a length within 3 of
  // a 16-byte step's, a 64-byte block's or a 64 KiB buffer's multiple, the rest below 200.
  std::string Next() {
    static constexpr std::size_t kEdges[] = {16, 32, 64, 128, 4080, 65536, 131072};
    std::size_t length = Below(200);
    if (Below(2) == 0) length = kEdges[Below(std::size(kEdges))] - 3 + Below(7);
    const std::string alphabet = Below(3) == 0 ? "\r\n" : " \t\r\n";
    std::string tail;
    for (std::size_t i = 0; i < length; ++i) tail += alphabet[Below(alphabet.size())];
    return tail + "x";
  }

  // The length of a piece of `bytes` from `done` on: up to the next CR or just past it as often
  // as anywhere else.
  std::size_t PieceAt(const std::string& bytes, std::size_t done) {
    const std::size_t cr = bytes.find('\r', done);
    if (cr != std::string::npos && Below(2) == 0) {
      return std::min(cr + 1 + Below(2), bytes.size()) - done;
    }
    return Below(bytes.size() - done) + 1;
  }

  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

 private:
  std::mt19937_64 random_;
};
