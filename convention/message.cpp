// The verdict's one-line message.
#include "convention/message.h"

#include "platform/process.h"

namespace checker {

namespace {

// Appends `part` with every run of line ends made one blank.
void AppendOnOneLine(const ShortString& part, CharacterSet to, ReportText* text) {
  char line[ShortString::kCapacity];
  std::size_t length = 0;
  for (std::size_t i = 0; i < part.Length(); ++i) {
    const char c = part[i];
    const bool lineEnd = c == '\r' || c == '\n';
    if (lineEnd && i > 0 && (part[i - 1] == '\r' || part[i - 1] == '\n')) continue;
    line[length++] = lineEnd ? ' ' : c;
  }
  text->AppendConverted(to, line, length);
}

}  // namespace

void AppendVerdictMessage(const Verdict& verdict, CharacterSet to, ReportText* text) {
  AppendOnOneLine(verdict.description, to, text);
  if (verdict.comment.IsEmpty()) return;
  text->Append(' ');
  AppendOnOneLine(verdict.comment, to, text);
}

void ReportOnStandardError(const char* prefix, const Verdict& verdict) {
  ReportText text;
  text.Append(prefix);
  AppendVerdictMessage(verdict, CharacterSet::Utf8, &text);
  text.Append('\n');
  WriteStandardError(text.Data(), text.Length());
}

}  // namespace checker
