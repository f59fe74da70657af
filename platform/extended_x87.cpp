// The floating-point environment of the hardware extended type: the x87 control word and flags.
#include "platform/extended.h"

namespace {

// All exceptions masked (bits 0-5), 64-bit precision (bits 8-9 set), round to nearest (10-11
// clear).
constexpr std::uint16_t kParserControlWord = 0x037F;
constexpr std::uint16_t kInvalidFlag = 0x0001;
constexpr std::uint16_t kOverflowFlag = 0x0008;

}  // namespace

ExtendedArithmetic::ExtendedArithmetic() {
  fegetenv(&saved_);
  std::uint16_t control = kParserControlWord;
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
}

ExtendedArithmetic::~ExtendedArithmetic() {
  fesetenv(&saved_);
}

bool ExtendedArithmetic::OverflowOrInvalid(Extended& result) const {
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status), "+m"(result.value_) : : "memory");
  return (status & (kInvalidFlag | kOverflowFlag)) != 0;
}
