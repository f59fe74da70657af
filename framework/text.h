// Texts in code page 866, written in the source as readable UTF-8 and turned into code page 866
// bytes by the compiler: Cp866(u8"Ошибка") is a constant of the six bytes 8E 98 88 81 8A 80. A
// character code page 866 lacks stops the compilation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/short_string.h"
#include "platform/code_page.h"
#include "platform/utf8.h"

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

// Never defined: reached only while compiling a text that code page 866 cannot hold (or that is
// no UTF-8), where calling it makes the text no constant, which stops the compilation.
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
    const Utf8Character character = DecodeUtf8(utf8 + i, N - 1 - i);
    if (character.length == 0) {
      CharacterMissingFromCodePage866();  // no UTF-8 at all
      return text;
    }
    text.bytes[text.length++] = CodePage866Byte(character.point);
    i += character.length;
  }
  return text;
}

}  // namespace checker
