// The checker's entry point: the first line of the output is compared with the first line of the
// answer, either as the phrase that says the destination cannot be reached or as numbers that
// must agree to within 0.001.
#include "check/messages.h"
#include "check/number_parser.h"
#include "framework/startup.h"
#include "framework/stream.h"
#include "framework/verdict.h"

namespace checker {

namespace {

// 0.001 as the nearest extended value.
constexpr Extended Tolerance = Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);

// |a - b| < Tolerance. A difference beyond the extended range comes out infinite, never a trap.
bool WithinTolerance(Extended a, Extended b) {
  ExtendedArithmetic arithmetic;
  return Tolerance > Abs(a - b);
}

[[noreturn]] void CheckAnswer() {
  const ShortString outputLine = outputStream.ReadLine();
  const ShortString answerLine = answerStream.ReadLine();
  const ShortString phrase = messages::kImpossiblePhrase;
  const ShortString quotedPhrase = ShortString("\"") + phrase + "\"";

  if (answerLine == phrase) {
    if (outputLine.Find(phrase) != 0) Conclude("", ResultOk);
    Conclude(messages::kAnswerInstead + quotedPhrase, ResultWrongAnswer);
  }
  if (outputLine.Find(phrase) != 0) {
    Conclude(quotedPhrase + messages::kInsteadOfAnswer, ResultWrongAnswer);
  }

  const Extended outputValue = ParseNumber(outputLine);
  const Extended answerValue = ParseNumber(answerLine);
  if (WithinTolerance(outputValue, answerValue)) Conclude("", ResultOk);
  Conclude(messages::kWrongNumber, ResultWrongAnswer);
}

}  // namespace

}  // namespace checker

// The fuzz builds compile this file with -Dmain=CheckerMain, to call it for each input.
int main(int argc, char** argv) {
  checker::StartJudging(argc, argv);
  checker::CheckAnswer();
}
