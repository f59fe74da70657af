// A judging system's calling convention: how it names the judged files on the command line and
// how it hears the verdict. Each executable links exactly one convention file of this directory:
// native.cpp (the checker's own), package.cpp, testlib.cpp, cms.cpp or ejudge.cpp.
#pragma once

#include "framework/verdict.h"
#include "platform/process.h"

namespace checker {

// The judged files of one run; a null output is read from standard input.
struct JudgedFileNames {
  const char* input = nullptr;
  const char* output = nullptr;
  const char* answer = nullptr;
};

// Takes the command line apart, before any file is opened; false when it is not one this
// convention accepts, which ends the run with the usage failure.
bool ReadJudgedFileNames(const CommandLine& line, JudgedFileNames* names);

// The parameters the usage message shows after the program's name.
extern const char kUsageParameters[];

// Delivers the verdict the way the judging system hears it and returns the exit status.
int DeliverVerdict(const Verdict& verdict);

}  // namespace checker
