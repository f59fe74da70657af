// The checker's own convention: checker <input file> <output file> <answer file> [<result file>].
// Without a result file the verdict is shown on the console (the description in its colour, the
// tone of a failure, the comment line) and the exit status is the result number; with one, the
// verdict goes there as three keyed lines and the exit status is 0. A failure always shows on the
// console, never in the result file, and exits with 5.
// Executable: checker
// Judges: judges that call it by its own convention (input, output, answer, result file)
#pragma once

#include "framework/convention.h"

namespace checker {

struct NativeSettings {
  // The result file the command line names; null where it names none.
  const char* resultFile = nullptr;
};

namespace conventions {
extern const Convention<NativeSettings> native;
}  // namespace conventions

}  // namespace checker
