// Start-up: the command line is checked and the three judged files are opened.
#include "framework/startup.h"

#include "convention/convention.h"
#include "framework/messages.h"
#include "framework/stream.h"

namespace checker {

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
  JudgedFileNames names;
  if (!ReadJudgedFileNames(line, &names)) {
    Conclude(messages::kUsage + ProgramName(line.arguments[0]) + kUsageParameters, ResultFailure);
  }
  inputStream.Open(names.input, InputRole);
  outputStream.Open(names.output, OutputRole);
  answerStream.Open(names.answer, AnswerRole);
}

}  // namespace checker
