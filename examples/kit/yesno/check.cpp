// A yes or a no, in any case: anything else is a presentation error.
#include "framework/author.h"

namespace checker {

namespace {

bool SameIgnoringCase(const ShortString& text, const char* word) {
  std::size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i == text.Length() || (text[i] | 0x20) != word[i]) return false;
  }
  return i == text.Length();
}

}  // namespace

Decision CheckOutput(Judging* judging) {
  const ShortString expected = TokenReader(&judging->answer).Token();
  const ShortString found = TokenReader(&judging->output).Token();
  const bool yes = SameIgnoringCase(found, "yes");
  if (!yes && !SameIgnoringCase(found, "no"))
    return PresentationError("expected yes or no, found ", found);
  if (yes != SameIgnoringCase(expected, "yes"))
    return WrongAnswer("expected ", expected, ", found ", found);
  return Accepted();
}

}  // namespace checker
