// How a run ends under the fuzzer: Terminate, which ends the process in the product, jumps back
// to the harness instead, so one process judges many inputs; what the run wrote to its standard
// output and standard error is kept for the harness to read.
#pragma once

#include <string>

// Runs `body(context)` until it calls Terminate; returns the status Terminate was given (its low
// 8 bits), or -1 when `body` returned without ending the run.
int RunUntilTerminate(void (*body)(void*), void* context);

// The bytes the last run begun by RunUntilTerminate wrote to standard output and standard error.
const std::string& CapturedStandardOutput();
const std::string& CapturedStandardError();
