// The checker's own convention, as convention/native.h describes it.
#include "convention/native.h"

#include "framework/report.h"
#include "framework/verdict_texts.h"
#include "platform/console.h"
#include "platform/tone.h"

namespace checker {

namespace {

const char kUsageParameters[] = " <input file> <output file> <answer file> [<result file>]";

// Colours of the PC text palette.
constexpr int kCommentColour = 7;
constexpr int kOkColour = 10;
constexpr int kExtraOutputColour = 11;
constexpr int kErrorColour = 12;
constexpr int kPartialColour = 14;
constexpr int kToneHertz = 100;
constexpr int kToneMilliseconds = 30;

// The colour the verdict's description is shown in.
int ColourOf(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Accepted:
      return kOkColour;
    case VerdictKind::AcceptedWithMoreOutput:
      return kExtraOutputColour;
    case VerdictKind::PartialScore:
      return kPartialColour;
    case VerdictKind::WrongAnswer:
    case VerdictKind::PresentationError:
    case VerdictKind::Failure:
      break;
  }
  return kErrorColour;
}

void ShowText(const ShortString& text) {
  ShowOnConsole(text.Data(), text.Length());
}

void Show(const Verdict& verdict) {
  SetConsoleColour(ColourOf(verdict.kind));
  ShowText(verdict.description);
  if (verdict.IsFailure()) SoundTone(kToneHertz, kToneMilliseconds);
  SetConsoleColour(kCommentColour);
  ShowText(ShortString(" ") + verdict.comment + " " + "\r\n");
}

// The comment as the result file holds it. A missing output's comment ends in the file's name,
// which has every byte below 32 (a line end above all) made '?' there, so the file holds its
// three lines whatever the names; every other comment is the caller's, as it is.
ShortString ResultComment(const Verdict& verdict) {
  const ShortString prefix = messages::kMissingFile;
  const ShortString& comment = verdict.comment;
  if (verdict.kind != VerdictKind::PresentationError || comment.Find(prefix) != 1) return comment;
  ShortString shown = prefix;
  for (std::size_t i = prefix.Length(); i < comment.Length(); ++i) {
    const auto c = static_cast<unsigned char>(comment[i]);
    shown.Append(c < 32 ? '?' : static_cast<char>(c));
  }
  return shown;
}

// Three keyed lines, each ended by CR LF, written in one piece.
bool WriteResultFile(const char* path, const Verdict& verdict, const JudgedFiles& judged) {
  ReportText text;
  auto line = [&](const char* key, const ShortString& value) {
    text.Append(key);
    text.Append(value.Data(), value.Length());
    text.Append("\r\n");
  };
  line(".Result Number = ", DecimalText(verdict.number));
  line(".Result Description = ", verdict.description);
  line(".Check Comments = ", ResultComment(verdict));
  ReportFailure failure;
  return WriteReport(path, text, judged, Links::Followed, &failure);
}

std::optional<Invocation<NativeSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count != 3 && line.count != 4) return std::nullopt;
  Invocation<NativeSettings> invocation;
  invocation.files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  invocation.settings.resultFile = line.count == 4 ? line.arguments[4] : nullptr;
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const NativeSettings& settings,
                   const JudgedFiles& judged) {
  const char* resultFile = settings.resultFile;
  if (verdict.IsFailure() || !HasResultFile(resultFile)) {
    Show(verdict);
    return static_cast<unsigned char>(verdict.number);
  }
  if (WriteResultFile(resultFile, verdict, judged)) return 0;
  Show(FailureVerdict(messages::kCannotWriteResult + ShortString(resultFile), {}));
  return ResultFailure;
}

}  // namespace

const Convention<NativeSettings> conventions::native = {kUsageParameters, ReadInvocation,
                                                        DeliverVerdict};

}  // namespace checker
