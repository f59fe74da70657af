// Times whole runs of programs, the way a judging system starts them: each round starts every
// command once, in an order shuffled afresh each round (so no command always follows the same
// one and meets its traces in the caches and the file system), and the figures are medians over
// the rounds, with each command's ratio to its baseline in the same run (the first command,
// unless --baseline names another).
//   latency [--rounds N] [COMMAND OPTIONS] NAME=PROGRAM,ARG,ARG... ...
// Command options apply to the command that follows them:
//   --baseline NAME   ratios against the command called NAME
//   --terminal        run with a pseudo-terminal as the controlling terminal
//   --stdin FILE      standard input opened from FILE, as a shell's redirection does
//   --pipe FILE       standard input a pipe that this tool fills with FILE's bytes from the start
//                     of the run until the command exits or closes it: the same writer for every
//                     command, its time inside the run's
// Each run is in a session of its own with standard input, output and error on /dev/null and,
// without --terminal, no controlling terminal; with it, the one pseudo-terminal of the tool.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Command {
  std::string name;
  std::vector<std::string> words;
  std::string baseline;   // empty: the first command
  std::string stdinFile;  // opened as standard input in the child
  int pipedFile = -1;     // fed through a pipe by the parent
  bool terminal = false;  // a pseudo-terminal as the controlling terminal
  std::size_t baselineIndex = 0;
  std::vector<double> micros;
  int status = -1;
};

Command ParseCommand(const std::string& text) {
  Command command;
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    std::fprintf(stderr, "latency: expected NAME=PROGRAM,ARG,...: %s\n", text.c_str());
    std::exit(2);
  }
  command.name = text.substr(0, equals);
  std::size_t start = equals + 1;
  for (;;) {
    std::size_t comma = text.find(',', start);
    command.words.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return command;
}

struct Terminal {
  int master = -1;
  std::string slaveName;
};

Terminal OpenTerminal() {
  Terminal terminal;
  terminal.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal.master < 0 || grantpt(terminal.master) != 0 || unlockpt(terminal.master) != 0) {
    std::perror("latency: pseudo-terminal");
    std::exit(2);
  }
  terminal.slaveName = ptsname(terminal.master);
  int flags = fcntl(terminal.master, F_GETFL);
  fcntl(terminal.master, F_SETFL, flags | O_NONBLOCK);
  return terminal;
}

void Drain(const Terminal& terminal) {
  char bytes[4096];
  while (read(terminal.master, bytes, sizeof bytes) > 0) {
  }
}

int OpenPipedFile(const std::string& name) {
  int file = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    std::perror(("latency: " + name).c_str());
    std::exit(2);
  }
  return file;
}

// Writes the whole of `file` into the pipe, stopping early when the reader is gone. splice(2)
// hands the page cache's pages to the pipe without copying them, so the writer costs the reader
// as little as it can; read(2) and write(2) serve where splice is refused.
void FeedPipe(int file, int pipe) {
  loff_t offset = 0;
  for (;;) {
    ssize_t moved = splice(file, &offset, pipe, nullptr, std::size_t{1} << 20, SPLICE_F_MOVE);
    if (moved > 0) continue;
    if (moved == 0) return;
    if (errno == EINTR) continue;
    if (errno != EINVAL) return;  // EPIPE: the reader has gone
    break;
  }
  static char bytes[1 << 16];
  for (;;) {
    ssize_t count = pread(file, bytes, sizeof bytes, offset);
    if (count <= 0) return;
    offset += count;
    for (ssize_t done = 0; done < count;) {
      ssize_t written = write(pipe, bytes + done, static_cast<std::size_t>(count - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      done += written;
    }
  }
}

// Starts the command, waits for it and returns the wall time in microseconds.
double RunOnce(Command& command, const Terminal& pseudoTerminal) {
  const Terminal* terminal = command.terminal ? &pseudoTerminal : nullptr;
  std::vector<char*> argv;
  for (std::string& word : command.words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  auto start = std::chrono::steady_clock::now();
  if (command.pipedFile >= 0 && pipe2(pipeEnds, O_CLOEXEC) != 0) {
    std::perror("latency: pipe");
    std::exit(2);
  }
  pid_t child = fork();
  if (child == 0) {
    setsid();
    int nothing = open("/dev/null", O_RDWR);
    int in = nothing;
    if (!command.stdinFile.empty()) in = open(command.stdinFile.c_str(), O_RDONLY);
    if (command.pipedFile >= 0) in = pipeEnds[0];
    if (in < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    if (terminal != nullptr) {
      int slave = open(terminal->slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
      if (slave < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) _exit(126);
      close(slave);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (command.pipedFile >= 0) {
    close(pipeEnds[0]);
    FeedPipe(command.pipedFile, pipeEnds[1]);
    close(pipeEnds[1]);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  auto finish = std::chrono::steady_clock::now();
  command.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (terminal != nullptr) Drain(*terminal);
  return std::chrono::duration<double, std::micro>(finish - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 301;
  std::vector<Command> commands;
  Command options;  // the command options read so far
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else if (argument == "--terminal") {
      options.terminal = true;
    } else if (argument == "--baseline" && i + 1 < argc) {
      options.baseline = argv[++i];
    } else if (argument == "--stdin" && i + 1 < argc) {
      options.stdinFile = argv[++i];
    } else if (argument == "--pipe" && i + 1 < argc) {
      options.pipedFile = OpenPipedFile(argv[++i]);
    } else {
      Command command = ParseCommand(argument);
      command.baseline = options.baseline;
      command.stdinFile = options.stdinFile;
      command.pipedFile = options.pipedFile;
      command.terminal = options.terminal;
      commands.push_back(command);
      options = Command{};
    }
  }
  if (commands.empty() || rounds < 1) {
    std::fprintf(stderr,
                 "usage: latency [--rounds N] [--baseline NAME] [--terminal] [--stdin FILE | "
                 "--pipe FILE] NAME=PROGRAM,ARG,... ...\n");
    return 2;
  }
  for (Command& command : commands) {
    if (command.baseline.empty()) continue;
    auto found = std::find_if(commands.begin(), commands.end(),
                              [&](const Command& c) { return c.name == command.baseline; });
    if (found == commands.end()) {
      std::fprintf(stderr, "latency: no command called %s\n", command.baseline.c_str());
      return 2;
    }
    command.baselineIndex = static_cast<std::size_t>(found - commands.begin());
  }
  std::signal(SIGPIPE, SIG_IGN);  // a command that stops reading ends the pipe's writer
  Terminal terminal;
  if (std::any_of(commands.begin(), commands.end(), [](const Command& c) { return c.terminal; })) {
    terminal = OpenTerminal();
  }

  for (Command& command : commands) RunOnce(command, terminal);  // warm the page cache
  std::vector<std::size_t> order(commands.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::mt19937 shuffler;  // the same orders in every run of the tool
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), shuffler);
    for (std::size_t k : order) commands[k].micros.push_back(RunOnce(commands[k], terminal));
  }

  std::printf("%-24s %12s %-20s %8s %14s %7s\n", "command", "median us", "baseline", "ratio",
              "paired ratio", "status");
  for (Command& command : commands) {
    const Command& base = commands[command.baselineIndex];
    std::vector<double> paired;
    for (int round = 0; round < rounds; ++round) {
      paired.push_back(command.micros[round] / base.micros[round]);
    }
    std::printf("%-24s %12.1f %-20s %8.3f %14.3f %7d\n", command.name.c_str(),
                Median(command.micros), base.name.c_str(),
                Median(command.micros) / Median(base.micros), Median(paired), command.status);
  }
  std::printf("%d rounds\n", rounds);
  return 0;
}
