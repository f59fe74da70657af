// A judged file read as 8-bit characters with one character of lookahead. Reading never returns
// an error: bad data is recorded as the fault of the stream's judging at once, with the verdict
// whose file it is gives, and puts the stream at its end, so nothing more is read from it. A fault
// in the output is the contestant's: it gives the verdict the operation names (a presentation
// error, mostly). A fault in reading the input or the answer is the jury's: a failure of the check,
// the file's name in parentheses after the message. A file of the three that exists but cannot be
// opened is a failure of the check too, its name after the message without parentheses.
//
// Bytes arrive exactly as stored (CR, LF, NUL and bytes of 128 and above unchanged); a byte 26
// ends the file, and nothing after it is ever read.
#pragma once

#include "framework/char_set.h"
#include "framework/fault_record.h"
#include "framework/line_place.h"
#include "framework/reason.h"
#include "framework/result_number.h"
#include "framework/short_string.h"
#include "platform/file.h"

namespace checker {

enum StreamRole : std::uint8_t { InputRole = 0, OutputRole = 1, AnswerRole = 2 };

// The byte that ends a judged file, nothing after it ever read; also the lookahead of a stream
// at its end.
constexpr unsigned char kEndOfFileByte = 26;

class JudgeStream {
 public:
  // Opens the named file, or standard input when `name` is null, and takes its first character as
  // the lookahead; its faults go to `faults`. A missing output file is a presentation error
  // ("Отсутствует файл" and the name); a missing input or answer file reads as empty. A file that
  // exists but cannot be opened or measured is a failure ("Ошибка открытия файла" and the name),
  // whoever's it is.
  void Open(const char* name, StreamRole streamRole, FaultRecord* faults);
  // Closes the file if it is open; a stream never opened is left alone.
  void Close();

  // Records the fault with message `m` and why in the jury's words: the verdict `n` for the output
  // file, a failure naming the file for the input and answer files. The caller puts the stream at
  // its end.
  void StreamFailure(const ShortString& m, ResultNumber n, const Reason& reason) const;

  // Puts the lookahead at the end (kEndOfFileByte) or on a blank.
  void SetEndState(bool atEnd) { lookahead = atEnd ? kEndOfFileByte : ' '; }
  // Whether the stream is at its end. Consumes nothing.
  bool AtEnd() const { return lookahead == kEndOfFileByte; }
  // The lookahead, consuming nothing. At the end: the failure "Чтение после конца файла".
  unsigned char PeekChar() const;
  // Returns the lookahead and fetches the next character. At the end: the failure "Чтение после
  // конца файла"; a read error: the failure "Ошибка чтения файла".
  unsigned char Advance();
  // Consumes characters while they are in `set`; stops at the end without a fault.
  void SkipCharsIn(const CharSet& set);
  // Consumes the rest of the line and one line end (CR LF, CR or LF); stops at the end.
  void SkipLineEnd();
  // Skips characters in `skip`, then returns those up to the first in `stop` (not consumed) or
  // the end: 0 to 255 characters. A 256th is "Слишком длинная строка во входном файле", a
  // presentation error for the output file. At the end it returns an empty string.
  ShortString ReadToken(const CharSet& skip, const CharSet& stop);
  // The rest of the line, without its line end, which is consumed; as ReadToken otherwise.
  ShortString ReadLine();
  // Consumes blanks, tabs, CR and LF; then whether the stream is at its end.
  bool AtEndAfterBlanks();

  // The file being read, as the system identified it at open, for the report files that must
  // never replace it; unknown when the stream is not open.
  FileIdentity Identity() const { return isOpen ? identity_ : FileIdentity{}; }
  // Whether the file exists (a missing input or answer file reads as empty).
  bool Exists() const { return isOpen; }
  // Whether the file held no byte at all.
  bool HeldNothing() const { return isOpen && consumedBefore_ == 0 && length_ == 0; }
  // Why an accepted answer is followed by more output: the lookahead, which is no blank, and
  // where it stands, by line and column.
  Reason MoreOutputReason() const;
  // Appends what the file is called in the jury's words: "the answer file 'ans.txt'", or "the
  // output" (whose name the jury knows, and is named only with `nameTheOutput`).
  void AddFile(Reason* reason, bool nameTheOutput) const;
  // The line and column of the lookahead, from 1; both 0 at the end, and where a regular file
  // cannot be read again up to it. It may read the file again from its start: for a fault's
  // reason, not for every byte.
  void LookaheadPlace(std::uint64_t* line, std::uint64_t* column) const;
  // Whose file it is.
  StreamRole Role() const { return role; }
  // Whether a fault was met in reading this judging's files, this one's or another's.
  bool Faulted() const { return faults_ != nullptr && faults_->Met(); }

 private:
  const char* fileName = nullptr;  // as passed, or what standard input is called
  StreamRole role = InputRole;
  unsigned char lookahead = 0;
  bool isOpen = false;
  // Moves `place` past the bytes of a regular file from `from` to `to` (offsets in the stream,
  // before the buffer's), read again; false where they cannot be read.
  bool PassAgain(LinePlace* place, std::uint64_t from, std::uint64_t to) const;
  // Makes the buffer hold at least one unread byte; false at the end of the file, and after a
  // read error, which decides the verdict.
  bool Fill();
  // Whether no byte is left or the next one is 26.
  bool AtFileEnd();
  // The fault of reading at the end.
  void ReadPastEnd() const;

  FaultRecord* faults_ = nullptr;  // where a fault is recorded

  FileHandle file_;
  FileIdentity identity_;
  bool sawEnd_ = false;
  // Whether the file is a regular one, which can be read again: its bytes are counted for the
  // place of more output only when more output is found.
  bool regular_ = false;
  std::uint64_t consumedBefore_ = 0;  // bytes of the file before the buffer's
  std::uint64_t line_ = 1;            // the line being read, counted by SkipLineEnd
  // Where the byte at offset `counted_` of the stream stands. A pipe's bytes before it are
  // counted as a buffer is let go and as blanks are skipped, so `counted_` is never before the
  // buffer; a regular file's are never counted ahead, so it stays at 0.
  LinePlace place_;
  std::uint64_t counted_ = 0;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  unsigned char buffer_[65536] = {};
};

}  // namespace checker
