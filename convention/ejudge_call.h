// How ejudge calls a checker, for checker-ejudge and for checker-testlib in ejudge's testlib
// mode: the variables it sets in the checker's environment, and its argument where the correct
// answer belongs, where without use_corr it puts the information file (use_info) or the test's
// directory (use_tgz). A directory there is refused as a failure of the check that names
// use_corr = 1, never judged as an empty answer; an information file cannot be told from an
// answer.
#pragma once

#include <optional>

#include "framework/verdict.h"

namespace checker {

// Whether ejudge set the environment variable `name` to a value that is not empty (EJUDGE in
// every checker's environment, EJUDGE_SCORING_CHECKER for a scoring checker).
bool EjudgeSets(const char* name);

// That failure where `answer` names a directory, the run's end before any file is opened.
std::optional<Verdict> DirectoryAsAnswer(const char* answer);

}  // namespace checker
