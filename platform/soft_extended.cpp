// The flags of the software extended arithmetic and the scope that clears and restores them.
#include "platform/extended.h"

#if CHECKER_SOFT_EXTENDED
namespace checker {

namespace {

thread_local std::uint8_t raisedFlags = 0;

}  // namespace

void RaiseExtendedFlags(std::uint8_t flags) {
  raisedFlags = static_cast<std::uint8_t>(raisedFlags | flags);
}

ExtendedArithmetic::ExtendedArithmetic() : saved_(raisedFlags) {
  raisedFlags = 0;
}

ExtendedArithmetic::~ExtendedArithmetic() {
  raisedFlags = saved_;
}

bool ExtendedArithmetic::OverflowOrInvalid(Extended& /*result*/) const {
  return (raisedFlags & (kExtendedInvalid | kExtendedOverflow)) != 0;
}

}  // namespace checker
#endif
