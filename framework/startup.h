// Start-up: the usage failure of a command line that is not the convention's.
#pragma once

#include "framework/verdict.h"
#include "platform/process.h"

namespace checker {

// The failure of the check that the command line `line` is not the convention's: the usage
// message, the program's name followed by `parameters`.
Verdict UsageFailure(const CommandLine& line, const char* parameters);

}  // namespace checker
