// No report file replaces a judged file, whatever verdict ends the run first: each convention that
// writes a file (the result file, testlib's report plain and in XML, PC^2's result, the package's
// feedback files) is given one that names the input, the output or the answer, while the output
// is missing, the input is missing or the output is a directory, so that the run ends before the
// later files are opened. Every judged file that existed must hold its bytes afterwards, and no
// file of a missing judged file's name may appear.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "tests/judging.h"

namespace {

enum class Writer : std::uint8_t { Native, Testlib, TestlibXml, Pc2 };
enum class Situation : std::uint8_t { MissingOutput, MissingInput, OutputDirectory };
enum class Target : std::uint8_t { Input, Output, Answer };

struct Row {
  Writer writer;
  Situation situation;
  Target target;
};

void PrintTo(const Row& row, std::ostream* os) {
  static const char* const kWriters[] = {"checker", "checker-testlib", "checker-testlib -appes",
                                         "checker-pc2"};
  static const char* const kSituations[] = {"missing output", "missing input", "output a folder"};
  static const char* const kTargets[] = {"input", "output", "answer"};
  *os << kWriters[static_cast<int>(row.writer)] << ", "
      << kSituations[static_cast<int>(row.situation)] << ", report named as the "
      << kTargets[static_cast<int>(row.target)];
}

// The exit status of each writer's failure of the check.
int FailureStatus(Writer writer) {
  switch (writer) {
    case Writer::Native:
      return 5;
    case Writer::Testlib:
    case Writer::TestlibXml:
      return 3;
    case Writer::Pc2:
      break;
  }
  return 1;
}

// The files of the case's folder and their bytes (a folder as "<folder>").
std::map<std::string, std::string> Contents(const TemporaryDirectory& directory) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    const std::string name = entry.path().filename().string();
    contents[name] = entry.is_directory() ? "<folder>" : ReadFileBytes(entry.path().string());
  }
  return contents;
}

class ReportOverJudgedFile : public testing::TestWithParam<Row> {};

TEST_P(ReportOverJudgedFile, IsRefused) {
  const Row& row = GetParam();
  Case c;
  c.Input("3 2\n").Output("12.5\n").Answer("12.5\n");
  switch (row.situation) {
    case Situation::MissingOutput:
      std::filesystem::remove(c.output);
      break;
    case Situation::MissingInput:
      std::filesystem::remove(c.input);
      break;
    case Situation::OutputDirectory:
      std::filesystem::remove(c.output);
      std::filesystem::create_directory(c.output);
      break;
  }
  const std::string* const targets[] = {&c.input, &c.output, &c.answer};
  const std::string& report = *targets[static_cast<int>(row.target)];
  const auto before = Contents(c.directory);

  RunOptions options;
  options.terminal = false;
  switch (row.writer) {
    case Writer::Native:
      options.program = CHECKER_PATH;
      options.argv = {CHECKER_PATH, c.input, c.output, c.answer, report};
      break;
    case Writer::Testlib:
      options.program = TESTLIB_PATH;
      options.argv = {TESTLIB_PATH, c.input, c.output, c.answer, report};
      break;
    case Writer::TestlibXml:
      options.program = TESTLIB_PATH;
      options.argv = {TESTLIB_PATH, c.input, c.output, c.answer, report, "-appes"};
      break;
    case Writer::Pc2:
      options.program = PC2_PATH;
      options.argv = {PC2_PATH, c.input, c.output, c.answer, report, "-pc2"};
      break;
  }
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, FailureStatus(row.writer)) << run.standardError;
  EXPECT_EQ(Contents(c.directory), before);
}

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (Writer writer : {Writer::Native, Writer::Testlib, Writer::TestlibXml, Writer::Pc2}) {
    for (Situation situation :
         {Situation::MissingOutput, Situation::MissingInput, Situation::OutputDirectory}) {
      for (Target target : {Target::Input, Target::Output, Target::Answer}) {
        rows.push_back({writer, situation, target});  // cppcheck-suppress useStlAlgorithm
      }
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, ReportOverJudgedFile, testing::ValuesIn(AllRows()));

// The package's feedback files, planted as links to the answer, with the input missing or
// standard input a folder: refused as links, the answer as it was.
enum class PackageSituation : std::uint8_t { MissingInput, InputFromFolder };

struct PackageRow {
  PackageSituation situation;
  const char* feedbackFile;
  bool pc2;
};

void PrintTo(const PackageRow& row, std::ostream* os) {
  *os << (row.situation == PackageSituation::MissingInput ? "missing input" : "stdin a folder")
      << ", " << row.feedbackFile << (row.pc2 ? " with --pc2" : "");
}

class FeedbackOverJudgedFile : public testing::TestWithParam<PackageRow> {};

TEST_P(FeedbackOverJudgedFile, IsRefused) {
  const PackageRow& row = GetParam();
  Case c;
  c.Input("3 2\n").Output("12.5\n").Answer("12.5\n");
  const std::string feedback = c.directory.File("feedback");
  std::filesystem::create_directory(feedback);
  ASSERT_EQ(symlink(c.answer.c_str(), (feedback + "/" + row.feedbackFile).c_str()), 0);
  RunOptions options;
  options.terminal = false;
  options.program = PACKAGE_PATH;
  options.argv = {PACKAGE_PATH, c.input, c.answer, feedback};
  if (row.pc2) options.argv.push_back("--pc2");
  if (row.situation == PackageSituation::MissingInput) {
    std::filesystem::remove(c.input);
    options.inputFile = c.output;
  } else {
    options.inputFile = c.directory.Path();
  }
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 1) << run.standardError;
  EXPECT_EQ(ReadFileBytes(c.answer), "12.5\n");
}

INSTANTIATE_TEST_SUITE_P(
    PlantedLinks, FeedbackOverJudgedFile,
    testing::Values(PackageRow{PackageSituation::MissingInput, "judgemessage.txt", false},
                    PackageRow{PackageSituation::InputFromFolder, "judgemessage.txt", false},
                    PackageRow{PackageSituation::MissingInput, "judgement.txt", true},
                    PackageRow{PackageSituation::InputFromFolder, "judgementdetails.txt", true}));

}  // namespace
