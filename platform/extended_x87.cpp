// The floating-point environment of the hardware extended type: the x87 control word and flags.
#include "platform/extended.h"

namespace {

// All exceptions masked (bits 0-5), 64-bit precision (bits 8-9 set), round to nearest (10-11
// clear).
constexpr std::uint16_t kParserControlWord = 0x037F;
constexpr std::uint16_t kExceptionFlags = 0x003F;
constexpr std::uint16_t kInvalidFlag = 0x0001;
constexpr std::uint16_t kOverflowFlag = 0x0008;
constexpr std::uint16_t kSummaryFlags = 0x00C0;  // stack fault and error summary

// The environment fnstenv stores in 32-bit protected mode: control, status and tag words, each
// followed by 16 unused bits, then the last instruction and operand pointers.
struct X87Environment {
  std::uint16_t control;
  std::uint16_t unused0;
  std::uint16_t status;
  std::uint16_t unused1;
  std::uint32_t rest[5];
};
static_assert(sizeof(X87Environment) == 28);

}  // namespace

// Saving and restoring the whole x87 environment (fnstenv, fldenv) costs more than parsing a short
// line, and so does clearing a raised flag (fnclex). So the caller's control word is kept and put
// back, and its flags are left alone; the flags raised here stay raised, as the C library's
// conversions leave them, except where they would do harm: invalid and overflow, which the
// caller learns of through OverflowOrInvalid, and any flag the caller has unmasked, which would
// trap at its next operation. Only a caller that already has one of those raised, which the
// flags of this run must not be mixed with, has its whole environment saved and restored. The
// SSE unit's state is never touched here.
ExtendedArithmetic::ExtendedArithmetic() {
  std::uint16_t status = 0;
  __asm__ volatile("fnstcw %0\n\tfnstsw %1" : "=m"(savedControl_), "=m"(status) : : "memory");
  wholeEnvironment_ = (status & HarmfulFlags()) != 0;
  if (wholeEnvironment_) {  // fnstenv masks every exception, which fldcw below does anyway
    __asm__ volatile("fnstenv %0\n\tfnclex" : "=m"(saved_) : : "memory");
  }
  std::uint16_t control = kParserControlWord;
  __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
}

ExtendedArithmetic::~ExtendedArithmetic() {
  if (wholeEnvironment_) {
    __asm__ volatile("fldenv %0" : : "m"(saved_) : "memory");
    return;
  }
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
  if ((status & HarmfulFlags()) != 0) {  // cleared before the caller's masks come back
    X87Environment environment{};
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment.status &= static_cast<std::uint16_t>(~(HarmfulFlags() | kSummaryFlags));
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
  }
  __asm__ volatile("fldcw %0" : : "m"(savedControl_) : "memory");
}

std::uint16_t ExtendedArithmetic::HarmfulFlags() const {
  return static_cast<std::uint16_t>(kInvalidFlag | kOverflowFlag |
                                    (~savedControl_ & kExceptionFlags));
}

bool ExtendedArithmetic::OverflowOrInvalid(Extended& result) const {
  std::uint16_t status = 0;
  __asm__ volatile("fnstsw %0" : "=m"(status), "+m"(result.value_) : : "memory");
  return (status & (kInvalidFlag | kOverflowFlag)) != 0;
}
