// The decimal text of an extended real, for messages that show the exact values compared: the
// binary value rounded once, to nearest with ties to even, to 21 significant digits. It is worked
// out from the value's bits with exact integer arithmetic, so the x87 and the software type, and
// every C library, give the same text.
#pragma once

#include "framework/short_string.h"
#include "platform/extended.h"

namespace checker {

// The significant digits of DecimalText: enough to tell any two extended values apart.
constexpr int kDecimalDigits = 21;

// `x` rounded to 21 significant digits, ties to even, with the trailing zeros of a fraction
// dropped. Positional where the rounded value's decimal exponent is from -6 to 20 (0.00000123,
// 0.000999999999999999999958, 1, 123.25, 100000000000000000000); otherwise one digit before the
// point and a signed exponent (1.5e-7, 1e+21, 3.64519953188247460253e-4951). Zero gives 0 or -0,
// the infinities inf and -inf; NaNs, and the encodings the x87 refuses as operands (pseudo-
// infinities, pseudo-NaNs, unnormals), give nan. Denormals and pseudo-denormals give their values.
ShortString DecimalText(Extended x);

}  // namespace checker
