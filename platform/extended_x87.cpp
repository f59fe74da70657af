// The floating-point environment of the hardware extended type: the x87 control word and flags.
#include "platform/extended.h"

namespace {

// All exceptions masked (bits 0-5), 64-bit precision (bits 8-9 set), round to nearest (10-11
// clear).
constexpr std::uint16_t kParserControlWord = 0x037F;
constexpr std::uint16_t kExceptionFlags = 0x003F;
constexpr std::uint16_t kInvalidFlag = 0x0001;
constexpr std::uint16_t kOverflowFlag = 0x0008;

}  // namespace

// Saving and restoring the whole environment (fegetenv, fesetenv) costs more than parsing a short
// line, and only flags the caller left raised need it: nothing else can bring them back. A caller
// with no flag raised gets its control word back and its flags cleared, which is the same
// environment it had. The SSE unit's state is never touched here.
ExtendedArithmetic::ExtendedArithmetic() {
  std::uint16_t status = 0;
  __asm__ volatile("fnstcw %0\n\tfnstsw %1" : "=m"(savedControl_), "=m"(status) : : "memory");
  wholeEnvironment_ = (status & kExceptionFlags) != 0;
  if (wholeEnvironment_) {
    fegetenv(&saved_);
    __asm__ volatile("fnclex" : : : "memory");
  }
  std::uint16_t control = kParserControlWord;
  __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
}

ExtendedArithmetic::~ExtendedArithmetic() {
  if (wholeEnvironment_) {
    fesetenv(&saved_);
  } else {  // flags first: with the caller's traps back on, a raised flag would trap
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(savedControl_) : "memory");
  }
}

bool ExtendedArithmetic::OverflowOrInvalid(Extended& result) const {
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status), "+m"(result.value_) : : "memory");
  return (status & (kInvalidFlag | kOverflowFlag)) != 0;
}
