// CMS: checker-cms <input> <correct output> <contestant output> [batch | outputonly]
// The score goes to the first line of standard output, 1.0 for an accepted answer and 0.0 for
// any other verdict. The first line of standard error, which the contestant sees, is CMS's stock
// "translate:success" or "translate:wrong"; the jury's message follows on ADMIN_MESSAGE: lines,
// which CMS shows to administrators only. A failure of the check exits with a non-zero status
// and writes no score, which CMS takes as an evaluation error; its message stays on standard
// error.
#include <cstring>

#include "convention/message.h"
#include "framework/convention.h"

namespace checker {

const char kUsageParameters[] =
    " <input> <correct output> <contestant output> [batch | outputonly]";

namespace {

constexpr int kEvaluationError = 1;

// CMS refuses message lines holding control characters other than the tab, or U+007F to
// U+00BF: those become '?'.
void MakeShowable(ReportText* text) {
  ReportText cleaned;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text->Data());
  for (std::size_t i = 0; i < text->Length(); ++i) {
    const unsigned char c = bytes[i];
    if (c == '\n') {
      cleaned.Append('\n');  // between lines, which CMS reads one by one
    } else if ((c < 32 && c != '\t') || c == 127) {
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

bool ReadInvocation(const CommandLine& line, Invocation* invocation) {
  if (line.count != 3 && line.count != 4) return false;
  invocation->files = {line.arguments[1], line.arguments[3], line.arguments[2]};
  return true;
}

int DeliverVerdict(const Invocation& /*invocation*/, const Verdict& verdict,
                   const JudgedFiles& /*judged*/) {
  ReportText message;
  const bool accepted = verdict.kind == VerdictKind::Accepted;
  if (verdict.IsFailure()) {
    AppendJuryMessage(verdict, true, "\n", &message);
  } else {
    message.Append(accepted ? "translate:success" : "translate:wrong");
    message.Append("\nADMIN_MESSAGE: ");
    AppendJuryMessage(verdict, true, "\nADMIN_MESSAGE: ", &message);
  }
  MakeShowable(&message);
  message.Append('\n');
  bool scored = false;
  if (!verdict.IsFailure()) {
    const char* score = accepted ? "1.0\n" : "0.0\n";
    scored = WriteStandardOutput(score, std::strlen(score));
  }
  WriteStandardError(message.Data(), message.Length());
  return scored ? 0 : kEvaluationError;
}

}  // namespace checker
