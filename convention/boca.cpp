// BOCA, as a problem's compare step:
//   checker-boca <team output> <correct output> <input>
// BOCA runs compare/<language> of the problem package with these three paths, standard output
// and error merged into one file. Exit status 4 is YES, 5 a presentation error, 6 a wrong answer
// (a partial score too: BOCA has none); a failure of the check exits with 1, which BOCA takes for
// a fault of the compare step. Of the output BOCA shows its judges the last line after its
// answer, escaped for HTML and cut with its prefix to 200 bytes; the other lines it stores in
// the run's error output. So the last line is the jury's message on one line, cut to what
// survives the escaping and the cut whole: no character, entity or escape of the message's own
// (\xNN, \uNNNN, \t, ...) is split. The whole message, a reason line each, comes on the lines
// before it wherever the last line cannot carry it all, and always for a failure, whose last line
// BOCA replaces with its own text.
#include <cstdint>

#include "convention/jury_message.h"
#include "framework/convention.h"
#include "platform/utf8.h"

namespace checker {

const char kUsageParameters[] = " <team output> <correct output> <input>";

namespace {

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

// The bytes at the start of `text` that the cut keeps or drops together: an escape of the
// message's (a backslash always opens one: \\ \' \t, \xNN, \uNNNN, \UNNNNNNNN), else one
// character, a byte of an ill-formed sequence alone.
std::size_t UnitLength(const char* text, std::size_t count) {
  if (text[0] != '\\') {
    const std::size_t length = DecodeUtf8(text, count).length;
    return length != 0 ? length : 1;
  }
  std::size_t length = 2;  // \\ \' \t
  switch (count > 1 ? text[1] : '\0') {
    case 'x':
      length = 4;
      break;
    case 'u':
      length = 6;
      break;
    case 'U':
      length = 10;
      break;
    default:
      break;
  }
  return length < count ? length : count;
}

// How many bytes of `line` come before the first character or escape that would take BOCA past
// `most` escaped bytes.
std::size_t FittingBytes(const char* line, std::size_t count, std::size_t most) {
  std::size_t escaped = 0;
  std::size_t fitting = 0;
  while (fitting < count) {
    const std::size_t length = UnitLength(line + fitting, count - fitting);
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

}  // namespace

bool ReadInvocation(const CommandLine& line, JudgedFileNames* files) {
  if (line.count != 3) return false;
  *files = {line.arguments[3], line.arguments[1], line.arguments[2]};
  return true;
}

int DeliverVerdict(const Verdict& verdict) {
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

}  // namespace checker
