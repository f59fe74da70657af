// Report texts and report files.
#include "framework/report.h"

#include "framework/stream.h"
#include "platform/report_file.h"

namespace checker {

void ReportText::Append(const char* bytes, std::size_t count) {
  if (full_ || count > kCapacity - length_) {
    full_ = true;
    return;
  }
  std::memcpy(bytes_ + length_, bytes, count);
  length_ += count;
}

bool WriteReport(const char* path, const ReportText& text, Links links, ReportFailure* failure) {
  const FileIdentity judged[] = {inputStream.Identity(), outputStream.Identity(),
                                 answerStream.Identity()};
  return WriteReportFile(path, text.Data(), text.Length(), judged, 3, links, failure);
}

}  // namespace checker
