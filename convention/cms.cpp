// checker-cms's convention, as convention/cms.h describes it.
#include "convention/cms.h"

#include <cstring>

#include "convention/jury_message.h"
#include "platform/utf8.h"

namespace checker {

namespace {
const char kUsageParameters[] =
    " <input> <correct output> <contestant output> [batch | outputonly]";

constexpr int kEvaluationError = 1;

// The prefix of every line after the first, which CMS shows to administrators only.
constexpr char kAdminLine[] = "\nADMIN_MESSAGE: ";

// CMS reads standard error as strict UTF-8, which the jury's message is, and refuses a line that
// holds a character from U+007F to U+00BF; of those the message can hold only U+00A0 to U+00BF
// (the others are escaped in every quotation), which become \u00NN escapes here.
void AppendForCms(const ReportText& message, ReportText* text) {
  const char* bytes = message.Data();
  for (std::size_t i = 0; i < message.Length();) {
    const Utf8Character character = DecodeUtf8(bytes + i, message.Length() - i);
    const std::size_t length = character.length != 0 ? character.length : 1;
    if (character.point >= 0x7F && character.point <= 0xBF) {
      char escape[6];
      UnicodeEscape(character.point, escape);
      text->Append(escape, sizeof escape);
    } else {
      text->Append(bytes + i, length);
    }
    i += length;
  }
}

std::optional<Invocation<CmsSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count != 3 && line.count != 4) return std::nullopt;
  Invocation<CmsSettings> invocation;
  invocation.files = {line.arguments[1], line.arguments[3], line.arguments[2]};
  invocation.arguments = {line.count - 3, line.arguments + 4};  // the task type's word
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const CmsSettings& /*settings*/,
                   const JudgedFiles& /*judged*/) {
  const bool accepted = verdict.kind == VerdictKind::Accepted;
  ReportText jury;
  AppendJuryMessage(verdict, true, kAdminLine, &jury);
  // A failure's message is for the administrators alone: CMS shows no text of a failed
  // evaluation, and keeps standard error in the sandbox.
  ReportText message;
  if (verdict.IsFailure()) {
    message.Append(kAdminLine + 1);
  } else {
    message.Append(accepted ? "translate:success" : "translate:wrong");
    message.Append(kAdminLine);
  }
  AppendForCms(jury, &message);
  message.Append('\n');
  bool scored = false;
  if (!verdict.IsFailure()) {
    const char* score = accepted ? "1.0\n" : "0.0\n";
    scored = WriteStandardOutput(score, std::strlen(score));
  }
  WriteStandardError(message.Data(), message.Length());
  return scored ? 0 : kEvaluationError;
}

}  // namespace

const Convention<CmsSettings> conventions::cms = {kUsageParameters, ReadInvocation, DeliverVerdict};

}  // namespace checker
