// This problem's answer files checked over a whole test set for checker-report: each file by the
// answer lint (jury/answer_lint.h), and the set for one value in every test.
#pragma once

#include "jury/report.h"
#include "jury/reported_check.h"

namespace checker::jury {

// Fills the report's notes per test and its set warnings.
void LintAnswerFiles(const ReportedCheck& check, Report* report);

}  // namespace checker::jury
