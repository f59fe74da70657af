// The testlib convention (Polygon and Codeforces, Yandex.Contest, DMOJ's testlib bridge,
// ejudge's testlib mode):
//   checker-testlib [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]
// Exit status 0 ok, 1 wrong answer, 2 presentation error, 3 a failure of the check, 7 points.
// Standard error gets the outcome's word and the message; the report file gets the message, or
// with -appes the XML result in windows-1251.
#include <cstring>

#include "convention/message.h"
#include "framework/convention.h"

namespace checker {

const char kUsageParameters[] =
    " [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]";

namespace {

constexpr int kFail = 3;
constexpr int kPoints = 7;
// testlib's messages are one line: the message's lines are joined by this.
constexpr char kSeparator[] = "; ";

bool Equal(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

bool EqualIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 'a' + 'A') : *a;
    char y = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

struct Outcome {
  int status;
  const char* word;  // on standard error
  const char* xml;   // the outcome attribute
};

Outcome OutcomeOf(const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return {0, "ok", "accepted"};
    case VerdictKind::WrongAnswer:
      return {1, "wrong answer", "wrong-answer"};
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return {2, "wrong output format", "presentation-error"};
    case VerdictKind::PartialScore:
      return {kPoints, "points", "points"};
    case VerdictKind::Failure:
      break;
  }
  return {kFail, "FAIL", "fail"};
}

// The one UTF-8 character at `bytes` in windows-1251, '?' where that set lacks it; returns the
// number of bytes it took.
std::size_t AppendUtf8AsWindows1251(const char* bytes, std::size_t count, ReportText* text) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > count) length = count;
  std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    point = point << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3Fu);
  }
  for (std::size_t i = 0; i < 128; ++i) {
    if (kCodePage866High[i] == point) {
      const char cp866 = static_cast<char>(128 + i);
      text->AppendConverted(CharacterSet::Windows1251, &cp866, 1);
      return length;
    }
  }
  text->Append('?');
  return length;
}

// The outcome's word, then the score for points, then a blank.
void AppendPrefix(const Verdict& verdict, ReportText* text) {
  const Outcome outcome = OutcomeOf(verdict);
  text->Append(outcome.word);
  if (outcome.status == kPoints) {
    text->Append(' ');
    ShortString score = DecimalText(verdict.PartialScore());
    text->Append(score.Data(), score.Length());
  }
  text->Append(' ');
}

// The XML result: the message in windows-1251, with & < > " as entities and bytes 0 to 31 as
// full stops.
void AppendXml(const Verdict& verdict, ReportText* text) {
  const Outcome outcome = OutcomeOf(verdict);
  text->Append("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"");
  text->Append(outcome.xml);
  text->Append('"');
  if (outcome.status == kPoints) {
    text->Append(" points = \"");
    ShortString score = DecimalText(verdict.PartialScore());
    text->Append(score.Data(), score.Length());
    text->Append('"');
  }
  text->Append('>');
  ReportText message;
  AppendJuryMessage(verdict, false, kSeparator, &message);
  for (std::size_t i = 0; i < message.Length(); ++i) {
    const char c = message.Data()[i];
    switch (c) {
      case '&':
        text->Append("&amp;");
        break;
      case '<':
        text->Append("&lt;");
        break;
      case '>':
        text->Append("&gt;");
        break;
      case '"':
        text->Append("&quot;");
        break;
      default:
        if (static_cast<unsigned char>(c) < 32) {
          text->Append('.');
        } else if (static_cast<unsigned char>(c) < 128) {
          text->Append(c);
        } else {
          i += AppendUtf8AsWindows1251(message.Data() + i, message.Length() - i, text) - 1;
        }
    }
  }
  text->Append("</result>\n");
}

bool WriteTheReport(const Invocation& invocation, const Verdict& verdict,
                    const JudgedFiles& judged) {
  ReportText text;
  if (invocation.xmlReport) {
    AppendXml(verdict, &text);
  } else {
    AppendJuryMessage(verdict, false, kSeparator, &text);
  }
  return WriteReport(invocation.resultFileName, text, judged);
}

void ReportOutcome(const Verdict& verdict) {
  ReportText text;
  AppendPrefix(verdict, &text);
  AppendJuryMessage(verdict, false, kSeparator, &text);
  text.Append('\n');
  WriteStandardError(text.Data(), text.Length());
}

}  // namespace

bool ReadInvocation(const CommandLine& line, Invocation* invocation) {
  int first = 1;
  while (first + 1 <= line.count &&
         (Equal(line.arguments[first], "--testset") || Equal(line.arguments[first], "--group"))) {
    first += 2;
  }
  const int count = line.count - first + 1;
  if (count < 3 || count > 5) return false;
  if (count == 5 && !EqualIgnoringCase(line.arguments[first + 4], "-appes")) return false;
  const char* const* arguments = line.arguments + first;
  invocation->files = {arguments[0], arguments[1], arguments[2]};
  invocation->resultFileName = count >= 4 ? arguments[3] : nullptr;  // the report
  invocation->xmlReport = count == 5;
  return true;
}

int DeliverVerdict(const Invocation& invocation, const Verdict& verdict,
                   const JudgedFiles& judged) {
  const char* report = invocation.resultFileName;
  const bool hasReport = report != nullptr && report[0] != '\0';
  if (hasReport && !WriteTheReport(invocation, verdict, judged)) {
    if (verdict.IsFailure()) ReportOutcome(verdict);  // the first cause first
    ReportOutcome(CannotWriteReport(report));
    return kFail;
  }
  ReportOutcome(verdict);
  return OutcomeOf(verdict).status;
}

}  // namespace checker
