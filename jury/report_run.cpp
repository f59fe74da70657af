// The run of a problem's checker-report DIR [OUTPUTS...]: the jury's view of a test set before
// the contest. The answer files are checked, each output folder is judged test by test with the
// problem's own check, and the result is shown as a table, written as HTML or printed as JSON.
#include "jury/report_run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jury/expectation.h"
#include "jury/html_report.h"
#include "jury/json_report.h"
#include "jury/pair_check.h"
#include "jury/quoting.h"
#include "jury/safe_file.h"
#include "jury/terminal_report.h"
#include "jury/zip_set.h"

#ifndef CHECKER_VERSION
#define CHECKER_VERSION "unknown"
#endif

namespace {

using namespace checker::jury;

// The usage, the tool's name and the blanks under it before each part.
void PrintUsage(const char* program, std::FILE* to) {
  const std::string under(std::strlen(program) + 8, ' ');
  std::fprintf(to,
               "usage: %s [--html FILE] [--json] [--all] [--color=auto|always|never] [--jobs N]\n"
               "%s[--expect VERDICT=FOLDER]... DIR [OUTPUTS...]\n",
               program, under.c_str());
}

constexpr const char* kHelp =
    "DIR (or a zip of it) is a problem package (its data/), a folder of\n"
    "NAME.in/NAME.ans pairs, Polygon's NN/NN.a, ejudge's NNN.dat/NNN.ans or BOCA's\n"
    "input/NAME/output/NAME; each OUTPUTS folder holds one file per test named by its stem\n"
    "(NAME or NAME.out). A folder named accepted, wrong_answer, rejected or presentation_error\n"
    "(or inside one) must have the verdicts its name says.\n"
    "  --html FILE     also write a self-contained HTML report with a plot per output folder\n"
    "  --json          print the report as JSON instead of the table\n"
    "  --all           show every row of the table, every test of a note and every validator\n"
    "                  case, not only the rejected and boundary rows, the first tests and the\n"
    "                  broken cases\n"
    "  --color WHEN    colour the table: auto (on a terminal, unless NO_COLOR is set), always,\n"
    "                  never\n"
    "  --jobs N        judge with N threads (default: one per processor, at most 8)\n"
    "  --expect VERDICT=FOLDER\n"
    "                  judge the outputs in FOLDER, whose verdicts must be VERDICT: accepted,\n"
    "                  wrong_answer, rejected or presentation_error\n"
    "  --help, --version\n"
    "Each option takes its value as --option=VALUE or --option VALUE.\n"
    "Exit status: 0 no fault in the set and every folder as expected, 1 a fault found or a\n"
    "folder's verdicts not as expected, 2 the command line, DIR or an OUTPUTS folder could not\n"
    "be used.\n";

struct Options {
  const char* program = "checker-report";
  const char* directory = nullptr;
  std::vector<std::string> outputs;
  std::vector<OutputSet::Expectation> expectations;  // per output folder, from --expect
  const char* html = nullptr;
  bool json = false;
  bool all = false;   // every row on the terminal
  int colour = -1;    // -1 auto, 0 never, 1 always
  unsigned jobs = 0;  // 0: one per processor, at most 8
};

// The options that take a value, as --name=VALUE or --name VALUE.
bool TakesValue(const std::string& name) {
  return name == "--html" || name == "--jobs" || name == "--color" || name == "--expect";
}

// Reads one option's value; false, with the reason on standard error, when it is not one.
bool ReadValue(const std::string& name, const char* value, Options* options) {
  const char* program = options->program;
  if (name == "--html") {
    if (value[0] == '\0') {
      std::fprintf(stderr, "%s: --html takes a file name\n", program);
      return false;
    }
    options->html = value;
  } else if (name == "--jobs") {
    char* end = nullptr;
    errno = 0;
    const long jobs = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || errno != 0 || jobs < 1 || jobs > 256) {
      std::fprintf(stderr, "%s: --jobs takes 1 to 256, not %s\n", program, value);
      return false;
    }
    options->jobs = static_cast<unsigned>(jobs);
  } else if (name == "--color") {
    const std::string when = value;
    if (when != "auto" && when != "always" && when != "never") {
      std::fprintf(stderr, "%s: --color takes auto, always or never, not %s\n", program, value);
      return false;
    }
    options->colour = when == "auto" ? -1 : when == "always" ? 1 : 0;
  } else {  // --expect VERDICT=FOLDER
    const char* equals = std::strchr(value, '=');
    const std::string verdict = equals == nullptr ? std::string(value) : std::string(value, equals);
    if (equals == nullptr || equals[1] == '\0' || !IsExpectation(verdict)) {
      std::fprintf(stderr,
                   "%s: --expect takes VERDICT=FOLDER, VERDICT one of accepted, "
                   "wrong_answer, rejected, presentation_error; not %s\n",
                   program, value);
      return false;
    }
    options->outputs.emplace_back(equals + 1);
    options->expectations.push_back({verdict, "by --expect"});
  }
  return true;
}

// False on a command line that is not the tool's; `done` when it asked for help or the version.
bool ReadOptions(int argc, char** argv, const ReportedCheck& check, Options* options, bool* done) {
  const char* program = options->program;
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!optionsEnd && argument[0] == '-' && argument[1] != '\0') {
      const char* equals = std::strchr(argument, '=');
      const std::string name =
          equals == nullptr ? std::string(argument) : std::string(argument, equals);
      if (name == "--") {
        optionsEnd = true;
      } else if (TakesValue(name)) {
        if (equals == nullptr && i + 1 >= argc) {
          std::fprintf(stderr, "%s: %s takes a value\n", program, name.c_str());
          return false;
        }
        if (!ReadValue(name, equals != nullptr ? equals + 1 : argv[++i], options)) return false;
      } else if (equals != nullptr &&
                 (name == "--help" || name == "--version" || name == "--json")) {
        std::fprintf(stderr, "%s: %s takes no value\n", program, name.c_str());
        return false;
      } else if (name == "--help") {
        PrintUsage(program, stdout);
        std::fputs(check.about, stdout);
        std::fputs(kHelp, stdout);
        *done = true;
        return true;
      } else if (name == "--version") {
        std::printf("%s %s\n", program, CHECKER_VERSION);
        *done = true;
        return true;
      } else if (name == "--json") {
        options->json = true;
      } else if (name == "--all") {
        options->all = true;
      } else {
        std::fprintf(stderr, "%s: unknown option %s\n", program, Shown(argument).c_str());
        return false;
      }
    } else if (options->directory == nullptr) {
      options->directory = argument;
    } else {
      options->outputs.emplace_back(argument);
      options->expectations.emplace_back();
    }
  }
  if (options->directory == nullptr) std::fprintf(stderr, "%s: no DIR given\n", program);
  return options->directory != nullptr;
}

bool ColourWanted(int colour) {
  if (colour >= 0) return colour == 1;
  const char* noColour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || noColour[0] == '\0') &&
         !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

// Shows how far the judging has come on standard error when it is a terminal and the set is
// large.
class Progress {
 public:
  explicit Progress(std::size_t total)
      : total_(total), shown_(total >= 1000 && isatty(STDERR_FILENO) == 1) {}
  void Show(std::size_t done) const {
    if (shown_) {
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

// The outputs to judge, every test of every folder, taken in blocks by the workers.
struct Work {
  const ReportedCheck* check = nullptr;
  const std::vector<TestCase>* tests = nullptr;
  std::vector<OutputFolder> folders;
  std::vector<OutputSet>* sets = nullptr;
  std::size_t block = 1;  // outputs a worker takes at a time
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
};

// The row of a test that cannot be judged: a failure with the reason.
PairResult Unjudged(const TestCase& test) {
  PairResult row;
  row.outcome = Outcome::Failure;
  row.reason = test.unjudged;
  return row;
}

// One worker: its own judging (its buffers allocated once) over blocks of outputs until none
// is left.
void Judge(Work* work) {
  auto judging = std::make_unique<checker::Judging>();
  const std::size_t count = work->tests->size();
  const std::size_t total = count * work->folders.size();
  for (;;) {
    const std::size_t first = work->next.fetch_add(work->block);
    if (first >= total) return;
    const std::size_t last = std::min(total, first + work->block);
    for (std::size_t k = first; k < last; ++k) {
      const std::size_t folder = k / count;
      const TestCase& test = (*work->tests)[k % count];
      OutputSet& set = (*work->sets)[folder];
      if (!test.unjudged.empty()) {
        set.rows[k % count] = Unjudged(test);
        continue;
      }
      OutputMatch match = work->folders[folder].Find(test);
      set.rows[k % count] = CheckPair(*work->check, judging.get(), test, match.file);
      if (!match.found) set.missing[k % count] = std::move(match.tried);
    }
    work->done.fetch_add(last - first);
  }
}

void JudgeOutputs(const ReportedCheck& check, const Options& options,
                  std::vector<OutputFolder> folders, Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  Work work;
  work.check = &check;
  work.tests = &tests;
  work.sets = &report->outputs;
  work.folders = std::move(folders);
  for (std::size_t f = 0; f < options.outputs.size(); ++f) {
    OutputSet set;
    set.folder = options.outputs[f];
    set.rows.resize(tests.size());
    set.missing.resize(tests.size());
    set.expectation = options.expectations[f];
    if (set.expectation.verdict.empty()) set.expectation = ExpectationOf(set.folder);
    report->outputs.push_back(std::move(set));
  }
  const std::size_t total = tests.size() * options.outputs.size();
  unsigned jobs = options.jobs;
  if (jobs == 0) jobs = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
  jobs = static_cast<unsigned>(std::clamp<std::size_t>(total, 1, jobs));
  // Blocks small enough to share the work out evenly, large enough to take turns rarely.
  work.block = std::clamp<std::size_t>(total / (std::size_t{jobs} * 16), 1, 256);
  const Progress progress(total);
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(Judge, &work);
  // The main thread shows the progress while the workers judge.
  progress.Show(0);
  for (std::size_t shown = 0; work.done.load() < total;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::size_t done = work.done.load();
    if (done != shown && done < total) progress.Show(shown = done);
  }
  for (std::thread& worker : workers) worker.join();
  progress.End();
  for (OutputSet& set : report->outputs) {
    Summarise(&set);
    CheckExpectation(*report, &set);
    if (!set.broken.empty()) ++report->breaks;
  }
}

// The output validator's own cases, each judged against what it must be.
void JudgeValidatorCases(const ReportedCheck& check, Report* report) {
  auto judging = std::make_unique<checker::Judging>();
  for (const ValidatorCase& validatorCase : report->set.validatorCases) {
    ValidatorResult result;
    if (!validatorCase.test.unjudged.empty()) {
      result.row = Unjudged(validatorCase.test);
    } else {
      result.row = CheckPair(check, judging.get(), validatorCase.test, validatorCase.output);
    }
    const Outcome outcome = result.row.outcome;
    result.holds = validatorCase.mustAccept
                       ? outcome == Outcome::Accepted
                       : outcome == Outcome::WrongAnswer || outcome == Outcome::PresentationError;
    if (!result.holds) ++report->breaks;
    report->validatorResults.push_back(std::move(result));
  }
}

// The same folder named twice (by --expect and as OUTPUTS, or by two names) is judged once,
// with the expectation it was given.
void MergeSameFolders(Options* options) {
  std::vector<std::string> outputs;
  std::vector<OutputSet::Expectation> expectations;
  for (std::size_t f = 0; f < options->outputs.size(); ++f) {
    std::size_t same = outputs.size();
    for (std::size_t g = 0; g < outputs.size(); ++g) {
      std::error_code error;
      if (std::filesystem::equivalent(outputs[g], options->outputs[f], error)) same = g;
    }
    if (same == outputs.size()) {
      outputs.push_back(options->outputs[f]);
      expectations.push_back(options->expectations[f]);
    } else if (expectations[same].verdict.empty()) {
      expectations[same] = options->expectations[f];
    }
  }
  options->outputs = std::move(outputs);
  options->expectations = std::move(expectations);
}

// Whether `path` is a folder: the set's, one of the output folders (by identity) or another,
// for a value that must be a file of its own.
const char* FolderOfTheSet(const Options& options, const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::equivalent(path, options.directory, error)) return "the test set's folder";
  for (const std::string& folder : options.outputs) {
    if (std::filesystem::equivalent(path, folder, error)) return "a folder of outputs";
  }
  if (std::filesystem::is_directory(path, error)) return "a folder";
  return nullptr;
}

}  // namespace

namespace checker::jury {

int RunReport(int argc, char** argv, const ReportedCheck& check) {
  Options options;
  options.program = check.program;
  const char* program = check.program;
  bool done = false;
  if (!ReadOptions(argc, argv, check, &options, &done)) {
    PrintUsage(program, stderr);
    return 2;
  }
  if (done) return 0;
  if (options.html != nullptr) {
    if (const char* which = FolderOfTheSet(options, options.html)) {
      std::fprintf(stderr, "%s: --html %s is %s, not a file to write the report to\n", program,
                   Shown(options.html).c_str(), which);
      return 2;
    }
  }
  std::error_code error;
  UnpackedZip zip;
  std::filesystem::path directory = options.directory;
  if (IsZip(directory)) {
    std::string why;
    if (!zip.Unpack(directory, &why)) {
      std::fprintf(stderr, "%s: %s: %s\n", program, Shown(options.directory).c_str(), why.c_str());
      return 2;
    }
    directory = zip.Root();
  } else if (!std::filesystem::is_directory(directory, error)) {
    std::fprintf(stderr, "%s: %s is no folder and no zip\n", program,
                 Shown(options.directory).c_str());
    return 2;
  }
  for (std::size_t f = 0; f < options.outputs.size(); ++f) {
    const std::string& folder = options.outputs[f];
    if (!std::filesystem::is_directory(folder, error)) {
      std::fprintf(stderr, "%s: %s is no folder\n", program, Shown(folder).c_str());
      return 2;
    }
    if (std::filesystem::equivalent(folder, directory, error)) {
      std::fprintf(stderr, "%s: %s is the test set's folder, not a folder of outputs\n", program,
                   Shown(folder).c_str());
      return 2;
    }
  }
  MergeSameFolders(&options);
  Report report;
  report.program = program;
  report.directory = options.directory;
  report.set = FindTests(directory);
  for (const FileFault& fault : zip.Faults()) report.set.faults.push_back(fault);
  if (report.set.tests.empty()) {
    std::fprintf(stderr,
                 "%s: no test in %s (no NAME.ans, NN.a, NNN.ans or output/NAME "
                 "file)\n",
                 program, Shown(options.directory).c_str());
    return 2;
  }
  // Folders of outputs that cannot be matched to the tests one to one stop the run.
  std::vector<OutputFolder> folders;
  bool usable = true;
  for (const std::string& folder : options.outputs) {
    folders.emplace_back(folder);
    for (const std::string& text : folders.back().Errors(report.set.tests)) {
      std::fprintf(stderr, "%s: %s\n", program, text.c_str());
      usable = false;
    }
  }
  if (!usable) return 2;
  // The jury's files, which the report never replaces: refused before anything is judged.
  KeptFiles kept;
  if (options.html != nullptr) {
    kept.AddTree(options.directory);
    if (directory != options.directory) kept.AddTree(directory);
    for (const std::string& folder : options.outputs) kept.AddTree(folder);
    if (kept.Holds(options.html, false) || kept.Holds(options.html, true)) {
      std::fprintf(stderr, "%s: the report is not written to %s: %s\n", program,
                   Shown(options.html).c_str(), kKeptFileReason);
      return 2;
    }
  }
  check.checkAnswers(check, &report);
  GroupNotes(&report);
  JudgeOutputs(check, options, std::move(folders), &report);
  JudgeValidatorCases(check, &report);
  if (options.html != nullptr) {
    std::string why;
    if (!WriteWhole(options.html, HtmlReport(report), kept, &why)) {
      std::fprintf(stderr, "%s: the report is not written to %s: %s\n", program,
                   Shown(options.html).c_str(), why.c_str());
      return 2;
    }
  }
  if (options.json) {
    const std::string json = JsonReport(report);
    std::fwrite(json.data(), 1, json.size(), stdout);
  } else {
    WriteTerminalReport(report, ColourWanted(options.colour), options.all, stdout);
  }
  return report.faults > 0 || report.breaks > 0 ? 1 : 0;
}

}  // namespace checker::jury
