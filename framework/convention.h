// The interface a judging system's calling convention implements for the framework: which files
// its command line names for judging, and how the verdict reaches the judge. Each executable
// links exactly one convention file of convention/, which keeps whatever else its command line
// says to itself.
#pragma once

#include "framework/report.h"
#include "framework/verdict.h"
#include "platform/process.h"

namespace checker {

// The judged files of one run; a null output is read from standard input.
struct JudgedFileNames {
  const char* input = nullptr;
  const char* output = nullptr;
  const char* answer = nullptr;
};

// Takes the command line apart, before any file is opened: the judged files go to `files`, and
// the convention's own settings are kept by the convention, set whole here and empty until then.
// False when the command line is not one this convention accepts, which ends the run with the
// usage failure. A command line the convention understands but cannot judge by (a directory
// where a file belongs) ends the run there with a failure of the check of its own (EndRunWith).
bool ReadInvocation(const CommandLine& line, JudgedFileNames* files);

// The parameters the usage message shows after the program's name.
extern const char kUsageParameters[];

// Delivers the verdict the way the judging system hears it and returns the exit status; no report
// file it writes may replace one of the `judged` files.
int DeliverVerdict(const Verdict& verdict, const JudgedFiles& judged);

}  // namespace checker
