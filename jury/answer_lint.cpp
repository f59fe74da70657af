// Each fault found by the same scan and parser the check reads the answer with.
#include "jury/answer_lint.h"

#include <algorithm>

#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "framework/short_string.h"
#include "jury/quoting.h"

namespace checker::jury {

namespace {

constexpr std::string_view kPhrase(messages::kImpossiblePhrase.bytes,
                                   messages::kImpossiblePhrase.length);
// The same phrase saved in UTF-8.
constexpr std::string_view kUtf8Phrase =
    "\xD0\xB4\xD0\xBE\xD0\xB1\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C\xD1\x81\xD1\x8F "
    "\xD0\xBD\xD0\xB5\xD0\xB2\xD0\xBE\xD0\xB7\xD0\xBC\xD0\xBE\xD0\xB6\xD0\xBD\xD0\xBE";

constexpr std::string_view kReadsAsZero = ", so it reads as 0 and every output is judged against 0";

ShortString Line(std::string_view line) {
  ShortString text;
  text.Append(line.data(), line.size());
  return text;
}

bool IsNumber(std::string_view line) {
  return line.size() <= ShortString::kCapacity && ScanNumber(Line(line)).isNumber;
}

// Why a line that is no number is none, where a likely slip explains it.
std::string WhyNoNumber(std::string_view line, std::string_view bytes) {
  if (bytes.empty()) return "the file is empty";
  if (line.empty()) return "the first line is empty";
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark &&
      IsNumber(line.substr(kByteOrderMark.size()))) {
    return Quoted(line) + " starts with a UTF-8 byte order mark";
  }
  const std::size_t end = line.find_last_not_of(' ');
  if (end != std::string_view::npos && end + 1 < line.size() && IsNumber(line.substr(0, end + 1))) {
    return Quoted(line) + " ends in a blank";
  }
  if (line.find('\t') != std::string_view::npos) return Quoted(line) + " holds a TAB";
  if (line.find(',') != std::string_view::npos) {
    std::string pointed(line);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (IsNumber(pointed)) return Quoted(line) + " has a comma for the decimal point";
  }
  return Quoted(line) + " is not written as a number";
}

// The unit in the last place of a number whose last digit stands at 10^power, as written.
std::string Unit(int power) {
  if (power < 0) return "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + "1";
  if (power <= 6) return "1" + std::string(static_cast<std::size_t>(power), '0');
  return "1e+" + std::to_string(power);
}

// The first line after the first one that holds more than blanks, or none.
bool TextAfterFirstLine(std::string_view bytes, std::size_t lineLength, std::string_view* line,
                        int* number) {
  std::size_t at = lineLength;  // on a line end, or the end of the bytes
  int n = 1;
  while (at < bytes.size()) {
    at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    ++n;
    const std::size_t end = bytes.find_first_of("\r\n", at);
    const std::string_view next =
        bytes.substr(at, end == std::string_view::npos ? bytes.npos : end - at);
    if (next.find_first_not_of(" \t") != std::string_view::npos) {
      *line = next;
      *number = n;
      return true;
    }
    at = end == std::string_view::npos ? bytes.size() : end;
  }
  return false;
}

}  // namespace

std::string_view FirstLine(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}

std::vector<AnswerNote> CheckAnswerFile(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  const std::string_view line = FirstLine(bytes);
  std::vector<AnswerNote> notes;
  auto fault = [&](std::string text) { notes.push_back({true, std::move(text)}); };
  if (line.size() > ShortString::kCapacity) {
    fault("the first line is longer than 255 characters (" + std::to_string(line.size()) +
          "): the check fails on every output of this test");
    return notes;
  }
  if (line == kUtf8Phrase) {
    fault("the phrase is saved in UTF-8, not in code page 866" + std::string(kReadsAsZero));
  } else if (line != kPhrase && (line.find(kPhrase) != std::string_view::npos ||
                                 line.find(kUtf8Phrase) != std::string_view::npos)) {
    fault("the phrase has other bytes around it, " + Quoted(line) + ", and is no phrase then" +
          std::string(kReadsAsZero));
  } else if (line != kPhrase) {
    const ShortString text = Line(line);  // which the parts point into
    const NumberParts parts = ScanNumber(text);
    if (!parts.isNumber) {
      fault("no number: " + WhyNoNumber(line, bytes) + std::string(kReadsAsZero));
    } else {
      const Range range = RangeOf(parts, NumberValue(parts));
      if (range == Range::TooLarge) {
        fault(Quoted(line) + " is a number too large for the 80-bit range" +
              std::string(kReadsAsZero));
      } else if (range == Range::TooSmall) {
        notes.push_back({false, Quoted(line) +
                                    " is a number too small for the 80-bit range: it reads as 0, "
                                    "within the tolerance of it"});
      } else if (parts.exponent - parts.fractionDigits >= -2) {
        notes.push_back(
            {false, Quoted(line) + " has a unit of " + Unit(parts.exponent - parts.fractionDigits) +
                        " in its last place: if it was rounded, it may have moved by 0.001 or "
                        "more, and a correct output could be judged wrong (it may well be exact)"});
      }
    }
  }
  std::string_view more;
  int number = 0;
  if (TextAfterFirstLine(bytes, line.size(), &more, &number)) {
    fault("line " + std::to_string(number) + " holds more than blanks, " + Quoted(more) +
          ", and is never read: only the first line is the answer");
  }
  return notes;
}

std::string SameAnswerFault(std::string_view line, std::size_t count) {
  return "all " + std::to_string(count) + " tests have the same answer " + Quoted(line) +
         ": a likely copy mistake";
}

}  // namespace checker::jury
