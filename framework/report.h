// What a verdict is reported in besides the console: texts built in a fixed buffer, and report
// files (result file, report, judge message) written whole and never over a judged file.
#pragma once

#include <cstddef>
#include <cstring>

#include "framework/short_string.h"
#include "platform/file.h"
#include "platform/report_file.h"

namespace checker {

// Bytes gathered for one report. A piece that does not fit is left out whole, and so is every
// piece after it, so a character or an escape is never cut.
class ReportText {
 public:
  static constexpr std::size_t kCapacity = 8192;

  void Append(const char* bytes, std::size_t count);
  void Append(const char* text) { Append(text, std::strlen(text)); }
  void Append(char c) { Append(&c, 1); }

  const char* Data() const { return bytes_; }
  std::size_t Length() const { return length_; }
  // Whether every piece appended is in the text.
  bool IsWhole() const { return !full_; }

 private:
  // The length first and the bytes not zeroed: a text touches only the memory it fills, where
  // a run makes several of these on its stack.
  std::size_t length_ = 0;
  bool full_ = false;
  // cppcheck-suppress uninitMemberVarPrivate
  char bytes_[kCapacity];
};

// Whether the result file or report a command line names is one: a name not null and not empty.
inline bool HasResultFile(const char* name) {
  return name != nullptr && name[0] != '\0';
}

// The judged files of a run as the system knows them, for the report files that must never replace
// one of them however they are named: each named file (input, output, answer) as its name
// denoted it before any was opened, and each file as it was opened (standard input among them).
// A named file that does not exist has no identity, and is known by its name alone: a report
// of that very name is refused too, so that none takes a judged file's place.
struct JudgedFiles {
  static constexpr std::size_t kCount = 6;
  FileIdentity identities[kCount];
  const char* names[3] = {};
};

// Creates or replaces the file at `path` with the text, unless it is one of the `judged` files
// however it is named, a FIFO no one reads or a link `links` refuses; false when refused or not
// written whole, with why in `failure`.
bool WriteReport(const char* path, const ReportText& text, const JudgedFiles& judged, Links links,
                 ReportFailure* failure);

}  // namespace checker
