// Start-up: the command line is read by the program's convention and the three judged files are
// opened.
#pragma once

#include "framework/convention.h"
#include "framework/judging.h"

namespace checker {

// What the command line says, as the convention read it: set by StartJudging before any file is
// opened, and handed to the convention's delivery of the verdict. Empty until then, so a verdict
// reached before it names no result file.
extern Invocation invocation;

// Ends the run with the usage failure when the command line is not the convention's; otherwise
// records it in `invocation` and opens the input, output and answer files of `judging`, in that
// order. `argc` and `argv` are main's.
void StartJudging(int argc, char** argv, Judging* judging);

}  // namespace checker
