// Texts in code page 866, written in the source as readable UTF-8 and turned into code page 866
// bytes by the compiler: Cp866(u8"Ошибка") is a constant of the six bytes 8E 98 88 81 8A 80. A
// character code page 866 lacks stops the compilation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/common.h"
#include "platform/code_page.h"

namespace checker {

// A code page 866 text of at most N - 1 bytes, usable wherever a short string is.
template <std::size_t N>
struct Cp866Text {
  char bytes[N] = {};
  std::size_t length = 0;

  // cppcheck-suppress noExplicitConstructor
  operator ShortString() const {  // NOLINT(google-explicit-constructor)
    ShortString text;
    text.Append(bytes, length);
    return text;
  }
};

// Never defined: reached only while compiling a text that code page 866 cannot hold, where
// calling it makes the text no constant, which stops the compilation.
void CharacterMissingFromCodePage866();

constexpr char CodePage866Byte(std::uint32_t point) {
  const int byte = CodePage866ByteOf(point);
  if (byte >= 0) return static_cast<char>(byte);
  CharacterMissingFromCodePage866();
  return '?';
}

// u8 literals are char in C++17 and char8_t from C++20 on; both hold UTF-8.
template <typename Char, std::size_t N>
constexpr Cp866Text<N> Cp866(const Char (&utf8)[N]) {
  Cp866Text<N> text;
  std::size_t i = 0;
  while (i + 1 < N) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    std::uint32_t point = lead;
    std::size_t continuation = 0;
    if (lead >= 0xE0) {
      point = lead & 0x0Fu;
      continuation = 2;
    } else if (lead >= 0xC0) {
      point = lead & 0x1Fu;
      continuation = 1;
    }
    ++i;
    for (; continuation > 0 && i + 1 < N; --continuation, ++i) {
      point = point << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    }
    text.bytes[text.length++] = CodePage866Byte(point);
  }
  return text;
}

}  // namespace checker
