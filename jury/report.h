// What the tool found over a test set: the answer files' faults and notes, and each set of
// outputs judged test by test with its counts and its worst margin.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jury/answer_lint.h"
#include "jury/pair_check.h"
#include "jury/test_set.h"

namespace checker::jury {

struct OutputSet {
  std::string folder;            // as named on the command line
  std::vector<PairResult> rows;  // one per test, in the set's order
  std::size_t counts[4] = {};    // by Outcome
  std::size_t boundary = 0;      // boundary cases
  // The compared row with the least margin, or rows.size() when none was compared.
  std::size_t worst = 0;
};

struct Report {
  std::string directory;
  TestSet set;
  std::vector<std::vector<AnswerNote>> notes;  // per test
  std::vector<std::string> setFaults;          // faults of the whole set
  std::size_t faults = 0;                      // of the answer files and the set
  std::size_t noteCount = 0;
  std::vector<OutputSet> outputs;
};

// Counts a judged set's verdicts and boundary cases and finds its worst margin.
void Summarise(OutputSet* set);

// The summary of a judged set in words: its counts, boundary cases and worst margin.
std::string SummaryText(const Report& report, const OutputSet& set);

}  // namespace checker::jury
