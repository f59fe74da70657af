// What the tool found over a test set: the answer files' faults and notes, the set's own faults
// (files that cannot be used), each set of outputs judged test by test with its counts, its worst
// margin and whether it holds to what its folder expects, and the output validator's own cases.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jury/answer_note.h"
#include "jury/pair_check.h"
#include "jury/test_set.h"

namespace checker::jury {

// One kind of note and every test that has it.
struct NoteGroup {
  const char* code = "";
  std::string kind;
  std::vector<std::size_t> tests;
};

struct OutputSet {
  std::string folder;            // as named on the command line
  std::vector<PairResult> rows;  // one per test, in the set's order
  std::size_t counts[4] = {};    // by Outcome
  std::size_t boundary = 0;      // boundary cases
  // The compared row with the least margin, or rows.size() when none was compared.
  std::size_t worst = 0;
  // Where no output was found for a row: every path tried; empty for the others.
  std::vector<std::string> missing;
  // What the folder's verdicts must be, and where it falls short of that.
  struct Expectation {
    // "accepted", "wrong_answer", "rejected" or "presentation_error"; empty: none.
    std::string verdict;
    std::string source;  // "by its name" or "by --expect"
  } expectation;
  std::vector<std::size_t> breaking;  // the rows whose verdict the expectation forbids
  std::string broken;  // why the folder breaks its expectation, in words; empty when it holds
};

// One of the output validator's own cases judged: its verdict, and whether it is the one the
// case must have (accepted in valid_output/, rejected in invalid_output/).
struct ValidatorResult {
  PairResult row;
  bool holds = false;
};

struct Report {
  std::string program = "checker-report";  // the tool's name, heading the report
  std::string directory;
  TestSet set;
  std::vector<std::vector<AnswerNote>> notes;  // per test
  std::size_t answerFaults = 0;                // of the answer files
  std::size_t faults = 0;                      // of the answer files and the set's files
  std::size_t noteCount = 0;
  std::vector<OutputSet> outputs;
  std::vector<ValidatorResult> validatorResults;  // one per case of set.validatorCases
  // Outputs folders that break their expectation, and validator cases that break theirs.
  std::size_t breaks = 0;
  // Findings of the whole set that change no verdict (the same value in every test).
  std::vector<AnswerNote> setWarnings;
  std::size_t warningCount = 0;  // of the answer files and the set
  // The notes grouped by kind, each with its tests (indices into set.tests), in test order.
  std::vector<NoteGroup> noteGroups;
};

// Groups the answer notes by kind and counts the faults (the answer files' and the set's files'),
// warnings and notes.
void GroupNotes(Report* report);

// Counts a judged set's verdicts and boundary cases and finds its worst margin.
void Summarise(OutputSet* set);

// The summary of a judged set in words: its counts, boundary cases and worst margin.
std::string SummaryText(const Report& report, const OutputSet& set);

// Why row `i` of `set` has its verdict: where no output was found, every path tried; otherwise
// the check's reason.
std::string RowReason(const OutputSet& set, std::size_t i);

}  // namespace checker::jury
