// Lines that would mislead the jury's reader, through the real binaries, on every judge's
// channel: characters a screen shows as nothing (a zero-width space inside a number, a byte
// order mark before one) escaped, and the phrase written in UTF-8 named as such, while checker's
// own verdict and Russian comment stay as they are. Every judge of tests/conventions/judge.h
// that this test program holds, on what it hears and on its other channels.
#include <gtest/gtest.h>

#include "tests/conventions/judge.h"

namespace {

const std::string kPhrase = "добраться невозможно";  // UTF-8
const std::string kNotBelow =
    ";\ndifference 12.5 is not below the tolerance 0.000999999999999999999958";
const std::string kInUtf8 = " (the phrase in UTF-8 where code page 866 is expected)";

struct MisleadingRow {
  std::string output;  // raw bytes
  std::string answer;  // raw bytes
  Verdict verdict;     // checker's
  std::string why;     // the jury's message after the outcome, lines separated by '\n'; a judge's
                       // own where it differs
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
  for (const Judge* judge : Judges()) {
    SCOPED_TRACE(judge->name);
    std::string why = row.why;
    for (const auto& [output, shown] : judge->quoted) {
      if (output == row.output) why = shown;
    }
    ExpectHeard(*judge, c, RunProgram(JudgeCall(*judge, c, judge->path)),
                Verdict{accepted ? 0 : 1, "", "", 0}, why);
    for (const Channel& channel : judge->channels) {
      SCOPED_TRACE(channel.name);
      EXPECT_EQ(channel.run(c), channel.expected(accepted, why));
    }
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
            "expected 12.5, found no number: '\xC2\xAC\\u00AD\xC2\xAE', read as 0" + kNotBelow},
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
