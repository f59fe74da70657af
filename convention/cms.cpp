// CMS: checker-cms <input> <correct output> <contestant output> [batch | outputonly]
// The score goes to the first line of standard output, 1.0 for an accepted answer and 0.0 for
// any other verdict; the first line of standard error is "translate:success" for an accepted
// answer and the message otherwise. A failure of the check exits with a non-zero status and
// writes no score, which CMS takes as an evaluation error.
#include <cstring>

#include "convention/convention.h"
#include "convention/message.h"

namespace checker {

const char kUsageParameters[] =
    " <input> <correct output> <contestant output> [batch | outputonly]";

namespace {

constexpr int kEvaluationError = 1;

// CMS refuses messages holding control characters or U+007F to U+00BF: those become '?'.
void MakeShowable(ReportText* text) {
  ReportText cleaned;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text->Data());
  for (std::size_t i = 0; i < text->Length(); ++i) {
    const unsigned char c = bytes[i];
    if (c < 32 || c == 127) {
      cleaned.Append('?');
    } else if (c == 0xC2 && i + 1 < text->Length() && bytes[i + 1] >= 0x80 &&
               bytes[i + 1] <= 0xBF) {
      cleaned.Append('?');  // U+0080 to U+00BF, two bytes in UTF-8
      ++i;
    } else {
      cleaned.Append(static_cast<char>(c));
    }
  }
  *text = cleaned;
}

}  // namespace

bool ReadJudgedFileNames(const CommandLine& line, JudgedFileNames* names) {
  if (line.count != 3 && line.count != 4) return false;
  *names = {line.arguments[1], line.arguments[3], line.arguments[2]};
  return true;
}

int DeliverVerdict(const Verdict& verdict) {
  ReportText message;
  if (verdict.number == ResultOk) {
    message.Append("translate:success");
  } else {
    AppendVerdictMessage(verdict, CharacterSet::Utf8, &message);
    MakeShowable(&message);
  }
  message.Append('\n');
  bool scored = false;
  if (!verdict.IsFailure()) {
    const char* score = verdict.number == ResultOk ? "1.0\n" : "0.0\n";
    scored = WriteStandardOutput(score, std::strlen(score));
  }
  WriteStandardError(message.Data(), message.Length());
  return scored ? 0 : kEvaluationError;
}

}  // namespace checker
