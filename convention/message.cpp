// The jury's message, made from the verdict's explanation.
#include "convention/message.h"

#include <algorithm>

#include "framework/convention.h"
#include "framework/decimal.h"
#include "framework/messages.h"
#include "framework/stream.h"
#include "platform/process.h"
#include "platform/system_error.h"

namespace checker {

namespace {

// A quoted line shows at most this many of its bytes, then a mark.
constexpr std::size_t kQuotedBytes = 60;

void Append(ReportText* text, const ShortString& s) {
  text->Append(s.Data(), s.Length());
}

void AppendHexByte(ReportText* text, unsigned char c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  text->Append("\\x");
  text->Append(kHex[c >> 4]);
  text->Append(kHex[c & 15]);
}

// The length of the UTF-8 sequence at `bytes` (at most `count` long), or 0 when it is none.
std::size_t Utf8Sequence(const unsigned char* bytes, std::size_t count) {
  const unsigned char lead = bytes[0];
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (length == 0 || length > count) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A line of a judged file from its first non-blank, in single quotes unless `bare`: printable
// ASCII and UTF-8 as written, every other byte (control bytes, bytes of other character sets) as
// \xNN, a quote or backslash after a backslash; cut with "..." after kQuotedBytes bytes.
void AppendQuoted(ReportText* text, const ShortString& line, bool bare = false) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.Data());
  std::size_t i = 0;
  while (i < line.Length() && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
  const std::size_t end = std::min(line.Length(), i + kQuotedBytes);
  if (!bare) text->Append('\'');
  while (i < end) {
    const unsigned char c = bytes[i];
    if (c == '\'' || c == '\\') {
      text->Append('\\');
      text->Append(static_cast<char>(c));
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      text->Append(static_cast<char>(c));
      ++i;
    } else if (const std::size_t length = c >= 0x80 ? Utf8Sequence(bytes + i, end - i) : 0) {
      text->Append(line.Data() + i, length);
      i += length;
    } else {
      AppendHexByte(text, c);
      ++i;
    }
  }
  if (!bare) text->Append('\'');
  if (end < line.Length()) text->Append("...");
}

// The phrase in double quotes, in UTF-8.
void AppendPhrase(ReportText* text, const ShortString& phrase) {
  text->Append("the phrase \"");
  text->AppendConverted(CharacterSet::Utf8, phrase.Data(), phrase.Length());
  text->Append('"');
}

void AppendValue(ReportText* text, Extended value) {
  Append(text, DecimalText(value));
}

// What the judged file is called in a message: "the answer file 'ans.txt'", "the output" (whose
// name the jury knows, and names only where the system failed on it).
void AppendFile(ReportText* text, const Explanation& explanation, bool nameTheOutput = false) {
  switch (explanation.role) {
    case InputRole:
      text->Append("the input file ");
      break;
    case OutputRole:
      text->Append("the output");
      if (!nameTheOutput) return;
      text->Append(' ');
      break;
    default:
      text->Append("the answer file ");
      break;
  }
  text->Append('\'');
  text->Append(explanation.fileName != nullptr ? explanation.fileName : "");
  text->Append('\'');
}

// ": " and the system's own reason, when it gave one.
void AppendSystemReason(ReportText* text, int code) {
  char reason[256];
  const std::size_t length = DescribeSystemError(code, reason, sizeof reason);
  if (length == 0) return;
  text->Append(": ");
  text->Append(reason, length);
}

// One side of a comparison: the line as written, or why it reads as 0.
void AppendSide(ReportText* text, const LineRead& read, bool fileMissing, bool fileEmpty) {
  if (read.isNumber) {
    AppendQuoted(text, read.text, true);  // a number is digits and signs, unquoted
    return;
  }
  if (fileMissing) {
    text->Append("no number (the file does not exist), read as 0");
  } else if (fileEmpty) {
    text->Append("no number (the file is empty), read as 0");
  } else if (read.text.IsEmpty()) {
    text->Append("no number (an empty line), read as 0");
  } else {
    text->Append("no number: ");
    AppendQuoted(text, read.text);
    text->Append(", read as 0");
  }
}

void AppendOutcome(ReportText* text, const Verdict& verdict) {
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
    case VerdictKind::PartialScore:
      text->Append("partial score ");
      Append(text, DecimalText(static_cast<long>(verdict.PartialScore())));
      return;
    case VerdictKind::Failure:
      text->Append("check failed");
      return;
  }
}

// The numbers compared: on one line when accepted, with the reason on a second when not.
void AppendNumbers(ReportText* text, const Verdict& verdict, const char* separator) {
  const Explanation& e = verdict.explanation;
  text->Append("expected ");
  AppendSide(text, e.expected, e.answerMissing, false);
  text->Append(", found ");
  AppendSide(text, e.found, false, e.outputEmpty);
  if (verdict.kind == VerdictKind::Accepted) {
    text->Append(", difference ");
    AppendValue(text, e.difference);
    return;
  }
  text->Append(separator);
  text->Append("difference ");
  AppendValue(text, e.difference);
  text->Append(" is not below the tolerance ");
  AppendValue(text, e.tolerance);
}

// Where the first byte that is no blank stands after an accepted answer, and what it is.
void AppendMoreOutput(ReportText* text, const Explanation& e) {
  text->Append("more output after the accepted answer: ");
  if (e.byte >= 0x21 && e.byte < 0x7F) {
    text->Append('\'');
    if (e.byte == '\'' || e.byte == '\\') text->Append('\\');
    text->Append(static_cast<char>(e.byte));
    text->Append('\'');
  } else {
    text->Append("the byte ");
    AppendHexByte(text, e.byte);
  }
  if (e.place.lineKnown) {
    text->Append(" on line ");
    Append(text, DecimalText(static_cast<long>(e.place.line)));
    text->Append(", column ");
    Append(text, DecimalText(static_cast<long>(e.place.column)));
  } else {
    text->Append(" at byte offset ");
    Append(text, DecimalText(static_cast<long>(e.place.offset)));
  }
}

// The program's name without its directory.
const char* BaseName(const char* path) {
  if (path == nullptr) return "";
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return name;
}

// Why, after the outcome.
void AppendWhy(ReportText* text, const Verdict& verdict, const char* separator) {
  const Explanation& e = verdict.explanation;
  switch (e.cause) {
    case Cause::NumbersCompared:
      AppendNumbers(text, verdict, separator);
      return;
    case Cause::PhraseFound:
      text->Append("found ");
      AppendPhrase(text, e.phrase);
      return;
    case Cause::PhraseMissing:
      text->Append("expected ");
      AppendPhrase(text, e.phrase);
      text->Append(", found ");
      if (e.outputEmpty) {
        text->Append("nothing (the file is empty)");
      } else if (e.found.text.IsEmpty()) {
        text->Append("an empty line");
      } else {
        AppendQuoted(text, e.found.text);
      }
      return;
    case Cause::PhraseInsteadOfNumber:
      text->Append("expected ");
      AppendSide(text, e.expected, e.answerMissing, false);
      text->Append(", found ");
      AppendPhrase(text, e.phrase);
      return;
    case Cause::MoreOutput:
      AppendMoreOutput(text, e);
      return;
    case Cause::MissingFile:
      text->Append("the output file '");
      text->Append(e.fileName != nullptr ? e.fileName : "");
      text->Append("' does not exist");
      return;
    case Cause::LineTooLong:
      text->Append("line ");
      Append(text, DecimalText(static_cast<long>(e.place.line)));
      text->Append(" of ");
      AppendFile(text, e);
      text->Append(" is longer than 255 characters");
      return;
    case Cause::ReadAfterEnd:
      text->Append("read past the end of ");
      AppendFile(text, e);
      return;
    case Cause::ReadError:
      text->Append("cannot read ");
      AppendFile(text, e, true);
      AppendSystemReason(text, e.systemError);
      return;
    case Cause::OpenError:
      text->Append("cannot open ");
      AppendFile(text, e, true);
      AppendSystemReason(text, e.systemError);
      return;
    case Cause::Usage:
      text->Append("usage: ");
      text->Append(BaseName(e.fileName));
      text->Append(kUsageParameters);
      return;
    case Cause::BadResultNumber:
      text->Append("the check gave the result number ");
      Append(text, DecimalText(static_cast<long>(e.resultNumber)));
      text->Append(", which is no verdict");
      return;
    case Cause::CannotWriteReport:
      text->Append("cannot write the report file '");
      text->Append(e.fileName != nullptr ? e.fileName : "");
      text->Append('\'');
      AppendSystemReason(text, e.systemError);
      return;
    case Cause::None:
      break;
  }
  // A verdict given with a comment alone: the comment, its line ends made blanks.
  const ShortString& comment = verdict.comment;
  for (std::size_t i = 0; i < comment.Length(); ++i) {
    const char c = comment[i];
    if (c == '\r' || c == '\n') {
      if (i == 0 || (comment[i - 1] != '\r' && comment[i - 1] != '\n')) text->Append(' ');
      continue;
    }
    text->AppendConverted(CharacterSet::Utf8, &c, 1);
  }
}

}  // namespace

void AppendJuryMessage(const Verdict& verdict, bool withOutcome, const char* separator,
                       ReportText* text) {
  const bool said = verdict.explanation.cause != Cause::None || !verdict.comment.IsEmpty();
  if (withOutcome) {
    AppendOutcome(text, verdict);
    if (said) text->Append(": ");
  }
  if (said) AppendWhy(text, verdict, separator);
}

void ReportOnStandardError(const Verdict& verdict) {
  ReportText text;
  AppendJuryMessage(verdict, true, "\n", &text);
  text.Append('\n');
  WriteStandardError(text.Data(), text.Length());
}

Verdict CannotWriteReport(const char* path) {
  Explanation explanation;
  explanation.cause = Cause::CannotWriteReport;
  explanation.fileName = path;
  return FailureVerdict(messages::kCannotWriteResult + ShortString(path), explanation);
}

}  // namespace checker
