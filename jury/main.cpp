// checker-report DIR [OUTPUTS...]: the jury's view of a test set before the contest. The answer
// files are checked, each output folder is judged test by test with the checker's own answer
// check, and the result is shown as a table, written as HTML or printed as JSON.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "jury/html_report.h"
#include "jury/json_report.h"
#include "jury/terminal_report.h"

#ifndef CHECKER_VERSION
#define CHECKER_VERSION "unknown"
#endif

namespace {

using namespace checker::jury;

constexpr const char* kUsage =
    "usage: checker-report [--html FILE] [--json] [--color=auto|always|never] DIR [OUTPUTS...]\n";

constexpr const char* kHelp =
    "Checks a test set's answer files and judges folders of outputs with the checker's own\n"
    "answer check. DIR is a problem package (its data/), a folder of NAME.in/NAME.ans pairs,\n"
    "Polygon's NN/NN.a or ejudge's NNN.dat/NNN.ans; each OUTPUTS folder holds one file per test\n"
    "named by its stem (NAME or NAME.out).\n"
    "  --html FILE     also write a self-contained HTML report with a plot per output folder\n"
    "  --json          print the report as JSON instead of the table\n"
    "  --color=WHEN    colour the table: auto (on a terminal, unless NO_COLOR is set), always,\n"
    "                  never\n"
    "  --help, --version\n"
    "Exit status: 0 no fault in the answer files, 1 a fault found, 2 the command line or DIR\n"
    "could not be used.\n";

struct Options {
  const char* directory = nullptr;
  std::vector<const char*> outputs;
  const char* html = nullptr;
  bool json = false;
  int colour = -1;  // -1 auto, 0 never, 1 always
};

// False on a command line that is not the tool's; `done` when it asked for help or the version.
bool ReadOptions(int argc, char** argv, Options* options, bool* done) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!optionsEnd && argument[0] == '-' && argument[1] != '\0') {
      if (std::strcmp(argument, "--") == 0) {
        optionsEnd = true;
      } else if (std::strcmp(argument, "--help") == 0) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        *done = true;
        return true;
      } else if (std::strcmp(argument, "--version") == 0) {
        std::printf("checker-report %s\n", CHECKER_VERSION);
        *done = true;
        return true;
      } else if (std::strcmp(argument, "--json") == 0) {
        options->json = true;
      } else if (std::strcmp(argument, "--html") == 0 && i + 1 < argc) {
        options->html = argv[++i];
      } else if (std::strncmp(argument, "--html=", 7) == 0) {
        options->html = argument + 7;
      } else if (std::strcmp(argument, "--color=auto") == 0) {
        options->colour = -1;
      } else if (std::strcmp(argument, "--color=always") == 0) {
        options->colour = 1;
      } else if (std::strcmp(argument, "--color=never") == 0) {
        options->colour = 0;
      } else {
        std::fprintf(stderr, "checker-report: unknown option %s\n", argument);
        return false;
      }
    } else if (options->directory == nullptr) {
      options->directory = argument;
    } else {
      options->outputs.push_back(argument);
    }
  }
  return options->directory != nullptr;
}

bool ColourWanted(int colour) {
  if (colour >= 0) return colour == 1;
  const char* noColour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || noColour[0] == '\0') &&
         !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

// A file's bytes, or false when it cannot be read.
bool ReadFile(const std::filesystem::path& path, std::string* bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[8192];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

void CheckAnswers(Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  report->notes.resize(tests.size());
  std::string first;
  bool same = true;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    std::string bytes;
    if (!ReadFile(tests[i].answer, &bytes)) {
      report->notes[i].push_back({true, "the answer file cannot be read"});
    } else {
      report->notes[i] = CheckAnswerFile(bytes);
    }
    const std::string line(FirstLine(bytes));
    if (i == 0) first = line;
    same = same && line == first;
    for (const AnswerNote& note : report->notes[i])
      ++(note.fault ? report->faults : report->noteCount);
  }
  if (same && tests.size() >= 3) {
    report->setFaults.push_back(SameAnswerFault(first, tests.size()));
    ++report->faults;
  }
}

// Shows how far the judging has come on standard error when it is a terminal and the set is
// large, at most a few hundred times over the run.
class Progress {
 public:
  explicit Progress(std::size_t total)
      : total_(total), shown_(total >= 1000 && isatty(STDERR_FILENO) == 1) {}
  void Step(std::size_t done) const {
    if (shown_ && (done % 256 == 0)) {
      std::fprintf(stderr, "\rjudging %zu of %zu outputs", done, total_);
      std::fflush(stderr);
    }
  }
  void End() const {
    if (shown_) std::fputs("\r\x1b[K", stderr);
  }

 private:
  std::size_t total_;
  bool shown_;
};

void JudgeOutputs(const Options& options, Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  const Progress progress(tests.size() * options.outputs.size());
  // One judging for every pair: its buffers are allocated once.
  auto judging = std::make_unique<checker::Judging>();
  std::size_t done = 0;
  for (const char* folder : options.outputs) {
    OutputSet set;
    set.folder = folder;
    set.rows.reserve(tests.size());
    for (const TestCase& test : tests) {
      set.rows.push_back(CheckPair(judging.get(), test, OutputFile(folder, test)));
      progress.Step(++done);
    }
    Summarise(&set);
    report->outputs.push_back(std::move(set));
  }
  progress.End();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool done = false;
  if (!ReadOptions(argc, argv, &options, &done)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (done) return 0;
  std::error_code error;
  if (!std::filesystem::is_directory(options.directory, error)) {
    std::fprintf(stderr, "checker-report: %s is no folder\n", options.directory);
    return 2;
  }
  for (const char* folder : options.outputs) {
    if (!std::filesystem::is_directory(folder, error)) {
      std::fprintf(stderr, "checker-report: %s is no folder\n", folder);
      return 2;
    }
  }
  Report report;
  report.directory = options.directory;
  report.set = FindTests(options.directory);
  if (report.set.tests.empty()) {
    std::fprintf(stderr, "checker-report: no test in %s (no NAME.ans, NN.a or NNN.ans file)\n",
                 options.directory);
    return 2;
  }
  CheckAnswers(&report);
  JudgeOutputs(options, &report);
  if (options.html != nullptr) {
    const std::string html = HtmlReport(report);
    std::FILE* file = std::fopen(options.html, "wb");
    const bool written =
        file != nullptr && std::fwrite(html.data(), 1, html.size(), file) == html.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) {
      std::fprintf(stderr, "checker-report: cannot write %s\n", options.html);
      return 2;
    }
  }
  if (options.json) {
    const std::string json = JsonReport(report);
    std::fwrite(json.data(), 1, json.size(), stdout);
  } else {
    WriteTerminalReport(report, ColourWanted(options.colour), stdout);
  }
  return report.faults > 0 ? 1 : 0;
}
