// The entry point of a problem's checker-report, built with its check as the executables are
// (framework/main.cpp): CHECKER_CHECK names the check and CHECKER_ANSWER_FILE how a missing answer
// file reads. CHECKER_REPORT_NAME is the tool's name, CHECKER_REPORT_ANSWERS the check of the
// answer files before any output (by default each answer judged as its own output; this problem's
// is its answer lint, jury/set_answer_lint.h) and CHECKER_REPORT_DESCRIPTION, where the build
// gives one, what the check does, said in the tool's --help.
#include <string>

#include "jury/answer_self_judging.h"
#include "jury/report_run.h"
#include "jury/set_answer_lint.h"

#if !defined(CHECKER_ANSWER_FILE)
#define CHECKER_ANSWER_FILE Required
#endif
#if !defined(CHECKER_REPORT_ANSWERS)
#define CHECKER_REPORT_ANSWERS JudgeAnswersAsOutputs
#endif

namespace checker {
Decision CHECKER_CHECK(Judging* judging);
}  // namespace checker

int main(int argc, char** argv) {
  checker::jury::ReportedCheck check;
  check.program = CHECKER_REPORT_NAME;
#if defined(CHECKER_REPORT_DESCRIPTION)
  const std::string about =
      std::string(
          "Checks a test set's answer files and judges folders of outputs with the "
          "problem's own\ncheck. ") +
      CHECKER_REPORT_DESCRIPTION + "\n";
#else
  const std::string about =
      "Checks a test set's answer files and judges folders of outputs with the checker's own\n"
      "answer check. ";
#endif
  check.about = about.c_str();
  check.check = checker::CHECKER_CHECK;
  check.answerFile = checker::AnswerFile::CHECKER_ANSWER_FILE;
  check.checkAnswers = checker::jury::CHECKER_REPORT_ANSWERS;
  return checker::jury::RunReport(argc, argv, check);
}
