// Start-up: the command line is read by the convention and the three judged files are opened.
#include "framework/startup.h"

#include "framework/conclusion.h"
#include "framework/convention.h"
#include "framework/verdict_texts.h"

namespace checker {

void StartJudging(int argc, char** argv, Judging* judging) {
  const CommandLine line = StartProcess(argc, argv);
  JudgedFileNames files;
  if (!ReadInvocation(line, &files)) {
    const char* program = ProgramName(line.arguments[0]);
    Reason usage;
    usage.Add("usage: ");
    usage.AddBareName(line.arguments[0]);  // the program as it was started, its directory kept
    usage.Add(kUsageParameters);
    EndRunWith(FailureVerdict(messages::kUsage + ShortString(program) + kUsageParameters, usage));
  }
  judging->Open(files.input, files.output, files.answer);
}

}  // namespace checker
