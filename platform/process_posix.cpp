// The process on a POSIX system: the arguments arrive already split.
#include "platform/large_files.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/process.h"
#include "platform/write_all.h"

namespace checker {

namespace {

// Holds the number of a standard descriptor the process started without, so that no file
// opened later lands there (a judged file read as standard input, a report taking what is
// meant for standard error). What holds it cannot serve as the stream: /dev/null opened the
// other way round, standard input for writing only and the others for reading only, so every
// read or write fails as it would have on the closed descriptor. Without /dev/null (a bare
// chroot), the end of a pipe whose other end is closed does the same.
void HoldClosedDescriptor(int descriptor) {
  const bool input = descriptor == STDIN_FILENO;
  int held = open("/dev/null", (input ? O_WRONLY : O_RDONLY) | O_NOCTTY);
  if (held < 0) {
    int ends[2];
    if (pipe(ends) != 0) return;  // nothing left to hold it with: it stays closed
    held = input ? ends[1] : ends[0];
    close(input ? ends[0] : ends[1]);
  }
  if (held != descriptor) {
    dup2(held, descriptor);
    close(held);
  }
}

}  // namespace

CommandLine StartProcess(int argc, char** argv) {
  // A judge that stops reading must still get the exit status that carries the verdict; so must
  // one that limits the size of files, or runs the checker as a background job of a terminal
  // that stops those that write to it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGTTOU, SIG_IGN);
  // One look at all three: poll marks a descriptor that is not open POLLNVAL.
  pollfd standard[] = {{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}, {STDERR_FILENO, 0, 0}};
  if (poll(standard, 3, 0) > 0) {
    for (const pollfd& descriptor : standard) {
      if ((descriptor.revents & POLLNVAL) != 0) HoldClosedDescriptor(descriptor.fd);
    }
  }
  static const char* const kNoArguments[] = {nullptr};
  CommandLine line;
  line.count = argc > 0 ? argc - 1 : 0;
  line.arguments = argv != nullptr ? argv : kNoArguments;
  return line;
}

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  return WriteAll(STDOUT_FILENO, bytes, count);
}

void WriteStandardError(const char* bytes, std::size_t count) {
  WriteAll(STDERR_FILENO, bytes, count);
}

const char* EnvironmentValue(const char* name) {
  return std::getenv(name);
}

void Terminate(int status) {
  _exit(status & 0xFF);
}

}  // namespace checker
