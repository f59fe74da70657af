// The checker's own convention: checker <input file> <output file> <answer file> [<result file>].
// Without a result file the verdict is shown on the console (the description in its colour, the
// tone of a failure, the comment line) and the exit status is the result number; with one, the
// verdict goes there as three keyed lines and the exit status is 0. A failure always shows on the
// console, never in the result file, and exits with 5.
#include "convention/convention.h"
#include "framework/messages.h"
#include "framework/report.h"
#include "platform/console.h"
#include "platform/tone.h"

namespace checker {

const char kUsageParameters[] = " <input file> <output file> <answer file> [<result file>]";

namespace {

constexpr int kCommentColour = 7;
constexpr int kToneHertz = 100;
constexpr int kToneMilliseconds = 30;

// The fourth argument; empty or null: no result file.
const char* resultFileName = nullptr;

bool HasResultFile() {
  return resultFileName != nullptr && resultFileName[0] != '\0';
}

void ShowText(const ShortString& text) {
  ShowOnConsole(text.Data(), text.Length());
}

void Show(const Verdict& verdict) {
  SetConsoleColour(verdict.colour);
  ShowText(verdict.description);
  if (verdict.tone) SoundTone(kToneHertz, kToneMilliseconds);
  SetConsoleColour(kCommentColour);
  ShowText(ShortString(" ") + verdict.comment + " " + "\r\n");
}

// Three keyed lines, each ended by CR LF, written in one piece.
bool WriteResultFile(const Verdict& verdict) {
  ReportText text;
  auto line = [&](const char* key, const ShortString& value) {
    text.Append(key);
    text.Append(value.Data(), value.Length());
    text.Append("\r\n");
  };
  line(".Result Number = ", DecimalText(verdict.number));
  line(".Result Description = ", verdict.description);
  line(".Check Comments = ", verdict.comment);
  return WriteReport(resultFileName, text);
}

}  // namespace

bool ReadJudgedFileNames(const CommandLine& line, JudgedFileNames* names) {
  if (line.count != 3 && line.count != 4) return false;
  resultFileName = line.count == 4 ? line.arguments[4] : nullptr;
  *names = {line.arguments[1], line.arguments[2], line.arguments[3]};
  return true;
}

int DeliverVerdict(const Verdict& verdict) {
  if (verdict.IsFailure() || !HasResultFile()) {
    Show(verdict);
    return static_cast<unsigned char>(verdict.number);
  }
  if (WriteResultFile(verdict)) return 0;
  Show(FailureVerdict(messages::kCannotWriteResult + ShortString(resultFileName)));
  return ResultFailure;
}

}  // namespace checker
