// Start-up: the command line is read by the program's convention and the three judged files are
// opened.
#pragma once

#include "framework/judging.h"

namespace checker {

// Ends the run with the usage failure when the command line is not the convention's; otherwise
// opens the input, output and answer files of `judging` it names, in that order. `argc` and
// `argv` are main's.
void StartJudging(int argc, char** argv, Judging* judging);

}  // namespace checker
