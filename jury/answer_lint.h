// The answer files checked before the contest: the faults that make the check misjudge every
// output of a test (a first line that is no number and so reads as 0, the phrase mis-encoded or
// with other bytes around it, a line too long, a number past the 80-bit range, a second line
// that is never read, the same answer in every test), and the note of an answer given to fewer
// digits than the tolerance needs. Neither changes a verdict.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace checker::jury {

struct AnswerNote {
  bool fault = false;  // a fault; otherwise a note, which may well be nothing wrong
  std::string text;    // in the jury's words
};

// The notes on one answer file of bytes `bytes` as stored (those after a byte 26 are never read).
std::vector<AnswerNote> CheckAnswerFile(std::string_view bytes);

// The first line of an answer file as the check reads it: up to its line end or a byte 26.
std::string_view FirstLine(std::string_view bytes);

// The fault of a set of `count` tests whose answers all have the first line `line`, from three
// tests on.
std::string SameAnswerFault(std::string_view line, std::size_t count);

}  // namespace checker::jury
