// The texts of the answer check, in code page 866.
#pragma once

#include "framework/text.h"

namespace checker::messages {

// The answer when the destination cannot be reached.
inline constexpr auto kImpossiblePhrase = Cp866(u8"добраться невозможно");
inline constexpr auto kAnswerInstead = Cp866(u8"ответ вместо ");     // then the quoted phrase
inline constexpr auto kInsteadOfAnswer = Cp866(u8" вместо ответа");  // after the quoted phrase
inline constexpr auto kWrongNumber = Cp866(u8"неверный ответ");

}  // namespace checker::messages
