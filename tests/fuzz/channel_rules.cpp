// The channels' rules, each a scan that stops at the first fault.
#include "tests/fuzz/channel_rules.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "platform/hidden_characters.h"

namespace channel_rules {

namespace {

// The character at `bytes[*at]` as strict UTF-8 (Unicode's table of well-formed sequences),
// `*at` moved past it; a fault at its first byte when it is none.
Fault DecodeUtf8(std::string_view bytes, std::size_t* at, std::uint32_t* point) {
  // The start is kept because a fault names it even after later bytes were looked at, and *at
  // moves only on success. The caller must have *at inside the bytes, since byte(0) is read at
  // once.
  const std::size_t start = *at;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[start + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  const char* outside = "a truncated sequence";  // a second byte outside that range
  if (lead < 0x80) {
    *point = lead;
    *at = start + 1;
    return {};
  }
  // Leads 0x80 to 0xBF are continuation bytes, and C0 and C1 could encode only characters below
  // 0x80, which fit in one byte.
  if (lead < 0xC0) return {"a lone continuation byte", start};
  if (lead < 0xC2) return {"an overlong form", start};
  if (lead < 0xE0) {
    length = 2;
  } else if (lead < 0xF0) {
    length = 3;
    // E0 followed by less than A0 would encode a value below 0x800, and ED followed by more than
    // 9F one from U+D800 on, so the second byte settles both.
    if (lead == 0xE0) {
      low = 0xA0;
      outside = "an overlong form";
    } else if (lead == 0xED) {
      high = 0x9F;
      outside = "a surrogate";
    }
  } else if (lead < 0xF5) {
    length = 4;
    if (lead == 0xF0) {
      low = 0x90;
      outside = "an overlong form";
    } else if (lead == 0xF4) {
      high = 0x8F;
      outside = "a character past U+10FFFF";
    }
  } else {
    return {"a character past U+10FFFF", start};
  }
  // Tested before the range below, so that a missing second byte is not read and one that is no
  // continuation counts as truncation, not as an overlong form or a surrogate.
  if (bytes.size() - start < 2 || (byte(1) & 0xC0) != 0x80) {
    return {"a truncated sequence", start};
  }
  if (byte(1) < low || byte(1) > high) return {outside, start};
  // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for a length of 2, 3 or 4. D0 96
  // gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
  std::uint32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (start + i >= bytes.size() || (byte(i) & 0xC0) != 0x80) {
      return {"a truncated sequence", start};
    }
    value = value << 6 | (byte(i) & 0x3Fu);
  }
  *point = value;
  *at = start + length;
  return {};
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsXmlBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool IsNameChar(char c) {
  return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.';
}

// The bytes BOCA's sanitizeText makes of a byte: HTML entities, then addslashes.
std::size_t BocaEscapedBytes(char c) {
  // Each count is the length after both steps: < becomes &lt; with 4 bytes. Quotes are entities
  // before addslashes runs, so only a backslash gains a byte there.
  switch (c) {
    case '"':
      return 6;
    case '&':
    case '\'':
    case '`':
      return 5;
    case '<':
    case '>':
      return 4;
    case '\\':
      return 2;
    default:
      return 1;
  }
}

bool IsXmlCharacter(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::uint32_t c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
    return;
  }
  const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  // Indexed by the number of continuation bytes; one-byte characters have returned above. U+0416
  // needs one: C0 | 0x10 is D0, then 80 | 0x16 is 96.
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  *out += static_cast<char>(kLead[continuations] | c >> (6 * continuations));
  for (int i = continuations - 1; i >= 0; --i) {
    *out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
}

// A reference at `xml[*at]` (which holds '&'): one of the five named entities or a numeric
// reference to a character XML allows, its character appended to `out`; `*at` moved past it.
Fault Reference(std::string_view xml, std::size_t* at, std::string* out) {
  const std::size_t start = *at;
  constexpr std::string_view kNamed[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  constexpr char kReplaced[] = {'&', '<', '>', '"', '\''};
  const std::string_view* named =
      std::find_if(std::begin(kNamed), std::end(kNamed),
                   [&](std::string_view entity) { return StartsWith(xml.substr(start), entity); });
  if (named != std::end(kNamed)) {
    *out += kReplaced[named - std::begin(kNamed)];
    *at = start + named->size();
    return {};
  }
  const Fault bad = {"a '&' that starts no reference", start};
  std::size_t i = start + 1;
  if (i >= xml.size() || xml[i] != '#') return bad;
  ++i;
  const bool hex = i < xml.size() && xml[i] == 'x';
  if (hex) ++i;
  std::uint32_t value = 0;
  std::size_t digits = 0;
  for (; i < xml.size() && xml[i] != ';'; ++i, ++digits) {
    const char c = xml[i];
    std::uint32_t digit = 0;
    if (IsDigit(c)) {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return bad;
    }
    value = value * (hex ? 16 : 10) + digit;
    // Tested after each digit, so the value is at most 0x10FFFF before the next multiplication and
    // 16 times it fits in 32 bits, however many digits follow. For &#x41; it goes 4, then 65.
    if (value > 0x10FFFF) return {"a reference to no character", start};
  }
  if (i >= xml.size() || digits == 0) return bad;
  if (!IsXmlCharacter(value)) return {"a reference to no character", start};
  AppendUtf8(value, out);
  *at = i + 1;
  return {};
}

// One character of character data in `encoding` at `xml[*at]`, or a reference, appended to `out`
// as an XML processor passes it on (in an attribute value when `attribute`); `*at` moved past it.
Fault CharacterData(std::string_view xml, XmlEncoding encoding, bool attribute, std::size_t* at,
                    std::string* out) {
  const std::size_t i = *at;
  const auto c = static_cast<unsigned char>(xml[i]);
  // References go first and skip the normalization below: &#10; in an attribute value stays a line
  // feed, while a raw line feed becomes a blank.
  if (c == '&') return Reference(xml, at, out);
  if (c == '<') return {"a raw '<' in the text", i};
  if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return {"a control byte", i};
  if (StartsWith(xml.substr(i), "]]>")) return {"']]>' in the text", i};
  // CR LF is consumed as one line end, so it gives a single LF, or a single blank in an attribute
  // value.
  if (c == '\r' || c == '\n' || c == '\t') {
    *at = i + (c == '\r' && i + 1 < xml.size() && xml[i + 1] == '\n' ? 2 : 1);
    *out += attribute ? ' ' : c == '\t' ? '\t' : '\n';
    return {};
  }
  if (encoding == XmlEncoding::Windows1251) {
    if (c == 0x98) return {"a byte that windows-1251 does not define", i};
    *at = i + 1;
  } else {
    std::uint32_t point = 0;
    if (const Fault fault = DecodeUtf8(xml, at, &point)) return fault;
    if (!IsXmlCharacter(point)) return {"a character XML does not allow", i};
  }
  // Copies the bytes from i to the moved *at: one in windows-1251, up to four in UTF-8. Text in
  // windows-1251 is thus not converted, though its numeric references arrive as UTF-8.
  out->append(xml.substr(i, *at - i));
  return {};
}

}  // namespace

Fault StrictUtf8(std::string_view bytes) {
  std::uint32_t point = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    if (const Fault fault = DecodeUtf8(bytes, &at, &point)) return fault;
  }
  return {};
}

Fault JuryText(std::string_view bytes) {
  std::uint32_t c = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t start = at;
    if (const Fault fault = DecodeUtf8(bytes, &at, &c)) return fault;
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return {"a control character", start};
    if (checker::IsHiddenCharacter(c)) return {"a hidden character", start};
  }
  return {};
}

Fault CmsStandardError(std::string_view bytes) {
  bool lineStart = true;
  std::uint32_t c = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t start = at;
    // The prefix is tested before decoding, and an empty line fails it. After a final line feed
    // the loop ends, so no further line is demanded, and empty input passes.
    if (lineStart && !StartsWith(bytes.substr(at), "translate:") &&
        !StartsWith(bytes.substr(at), "ADMIN_MESSAGE:")) {
      return {"a line that starts with neither translate: nor ADMIN_MESSAGE:", start};
    }
    if (const Fault fault = DecodeUtf8(bytes, &at, &c)) return fault;
    lineStart = c == '\n';
    if (lineStart) continue;
    if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0xBF)) {
      return {"a character CMS refuses in a message", start};
    }
  }
  return {};
}

Fault CmsScore(std::string_view bytes) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < bytes.size() && IsDigit(bytes[i])) ++i;
    return i > start;
  };
  if (!digits()) return {"a score that starts with no digit", i};
  // The comma steps over the point before digits() runs on the shared i, so a score of 0.5 passes
  // and "5." fails at offset 2, just after its point.
  if (i < bytes.size() && bytes[i] == '.' && (++i, !digits())) {
    return {"no digit after the score's point", i};
  }
  if (i >= bytes.size() || bytes[i] != '\n') return {"a score line that does not end", i};
  if (i + 1 != bytes.size()) return {"more than one line on standard output", i + 1};
  return {};
}

Fault BocaOutput(std::string_view bytes) {
  if (const Fault fault = JuryText(bytes)) return fault;
  if (bytes.empty() || bytes.back() != '\n') return {"an output that does not end a line", 0};
  // The search starts before the final line feed and so finds the end of the previous line. For a
  // lone line feed, size() - 2 wraps round to npos, the search finds that line feed at 0, start
  // becomes 1 and the loop does not run.
  const std::size_t start = bytes.find_last_of('\n', bytes.size() - 2) + 1;  // npos + 1 is 0
  std::size_t escaped = 0;
  // The closing line feed is not counted. Thirty double quotes come to 180 and pass; one more
  // makes 186.
  for (std::size_t i = start; i + 1 < bytes.size(); ++i) {
    escaped += BocaEscapedBytes(bytes[i]);
    if (escaped > 180) return {"a last line BOCA cuts", i};
  }
  return {};
}

// The pointer leads into `attributes`, so it holds only while that vector is unchanged. XmlReport
// admits no name twice, so in an element it filled the first match is the only one.
const std::string* XmlElement::Attribute(std::string_view name) const {
  for (const auto& [attributeName, value] : attributes) {
    if (attributeName == name) return &value;
  }
  return nullptr;
}

Fault XmlReport(std::string_view xml) {
  return XmlReport(xml, XmlEncoding::Windows1251);
}

// One pass moves i from the declaration to the end and returns at the first fault. The element is
// gathered in a local and moved out last, so a fault leaves `*element` untouched.
Fault XmlReport(std::string_view xml, XmlEncoding encoding, XmlElement* element) {
  const bool utf8 = encoding == XmlEncoding::Utf8;
  const std::string_view kDeclaration = utf8 ? R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                             : R"(<?xml version="1.0" encoding="windows-1251"?>)";
  if (!StartsWith(xml, kDeclaration)) {
    return {utf8 ? "no UTF-8 declaration" : "no windows-1251 declaration", 0};
  }
  XmlElement read;
  std::size_t i = kDeclaration.size();
  const auto skipBlanks = [&] {
    const std::size_t start = i;
    while (i < xml.size() && IsXmlBlank(xml[i])) ++i;
    return i > start;
  };
  skipBlanks();
  constexpr std::string_view kOpen = "<result";
  if (!StartsWith(xml.substr(i), kOpen)) return {"no result element", i};
  i += kOpen.size();
  bool outcome = false;
  std::string_view names[8];
  std::size_t count = 0;
  bool empty = false;
  for (;;) {
    // A blank is required before an attribute but not before '>' or "/>". This also refuses a
    // longer element name: in "<results", no blank stands before the second s.
    const bool blank = skipBlanks();
    if (i >= xml.size()) return {"an unclosed start tag", i};
    if (xml[i] == '>') {
      ++i;
      break;
    }
    if (StartsWith(xml.substr(i), "/>")) {
      i += 2;
      empty = true;
      break;
    }
    if (!blank || !IsNameStart(xml[i])) return {"no attribute name", i};
    const std::size_t nameStart = i;
    while (i < xml.size() && IsNameChar(xml[i])) ++i;
    const std::string_view name = xml.substr(nameStart, i - nameStart);
    // Compared before the room is checked, so a repeated name is reported as such even when
    // `names` is full. A ninth distinct name is refused before it could be stored past the array.
    for (std::size_t n = 0; n < count; ++n) {
      if (names[n] == name) return {"an attribute given twice", nameStart};
    }
    if (count == std::size(names)) return {"too many attributes", nameStart};
    names[count++] = name;
    outcome = outcome || name == "outcome";
    skipBlanks();
    if (i >= xml.size() || xml[i] != '=') return {"an attribute without '='", i};
    ++i;
    skipBlanks();
    if (i >= xml.size() || (xml[i] != '"' && xml[i] != '\'')) {
      return {"an attribute value without quotes", i};
    }
    const char quote = xml[i++];
    std::string value;
    // Only the quote that opened the value ends it. A quote written as a reference does not,
    // because CharacterData consumes the reference whole.
    while (i < xml.size() && xml[i] != quote) {
      if (const Fault fault = CharacterData(xml, encoding, true, &i, &value)) return fault;
    }
    read.attributes.emplace_back(name, std::move(value));
    if (i >= xml.size()) return {"an unclosed attribute value", i};
    ++i;
  }
  if (!outcome) return {"no outcome attribute", i};
  if (!empty) {
    constexpr std::string_view kClose = "</result";
    // Any '<' that does not begin "</result" is a fault in CharacterData, which keeps out child
    // elements, comments and CDATA sections.
    while (i < xml.size() && !StartsWith(xml.substr(i), kClose)) {
      if (const Fault fault = CharacterData(xml, encoding, false, &i, &read.text)) return fault;
    }
    if (i >= xml.size()) return {"an unclosed result element", i};
    i += kClose.size();
    skipBlanks();
    if (i >= xml.size() || xml[i] != '>') return {"an unclosed end tag", i};
    ++i;
  }
  skipBlanks();
  if (i != xml.size()) return {"more than blanks after the result element", i};
  if (element != nullptr) *element = std::move(read);
  return {};
}

}  // namespace channel_rules
