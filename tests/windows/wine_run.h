// Runs the cross-built checker under Wine the two ways a judging system meets it: with no
// console at all (standard streams on pipes, no controlling terminal) and on a real
// pseudo-terminal, where Wine's console draws on the terminal. Paths come from the environment
// the test is started in.
#pragma once

#include <string>
#include <vector>

struct WineRun {
  int status = -1;     // exit status, or -1 when the run was stopped for taking too long
  std::string output;  // standard output (pipe runs)
  std::string error;   // standard error (pipe runs)
  std::string screen;  // everything the terminal received (terminal runs)
};

// How the program is started: as `checker.exe arguments...` by Wine, or with an exact command
// text through the launcher.
struct WineCommand {
  std::vector<std::string> arguments{};  // used when `commandText` is empty
  std::string commandText{};             // the whole command text, program name first
  std::string programFile{};             // the .exe to start; the checker when empty
  std::string consoleAttribute{};        // for the launcher: hex text attribute set first
  std::string heldFile{};  // for the launcher: "w:NAME", "r:NAME" or "x:NAME" held open
  std::vector<std::string> environment{};  // NAME=value entries added for the program
  std::string inputFile{};  // without a console: standard input from this file, not /dev/null
};

// The checker and the framework's verdict driver, cross-built; the executable of another calling
// convention beside the checker (`checker-package` and so on).
std::string CheckerPath();
std::string ConventionPath(const std::string& program);
std::string DriverPath();

// Standard input from /dev/null (or the command's input file), output and error into pipes, in a
// new session without a controlling terminal, in directory `directory`.
WineRun RunWithoutConsole(const WineCommand& command, const std::string& directory);

// On a new pseudo-terminal with LC_ALL=C.UTF-8 and TERM=xterm; with `outputToPipe` standard
// output goes to a pipe instead of the terminal.
WineRun RunOnTerminal(const WineCommand& command, const std::string& directory,
                      bool outputToPipe = false);

// Starts a persistent Wine server for the prefix, and stops it.
void StartWineServer();
void StopWineServer();
