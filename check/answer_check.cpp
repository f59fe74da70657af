// The checker's entry point: the first line of the output is compared with the first line of the
// answer, either as the phrase that says the destination cannot be reached or as numbers that
// must agree to within 0.001.
#include "check/number_parser.h"
#include "framework/startup.h"
#include "framework/stream.h"
#include "framework/verdict.h"

namespace {

// Messages in code page 866, each under its text.
// clang-format off
// "добраться невозможно", the answer when the destination cannot be reached.
constexpr char ImpossiblePhrase[] = "\xa4\xae\xa1\xe0\xa0\xe2\xec\xe1\xef \xad\xa5\xa2\xae\xa7\xac\xae\xa6\xad\xae";
// "ответ вместо "
constexpr char kAnswerInstead[] = "\xae\xe2\xa2\xa5\xe2 \xa2\xac\xa5\xe1\xe2\xae ";
// " вместо ответа"
constexpr char kInsteadOfAnswer[] = " \xa2\xac\xa5\xe1\xe2\xae \xae\xe2\xa2\xa5\xe2\xa0";
// "неверный ответ"
constexpr char kWrongNumber[] = "\xad\xa5\xa2\xa5\xe0\xad\xeb\xa9 \xae\xe2\xa2\xa5\xe2";
// clang-format on

// 0.001 as the nearest extended value.
constexpr Extended Tolerance = Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);

// |a - b| < Tolerance. A difference beyond the extended range comes out infinite, never a trap.
bool WithinTolerance(Extended a, Extended b) {
  ExtendedArithmetic arithmetic;
  return Tolerance > Abs(a - b);
}

}  // namespace

int main(int argc, char** argv) {
  StartJudging(argc, argv);
  ShortString outputLine = outputStream.ReadLine();
  ShortString answerLine = answerStream.ReadLine();
  const ShortString phrase = ImpossiblePhrase;
  const ShortString quotedPhrase = ShortString("\"") + phrase + "\"";

  if (answerLine == phrase) {
    if (outputLine.Find(phrase) != 0) Conclude("", ResultOk);
    Conclude(ShortString(kAnswerInstead) + quotedPhrase, ResultWrongAnswer);
  }
  if (outputLine.Find(phrase) != 0) Conclude(quotedPhrase + kInsteadOfAnswer, ResultWrongAnswer);

  Extended outputValue = ParseNumber(outputLine);
  Extended answerValue = ParseNumber(answerLine);
  if (WithinTolerance(outputValue, answerValue)) Conclude("", ResultOk);
  Conclude(kWrongNumber, ResultWrongAnswer);
}
