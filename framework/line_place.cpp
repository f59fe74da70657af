// Line ends counted sixteen bytes at a time, each pair CR LF once wherever the pieces and the
// steps are cut.
#include "framework/line_place.h"

#include "framework/byte_vector.h"

namespace checker {

namespace {

// The line ends among the bytes after the first of `count` bytes (one at least): a CR, and an LF
// that no CR comes before. Sixteen bytes at a time where there are vectors, each against the
// sixteen before it shifted by one, so a pair across two steps is seen whole; the byte loop after
// them keeps the same rule.
std::uint64_t LineEndsAfterFirst(const unsigned char* bytes, std::size_t count) {
  std::uint64_t ends = 0;
  std::size_t i = 1;
#if CHECKER_BYTE_VECTORS
  // A lane counts down from 0 by at most one a step (a byte is a CR or an LF, not both), so the
  // lanes are summed before 256 steps.
  constexpr std::size_t kSteps = 255;
  while (count - i >= 16) {
    Bytes16 lanes = {};
    for (std::size_t step = 0; step < kSteps && count - i >= 16; ++step, i += 16) {
      const Bytes16 v = Load16(bytes + i);
      const Bytes16 before = Load16(bytes + i - 1);
      lanes += LineEndLanes(v, before);
    }
    for (int lane = 0; lane < 16; ++lane) ends += static_cast<unsigned char>(-lanes[lane]);
  }
#endif
  for (; i < count; ++i) {
    const unsigned char c = bytes[i];
    if (c == '\r' || (c == '\n' && bytes[i - 1] != '\r')) ++ends;
  }
  return ends;
}

// The bytes after the last CR or LF in `count` bytes, which hold one.
std::size_t BytesAfterLastLineEnd(const unsigned char* bytes, std::size_t count) {
  std::size_t after = 0;
#if CHECKER_BYTE_VECTORS
  while (count - after >= 16) {
    const Bytes16 v = Load16(bytes + count - after - 16);
    if (AnyLane(static_cast<Bytes16>(v == '\r') | static_cast<Bytes16>(v == '\n'))) break;
    after += 16;
  }
#endif
  while (bytes[count - 1 - after] != '\n' && bytes[count - 1 - after] != '\r') ++after;
  return after;
}

}  // namespace

// At the start of a cache line, so that its loop stands in the same place whatever code comes
// before it: one place in four ran the count 18 per cent slower here (g++ 12, x86-64).
#if CHECKER_BYTE_VECTORS
__attribute__((aligned(64)))
#endif
void LinePlace::Pass(const unsigned char* bytes, std::size_t count) {
  if (count == 0) return;
  // The first byte's predecessor is the place's; the rest have theirs among the bytes.
  const bool firstEnds = bytes[0] == '\r' || (bytes[0] == '\n' && !afterCr);
  PassCounted(bytes, count, (firstEnds ? 1 : 0) + LineEndsAfterFirst(bytes, count));
}

void LinePlace::PassCounted(const unsigned char* bytes, std::size_t count, std::uint64_t ends) {
  if (count == 0) return;
  // An LF whose CR came before the bytes ends no line but starts the column afresh.
  if (ends > 0 || bytes[0] == '\n') {
    column = BytesAfterLastLineEnd(bytes, count);
  } else {
    column += count;
  }
  lineEnds += ends;
  afterCr = bytes[count - 1] == '\r';
}

}  // namespace checker
