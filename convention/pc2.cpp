// checker-pc2's convention, as convention/pc2.h describes it.
#include "convention/pc2.h"

#include <cstring>

#include "convention/jury_message.h"
#include "convention/pc2_judgement.h"
#include "framework/report.h"
#include "platform/utf8.h"

namespace checker {

namespace {
const char kUsageParameters[] =
    " <input> <output> <answer> <result file> [-pc2|-appes] [--reject-ini=<reject.ini>]";

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;

// The length of the UTF-8 character at `bytes` (at most `count` long) when it is one XML allows,
// or 0: well-formed, and neither U+FFFE nor U+FFFF.
std::size_t XmlCharacter(const unsigned char* bytes, std::size_t count) {
  const Utf8Character character = DecodeUtf8(bytes, count);
  if (character.point == 0xFFFE || character.point == 0xFFFF) return 0;
  return character.length;
}

// The bytes as XML text or attribute value: & < > " as entities, tab and line ends as character
// references (kept in an attribute), UTF-8 characters XML 1.0 allows as written (DEL among them),
// every other byte as '?'.
void AppendEscaped(ReportText* text, const char* bytes, std::size_t count) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < count;) {
    const unsigned char c = data[i];
    if (c >= 0x80) {
      const std::size_t length = XmlCharacter(data + i, count - i);
      if (length == 0) {
        text->Append('?');
        ++i;
      } else {
        text->Append(bytes + i, length);
        i += length;
      }
      continue;
    }
    if (const char* entity = XmlEntity(c)) {
      text->Append(entity);
      ++i;
      continue;
    }
    switch (c) {
      case '\t':
        text->Append("&#9;");
        break;
      case '\n':
        text->Append("&#10;");
        break;
      case '\r':
        text->Append("&#13;");
        break;
      default:
        text->Append(c < 0x20 ? '?' : static_cast<char>(c));
    }
    ++i;
  }
}

void AppendEscaped(ReportText* text, const char* bytes) {
  AppendEscaped(text, bytes, std::strlen(bytes));
}

// The jury's message as the result's text.
void AppendMessage(const Verdict& verdict, ReportText* text) {
  AppendJuryMessage(verdict, true, "\n", text);
}

// The result file's XML: the judgement's name as the outcome, as PC^2 read it from the
// reject.ini, the result file's name as the security attribute (left out where PC^2 is to return
// the run: no name), the message as the text. False where it does not fit whole.
bool AppendResult(const char* resultFile, std::string_view outcome, const Verdict& verdict,
                  ReportText* text) {
  text->Append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"");
  if (outcome.empty()) {
    text->Append("check failed");
  } else {
    ReportText name;
    AppendAsPc2ReadIt(outcome, &name);
    AppendEscaped(text, name.Data(), name.Length());
  }
  text->Append('"');
  if (!outcome.empty()) {
    text->Append(" security=\"");
    AppendEscaped(text, resultFile);
    text->Append('"');
  }
  text->Append('>');
  ReportText message;
  AppendMessage(verdict, &message);
  AppendEscaped(text, message.Data(), message.Length());
  text->Append("</result>\n");
  return text->IsWhole();
}

// The result for the verdict; where it does not fit, a failure of the check saying so, and
// where not even that does, the run returned unjudged.
void BuildResult(const char* resultFile, const Verdict& verdict, const Pc2Names& names,
                 ReportText* text) {
  if (AppendResult(resultFile, Pc2JudgementText(names, verdict), verdict, text)) return;
  Reason reason;
  reason.Add("the result for PC^2 does not fit in ");
  reason.AddNumber(static_cast<long>(ReportText::kCapacity));
  reason.Add(" bytes");
  const Verdict tooLong = FailureVerdict("the result for PC^2 does not fit", reason);
  *text = {};
  if (AppendResult(resultFile, Pc2JudgementText(names, tooLong), tooLong, text)) return;
  *text = {};
  AppendResult(resultFile, {}, tooLong, text);
}

std::optional<Invocation<Pc2ValidatorSettings>> ReadInvocation(const CommandLine& line) {
  if (line.count < 4) return std::nullopt;
  Invocation<Pc2ValidatorSettings> invocation;
  invocation.files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  invocation.settings = {line.arguments[4], ReadPc2Settings(line, 5, OtherArguments::Faulty)};
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const Pc2ValidatorSettings& settings,
                   const JudgedFiles& judged) {
  const char* resultFile = settings.resultFile;
  if (!HasResultFile(resultFile)) {  // the usage failure: no result file
    ReportOnStandardError(verdict);
    return kNotWritten;
  }
  Pc2Names names;
  const Verdict reported = Pc2Verdict(settings.pc2, Pc2Interface::Validator, verdict, &names);
  ReportText text;
  BuildResult(resultFile, reported, names, &text);
  ReportFailure failure;
  if (!WriteReport(resultFile, text, judged, Links::Followed, &failure)) {
    ReportOnStandardError(reported);
    ReportOnStandardError(CannotWriteReport(resultFile, failure));
    return kNotWritten;
  }
  return kWritten;
}

}  // namespace

const Convention<Pc2ValidatorSettings> conventions::pc2 = {kUsageParameters, ReadInvocation,
                                                           DeliverVerdict};

}  // namespace checker
