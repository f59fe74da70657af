// The jury's message: the outcome and the verdict's reason, joined for the judge's channel.
#include "convention/jury_message.h"

#include "framework/verdict_texts.h"
#include "platform/process.h"

namespace checker {

// Turns a verdict into the text a judge reads: the outcome's words first, where wanted, then the
// reason with its line ends replaced by the caller's separator. The standard error report is that
// message with newlines kept. A report file that cannot be written becomes a new failure verdict,
// whose reason can go through the same functions.
void AppendOutcome(const Verdict& verdict, ReportText* text) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      text->Append("ok");
      return;
    case VerdictKind::WrongAnswer:
      text->Append("wrong answer");
      return;
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      text->Append("presentation error");
      return;
    // The braces end the scope of `score` here; without them the next case label would jump past
    // its initialization, which C++ forbids.
    case VerdictKind::PartialScore: {
      text->Append("partial score ");
      const ShortString score = DecimalText(static_cast<std::int64_t>(verdict.PartialScore()));
      text->Append(score.Data(), score.Length());
      return;
    }
    case VerdictKind::Failure:
      text->Append("check failed");
      return;
  }
}

void AppendJuryMessage(const Verdict& verdict, bool withOutcome, const char* separator,
                       ReportText* text) {
  const Reason& reason = verdict.reason;
  if (withOutcome) {
    AppendOutcome(verdict, text);
    if (!reason.IsEmpty()) text->Append(": ");
  }
  const char* line = reason.Data();
  const char* const end = line + reason.Length();
  // Each newline becomes one separator, so with " " the reason "a\nb" comes out as "a b", and an
  // empty line between two others still leaves its separator. An empty reason skips the loop.
  while (line < end) {
    const char* lineEnd = line;
    while (lineEnd < end && *lineEnd != '\n') ++lineEnd;
    text->Append(line, static_cast<std::size_t>(lineEnd - line));
    if (lineEnd == end) break;
    text->Append(separator);
    line = lineEnd + 1;
  }
}

const char* XmlEntity(std::uint32_t point) {
  switch (point) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return nullptr;
  }
}

void ReportOnStandardError(const Verdict& verdict) {
  ReportText text;
  AppendJuryMessage(verdict, true, "\n", &text);
  text.Append('\n');
  WriteStandardError(text.Data(), text.Length());
}

Verdict CannotWriteReport(const char* path, const ReportFailure& failure) {
  Reason reason;
  reason.Add("cannot write the report file ");
  reason.AddName(path);
  // The order decides which cause is named: the system's error is used only when neither flag is
  // set.
  if (failure.judgedFile) {
    reason.Add(": it is one of the judged files");
  } else if (failure.notPlainFile) {
    reason.Add(": it is a link or no plain file");
  } else {
    reason.AddSystemReason(failure.systemError);
  }
  return FailureVerdict(messages::kCannotWriteResult + ShortString(path), reason);
}

}  // namespace checker
