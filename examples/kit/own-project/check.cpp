// A sequence of whole numbers compared exactly: the output must hold the answer's numbers in
// its order, the first difference named by its position.
#include "framework/author.h"

namespace checker {

Decision CheckOutput(Judging* judging) {
  TokenReader answer(&judging->answer);
  TokenReader output(&judging->output);
  std::int64_t count = 0;
  while (!answer.AtEnd()) {
    const std::int64_t expected = answer.Integer(INT64_MIN, INT64_MAX);
    const std::int64_t found = output.Integer(INT64_MIN, INT64_MAX);
    ++count;
    if (found != expected) {
      return WrongAnswer("number ", count, " differs: expected ", expected, ", found ", found);
    }
  }
  return Accepted(count, " numbers");
}

}  // namespace checker
