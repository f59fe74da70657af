// A check's decision in one expression: the verdict and why, written as pieces that become the
// jury's reason. A piece is the check's own words (a string literal, ASCII or UTF-8), a whole
// number, an extended value (to 21 significant digits), text read from a judged file (a
// ShortString, quoted by the one rule: from its first non-blank, in single quotes, escaped, cut
// after 60 bytes; AsWritten shows it without the quotes), the check's own code page 866 text (a
// Cp866 constant, shown in UTF-8), a part made apart by Pieces, or NextLine. The comment the
// checker's own convention shows is the reason in code page 866 unless a Comment piece gives one.
//   return WrongAnswer("number ", i, " differs: expected ", expected, ", found ", found);
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "framework/decision.h"
#include "framework/text.h"

namespace checker {

// Ends a line of the reason (";" and a line end, which each judge's channel frames its way).
struct NextLine {};

// Text read from a judged file shown as it is written, without quotes (a number's digits and
// signs): from its first non-blank, escaped and cut as a quoted line is.
struct AsWritten {
  const ShortString& text;
};

// The comment of the checker's own convention, in code page 866, where it is not the reason's:
// a piece that adds nothing to the reason. Among a verdict's pieces only; the last one counts.
struct Comment {
  ShortString text;
};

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
inline void Add(Reason* reason, const AsWritten& text) {
  reason->AddLineAsWritten(text.text);
}
template <std::size_t N>
void Add(Reason* reason, const Cp866Text<N>& text) {
  reason->AddCodePage866(text);
}
inline void Add(Reason* reason, const Reason& part) {
  reason->Append(part);
}
inline void Add(Reason* /*reason*/, const Comment& /*comment*/) {}
template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
void Add(Reason* reason, Integer n) {
  reason->AddNumber(static_cast<std::int64_t>(n));
}

template <class Piece>
void TakeComment(ShortString* /*comment*/, const Piece& /*piece*/) {}
inline void TakeComment(ShortString* comment, const Comment& piece) {
  *comment = piece.text;
}

template <class... Parts>
Decision Decide(ResultNumber n, const Parts&... pieces) {
  Reason reason;
  (Add(&reason, pieces), ...);
  if constexpr ((std::is_same_v<Parts, Comment> || ...)) {
    ShortString comment;
    (TakeComment(&comment, pieces), ...);
    return CheckDecision(comment, n, reason);
  } else {
    return CheckDecision(reason.AsCodePage866(), n, reason);
  }
}

}  // namespace expression

// A part of a reason made apart from its verdict, where it depends on the case, and then given as
// one piece among a verdict's:
//   Reason Found(const ShortString& line) {
//     return line.IsEmpty() ? Pieces("an empty line") : Pieces("the line ", line);
//   }
template <class... Parts>
Reason Pieces(const Parts&... pieces) {
  static_assert(!(std::is_same_v<Parts, Comment> || ...), "a comment is a verdict's piece");
  Reason part;
  (expression::Add(&part, pieces), ...);
  return part;
}

template <class... Parts>
Decision Accepted(const Parts&... pieces) {
  return expression::Decide(ResultOk, pieces...);
}
template <class... Parts>
Decision WrongAnswer(const Parts&... pieces) {
  return expression::Decide(ResultWrongAnswer, pieces...);
}
template <class... Parts>
Decision PresentationError(const Parts&... pieces) {
  return expression::Decide(ResultPresentationError, pieces...);
}
// A failure of the check itself: the jury's files contradict each other, say.
template <class... Parts>
Decision CheckFailed(const Parts&... pieces) {
  return expression::Decide(ResultFailure, pieces...);
}
// A partial score, 0 to 121 (the result number 6 + score).
template <class... Parts>
Decision PartialScore(int score, const Parts&... pieces) {
  return expression::Decide(static_cast<ResultNumber>(ResultPartialBase + score), pieces...);
}

// The decision with the measure it was decided on, for checker-report's margins.
inline Decision Measured(Decision decision, const Measure& measure) {
  decision.measure = measure;
  return decision;
}

}  // namespace checker
