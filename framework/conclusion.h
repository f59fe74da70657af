// The end of a run of an executable: the verdict delivered by the program's calling convention,
// the judged files closed, the process ended with the convention's exit status. These are the
// only functions that end the process.
#pragma once

#include "framework/judging.h"

namespace checker {

// Ends the run before any judged file is named or opened (the command line is not the
// convention's, or names what cannot be judged by): `verdict` is delivered and the process ends.
[[noreturn]] void EndRunWith(const Verdict& verdict);

// Checks the rest of the output after the check's decision, delivers the verdict `judging`
// decided, closes its files and ends the process.
[[noreturn]] void EndRun(Judging* judging);

}  // namespace checker
