// The entry point of every checker's executables: the check CHECKER_CHECK names (a function of
// namespace checker) run under the calling convention CHECKER_CONVENTION names (convention/
// <name>.h declares checker::conventions::<name>), a missing answer file as CHECKER_ANSWER_FILE
// says (checker::AnswerFile::Required unless the build says otherwise). The build defines them;
// CHECKER_CONVENTION_HEADER is the convention's header where the build names it, while a
// single-file source holds the convention and the check before this file.
#include "framework/run.h"
#if defined(CHECKER_CONVENTION_HEADER)
// cppcheck-suppress preprocessorErrorDirective
#include CHECKER_CONVENTION_HEADER
#endif

#if !defined(CHECKER_ANSWER_FILE)
#define CHECKER_ANSWER_FILE Required
#endif

namespace checker {
Decision CHECKER_CHECK(Judging* judging);
}  // namespace checker

int main(int argc, char** argv) {
  checker::RunChecker(argc, argv, checker::conventions::CHECKER_CONVENTION, checker::CHECKER_CHECK,
                      checker::AnswerFile::CHECKER_ANSWER_FILE);
}
