// Start-up: the command line is read by the convention and the three judged files are opened.
#include "framework/startup.h"

#include "framework/messages.h"
#include "framework/stream.h"

namespace checker {

Invocation invocation;

namespace {

// The program's name without its directory: everything up to the last separator goes.
ShortString ProgramName(const char* path) {
  if (path == nullptr) return {};
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}

}  // namespace

void StartJudging(int argc, char** argv) {
  const CommandLine line = StartProcess(argc, argv);
  Invocation read;
  if (!ReadInvocation(line, &read)) {
    Explanation usage;
    usage.cause = Cause::Usage;
    usage.fileName = line.arguments[0];  // the program, as it was started
    Conclude(messages::kUsage + ProgramName(line.arguments[0]) + kUsageParameters, ResultFailure,
             usage);
  }
  invocation = read;
  inputStream.Open(invocation.files.input, InputRole);
  outputStream.Open(invocation.files.output, OutputRole);
  answerStream.Open(invocation.files.answer, AnswerRole);
}

}  // namespace checker
