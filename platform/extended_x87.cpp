// The mode of the hardware extended type: the x87 control word.
#include "platform/extended.h"

#if !CHECKER_SOFT_EXTENDED
namespace checker {

namespace {

// All exceptions masked (bits 0-5), 64-bit precision (bits 8-9 set), round to nearest (10-11
// clear).
constexpr std::uint16_t kExtendedControlWord = 0x037F;

}  // namespace

// Most processes start in this mode (Linux, MinGW-w64's start-up), so the control word is
// written only where it differs. fnstcw and fldcw touch neither the register stack nor the
// status flags.
void SetExtendedMode() {
  std::uint16_t control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control) : : "memory");
  if (control == kExtendedControlWord) return;
  control = kExtendedControlWord;
  __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
}

}  // namespace checker
#endif
