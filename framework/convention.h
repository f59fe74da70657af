// The interface a judging system's calling convention implements for the framework: how its
// command line names the judged files and what else it says, and how the verdict reaches the
// judge. Each executable links exactly one convention file of convention/: native.cpp (the
// checker's own), package.cpp, testlib.cpp, cms.cpp, ejudge.cpp or pc2.cpp.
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

// What the command line says, read before any file is opened and kept for the whole run: the
// judged files, and the convention's own arguments, which only the convention reads.
struct Invocation {
  JudgedFileNames files;
  // The file the verdict is written to besides the process's own channels, when the command
  // line names one: the result file of the checker's own convention, testlib's report. Null or
  // empty: none.
  const char* resultFileName = nullptr;
  // Whether the command line names a result file: a name that is not empty.
  bool HasResultFile() const { return resultFileName != nullptr && resultFileName[0] != '\0'; }
  // testlib's -appes: the report as XML.
  bool xmlReport = false;
  // The problem package format's feedback directory, which receives judgemessage.txt.
  const char* feedbackDirectory = nullptr;
  // PC^2's judgement names wanted (checker-pc2; checker-package with --pc2 or --reject-ini=):
  // those of the contest's reject.ini named here, PC^2's defaults where it is null.
  bool pc2 = false;
  const char* rejectIni = nullptr;
  // A PC^2 setting the convention does not understand, reported as a failure of the check.
  const char* faultySetting = nullptr;
  // testlib's convention started by DMOJ: a failure's message goes to standard output too, where
  // DMOJ reads the text of its internal error.
  bool failureOnStandardOutput = false;
  // ejudge's scoring checker (EJUDGE_SCORING_CHECKER set and not empty) and the test's maximum
  // score as ejudge gave it (EJUDGE_MAX_SCORE; null when unset), read from the environment.
  bool scoringChecker = false;
  const char* maximumScore = nullptr;
};

// Takes the command line apart, before any file is opened; false when it is not one this
// convention accepts, which ends the run with the usage failure. A command line the convention
// understands but cannot judge by (a directory where a file belongs) ends the run there with a
// failure of the check of its own (Conclude).
bool ReadInvocation(const CommandLine& line, Invocation* invocation);

// The parameters the usage message shows after the program's name.
extern const char kUsageParameters[];

// Delivers the verdict the way the judging system hears it and returns the exit status.
int DeliverVerdict(const Invocation& invocation, const Verdict& verdict, const JudgedFiles& judged);

}  // namespace checker
