// Lines that would mislead the jury's reader, through the real binaries, on every judge's
// channel: characters a screen shows as nothing (a zero-width space inside a number, a byte
// order mark before one) escaped, and the phrase written in UTF-8 named as such, while checker's
// own verdict and Russian comment stay as they are.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

#include "tests/judging.h"

namespace {

const std::string kPhrase = "добраться невозможно";  // UTF-8
const std::string kNotBelow =
    ";\ndifference 12.5 is not below the tolerance 0.000999999999999999999958";
const std::string kInUtf8 = " (the phrase in UTF-8 where code page 866 is expected)";

// `text` with each '\n' made `separator`.
std::string Joined(const std::string& text, const std::string& separator) {
  std::string joined;
  for (char c : text) {
    if (c == '\n') {
      joined += separator;
    } else {
      joined += c;
    }
  }
  return joined;
}

// Windows-1251 bytes of UTF-8 text, '?' for each character windows-1251 lacks, as testlib's XML
// report writes them.
std::string InWindows1251(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    try {
      bytes += ToWindows1251(utf8.substr(i, length));
    } catch (const std::exception&) {
      bytes += '?';
    }
    i += length;
  }
  return bytes;
}

// What one judge's channel holds after a run: the exit status and the channel's bytes.
struct Heard {
  int exitStatus;
  std::string text;

  bool operator==(const Heard& other) const {
    return exitStatus == other.exitStatus && text == other.text;
  }
};

void PrintTo(const Heard& heard, std::ostream* os) {
  *os << "exit " << heard.exitStatus << ", " << testing::PrintToString(heard.text);
}

// A judge's channel: how the judge runs its executable and reads the message, and what it holds
// for an accepted or a wrong answer whose jury's message is `why`.
struct Channel {
  const char* name;
  std::function<Heard(const Case&)> run;
  std::function<Heard(bool accepted, const std::string& why)> expected;
};

RunOptions Call(const std::string& program, std::vector<std::string> argv) {
  RunOptions options;
  options.program = program;
  options.argv = std::move(argv);
  return options;
}

std::string Feedback(const Case& c) {
  std::string directory = c.directory.File("feedback");
  mkdir(directory.c_str(), 0755);
  return directory;
}

Heard RunPackage(const Case& c, const char* flag, const char* file) {
  RunOptions options = Call(PACKAGE_PATH, {"checker-package", c.input, c.answer, Feedback(c)});
  if (*flag != '\0') options.argv.emplace_back(flag);
  options.inputFile = c.output;
  const RunResult run = RunProgram(options);
  return {run.exitStatus, ReadFileBytes(c.directory.File("feedback/") + file)};
}

const Channel kChannels[] = {
    {"checker-package, judgemessage.txt",
     [](const Case& c) { return RunPackage(c, "", "judgemessage.txt"); },
     [](bool accepted, const std::string& why) {
       return Heard{accepted ? 42 : 43, (accepted ? "ok: " : "wrong answer: ") + why + "\n"};
     }},
    {"checker-package --pc2, judgement.txt",
     [](const Case& c) { return RunPackage(c, "--pc2", "judgement.txt"); },
     [](bool accepted, const std::string& /*why*/) {
       return Heard{accepted ? 42 : 43, accepted ? "accepted\n" : "No - Wrong Answer\n"};
     }},
    {"checker-package --pc2, judgementdetails.txt",
     [](const Case& c) { return RunPackage(c, "--pc2", "judgementdetails.txt"); },
     [](bool accepted, const std::string& why) {
       return Heard{accepted ? 42 : 43,
                    (accepted ? "ok: " : "wrong answer: ") + Joined(why, " ") + "\n"};
     }},
    {"checker-testlib, standard error",
     [](const Case& c) {
       const RunResult run =
           RunProgram(Call(TESTLIB_PATH, {"checker-testlib", c.input, c.output, c.answer}));
       return Heard{run.exitStatus, run.standardError};
     },
     [](bool accepted, const std::string& why) {
       return Heard{accepted ? 0 : 1,
                    (accepted ? "ok " : "wrong answer ") + Joined(why, " ") + "\n"};
     }},
    {"checker-testlib -appes, the XML report",
     [](const Case& c) {
       const std::string report = c.directory.File("report.xml");
       const RunResult run = RunProgram(
           Call(TESTLIB_PATH, {"checker-testlib", c.input, c.output, c.answer, report, "-appes"}));
       return Heard{run.exitStatus, ReadFileBytes(report)};
     },
     [](bool accepted, const std::string& why) {
       return Heard{accepted ? 0 : 1,
                    InWindows1251("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result "
                                  "outcome = \"" +
                                  std::string(accepted ? "accepted" : "wrong-answer") + "\">" +
                                  Joined(why, " ") + "</result>\n")};
     }},
    {"checker-cms, standard output and error",
     [](const Case& c) {
       const RunResult run =
           RunProgram(Call(CMS_PATH, {"checker-cms", c.input, c.answer, c.output}));
       return Heard{run.exitStatus, run.standardOutput + run.standardError};
     },
     [](bool accepted, const std::string& why) {
       return Heard{0,
                    std::string(accepted ? "1.0\ntranslate:success\nADMIN_MESSAGE: ok: "
                                         : "0.0\ntranslate:wrong\nADMIN_MESSAGE: wrong answer: ") +
                        Joined(why, "\nADMIN_MESSAGE: ") + "\n"};
     }},
    {"checker-ejudge, standard error",
     [](const Case& c) {
       const RunResult run =
           RunProgram(Call(EJUDGE_PATH, {"checker-ejudge", c.input, c.output, c.answer}));
       return Heard{run.exitStatus, run.standardError};
     },
     [](bool accepted, const std::string& why) {
       return Heard{accepted ? 0 : 5, (accepted ? "ok: " : "wrong answer: ") + why + "\n"};
     }},
    {"checker-pc2, the XML result",
     [](const Case& c) {
       const std::string result = c.directory.File("result.xml");
       const RunResult run =
           RunProgram(Call(PC2_PATH, {"checker-pc2", c.input, c.output, c.answer, result, "-pc2"}));
       // The security attribute is the result file's name as given, the test's own path.
       std::string text = ReadFileBytes(result);
       if (const auto at = text.find(result); at != std::string::npos) {
         text.replace(at, result.size(), "<result>");
       }
       return Heard{run.exitStatus, text};
     },
     [](bool accepted, const std::string& why) {
       return Heard{
           0, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"") +
                  (accepted ? "accepted" : "No - Wrong Answer") + "\" security=\"<result>\">" +
                  (accepted ? "ok: " : "wrong answer: ") + Joined(why, "&#10;") + "</result>\n"};
     }},
};

struct MisleadingRow {
  std::string output;       // raw bytes
  std::string answer;       // raw bytes
  Verdict verdict;          // checker's
  std::string why;          // the jury's message after the outcome, lines separated by '\n'
  std::string cmsWhy = {};  // CMS's, where it differs
};

void PrintTo(const MisleadingRow& row, std::ostream* os) {
  *os << "output " << testing::PrintToString(row.output) << ", answer "
      << testing::PrintToString(row.answer);
}

class MisleadingLines : public testing::TestWithParam<MisleadingRow> {};

TEST_P(MisleadingLines, ShowWhatTheyAreOnEveryChannel) {
  const MisleadingRow& row = GetParam();
  Case c;
  c.Output(row.output).Answer(row.answer);
  ExpectVerdict(c, row.verdict);
  const bool accepted = row.verdict.number == 0;
  for (const Channel& channel : kChannels) {
    SCOPED_TRACE(channel.name);
    const bool cms = std::string(channel.name).rfind("checker-cms", 0) == 0;
    const Heard heard = channel.run(c);
    EXPECT_EQ(heard, channel.expected(accepted, cms && !row.cmsWhy.empty() ? row.cmsWhy : row.why));
  }
}

const Verdict kNumberWrong = WrongAnswer("неверный ответ");

INSTANTIATE_TEST_SUITE_P(
    ShownAsNothing, MisleadingLines,
    testing::Values(
        // A zero-width space inside a number: no number, and the escape shows why.
        MisleadingRow{"12\xE2\x80\x8B.5", "12.5", kNumberWrong,
                      "expected 12.5, found no number: '12\\u200B.5', read as 0" + kNotBelow},
        // An answer file saved with a byte order mark: every submission wrong, and visibly so.
        MisleadingRow{"12.5",
                      "\xEF\xBB\xBF"
                      "12.5",
                      kNumberWrong,
                      "expected no number: '\\uFEFF12.5', read as 0, found 12.5" + kNotBelow},
        // The zero-width and format characters escaped (U+2065 to U+206F default-ignorable
        // too), their neighbours as they are.
        MisleadingRow{"\xE2\x80\x8A\xE2\x80\x8B\xE2\x80\x8F\xE2\x80\x90 \xE2\x81\x9F\xE2\x81\xA0"
                      "\xE2\x81\xA4\xE2\x81\xA5\xE2\x81\xAF\xE2\x81\xB0",
                      "12.5", kNumberWrong,
                      "expected 12.5, found no number: '\xE2\x80\x8A\\u200B\\u200F\xE2\x80\x90 "
                      "\xE2\x81\x9F\\u2060\\u2064\\u2065\\u206F\xE2\x81\xB0', read as 0" +
                          kNotBelow},
        // Default-ignorable characters that look like nothing after a digit: the combining
        // grapheme joiner, the Hangul fillers, the Khmer inherent vowels, the Mongolian and the
        // other variation selectors.
        MisleadingRow{"1\xCD\x8F\xE1\x85\x9F\xE1\x85\xA0\xE1\x9E\xB4\xE1\xA0\x8B\xE1\xA0\x8F"
                      "\xE3\x85\xA4\xEF\xB8\x80\xEF\xB8\x8F\xEF\xBE\xA0",
                      "12.5", kNumberWrong,
                      "expected 12.5, found no number: '1\\u034F\\u115F\\u1160\\u17B4\\u180B\\u180F"
                      "\\u3164\\uFE00\\uFE0F\\uFFA0', read as 0" +
                          kNotBelow},
        // The soft hyphen, between two characters CMS escapes by its own rule.
        MisleadingRow{
            "\xC2\xAC\xC2\xAD\xC2\xAE", "12.5", kNumberWrong,
            "expected 12.5, found no number: '\xC2\xAC\\u00AD\xC2\xAE', read as 0" + kNotBelow,
            "expected 12.5, found no number: '\\u00AC\\u00AD\\u00AE', read as 0" + kNotBelow},
        // The byte order mark and the two noncharacters; U+FF01 and U+FFFD as they are.
        MisleadingRow{
            "\xEF\xBB\xBF\xEF\xBC\x81\xEF\xBF\xBD\xEF\xBF\xBE\xEF\xBF\xBF", "12.5", kNumberWrong,
            "expected 12.5, found no number: '\\uFEFF\xEF\xBC\x81\xEF\xBF\xBD\\uFFFE\\uFFFF'"
            ", read as 0" +
                kNotBelow},
        // Past U+FFFF as \U and eight digits: the tag characters, the musical format
        // characters, the variation selectors 17 to 256 and the reserved rest to U+E0FFF;
        // U+1D17B, U+E1000 and U+1F600 as they are.
        MisleadingRow{"\xF3\xA0\x80\x80\xF3\xA0\x81\xBF\xF3\xA0\x82\x80\xF0\x9D\x85\xB3"
                      "\xF0\x9D\x85\xBA\xF0\x9D\x85\xBB\xF3\xA0\x84\x80\xF3\xA0\xBF\xBF"
                      "\xF3\xA1\x80\x80\xF0\x9F\x98\x80",
                      "12.5", kNumberWrong,
                      "expected 12.5, found no number: '\\U000E0000\\U000E007F\\U000E0080"
                      "\\U0001D173\\U0001D17A\xF0\x9D\x85\xBB\\U000E0100\\U000E0FFF"
                      "\xF3\xA1\x80\x80\xF0\x9F\x98\x80', read as 0" +
                          kNotBelow}));

INSTANTIATE_TEST_SUITE_P(
    PhraseInUtf8, MisleadingLines,
    testing::Values(
        MisleadingRow{kPhrase, ToCodePage866(kPhrase),
                      WrongAnswer("ответ вместо \"" + kPhrase + "\""),
                      "expected the phrase '" + kPhrase + "', found '" + kPhrase + "'" + kInUtf8},
        MisleadingRow{
            "Ответ: " + kPhrase + ".", ToCodePage866(kPhrase),
            WrongAnswer("ответ вместо \"" + kPhrase + "\""),
            "expected the phrase '" + kPhrase + "', found 'Ответ: " + kPhrase + ".'" + kInUtf8},
        // The same words in another case are no phrase, in any code page.
        MisleadingRow{"Добраться невозможно", ToCodePage866(kPhrase),
                      WrongAnswer("ответ вместо \"" + kPhrase + "\""),
                      "expected the phrase '" + kPhrase + "', found 'Добраться невозможно'"},
        // The answer file in UTF-8 holds no number, and the reason says why.
        MisleadingRow{"12.5", kPhrase + "\n", kNumberWrong,
                      "expected no number: '" + kPhrase + "'" + kInUtf8 +
                          ", read as 0, found 12.5" + kNotBelow},
        MisleadingRow{kPhrase, kPhrase, Accepted(),
                      "expected no number: '" + kPhrase + "'" + kInUtf8 +
                          ", read as 0, found no number: '" + kPhrase + "'" + kInUtf8 +
                          ", read as 0, difference 0"}));

}  // namespace
