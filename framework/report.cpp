// Report texts and report files.
#include "framework/report.h"

#include <cstring>

#include "platform/report_file.h"

namespace checker {

// Gathers report text in a fixed buffer that closes at the first piece that does not fit, and
// writes it to a path only after comparing that path with the judged files' names.
void ReportText::Append(const char* bytes, std::size_t count) {
  // length_ never exceeds kCapacity, so the subtraction cannot wrap.
  if (full_ || count > kCapacity - length_) {
    full_ = true;
    return;
  }
  std::memcpy(bytes_ + length_, bytes, count);
  length_ += count;
}

bool WriteReport(const char* path, const ReportText& text, const JudgedFiles& judged, Links links,
                 ReportFailure* failure) {
  for (const char* name : judged.names) {
    if (name != nullptr && std::strcmp(name, path) == 0) {
      *failure = {};
      failure->judgedFile = true;
      return false;
    }
  }
  return WriteReportFile(path, text.Data(), text.Length(), judged.identities, JudgedFiles::kCount,
                         links, failure);
}

}  // namespace checker
