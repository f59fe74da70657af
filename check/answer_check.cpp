// The answer check: the first line of the output is compared with the first line of the answer,
// either as the phrase that says the destination cannot be reached or as numbers that must agree
// to within 0.001.
#include "check/answer_check.h"

#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "framework/author.h"
#include "platform/code_page.h"

namespace checker {

namespace {

// A first line read as a number: its value (+0 if it is none), and how it reads.
struct NumberRead {
  Extended value;
  Range range = Range::Within;
  bool isNumber = false;
};

NumberRead ReadNumber(const ShortString& line) {
  const NumberParts parts = ScanNumber(line);
  NumberRead read;
  read.isNumber = parts.isNumber;
  read.value = NumberValue(parts);
  read.range = RangeOf(parts, read.value);
  return read;
}

// After a quoted line: a note where it holds the phrase in UTF-8, which would show as the phrase
// itself though the files hold it in code page 866.
const char* Utf8PhraseNote(const ShortString& line) {
  constexpr auto& kPhrase = messages::kImpossiblePhrase;
  char utf8[kMaxConvertedBytes * sizeof kPhrase.bytes];
  const std::size_t length =
      ConvertCodePage866(CharacterSet::Utf8, kPhrase.bytes, kPhrase.length, utf8);
  ShortString utf8Phrase;
  utf8Phrase.Append(utf8, length);
  return line.Find(utf8Phrase) != 0 ? " (the phrase in UTF-8 where code page 866 is expected)" : "";
}

// The phrase in double quotes, as the comments give it.
ShortString InDoubleQuotes(const ShortString& phrase) {
  ShortString quoted;
  quoted.Append('"');
  quoted.Append(phrase);
  quoted.Append('"');
  return quoted;
}

// What the output's first line holds where the phrase is due.
Reason OutputInsteadOfPhrase(const ShortString& line, const JudgeStream& output) {
  if (output.HeldNothing()) return Pieces("nothing (the file is empty)");
  if (line.IsEmpty()) return Pieces("an empty line");
  return Pieces(line, Utf8PhraseNote(line));
}

// One side of a comparison: the number as written, or why its line reads as 0.
Reason ComparedSide(const ShortString& line, const NumberRead& read, const JudgeStream& file) {
  if (read.range == Range::TooLarge) {
    return Pieces(AsWritten{line}, ", a number too large for the 80-bit range, read as 0");
  }
  if (read.range == Range::TooSmall) {
    return Pieces(AsWritten{line}, ", a number too small for the 80-bit range, read as 0");
  }
  if (read.isNumber) return Pieces(AsWritten{line});
  if (!file.Exists()) return Pieces("no number (the file does not exist), read as 0");
  if (file.HeldNothing()) return Pieces("no number (the file is empty), read as 0");
  if (line.IsEmpty()) return Pieces("no number (an empty line), read as 0");
  return Pieces("no number: ", line, Utf8PhraseNote(line), ", read as 0");
}

// The difference of two numbers, in words where it is past the largest extended value.
Reason DifferenceInWords(Extended difference) {
  constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
  if (difference > kLargest) return Pieces("past the largest 80-bit value");
  return Pieces(difference);
}

}  // namespace

Decision CheckAnswer(Judging* judging) {
  const ShortString found = TokenReader(&judging->output).Line();
  // Nothing of the answer after its first line counts, so the block that holds it is the last one
  // read.
  const ShortString expected = TokenReader(&judging->answer).LineWithoutItsEnd();
  constexpr auto& kPhrase = messages::kImpossiblePhrase;
  const ShortString phrase = kPhrase;
  const bool foundPhrase = found.Find(phrase) != 0;

  if (expected == phrase) {
    if (foundPhrase) return Accepted(Comment{""}, "found the phrase '", kPhrase, "'");
    return WrongAnswer(Comment{messages::kAnswerInstead + InDoubleQuotes(phrase)},
                       "expected the phrase '", kPhrase, "', found ",
                       OutputInsteadOfPhrase(found, judging->output));
  }
  if (foundPhrase) {
    return WrongAnswer(Comment{InDoubleQuotes(phrase) + messages::kInsteadOfAnswer}, "expected ",
                       ComparedSide(expected, ReadNumber(expected), judging->answer),
                       ", found the phrase '", kPhrase, "'");
  }

  const NumberRead output = ReadNumber(found);  // the output's first, as its line was read first
  const NumberRead answer = ReadNumber(expected);
  const RealComparison c = CompareReals(answer.value, output.value, {Tolerance, {}, Bound::Below});
  const Reason answerSide = ComparedSide(expected, answer, judging->answer);
  const Reason outputSide = ComparedSide(found, output, judging->output);
  if (c.within) {
    return Measured(Accepted(Comment{""}, "expected ", answerSide, ", found ", outputSide,
                             ", difference ", c.measure.difference),
                    c.measure);
  }
  return Measured(
      WrongAnswer(Comment{messages::kWrongNumber}, "expected ", answerSide, ", found ", outputSide,
                  NextLine{}, "difference ", DifferenceInWords(c.measure.difference),
                  " is not below the tolerance ", Tolerance),
      c.measure);
}

}  // namespace checker
