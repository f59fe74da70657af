// The hidden characters' table and its search.
#include "platform/hidden_characters.h"

namespace checker {

namespace {

// Default_Ignorable_Code_Point as of Unicode 15.0, its adjoining ranges joined, among the other
// members.
constexpr HiddenRange kRanges[] = {
    {0x0080, 0x009F, HiddenKind::C1Control},
    {0x00AD, 0x00AD, HiddenKind::DefaultIgnorable},  // soft hyphen
    {0x034F, 0x034F, HiddenKind::DefaultIgnorable},  // combining grapheme joiner
    {0x061C, 0x061C, HiddenKind::DefaultIgnorable},  // Arabic letter mark
    {0x115F, 0x1160, HiddenKind::DefaultIgnorable},  // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5, HiddenKind::DefaultIgnorable},  // Khmer inherent vowels
    {0x180B, 0x180F,
     HiddenKind::DefaultIgnorable},  // Mongolian variation selectors, vowel separator
    {0x200B, 0x200F, HiddenKind::DefaultIgnorable},  // zero-width space to right-to-left mark
    {0x2028, 0x2029, HiddenKind::Separator},         // line and paragraph separators
    {0x202A, 0x202E, HiddenKind::DefaultIgnorable},  // bidirectional embeddings and overrides
    {0x2060, 0x206F,
     HiddenKind::DefaultIgnorable},  // word joiner, invisible operators, isolates...
    {0x3164, 0x3164, HiddenKind::DefaultIgnorable},  // Hangul filler
    {0xFE00, 0xFE0F, HiddenKind::DefaultIgnorable},  // variation selectors 1 to 16
    {0xFEFF, 0xFEFF, HiddenKind::DefaultIgnorable},  // byte order mark
    {0xFFA0, 0xFFA0, HiddenKind::DefaultIgnorable},  // halfwidth Hangul filler
    {0xFFF0, 0xFFF8, HiddenKind::DefaultIgnorable},  // reserved
    {0xFFFE, 0xFFFF, HiddenKind::Noncharacter},
    {0x1BCA0, 0x1BCA3, HiddenKind::DefaultIgnorable},  // shorthand format controls
    {0x1D173, 0x1D17A, HiddenKind::DefaultIgnorable},  // musical symbols' beam, tie, slur, phrase
    {0xE0000, 0xE0FFF,
     HiddenKind::DefaultIgnorable},  // tags, variation selectors 17 to 256, reserved
};

constexpr std::size_t kCount = sizeof kRanges / sizeof kRanges[0];

constexpr bool IsOrdered() {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (kRanges[i].first > kRanges[i].last) return false;
    if (i == 0) continue;
    const HiddenRange& before = kRanges[i - 1];
    if (kRanges[i].first <= before.last) return false;
    if (kRanges[i].first == before.last + 1 && kRanges[i].kind == before.kind) return false;
  }
  return true;
}
static_assert(IsOrdered(), "the hidden ranges ascend, disjoint, and none adjoins one of its kind");

}  // namespace

HiddenTable HiddenCharacters() {
  return {kRanges, kCount};
}

bool IsHiddenCharacter(std::uint32_t point) {
  if (point < kRanges[0].first || point > kRanges[kCount - 1].last) return false;
  // The first range that ends at `point` or after it.
  std::size_t low = 0;
  std::size_t high = kCount - 1;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (kRanges[middle].last < point) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return kRanges[low].first <= point;
}

}  // namespace checker
