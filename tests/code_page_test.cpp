// The built-in code page 866 tables against the C library's iconv, byte by byte, and the codeset
// names the console takes a character set from.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "platform/code_page.h"

namespace {

using checker::CharacterSet;

// One code page 866 byte as iconv converts it, '?' where the set has no such character.
std::string IconvByte(const char* to, unsigned char byte) {
  // iconv_open takes the target first and the source second. A new converter for each byte keeps
  // any conversion state from passing to the next.
  iconv_t converter = iconv_open(to, "CP866");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as the descriptor -1
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty string returned.
    ADD_FAILURE() << "iconv has no converter to " << to;
    return "";
  }
  char in[1] = {static_cast<char>(byte)};
  // More than one character needs: the longest result here is UTF-8, at most 4 bytes.
  char out[8];
  // iconv moves the pointers it is given, so it gets copies and the arrays keep their starts.
  char* from = in;
  char* next = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const bool refused = iconv(converter, &from, &inLeft, &next, &outLeft) == static_cast<size_t>(-1);
  // Saved before iconv_close, which may change errno.
  const int error = errno;
  iconv_close(converter);
  if (refused) {
    // EILSEQ is the refusal of a character that the target lacks; a full buffer or a cut-off input
    // would give another error and fail the test.
    EXPECT_EQ(error, EILSEQ) << "byte " << static_cast<int>(byte);
    return "?";
  }
  // The length comes from the space left: a 3-byte character leaves 5 of 8. Giving it explicitly
  // also keeps byte 0, which a C string would lose.
  return std::string(out, sizeof out - outLeft);
}

// Converts through the built-in tables. The buffer must have room for the longest result of every
// byte before the call; the returned count then cuts it to what was written.
std::string Built(CharacterSet set, const std::string& bytes) {
  std::string out(checker::kMaxConvertedBytes * bytes.size(), '\0');
  out.resize(checker::ConvertCodePage866(set, bytes.data(), bytes.size(), out.data()));
  return out;
}

struct TableRow {
  CharacterSet set;
  const char* iconvName;
};

// googletest finds this by the argument's type, so it has to stay in the namespace of TableRow.
void PrintTo(const TableRow& row, std::ostream* os) {
  *os << row.iconvName;
}

class Table : public testing::TestWithParam<TableRow> {};

// Each byte alone, and all 256 in one call: ASCII unchanged, every upper byte as iconv has it.
TEST_P(Table, AgreesWithIconvOnEveryByte) {
  const TableRow& row = GetParam();
  std::string all;
  std::string expected;
  // An int, because an unsigned char would wrap to 0 before reaching 256 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string converted = IconvByte(row.iconvName, static_cast<unsigned char>(byte));
    EXPECT_EQ(Built(row.set, one), converted) << "byte " << byte;
    all += one;
    expected += converted;
  }
  // The single results joined must equal one conversion of the whole, which fails if the output
  // position advances wrongly after a character of several bytes.
  EXPECT_EQ(Built(row.set, all), expected);
}

INSTANTIATE_TEST_SUITE_P(EverySet, Table,
                         testing::Values(TableRow{CharacterSet::Utf8, "UTF-8"},
                                         TableRow{CharacterSet::CodePage866, "IBM866"},
                                         TableRow{CharacterSet::Koi8R, "KOI8-R"},
                                         TableRow{CharacterSet::Koi8U, "KOI8-U"},
                                         TableRow{CharacterSet::Windows1251, "CP1251"},
                                         TableRow{CharacterSet::Iso8859_5, "ISO-8859-5"}));

// windows-1251, which testlib's XML report is written in, byte by byte against iconv both ways:
// each of the 256 bytes is the character iconv makes of it, and no other character has a byte.
TEST(Windows1251, AgreesWithIconvOnAll256Bytes) {
  iconv_t converter = iconv_open("UTF-32BE", "CP1251");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as the descriptor -1
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::map<std::uint32_t, int> bytes;
  for (int byte = 0; byte < 256; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4];
    char* from = in;
    char* next = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &from, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) {
      continue;  // 0x98, no character
    }
    const std::uint32_t point = std::uint32_t{out[0]} << 24 | std::uint32_t{out[1]} << 16 |
                                std::uint32_t{out[2]} << 8 | out[3];
    bytes[point] = byte;
  }
  iconv_close(converter);
  EXPECT_EQ(bytes.size(), 255U);
  for (std::uint32_t point = 0; point < 0x10000; ++point) {
    const auto found = bytes.find(point);
    EXPECT_EQ(checker::Windows1251ByteOf(point), found == bytes.end() ? -1 : found->second)
        << "U+" << std::hex << point;
  }
}

TEST(OtherSet, KeepsAsciiAndShowsQuestionMarks) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  // The expectation is written out by hand, as this set stands for no single iconv converter.
  EXPECT_EQ(Built(CharacterSet::Other, all), all.substr(0, 128) + std::string(128, '?'));
}

struct NameRow {
  const char* codeset;
  CharacterSet set;
};

// Quoted, so that the empty name can be seen in a failure message.
void PrintTo(const NameRow& row, std::ostream* os) {
  *os << testing::PrintToString(std::string(row.codeset));
}

class Named : public testing::TestWithParam<NameRow> {};

TEST_P(Named, GivesTheSet) {
  EXPECT_EQ(checker::CharacterSetNamed(GetParam().codeset, std::strlen(GetParam().codeset)),
            GetParam().set);
}

// Case, '-' and '_' make no difference in these spellings, and an empty or ASCII name gives UTF-8.
// The near misses show that the whole name must match: "windows-12510" and "KOI8-RU" begin like
// known names.
INSTANTIATE_TEST_SUITE_P(
    Spellings, Named,
    testing::Values(
        NameRow{"UTF-8", CharacterSet::Utf8}, NameRow{"utf8", CharacterSet::Utf8},
        NameRow{"", CharacterSet::Utf8}, NameRow{"ANSI_X3.4-1968", CharacterSet::Utf8},
        NameRow{"US-ASCII", CharacterSet::Utf8}, NameRow{"IBM866", CharacterSet::CodePage866},
        NameRow{"cp866", CharacterSet::CodePage866}, NameRow{"KOI8-R", CharacterSet::Koi8R},
        NameRow{"koi8r", CharacterSet::Koi8R}, NameRow{"Koi8_R", CharacterSet::Koi8R},
        NameRow{"KOI8-U", CharacterSet::Koi8U}, NameRow{"koi8u", CharacterSet::Koi8U},
        NameRow{"CP1251", CharacterSet::Windows1251},
        NameRow{"windows-1251", CharacterSet::Windows1251},
        NameRow{"WINDOWS1251", CharacterSet::Windows1251},
        NameRow{"ISO-8859-5", CharacterSet::Iso8859_5},
        NameRow{"iso88595", CharacterSet::Iso8859_5},
        NameRow{"ISO_8859-5:1988", CharacterSet::Iso8859_5},
        NameRow{"8859-5", CharacterSet::Iso8859_5},
        // Near misses and other sets.
        NameRow{"ISO-8859-1", CharacterSet::Other}, NameRow{"KOI8", CharacterSet::Other},
        NameRow{"KOI8-RU", CharacterSet::Other}, NameRow{"windows-12510", CharacterSet::Other},
        NameRow{"UTF-16", CharacterSet::Other},
        NameRow{"a-codeset-name-too-long-for-any-set", CharacterSet::Other}));

// The iconv names among those above convert as the set they give.
TEST(Named, IconvSpellingsConvertAsTheirSet) {
  for (const char* codeset :
       {"utf8", "cp866", "koi8r", "koi8u", "windows-1251", "iso88595", "ISO_8859-5:1988"}) {
    SCOPED_TRACE(codeset);
    // Opened just to check the name, so an unknown one fails once here and not for each of the 128
    // bytes below.
    iconv_t converter = iconv_open(codeset, "CP866");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as the descriptor -1
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    iconv_close(converter);
    const CharacterSet set = checker::CharacterSetNamed(codeset, std::strlen(codeset));
    // The lower half is ASCII in all these sets and could not tell one from another.
    for (int byte = 128; byte < 256; ++byte) {
      EXPECT_EQ(IconvByte(codeset, static_cast<unsigned char>(byte)),
                Built(set, std::string(1, static_cast<char>(byte))))
          << "byte " << byte;
    }
  }
}

}  // namespace
