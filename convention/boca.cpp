// checker-boca's convention, as convention/boca.h describes it.
#include "convention/boca.h"

#include <cstdint>

#include "convention/jury_message.h"
#include "platform/utf8.h"

namespace checker {

namespace {
const char kUsageParameters[] = " <team output> <correct output> <input>";

constexpr int kYes = 4;
constexpr int kPresentationError = 5;
constexpr int kWrongAnswer = 6;
constexpr int kFailure = 1;

// BOCA keeps 200 bytes of its answer, whose longest prefix is "(Presentation error)".
constexpr std::size_t kShownBytes = 200 - (sizeof "(Presentation error)" - 1);
constexpr char kLineCut[] = "...";

// The bytes BOCA makes of one byte of the line: HTML entities for & < > " ' `, then a backslash
// before a backslash (addslashes; the quotes are entities by then).
std::size_t EscapedBytes(unsigned char byte) {
  switch (byte) {
    case '&':
    case '\'':
    case '`':
      return 5;
    case '<':
    case '>':
      return 4;
    case '"':
      return 6;
    case '\\':
      return 2;
    default:
      return 1;
  }
}

// How many bytes of `line` come before the first character or escape that would take BOCA past
// `most` escaped bytes.
std::size_t FittingBytes(const char* line, std::size_t count, std::size_t most) {
  std::size_t escaped = 0;
  std::size_t fitting = 0;
  while (fitting < count) {
    const std::size_t length = ReasonUnitLength(line + fitting, count - fitting);
    std::size_t cost = 0;
    for (std::size_t i = 0; i < length; ++i) {
      cost += EscapedBytes(static_cast<unsigned char>(line[fitting + i]));
    }
    if (escaped + cost > most) break;
    escaped += cost;
    fitting += length;
  }
  return fitting;
}

int ExitStatus(const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return kYes;
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return kPresentationError;
    case VerdictKind::WrongAnswer:
    case VerdictKind::PartialScore:
      return kWrongAnswer;
    case VerdictKind::Failure:
      break;
  }
  return kFailure;
}

std::optional<Invocation<BocaSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count != 3) return std::nullopt;
  Invocation<BocaSettings> invocation;
  invocation.files = {line.arguments[3], line.arguments[1], line.arguments[2]};
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const BocaSettings& /*settings*/,
                   const JudgedFiles& /*judged*/) {
  ReportText shown;
  AppendJuryMessage(verdict, true, " ", &shown);
  const bool whole = FittingBytes(shown.Data(), shown.Length(), kShownBytes) == shown.Length();
  ReportText text;
  if (!whole || verdict.IsFailure()) {
    AppendJuryMessage(verdict, true, "\n", &text);
    text.Append('\n');
  }
  if (whole) {
    text.Append(shown.Data(), shown.Length());
  } else {
    const std::size_t kept =
        FittingBytes(shown.Data(), shown.Length(), kShownBytes - (sizeof kLineCut - 1));
    text.Append(shown.Data(), kept);
    text.Append(kLineCut);
  }
  text.Append('\n');
  WriteStandardOutput(text.Data(), text.Length());
  return ExitStatus(verdict);
}

}  // namespace

const Convention<BocaSettings> conventions::boca = {kUsageParameters, ReadInvocation,
                                                    DeliverVerdict};

}  // namespace checker
