// Reading the judged files: line ends, the byte 26, the 255-character limit, and every way a file
// can be missing or unreadable, by whose file it is.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/judging.h"

namespace {

// What the driver read, shown as its comment: the lines joined by '|'.
struct ReadRow {
  std::string bytes;
  std::string steps;
  std::string seen;
};

void PrintTo(const ReadRow& row, std::ostream* os) {
  *os << testing::PrintToString(row.bytes);
}

class Reading : public testing::TestWithParam<ReadRow> {};

TEST_P(Reading, DeliversBytesUnchanged) {
  const ReadRow& row = GetParam();
  Case c;
  c.Output(row.bytes).Answer("");
  c.Environment("DRIVER_STEPS=" + row.steps).Environment("DRIVER_RESULT=1");
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile, DRIVER_PATH);
  EXPECT_EQ(resultFile,
            ".Result Number = 1\r\n.Result Description = " + ToCodePage866("WA Неверный ответ") +
                "\r\n.Check Comments = " + row.seen + "\r\n");
  EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, Reading,
    testing::Values(ReadRow{"12.5\r\n7", "oo", "12.5|7"},    // CR LF is one line end
                    ReadRow{"12.5\n\r7", "ooo", "12.5||7"},  // LF CR are two
                    ReadRow{"a\rb\nc", "ooo", "a|b|c"},
                    ReadRow{"\n12.5", "oo", "|12.5"},  // no empty line is skipped first
                    ReadRow{" \t12.5\t \n", "o", " \t12.5\t "},
                    ReadRow{std::string("a\0\x80\xff", 4) + "\n", "o",
                            std::string("a\0\x80\xff", 4)},
                    ReadRow{"3.5\x1a"
                            "7\n8",
                            "oo", "3.5|"},  // byte 26 ends the file
                    ReadRow{"\x1a"
                            "12",
                            "o", ""},
                    ReadRow{"", "oo", "|"},  // at the end a line reads as empty
                    ReadRow{std::string(255, 'w') + "\n", "o", std::string(255, 'w')}));

// The 256th character of a line: a presentation error in the output, a failure naming the file in
// the input or the answer.
TEST(LongLine, VerdictDependsOnWhoseFileItIs) {
  const std::string longLine = std::string(256, '1') + "\n";
  Case output;
  output.Output(longLine).Answer("").Environment("DRIVER_STEPS=o");
  ExpectVerdict(output, PresentationError("Слишком длинная строка во входном файле"), DRIVER_PATH);

  Case answer;
  answer.Output("1").Answer(longLine).Environment("DRIVER_STEPS=oa");
  ExpectVerdict(answer, Failure("Слишком длинная строка во входном файле (" + answer.answer + ")"),
                DRIVER_PATH);

  Case input;
  input.Input(longLine).Output("1").Answer("1").Environment("DRIVER_STEPS=i");
  ExpectVerdict(input, Failure("Слишком длинная строка во входном файле (" + input.input + ")"),
                DRIVER_PATH);
}

TEST(ReadAfterEnd, IsAFailureForEveryFile) {
  Case output;
  output.Output("7").Answer("").Environment("DRIVER_STEPS=OO");
  ExpectVerdict(output, Failure("Чтение после конца файла"), DRIVER_PATH);

  Case answer;  // a missing answer file reads as empty until a character is taken from it
  answer.Output("").Environment("DRIVER_STEPS=aA");
  ExpectVerdict(answer, Failure("Чтение после конца файла (" + answer.answer + ")"), DRIVER_PATH);
}

// Reading from the start of a process's own memory map fails with an I/O error.
TEST(ReadError, IsAFailureForEveryFile) {
  Case output;
  output.output = "/proc/self/mem";
  output.Answer("");
  ExpectVerdict(output, Failure("Ошибка чтения файла"), DRIVER_PATH);

  Case answer;
  answer.Output("");
  answer.answer = "/proc/self/mem";
  ExpectVerdict(answer, Failure("Ошибка чтения файла (/proc/self/mem)"), DRIVER_PATH);
}

// A read that fails after the file has given bytes, through a checker whose reads fail from an
// offset on: in the blank scan after an accepted answer the verdict is the failure, not ok.
TEST(ReadError, AfterTheFirstBytesIsAFailureToo) {
  Case c;
  std::string blanks;
  for (std::size_t i = 0; i < 70000; ++i) blanks += " \t\r\n"[i % 4];  // more than one read
  c.Output("12.5\n" + blanks);
  const std::vector<std::string> environment = c.environment;
  const struct {
    std::string answer;
    std::string failsAt;  // READ_FAILS_AT: "" for never
    Verdict expected;
  } rows[] = {
      {"12.5004\n\n", "", Accepted()},
      {"12.5004\n\n", "1", Failure("Ошибка чтения файла")},  // every read after the first
      {"12.5004", "7", Failure("Ошибка чтения файла (" + c.answer + ")")},  // at its line's end
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("fails at " + row.failsAt);
    c.Answer(row.answer);
    std::filesystem::remove(c.result);  // a failure leaves an earlier result file as it was
    c.environment = environment;
    if (!row.failsAt.empty()) c.Environment("READ_FAILS_AT=" + row.failsAt);
    ExpectVerdict(c, row.expected, FAILING_FILE_PATH);
  }
}

// More output past the first buffer of a file that cannot be read again to place it: still more
// output, the place left out of the reason.
TEST(ReadError, InReadingTheFileAgainLeavesMoreOutputAsItIs) {
  Case c;
  c.Output("12.5\n" + std::string(70000, ' ') + "x").Answer("12.5004\n");
  c.Environment("REREAD_FAILS=1");
  ExpectVerdict(c, PresentationError("Лишняя информация в выходном файле", kCyan),
                FAILING_FILE_PATH);
}

TEST(MissingFile, OutputIsAPresentationErrorOthersReadAsEmpty) {
  Case missingOutput;
  missingOutput.Answer("1");
  ExpectVerdict(missingOutput, PresentationError("Отсутствует файл " + missingOutput.output));

  Case directoryAsOutput;
  directoryAsOutput.output = directoryAsOutput.directory.Path();
  directoryAsOutput.Answer("1");
  ExpectVerdict(directoryAsOutput,
                PresentationError("Отсутствует файл " + directoryAsOutput.directory.Path()));

  for (const std::string& answer : {std::string("/no/such/answer"), std::string("/tmp")}) {
    SCOPED_TRACE(answer);
    Case c;
    c.Output("0\n");
    c.answer = answer;
    c.input = "/no/such/input";
    ExpectVerdict(c, Accepted());  // an empty answer line counts as 0
  }
}

// Read-only jury files are the normal case: reading them needs no write access. A file that
// exists but may not be read is the judge's fault, whoever's file it is: a failure naming it. As
// root the child drops to an unprivileged user.
TEST(Permissions, ReadOnlyFilesAreJudgedUnreadableOnesAreAFailure) {
  Case c;
  c.Output("12.5\n").Answer("12.5004\n");
  chmod(c.output.c_str(), 0444);
  chmod(c.answer.c_str(), 0444);
  chmod(c.input.c_str(), 0444);
  const std::string checker = c.directory.File("checker");  // where any user may run it
  std::filesystem::copy_file(CHECKER_PATH, checker);
  RunOptions options;
  options.program = checker;
  options.argv = {checker, c.input, c.output, c.answer};
  options.unprivileged = true;
  ExpectConsoleVerdict(RunProgram(options), Accepted());

  for (const std::string* file : {&c.input, &c.output, &c.answer}) {
    SCOPED_TRACE(*file);
    chmod(file->c_str(), 0);
    ExpectConsoleVerdict(RunProgram(options), Failure("Ошибка открытия файла " + *file));
    chmod(file->c_str(), 0444);
  }
}

}  // namespace
