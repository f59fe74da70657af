// The views' framing over the one quoting rule of framework/reason.h.
#include "jury/quoting.h"

#include <algorithm>

#include "framework/reason.h"
#include "framework/short_string.h"
#include "platform/utf8.h"

namespace checker::jury {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string TextOf(const Reason& reason) {
  return std::string(reason.Data(), reason.Length());
}

}  // namespace

std::string Quoted(std::string_view line) {
  // The rule quotes at most 60 bytes of a line: the first 255 are enough to cut it there.
  ShortString text;
  text.Append(line.data(), std::min(line.size(), ShortString::kCapacity));
  Reason reason;
  reason.AddQuotedLine(text);
  return TextOf(reason);
}

std::string Shown(std::string_view name) {
  // The copy supplies the terminator that a string_view need not have. A name with a NUL inside is
  // shown up to it; without one, find gives npos and the whole name is taken.
  const std::string terminated(name.substr(0, name.find('\0')));
  Reason reason;
  reason.AddBareName(terminated.c_str());
  return TextOf(reason);
}

// Works in one pass over the source, so the ampersand of a reference just written is not escaped
// again.
std::string EscapedForMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative, pass for
    // control characters and index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  json += '"';
  return json;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = DecodeUtf8(bytes.data() + at, bytes.size() - at).length;
    // A zero length marks a malformed sequence; returning here also keeps the loop from standing
    // still. Empty input counts as well-formed.
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string Base64(std::string_view bytes) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    auto byte = [&](std::size_t k) {
      return k < bytes.size() ? static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) : 0U;
    };
    // Bytes past the end read as 0 and their digits become padding: "Ma" gives the group 0x4D6100,
    // digits 19, 22 and 4, hence "TWE=".
    const unsigned group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

}  // namespace checker::jury
