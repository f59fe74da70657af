// The interface a judging system's calling convention implements for the framework: which files
// its command line names for judging, what else it says, and how the verdict reaches the judge.
// A convention is one value, a Convention over its own Settings: convention/<name>.h declares it
// as checker::conventions::<name>, and an executable runs exactly one (framework/run.h).
#pragma once

#include <optional>

#include "framework/judge_arguments.h"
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

// What a convention reads of its command line before any file is opened.
template <class Settings>
struct Invocation {
  JudgedFileNames files;
  // Whatever else the command line, or the judge's environment, says.
  Settings settings{};
  // What the judge passes beyond the files for the check, where it passes any.
  JudgeArguments arguments;
  // A command line the convention understands but cannot judge by (a directory where a file
  // belongs): the failure of the check the run ends with, no file opened.
  std::optional<Verdict> refusal;
};

template <class Settings>
struct Convention {
  // The parameters the usage message shows after the program's name.
  const char* usageParameters;
  // Takes the command line apart; empty when it is not one this convention accepts, which ends
  // the run with the usage failure.
  std::optional<Invocation<Settings>> (*readInvocation)(const CommandLine& line);
  // Delivers the verdict the way the judging system hears it and returns the exit status; no
  // report file it writes may replace one of the `judged` files. For the usage failure the
  // settings are empty.
  int (*deliverVerdict)(const Verdict& verdict, const Settings& settings,
                        const JudgedFiles& judged);
};

}  // namespace checker
