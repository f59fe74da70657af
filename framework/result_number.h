// The verdict codes a check and the framework decide a verdict with.
#pragma once

#include <cstdint>

namespace checker {

// A verdict code. A partial score k is passed as ResultPartialBase + k; 3 and 4 are no verdicts.
using ResultNumber = std::int8_t;
constexpr ResultNumber ResultOk = 0;
constexpr ResultNumber ResultWrongAnswer = 1;
constexpr ResultNumber ResultPresentationError = 2;
constexpr ResultNumber ResultFailure = 5;
constexpr ResultNumber ResultPartialBase = 6;

}  // namespace checker
