// Every row of the verdict table, the long comment cuts, and result files that cannot be written,
// through a driver that concludes with any comment and result number.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <filesystem>

#include "tests/judging.h"

namespace {

Verdict Partial(int number, const std::string& score, const std::string& comment) {
  return {number, "PC" + score + " Частично верный ответ", comment, kYellow};
}

struct VerdictRow {
  int passed;
  std::string output;  // left in the output, which the driver does not read
  Verdict expected;
};

void PrintTo(const VerdictRow& row, std::ostream* os) {
  *os << "result " << row.passed << ", output left " << testing::PrintToString(row.output);
}

class VerdictTable : public testing::TestWithParam<VerdictRow> {};

TEST_P(VerdictTable, ReachesConsoleAndResultFile) {
  const VerdictRow& row = GetParam();
  Case c;
  c.Output(row.output).Answer("");
  c.Environment("DRIVER_RESULT=" + std::to_string(row.passed));
  c.Environment("DRIVER_COMMENT=" + ToCodePage866("замечание"));
  ExpectVerdict(c, row.expected, DRIVER_PATH);
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, VerdictTable,
    testing::Values(VerdictRow{0, "", Accepted("замечание")},
                    VerdictRow{0, " \t\r\n\n \r", Accepted("замечание")},
                    VerdictRow{0, "\n\nx",
                               PresentationError("Лишняя информация в выходном файле", kCyan)},
                    VerdictRow{1, "", WrongAnswer("замечание")},
                    VerdictRow{2, "", PresentationError("замечание")},
                    VerdictRow{3, "", Failure("Неверный код результата проверки")},
                    VerdictRow{4, "", Failure("Неверный код результата проверки")},
                    VerdictRow{5, "", Failure("замечание")},
                    VerdictRow{6, "", Partial(6, "", "замечание")},
                    VerdictRow{7, "", Partial(7, "1", "замечание")},
                    VerdictRow{9, "x", Partial(9, "3", "замечание")},
                    VerdictRow{127, "", Partial(127, "121", "замечание")},
                    VerdictRow{-1, "", Partial(-1, "-7", "замечание")},
                    VerdictRow{-128, "", Partial(-128, "-134", "замечание")}));

// The comment line is a short string: its closing LF, CR and blank are cut in turn.
TEST(LongComment, ConsoleLineIsCutAt255Characters) {
  for (std::size_t length : {251U, 252U, 253U, 254U, 300U}) {
    SCOPED_TRACE(length);
    Case c;
    c.Output("").Answer("");
    c.Environment("DRIVER_RESULT=1").Environment("DRIVER_COMMENT=" + std::string(length, 'c'));
    RunResult run = c.OnConsole(DRIVER_PATH);
    std::string line = " " + std::string(length, 'c') + " \r\n";
    line.resize(std::min<std::size_t>(line.size(), 255));
    EXPECT_EQ(run.terminal, "\x1b[91mWA Неверный ответ\x1b[39m" + line);
    EXPECT_EQ(run.exitStatus, 1);
  }
}

RunResult RunWithResultFile(const std::string& resultFile, const std::vector<std::string>& env,
                            rlim_t fileSizeLimit = RLIM_INFINITY) {
  Case c;
  c.Output("").Answer("");
  RunOptions options;
  options.program = DRIVER_PATH;
  options.argv = {DRIVER_PATH, c.input, c.output, c.answer, resultFile};
  options.environment.insert(options.environment.end(), env.begin(), env.end());
  options.fileSizeLimit = fileSizeLimit;
  return RunProgram(options);
}

TEST(ResultFile, ThatCannotBeWrittenIsAFailureOnTheConsole) {
  TemporaryDirectory directory;
  const std::string missingDirectory = directory.File("no/such/result.txt");
  for (const std::string& name : {missingDirectory, std::string("/dev/full")}) {
    SCOPED_TRACE(name);
    RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"});
    ExpectConsoleVerdict(run, Failure("Невозможно создать файл с результатом проверки " + name));
  }
  EXPECT_FALSE(FileExists(missingDirectory));
}

TEST(ResultFile, FailedWriteLeavesNoPartialVerdict) {
  TemporaryDirectory directory;
  const std::string name = directory.File("result.txt");
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"}, 20);  // room for half a line
  ExpectConsoleVerdict(run, Failure("Невозможно создать файл с результатом проверки " + name));
  EXPECT_EQ(ReadFileBytes(name), "");
}

TEST(ResultFile, FailureLeavesAnExistingOneUntouched) {
  TemporaryDirectory directory;
  const std::string name = directory.Write("result.txt", "earlier verdict");
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=5", "DRIVER_COMMENT=broken"});
  ExpectConsoleVerdict(run, Failure("broken"));
  EXPECT_EQ(ReadFileBytes(name), "earlier verdict");
}

TEST(ResultFile, ReplacesAnExistingOne) {
  TemporaryDirectory directory;
  const std::string name = directory.Write("result.txt", std::string(5000, 'z'));
  RunResult run = RunWithResultFile(name, {"DRIVER_RESULT=1"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFileBytes(name), ResultFileBytes(WrongAnswer("")));
}

// Where the report goes when there is no colour terminal.
TEST(Console, WithoutColoursOrWithoutTerminal) {
  Case c;
  c.Output("").Answer("").Environment("DRIVER_RESULT=3");
  const std::string plain = "ОШИБКА Неверный код результата проверки \r\n";

  c.environment[1] = "TERM=dumb";
  RunResult dumb = c.OnConsole(DRIVER_PATH);
  EXPECT_EQ(dumb.terminal, "ОШИБКА\a Неверный код результата проверки \r\n");
  EXPECT_EQ(dumb.exitStatus, 5);

  RunOptions options;
  options.program = DRIVER_PATH;
  options.argv = {DRIVER_PATH, c.input, c.output, c.answer};
  options.environment = {"LC_ALL=C.UTF-8", "TERM=xterm", "DRIVER_RESULT=3"};
  options.terminal = false;
  RunResult detached = RunProgram(options);
  EXPECT_EQ(detached.standardError, plain);  // no colours, no bell
  EXPECT_EQ(detached.standardOutput, "");
  EXPECT_EQ(detached.exitStatus, 5);
}

// A locale that names plain ASCII is taken as UTF-8.
TEST(Console, TextInTheTerminalEncoding) {
  Case c;
  c.Output("").Answer("").Environment("DRIVER_RESULT=1").Environment("DRIVER_COMMENT=x");
  c.environment[0] = "LC_ALL=C";
  EXPECT_EQ(c.OnConsole(DRIVER_PATH).terminal, ConsoleReport(WrongAnswer("x")));
}

// The report in a terminal whose locale is not UTF-8: in the terminal's set by the built-in tables,
// code page 866 passed through unchanged, and '?' for what Latin-1 cannot show. The set comes from
// the codeset in the locale's name; for a name without one, from the built-in list of the usual
// Russian, Ukrainian and Belarusian names, whatever locale files say; else from the C library.
// The locales are compiled for the test into its own directory (LOCPATH), from the system's
// locale sources.
struct EncodingRow {
  const char* source;           // locale sources of localedef, or null: the name needs no locale
  const char* charmap;          // its character map, an iconv name too
  const char* name;             // the locale name given to the checker, and the compiled locale's
  const char* shown = nullptr;  // the set the report is in, when not `charmap`
};

void PrintTo(const EncodingRow& row, std::ostream* os) {
  *os << row.name << " (" << row.charmap << ")";
}

std::string Converted(const std::string& utf8, const char* charmap) {
  std::string out;
  if (std::string(charmap) == "IBM866") return ToCodePage866(utf8);
  if (std::string(charmap) == "ISO-8859-1") {  // the report's text has no Latin-1 letters
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      auto c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        out += utf8[i];
      } else if (c >= 0xC0) {
        out += '?';
      }
    }
    return out;
  }
  iconv_t converter = iconv_open(charmap, "UTF-8");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  std::string in = utf8;
  out.resize(in.size() * 2);
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size();
  std::size_t room = out.size();
  EXPECT_NE(iconv(converter, &from, &left, &to, &room), static_cast<std::size_t>(-1));
  iconv_close(converter);
  out.resize(out.size() - room);
  return out;
}

class Encoding : public testing::TestWithParam<EncodingRow> {};

TEST_P(Encoding, ReportIsInTheTerminalsSet) {
  const EncodingRow& row = GetParam();
  Case c;
  c.Output("").Answer("").Environment("DRIVER_RESULT=1").Environment("DRIVER_COMMENT=x");
  c.environment[0] = std::string("LC_ALL=") + row.name;
  TemporaryDirectory locales;
  if (row.source != nullptr) {
    if (std::system("command -v localedef >/dev/null") != 0 ||
        !std::filesystem::exists(std::string("/usr/share/i18n/charmaps/") + row.charmap + ".gz")) {
      GTEST_SKIP() << "needs localedef and the locale sources (Debian's package locales)";
    }
    const std::string target = locales.Path() + "/" + row.name;
    const std::string command = std::string("localedef -i ") + row.source + " -f " + row.charmap +
                                " '" + target + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());  // warnings give a non-zero status with a usable locale
    ASSERT_TRUE(std::filesystem::exists(target + "/LC_CTYPE"));
    c.Environment("LOCPATH=" + locales.Path());
  }
  EXPECT_EQ(c.OnConsole(DRIVER_PATH).terminal,
            Converted(ConsoleReport(WrongAnswer("x")), row.shown ? row.shown : row.charmap));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Encoding,
    testing::Values(
        EncodingRow{"ru_RU", "KOI8-R", "ru_RU.KOI8-R"},
        EncodingRow{"uk_UA", "KOI8-U", "uk_UA.KOI8-U"},
        EncodingRow{"ru_RU", "CP1251", "ru_RU.CP1251"},
        EncodingRow{"ru_RU", "ISO-8859-5", "ru_RU.ISO-8859-5"},
        EncodingRow{"ru_RU", "IBM866", "ru_RU.IBM866"},
        EncodingRow{"en_US", "ISO-8859-1", "en_US.ISO-8859-1"},
        // No codeset in the name: the compiled locale's own decides...
        EncodingRow{"bg_BG", "CP1251", "bg_BG"},
        // ...unless the name is a known one: its traditional set, whatever a locale of that name
        // holds, or with none anywhere.
        EncodingRow{"ru_RU", "ISO-8859-5", "ru_RU"},
        EncodingRow{"ru_RU", "KOI8-R", "ru_RU", "ISO-8859-5"},
        EncodingRow{nullptr, "ISO-8859-5", "ru_RU"}, EncodingRow{nullptr, "KOI8-U", "ru_UA"},
        EncodingRow{nullptr, "KOI8-U", "uk_UA"}, EncodingRow{nullptr, "CP1251", "be_BY"},
        EncodingRow{nullptr, "UTF-8", "be_BY@latin"}, EncodingRow{nullptr, "KOI8-R", "russian"},
        // A spelling of the codeset's own, with no locale of that name anywhere.
        EncodingRow{nullptr, "KOI8-R", "ru_RU.koi8r"},
        EncodingRow{nullptr, "CP1251", "be_BY.Windows-1251"}));

// The result file of checker names a missing output by its bytes as given, a Cyrillic name's
// from 0x80 up among them: only a control byte becomes '?'.
TEST(NativeResultFile, KeepsTheMissingOutputsNameBytes) {
  Case c;
  c.Answer("1");
  const std::string name = c.directory.File("вывод\x01.txt");
  c.output = name;
  std::string bytes;
  const RunResult run = c.WithResultFile(&bytes);
  EXPECT_EQ(run.exitStatus, 0);
  std::string expected = ResultFileBytes(PresentationError("Отсутствует файл @"));
  expected.replace(expected.find('@'), 1, c.directory.File("вывод?.txt"));
  EXPECT_EQ(bytes, expected);
}

}  // namespace
