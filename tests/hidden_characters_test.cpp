// The hidden characters' table against Unicode's own list of the default-ignorable code points
// (Debian's unicode-data), and its search against a scan of the table.
#include "platform/hidden_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using checker::HiddenKind;
using checker::HiddenRange;
using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Parses a Unicode property file into sorted, joined ranges and compares them, as hex text, with
// the table's entries of kind DefaultIgnorable. A second test runs the lookup over the whole code
// point range and holds it to a linear pass over the same table. The first test vouches only for
// that one kind, so a few points of the others are asserted by hand at the end.
constexpr const char* kProperties = "/usr/share/unicode/DerivedCoreProperties.txt";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The ranges of `property` in a file of Unicode's property format ("0000..0000 ; Name # ..."),
// ascending, adjoining ones joined.
Ranges PropertyRanges(std::istream& file, const std::string& property) {
  Ranges ranges;
  std::string line;
  while (std::getline(file, line)) {
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    const std::size_t semicolon = line.find(';');
    // A line that is all comment is empty by now and drops out here. The whole rest after the
    // first semicolon must equal the name, so a line with a further field doesn't match.
    if (semicolon == std::string::npos || Trimmed(line.substr(semicolon + 1)) != property) {
      continue;
    }
    const std::string points = Trimmed(line.substr(0, semicolon));
    const std::size_t dots = points.find("..");
    // For a single point `dots` is npos and substr takes the whole text: "00AD" gives 0xAD..0xAD.
    const auto first = static_cast<std::uint32_t>(std::stoul(points.substr(0, dots), nullptr, 16));
    const auto last =
        dots == std::string::npos
            ? first
            : static_cast<std::uint32_t>(std::stoul(points.substr(dots + 2), nullptr, 16));
    ranges.emplace_back(first, last);
  }
  std::sort(ranges.begin(), ranges.end());
  Ranges joined;
  for (const auto& range : ranges) {
    // Sorting lets each range be compared with the last joined one alone: 0..4, 5..5 and 6..9
    // become 0..9. The max keeps the longer end when one range lies inside another.
    if (!joined.empty() && range.first <= joined.back().second + 1) {
      joined.back().second = std::max(joined.back().second, range.second);
    } else {
      joined.push_back(range);
    }
  }
  return joined;
}

std::string Listed(const Ranges& ranges) {
  std::ostringstream text;
  text << std::hex << std::uppercase;
  for (const auto& [first, last] : ranges) text << ' ' << first << ".." << last;
  return text.str();
}

TEST(HiddenCharacters, TableHoldsTheDefaultIgnorableCodePoints) {
  std::ifstream file(kProperties);
  if (!file) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << kProperties << " is missing (apt-get install unicode-data); CI=true: no skips";
    }
    GTEST_SKIP() << kProperties << " is missing: apt-get install unicode-data";
  }
  const Ranges expected = PropertyRanges(file, "Default_Ignorable_Code_Point");
  ASSERT_FALSE(expected.empty()) << kProperties << " lists no Default_Ignorable_Code_Point";
  Ranges table;
  for (const HiddenRange& range : checker::HiddenCharacters()) {
    if (range.kind == HiddenKind::DefaultIgnorable) table.emplace_back(range.first, range.last);
  }
  // The table is neither sorted nor joined here, so its DefaultIgnorable entries must already be
  // ascending, with adjoining ones merged, or the texts differ.
  EXPECT_EQ(Listed(table), Listed(expected));
}

TEST(HiddenCharacters, SearchFindsExactlyTheTable) {
  const checker::HiddenTable table = checker::HiddenCharacters();
  const auto inTable = [&](std::uint32_t point) {
    return std::any_of(table.begin(), table.end(), [&](const HiddenRange& range) {
      return range.first <= point && point <= range.last;
    });
  };
  std::uint32_t wrong = 0;
  // The bound is inclusive, so the first value past the last code point, 0x10FFFF, is tried too.
  for (std::uint32_t point = 0; point <= 0x110000; ++point) {
    if (checker::IsHiddenCharacter(point) != inTable(point)) {
      ADD_FAILURE() << "U+" << std::hex << std::uppercase << point;
      if (++wrong == 10) break;
    }
  }
  EXPECT_FALSE(checker::IsHiddenCharacter(0xFFFFFFFF));
  // Besides the property: the C1 controls, the line and paragraph separators, the noncharacters.
  for (const std::uint32_t point : {0x80u, 0x9Bu, 0x9Fu, 0x2028u, 0x2029u, 0xFFFEu, 0xFFFFu}) {
    // The loop above would still pass if the table lacked these points, since both sides would say
    // no.
    EXPECT_TRUE(checker::IsHiddenCharacter(point)) << std::hex << point;
  }
}

}  // namespace
