// A judged file read token by token, as a problem's check reads it: blanks (spaces, tabs, line
// ends) skipped before each token, a token the bytes up to the next blank or the end, at most
// 255 of them. Whole numbers and reals are tokens read by plain, documented rules. A token that
// is missing, too long or not what is asked for is a fault of the stream, decided by whose file
// it is: a presentation error for the output, a failure of the check naming the file for the
// input and the answer. Its reason says which token, where it stands (line and column) and what
// was found. After a fault the stream is at its end: what a read gives then is empty or 0, and
// whatever the check decides after it is dropped, the fault coming first.
#pragma once

#include <cstdint>

#include "framework/stream.h"
#include "platform/extended.h"

namespace checker {

// The real `text` holds by the rules of TokenReader::Real, and 0 where it is null or holds none:
// a setting the judge passes, for one.
Extended RealOfText(const char* text);

class TokenReader {
 public:
  explicit TokenReader(JudgeStream* stream) : stream_(stream) {}

  // Skips blanks; whether nothing else is left.
  bool AtEnd();
  // The next token.
  ShortString Token();
  // A whole number from `least` to `most`: an optional minus, then decimal digits, with no
  // leading zero (but for 0 itself), no plus and no -0.
  std::int64_t Integer(std::int64_t least, std::int64_t most);
  // A real: an optional sign, decimal digits with an optional point among them (at least one
  // digit: no lone point), then optionally E or e, an optional sign and decimal digits. Its value
  // is computed as the checker computes every number in 80-bit (correctly rounded for at most 19
  // significant digits and a power of ten up to 27); one past the 80-bit range is a fault, one
  // below it is 0 or subnormal.
  Extended Real();
  // The rest of the current line, without its line end, which is consumed (at most 255 bytes).
  ShortString Line() { return stream_->ReadLine(); }
  // The same with its line end left unread, for the last line a check reads of the file: nothing
  // past the line is read, not even the next block of the file.
  ShortString LineWithoutItsEnd() { return stream_->ReadToken(CharSet{}, LineEndSet); }

  // The tokens read so far.
  std::int64_t TokensRead() const { return tokens_; }

 private:
  // The next token's text; false after a fault (at the end, or too long).
  bool Next(ShortString* token);
  // The fault of token `tokens_`, `found` just before the lookahead or, `atEnd`, missing: `what`
  // was expected. `range`, where given, is the least and the most value of a whole number.
  void Fault(const char* what, const ShortString& found, bool atEnd,
             const std::int64_t* range = nullptr);

  JudgeStream* stream_;
  std::int64_t tokens_ = 0;
};

}  // namespace checker
