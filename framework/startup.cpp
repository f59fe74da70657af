// Start-up: the command line is checked and the three judged files are opened.
#include "framework/startup.h"

#include "framework/stream.h"
#include "framework/verdict.h"
#include "platform/process.h"

const char* resultFileName = nullptr;

namespace {

// Messages in code page 866, each under its text.
// clang-format off
// "Тестирующая программа должна вызываться со следующими параметрами:" CR LF
constexpr char kUsage[] = "\x92\xa5\xe1\xe2\xa8\xe0\xe3\xee\xe9\xa0\xef \xaf\xe0\xae\xa3\xe0\xa0\xac\xac\xa0 \xa4\xae\xab\xa6\xad\xa0 \xa2\xeb\xa7\xeb\xa2\xa0\xe2\xec\xe1\xef \xe1\xae \xe1\xab\xa5\xa4\xe3\xee\xe9\xa8\xac\xa8 \xaf\xa0\xe0\xa0\xac\xa5\xe2\xe0\xa0\xac\xa8:\r\n";
// clang-format on
constexpr char kParameters[] = " <input file> <output file> <answer file> [<result file>]";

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
  CommandLine line = ReadCommandLine(argc, argv);
  if (line.count != 3 && line.count != 4) {
    Conclude(ShortString(kUsage) + ProgramName(line.arguments[0]) + kParameters, ResultFailure);
  }
  resultFileName = line.count == 4 ? line.arguments[4] : nullptr;
  inputStream.Open(line.arguments[1], InputRole);
  outputStream.Open(line.arguments[2], OutputRole);
  answerStream.Open(line.arguments[3], AnswerRole);
}
