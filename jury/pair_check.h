// One output judged against one test: the verdict the problem's executables all give it, by the
// problem's own check in this process, with the measure the check decided on: the numbers as it
// read them, their difference and its margin to the tolerance.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/judging.h"
#include "jury/reported_check.h"
#include "jury/test_set.h"

namespace checker::jury {

// The verdict as every judge hears it: an accepted answer with more output behind it is a
// presentation error to all of them.
enum class Outcome : std::uint8_t { Accepted, WrongAnswer, PresentationError, Failure };

// "accepted", "wrong answer", "presentation error" or "failure".
const char* OutcomeName(Outcome outcome);

struct PairResult {
  Outcome outcome = Outcome::Failure;
  std::string comment;  // the checker's comment, in UTF-8
  std::string reason;   // why, as the jury's message says it
  // The check measured its decision (this problem's: both first lines compared as numbers,
  // neither the phrase): the measure, and the margin of its difference to the tolerance,
  // negative when rejected.
  bool compared = false;
  Measure measure;
  Extended marginValue;
  std::string expected;        // the answer's value as read, exact
  std::string found;           // the output's value as read, exact
  std::string difference;      // |found - expected|, exact
  std::string margin;          // the tolerance less the difference: negative when rejected
  double differenceValue = 0;  // the difference for a plot
  // The margin is within 1% of the tolerance either way: a near miss or a near rejection.
  bool boundary = false;
};

// Judges the file `output` against `test` by `check` with `judging`, which it leaves closed.
PairResult CheckPair(const ReportedCheck& check, Judging* judging, const TestCase& test,
                     const std::filesystem::path& output);

}  // namespace checker::jury
