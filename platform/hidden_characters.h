// The characters that are well-formed but must not reach a screen as they are, because a screen
// shows them as nothing, as a stand-in, or lets them reorder or break what follows: one sorted
// table of code point ranges, Unicode's Default_Ignorable_Code_Point property with the few
// characters besides it that do the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checker {

// Why a range is in the table.
enum class HiddenKind : std::uint8_t {
  DefaultIgnorable,  // Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt)
  C1Control,         // U+0080 to U+009F (U+009B is a terminal's CSI)
  Separator,         // U+2028 and U+2029, where some viewers break lines
  Noncharacter,      // U+FFFE and U+FFFF, shown as a stand-in
};

// The code points `first` to `last`, both included.
struct HiddenRange {
  std::uint32_t first;
  std::uint32_t last;
  HiddenKind kind;
};

// The table in ascending order, its ranges disjoint; two ranges of one kind never adjoin.
struct HiddenTable {
  const HiddenRange* ranges;
  std::size_t count;

  const HiddenRange* begin() const { return ranges; }
  const HiddenRange* end() const { return ranges + count; }
};

HiddenTable HiddenCharacters();

// Whether `point` lies in one of the table's ranges.
bool IsHiddenCharacter(std::uint32_t point);

}  // namespace checker
