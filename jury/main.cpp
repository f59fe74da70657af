// checker-report DIR [OUTPUTS...]: the jury's view of a test set before the contest. The answer
// files are checked, each output folder is judged test by test with the checker's own answer
// check, and the result is shown as a table, written as HTML or printed as JSON.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jury/html_report.h"
#include "jury/json_report.h"
#include "jury/quoting.h"
#include "jury/terminal_report.h"

#ifndef CHECKER_VERSION
// Runs the tool from its command line to its exit status. main reads the options, checks that the
// folders exist and finds the tests, then fills one Report in steps: CheckAnswers scans the answer
// files, and JudgeOutputs adds a row for each test in each output folder. The writers come last
// because they need the notes, rows and summaries in place. Judging runs on worker threads that
// claim numbered outputs from a shared Work through an atomic counter, while the main thread shows
// the progress and then joins them.
#define CHECKER_VERSION "unknown"
#endif

namespace {

using namespace checker::jury;

constexpr const char* kUsage =
    "usage: checker-report [--html FILE] [--json] [--all] [--color=auto|always|never] [--jobs N]\n"
    "                      DIR [OUTPUTS...]\n";

constexpr const char* kHelp =
    "Checks a test set's answer files and judges folders of outputs with the checker's own\n"
    "answer check. DIR is a problem package (its data/), a folder of NAME.in/NAME.ans pairs,\n"
    "Polygon's NN/NN.a or ejudge's NNN.dat/NNN.ans; each OUTPUTS folder holds one file per test\n"
    "named by its stem (NAME or NAME.out).\n"
    "  --html FILE     also write a self-contained HTML report with a plot per output folder\n"
    "  --json          print the report as JSON instead of the table\n"
    "  --all           show every row of the table and every test of a note, not only the\n"
    "                  rejected and boundary rows and the first tests\n"
    "  --color=WHEN    colour the table: auto (on a terminal, unless NO_COLOR is set), always,\n"
    "                  never\n"
    "  --jobs N        judge with N threads (default: one per processor, at most 8)\n"
    "  --help, --version\n"
    "Exit status: 0 no fault in the answer files, 1 a fault found, 2 the command line or DIR\n"
    "could not be used.\n";

// The pointers refer to the text in argv and own nothing; argv lasts as long as main does.
struct Options {
  const char* directory = nullptr;
  std::vector<const char*> outputs;
  const char* html = nullptr;
  bool json = false;
  bool all = false;   // every row on the terminal
  int colour = -1;    // -1 auto, 0 never, 1 always
  unsigned jobs = 0;  // 0: one per processor, at most 8
};

// False on a command line that is not the tool's; `done` when it asked for help or the version.
bool ReadOptions(int argc, char** argv, Options* options, bool* done) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // A lone "-" and an empty argument count as paths, and after "--" so does a name that begins
    // with a dash.
    if (!optionsEnd && argument[0] == '-' && argument[1] != '\0') {
      if (std::strcmp(argument, "--") == 0) {
        optionsEnd = true;
      } else if (std::strcmp(argument, "--help") == 0) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        *done = true;
        // Returns at once, so later arguments are not looked at and DIR may be absent; main must
        // test done before it uses the directory.
        return true;
      } else if (std::strcmp(argument, "--version") == 0) {
        std::printf("checker-report %s\n", CHECKER_VERSION);
        *done = true;
        return true;
      } else if (std::strcmp(argument, "--json") == 0) {
        options->json = true;
      } else if (std::strcmp(argument, "--all") == 0) {
        options->all = true;
      } else if (std::strcmp(argument, "--html") == 0 && i + 1 < argc) {
        // Takes the next argument as the file name even if it begins with a dash. A last "--html"
        // with nothing after it fails the condition above and ends as an unknown option.
        options->html = argv[++i];
      } else if (std::strncmp(argument, "--html=", 7) == 0) {
        options->html = argument + 7;
      } else if (std::strcmp(argument, "--jobs") == 0 && i + 1 < argc) {
        // Text without digits gives 0 and is refused by the range test. The number stays a signed
        // long until then, so -1 is refused too and does not wrap to a huge unsigned count.
        const long jobs = std::strtol(argv[++i], nullptr, 10);
        if (jobs < 1 || jobs > 256) {
          std::fprintf(stderr, "checker-report: --jobs takes 1 to 256\n");
          return false;
        }
        options->jobs = static_cast<unsigned>(jobs);
      } else if (std::strcmp(argument, "--color=auto") == 0) {
        options->colour = -1;
      } else if (std::strcmp(argument, "--color=always") == 0) {
        options->colour = 1;
      } else if (std::strcmp(argument, "--color=never") == 0) {
        options->colour = 0;
      } else {
        std::fprintf(stderr, "checker-report: unknown option %s\n", Shown(argument).c_str());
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
  // In the auto case an empty NO_COLOR counts as not set, and a missing TERM does not rule colour
  // out; only the value "dumb" does.
  const char* noColour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || noColour[0] == '\0') &&
         !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

// Scans a file's bytes in pieces; false when it cannot be read.
bool ScanFile(const std::filesystem::path& path, AnswerScan* scan) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[8192];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) scan->Add({buffer, count});
  // fread returns 0 both at the end of the file and on an error, so ferror has to tell them apart,
  // and it must be asked before fclose ends the stream.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

void CheckAnswers(Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  report->notes.resize(tests.size());

  AnswerReading first;
  bool same = true;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    AnswerScan scan;
    if (!ScanFile(tests[i].answer, &scan)) {
      report->notes[i].push_back(
          {true, "the answer file cannot be read", Severity::Fault, "unreadable", {}});
    } else {
      report->notes[i] = scan.Finish();
    }
    const AnswerReading reading = scan.Reading();
    // Each reading is held against the first test's, and values are compared only where there is
    // no phrase. Once same is false it stays false: the values 5, 5, 7 give true, true, false.
    if (i == 0) first = reading;
    same =
        same && reading.phrase == first.phrase && (reading.phrase || reading.value == first.value);
  }
  // One or two equal answers are not reported; the warning needs at least three tests.
  if (same && tests.size() >= 3)
    report->setWarnings.push_back(SameAnswerWarning(first, tests.size()));
  // Runs after the loop because it needs the notes of all the tests.
  GroupNotes(report);
  report->faults += report->setFaults.size();
}

// Shows how far the judging has come on standard error when it is a terminal and the set is
// large.
class Progress {
 public:
  // Decided once for the whole run: 999 outputs show nothing, and neither does a redirected
  // standard error.
  explicit Progress(std::size_t total)
      : total_(total), shown_(total >= 1000 && isatty(STDERR_FILENO) == 1) {}
  void Show(std::size_t done) const {
    if (shown_) {
      std::fprintf(stderr, "\rjudging %zu of %zu outputs", done, total_);
      std::fflush(stderr);
    }
  }
  void End() const {
    // Goes back to the start of the line and erases it, so the report does not begin behind
    // leftover progress text.
    if (shown_) std::fputs("\r\x1b[K", stderr);
  }

 private:
  std::size_t total_;
  bool shown_;
};

// The outputs to judge, every test of every folder, taken in blocks by the workers.
struct Work {
  // Outputs are numbered through all folders, as folder * tests + test. While the workers run, the
  // vectors must not change size; the workers share only the two counters for writing, and each
  // row belongs to one of them.
  const std::vector<TestCase>* tests = nullptr;
  std::vector<OutputFolder> folders;
  std::vector<OutputSet>* sets = nullptr;
  // JudgeOutputs aims at about 16 blocks for each worker, within 1 to 256: 3000 outputs and 8
  // workers give 3000 / 128 = 23.
  std::size_t block = 1;  // outputs a worker takes at a time
  // The first output not yet claimed; it runs past the total, as each worker makes one last claim
  // that finds nothing.
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
};

// One worker: its own judging (its buffers allocated once) over blocks of outputs until none
// is left.
void Judge(Work* work) {
  auto judging = std::make_unique<checker::Judging>();
  const std::size_t count = work->tests->size();
  const std::size_t total = count * work->folders.size();
  for (;;) {
    // fetch_add returns the value before the addition, so no two workers get the same block. With
    // 10 outputs and blocks of 4 the claims are 0 to 3, 4 to 7 and 8 to 9; the next one starts at
    // 12 and ends its worker.
    const std::size_t first = work->next.fetch_add(work->block);
    if (first >= total) return;
    const std::size_t last = std::min(total, first + work->block);
    for (std::size_t k = first; k < last; ++k) {
      // With 5 tests, output 12 is test 2 of folder 2, both counted from 0.
      const std::size_t folder = k / count;
      const TestCase& test = (*work->tests)[k % count];
      (*work->sets)[folder].rows[k % count] =
          CheckPair(judging.get(), test, work->folders[folder].FileFor(test));
    }
    // Counted only after the block's rows are written, so done never runs ahead of the results.
    work->done.fetch_add(last - first);
  }
}

void JudgeOutputs(const Options& options, Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  Work work;
  work.tests = &tests;
  work.sets = &report->outputs;
  // work.folders and report->outputs are filled in step, so one index serves both. All rows get
  // their size here, before a thread starts, and the workers then assign in place without a lock.
  for (const char* folder : options.outputs) {
    work.folders.emplace_back(folder);
    OutputSet set;
    set.folder = folder;
    set.rows.resize(tests.size());
    report->outputs.push_back(std::move(set));
  }
  const std::size_t total = tests.size() * options.outputs.size();
  unsigned jobs = options.jobs;
  // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into one
  // thread.
  if (jobs == 0) jobs = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
  // No more threads than outputs, but at least one: 3 outputs with 8 jobs start 3 threads. Without
  // output folders the total is 0 and the single worker returns at once.
  jobs = static_cast<unsigned>(std::clamp<std::size_t>(total, 1, jobs));
  // Blocks small enough to share the work out evenly, large enough to take turns rarely.
  work.block = std::clamp<std::size_t>(total / (std::size_t{jobs} * 16), 1, 256);
  const Progress progress(total);
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(Judge, &work);
  // The main thread shows the progress while the workers judge.
  progress.Show(0);
  // Polls every 20 milliseconds and redraws only when the count has moved. The full total is not
  // drawn, since End clears the line anyway.
  for (std::size_t shown = 0; work.done.load() < total;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::size_t done = work.done.load();
    if (done != shown && done < total) progress.Show(shown = done);
  }
  // A worker may still be making its last claim when done reaches the total, so all must be joined
  // before work goes out of scope and before Summarise reads the rows.
  for (std::thread& worker : workers) worker.join();
  progress.End();
  for (OutputSet& set : report->outputs) Summarise(&set);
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
  // The overload with an error code does not throw; a path that cannot be examined gives false and
  // is reported like any other that is no folder.
  if (!std::filesystem::is_directory(options.directory, error)) {
    std::fprintf(stderr, "checker-report: %s is no folder\n", Shown(options.directory).c_str());
    return 2;
  }
  // Every output folder is checked before the first file is scanned, so a mistyped name ends the
  // run early.
  for (const char* folder : options.outputs) {
    if (!std::filesystem::is_directory(folder, error)) {
      std::fprintf(stderr, "checker-report: %s is no folder\n", Shown(folder).c_str());
      return 2;
    }
  }
  Report report;
  report.directory = options.directory;
  report.set = FindTests(options.directory);
  if (report.set.tests.empty()) {
    std::fprintf(stderr, "checker-report: no test in %s (no NAME.ans, NN.a or NNN.ans file)\n",
                 Shown(options.directory).c_str());
    return 2;
  }
  CheckAnswers(&report);
  JudgeOutputs(options, &report);
  if (options.html != nullptr) {
    const std::string html = HtmlReport(report);
    std::FILE* file = std::fopen(options.html, "wb");
    const bool written =
        file != nullptr && std::fwrite(html.data(), 1, html.size(), file) == html.size();
    // The order of the tests matters: a null file is never passed to fclose, and an opened one is
    // closed even after a short write. fclose is checked because buffered data may fail to reach
    // the disk only then.
    if (file == nullptr || std::fclose(file) != 0 || !written) {
      std::fprintf(stderr, "checker-report: cannot write %s\n", Shown(options.html).c_str());
      return 2;
    }
  }
  // Comes after the HTML file, so when that cannot be written nothing is printed on standard
  // output. The two forms can be asked for together.
  if (options.json) {
    const std::string json = JsonReport(report);
    std::fwrite(json.data(), 1, json.size(), stdout);
  } else {
    WriteTerminalReport(report, ColourWanted(options.colour), options.all, stdout);
  }
  return report.faults > 0 ? 1 : 0;
}
