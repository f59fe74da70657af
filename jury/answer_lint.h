// The answer files checked before the contest, each finding named in the jury's words with a
// severity by its effect: a FAULT when the check will misjudge the outputs of the test (the answer
// reads as something other than the jury meant, or the check fails on it), a warning when nothing
// is misjudged but the file is likely not what was meant (a second line, which is never read; the
// same value in every test), and a note on an answer given to fewer digits than the tolerance
// needs, which may well be exact. The answer is read as the check reads it: its first line up to
// a line end or a byte 26, through the checker's number parser. The file is taken in pieces, so
// that its size costs no memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jury/answer_note.h"
#include "platform/extended.h"

namespace checker::jury {

// What the check reads the answer as: the phrase, or a number (a line that is none reads as 0).
struct AnswerReading {
  bool phrase = false;
  Extended value;
};

// One answer file's bytes taken in order, then its findings.
class AnswerScan {
 public:
  // The next bytes of the file.
  void Add(std::string_view bytes);
  // The findings, in the order the jury reads them; once all the bytes are in.
  std::vector<AnswerNote> Finish() const;
  // What the check reads; valid once all the bytes are in.
  AnswerReading Reading() const;

 private:
  // Where the scan stands: in the first line, after a byte 26 in it (the rest of that line is
  // kept to be shown), in the lines after it, or done (a byte 26 ends the file for the check).
  enum class Place : std::uint8_t { FirstLine, AfterCut, Rest, Done };
  static constexpr std::size_t kKept = 300;  // bytes kept of the first line: past 255 it fails
  static constexpr std::size_t kShown = 64;  // bytes kept of a line only shown
  static constexpr std::size_t kHead = 512;  // the file's first bytes, to tell UTF-16

  void AddByte(char c);

  Place place_ = Place::FirstLine;
  std::uint64_t size_ = 0;  // bytes seen
  std::string head_;
  std::string first_;  // the first line as read, up to kKept bytes
  std::size_t firstLength_ = 0;
  bool cut_ = false;      // a byte 26 ended the first line
  std::string afterCut_;  // what stands after it on that line, up to kShown bytes
  bool afterCutShown_ = false;
  std::uint64_t line_ = 1;  // the line the scan is in
  bool lastCarriageReturn_ = false;
  bool moreFound_ = false;  // a later line holds more than blanks: its number and bytes
  std::uint64_t moreLine_ = 0;
  std::string more_;
};

// The findings on an answer file of bytes `bytes`, all given at once.
std::vector<AnswerNote> CheckAnswerFile(std::string_view bytes);

// The warning of a set of `count` tests whose answers all read as `reading`, from three tests
// on.
AnswerNote SameAnswerWarning(const AnswerReading& reading, std::size_t count);

}  // namespace checker::jury
