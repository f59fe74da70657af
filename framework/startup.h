// Start-up: the command line is checked and the three judged files are opened.
#pragma once

// Ends the run with the usage failure on a wrong argument count; otherwise records the result
// file name and opens the input, output and answer streams, in that order.
void StartJudging(int argc, char** argv);
