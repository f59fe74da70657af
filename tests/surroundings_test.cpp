// What a judge, or a contestant's program before the checker, may leave around a run, through the
// real executables: standard streams closed at start, links planted in a package's feedback
// directory (DOMjudge lets the run's user write there), a file size limit, a standard output
// where nothing can be written, a non-blocking standard input, and a background job on a
// terminal that stops those writing to it. Each row is checked whole: the exit status, that no
// signal ended or stopped the run, standard output and error, the terminal, and every entry of
// the case's directory afterwards (the judged files, the reports, the link targets).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <utility>

#include "tests/judging.h"

namespace {

enum class Program : std::uint8_t { Checker, Package, Testlib, Cms, Ejudge };

// The case and the run of one row, which its arrangement changes.
struct Scene {
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() {
    if (reader >= 0) close(reader);
  }

  Case c;
  RunOptions options;
  int reader = -1;  // a reader the arrangement holds open

  std::string Feedback() const { return c.directory.File("feedback"); }
  std::string JudgeMessage() const { return Feedback() + "/judgemessage.txt"; }
};

// The run as the program's judge calls it, without a terminal: a package's output on standard
// input, CMS's answer before the output.
void Call(Program program, Scene& s) {
  static const char* const kPaths[] = {CHECKER_PATH, PACKAGE_PATH, TESTLIB_PATH, CMS_PATH,
                                       EJUDGE_PATH};
  const Case& c = s.c;
  RunOptions& options = s.options;
  options.program = kPaths[static_cast<int>(program)];
  options.terminal = false;
  options.timeLimit = 10;  // a run that waits for ever ends with SIGALRM
  switch (program) {
    case Program::Package:
      mkdir(s.Feedback().c_str(), 0777);
      chmod(s.Feedback().c_str(), 0777);  // the run's user may write there
      options.argv = {options.program, c.input, c.answer, s.Feedback()};
      options.inputFile = c.output;
      break;
    case Program::Cms:
      options.argv = {options.program, c.input, c.answer, c.output};
      break;
    default:
      options.argv = {options.program, c.input, c.output, c.answer};
  }
}

// Every entry under `root` by its name relative to it: a file's bytes, "-> target" for a symbolic
// link, "<fifo>" or "<directory>".
std::map<std::string, std::string> Entries(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).string();
    if (entry.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_fifo()) {
      entries[name] = "<fifo>";
    } else if (entry.is_directory()) {
      entries[name] = "<directory>";
    } else {
      entries[name] = ReadFileBytes(entry.path().string());
    }
  }
  return entries;
}

constexpr char kNone[] = "<none>";
// The jury's messages of the rows: output 1 against the answer 0.
const std::string kWhy =
    "expected 0, found 1;\ndifference 1 is not below the tolerance 0.000999999999999999999958";
const std::string kWrong = "wrong answer: " + kWhy;
const std::string kTestlibWhy =
    "expected 0, found 1; difference 1 is not below the tolerance 0.000999999999999999999958";
const std::string kCmsWrong =
    "translate:wrong\nADMIN_MESSAGE: wrong answer: expected 0, found 1;\nADMIN_MESSAGE: difference "
    "1 is not below the tolerance 0.000999999999999999999958\n";
const std::string kCmsAccepted =
    "translate:success\nADMIN_MESSAGE: ok: expected 0, found 0, difference 0\n";
const std::string kStandardInputFailure =
    "check failed: cannot open the output '<standard input>': Bad file descriptor";
const std::string kNotWritten = "check failed: cannot write the report file '";
const std::string kKept = "kept as it was\n";

struct Row {
  const char* name;
  Program program;
  void (*arrange)(Scene&);
  int exitStatus;
  std::string standardOutput;
  std::string standardError;  // "<dir>" stands for the case's directory
  // The entries the run leaves other than before: their bytes, or kNone for one that is gone.
  std::vector<std::pair<std::string, std::string>> written = {};
  bool alsoUnprivileged = false;  // run again as uid 65534
  std::string terminal = {};
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

std::string Expand(std::string text, const std::string& directory) {
  for (std::size_t at = text.find("<dir>"); at != std::string::npos; at = text.find("<dir>")) {
    text.replace(at, 5, directory);
  }
  return text;
}

class Surroundings : public testing::TestWithParam<Row> {};

TEST_P(Surroundings, LeaveTheVerdictAsItIs) {
  const Row& row = GetParam();
  for (bool unprivileged : {false, true}) {
    if (unprivileged && (!row.alsoUnprivileged || geteuid() != 0)) continue;
    SCOPED_TRACE(unprivileged ? "as uid 65534" : "as this user");
    Scene s;
    s.c.Input("3 2\n").Output("1\n").Answer("0\n");  // the input read as the output is accepted
    Call(row.program, s);
    s.c.directory.Write("target.txt", kKept);
    chmod(s.c.directory.File("target.txt").c_str(), 0666);  // the run's user may write it
    row.arrange(s);
    s.options.unprivileged = unprivileged;
    if (unprivileged) chmod(s.c.directory.Path().c_str(), 0777);
    const std::string directory = s.c.directory.Path();
    std::map<std::string, std::string> expected = Entries(directory);
    for (const auto& [name, bytes] : row.written) {
      if (bytes == kNone) {
        expected.erase(name);
      } else {
        expected[name] = Expand(bytes, directory);
      }
    }
    const RunResult run = RunProgram(s.options);
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.stopSignal, 0);
    EXPECT_EQ(run.standardOutput, row.standardOutput);
    EXPECT_EQ(run.standardError, Expand(row.standardError, directory));
    EXPECT_EQ(run.terminal, row.terminal);
    if (s.reader >= 0) {  // nothing reached the FIFO's reader
      char byte = 0;
      EXPECT_LE(read(s.reader, &byte, 1), 0);
    }
    EXPECT_EQ(Entries(directory), expected);
  }
}

// What a row's run writes.
using Written = std::vector<std::pair<std::string, std::string>>;
const Written kNothing;
Written Writes(const std::string& name, const std::string& bytes) {
  return {{name, bytes}};
}

// The arrangements of the rows.
void CloseInput(Scene& s) {
  s.options.inputClosed = true;
}
void CloseAll(Scene& s) {
  s.options.inputClosed = true;
  s.options.standardOutput = Sink::Closed;
  s.options.standardError = Sink::Closed;
}
void CloseAllWithResultFile(Scene& s) {
  CloseAll(s);
  s.options.argv.push_back(s.c.result);
}
void CloseAllWithReport(Scene& s) {
  CloseAll(s);
  s.options.argv.push_back(s.c.directory.File("report.txt"));
}
void CloseOutput(Scene& s) {
  s.options.standardOutput = Sink::Closed;
}

void LinkToTarget(Scene& s) {
  symlink(s.c.directory.File("target.txt").c_str(), s.JudgeMessage().c_str());
}
void LinkToNothing(Scene& s) {
  symlink(s.c.directory.File("planted.txt").c_str(), s.JudgeMessage().c_str());
}
// cppcheck-suppress constParameterCallback
void LinkRelatively(Scene& s) {
  symlink("../target.txt", s.JudgeMessage().c_str());
}
void HardLinkToTarget(Scene& s) {
  link(s.c.directory.File("target.txt").c_str(), s.JudgeMessage().c_str());
}
void FifoWithReader(Scene& s) {
  mkfifo(s.JudgeMessage().c_str(), 0666);
  chmod(s.JudgeMessage().c_str(), 0666);
  s.reader = open(s.JudgeMessage().c_str(), O_RDONLY | O_NONBLOCK);
}
void EarlierMessage(Scene& s) {
  s.c.directory.Write("feedback/judgemessage.txt", std::string(500, 'e'));
  chmod(s.JudgeMessage().c_str(), 0666);
}
void ResultFileLink(Scene& s) {
  symlink(s.c.directory.File("target.txt").c_str(), s.c.result.c_str());
  s.options.argv.push_back(s.c.result);
}
void ReportLink(Scene& s) {
  const std::string report = s.c.directory.File("report.txt");
  symlink(s.c.directory.File("target.txt").c_str(), report.c_str());
  s.options.argv.push_back(report);
}

void NoFileSize(Scene& s) {
  s.options.fileSizeLimit = 0;
}
void NoFileSizeWithResultFile(Scene& s) {
  NoFileSize(s);
  s.options.argv.push_back(s.c.result);
}

void FullOutput(Scene& s) {
  s.options.standardOutput = Sink::FullDevice;
}
void FullOutputAccepted(Scene& s) {
  s.c.Output("0\n");
  FullOutput(s);
}
void OutputPipeClosed(Scene& s) {
  s.options.standardOutput = Sink::ClosedPipe;
}

void NonBlocking(Scene& s, std::vector<std::string> pieces) {
  s.options.inputFile.clear();
  s.options.inputPieces = std::move(pieces);
  s.options.inputNonBlocking = true;
}
void NonBlockingEmpty(Scene& s) {
  NonBlocking(s, {""});
}
void NonBlockingPieces(Scene& s) {
  NonBlocking(s, {"", "1", "\r", "\n"});
}

void InBackground(Scene& s) {
  s.options.terminal = true;
  s.options.background = true;
}
void InBackgroundUsage(Scene& s) {
  InBackground(s);
  s.options.argv = {"checker", s.options.argv[1]};  // the name the usage message shows
}

const std::string kJudgeMessage = "feedback/judgemessage.txt";
// The refusal of a planted judgemessage.txt, with why: a symbolic link is refused by the system
// as it is opened, anything else once it is open.
std::string Refused(const std::string& why) {
  return kWrong + "\n" + kNotWritten + "<dir>/" + kJudgeMessage + "': " + why + "\n";
}
const std::string kRefusedSymbolicLink = Refused("Too many levels of symbolic links");
const std::string kRefused = Refused("it is a link or no plain file");
const std::string kResultFile = ResultFileBytes(WrongAnswer("неверный ответ"));

// A standard stream the judge closed: no judged or report file takes its number. A package's
// output that was closed is a failure of the check; so is CMS's score that cannot be written.
INSTANTIATE_TEST_SUITE_P(
    ClosedAtStart, Surroundings,
    testing::Values(Row{"package_input", Program::Package, CloseInput, 1, "", "",
                        Writes(kJudgeMessage, kStandardInputFailure + "\n")},
                    Row{"package_all_three", Program::Package, CloseAll, 1, "", "",
                        Writes(kJudgeMessage, kStandardInputFailure + "\n")},
                    Row{"checker_all_three_result_file", Program::Checker, CloseAllWithResultFile,
                        0, "", "", Writes("result.txt", kResultFile)},
                    Row{"testlib_all_three_report", Program::Testlib, CloseAllWithReport, 1, "", "",
                        Writes("report.txt", kTestlibWhy)},
                    Row{"cms_output", Program::Cms, CloseOutput, 1, "", kCmsWrong},
                    Row{"ejudge_all_three", Program::Ejudge, CloseAll, 5, "", ""}));

// A link or other file planted at judgemessage.txt: never followed, never written, a judge error
// that names the file; a plain file left there by an earlier run is replaced. The checker's
// result file and testlib's report still follow a link, as the judge that names them wants.
INSTANTIATE_TEST_SUITE_P(
    PlantedInTheFeedbackDirectory, Surroundings,
    testing::Values(
        Row{"symbolic_link", Program::Package, LinkToTarget, 1, "", kRefusedSymbolicLink, kNothing,
            true},
        Row{"dangling_link", Program::Package, LinkToNothing, 1, "", kRefusedSymbolicLink, kNothing,
            true},
        Row{"relative_link", Program::Package, LinkRelatively, 1, "", kRefusedSymbolicLink,
            kNothing, true},
        Row{"hard_link", Program::Package, HardLinkToTarget, 1, "", kRefused, kNothing, true},
        Row{"fifo_read", Program::Package, FifoWithReader, 1, "", kRefused, kNothing, true},
        Row{"earlier_message", Program::Package, EarlierMessage, 43, "", "",
            Writes(kJudgeMessage, kWrong + "\n"), true},
        Row{"checker_result_file_link", Program::Checker, ResultFileLink, 0, "", "",
            Writes("target.txt", kResultFile)},
        Row{"testlib_report_link", Program::Testlib, ReportLink, 1, "",
            "\nSee file to check exit message\n", Writes("target.txt", kTestlibWhy)}));

// Under `ulimit -f 0` standard output and error are files that take no byte: the writes fail and
// the exit status still carries the verdict, a report that cannot be written making it a failure.
INSTANTIATE_TEST_SUITE_P(FileSizeLimit, Surroundings,
                         testing::Values(Row{"checker", Program::Checker, NoFileSize, 1, "", ""},
                                         Row{"checker_result_file", Program::Checker,
                                             NoFileSizeWithResultFile, 5, "", "",
                                             Writes("result.txt", "")},
                                         Row{"package", Program::Package, NoFileSize, 1, "", "",
                                             Writes(kJudgeMessage, "")},
                                         Row{"testlib", Program::Testlib, NoFileSize, 1, "", ""},
                                         Row{"cms", Program::Cms, NoFileSize, 1, "", ""},
                                         Row{"ejudge", Program::Ejudge, NoFileSize, 5, "", ""}));

// CMS's score that cannot be written whole: the evaluation error, the message still told.
INSTANTIATE_TEST_SUITE_P(
    ScoreNotWritten, Surroundings,
    testing::Values(Row{"full_device", Program::Cms, FullOutput, 1, "", kCmsWrong},
                    Row{"full_device_accepted", Program::Cms, FullOutputAccepted, 1, "",
                        kCmsAccepted},
                    Row{"closed_pipe", Program::Cms, OutputPipeClosed, 1, "", kCmsWrong}));

const std::string kOkEmpty =
    "ok: expected 0, found no number (the file is empty), read as 0, difference 0\n";

// A package's output through a pipe in non-blocking mode, empty at first: read as a blocking one.
INSTANTIATE_TEST_SUITE_P(NonBlockingInput, Surroundings,
                         testing::Values(Row{"empty", Program::Package, NonBlockingEmpty, 42, "",
                                             "", Writes(kJudgeMessage, kOkEmpty)},
                                         Row{"pieces", Program::Package, NonBlockingPieces, 43, "",
                                             "", Writes(kJudgeMessage, kWrong + "\n")}));

// A non-blocking standard input whose writer waits half a second before the first byte: the
// checker waits for it asleep, its CPU time far below the time it waited.
TEST(NonBlockingInput, WaitsAsleepForLateInput) {
  Scene s;
  s.c.Output("0\n").Answer("0\n");
  Call(Program::Package, s);
  // The feeder pauses 10 ms before each piece, written or empty.
  std::vector<std::string> pieces(50, "");
  pieces.push_back("0\n");
  NonBlocking(s, pieces);
  rusage before{};
  getrusage(RUSAGE_CHILDREN, &before);
  const auto start = std::chrono::steady_clock::now();
  const RunResult run = RunProgram(s.options);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage after{};
  getrusage(RUSAGE_CHILDREN, &after);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  const double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                     seconds(before.ru_stime);
  EXPECT_EQ(run.exitStatus, 42);
  EXPECT_GE(wall, 0.4);
  EXPECT_LT(cpu, wall / 5) << "CPU " << cpu << " s in " << wall << " s";
}

const std::string kUsage =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\nchecker <input file> "
    "<output file> <answer file> [<result file>]";

// `checker in out ans 2>/dev/null &` on a terminal with `stty tostop`: the report, the bell of a
// failure included, reaches the terminal instead of stopping the checker.
INSTANTIATE_TEST_SUITE_P(
    BackgroundJob, Surroundings,
    testing::Values(Row{"wrong_answer", Program::Checker, InBackground, 1, "", "", kNothing, false,
                        ConsoleReport(WrongAnswer("неверный ответ"))},
                    Row{"usage_failure", Program::Checker, InBackgroundUsage, 5, "", "", kNothing,
                        false, ConsoleReport(Failure(kUsage))}));

}  // namespace
