// Starts a program under a pseudo-terminal or without one and collects everything it wrote.
#include "tests/run_program.h"

#include <fcntl.h>
#include <iconv.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;

std::string ReadAll(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // EIO on a pseudo-terminal once the child side has closed
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return bytes;
}

std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1, nullptr);
  std::transform(texts.begin(), texts.end(), pointers.begin(),
                 [](const std::string& t) { return const_cast<char*>(t.c_str()); });
  return pointers;
}

void Redirect(const char* path, int descriptor) {
  int file = open(path, O_RDONLY);
  if (file < 0) _exit(126);
  dup2(file, descriptor);
  close(file);
}

// Connects `descriptor` to the sink; a closed one is left for the caller to close last, so that
// nothing opened meanwhile lands on its number.
void Connect(Sink to, int descriptor, int collectedFile) {
  int pipeEnds[2] = {-1, -1};
  switch (to) {
    case Sink::Collected:
      dup2(collectedFile, descriptor);
      break;
    case Sink::ClosedPipe:
      if (pipe(pipeEnds) != 0) _exit(126);
      dup2(pipeEnds[1], descriptor);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      break;
    case Sink::FullDevice:
      dup2(open("/dev/full", O_WRONLY), descriptor);
      break;
    case Sink::Closed:
      break;
  }
}

// Makes the rest of the start a background job of the terminal: this process, the session's
// leader, stays in the foreground group and waits; a child in a group of its own goes on. The
// child's wait status reaches the caller through `statusPipe`, and the leader ends with it.
void StartInBackground(const int (&statusPipe)[2]) {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  modes.c_lflag |= TOSTOP;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  const pid_t job = fork();
  if (job < 0) _exit(126);
  if (job == 0) {
    close(statusPipe[1]);
    setpgid(0, 0);
    return;
  }
  int status = 0;
  while (waitpid(job, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
  if (WIFSTOPPED(status)) {
    kill(job, SIGKILL);
    waitpid(job, nullptr, 0);
  }
  if (write(statusPipe[1], &status, sizeof status) != sizeof status) _exit(126);
  _exit(0);
}

void Limit(int resource, rlim_t value) {
  if (value == RLIM_INFINITY) return;
  rlimit limit{value, value};
  setrlimit(resource, &limit);
}

[[noreturn]] void StartChild(const RunOptions& options, int outputFile, int errorFile,
                             const int (&inputPipe)[2], const int (&statusPipe)[2]) {
  if (options.background && options.terminal) StartInBackground(statusPipe);
  Connect(options.standardOutput, STDOUT_FILENO, outputFile);
  // Once no standard stream is the terminal, this copy keeps it open until the program ends:
  // otherwise the reader would see its end at once and the program a hangup.
  int terminal = -1;
  if (options.terminal &&
      (options.inputPieces || !options.inputFile.empty() || options.inputClosed)) {
    terminal = dup(STDIN_FILENO);
  }
  if (options.inputPieces) {
    dup2(inputPipe[0], STDIN_FILENO);
    if (options.inputNonBlocking) {
      fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    }
  } else if (!options.inputFile.empty()) {
    Redirect(options.inputFile.c_str(), STDIN_FILENO);
    if (lseek(STDIN_FILENO, options.inputOffset, SEEK_SET) != options.inputOffset) _exit(126);
  } else if (!options.terminal) {
    Redirect("/dev/null", STDIN_FILENO);
  }
  const bool errorConnected = !options.terminal || !options.errorOnTerminal;
  if (errorConnected) Connect(options.standardError, STDERR_FILENO, errorFile);
  if (options.inputClosed) close(STDIN_FILENO);
  if (options.standardOutput == Sink::Closed) close(STDOUT_FILENO);
  if (errorConnected && options.standardError == Sink::Closed) close(STDERR_FILENO);
  if (terminal >= 3) {
    const auto kept = static_cast<unsigned>(terminal);
    close_range(3, kept - 1, 0);
    close_range(kept + 1, ~0U, 0);
  } else {
    close_range(3, ~0U, 0);
  }
  Limit(RLIMIT_FSIZE, options.fileSizeLimit);
  Limit(RLIMIT_NOFILE, options.descriptorLimit);
  if (options.timeLimit != 0) alarm(options.timeLimit);  // kept across execve
  if (!options.root.empty() && (chroot(options.root.c_str()) != 0 || chdir("/") != 0)) _exit(126);
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
  if (options.unprivileged && geteuid() == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  }
  std::vector<char*> argv = NullTerminated(options.argv);
  std::vector<char*> environment = NullTerminated(options.environment);
  execve(options.program.c_str(), argv.data(), environment.data());
  _exit(127);
}

int TemporaryFile() {
  char name[] = "/tmp/run-program-XXXXXX";
  int descriptor = mkstemp(name);
  unlink(name);
  return descriptor;
}

// Writes the pieces into the pipe from a process of its own, so that the caller reads the terminal
// meanwhile; a reader gone early ends it.
pid_t StartFeeder(const std::vector<std::string>& pieces, const int (&inputPipe)[2]) {
  pid_t feeder = fork();
  if (feeder != 0) return feeder;
  close(inputPipe[0]);  // the program's end: with it gone, a write fails instead of waiting
  const int input = inputPipe[1];
  std::signal(SIGPIPE, SIG_IGN);
  for (const std::string& piece : pieces) {
    timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
    const char* bytes = piece.data();
    std::size_t left = piece.size();
    while (left > 0) {
      ssize_t count = write(input, bytes, left);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) _exit(0);
      bytes += count;
      left -= static_cast<std::size_t>(count);
    }
  }
  _exit(0);
}

}  // namespace

void PrintTo(Sink sink, std::ostream* os) {
  static const char* const kNames[] = {"collected", "closed pipe", "/dev/full", "closed"};
  *os << kNames[static_cast<int>(sink)];
}

RunResult RunProgram(const RunOptions& options) {
  int outputFile = TemporaryFile();
  int errorFile = TemporaryFile();
  int inputPipe[2] = {-1, -1};
  if (options.inputPieces && pipe2(inputPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  int statusPipe[2] = {-1, -1};
  if (options.background && pipe2(statusPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  RunResult result;
  pid_t child = 0;
  int master = -1;
  if (options.terminal) {
    termios raw{};
    cfmakeraw(&raw);
    child = forkpty(&master, nullptr, &raw, nullptr);
  } else {
    child = fork();
    if (child == 0) setsid();  // a new session has no controlling terminal
  }
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) StartChild(options, outputFile, errorFile, inputPipe, statusPipe);
  if (options.background) close(statusPipe[1]);
  pid_t feeder = -1;
  if (options.inputPieces) {
    feeder = StartFeeder(*options.inputPieces, inputPipe);
    close(inputPipe[0]);
    close(inputPipe[1]);
  }
  if (master >= 0) {
    result.terminal = ReadAll(master);
    close(master);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (options.background) {  // the job's status, from the leader that waited for it
    if (read(statusPipe[0], &status, sizeof status) != sizeof status) status = 0x7F00;
    close(statusPipe[0]);
    result.stopSignal = WIFSTOPPED(status) ? WSTOPSIG(status) : 0;
  }
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  while (feeder > 0 && waitpid(feeder, nullptr, 0) < 0 && errno == EINTR) {
  }
  lseek(outputFile, 0, SEEK_SET);
  lseek(errorFile, 0, SEEK_SET);
  result.standardOutput = ReadAll(outputFile);
  result.standardError = ReadAll(errorFile);
  close(outputFile);
  close(errorFile);
  return result;
}

TemporaryDirectory::TemporaryDirectory() {
  char name[] = "/tmp/checker-test-XXXXXX";
  if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  chmod(name, 0755);  // an unprivileged child must reach the files
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::Write(const std::string& name, const std::string& bytes) const {
  std::string path = File(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileExists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

namespace {

std::string Convert(const std::string& text, const char* to, const char* from) {
  iconv_t converter = iconv_open(to, from);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as the descriptor -1
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter");
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  if (iconv(converter, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) {
    iconv_close(converter);
    throw std::runtime_error("cannot convert " + text);
  }
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string ToCodePage866(const std::string& utf8) {
  return Convert(utf8, "CP866", "UTF-8");
}
std::string FromCodePage866(const std::string& bytes) {
  return Convert(bytes, "UTF-8", "CP866");
}
std::string ToWindows1251(const std::string& utf8) {
  return Convert(utf8, "CP1251", "UTF-8");
}
