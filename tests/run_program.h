// Runs a program the way a judging system does, under a real pseudo-terminal or with no terminal
// at all, and collects what reached the terminal, standard output and standard error.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Where the program's standard output or error goes: a file collected for the result, or
// somewhere every write fails.
enum class Sink : std::uint8_t {
  Collected,
  ClosedPipe,  // a pipe whose reader is gone
  FullDevice,  // /dev/full: no space left
  Closed,      // no such descriptor at all
};
void PrintTo(Sink sink, std::ostream* os);

// The program starts with standard input, output and error only, whatever this process has open.
struct RunOptions {
  std::string program;            // path to execute
  std::vector<std::string> argv;  // argv[0] first
  bool terminal = true;           // a controlling pseudo-terminal, or none
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  bool unprivileged = false;  // run as uid/gid 65534 when started as root
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool errorOnTerminal = false;  // standard error on the pseudo-terminal, not collected
  std::string directory;         // the working directory, when not the test's own
  std::string root;              // a directory to chroot(2) into before `program` is started
  rlim_t descriptorLimit = RLIM_INFINITY;  // RLIMIT_NOFILE: descriptors 0 to the limit - 1
  Sink standardOutput = Sink::Collected;
  Sink standardError = Sink::Collected;
  unsigned timeLimit = 0;  // seconds until SIGALRM ends the program; 0: none
  // Standard input is the terminal, or /dev/null without one, unless it is read from this file,
  // or from a pipe fed these pieces in turn, each after a pause of 10 ms, and closed after the
  // last (what the program leaves unread is dropped), or closed.
  std::string inputFile;
  off_t inputOffset = 0;  // where reading inputFile starts, as after a caller read bytes of it
  std::optional<std::vector<std::string>> inputPieces;
  bool inputNonBlocking = false;  // the pipe of inputPieces in O_NONBLOCK mode
  bool inputClosed = false;       // no descriptor 0 at all
  // On the terminal as a background job: in a process group of its own that is not the
  // terminal's foreground one, with TOSTOP set, so that a write to the terminal stops it unless
  // it ignores SIGTTOU. A program stopped so is killed, and RunResult::stopSignal says why.
  bool background = false;
};

struct RunResult {
  int exitStatus = -1;   // -1 when the program did not exit normally
  int signal = 0;        // the signal that ended it, if one did
  int stopSignal = 0;    // the signal that stopped it as a background job, if one did
  std::string terminal;  // bytes the terminal received (raw mode: no line end translation)
  std::string standardOutput;
  std::string standardError;
};

RunResult RunProgram(const RunOptions& options);

// A fresh directory removed with everything in it when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& Path() const { return path_; }
  // Writes `bytes` to the file `name` in the directory and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

// Code page 866 bytes of UTF-8 text, and back.
std::string ToCodePage866(const std::string& utf8);
std::string FromCodePage866(const std::string& bytes);
// Windows-1251 bytes of UTF-8 text.
std::string ToWindows1251(const std::string& utf8);
