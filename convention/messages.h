// The texts the judges' conventions report of their own, in code page 866 like every text of a
// verdict.
#pragma once

#include "framework/text.h"

namespace checker::messages {

// ejudge passes a directory where the correct answer belongs when a problem sets use_tgz without
// use_corr: this, then the directory's name.
inline constexpr auto kAnswerIsDirectory =
    Cp866(u8"Задаче нужен use_corr = 1: на месте правильного ответа каталог ");

}  // namespace checker::messages
