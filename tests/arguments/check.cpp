// A check for the tests that accepts every output and says what its judge passed beyond the
// files, each argument quoted by the one rule, in order.
#include "framework/author.h"

namespace checker {

Decision ShowArguments(Judging* judging) {
  const JudgeArguments& arguments = judging->arguments;
  ShortString shown;
  for (int i = 0; i < arguments.Count(); ++i) {
    if (i > 0) shown.Append(' ');
    shown.Append(arguments[i], std::strlen(arguments[i]));
  }
  return Accepted(arguments.Count(), " arguments: ", shown);
}

}  // namespace checker
