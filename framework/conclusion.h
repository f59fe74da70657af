// The end of a run of an executable: the verdict delivered by the program's calling convention,
// the judged files closed, the process ended with the convention's exit status.
#pragma once

#include "framework/judging.h"

namespace checker {

// Ends the run before any judged file is opened (the command line is not the convention's, or
// names what cannot be judged by): the verdict for `comment` and `n` is delivered and the process
// ends. Without a reason the comment is the reason.
[[noreturn]] void Conclude(const ShortString& comment, ResultNumber n);
// The same, with why the verdict was reached in the jury's words.
[[noreturn]] void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason);

// Delivers the verdict `judging` decided, closes its files and ends the process.
[[noreturn]] void EndJudging(Judging* judging);

}  // namespace checker
