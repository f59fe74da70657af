// Why a verdict was reached, as data for the judges' messages: what the answer check compared, or
// which fault of which judged file the framework met, and where. Recorded where the verdict is
// decided; the checker's own convention shows the comment alone.
#pragma once

#include <cstdint>

#include "framework/common.h"
#include "platform/extended.h"

namespace checker {

enum class Cause : std::uint8_t {
  None,  // nothing beyond the comment (a verdict given by a caller, a partial score)
  // The answer check.
  NumbersCompared,        // both first lines taken as numbers (a line that is none as 0)
  PhraseFound,            // the phrase expected, and the output holds it
  PhraseMissing,          // the phrase expected, and the output does not hold it
  PhraseInsteadOfNumber,  // the output holds the phrase where a number is due
  // The framework.
  MoreOutput,       // more than blanks after an accepted answer
  MissingFile,      // the output file does not exist
  LineTooLong,      // a line of more than 255 characters
  ReadAfterEnd,     // the check read on at the end of a file
  ReadError,        // the system could not read a judged file
  OpenError,        // a judged file exists but cannot be opened or measured
  Usage,            // the command line is not the convention's
  BadResultNumber,  // the check gave 3 or 4, which are no verdicts
  CannotWriteReport,
};

// One first line as the answer check read it.
struct LineRead {
  ShortString text;
  bool isNumber = false;  // false: it counts as 0
  Extended value;
};

// Where a byte of a judged file stands: line and column from 1, and the byte's offset from 0.
// Lines and columns are known only while the whole file up to the byte is in the stream's buffer.
struct FilePlace {
  std::uint64_t offset = 0;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  bool lineKnown = false;
};

struct Explanation {
  // The answer check: the difference and the tolerance compared, and the two lines.
  Extended difference;
  Extended tolerance;
  LineRead expected;
  LineRead found;
  // The judged file at fault as named (or the program, for the usage failure), and the system's
  // error code of the operation that failed (0: none).
  const char* fileName = nullptr;
  // MoreOutput: where the first byte that is no blank stands, and the byte. LineTooLong: the line.
  FilePlace place;
  int systemError = 0;
  ResultNumber resultNumber = 0;  // BadResultNumber: the number given
  Cause cause = Cause::None;
  std::uint8_t role = 0;  // the file at fault: 0 input, 1 output, 2 answer, as the stream roles
  bool answerMissing = false;  // the answer file does not exist, so its line is empty
  bool outputEmpty = false;    // the output holds nothing at all
  unsigned char byte = 0;
  ShortString phrase;  // the phrase, where one was expected or found
};

}  // namespace checker
