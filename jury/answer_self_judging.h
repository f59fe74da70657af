// The answer files of any check looked at before the outputs: each answer judged as the output
// of its own test. A check that fails on it fails on every output of the test (the answer or the
// input is broken for it): a FAULT. One that rejects it, which a check comparing the output with
// the answer would not, may mean what it asks of an output is not what the answer holds: a
// warning. Answers of the same bytes in every test (from three tests on) are a warning too.
#pragma once

#include "jury/report.h"
#include "jury/reported_check.h"

namespace checker::jury {

// Fills the report's notes per test and its set warnings.
void JudgeAnswersAsOutputs(const ReportedCheck& check, Report* report);

}  // namespace checker::jury
