// The one UTF-8 decoder: each well-formed sequence at its edges, and each way a sequence can be
// ill-formed (a lead byte no character has, an overlong form, a surrogate, past U+10FFFF, a bad
// continuation byte in any place, a sequence cut short).
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

struct Utf8Row {
  std::string bytes;
  std::uint32_t point;  // for a well-formed sequence
  std::size_t length;   // 0: ill-formed
};

void PrintTo(const Utf8Row& row, std::ostream* os) {
  for (char c : row.bytes) *os << ' ' << std::hex << (static_cast<unsigned>(c) & 0xFF);
}

class DecodeUtf8Table : public testing::TestWithParam<Utf8Row> {};

TEST_P(DecodeUtf8Table, DecodesOrRefuses) {
  const Utf8Row& row = GetParam();
  const checker::Utf8Character character = checker::DecodeUtf8(row.bytes.data(), row.bytes.size());
  EXPECT_EQ(character.length, row.length);
  if (row.length != 0) {
    EXPECT_EQ(character.point, row.point);
    // Encoded again, the same bytes.
    char again[4];
    EXPECT_EQ(std::string(again, checker::EncodeUtf8(character.point, again)),
              row.bytes.substr(0, row.length));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Table,
    testing::Values(Utf8Row{"\x7F", 0x7F, 1}, Utf8Row{"\xC2\x80", 0x80, 2},
                    Utf8Row{"\xDF\xBF", 0x7FF, 2}, Utf8Row{"\xE0\xA0\x80", 0x800, 3},
                    Utf8Row{"\xED\x9F\xBF", 0xD7FF, 3}, Utf8Row{"\xEE\x80\x80", 0xE000, 3},
                    Utf8Row{"\xEF\xBF\xBF", 0xFFFF, 3}, Utf8Row{"\xF0\x90\x80\x80", 0x10000, 4},
                    Utf8Row{"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
                    Utf8Row{"\xD0\x96x", 0x416, 2},  // only the character's own bytes are taken
                    // Lead bytes no character has.
                    Utf8Row{"\x80\x80", 0, 0}, Utf8Row{"\xBF\x80", 0, 0}, Utf8Row{"\xC0\xBC", 0, 0},
                    Utf8Row{"\xC1\xBF", 0, 0}, Utf8Row{"\xF5\x80\x80\x80", 0, 0},
                    Utf8Row{"\xF7\xBF\xBF\xBF", 0, 0}, Utf8Row{"\xF8\x88\x80\x80\x80", 0, 0},
                    Utf8Row{"\xFF", 0, 0},
                    // Overlong forms, surrogates, past U+10FFFF.
                    Utf8Row{"\xE0\x80\xBC", 0, 0}, Utf8Row{"\xE0\x9F\xBF", 0, 0},
                    Utf8Row{"\xF0\x80\x80\xBC", 0, 0}, Utf8Row{"\xF0\x8F\xBF\xBF", 0, 0},
                    Utf8Row{"\xED\xA0\x80", 0, 0}, Utf8Row{"\xED\xBF\xBF", 0, 0},
                    Utf8Row{"\xF4\x90\x80\x80", 0, 0},
                    // A continuation byte out of range in each place.
                    Utf8Row{"\xC2\x7F", 0, 0}, Utf8Row{"\xC2\xC0", 0, 0},
                    Utf8Row{"\xE1\x80\x7F", 0, 0}, Utf8Row{"\xE1\x80\xC0", 0, 0},
                    Utf8Row{"\xF1\x80\x80\x7F", 0, 0}, Utf8Row{"\xF1\x80\x80\xC0", 0, 0},
                    Utf8Row{"\xF1\x80\xC0\x80", 0, 0},
                    // Cut short.
                    Utf8Row{"\xC2", 0, 0}, Utf8Row{"\xE0\xA0", 0, 0}, Utf8Row{"\xF0\x90\x80", 0, 0},
                    Utf8Row{"\xF4\x8F", 0, 0}));

}  // namespace
