// Report texts and report files.
#include "framework/report.h"

#include "platform/report_file.h"

namespace checker {

void ReportText::Append(const char* bytes, std::size_t count) {
  // The room left cannot wrap, since length_ never passes kCapacity; length_ + count could for a
  // huge count.
  if (full_ || count > kCapacity - length_) {
    full_ = true;
    return;
  }
  std::memcpy(bytes_ + length_, bytes, count);
  length_ += count;
}

bool WriteReport(const char* path, const ReportText& text, const JudgedFiles& judged, Links links,
                 ReportFailure* failure) {
  // The 3 is the length of judged.identities and must change with it.
  return WriteReportFile(path, text.Data(), text.Length(), judged.identities, 3, links, failure);
}

}  // namespace checker
