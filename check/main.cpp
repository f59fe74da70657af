// The checker's entry point: this problem's answer check, run under the calling convention the
// executable is built for, which CHECKER_CONVENTION names (convention/<name>.h declares
// checker::conventions::<name>; CHECKER_CONVENTION_HEADER is that header, where the build names
// it, while a single-file source holds the convention before this file).
#include "check/answer_check.h"
#include "framework/run.h"
#if defined(CHECKER_CONVENTION_HEADER)
// cppcheck-suppress preprocessorErrorDirective
#include CHECKER_CONVENTION_HEADER
#endif

int main(int argc, char** argv) {
  checker::RunChecker(argc, argv, checker::conventions::CHECKER_CONVENTION, checker::CheckAnswer);
}
