// Times whole runs of programs, the way a judging system starts them: each round starts every
// command once, in an order that rotates from round to round, and the figures are medians over
// the rounds, with each command's ratio to the first one (the baseline) of the same run.
//   latency [--rounds N] [--terminal] NAME=PROGRAM,ARG,ARG... NAME=PROGRAM,...
// Without --terminal each run is in a session of its own with no controlling terminal, standard
// error going nowhere; with it, each run has a pseudo-terminal as its controlling terminal.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Command {
  std::string name;
  std::vector<std::string> words;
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

// Starts the command, waits for it and returns the wall time in microseconds.
double RunOnce(Command& command, const Terminal* terminal) {
  std::vector<char*> argv;
  for (std::string& word : command.words) argv.push_back(word.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    setsid();
    int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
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
  bool useTerminal = false;
  std::vector<Command> commands;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else if (argument == "--terminal") {
      useTerminal = true;
    } else {
      commands.push_back(ParseCommand(argument));
    }
  }
  if (commands.empty() || rounds < 1) {
    std::fprintf(stderr, "usage: latency [--rounds N] [--terminal] NAME=PROGRAM,ARG,... ...\n");
    return 2;
  }
  Terminal terminal;
  if (useTerminal) terminal = OpenTerminal();
  const Terminal* where = useTerminal ? &terminal : nullptr;

  for (Command& command : commands) RunOnce(command, where);  // warm the page cache
  std::size_t n = commands.size();
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t k = 0; k < n; ++k) {
      Command& command = commands[(k + static_cast<std::size_t>(round)) % n];
      command.micros.push_back(RunOnce(command, where));
    }
  }

  const double baseline = Median(commands[0].micros);
  std::printf("%-24s %12s %8s %14s %7s\n", "command", "median us", "ratio", "paired ratio",
              "status");
  for (Command& command : commands) {
    std::vector<double> paired;
    for (int round = 0; round < rounds; ++round) {
      paired.push_back(command.micros[round] / commands[0].micros[round]);
    }
    std::printf("%-24s %12.1f %8.3f %14.3f %7d\n", command.name.c_str(), Median(command.micros),
                Median(command.micros) / baseline, Median(paired), command.status);
  }
  std::printf("%d rounds, %s\n", rounds,
              useTerminal ? "a pseudo-terminal as controlling terminal" : "no terminal");
  return 0;
}
