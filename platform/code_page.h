// Code page 866, the checker's own encoding, and the character sets its text is shown in:
// UTF-8 and the single-byte Cyrillic sets of terminals and report files. Every conversion is a
// built-in table, so nothing is loaded at run time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checker {

// The characters of code page 866 from 128 on, as Unicode code points.
inline constexpr std::uint16_t kCodePage866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// The code page 866 byte of a Unicode code point, or -1 where code page 866 lacks it.
constexpr int CodePage866ByteOf(std::uint32_t point) {
  if (point < 128) return static_cast<int>(point);
  for (int i = 0; i < 128; ++i) {
    if (kCodePage866High[i] == point) return 128 + i;
  }
  return -1;
}

// The character sets code page 866 text can be shown in. Any other set keeps ASCII and shows
// '?' for every character from 128 on.
enum class CharacterSet : std::uint8_t {
  Utf8,
  CodePage866,
  Koi8R,
  Koi8U,
  Windows1251,
  Iso8859_5,
  Other,
};

// The set a codeset name denotes, in any spelling the C library accepts: case and the
// punctuation between letters and digits do not count ("KOI8-R", "koi8r", "CP1251",
// "windows-1251"). Plain ASCII and an empty name are taken as UTF-8; unknown names are Other.
CharacterSet CharacterSetNamed(const char* codeset, std::size_t length);

// The most bytes one code page 866 byte becomes, in any set.
constexpr std::size_t kMaxConvertedBytes = 3;

// Converts `count` bytes of code page 866 text into `out`, which has room for
// kMaxConvertedBytes * count bytes; returns the number of bytes written. A character the set
// cannot show becomes '?'.
std::size_t ConvertCodePage866(CharacterSet to, const char* bytes, std::size_t count, char* out);

}  // namespace checker
