// checker-ejudge as ejudge runs a problem's checker: its rows for the shared tables, and a
// directory where the correct answer belongs, the usage line's program name, and the scoring
// checker's score.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/conventions/judge.h"

namespace {

// The files in the order ejudge passes them with use_corr.
void Call(const Case& c, RunOptions* options) {
  options->argv.insert(options->argv.end(), {c.input, c.output, c.answer});
}

const Judge kEjudge{
    .name = "checker-ejudge",
    .path = EJUDGE_PATH,
    .driver = EJUDGE_DRIVER_PATH,
    .heard =
        {
            {0, {0, "", "ok: <why>\n", ""}, "\n"},
            {1, {5, "", "wrong answer: <why>\n", ""}, "\n"},
            {2, {4, "", "presentation error: <why>\n", ""}, "\n"},
            {5, {6, "", "check failed: <why>\n", ""}, "\n"},
            {6, {5, "", "partial score 0: <why>\n", ""}, "\n"},
            {7, {5, "", "partial score 1: <why>\n", ""}, "\n"},
            {16, {5, "", "partial score 10: <why>\n", ""}, "\n"},
        },
    .call = Call,
    .accepted = {{"in", "out", "ans"},
                 {"in", "out", "ans", "info"},
                 {"in", "out", "ans", "tgzdir", "workdir"},
                 {"in", "out", "ans", "info", "tgzdir", "workdir"}},
    .refused = {{"in", "out"}, {"in", "out", "ans", "info", "tgzdir", "workdir", "extra"}},
    .parameters =
        " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] (the problem needs "
        "use_corr = 1)",
};
const bool kAdded = AddJudge(&kEjudge);

// ejudge with use_tgz but without use_corr passes the test's directory where the correct answer
// belongs: a failure of the check that names use_corr, never a verdict against an empty answer.
TEST(EjudgeAnswer, ADirectoryInItsPlaceIsAFailure) {
  Case c;
  c.Output("0").Answer("0");
  const std::string tgz = c.directory.File("тесты");  // named as written, in UTF-8
  mkdir(tgz.c_str(), 0755);
  const std::string workdir = c.directory.File("workdir");
  const std::string why =
      "the problem needs use_corr = 1: the correct answer is the directory '" + tgz + "'\n";
  // checker-ejudge, and checker-testlib started by ejudge, with ejudge's arguments after it.
  struct Row {
    std::string program;
    std::vector<std::string> argv;
    std::string environment;
    int exitStatus;
    std::string outcome;
  };
  for (const Row& row :
       {Row{EJUDGE_PATH, {"checker-ejudge", c.input, c.output, tgz}, "", 6, "check failed: "},
        Row{EJUDGE_PATH,
            {"checker-ejudge", c.input, c.output, tgz, workdir},
            "",
            6,
            "check failed: "},
        Row{TESTLIB_PATH, {"checker-testlib", c.input, c.output, tgz}, "EJUDGE=1", 3, "FAIL "},
        Row{TESTLIB_PATH,
            {"checker-testlib", c.input, c.output, tgz, "info", tgz, workdir},
            "EJUDGE=1",
            3,
            "FAIL "}}) {
    SCOPED_TRACE(testing::PrintToString(row.argv));
    RunOptions options;
    options.program = row.program;
    options.argv = row.argv;
    options.environment = c.environment;
    if (!row.environment.empty()) options.environment.push_back(row.environment);
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, row.outcome + why);
  }
}

// The usage line names the program as it was started, its directory kept: up to 255 bytes
// whole, a longer name by its first 255 and "...".
TEST(Usage, NamesTheProgramWithItsDirectory) {
  const std::string long255 = "/judge/" + std::string(248, 'p');
  const std::pair<std::string, std::string> rows[] = {
      {"/judge/bin/checker-ejudge", "/judge/bin/checker-ejudge"},
      {"/judge/" + std::string(54, 'p'), "/judge/" + std::string(54, 'p')},  // 61 bytes
      {long255, long255},
      {long255 + "q", long255 + "..."},
      {long255 + std::string(100, 'q'), long255 + "..."}};
  for (const auto& [program, shown] : rows) {
    SCOPED_TRACE(program.size());
    RunOptions options;
    options.program = EJUDGE_PATH;
    options.argv = {program};
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 6);
    EXPECT_EQ(run.standardError, "check failed: usage: " + shown +
                                     " <input> <output> <correct> [<info>] [<tgzdir> <workdir>] "
                                     "(the problem needs use_corr = 1)\n");
  }
}

// ejudge's scoring checker: the score on standard output, the maximum ejudge gives for an accepted
// answer, 0 for a rejection, nothing for a failure of the check. The maximum is printed exactly
// when it is one ejudge writes ("%d" of 0 to 2147483647); for anything else, or none, an accepted
// answer prints nothing and ejudge scores it with the maximum itself. EJUDGE_SCORING_CHECKER
// empty is no scoring checker.
struct ScoreRow {
  std::vector<std::string> environment;
  std::string output;
  int exitStatus;
  std::string score;
};

void PrintTo(const ScoreRow& row, std::ostream* os) {
  *os << testing::PrintToString(row.environment) << ", output " << Shown(row.output);
}

class EjudgeScore : public testing::TestWithParam<ScoreRow> {};

TEST_P(EjudgeScore, OnStandardOutput) {
  Case c;
  c.Output(GetParam().output).Answer("12.5");
  RunOptions options = JudgeCall(kEjudge, c, EJUDGE_PATH);
  for (const std::string& entry : GetParam().environment) options.environment.push_back(entry);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
  EXPECT_EQ(run.standardOutput, GetParam().score);
  EXPECT_NE(run.standardError, "");
}

const std::vector<std::string> kScoring = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=7"};

// An accepted answer under the maximum `maximum`.
ScoreRow Maximum(const std::string& maximum, const std::string& score) {
  return {{"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=" + maximum}, "12.5", 0, score};
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, EjudgeScore,
    testing::Values(ScoreRow{kScoring, "12.5", 0, "7\n"}, ScoreRow{kScoring, "12.6", 5, "0\n"},
                    ScoreRow{kScoring, "12.5\nx", 4, "0\n"},
                    ScoreRow{kScoring, std::string(256, '1'), 4, "0\n"},
                    ScoreRow{{"EJUDGE_SCORING_CHECKER=1"}, "12.5", 0, ""},
                    ScoreRow{{"EJUDGE_MAX_SCORE=7"}, "12.5", 0, ""},
                    ScoreRow{{"EJUDGE_SCORING_CHECKER=", "EJUDGE_MAX_SCORE=7"}, "12.5", 0, ""},
                    ScoreRow{
                        {"EJUDGE_SCORING_CHECKER=yes", "EJUDGE_MAX_SCORE=7"}, "12.5", 0, "7\n"}));

// The maximum as ejudge writes it, every one printed; anything else not.
INSTANTIATE_TEST_SUITE_P(
    Maximums, EjudgeScore,
    testing::Values(Maximum("0", "0\n"), Maximum("100", "100\n"),
                    Maximum("999999999", "999999999\n"), Maximum("1000000000", "1000000000\n"),
                    Maximum("2000000000", "2000000000\n"), Maximum("2147483647", "2147483647\n"),
                    Maximum("2147483648", ""), Maximum("9999999999", ""),
                    Maximum("10000000000", ""), Maximum("", ""), Maximum("7x", ""),
                    Maximum("+7", ""), Maximum("-7", ""), Maximum(" 7", ""), Maximum("7 ", ""),
                    Maximum("07", ""), Maximum("00", "")));

TEST(EjudgeScore, NoneForAFailureOfTheCheck) {
  Case c;
  c.Output("12.5").Answer(std::string(256, '1'));
  RunOptions options = JudgeCall(kEjudge, c, EJUDGE_PATH);
  for (const std::string& entry : kScoring) options.environment.push_back(entry);
  const RunResult run = RunProgram(options);
  EXPECT_EQ(run.exitStatus, 6);
  EXPECT_EQ(run.standardOutput, "");
}

}  // namespace
