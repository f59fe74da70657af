// Sixteen bytes compared at once, where the compiler offers vectors and the CPU has them (32-bit
// x86 need not have SSE2): CHECKER_BYTE_VECTORS says whether they are there; thirty-two where the
// processor turns out to have AVX2. GCC's and Clang's vector extensions, so the same code serves
// SSE2 and NEON.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && (!defined(__i386__) || defined(__SSE2__))
#define CHECKER_BYTE_VECTORS 1
#else
#define CHECKER_BYTE_VECTORS 0
#endif

// Thirty-two bytes at once on x86-64 processors that have AVX2: only inside functions built for
// it (target "avx2") and called once the processor is known to have it, so no such vector ever
// crosses a call.
#if CHECKER_BYTE_VECTORS && defined(__x86_64__)
#define CHECKER_WIDE_BYTE_VECTORS 1
#else
#define CHECKER_WIDE_BYTE_VECTORS 0
#endif

#if CHECKER_BYTE_VECTORS
namespace checker {

using Bytes16 = unsigned char __attribute__((vector_size(16)));

inline Bytes16 Load16(const unsigned char* bytes) {
  Bytes16 v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// Whether any lane is nonzero.
inline bool AnyLane(Bytes16 lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// 0xFF in each lane whose byte begins a line end: a CR, or an LF whose byte before, the same lane
// of `before`, is no CR (CR LF, CR and LF each end one line).
inline Bytes16 LineEndLanes(Bytes16 v, Bytes16 before) {
  return static_cast<Bytes16>(v == '\r') |
         (static_cast<Bytes16>(v == '\n') & ~static_cast<Bytes16>(before == '\r'));
}

#if CHECKER_WIDE_BYTE_VECTORS
using Bytes32 = unsigned char __attribute__((vector_size(32)));
#endif

}  // namespace checker
#endif
