// Start-up: the command line is read by the convention and the three judged files are opened.
#include "framework/startup.h"

#include "framework/conclusion.h"
#include "framework/verdict_texts.h"

namespace checker {

Invocation invocation;

void StartJudging(int argc, char** argv, Judging* judging) {
  const CommandLine line = StartProcess(argc, argv);
  Invocation read;
  if (!ReadInvocation(line, &read)) {
    const char* program = ProgramName(line.arguments[0]);
    Reason usage;
    usage.Add("usage: ");
    usage.AddBareName(line.arguments[0]);  // the program as it was started, its directory kept
    usage.Add(kUsageParameters);
    Conclude(messages::kUsage + ShortString(program) + kUsageParameters, ResultFailure, usage);
  }
  invocation = read;
  judging->Open(invocation.files.input, invocation.files.output, invocation.files.answer);
}

}  // namespace checker
