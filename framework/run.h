// The run of an executable from start to end: the convention reads the command line, the judged
// files are opened, the check decides unless a fault in opening them did, the rest of the output
// is checked, the convention delivers the verdict and the process ends with its exit status.
#pragma once

#include "framework/convention.h"
#include "framework/judging.h"
#include "framework/startup.h"

namespace checker {

// Ends the process with the convention's exit status; nothing is done after it.
[[noreturn]] inline void EndRun(int status) {
  Terminate(status);
}

// Runs `check` under `convention` for the command line of main (`argc`, `argv`), a missing answer
// file as `answerFile` says; never returns.
template <class Settings>
[[noreturn]] void RunChecker(int argc, char** argv, const Convention<Settings>& convention,
                             Check check, AnswerFile answerFile = AnswerFile::Required) {
  const CommandLine line = StartProcess(argc, argv);
  const std::optional<Invocation<Settings>> invocation = convention.readInvocation(line);
  if (!invocation.has_value()) {
    // No judged file is named yet, nor any report file that could be one.
    EndRun(convention.deliverVerdict(UsageFailure(line, convention.usageParameters), Settings{},
                                     JudgedFiles{}));
  }
  if (invocation->refusal.has_value()) {
    EndRun(convention.deliverVerdict(*invocation->refusal, invocation->settings, JudgedFiles{}));
  }
  // Static and constant-initialised: its buffers lie zeroed in the program's image, so start-up
  // writes none of them.
  static Judging judging;
  const JudgedFileNames& files = invocation->files;
  judging.Open(files.input, files.output, files.answer);
  judging.arguments = invocation->arguments;
  judging.Judge(check, answerFile);
  const int status =
      convention.deliverVerdict(judging.Outcome().verdict, invocation->settings, judging.Files());
  judging.Close();
  EndRun(status);
}

}  // namespace checker
