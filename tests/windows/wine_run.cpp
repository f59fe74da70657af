// Starting Wine under pipes or a pseudo-terminal and collecting what it writes.
#include "wine_run.h"

#include "screen_text.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Runs a program under Wine in a forked child and gathers its output and exit status in the
// parent. RunWithoutConsole and RunOnTerminal differ in how they set up the child's streams; both
// then let StartWine replace the child with Wine while Collect drains the descriptors. The paths
// of Wine, the launcher, the checker and the server come from environment variables. Exit codes
// 120 to 122 from the child mark a setup step that failed before Wine ran.
constexpr auto kTimeLimit = std::chrono::seconds(60);

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty value counts as unset, so a caller never gets an empty path.
  if (value == nullptr || *value == '\0') throw std::runtime_error(std::string(name) + " unset");
  return value;
}

// The argument vector for execv: Wine itself, then the program and its arguments.
std::vector<std::string> WineArguments(const WineCommand& command) {
  std::vector<std::string> all{Environment("CHECKER_WINE64")};
  if (command.commandText.empty()) {
    all.push_back(command.programFile.empty() ? CheckerPath() : command.programFile);
    all.insert(all.end(), command.arguments.begin(), command.arguments.end());
  } else {
    // The launcher gets no arguments; StartWine hands it the command text and the program through
    // environment variables.
    all.push_back(Environment("CHECKER_LAUNCHER"));
  }
  return all;
}

// In the child: the launcher's settings, the directory, then Wine. Never returns.
[[noreturn]] void StartWine(const WineCommand& command, const std::string& directory) {
  std::vector<std::string> all = WineArguments(command);
  // The extra element stays null and ends the list for execv. The pointers refer to the strings in
  // `all`, which must stay unchanged until then.
  std::vector<char*> argv(all.size() + 1, nullptr);
  std::transform(all.begin(), all.end(), argv.begin(), [](std::string& a) { return a.data(); });
  // putenv keeps the pointer instead of copying, so the entries must live until execv; `command`
  // outlasts that call.
  for (const std::string& entry : command.environment) putenv(const_cast<char*>(entry.c_str()));
  if (!command.commandText.empty()) {
    setenv("CHECKER_COMMAND_LINE", command.commandText.c_str(), 1);
    // Wine resolves a rooted path on its drive Z:, which is the Linux root.
    std::string program = command.programFile.empty() ? CheckerPath() : command.programFile;
    std::replace(program.begin(), program.end(), '/', '\\');
    setenv("CHECKER_PROGRAM", program.c_str(), 1);
  }
  if (!command.heldFile.empty()) setenv("CHECKER_HOLD", command.heldFile.c_str(), 1);
  if (!command.consoleAttribute.empty()) {
    setenv("CHECKER_ATTRIBUTE", command.consoleAttribute.c_str(), 1);
  }
  if (chdir(directory.c_str()) != 0) _exit(120);
  // execv returns only on failure. _exit then ends the child without running the exit handlers or
  // flushing the stdio buffers inherited from the parent.
  execv(argv[0], argv.data());
  _exit(121);
}

// Reads every descriptor into its string until the child has ended and nothing more comes.
int Collect(pid_t child, std::vector<std::pair<int, std::string*>> sources) {
  auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  int status = -1;
  bool ended = false;
  while (!sources.empty()) {
    std::vector<pollfd> polls(sources.size());
    std::transform(sources.begin(), sources.end(), polls.begin(), [](const auto& source) {
      return pollfd{source.first, POLLIN, 0};
    });
    // Short waits while the child runs let its end and the deadline be checked regularly. Once it
    // has ended, 200 ms of silence finish the loop even if another process still holds a write end
    // open.
    int ready = poll(polls.data(), polls.size(), ended ? 200 : 50);
    if (ready == 0 && ended) break;  // the child is gone and everything it wrote is read
    // Going backwards keeps the indexes of `polls` and `sources` matched for the entries still to
    // visit when one is erased.
    for (std::size_t i = polls.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      char buffer[4096];
      ssize_t count = read(polls[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        sources[i].second->append(buffer, static_cast<std::size_t>(count));
      } else {
        // A count of 0 is the end of a pipe; a pseudo-terminal whose other side is closed reports
        // an error instead. Both retire the source.
        sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (!ended) {
      int raw = 0;
      if (waitpid(child, &raw, WNOHANG) == child) {
        ended = true;
        // Death by a signal maps above 128 as in a shell: signal 9 gives 137.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      } else if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &raw, 0);
        return -1;
      }
    }
  }
  // All sources closed before the child was seen to end, so its status is still to be fetched.
  if (!ended) {
    int raw = 0;
    waitpid(child, &raw, 0);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status;
}

void RunQuietly(const std::vector<std::string>& arguments) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    std::transform(arguments.begin(), arguments.end(), argv.begin(),
                   [](const std::string& a) { return const_cast<char*>(a.c_str()); });
    execv(argv[0], argv.data());
    _exit(121);
  }
  int raw = 0;
  waitpid(child, &raw, 0);
}

}  // namespace

std::string CheckerPath() {
  return Environment("CHECKER_EXE");
}

std::string ConventionPath(const std::string& program) {
  std::string path = CheckerPath();
  // Keeps the directory with its slash: "/b/checker.exe" and "checker-package" give
  // "/b/checker-package.exe". With no slash, npos + 1 wraps to 0 and the prefix is empty.
  return path.substr(0, path.find_last_of('/') + 1) + program + ".exe";
}

std::string DriverPath() {
  return Environment("CHECKER_DRIVER");
}

WineRun RunWithoutConsole(const WineCommand& command, const std::string& directory) {
  int output[2];
  int error[2];
  // The close-on-exec flag shuts the original ends when Wine starts; the copies made by dup2 lack
  // the flag and stay open as its standard streams.
  if (pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  pid_t child = fork();
  if (child == 0) {
    setsid();
    const char* input = command.inputFile.empty() ? "/dev/null" : command.inputFile.c_str();
    int inputFile = open(input, O_RDONLY);
    if (inputFile < 0) _exit(122);
    dup2(inputFile, 0);
    dup2(output[1], 1);
    dup2(error[1], 2);
    StartWine(command, directory);
  }
  // The parent must give up its write ends, or reading would never reach the end of the pipes.
  close(output[1]);
  close(error[1]);
  WineRun run;
  // Both pipes are drained together, so the child cannot block on a full one while the other is
  // being read.
  run.status = Collect(child, {{output[0], &run.output}, {error[0], &run.error}});
  close(output[0]);
  close(error[0]);
  return run;
}

WineRun RunOnTerminal(const WineCommand& command, const std::string& directory, bool outputToPipe) {
  int output[2] = {-1, -1};
  if (outputToPipe && pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  winsize size{};
  size.ws_row = 25;
  // Must equal the width ReadScreen wraps at, or the rebuilt rows would break in other places.
  size.ws_col = kScreenColumns;
  int terminal = -1;
  pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) throw std::runtime_error("forkpty");
  if (child == 0) {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TERM", "xterm", 1);
    // Only standard output moves to the pipe; input and error stay on the pseudo-terminal that
    // forkpty attached.
    if (outputToPipe) dup2(output[1], 1);
    StartWine(command, directory);
  }
  WineRun run;
  std::vector<std::pair<int, std::string*>> sources{{terminal, &run.screen}};
  if (outputToPipe) {
    close(output[1]);
    sources.emplace_back(output[0], &run.output);
  }
  run.status = Collect(child, sources);
  close(terminal);
  if (outputToPipe) close(output[0]);
  return run;
}

void StartWineServer() {
  RunQuietly({Environment("CHECKER_WINESERVER"), "-p10"});  // ends by itself if left behind
}

void StopWineServer() {
  RunQuietly({Environment("CHECKER_WINESERVER"), "-k"});
}
