// Report texts and report files.
#include "framework/report.h"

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

void ReportText::AppendConverted(CharacterSet to, const char* bytes, std::size_t count) {
  constexpr std::size_t kPiece = 256;
  char converted[kMaxConvertedBytes * kPiece];
  while (count > 0) {
    std::size_t piece = count < kPiece ? count : kPiece;
    Append(converted, ConvertCodePage866(to, bytes, piece, converted));
    bytes += piece;
    count -= piece;
  }
}

bool WriteReport(const char* path, const ReportText& text, const JudgedFiles& judged, Links links,
                 ReportFailure* failure) {
  return WriteReportFile(path, text.Data(), text.Length(), judged.identities, 3, links, failure);
}

}  // namespace checker
