// The buffered reading of judged files that every system shares: the byte 26 rule and the scan
// over runs of bytes. Each system supplies Open, Close, MeasureSize and Fill.
#include <bit>
#include <cstring>

#include "platform/file.h"

namespace {

constexpr unsigned char kEndOfFileByte = 26;
constexpr std::size_t kMaxScannedMembers = 4;
constexpr std::size_t kBlock = 64;

// Sixteen bytes compared at once; every compiler the checker is built with (g++) has them.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

Bytes16 Load16(const unsigned char* bytes) {
  Bytes16 v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// 0xFF in each lane whose byte is one of the four members.
Bytes16 MemberLanes(Bytes16 v, const unsigned char (&members)[kMaxScannedMembers]) {
  return static_cast<Bytes16>((v == members[0]) | (v == members[1]) | (v == members[2]) |
                              (v == members[3]));
}

// The position of the first 64-byte block, from `position` on, that holds a byte outside the
// members (26 is never one), or of the last partial block.
std::size_t SkipBlocks(const unsigned char* buffer, std::size_t position, std::size_t length,
                       const unsigned char (&members)[kMaxScannedMembers]) {
  while (length - position >= kBlock) {
    const unsigned char* p = buffer + position;
    Bytes16 all = MemberLanes(Load16(p), members) & MemberLanes(Load16(p + 16), members) &
                  MemberLanes(Load16(p + 32), members) & MemberLanes(Load16(p + 48), members);
    std::uint64_t halves[2];
    std::memcpy(halves, &all, sizeof halves);
    if ((halves[0] & halves[1]) != ~std::uint64_t{0}) break;
    position += kBlock;
  }
  return position;
}

}  // namespace

bool ReadOnlyFile::AtEnd() {
  if (position_ == length_ && !Fill()) return true;
  return buffer_[position_] == kEndOfFileByte;
}

// Sets of at most four members (the blanks, the line ends) are scanned 64 bytes at a time, by
// comparing them with every member at once; the block that holds a byte outside the set, or a
// byte 26, is left to the byte loop, which also serves the larger sets.
bool ReadOnlyFile::SkipBytesIn(const std::uint64_t (&set)[4]) {
  unsigned char members[kMaxScannedMembers] = {};
  std::size_t count = 0;
  for (unsigned word = 0; word < 4; ++word) {
    for (std::uint64_t bits = set[word]; bits != 0; bits &= bits - 1) {
      unsigned c = word * 64 + static_cast<unsigned>(std::countr_zero(bits));
      if (c == kEndOfFileByte) continue;
      if (count < kMaxScannedMembers) members[count] = static_cast<unsigned char>(c);
      ++count;
    }
  }
  bool blockwise = count > 0 && count <= kMaxScannedMembers;
  for (std::size_t i = count; blockwise && i < kMaxScannedMembers; ++i) members[i] = members[0];
  for (;;) {
    if (blockwise) position_ = SkipBlocks(buffer_, position_, length_, members);
    while (position_ < length_) {
      unsigned char c = buffer_[position_];
      if (c == kEndOfFileByte) return false;
      if (((set[c >> 6] >> (c & 63)) & 1) == 0) return true;
      ++position_;
    }
    if (!Fill()) return false;
  }
}
