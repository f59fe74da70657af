// The author's interface: what a problem's check is written with, included alone. A check is a
// function of namespace checker that reads the judged files of a judging and returns what it
// decided:
//
//   #include "framework/author.h"
//   namespace checker {
//   Decision CheckOutput(Judging* judging) {
//     TokenReader answer(&judging->answer);
//     TokenReader output(&judging->output);
//     for (std::int64_t i = 1; !answer.AtEnd(); ++i) {
//       const std::int64_t expected = answer.Integer(INT64_MIN, INT64_MAX);
//       const std::int64_t found = output.Integer(INT64_MIN, INT64_MAX);
//       if (found != expected) return WrongAnswer("number ", i, ": expected ", expected, ...);
//     }
//     return Accepted();
//   }
//   }  // namespace checker
//
// The build (checker_add_checker in cmake/Checker.cmake) makes it one executable per judge's
// convention. What the framework does around the check:
// - judging->input, ->output and ->answer are the judged files, open; TokenReader reads tokens,
//   whole numbers and reals from one (framework/token_reader.h), and each JudgeStream lines and
//   bytes (framework/stream.h).
// - A fault in reading is decided by whose file it is (a presentation error for the output, a
//   failure of the check naming the file for the input and the answer), with where it stands;
//   the check need not test for it: whatever it decides after a fault is dropped.
// - A missing answer file is a failure of the check, unless the build says the check reads it as
//   empty.
// - Verdicts are one expression each, their reason written in pieces, a part that depends on the
//   case made apart by Pieces, the comment of the checker's own convention given by a Comment
//   piece where it is not the reason (framework/verdict_expression.h); an accepted answer with
//   more than blanks after what the check read in the output becomes a presentation error.
// - Reals compare within an absolute or relative tolerance, at most it or strictly below it, the
//   measure kept in the decision for checker-report (framework/real_comparison.h); extended
//   values come from integers and doubles exactly (platform/extended.h).
// - judging->arguments holds what the judge passes beyond the files (framework/
//   judge_arguments.h), such as a problem package's "float_tolerance 1e-6".
#pragma once

#include <cstdint>
#include <optional>

#include "framework/judging.h"
#include "framework/real_comparison.h"
#include "framework/token_reader.h"
#include "framework/verdict_expression.h"
