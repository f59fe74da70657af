// The answer check: the first line of the output is compared with the first line of the answer,
// either as the phrase that says the destination cannot be reached or as numbers that must agree
// to within 0.001.
#include "check/answer_check.h"

#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "platform/code_page.h"

namespace checker {

namespace {

// |a - b| < Tolerance, the difference kept in `difference`. A difference beyond the extended
// range comes out infinite, never a trap.
bool WithinTolerance(Extended a, Extended b, Extended* difference) {
  SetExtendedMode();
  *difference = Abs(a - b);
  return Tolerance > *difference;
}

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
void AddUtf8PhraseNote(Reason* reason, const ShortString& line) {
  constexpr auto& kPhrase = messages::kImpossiblePhrase;
  char utf8[kMaxConvertedBytes * sizeof kPhrase.bytes];
  const std::size_t length =
      ConvertCodePage866(CharacterSet::Utf8, kPhrase.bytes, kPhrase.length, utf8);
  ShortString utf8Phrase;
  utf8Phrase.Append(utf8, length);
  if (line.Find(utf8Phrase) != 0) {
    reason->Add(" (the phrase in UTF-8 where code page 866 is expected)");
  }
}

// Why a file's first line holds no number, in the jury's words, after "no number".
void AddWhyNoNumber(Reason* reason, const ShortString& line, const JudgeStream& stream) {
  if (!stream.Exists()) {
    reason->Add(" (the file does not exist)");
  } else if (stream.HeldNothing()) {
    reason->Add(" (the file is empty)");
  } else if (line.IsEmpty()) {
    reason->Add(" (an empty line)");
  } else {
    reason->Add(": ");
    reason->AddQuotedLine(line);
    AddUtf8PhraseNote(reason, line);
  }
}

// One side of a comparison: the number as written, or why it reads as 0.
void AddSide(Reason* reason, const ShortString& line, const NumberRead& read,
             const JudgeStream& stream) {
  if (!read.isNumber) {
    reason->Add("no number");
    AddWhyNoNumber(reason, line, stream);
    reason->Add(", read as 0");
    return;
  }
  reason->AddLineAsWritten(line);  // a number is digits and signs: unquoted
  if (read.range == Range::TooLarge) {
    reason->Add(", a number too large for the 80-bit range, read as 0");
  } else if (read.range == Range::TooSmall) {
    reason->Add(", a number too small for the 80-bit range, read as 0");
  }
}

void AddPhrase(Reason* reason, const ShortString& phrase) {
  reason->Add("the phrase '");
  reason->AddCodePage866(phrase);
  reason->Add("'");
}

// The difference of two numbers, in words where it is past the largest extended value.
void AddDifference(Reason* reason, Extended difference) {
  constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
  if (difference > kLargest) {
    reason->Add("past the largest 80-bit value");
  } else {
    reason->AddValue(difference);
  }
}

}  // namespace

Decision CheckAnswer(Judging* judging) {
  JudgeStream& outputStream = judging->output;
  JudgeStream& answerStream = judging->answer;
  const ShortString outputLine = outputStream.ReadLine();
  // Nothing of the answer after its first line counts: its line end is left unread, so the block
  // that holds it is the last one read.
  const ShortString answerLine = answerStream.ReadToken(CharSet{}, LineEndSet);
  const ShortString phrase = messages::kImpossiblePhrase;
  const ShortString quotedPhrase = ShortString("\"") + phrase + "\"";

  Reason reason;
  if (answerLine == phrase) {
    if (outputLine.Find(phrase) != 0) {
      reason.Add("found ");
      AddPhrase(&reason, phrase);
      return CheckDecision("", ResultOk, reason);
    }
    reason.Add("expected ");
    AddPhrase(&reason, phrase);
    reason.Add(", found ");
    if (outputStream.HeldNothing()) {
      reason.Add("nothing (the file is empty)");
    } else if (outputLine.IsEmpty()) {
      reason.Add("an empty line");
    } else {
      reason.AddQuotedLine(outputLine);
      AddUtf8PhraseNote(&reason, outputLine);
    }
    return CheckDecision(messages::kAnswerInstead + quotedPhrase, ResultWrongAnswer, reason);
  }
  if (outputLine.Find(phrase) != 0) {
    reason.Add("expected ");
    AddSide(&reason, answerLine, ReadNumber(answerLine), answerStream);
    reason.Add(", found ");
    AddPhrase(&reason, phrase);
    return CheckDecision(quotedPhrase + messages::kInsteadOfAnswer, ResultWrongAnswer, reason);
  }

  const NumberRead found = ReadNumber(outputLine);
  const NumberRead expected = ReadNumber(answerLine);
  Extended difference;
  const bool accepted = WithinTolerance(found.value, expected.value, &difference);
  const Measure measure{expected.value, found.value, difference, Tolerance};
  reason.Add("expected ");
  AddSide(&reason, answerLine, expected, answerStream);
  reason.Add(", found ");
  AddSide(&reason, outputLine, found, outputStream);
  if (accepted) {
    reason.Add(", difference ");
    reason.AddValue(difference);
    return CheckDecision("", ResultOk, reason, measure);
  }
  reason.EndLine();
  reason.Add("difference ");
  AddDifference(&reason, difference);
  reason.Add(" is not below the tolerance ");
  reason.AddValue(Tolerance);
  return CheckDecision(messages::kWrongNumber, ResultWrongAnswer, reason, measure);
}

}  // namespace checker
