// A judged file read as 8-bit characters with one character of lookahead. Reading never returns
// an error: bad data becomes a verdict at once, by whose file it is.
#pragma once

#include "framework/common.h"
#include "platform/file.h"

enum StreamRole : std::uint8_t { InputRole = 0, OutputRole = 1, AnswerRole = 2 };

// The lookahead of a stream at its end.
constexpr unsigned char EndMarker = 26;

class JudgeStream {
 public:
  // Opens the named file, or records it as missing; a missing output file ends the run.
  void Open(const char* name, StreamRole streamRole);
  void Close();

  // Ends the run with message `m`: verdict `n` for the output file, a failure naming the file
  // for the input and answer files.
  [[noreturn]] void StreamFailure(const ShortString& m, ResultNumber n) const;

  void SetEndState(bool atEnd) { lookahead = atEnd ? EndMarker : ' '; }
  bool AtEnd() const { return lookahead == EndMarker; }
  unsigned char PeekChar() const;
  unsigned char Advance();
  void SkipCharsIn(const CharSet& set);
  void SkipLineEnd();
  ShortString ReadToken(const CharSet& skip, const CharSet& stop);
  ShortString ReadLine();
  bool AtEndAfterBlanks();

  const char* fileName = nullptr;
  StreamRole role = InputRole;
  unsigned char lookahead = 0;
  ReadOnlyFile textFile;
  bool isOpen = false;
  std::int32_t byteSize = 0;

 private:
  std::int32_t MeasureFileSize();
};
