// A test-only program built from the framework and one calling convention: it starts up like the
// checker of that convention, reads what the environment asks for, then decides with the comment
// and result number the environment gives.
//   DRIVER_STEPS    letters run in order: o, a, i read a line of the output, answer or input
//                   stream; O, A, I advance one character there
//   DRIVER_RESULT   the result number the verdict is concluded with (default 0)
//   DRIVER_COMMENT  the comment; when unset, the lines read joined by '|'
#include <cstdlib>

#include "framework/run.h"
#if defined(CHECKER_CONVENTION_HEADER)
// cppcheck-suppress preprocessorErrorDirective
#include CHECKER_CONVENTION_HEADER
#endif

using namespace checker;

namespace {

JudgeStream& StreamFor(Judging& judging, char step) {
  switch (step) {
    case 'o':
    case 'O':
      return judging.output;
    case 'a':
    case 'A':
      return judging.answer;
    default:
      return judging.input;
  }
}

// Reads what the environment asks for and decides as it says.
Decision DriverCheck(Judging* judging) {
  ShortString seen;
  const char* steps = std::getenv("DRIVER_STEPS");
  for (const char* s = steps != nullptr ? steps : ""; *s != '\0'; ++s) {
    JudgeStream& stream = StreamFor(*judging, *s);
    if (*s == 'o' || *s == 'a' || *s == 'i') {
      if (s != steps) seen.Append('|');
      seen.Append(stream.ReadLine());
    } else {
      stream.Advance();
    }
  }
  const char* result = std::getenv("DRIVER_RESULT");
  const char* comment = std::getenv("DRIVER_COMMENT");
  auto n = static_cast<ResultNumber>(result != nullptr ? std::atoi(result) : 0);
  const ShortString text = comment != nullptr ? ShortString(comment) : seen;
  Reason reason;
  reason.AddCodePage866(text);
  return CheckDecision(text, n, reason);
}

}  // namespace

int main(int argc, char** argv) {
  RunChecker(argc, argv, conventions::CHECKER_CONVENTION, DriverCheck, AnswerFile::MayBeMissing);
}
