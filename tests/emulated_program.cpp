// A host program that stands in for a cross-built one in the end-to-end tests: it carries the
// target program inside it and runs it (or the build's file, where readable) under the emulator
// with the same argv[0], arguments, environment, descriptors and terminal, so a test may run, copy
// or rename it like the real one. Built with the host compiler and a header defining
// EMBEDDED_PROGRAM (the target file) and EMULATOR_COMMAND (the emulator and its options, as
// comma-separated string literals).
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <vector>

__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    "embeddedProgram:\n"
    ".incbin \"" EMBEDDED_PROGRAM
    "\"\n"
    "embeddedProgramEnd:\n"
    ".balign 8\n"
    "embeddedProgramSize:\n"
    ".quad embeddedProgramEnd - embeddedProgram\n"
    ".previous\n");
extern "C" const char embeddedProgram[];
extern "C" const std::uint64_t embeddedProgramSize;

namespace {

// A memory file holding the embedded program, left open across exec for the emulator, and its
// /proc path; false when it cannot be made (a file size limit stops the write, for one).
bool CarriedProgram(char (&path)[64]) {
  const int program = memfd_create("program", 0);
  if (program < 0) return false;
  // A write past a file size limit raises SIGXFSZ: ignore it here, and let the write fail.
  struct sigaction ignore {};
  struct sigaction saved {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &saved);
  std::uint64_t done = 0;
  while (done < embeddedProgramSize) {
    const ssize_t written = write(program, embeddedProgram + done, embeddedProgramSize - done);
    if (written <= 0) break;
    done += static_cast<std::uint64_t>(written);
  }
  sigaction(SIGXFSZ, &saved, nullptr);
  if (done < embeddedProgramSize) {
    close(program);
    return false;
  }
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", program);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The build's own file where this user may read it, so the run writes nothing; the carried
  // copy elsewhere (a test run as an unprivileged user, from a copy of this program).
  const char* program = EMBEDDED_PROGRAM;
  char carried[64];
  if (access(program, R_OK) != 0) {
    if (!CarriedProgram(carried)) {
      std::fprintf(stderr, "%s: cannot make the program to emulate\n", argc > 0 ? argv[0] : "");
      return 127;
    }
    program = carried;
  }

  std::vector<const char*> command = {EMULATOR_COMMAND};
  command.insert(command.end(), {"-0", argc > 0 ? argv[0] : "", program});
  for (int i = 1; i < argc; ++i) command.push_back(argv[i]);
  command.push_back(nullptr);
  execvp(command[0], const_cast<char* const*>(command.data()));
  std::perror(command[0]);
  return 127;
}
