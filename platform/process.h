// The process as the checker sees it: its command line, its standard streams and its end.
#pragma once

#include <cstddef>

namespace checker {

// The command line, split into arguments; argument 0 is the path the program was started by.
struct CommandLine {
  int count = 0;                           // number of arguments after argument 0
  const char* const* arguments = nullptr;  // arguments[0] to arguments[count]
};

// Reads the command line (`argc` and `argv` are those main received). From here on a write to
// a closed pipe or socket fails instead of ending the process.
CommandLine StartProcess(int argc, char** argv);

// Write to standard output or standard error. What cannot be written is dropped: these never
// fail and never end the process.
void WriteStandardOutput(const char* bytes, std::size_t count);
void WriteStandardError(const char* bytes, std::size_t count);

// Ends the process at once with the low 8 bits of `status`, running no clean-up.
[[noreturn]] void Terminate(int status);

}  // namespace checker
