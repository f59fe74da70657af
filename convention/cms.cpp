// CMS: checker-cms <input> <correct output> <contestant output> [batch | outputonly]
// The score goes to the first line of standard output, 1.0 for an accepted answer and 0.0 for
// any other verdict. The first line of standard error, which the contestant sees, is CMS's stock
// "translate:success" or "translate:wrong"; the jury's message follows on ADMIN_MESSAGE: lines,
// which CMS shows to administrators only. A failure of the check exits with a non-zero status
// and writes no score, which CMS takes as an evaluation error; its message stays on standard
// error, every line an ADMIN_MESSAGE: line.
#include <cstring>

#include "convention/jury_message.h"
#include "framework/convention.h"
#include "platform/utf8.h"

namespace checker {

const char kUsageParameters[] =
    " <input> <correct output> <contestant output> [batch | outputonly]";

namespace {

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

}  // namespace

bool ReadInvocation(const CommandLine& line, JudgedFileNames* files) {
  if (line.count != 3 && line.count != 4) return false;
  *files = {line.arguments[1], line.arguments[3], line.arguments[2]};
  return true;
}

int DeliverVerdict(const Verdict& verdict, const JudgedFiles& /*judged*/) {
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

}  // namespace checker
