// The jury's reason as text, and the one rule by which everything from outside is quoted in it.
#include "framework/reason.h"

#include <cstring>

#include "framework/decimal.h"
#include "platform/code_page.h"
#include "platform/hidden_characters.h"
#include "platform/system_error.h"
#include "platform/utf8.h"

namespace checker {

namespace {

// Builds the jury's text in one fixed buffer. The adding methods all end in Put, which appends a
// piece whole or closes the text with "..." and drops what comes later. Text from outside passes
// through PutQuoted, which hands Put one character or escape at a time, and PutCut limits how many
// source bytes are shown. ReasonUnitLength and AsCodePage866 read the finished text back and rely
// on a backslash in it opening an escape.
constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kCut[] = "...";

// Characters shown as escapes though well-formed: those of the hidden characters' table, none of
// them ASCII, so that a plain line costs one comparison a character.
bool IsHiddenControl(std::uint32_t point) {
  return point >= 0x80 && IsHiddenCharacter(point);
}

// The last `digits` hex digits of `value`, the first digit first.
void PutHexDigits(std::uint32_t value, int digits, char* out) {
  // The shift runs before the mask: for 0x202E and 4 digits the shifts are 12, 8, 4 and 0, giving
  // "202E".
  for (int i = 0; i < digits; ++i) out[i] = kHex[value >> (4 * (digits - 1 - i)) & 15];
}

}  // namespace

// Fills exactly six bytes with no terminating null, so a caller must pass the length along.
void UnicodeEscape(std::uint32_t point, char (&escape)[6]) {
  escape[0] = '\\';
  escape[1] = 'u';
  PutHexDigits(point, 4, escape + 2);
}

void Reason::Put(const char* bytes, std::size_t count) {
  if (full_) return;
  // Room is kept for the mark that says the text was cut.
  if (count > kCapacity - (sizeof kCut - 1) - length_) {
    std::memcpy(text_ + length_, kCut, sizeof kCut - 1);
    length_ = static_cast<std::uint16_t>(length_ + sizeof kCut - 1);
    full_ = true;
    return;
  }
  std::memcpy(text_ + length_, bytes, count);
  length_ = static_cast<std::uint16_t>(length_ + count);
}

void Reason::Put(const char* text) {
  Put(text, std::strlen(text));
}

void Reason::PutEscape(std::uint32_t point) {
  if (point <= 0xFFFF) {
    char escape[6];
    UnicodeEscape(point, escape);
    Put(escape, sizeof escape);
    return;
  }
  char escape[10] = {'\\', 'U'};
  PutHexDigits(point, 8, escape + 2);
  Put(escape, sizeof escape);
}

void Reason::PutQuoted(const char* bytes, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // These two are escaped so that a quote inside the text cannot pass for the closing one, nor a
    // backslash for the start of an escape.
    if (c == '\\' || c == '\'') {
      const char escape[2] = {'\\', static_cast<char>(c)};
      Put(escape, 2);
      ++i;
      continue;
    }
    if (c == '\t') {
      Put("\\t", 2);
      ++i;
      continue;
    }
    const Utf8Character character = DecodeUtf8(bytes + i, count - i);
    // CR and LF from outside become \x0D and \x0A here, so they cannot start a new line of the
    // reason. After an ill-formed byte, decoding resumes at the very next byte.
    if (character.length == 0 || c < 0x20 || c == 0x7F) {
      AddByte(c);
      ++i;
    } else if (IsHiddenControl(character.point)) {
      PutEscape(character.point);
      i += character.length;
    } else {
      Put(bytes + i, character.length);
      i += character.length;
    }
  }
}

bool Reason::PutCut(const char* bytes, std::size_t count, std::size_t most) {
  // An ill-formed byte counts as a character of its own.
  std::size_t end = 0;
  while (end < count) {
    std::size_t size = DecodeUtf8(bytes + end, count - end).length;
    if (size == 0) size = 1;
    // The limit counts source bytes, not the longer escapes: with `most` 60, a three-byte
    // character starting at offset 59 would end at 62, so the cut falls at 59.
    if (end + size > most) break;
    end += size;
  }
  PutQuoted(bytes, end);
  return end < count;
}

bool Reason::PutLine(const ShortString& line) {
  std::size_t start = 0;
  while (start < line.Length() && line[start] == ' ') ++start;
  return PutCut(line.Data() + start, line.Length() - start, kQuotedBytes);
}

void Reason::Add(const char* words) {
  Put(words);
}

void Reason::AddNumber(std::int64_t n) {
  const ShortString text = DecimalText(n);
  Put(text.Data(), text.Length());
}

void Reason::AddValue(Extended x) {
  const ShortString text = DecimalText(x);
  Put(text.Data(), text.Length());
}

void Reason::AddQuotedLine(const ShortString& line) {
  Put("'", 1);
  const bool cut = PutLine(line);
  Put("'", 1);
  if (cut) Put(kCut);
}

void Reason::AddLineAsWritten(const ShortString& line) {
  if (PutLine(line)) Put(kCut);
}

void Reason::AddName(const char* name) {
  Put("'", 1);
  // A null name is shown as empty quotes.
  const bool cut = name != nullptr && PutCut(name, std::strlen(name), kNameBytes);
  Put("'", 1);
  if (cut) Put(kCut);
}

void Reason::AddBareName(const char* name) {
  if (name != nullptr && PutCut(name, std::strlen(name), kNameBytes)) Put(kCut);
}

void Reason::AddByte(unsigned char byte) {
  const char escape[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
  Put(escape, 4);
}

void Reason::AddCodePage866(const ShortString& text) {
  for (std::size_t i = 0; i < text.Length(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Only the first of a run gives the blank: "a\r\n\r\nb" becomes "a b".
      if (i == 0 || (text[i - 1] != '\r' && text[i - 1] != '\n')) Put(" ", 1);
      continue;
    }
    char utf8[kMaxConvertedBytes] = {};
    PutQuoted(utf8, ConvertCodePage866(CharacterSet::Utf8, &c, 1, utf8));
  }
}

void Reason::Append(const Reason& part) {
  // The part goes in as a single piece, so one that does not fit is replaced whole by "...".
  // Quoting it again would double its backslashes.
  Put(part.text_, part.length_);
}

void Reason::AddSystemReason(int code) {
  char text[256];
  const std::size_t length = DescribeSystemError(code, text, sizeof text);
  if (length == 0) return;
  Put(": ", 2);
  PutQuoted(text, length);
}

std::size_t ReasonUnitLength(const char* text, std::size_t count) {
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
  // Text that ends inside an escape gives only the bytes left, so a caller stepping by units never
  // passes the end.
  return length < count ? length : count;
}

ShortString Reason::AsCodePage866() const {
  ShortString comment;
  std::size_t i = 0;
  while (i < length_) {
    // An escape is ASCII, a byte for each of its bytes: whole or not at all.
    if (text_[i] == '\\') {
      const std::size_t unit = ReasonUnitLength(text_ + i, length_ - i);
      if (comment.Length() + unit > ShortString::kCapacity) break;
      comment.Append(text_ + i, unit);
      i += unit;
      continue;
    }
    const Utf8Character character = DecodeUtf8(text_ + i, length_ - i);
    const std::size_t size = character.length != 0 ? character.length : 1;
    // The line end is tested before the table is asked, so ";\n" between lines becomes "; ".
    const int byte = character.length == 0     ? '?'
                     : character.point == '\n' ? ' '
                                               : CodePage866ByteOf(character.point);
    comment.Append(byte >= 0 ? static_cast<char>(byte) : '?');
    i += size;
  }
  return comment;
}

void Reason::EndLine() {
  Put(";\n", 2);
}

}  // namespace checker
