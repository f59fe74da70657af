// The answer check through the real binary: the phrase, numbers at the tolerance boundary, lines
// that are no numbers, and what follows the first line of the output.
#include <gtest/gtest.h>

#include "tests/judging.h"

namespace {

const std::string kPhrase = "добраться невозможно";
const Verdict kNumberWrong = WrongAnswer("неверный ответ");
const Verdict kPhraseMissing = WrongAnswer("ответ вместо \"" + kPhrase + "\"");
const Verdict kPhraseInstead = WrongAnswer("\"" + kPhrase + "\" вместо ответа");

struct CheckRow {
  std::string output;  // UTF-8, stored in code page 866
  std::string answer;
  Verdict expected;
};

void PrintTo(const CheckRow& row, std::ostream* os) {
  *os << "output '" << row.output << "', answer '" << row.answer << "'";
}

class AnswerCheck : public testing::TestWithParam<CheckRow> {};

TEST_P(AnswerCheck, GivesTheVerdict) {
  Case c;
  c.Output(ToCodePage866(GetParam().output)).Answer(ToCodePage866(GetParam().answer));
  ExpectVerdict(c, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phrase, AnswerCheck,
    testing::Values(CheckRow{kPhrase + "\n", kPhrase + "\n", Accepted()},
                    CheckRow{"Ответ: " + kPhrase + ".", kPhrase, Accepted()},
                    CheckRow{"Добраться невозможно", kPhrase, kPhraseMissing},
                    CheckRow{"12.5", kPhrase, kPhraseMissing},
                    CheckRow{"", kPhrase, kPhraseMissing},
                    CheckRow{kPhrase, kPhrase + " ", kPhraseInstead},  // a number is due then
                    CheckRow{kPhrase, "12.5", kPhraseInstead},
                    CheckRow{kPhrase + "\nx", kPhrase, PresentationError(
                        "Лишняя информация в выходном файле", kCyan)}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, AnswerCheck,
    testing::Values(CheckRow{"12.5", "12.5004", Accepted()},
                    CheckRow{"12.5009\r\n", "12.5\r\n", Accepted()},
                    CheckRow{"12.502", "12.5", kNumberWrong},
                    CheckRow{"1.001", "1", kNumberWrong},  // just above the stored tolerance
                    CheckRow{"1", "1.001", kNumberWrong},
                    CheckRow{"0.004", "0.003", Accepted()},
                    CheckRow{"0.001", "0", kNumberWrong},  // exactly the tolerance
                    CheckRow{"-0.0009", "0", Accepted()},
                    CheckRow{"-0", "0", Accepted()},
                    CheckRow{"1e4932", "-1e4932", kNumberWrong},  // the difference overflows
                    CheckRow{"-1e4932", "1e4932", kNumberWrong},
                    CheckRow{"1e4932", "1e4932", Accepted()},
                    CheckRow{"125E-1", "1.25e$1", Accepted()}));

INSTANTIATE_TEST_SUITE_P(
    LinesThatAreNoNumbers, AnswerCheck,
    testing::Values(CheckRow{"12.5 ", "12.5", kNumberWrong},  // counts as 0
                    CheckRow{"   12.5", "12.5", Accepted()},
                    CheckRow{"\t12.5", "12.5", kNumberWrong},
                    CheckRow{"abc", "0", Accepted()},
                    CheckRow{"", "0", Accepted()},
                    CheckRow{"12.5", "12.5 ", kNumberWrong},
                    CheckRow{"12.5", "", kNumberWrong},
                    CheckRow{"0", "", Accepted()},
                    CheckRow{"1.2e4932", "0", Accepted()}));  // overflow reads as 0

INSTANTIATE_TEST_SUITE_P(
    AfterTheFirstLine, AnswerCheck,
    testing::Values(
        CheckRow{"12.5\nx", "12.5",
                 PresentationError("Лишняя информация в выходном файле", kCyan)},
        CheckRow{"12.5\n\n  \t\r\n\n", "12.5", Accepted()},
        CheckRow{"12.5\n\x1ax", "12.5", Accepted()},        // byte 26 ends the output
        CheckRow{"12.6\nx", "12.5", kNumberWrong},          // only accepted answers are checked
        CheckRow{"12.5", "12.5\n" + std::string(300, '9'), Accepted()}));  // never read

TEST(AnswerFile, MissingCountsAsEmpty) {
  for (const auto& [output, verdict] : {std::pair{std::string("0"), Accepted()},
                                        std::pair{std::string("1"), kNumberWrong}}) {
    Case c;
    c.Output(output);
    ExpectVerdict(c, verdict);
  }
}

// The output's first line is read before the answer's, so its fault is the one reported.
TEST(ReadingOrder, OutputIsReadFirst) {
  Case c;
  c.Output(std::string(256, '1')).Answer(std::string(256, '1'));
  ExpectVerdict(c, PresentationError("Слишком длинная строка во входном файле"));
}

}  // namespace
