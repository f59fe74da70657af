// The verdict as a value (its kind, result number, description and comment), decided from a
// comment and a result number; the program's calling convention delivers it.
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

// The verdict for comment `comment`, result number `n` and why in the jury's words; an accepted
// answer is taken as having nothing but blanks after it.
Verdict DecideVerdict(const ShortString& comment, ResultNumber n, const Reason& reason);

// The presentation error of an accepted answer with more output behind it, and why.
Verdict MoreOutputVerdict(const Reason& reason);

}  // namespace checker
