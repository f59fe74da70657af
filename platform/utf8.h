// UTF-8 as Unicode defines it well-formed: the shortest form of a code point, no surrogate,
// nothing past U+10FFFF. The one decoder of the checker: the compile-time texts, the jury's
// quotations and the judges' channels all read UTF-8 through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checker {

// One character read from UTF-8: its code point and the bytes it took; 0 bytes when the bytes
// begin no well-formed sequence (a lone continuation byte, a lead byte that no character has, an
// overlong form, a surrogate, a code point past U+10FFFF, a sequence cut short).
struct Utf8Character {
  std::uint32_t point = 0;
  std::size_t length = 0;
};

// Decodes the character at `bytes`, of which `count` (at least 1) may be read. `Byte` is any
// 8-bit character type.
template <typename Byte>
constexpr Utf8Character DecodeUtf8(const Byte* bytes, std::size_t count) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t point = 0;
  // The second byte's range, narrower after E0, ED, F0 and F4 (the overlong forms, the
  // surrogates and what lies past U+10FFFF start there).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (count < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return {};
    point = point << 6 | (byte & 0x3Fu);
  }
  return {point, length};
}

// The UTF-8 bytes of `point` (at most U+10FFFF, no surrogate) into `out`, which has room for
// four; returns how many.
constexpr std::size_t EncodeUtf8(std::uint32_t point, char* out) {
  if (point < 0x80) {
    out[0] = static_cast<char>(point);
    return 1;
  }
  if (point < 0x800) {
    out[0] = static_cast<char>(0xC0 | point >> 6);
    out[1] = static_cast<char>(0x80 | (point & 0x3F));
    return 2;
  }
  if (point < 0x10000) {
    out[0] = static_cast<char>(0xE0 | point >> 12);
    out[1] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (point & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | point >> 18);
  out[1] = static_cast<char>(0x80 | (point >> 12 & 0x3F));
  out[2] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
  out[3] = static_cast<char>(0x80 | (point & 0x3F));
  return 4;
}

}  // namespace checker
