// Why a verdict was reached, for the judges that show their jury a message: a few short lines of
// English in UTF-8, written where the verdict is decided (the answer check beside its decision, a
// stream at its fault, start-up at the command line) and carried with the verdict to the calling
// convention, which frames it for its judge. Whatever comes from outside (a judged file's line, a
// file's name, the system's text) is quoted by one rule, so the text is always well-formed UTF-8
// with no control character, no bidirectional control and no character a screen shows as nothing
// but the line ends between its lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "framework/short_string.h"
#include "platform/extended.h"

namespace checker {

// The escape \uNNNN of a code point below U+10000, as the jury's texts show a character that a
// screen or a judge would take for a control.
void UnicodeEscape(std::uint32_t point, char (&escape)[6]);

// The bytes at the start of reason text `text` (`count` > 0 of them) that a cut keeps or drops
// together: an escape of the quoting rule (a backslash always opens one: \\ \' \t, \xNN,
// \uNNNN, \UNNNNNNNN), else one character, a byte of an ill-formed sequence alone.
std::size_t ReasonUnitLength(const char* text, std::size_t count);

class Reason {
 public:
  static constexpr std::size_t kCapacity = 1024;
  // A quoted line shows at most this many of its bytes, then "...".
  static constexpr std::size_t kQuotedBytes = 60;
  // A name shows at most this many of its bytes, then "...", so that what follows it is shown.
  static constexpr std::size_t kNameBytes = 255;

  // cppcheck-suppress uninitMemberVar
  Reason() = default;
  // Copies take the text alone, not the whole capacity.
  // cppcheck-suppress uninitMemberVar
  Reason(const Reason& other) { *this = other; }
  Reason& operator=(const Reason& other) {
    if (this != &other) {
      length_ = other.length_;
      full_ = other.full_;
      std::memcpy(text_, other.text_, length_);
    }
    return *this;
  }

  // The program's own words: text of the source, in ASCII or UTF-8.
  void Add(const char* words);
  // A whole number in its shortest decimal form, 64-bit on every system (a line or column of a
  // file past 2^31 bytes).
  void AddNumber(std::int64_t n);
  // An extended value exact to 21 significant digits: enough to tell any two apart.
  void AddValue(Extended x);
  // A line of a judged file from its first non-blank, in single quotes, cut after kQuotedBytes
  // of its bytes (never inside a character) with "..." after the closing quote.
  void AddQuotedLine(const ShortString& line);
  // The same without the quotes: a line that is a number, its digits and signs as written.
  void AddLineAsWritten(const ShortString& line);
  // A name (a judged file's, a report's) in single quotes, quoted by the same rule, cut after
  // kNameBytes of its bytes (never inside a character) with "..." after the closing quote.
  void AddName(const char* name);
  // The same without the quotes: the program's name in the usage line.
  void AddBareName(const char* name);
  // A byte as the escape \xNN.
  void AddByte(unsigned char byte);
  // Code page 866 text of the checker's own (the phrase, a caller's comment) in UTF-8, quoted by
  // the same rule, every run of line ends made one blank.
  void AddCodePage866(const ShortString& text);
  // A part of a reason made apart, as it is: its text is already the jury's.
  void Append(const Reason& part);
  // ": " and the system's own text for the error `code`, when it has one.
  void AddSystemReason(int code);
  // Ends a line with ";", so that a judge that joins the lines with a blank still shows where
  // one ended, and starts the next.
  void EndLine();

  // The reason as a comment in code page 866, where a check gives no comment of its own: its
  // lines joined by a blank, each character code page 866 lacks as '?', cut at 255 bytes before
  // an escape that would not fit whole.
  ShortString AsCodePage866() const;

  bool IsEmpty() const { return length_ == 0; }
  const char* Data() const { return text_; }
  std::size_t Length() const { return length_; }

 private:
  // Appends the piece whole, or, when it does not fit, "..." and nothing from then on.
  void Put(const char* bytes, std::size_t count);
  void Put(const char* text);
  // Bytes from outside, each character as it is or as an escape: \\ \' \t, \xNN for a C0
  // control, DEL and every byte of an ill-formed sequence, \uNNNN (\UNNNNNNNN past U+FFFF) for
  // a C1 control, a bidirectional or line-breaking control and a character shown as nothing.
  void PutQuoted(const char* bytes, std::size_t count);
  // A well-formed character as \uNNNN, or past U+FFFF as \U and eight hex digits.
  void PutEscape(std::uint32_t point);
  // The bytes, at most `most` of them, cut before the first character that would end past
  // them; true when they were cut.
  bool PutCut(const char* bytes, std::size_t count, std::size_t most);
  // The line from its first non-blank, cut as AddQuotedLine says; true when it was cut.
  bool PutLine(const ShortString& line);

  // The length first and the text not zeroed: a reason touches only the memory it fills, where
  // a run makes several of these on its stack.
  std::uint16_t length_ = 0;
  bool full_ = false;
  // cppcheck-suppress uninitMemberVarPrivate
  char text_[kCapacity];
};

}  // namespace checker
