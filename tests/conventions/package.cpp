// checker-package as a problem package's judges run it (problemtools, DOMjudge, Kattis,
// BAPCtools), and with --pc2 as PC^2's CLICS interface: their rows for the shared tables, and the
// feedback directory, the output on standard input from a file and a pipe, and the place of more
// output there.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/conventions/judge.h"
#include "tests/random_tails.h"

namespace {

// The files as a package's judge passes them, with flags the checker ignores after the feedback
// directory, and the output on standard input.
void Call(const Case& c, RunOptions* options) {
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  options->argv.insert(options->argv.end(),
                       {c.input, c.answer, FeedbackDirectory(c), "flagA", "flagB"});
  options->inputFile = c.output;
}

// PC^2's CLICS interface: the same with --pc2.
void ClicsCall(const Case& c, RunOptions* options) {
  Call(c, options);
  options->argv.emplace_back("--pc2");
}

// The judge message in the feedback directory, and no message to the team.
void ExpectFiles(const Case& c, const Heard& heard) {
  const std::string feedback = FeedbackDirectory(c) + "/";
  EXPECT_EQ(ReadFileBytes(feedback + "judgemessage.txt"), heard.feedback);
  EXPECT_FALSE(FileExists(feedback + "teammessage.txt"));
}

// And PC^2's judgement beside it.
void ExpectClicsFiles(const Case& c, const Heard& heard) {
  ExpectFiles(c, heard);
  const std::string feedback = FeedbackDirectory(c) + "/";
  EXPECT_EQ(ReadFileBytes(feedback + "judgement.txt"), heard.judgement);
  EXPECT_EQ(ReadFileBytes(feedback + "judgementdetails.txt"), heard.details);
}

// No feedback directory to write to: the message goes to standard error.
Heard UsageHeard(const Heard& rows, const std::string& /*why*/) {
  Heard heard = rows;
  heard.standardError = heard.feedback;
  return heard;
}

const Judge kPackage{
    .name = "checker-package",
    .path = PACKAGE_PATH,
    .driver = PACKAGE_DRIVER_PATH,
    .heard =
        {
            {0, {42, "", "", "ok: <why>\n"}, "\n"},
            {1, {43, "", "", "wrong answer: <why>\n"}, "\n"},
            {2, {43, "", "", "presentation error: <why>\n"}, "\n"},
            {5, {1, "", "", "check failed: <why>\n"}, "\n"},
            {6, {43, "", "", "partial score 0: <why>\n"}, "\n"},
            {7, {43, "", "", "partial score 1: <why>\n"}, "\n"},
            {16, {43, "", "", "partial score 10: <why>\n"}, "\n"},
        },
    .call = Call,
    .expectFiles = ExpectFiles,
    .outputOnStandardInput = true,
    .accepted = {{"in", "ans", "feedback"}, {"in", "ans", "feedback/", "-flag", "in"}},
    .refused = {{}, {"in"}, {"in", "ans"}},
    .parameters = " <input> <answer> <feedback dir> [flags...] < output",
    .usageHeard = UsageHeard,
};
const bool kPackageAdded = AddJudge(&kPackage);

const Judge kClics{
    .name = "checker-package",
    .path = PACKAGE_PATH,
    .driver = PACKAGE_DRIVER_PATH,
    .heard =
        {
            {0, {42, "", "", "ok: <why>\n", "accepted\n", "ok: <why>\n"}, "\n"},
            {1,
             {43, "", "", "wrong answer: <why>\n", "No - Wrong Answer\n", "wrong answer: <why>\n"},
             "\n"},
            {2,
             {43, "", "", "presentation error: <why>\n", "No - Output Format Error\n",
              "presentation error: <why>\n"},
             "\n"},
            {5,
             {43, "", "", "check failed: <why>\n", "No - Other - Contact Staff\n",
              "check failed: <why>\n"},
             "\n"},
            {6,
             {43, "", "", "partial score 0: <why>\n", "No - Wrong Answer\n",
              "partial score 0: <why>\n"},
             "\n"},
            {7,
             {43, "", "", "partial score 1: <why>\n", "No - Wrong Answer\n",
              "partial score 1: <why>\n"},
             "\n"},
            {16,
             {43, "", "", "partial score 10: <why>\n", "No - Wrong Answer\n",
              "partial score 10: <why>\n"},
             "\n"},
        },
    .call = ClicsCall,
    .expectFiles = ExpectClicsFiles,
    .outputOnStandardInput = true,
};
const bool kClicsAdded = AddJudge(&kClics);

INSTANTIATE_TEST_SUITE_P(EachJudge, UnwritableReport,
                         testing::Values(UnwritableRow{&kPackage, "judgemessage.txt", true, 1,
                                                       kLink, nullptr, kWrongTwo, "check failed: "},
                                         UnwritableRow{&kClics, "judgementdetails.txt", true, 1,
                                                       kLink, nullptr, kWrongTwo, "check failed: "},
                                         UnwritableRow{&kClics, "judgement.txt", true, 1, kLink,
                                                       nullptr, kWrongTwo, "check failed: "}));

// The feedback directory of a package, named with or without a closing '/': a missing one, or
// one the checker may not write to, is a judge error.
TEST(FeedbackDirectory, JudgeMessageWithOrWithoutClosingSlash) {
  Case c;
  c.Output("12.6").Answer("12.5");
  mkdir(FeedbackDirectory(c).c_str(), 0755);
  for (const std::string& directory : {FeedbackDirectory(c), FeedbackDirectory(c) + "/"}) {
    SCOPED_TRACE(directory);
    RunOptions options = JudgeCall(kPackage, c, PACKAGE_PATH);
    options.argv[3] = directory;
    std::remove((FeedbackDirectory(c) + "/judgemessage.txt").c_str());
    ExpectHeard(kPackage, c, RunProgram(options), WrongAnswer("неверный ответ"),
                "expected 12.5, found 12.6;\ndifference 0.100000000000000000347 is not below the "
                "tolerance 0.000999999999999999999958");
  }
}

TEST(FeedbackDirectory, MissingOrReadOnlyIsAJudgeError) {
  Case c;
  c.Output("12.5").Answer("12.5");
  const std::string readOnly = c.directory.File("read-only");
  mkdir(readOnly.c_str(), 0555);
  const std::string missing = c.directory.File("missing");
  // Named with a closing '/', the directory is joined to the file's name by that '/' alone; an
  // empty name names no directory, and no file is tried.
  const std::pair<std::string, std::string> rows[] = {
      {missing, "'" + missing + "/judgemessage.txt': No such file or directory"},
      {readOnly, "'" + readOnly + "/judgemessage.txt': Permission denied"},
      {missing + "/", "'" + missing + "/judgemessage.txt': No such file or directory"},
      {"", "'': the feedback directory's name is empty"},
      {std::string(9000, 'd'), "'" + std::string(255, 'd') + "'...: the path is too long"}};
  for (const auto& [directory, named] : rows) {
    SCOPED_TRACE(directory);
    RunOptions options = JudgeCall(kPackage, c, PACKAGE_PATH);
    options.argv[3] = directory;
    options.unprivileged = true;  // root would write there all the same
    const RunResult run = RunProgram(options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError,
              "ok: expected 12.5, found 12.5, difference 0\n"
              "check failed: cannot write the report file " +
                  named + "\n");
    EXPECT_FALSE(FileExists(directory + "/judgemessage.txt"));
  }
  EXPECT_FALSE(FileExists("judgemessage.txt"));
}

// A package's output on standard input, from a file and from a pipe fed in pieces: the line
// limit, the byte 26 and the blank tail behind an accepted answer across many reads.
struct InputRow {
  std::vector<std::string> pieces;
  std::string answer;
  Verdict expected;
  std::string why;
};

void PrintTo(const InputRow& row, std::ostream* os) {
  *os << "pieces";
  for (const std::string& piece : row.pieces) *os << " " << Shown(piece);
  *os << ", answer " << Shown(row.answer);
}

class StandardInput : public testing::TestWithParam<InputRow> {};

TEST_P(StandardInput, FromAFileAndFromAPipe) {
  const InputRow& row = GetParam();
  Case c;
  std::string output;
  for (const std::string& piece : row.pieces) output += piece;
  c.Output(output).Answer(row.answer);
  RunOptions options = JudgeCall(kPackage, c, PACKAGE_PATH);
  {
    SCOPED_TRACE("from a file");
    ExpectHeard(kPackage, c, RunProgram(options), row.expected, row.why);
  }
  SCOPED_TRACE("through a pipe");
  options.inputFile.clear();
  options.inputPieces = row.pieces;
  ExpectHeard(kPackage, c, RunProgram(options), row.expected, row.why);
}

const std::string kBlanks(100000, ' ');
const std::string kLines(100000, '\n');

INSTANTIATE_TEST_SUITE_P(
    Pieces, StandardInput,
    testing::Values(
        InputRow{{},
                 "0",
                 Accepted(),
                 "expected 0, found no number (the file is empty), read as 0, "
                 "difference 0"},
        InputRow{{},
                 "1",
                 WrongAnswer("неверный ответ"),
                 "expected 1, found no number (the file is empty), read as 0;\ndifference 1 is not "
                 "below the tolerance 0.000999999999999999999958"},
        InputRow{{"1", "2.", "5\r", "\n"},
                 "12.5",
                 Accepted(),
                 "expected 12.5, found 12.5, difference 0"},
        InputRow{{"12.5\n", kBlanks, "\t\r\n", kLines, kBlanks},
                 "12.5",
                 Accepted(),
                 "expected 12.5, found 12.5, difference 0"},
        InputRow{{"12.5\n", kBlanks, kLines, "x"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 100002, column 1"},
        InputRow{{"12.5\n", kBlanks, "x"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 2, column 100001"},
        // From a file the CR ends the first 64 KiB and its LF begins the next: one line end.
        InputRow{{"12.5\n", std::string(65530, ' '), "\r", "\n\r", "\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        // A CR that ends a 16-byte step, its LF the first byte after it: near the lookahead, and
        // at the last step of a full buffer (the CR at 65519, the LF at 65520).
        InputRow{{std::string(11, ' ') + "12.5\r\n", "\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 3, column 1"},
        InputRow{{std::string(11, ' ') + "12.5\r\n", "\n", std::string(13, ' ') + "\r\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        InputRow{{"12.5\n", std::string(65514, ' '), "\r\n\nx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 4, column 1"},
        InputRow{{"12.5\n", std::string(65514, ' '), "\r\n", std::string(70000, ' '), "\tx"},
                 "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan),
                 "more output after the accepted answer: 'x' on line 3, column 70002"},
        InputRow{
            {"12.5\n\x1a", "x"}, "12.5", Accepted(), "expected 12.5, found 12.5, difference 0"},
        InputRow{{std::string(200, '0'), std::string(55, '0'), "\n"},
                 "0",
                 Accepted(),
                 "expected 0, found " + std::string(60, '0') + "..., difference 0"},
        InputRow{{std::string(200, '0'), std::string(56, '0')},
                 "0",
                 PresentationError("Слишком длинная строка во входном файле"),
                 "line 1 of the output is longer than 255 characters"}));

// The place of more output against the byte model, through the real program: random tails of
// blanks and line ends after an accepted "12.5", from a file and through a pipe in random pieces.
TEST(MoreOutputPlace, MatchesTheByteModelFromAFileAndThroughAPipe) {
  RandomTails tails(31122026);
  for (int round = 0; round < 300; ++round) {
    const std::string output = "12.5\n" + tails.Next();
    checker::LinePlace place;
    ModelPass(output, 0, output.size() - 1, &place);
    const std::string why = "more output after the accepted answer: 'x' on line " +
                            std::to_string(place.lineEnds + 1) + ", column " +
                            std::to_string(place.column + 1);
    Case c;
    c.Output(output).Answer("12.5");
    RunOptions options = JudgeCall(kPackage, c, PACKAGE_PATH);
    const bool throughAPipe = round % 3 == 2;
    if (throughAPipe) {
      options.inputFile.clear();
      options.inputPieces.emplace();
      // Each piece is written after a pause of its own: three cuts at most.
      std::size_t done = 0;
      for (int cut = 0; cut < 3 && done < output.size(); ++cut) {
        const std::size_t piece = tails.PieceAt(output, done);
        options.inputPieces->push_back(output.substr(done, piece));
        done += piece;
      }
      if (done < output.size()) options.inputPieces->push_back(output.substr(done));
    }
    SCOPED_TRACE(Shown(output.substr(0, 40)) + ", " + std::to_string(output.size()) + " bytes" +
                 (throughAPipe ? ", through a pipe" : ", from a file"));
    ExpectHeard(kPackage, c, RunProgram(options),
                PresentationError("Лишняя информация в выходном файле", kCyan), why);
    if (testing::Test::HasFailure()) return;
  }
}

// The place of more output from a regular file, whose buffers are let go uncounted and read again
// once the "x" turns up: the "x" within 2 bytes of an edge of the 64 KiB buffer (the lookahead
// the last byte of one buffer or the first of the next), CR LF pairs cut by the buffer's and the
// second reading's 16 KiB edges, and reading from the file's start or past bytes a caller took.
TEST(MoreOutputPlace, MatchesTheByteModelWhenAFileIsReadAgain) {
  RandomTails tails(20270103);
  for (int round = 0; round < 60; ++round) {
    const std::size_t skipped = round % 2 == 0 ? 0 : tails.Below(9) + 1;
    std::string before;  // what a caller took, line ends among it
    while (before.size() < skipped) before += "7\r\n"[before.size() % 3];
    const std::size_t edges[] = {65536, 131072, 196608};
    const std::size_t at = edges[tails.Below(std::size(edges))] - 2 + tails.Below(5);
    const std::string alphabet = tails.Below(2) == 0 ? "\r\n" : " \t\r\n";
    std::string output = "12.5\n";
    while (output.size() < at) output += alphabet[tails.Below(alphabet.size())];
    output += "x";
    for (const std::size_t edge : {std::size_t{16384}, std::size_t{65536}, at - 1, at}) {
      if (edge >= 7 && edge < at && tails.Below(2) == 0) output.replace(edge - 1, 2, "\r\n");
    }
    checker::LinePlace place;
    ModelPass(output, 0, output.size() - 1, &place);
    const std::string why = "more output after the accepted answer: 'x' on line " +
                            std::to_string(place.lineEnds + 1) + ", column " +
                            std::to_string(place.column + 1);
    Case c;
    c.Output(before + output).Answer("12.5");
    RunOptions options = JudgeCall(kPackage, c, PACKAGE_PATH);
    options.inputOffset = static_cast<off_t>(skipped);
    SCOPED_TRACE(std::to_string(output.size()) + " bytes after " + std::to_string(skipped) +
                 ", ending " + Shown(output.substr(output.size() - 6)));
    ExpectHeard(kPackage, c, RunProgram(options),
                PresentationError("Лишняя информация в выходном файле", kCyan), why);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
