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

// |a - b| < Tolerance, the difference kept in `difference`. A difference beyond the extended
// range comes out infinite, never a trap.
bool WithinTolerance(Extended a, Extended b, Extended* difference) {
  ExtendedArithmetic arithmetic;
  *difference = Abs(a - b);
  return Tolerance > *difference;
}

// Reads a first line as a number into `read`: whether it is one, and its value (+0 if not).
void ReadNumber(LineRead* read) {
  const NumberParts parts = ScanNumber(read->text);
  read->isNumber = parts.isNumber;
  read->value = ParseNumber(parts);
}

[[noreturn]] void CheckAnswer() {
  const ShortString outputLine = outputStream.ReadLine();
  // Nothing of the answer after its first line counts: its line end is left unread, so the block
  // that holds it is the last one read.
  const ShortString answerLine = answerStream.ReadToken(CharSet{}, LineEndSet);
  const ShortString phrase = messages::kImpossiblePhrase;
  const ShortString quotedPhrase = ShortString("\"") + phrase + "\"";

  // What was compared, for the judges' messages.
  Explanation explanation;
  explanation.expected.text = answerLine;
  explanation.found.text = outputLine;
  explanation.answerMissing = !answerStream.Exists();
  explanation.outputEmpty = outputStream.HeldNothing();
  explanation.phrase = phrase;

  if (answerLine == phrase) {
    if (outputLine.Find(phrase) != 0) {
      explanation.cause = Cause::PhraseFound;
      Conclude("", ResultOk, explanation);
    }
    explanation.cause = Cause::PhraseMissing;
    Conclude(messages::kAnswerInstead + quotedPhrase, ResultWrongAnswer, explanation);
  }
  if (outputLine.Find(phrase) != 0) {
    explanation.cause = Cause::PhraseInsteadOfNumber;
    ReadNumber(&explanation.expected);
    Conclude(quotedPhrase + messages::kInsteadOfAnswer, ResultWrongAnswer, explanation);
  }

  explanation.cause = Cause::NumbersCompared;
  ReadNumber(&explanation.found);
  ReadNumber(&explanation.expected);
  const Extended outputValue = explanation.found.value;
  const Extended answerValue = explanation.expected.value;
  explanation.tolerance = Tolerance;
  if (WithinTolerance(outputValue, answerValue, &explanation.difference)) {
    Conclude("", ResultOk, explanation);
  }
  Conclude(messages::kWrongNumber, ResultWrongAnswer, explanation);
}

}  // namespace

}  // namespace checker

// The fuzz builds compile this file with -Dmain=CheckerMain, to call it for each input.
int main(int argc, char** argv) {
  checker::StartJudging(argc, argv);
  checker::CheckAnswer();
}
