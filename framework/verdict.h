// The end of every run. The verdict is decided here as a value (its kind, result number,
// description and comment); the program's calling convention then delivers it and names the exit
// status, and the process ends.
#pragma once

#include "framework/reason.h"
#include "framework/result_number.h"
#include "framework/short_string.h"

namespace checker {

// What the verdict says, whatever the judge calls it. An accepted answer with more output behind
// it is a presentation error to every judge; only the checker's own console shows it apart.
enum class VerdictKind : std::uint8_t {
  Accepted,
  AcceptedWithMoreOutput,
  WrongAnswer,
  PresentationError,
  PartialScore,
  Failure,
};

struct Verdict {
  VerdictKind kind = VerdictKind::Accepted;
  // The final result number: 0 accepted, 1 wrong answer, 2 presentation error, 5 a failure of
  // the check, any other value a partial score of number - 6.
  ResultNumber number = ResultOk;
  ShortString description;
  ShortString comment;
  // Why, for the judges' conventions that show the jury a message.
  Reason reason;

  bool IsFailure() const { return kind == VerdictKind::Failure; }
  // The score of a partial verdict: number - 6.
  int PartialScore() const { return number - ResultPartialBase; }
};

// The failure of the check with this comment and reason: "ОШИБКА".
Verdict FailureVerdict(const ShortString& comment, const Reason& reason);

// Completes the verdict for comment `comment` and result number `n` (for an accepted answer it
// first checks that only blanks are left in the output), has the calling convention deliver it,
// closes the judged files and ends the process with the convention's exit status.
// Without a reason the comment is the reason.
[[noreturn]] void Conclude(const ShortString& comment, ResultNumber n);
// The same, with why the verdict was reached in the jury's words.
[[noreturn]] void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason);

}  // namespace checker
