// A check's decision in one expression: the verdict and why, written as pieces that become the
// jury's reason. A piece is the check's own words (a string literal, ASCII or UTF-8), a whole
// number, an extended value (to 21 significant digits), text read from a judged file (a
// ShortString, quoted by the one rule: from its first non-blank, in single quotes, escaped, cut
// after 60 bytes), or NextLine. The comment the checker's own convention shows is the reason in
// code page 866 unless Commented gives one.
//   return WrongAnswer("number ", i, " differs: expected ", expected, ", found ", found);
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/decision.h"

namespace checker {

// Ends a line of the reason (";" and a line end, which each judge's channel frames its way).
struct NextLine {};

namespace expression {

inline void Add(Reason* reason, const char* words) {
  reason->Add(words);
}
inline void Add(Reason* reason, const ShortString& text) {
  reason->AddQuotedLine(text);
}
inline void Add(Reason* reason, Extended value) {
  reason->AddValue(value);
}
inline void Add(Reason* reason, NextLine /*line*/) {
  reason->EndLine();
}
template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
void Add(Reason* reason, Integer n) {
  reason->AddNumber(static_cast<std::int64_t>(n));
}

template <class... Pieces>
Decision Decide(ResultNumber n, const Pieces&... pieces) {
  Reason reason;
  (Add(&reason, pieces), ...);
  return CheckDecision(reason.AsCodePage866(), n, reason);
}

}  // namespace expression

template <class... Pieces>
Decision Accepted(const Pieces&... pieces) {
  return expression::Decide(ResultOk, pieces...);
}
template <class... Pieces>
Decision WrongAnswer(const Pieces&... pieces) {
  return expression::Decide(ResultWrongAnswer, pieces...);
}
template <class... Pieces>
Decision PresentationError(const Pieces&... pieces) {
  return expression::Decide(ResultPresentationError, pieces...);
}
// A failure of the check itself: the jury's files contradict each other, say.
template <class... Pieces>
Decision CheckFailed(const Pieces&... pieces) {
  return expression::Decide(ResultFailure, pieces...);
}
// A partial score, 0 to 121 (the result number 6 + score).
template <class... Pieces>
Decision PartialScore(int score, const Pieces&... pieces) {
  return expression::Decide(static_cast<ResultNumber>(ResultPartialBase + score), pieces...);
}

// The decision with the measure it was decided on, for checker-report's margins.
inline Decision Measured(Decision decision, const Measure& measure) {
  decision.measure = measure;
  return decision;
}

// The decision with a comment of the check's own for the checker's convention, in code page 866.
inline Decision Commented(Decision decision, const ShortString& comment) {
  decision.verdict.comment = comment;
  return decision;
}

}  // namespace checker
