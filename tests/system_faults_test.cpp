// What the system refuses a run, through the real binary started without a terminal as a judging
// daemon starts it: judged files that exist but will not open, a report that cannot be written,
// and result files that are a judged file or a FIFO no one reads. Every run is checked whole: the
// report on standard error, the exit status, the result file's bytes and the judged files' bytes
// afterwards. No verdict may be lost, and none faked.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <thread>

#include "tests/judging.h"

namespace {

// The output 0 against the answer 123.5 is a wrong answer; against an empty answer (a missing
// one) it is accepted.
const Verdict kJudged = WrongAnswer("неверный ответ");
const std::string kEarlier = "earlier verdict";

void JudgedFiles(Case& c) {
  c.Input("3 2\n").Output("0\n").Answer("123.5\n");
}

Verdict OpenError(const std::string& name) {
  return Failure("Ошибка открытия файла " + name);
}
Verdict ResultRefused(const std::string& name) {
  return Failure("Невозможно создать файл с результатом проверки " + name);
}

// The bytes of the files the case made, to show afterwards that nothing wrote to them.
std::map<std::string, std::string> CaseFiles(const Case& c) {
  std::map<std::string, std::string> bytes;
  for (const char* name : {"input.txt", "output.txt", "answer.txt"}) {
    const std::string path = c.directory.File(name);
    if (std::filesystem::is_regular_file(path)) bytes[name] = ReadFileBytes(path);
  }
  return bytes;
}

// Runs the checker on the case without a terminal, with three arguments and then with the result
// file, which holds kEarlier before: a failure leaves it so, any other verdict replaces it.
void ExpectDaemonVerdict(const Case& c, RunOptions options, const Verdict& verdict) {
  const auto judged = CaseFiles(c);
  const bool failure = verdict.number == 5;
  options.terminal = false;
  options.environment = c.environment;
  options.argv = {options.program, c.input, c.output, c.answer};
  {
    SCOPED_TRACE("without a result file");
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.standardError, PlainReport(verdict));
    EXPECT_EQ(run.exitStatus, verdict.number & 0xFF);
    EXPECT_EQ(run.standardOutput, "");
  }
  SCOPED_TRACE("with a result file");
  c.directory.Write("result.txt", kEarlier);
  options.argv.push_back(c.result);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.standardError, failure ? PlainReport(verdict) : "");
  EXPECT_EQ(run.exitStatus, failure ? 5 : 0);
  EXPECT_EQ(ReadFileBytes(c.result), failure ? kEarlier : ResultFileBytes(verdict));
  EXPECT_EQ(CaseFiles(c), judged);
}

// Whether the checker starts with descriptors up to `limit` only: a fully static one does,
// while a dynamic one (under the sanitizers, or under the emulator) must open its libraries.
bool StartsWith(rlim_t limit) {
  RunOptions options;
  options.program = CHECKER_PATH;
  options.argv = {CHECKER_PATH};
  options.terminal = false;
  options.descriptorLimit = limit;
  return RunProgram(options).exitStatus == 5;  // the usage failure
}

enum class File : std::uint8_t { Input, Output, Answer };

// The first four make a missing file: a presentation error for the output, an empty file for the
// input and the answer. The others are files that exist but will not open: a failure naming the
// file, whoever's it is.
enum class Fault : std::uint8_t {
  Absent,
  AbsentDirectory,  // a directory on the path that does not exist
  FileAsDirectory,  // a file where the path needs a directory
  Directory,
  Unreadable,       // mode 000, read by uid 65534
  LockedDirectory,  // in a directory uid 65534 may not search
  NameTooLong,      // a name of 256 bytes
  LinkLoop,
  NoDescriptors,  // RLIMIT_NOFILE reached at this file
};

struct OpenRow {
  File file;
  Fault fault;
};

void PrintTo(const OpenRow& row, std::ostream* os) {
  static const char* const kFiles[] = {"input", "output", "answer"};
  static const char* const kFaults[] = {
      "absent",           "absent directory", "file as directory", "directory",      "unreadable",
      "locked directory", "name too long",    "loop of links",     "no descriptors",
  };
  *os << kFiles[static_cast<int>(row.file)] << ", " << kFaults[static_cast<int>(row.fault)];
}

class OpenFault : public testing::TestWithParam<OpenRow> {};

TEST_P(OpenFault, OnlyWhatDoesNotExistIsMissing) {
  const OpenRow& row = GetParam();
  Case c;
  JudgedFiles(c);
  std::string* const names[] = {&c.input, &c.output, &c.answer};
  std::string& name = *names[static_cast<int>(row.file)];
  RunOptions options;
  options.program = CHECKER_PATH;
  const std::string locked = c.directory.File("locked");
  switch (row.fault) {
    case Fault::Absent:
      name = c.directory.File("absent.txt");
      break;
    case Fault::AbsentDirectory:
      name = c.directory.File("absent/file.txt");
      break;
    case Fault::FileAsDirectory:
      name += "/file.txt";
      break;
    case Fault::Directory:
      name = c.directory.Path();
      break;
    case Fault::Unreadable:
      ASSERT_EQ(chmod(name.c_str(), 0), 0);
      options.unprivileged = true;
      break;
    case Fault::LockedDirectory:
      ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
      name = c.directory.Write("locked/file.txt", ReadFileBytes(name));
      ASSERT_EQ(chmod(locked.c_str(), 0), 0);
      options.unprivileged = true;
      break;
    case Fault::NameTooLong:
      name = c.directory.File(std::string(256, 'n'));
      break;
    case Fault::LinkLoop:
      name = c.directory.File("loop");
      ASSERT_EQ(symlink("loop", name.c_str()), 0);
      break;
    case Fault::NoDescriptors:  // descriptors 0 to 2 are taken, then the files in turn
      options.descriptorLimit = 3 + static_cast<rlim_t>(row.file);
      if (!StartsWith(options.descriptorLimit)) {
        GTEST_SKIP() << "a dynamically linked program needs a descriptor to start";
      }
      break;
  }
  if (options.unprivileged) {  // a copy any user may run
    options.program = c.directory.File("checker");
    std::filesystem::copy_file(CHECKER_PATH, options.program);
  }
  Verdict expected = OpenError(name);
  if (row.fault <= Fault::Directory) {
    const Verdict missing[] = {kJudged, PresentationError("Отсутствует файл " + name), Accepted()};
    expected = missing[static_cast<int>(row.file)];
  }
  ExpectDaemonVerdict(c, options, expected);
  chmod(locked.c_str(), 0755);  // for the directory's removal by any user
}

INSTANTIATE_TEST_SUITE_P(
    MissingFiles, OpenFault,
    testing::Values(OpenRow{File::Output, Fault::Absent}, OpenRow{File::Output, Fault::Directory},
                    OpenRow{File::Output, Fault::AbsentDirectory},
                    OpenRow{File::Output, Fault::FileAsDirectory},
                    OpenRow{File::Answer, Fault::Absent}, OpenRow{File::Answer, Fault::Directory},
                    OpenRow{File::Answer, Fault::FileAsDirectory},
                    OpenRow{File::Input, Fault::Absent}, OpenRow{File::Input, Fault::Directory}));

INSTANTIATE_TEST_SUITE_P(
    FilesThatWillNotOpen, OpenFault,
    testing::Values(
        OpenRow{File::Input, Fault::Unreadable}, OpenRow{File::Output, Fault::Unreadable},
        OpenRow{File::Answer, Fault::Unreadable}, OpenRow{File::Output, Fault::LockedDirectory},
        OpenRow{File::Answer, Fault::LockedDirectory}, OpenRow{File::Input, Fault::NameTooLong},
        OpenRow{File::Output, Fault::NameTooLong}, OpenRow{File::Answer, Fault::NameTooLong},
        OpenRow{File::Output, Fault::LinkLoop}, OpenRow{File::Answer, Fault::LinkLoop},
        OpenRow{File::Input, Fault::NoDescriptors}, OpenRow{File::Output, Fault::NoDescriptors},
        OpenRow{File::Answer, Fault::NoDescriptors}));

// Standard error where every write fails: the report is lost, never the exit status, and the
// process is not killed (SIGPIPE for the closed pipe).
class FailingReport : public testing::TestWithParam<Sink> {};

TEST_P(FailingReport, KeepsTheExitStatusAndTheResultFile) {
  Case c;
  JudgedFiles(c);
  const struct {
    const char* output;  // null: no output file
    std::string answer;
    Verdict expected;
  } rows[] = {
      {"12.5\n", "12.5004\n", Accepted()},
      {"0\n", "123.5\n", kJudged},
      {nullptr, "1\n", PresentationError("Отсутствует файл " + c.output)},
      {"1\n", std::string(256, '1'),
       Failure("Слишком длинная строка во входном файле (" + c.answer + ")")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.description);
    std::filesystem::remove(c.output);
    std::filesystem::remove(c.result);
    if (row.output != nullptr) c.Output(row.output);
    c.Answer(row.answer);
    const bool failure = row.expected.number == 5;
    RunOptions options;
    options.program = CHECKER_PATH;
    options.terminal = false;
    options.standardError = GetParam();
    options.argv = {CHECKER_PATH, c.input, c.output, c.answer};
    RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, row.expected.number);
    EXPECT_EQ(run.signal, 0);

    options.argv.push_back(c.result);
    run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, failure ? 5 : 0);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(FileExists(c.result) ? ReadFileBytes(c.result) : "<none>",
              failure ? "<none>" : ResultFileBytes(row.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(StandardError, FailingReport,
                         testing::Values(Sink::ClosedPipe, Sink::FullDevice, Sink::Closed));

// A result file that is one of the judged files, however it is named: refused before anything is
// written, the judged file as it was.
enum class Naming : std::uint8_t { Same, Symlink, HardLink, OtherPath };

struct ResultRow {
  File file;
  Naming naming;
};

void PrintTo(const ResultRow& row, std::ostream* os) {
  static const char* const kFiles[] = {"input", "output", "answer"};
  static const char* const kNamings[] = {"its name", "a symlink", "a hard link", "another path"};
  *os << kFiles[static_cast<int>(row.file)] << " by " << kNamings[static_cast<int>(row.naming)];
}

class ResultOverJudgedFile : public testing::TestWithParam<ResultRow> {};

TEST_P(ResultOverJudgedFile, IsRefused) {
  const ResultRow& row = GetParam();
  Case c;
  JudgedFiles(c);
  static const char* const kNames[] = {"input.txt", "output.txt", "answer.txt"};
  const std::string judged = c.directory.File(kNames[static_cast<int>(row.file)]);
  switch (row.naming) {
    case Naming::Same:
      c.result = judged;
      break;
    case Naming::Symlink:
      c.result = c.directory.File("result.txt");
      ASSERT_EQ(symlink(judged.c_str(), c.result.c_str()), 0);
      break;
    case Naming::HardLink:
      c.result = c.directory.File("result.txt");
      ASSERT_EQ(link(judged.c_str(), c.result.c_str()), 0);
      break;
    case Naming::OtherPath:
      c.result = c.directory.Path() + "/./" + kNames[static_cast<int>(row.file)];
      break;
  }
  const auto before = CaseFiles(c);
  RunOptions options;
  options.program = CHECKER_PATH;
  options.terminal = false;
  options.argv = {CHECKER_PATH, c.input, c.output, c.answer, c.result};
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.standardError, PlainReport(ResultRefused(c.result)));
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(CaseFiles(c), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResultOverJudgedFile,
    testing::Values(ResultRow{File::Answer, Naming::Same}, ResultRow{File::Answer, Naming::Symlink},
                    ResultRow{File::Answer, Naming::HardLink}, ResultRow{File::Input, Naming::Same},
                    ResultRow{File::Input, Naming::HardLink}, ResultRow{File::Output, Naming::Same},
                    ResultRow{File::Output, Naming::Symlink},
                    ResultRow{File::Output, Naming::OtherPath}));

// A FIFO as the result file: without a reader refused at once (a hang would end in SIGALRM),
// with one written as a file is.
TEST(ResultFifo, IsWrittenOnlyWhenSomeoneReads) {
  Case c;
  JudgedFiles(c);
  ASSERT_EQ(mkfifo(c.result.c_str(), 0600), 0);
  RunOptions options;
  options.program = CHECKER_PATH;
  options.terminal = false;
  options.timeLimit = 10;
  options.argv = {CHECKER_PATH, c.input, c.output, c.answer, c.result};
  RunResult run = RunProgram(options);
  EXPECT_EQ(run.standardError, PlainReport(ResultRefused(c.result)));
  EXPECT_EQ(run.exitStatus, 5);

  const int reader = open(c.result.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_GE(reader, 0);
  run = RunProgram(options);
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitStatus, 0);
  char bytes[256];
  const ssize_t count = read(reader, bytes, sizeof bytes);
  close(reader);
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
            ResultFileBytes(kJudged));
}

// A FIFO whose reader is there but whose pipe is full: the checker waits for room, as a writer of
// any FIFO does, and the three lines follow what filled it.
TEST(ResultFifo, WithAFullPipeWaitsForTheReader) {
  Case c;
  JudgedFiles(c);
  ASSERT_EQ(mkfifo(c.result.c_str(), 0600), 0);
  const int reader = open(c.result.c_str(), O_RDONLY | O_NONBLOCK);
  const int filler = open(c.result.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_GE(filler, 0);
  const std::string block(4096, 'f');
  std::size_t filled = 0;
  for (ssize_t n = 0; (n = write(filler, block.data(), block.size())) > 0;) {
    filled += static_cast<std::size_t>(n);
  }
  close(filler);
  // Drains what filled the pipe once the checker has had the time to reach its write.
  std::thread drain([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    char bytes[4096];
    for (std::size_t left = filled; left > 0;) {
      pollfd data{reader, POLLIN, 0};
      poll(&data, 1, 1000);
      const ssize_t n = read(reader, bytes, std::min(left, sizeof bytes));
      if (n > 0) left -= static_cast<std::size_t>(n);
      if (n == 0) break;
    }
  });
  RunOptions options;
  options.program = CHECKER_PATH;
  options.terminal = false;
  options.timeLimit = 10;
  options.argv = {CHECKER_PATH, c.input, c.output, c.answer, c.result};
  const RunResult run = RunProgram(options);
  drain.join();
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitStatus, 0);
  char bytes[256];
  const ssize_t count = read(reader, bytes, sizeof bytes);
  close(reader);
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
            ResultFileBytes(kJudged));
}

// A close of the result file that fails (a delayed write error, a quota): the verdict is the
// failure to write it, and no verdict is left in the file, whether it was there before or not.
TEST(ResultFile, ThatFailsToCloseIsAFailureAndLeftEmpty) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier result file" : "a new result file");
    Case c;
    JudgedFiles(c);
    if (earlier) c.directory.Write("result.txt", kEarlier);
    c.Environment("CLOSE_FAILS=1");
    std::string resultFile;
    const RunResult run = c.WithResultFile(&resultFile, FAILING_FILE_PATH);
    ExpectConsoleVerdict(run, ResultRefused(c.result));
    EXPECT_EQ(resultFile, "");
    EXPECT_EQ(CaseFiles(c),
              (std::map<std::string, std::string>{
                  {"input.txt", "3 2\n"}, {"output.txt", "0\n"}, {"answer.txt", "123.5\n"}}));
  }
}

// Mounts a small tmpfs on `directory`, in a mount namespace of this process's own where it may
// make one, so nothing is left mounted if the test dies; false where mounting is not allowed.
bool MountScratch(const std::string& directory, bool* privateNamespace) {
  if (!*privateNamespace && unshare(CLONE_NEWNS) == 0) {
    *privateNamespace = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }
  return mkdir(directory.c_str(), 0755) == 0 &&
         mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
}

// Identity is the device and the inode together: a result file on another file system whose
// inode number is that of a judged file is written as any other. The first file made on a fresh
// tmpfs gets the same inode number on each.
TEST(ResultFile, OnAnotherDeviceWithAJudgedFilesInodeIsWritten) {
  Case c;
  JudgedFiles(c);
  const std::string judged = c.directory.File("judged");
  const std::string results = c.directory.File("results");
  bool privateNamespace = false;
  if (!MountScratch(judged, &privateNamespace) || !MountScratch(results, &privateNamespace)) {
    umount2(judged.c_str(), MNT_DETACH);
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root, or a mount namespace)";
  }
  c.answer = judged + "/answer.txt";
  c.result = results + "/result.txt";
  std::filesystem::copy_file(c.directory.File("answer.txt"), c.answer);
  c.directory.Write("results/result.txt", kEarlier);
  struct stat answer {};
  struct stat result {};
  stat(c.answer.c_str(), &answer);
  stat(c.result.c_str(), &result);
  if (answer.st_ino == result.st_ino && answer.st_dev != result.st_dev) {
    RunOptions options;
    options.program = CHECKER_PATH;
    options.terminal = false;
    options.argv = {CHECKER_PATH, c.input, c.output, c.answer, c.result};
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(ReadFileBytes(c.result), ResultFileBytes(kJudged));
    EXPECT_EQ(ReadFileBytes(c.answer), "123.5\n");
  }
  umount2(results.c_str(), MNT_DETACH);
  umount2(judged.c_str(), MNT_DETACH);
  if (answer.st_ino != result.st_ino) GTEST_SKIP() << "the two tmpfs gave different inodes";
}

// The result file is opened after the judged files: with no descriptor left for it, the verdict
// is the failure to make it.
TEST(ResultFile, WithoutADescriptorLeftIsRefused) {
  Case c;
  JudgedFiles(c);
  RunOptions options;
  options.program = CHECKER_PATH;
  options.terminal = false;
  options.descriptorLimit = 6;
  options.argv = {CHECKER_PATH, c.input, c.output, c.answer, c.result};
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.standardError, PlainReport(ResultRefused(c.result)));
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_FALSE(FileExists(c.result));
}

}  // namespace
