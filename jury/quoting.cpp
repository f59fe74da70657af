// Quotes bytes for the jury's eyes.
#include "jury/quoting.h"

#include <cstdint>

#include "platform/code_page.h"

namespace checker::jury {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AddHex(std::string* text, const char* prefix, unsigned value, int digits) {
  *text += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *text += kHex[(value >> shift) & 15];
}

// The length of the well-formed UTF-8 sequence at `at` that is no control character, or 0.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
  const auto c = static_cast<unsigned char>(bytes[at]);
  if (c < 0x80) return c >= 0x20 && c != 0x7F ? 1 : 0;
  std::size_t length = 0;
  std::uint32_t point = 0;
  if ((c & 0xE0) == 0xC0) {
    length = 2;
    point = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3;
    point = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    point = point << 6 | (next & 0x3F);
  }
  constexpr std::uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000) ||
      (point >= 0x80 && point < 0xA0)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string Shown(std::string_view name) {
  std::string text;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = SequenceLength(name, at);
    if (length == 0) {
      AddHex(&text, "\\x", static_cast<unsigned char>(name[at]), 2);
      ++at;
    } else {
      text.append(name, at, length);
      at += length;
    }
  }
  return text;
}

std::string EscapedForMarkup(std::string_view text) {
  std::string escaped;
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
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      AddHex(&json, "\\u", byte, 4);
    } else {
      json += c;
    }
  }
  json += '"';
  return json;
}

std::string Quoted(std::string_view bytes, std::size_t limit) {
  std::string text = "'";
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\t') {
      text += "\\t";
    } else if (c == '\'' || c == '\\') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      text += static_cast<char>(c);
    } else if (c >= 0x80) {  // a judged file's text is code page 866
      char converted[kMaxConvertedBytes];
      const char byte = static_cast<char>(c);
      text.append(converted, ConvertCodePage866(CharacterSet::Utf8, &byte, 1, converted));
    } else {
      text += "\\x";
      text += kHex[c >> 4];
      text += kHex[c & 15];
    }
  }
  if (bytes.size() > limit) text += "...";
  text += "'";
  return text;
}

}  // namespace checker::jury
