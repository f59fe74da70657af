// The summary of a judged set.
#include "jury/report.h"

#include <algorithm>
#include <cstdlib>

#include "jury/quoting.h"

namespace checker::jury {

// Adds to the report's counters without clearing them, so it must run once per report, after the
// notes, set warnings and set faults are in place.
void GroupNotes(Report* report) {
  for (std::size_t i = 0; i < report->notes.size(); ++i) {
    for (const AnswerNote& note : report->notes[i]) {
      if (note.severity == Severity::Fault) {
        ++report->answerFaults;
        continue;
      }
      if (note.severity == Severity::Warning) {
        ++report->warningCount;
        continue;
      }
      ++report->noteCount;
      auto group = std::find_if(report->noteGroups.begin(), report->noteGroups.end(),
                                [&](const NoteGroup& g) { return g.kind == note.kind; });
      if (group == report->noteGroups.end()) {
        report->noteGroups.push_back({note.code, note.kind, {}});
        // push_back may move the groups and invalidate the iterator, so it is taken anew.
        group = report->noteGroups.end() - 1;
      }
      // Tests come in ascending order, so comparing with the last index is enough: two notes of
      // one kind in test 3 list it once, though noteCount grows by two.
      if (group->tests.empty() || group->tests.back() != i) group->tests.push_back(i);
    }
  }
  report->warningCount += report->setWarnings.size();
  report->faults = report->answerFaults + report->set.faults.size();
}

void Summarise(OutputSet* set) {
  // The row count stands for "none compared", and until a row replaces it least is not read.
  set->worst = set->rows.size();
  Extended least;
  for (std::size_t i = 0; i < set->rows.size(); ++i) {
    const PairResult& row = set->rows[i];
    ++set->counts[static_cast<int>(row.outcome)];
    if (row.boundary) ++set->boundary;
    if (!row.compared) continue;
    // The strict comparison keeps the earliest row on a tie: margins 0.5, -0.2, -0.2 give row 1.
    if (set->worst == set->rows.size() || row.marginValue < least) {
      least = row.marginValue;
      set->worst = i;
    }
  }
}

std::string SummaryText(const Report& report, const OutputSet& set) {
  std::string text = std::to_string(set.rows.size()) + " tests: ";
  // The index doubles as the Outcome value, so this bound, the size of counts and the enumerators
  // must change together.
  for (int k = 0; k < 4; ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(set.counts[k]) + " " + OutcomeName(static_cast<Outcome>(k));
  }
  text += "; " + std::to_string(set.boundary) +
          (set.boundary == 1 ? " boundary case" : " boundary cases");
  if (set.worst < set.rows.size()) {
    text += "; worst margin " + set.rows[set.worst].margin + " (" +
            Shown(report.set.tests[set.worst].name) + ")";
  }
  return text;
}

std::string RowReason(const OutputSet& set, std::size_t i) {
  // The size test lets a set whose missing list is shorter than its rows fall through to the
  // check's reason.
  if (i < set.missing.size() && !set.missing[i].empty()) {
    return "no output file: tried " + set.missing[i];
  }
  return set.rows[i].reason;
}

}  // namespace checker::jury
