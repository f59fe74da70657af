// The checker in an empty root, as a judge's chroot holds it: nothing but the executable and the
// judged files, so no /dev, no locale files, no shared library, no code page module. On a
// pseudo-terminal and with a result file it must give the bytes of a run on the whole system; with
// its standard streams closed, the verdicts it gives with /dev/null there.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/judging.h"

namespace {

struct RootRow {
  const char* name;
  std::string output;  // UTF-8
  std::string answer;  // UTF-8
  int status;          // on the console
};

void PrintTo(const RootRow& row, std::ostream* os) {
  *os << row.name;
}

// Whether this process may chroot(2): root, and a system that lets it.
bool CanChangeRoot(const std::string& directory) {
  if (geteuid() != 0) return false;
  const pid_t child = fork();
  if (child == 0) _exit(chroot(directory.c_str()) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

struct RootRun {
  RunResult run;
  std::string resultFile;
};

// The checker copied into `root` run on the judged files there, with standard error on the
// terminal as a judge's sandbox leaves it; inside the root itself when `changeRoot`.
RootRun RunIn(const TemporaryDirectory& root, bool changeRoot, const std::string& locale,
              bool withResultFile) {
  RunOptions options;
  options.program = changeRoot ? "/checker" : root.File("checker");
  options.argv = {"checker", "input.txt", "output.txt", "answer.txt"};
  if (withResultFile) options.argv.emplace_back("result.txt");
  options.environment = {locale, "TERM=xterm"};
  options.errorOnTerminal = true;
  (changeRoot ? options.root : options.directory) = root.Path();
  RootRun result{RunProgram(options), ""};
  const std::string resultFile = root.File("result.txt");
  if (FileExists(resultFile)) {
    result.resultFile = ReadFileBytes(resultFile);
    std::filesystem::remove(resultFile);
  } else {
    result.resultFile = "<no result file>";
  }
  return result;
}

class EmptyRoot : public testing::TestWithParam<RootRow> {};

TEST_P(EmptyRoot, GivesTheBytesOfARunOnTheWholeSystem) {
  if (!PRODUCT_STATIC || PRODUCT_EMULATED) {
    GTEST_SKIP() << "needs the static checker running natively";
  }
  TemporaryDirectory root;
  if (!CanChangeRoot(root.Path())) {
    GTEST_SKIP() << "needs root to chroot(2) into a directory (CI runs as root)";
  }
  const RootRow& row = GetParam();
  std::filesystem::copy_file(CHECKER_PATH, root.File("checker"));
  root.Write("input.txt", "");
  root.Write("output.txt", ToCodePage866(row.output));
  root.Write("answer.txt", ToCodePage866(row.answer));
  if (row.output.empty()) std::filesystem::remove(root.File("output.txt"));
  for (const char* locale : {"LC_ALL=C.UTF-8", "LC_ALL=ru_RU.KOI8-R"}) {
    for (bool withResultFile : {false, true}) {
      SCOPED_TRACE(std::string(locale) + (withResultFile ? ", with a result file" : ""));
      const RootRun whole = RunIn(root, false, locale, withResultFile);
      const RootRun empty = RunIn(root, true, locale, withResultFile);
      EXPECT_EQ(whole.run.exitStatus, withResultFile && row.status != 5 ? 0 : row.status);
      EXPECT_NE(whole.run.terminal + whole.resultFile, "<no result file>");  // a verdict came
      EXPECT_EQ(empty.run.terminal, whole.run.terminal);
      EXPECT_EQ(empty.resultFile, whole.resultFile);
      EXPECT_EQ(empty.run.exitStatus, whole.run.exitStatus);
      EXPECT_EQ(empty.run.standardOutput + whole.run.standardOutput, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, EmptyRoot,
                         testing::Values(RootRow{"accepted", "12.5\n", "12.5004\n", 0},
                                         RootRow{"wrong answer", "1.001\n", "1\n", 1},
                                         RootRow{"phrase", "Ответ: добраться невозможно\n",
                                                 "добраться невозможно\n", 0},
                                         RootRow{"extra output", "12.5\n7\n", "12.5\n", 2},
                                         RootRow{"missing output", "", "12.5\n", 2},
                                         RootRow{"failure", "12.5\n", std::string(300, '1'), 5}));

// Standard streams closed at start where there is no /dev/null to hold their numbers with: a
// pipe's end holds them, so the input file is still not read as a package's output, nor CMS's
// score taken as written.
TEST(EmptyRootClosedStreams, AreHeldWithoutDevNull) {
  if (!PRODUCT_STATIC || PRODUCT_EMULATED) {
    GTEST_SKIP() << "needs the static checker running natively";
  }
  TemporaryDirectory root;
  if (!CanChangeRoot(root.Path())) {
    GTEST_SKIP() << "needs root to chroot(2) into a directory (CI runs as root)";
  }
  std::filesystem::copy_file(PACKAGE_PATH, root.File("checker-package"));
  std::filesystem::copy_file(CMS_PATH, root.File("checker-cms"));
  root.Write("input.txt", "3 2\n");  // read as the output, it would be accepted
  root.Write("answer.txt", "0\n");
  root.Write("output.txt", "0\n");
  std::filesystem::create_directory(root.File("feedback"));
  RunOptions options;
  options.root = root.Path();
  options.terminal = false;
  options.timeLimit = 10;
  options.inputClosed = true;
  options.standardOutput = Sink::Closed;
  options.standardError = Sink::Closed;
  options.program = "/checker-package";
  options.argv = {"checker-package", "input.txt", "answer.txt", "feedback"};
  EXPECT_EQ(RunProgram(options).exitStatus, 1);
  EXPECT_EQ(ReadFileBytes(root.File("feedback/judgemessage.txt")),
            "check failed: cannot open the output '<standard input>': Bad file descriptor\n");
  options.program = "/checker-cms";
  options.argv = {"checker-cms", "input.txt", "answer.txt", "output.txt"};
  EXPECT_EQ(RunProgram(options).exitStatus, 1);
}

}  // namespace
