// Hostile files through the real binary: outputs of many gigabytes that are holes of NULs, devices
// and FIFOs named as judged files, NUL bytes and bytes of 128 and above in lines, and runs of
// blanks of every length behind an accepted answer. The checker must stop reading as soon as the
// verdict is known, so none of these takes time or memory in proportion to the file.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <vector>

#include "tests/judging.h"

namespace {

const Verdict kLineTooLong = PresentationError("Слишком длинная строка во входном файле");
const Verdict kExtraOutput = PresentationError("Лишняя информация в выходном файле", kCyan);
const Verdict kNumberWrong = WrongAnswer("неверный ответ");

// The largest resident set of any program this test has run and waited for so far: the checker
// (and the FIFO writers, forked copies of this test, which under AddressSanitizer are themselves
// about 32 MiB). Far below the files, whatever their size.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMemoryBoundKiB = 64L * 1024;
#else
constexpr long kMemoryBoundKiB = 32L * 1024;
#endif

void ExpectConstantMemory() {
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, kMemoryBoundKiB);
}

// 6 GiB: past every 32-bit size, and read as a 32-bit count it would be negative.
constexpr off_t kHugeSize = off_t{6} << 30;

// Makes the case's output `prefix` followed by a hole of NULs up to kHugeSize bytes, which takes
// no disk space.
void SparseOutput(const Case& c, const std::string& prefix) {
  c.directory.Write("output.txt", prefix);
  ASSERT_EQ(truncate(c.output.c_str(), kHugeSize), 0);
}

TEST(SparseOutput, HoleInTheFirstLineIsATooLongLine) {
  Case c;
  c.Answer("12.5004\n");
  SparseOutput(c, "");
  ExpectVerdict(c, kLineTooLong);
  ExpectConstantMemory();
}

// The NUL right after the accepted line is the extra data: the rest of the hole is never read.
TEST(SparseOutput, HoleAfterAnAcceptedLineIsExtraData) {
  Case c;
  c.Answer("12.5004\n");
  SparseOutput(c, "12.5\n \t\r\n");
  ExpectVerdict(c, kExtraOutput);

  Case wrong;  // a wrong answer is reported without looking further
  wrong.Answer("13\n");
  SparseOutput(wrong, "12.5\n");
  ExpectVerdict(wrong, kNumberWrong);
  ExpectConstantMemory();
}

// A judged file that is a device or a directory, or none at all: "" leaves the case's file.
struct SpecialRow {
  std::string input, output, answer;
  std::string outputBytes, answerBytes;  // for the files that stay the case's own
  Verdict expected;
};

void PrintTo(const SpecialRow& row, std::ostream* os) {
  *os << "input '" << row.input << "', output '" << row.output << "', answer '" << row.answer
      << "'";
}

class SpecialFiles : public testing::TestWithParam<SpecialRow> {};

TEST_P(SpecialFiles, GiveTheVerdictOfWhatTheyRead) {
  const SpecialRow& row = GetParam();
  Case c;
  c.Output(row.outputBytes).Answer(row.answerBytes);
  if (!row.input.empty()) c.input = row.input;
  if (!row.output.empty()) c.output = row.output;
  if (row.answer == "<directory>") {
    c.answer = c.directory.Path();
  } else if (!row.answer.empty()) {
    c.answer = row.answer;
  }
  ExpectVerdict(c, row.expected);
  ExpectConstantMemory();
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SpecialFiles,
    testing::Values(
        // An endless line of NULs, and a file that is empty whatever its name.
        SpecialRow{"", "/dev/zero", "", "", "12.5", kLineTooLong},
        SpecialRow{"", "", "/dev/zero", "12.5", "",
                   Failure("Слишком длинная строка во входном файле (/dev/zero)")},
        SpecialRow{"", "/dev/null", "", "", "0", Accepted()},  // an empty line counts as 0
        SpecialRow{"", "/dev/null", "", "", "12.5", kNumberWrong},
        SpecialRow{"", "", "/dev/null", "0.0005", "", Accepted()},
        SpecialRow{"", "", "/dev/null", "12.5", "", kNumberWrong},
        SpecialRow{"/dev/zero", "", "", "12.5", "12.5004", Accepted()},  // never read
        SpecialRow{"", "/dev/null", "/dev/null", "", "", Accepted()},
        // A directory as the answer counts as a missing file, which reads as empty: 0.
        SpecialRow{"", "", "<directory>", "12.5", "", kNumberWrong}));

// Lines are bytes: a NUL or a byte of 128 and above neither ends a line nor is dropped.
struct BytesRow {
  std::string output, answer;
  Verdict expected;
};

void PrintTo(const BytesRow& row, std::ostream* os) {
  *os << "output " << testing::PrintToString(row.output) << ", answer "
      << testing::PrintToString(row.answer);
}

class LineBytes : public testing::TestWithParam<BytesRow> {};

TEST_P(LineBytes, AreJudgedAsTheyAre) {
  Case c;
  c.Output(GetParam().output).Answer(GetParam().answer);
  ExpectVerdict(c, GetParam().expected);
}

const std::string kPhrase = ToCodePage866("добраться невозможно");
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    NulAndHighBytes, LineBytes,
    testing::Values(
        BytesRow{"12.5" + kNul, "12.5", kNumberWrong},  // no number: 0
        BytesRow{kNul + "12.5", "0", Accepted()},
        BytesRow{"12.5", "12.5" + kNul + "\n", kNumberWrong},
        BytesRow{std::string(255, '\0') + "\n", "0", Accepted()},
        BytesRow{std::string(256, '\0'), "0", kLineTooLong},
        BytesRow{std::string(255, '\xff') + "\r\n", "0", Accepted()},
        BytesRow{"12.5\xb0", "12.5", kNumberWrong}, BytesRow{"12.5\n" + kNul, "12.5", kExtraOutput},
        BytesRow{"12.5\n\xff", "12.5", kExtraOutput},
        BytesRow{"12.5\n\xa0", "12.5", kExtraOutput},  // a no-break space in some code pages
        BytesRow{kNul + "\x80" + kPhrase + "\xff" + kNul, kPhrase, Accepted()},
        BytesRow{kPhrase.substr(0, 5) + kNul + kPhrase.substr(5), kPhrase,
                 WrongAnswer("ответ вместо \"добраться невозможно\"")},
        BytesRow{kPhrase, kPhrase + kNul, WrongAnswer("\"добраться невозможно\" вместо ответа")}));

// After an accepted line only the blanks and the end may follow: every other byte is extra output,
// straight after the line end and after a blank.
std::vector<BytesRow> EveryOtherByte() {
  std::vector<BytesRow> rows;
  for (const std::string before : {"", " "}) {
    for (int b = 0; b < 256; ++b) {
      if (b == '\t' || b == '\n' || b == '\r' || b == ' ' || b == 26) continue;
      rows.push_back({"12.5\n" + before + static_cast<char>(b), "12.5", kExtraOutput});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(AfterAnAcceptedLine, LineBytes, testing::ValuesIn(EveryOtherByte()));

// Blanks of many lengths behind an accepted answer, across the read buffer's 64 KiB and the
// blocks the scan compares at once, ended by the end of the file, by a byte 26 (which ends it as
// well) or by one more character (extra data).
class BlankRun : public testing::TestWithParam<std::size_t> {};

TEST_P(BlankRun, EndsAtTheFirstOtherByte) {
  const std::string blanks = " \t\r\n";
  std::string run;
  for (std::size_t i = 0; i < GetParam(); ++i) run += blanks[(i * 7 + i / 3) % blanks.size()];
  for (const auto& [tail, verdict] :
       {std::pair{std::string(), Accepted()},
        std::pair{std::string("\x1a"
                              "x"),
                  Accepted()},
        std::pair{std::string("x"), kExtraOutput}, std::pair{kNul, kExtraOutput},
        std::pair{std::string("\x1b"), kExtraOutput},
        std::pair{std::string("\x0b"), kExtraOutput}}) {
    SCOPED_TRACE(testing::PrintToString(tail));
    Case c;
    c.Output("12.5\n" + run + tail + blanks).Answer("12.5004");
    std::string resultFile;
    RunResult result = c.WithResultFile(&resultFile);
    ExpectResultFileVerdict(result, resultFile, verdict);
  }
}

// The output "12.5\n" is 5 bytes, so a run of 65531 blanks fills the first read to its end.
INSTANTIATE_TEST_SUITE_P(Lengths, BlankRun,
                         testing::Values(0, 1, 58, 59, 60, 63, 64, 65, 127, 128, 65467, 65530,
                                         65531, 65532, 65600, 200000));

// A FIFO as the output, fed by a writer that sends `bytes` in small pieces (many short reads),
// then as many `filler` bytes as it can, up to `fillerCount`, until the checker closes its end.
struct FifoWriter {
  std::string bytes;
  char filler = '\0';
  std::size_t fillerCount = 0;
};

pid_t StartWriter(const std::string& path, const FifoWriter& writer) {
  pid_t child = fork();
  if (child != 0) return child;
  std::signal(SIGPIPE, SIG_IGN);  // the checker may stop reading first
  int descriptor = open(path.c_str(), O_WRONLY);
  if (descriptor < 0) _exit(1);
  for (std::size_t i = 0; i < writer.bytes.size(); i += 3) {
    std::size_t count = std::min<std::size_t>(3, writer.bytes.size() - i);
    if (write(descriptor, writer.bytes.data() + i, count) < 0) _exit(0);
    const timespec pause{0, 1000000};  // 1 ms
    nanosleep(&pause, nullptr);
  }
  const std::string block(65536, writer.filler);
  for (std::size_t sent = 0; sent < writer.fillerCount; sent += block.size()) {
    if (write(descriptor, block.data(), std::min(block.size(), writer.fillerCount - sent)) < 0) {
      _exit(0);
    }
  }
  close(descriptor);
  _exit(0);
}

void ExpectFifoVerdict(const FifoWriter& writer, const Verdict& verdict) {
  Case c;
  c.Answer("12.5004\n");
  ASSERT_EQ(mkfifo(c.output.c_str(), 0600), 0);
  {
    SCOPED_TRACE("on the console");
    pid_t child = StartWriter(c.output, writer);
    ExpectConsoleVerdict(c.OnConsole(), verdict);
    waitpid(child, nullptr, 0);
  }
  SCOPED_TRACE("with a result file");
  pid_t child = StartWriter(c.output, writer);
  std::string resultFile;
  RunResult run = c.WithResultFile(&resultFile);
  waitpid(child, nullptr, 0);
  ExpectResultFileVerdict(run, resultFile, verdict);
}

TEST(FifoOutput, IsReadLikeAFile) {
  ExpectFifoVerdict({"12.5\r\n \t\n", ' ', 300000}, Accepted());
  ExpectFifoVerdict({"12.5\n\n", ' ', 100000}, Accepted());
  ExpectFifoVerdict({"12.6\n", ' ', 0}, kNumberWrong);
  ExpectFifoVerdict({"12.5\n  x", ' ', 0}, kExtraOutput);
  ExpectFifoVerdict({"12.5\n  \x1a", 'x', 200000}, Accepted());
}

// A writer that would go on for a gigabyte: the checker stops at the first fault and the writer
// finds its FIFO closed.
TEST(FifoOutput, EndlessWriterIsCutOffAtTheVerdict) {
  ExpectFifoVerdict({"", '7', std::size_t{1} << 30}, kLineTooLong);
  ExpectFifoVerdict({"12.5\n", '\0', std::size_t{1} << 30}, kExtraOutput);
  ExpectConstantMemory();
}

}  // namespace
