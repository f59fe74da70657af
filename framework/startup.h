// Start-up: the command line is read by the program's convention and the three judged files are
// opened.
#pragma once

namespace checker {

// Ends the run with the usage failure when the command line is not the convention's; otherwise
// opens the input, output and answer streams it names, in that order. `argc` and `argv` are
// main's.
void StartJudging(int argc, char** argv);

}  // namespace checker
