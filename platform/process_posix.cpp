// The process on a POSIX system: the arguments arrive already split.
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/process.h"

namespace checker {

namespace {

void WriteToDescriptor(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

}  // namespace

CommandLine StartProcess(int argc, char** argv) {
  // A judge that stops reading must still get the exit status that carries the verdict.
  std::signal(SIGPIPE, SIG_IGN);
  static const char* const kNoArguments[] = {nullptr};
  CommandLine line;
  line.count = argc > 0 ? argc - 1 : 0;
  line.arguments = argv != nullptr ? argv : kNoArguments;
  return line;
}

void WriteStandardOutput(const char* bytes, std::size_t count) {
  WriteToDescriptor(STDOUT_FILENO, bytes, count);
}

void WriteStandardError(const char* bytes, std::size_t count) {
  WriteToDescriptor(STDERR_FILENO, bytes, count);
}

void Terminate(int status) {
  _exit(status & 0xFF);
}

}  // namespace checker
