/*
 * Feeds each answer file piece by piece to its own scan, stores the findings under the test's
 * index, and compares every reading with the first test's.
 */
#include "jury/set_answer_lint.h"

#include "jury/answer_lint.h"
#include "jury/file_pieces.h"

namespace checker::jury {

void LintAnswerFiles(const ReportedCheck& /*check*/, Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  // A test skipped below for its fault still needs its entry, left empty, because notes are looked
  // up by test index.
  report->notes.resize(tests.size());

  AnswerReading first;
  bool same = true;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    AnswerScan scan;
    if (tests[i].answerFault) {
      // The set's faults name the answer that is missing or no file.
    } else if (!ReadInPieces(tests[i].answer, [&](std::string_view piece) { scan.Add(piece); })) {
      report->notes[i].push_back(
          {true, "the answer file cannot be read", Severity::Fault, "unreadable", {}});
    } else {
      report->notes[i] = scan.Finish();
    }
    const AnswerReading reading = scan.Reading();
    if (i == 0) first = reading;
    // When both readings have the phrase set, their values are not compared.
    same =
        same && reading.phrase == first.phrase && (reading.phrase || reading.value == first.value);
  }
  // Two equal answers raise no warning; three do.
  if (same && tests.size() >= 3)
    report->setWarnings.push_back(SameAnswerWarning(first, tests.size()));
}

}  // namespace checker::jury
