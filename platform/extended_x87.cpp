// The floating-point environment of the hardware extended type: the x87 control word and flags.
#include "platform/extended.h"

#if !CHECKER_SOFT_EXTENDED
namespace checker {

namespace {

// All exceptions masked (bits 0-5), 64-bit precision (bits 8-9 set), round to nearest (10-11
// clear).
constexpr std::uint16_t kParserControlWord = 0x037F;
constexpr std::uint16_t kExceptionFlags = 0x003F;
constexpr std::uint16_t kInvalidFlag = 0x0001;
constexpr std::uint16_t kOverflowFlag = 0x0008;

}  // namespace

// The caller gets back exactly the environment it had: control word, masks and flags. Most
// callers come with no flag raised; for them the flags are cleared at the end (only if the parse
// raised any) and the control word is set and put back only where it differs from the parser's,
// which spares the costly whole-environment save (fnstenv, fldenv) on every line. A caller with
// flags of its own raised, which the flags of this run must not be mixed with, has its whole
// environment saved and restored. The SSE unit's state is never touched here.
ExtendedArithmetic::ExtendedArithmetic() {
  std::uint16_t status = 0;
  __asm__ volatile("fnstcw %0\n\tfnstsw %1" : "=m"(savedControl_), "=m"(status) : : "memory");
  wholeEnvironment_ = (status & kExceptionFlags) != 0;
  if (wholeEnvironment_) {  // fnstenv masks every exception, which fldcw below does anyway
    __asm__ volatile("fnstenv %0\n\tfnclex" : "=m"(saved_) : : "memory");
  }
  if (savedControl_ != kParserControlWord) {
    std::uint16_t control = kParserControlWord;
    __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
  }
}

ExtendedArithmetic::~ExtendedArithmetic() {
  if (wholeEnvironment_) {
    __asm__ volatile("fldenv %0" : : "m"(saved_) : "memory");
    return;
  }
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
  // Flags first: with the caller's traps back on, a raised flag would trap.
  if ((status & kExceptionFlags) != 0) __asm__ volatile("fnclex" : : : "memory");
  if (savedControl_ != kParserControlWord) {
    __asm__ volatile("fldcw %0" : : "m"(savedControl_) : "memory");
  }
}

bool ExtendedArithmetic::OverflowOrInvalid(Extended& result) const {
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status), "+m"(result.value_) : : "memory");
  return (status & (kInvalidFlag | kOverflowFlag)) != 0;
}

}  // namespace checker
#endif
