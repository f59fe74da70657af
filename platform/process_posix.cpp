// The process on a POSIX system: the arguments arrive already split.
#include <unistd.h>

#include "platform/process.h"

CommandLine ReadCommandLine(int argc, char** argv) {
  static const char* const kNoArguments[] = {nullptr};
  CommandLine line;
  line.count = argc > 0 ? argc - 1 : 0;
  line.arguments = argv != nullptr ? argv : kNoArguments;
  return line;
}

void Terminate(int status) {
  _exit(status & 0xFF);
}
