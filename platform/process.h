// The process as the checker sees it: its command line and its end.
#pragma once

// The command line, split into arguments; argument 0 is the path the program was started by.
struct CommandLine {
  int count = 0;                           // number of arguments after argument 0
  const char* const* arguments = nullptr;  // arguments[0] to arguments[count]
};

// Reads the command line; `argc` and `argv` are those main received.
CommandLine ReadCommandLine(int argc, char** argv);

// Ends the process at once with the low 8 bits of `status`, running no clean-up.
[[noreturn]] void Terminate(int status);
