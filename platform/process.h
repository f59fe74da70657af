// The process as the checker sees it: its command line, its standard streams and its end.
#pragma once

#include <cstddef>

namespace checker {

// The command line, split into arguments; argument 0 is the path the program was started by.
struct CommandLine {
  int count = 0;                           // number of arguments after argument 0
  const char* const* arguments = nullptr;  // arguments[0] to arguments[count]
};

// The program's name without its directory: what follows the last '/' or '\\' of the path it
// was started by; empty for none.
inline const char* ProgramName(const char* path) {
  if (path == nullptr) return "";
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return name;
}

// Reads the command line (`argc` and `argv` are those main received) and settles the process
// before any file is opened. A standard stream the process started without stays unusable
// rather than closed, so no file opened later takes its number: reading a standard input that
// was closed fails, and so does writing a standard output or error that was. From here on a
// write to a closed pipe or socket, or past a file size limit, fails instead of ending the
// process, and a write to the terminal from a background job goes out instead of stopping it.
CommandLine StartProcess(int argc, char** argv);

// Writes to standard output; true when every byte was written. A failure ends nothing: the
// convention that reports on standard output decides what it means.
bool WriteStandardOutput(const char* bytes, std::size_t count);
// Writes to standard error. What cannot be written is dropped: this never fails and never ends
// the process.
void WriteStandardError(const char* bytes, std::size_t count);

// The value of the environment variable `name`, or null when it is not set. Read by a convention
// when it takes the command line apart, once, before any file is opened.
const char* EnvironmentValue(const char* name);

// Ends the process at once with the low 8 bits of `status`, running no clean-up.
[[noreturn]] void Terminate(int status);

}  // namespace checker
