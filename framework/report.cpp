// Report texts and report files.
#include "framework/report.h"

#include "platform/report_file.h"

namespace checker {

namespace {

// The judged files of the run: the one fact of the run the report writer keeps, since every
// report of the run must spare them.
JudgedFiles judgedFiles;

}  // namespace

void KeepJudgedFiles(const JudgedFiles& judged) {
  judgedFiles = judged;
}

void ReportText::Append(const char* bytes, std::size_t count) {
  if (full_ || count > kCapacity - length_) {
    full_ = true;
    return;
  }
  std::memcpy(bytes_ + length_, bytes, count);
  length_ += count;
}

bool WriteReport(const char* path, const ReportText& text, Links links, ReportFailure* failure) {
  return WriteReportFile(path, text.Data(), text.Length(), judgedFiles.identities, 3, links,
                         failure);
}

}  // namespace checker
