// The check a fuzz target judges with: this problem's answer check, unless the build names another
// problem's check (FUZZ_CHECK, a function of namespace checker defined in a source of its own, and
// FUZZ_ANSWER_FILE, how it takes a missing answer file), so that one harness serves every check
// built on the framework.
#pragma once

#include "framework/judging.h"

#ifdef FUZZ_CHECK
namespace checker {
Decision FUZZ_CHECK(Judging* judging);
}  // namespace checker

namespace fuzzed {
inline constexpr checker::Check kCheck = checker::FUZZ_CHECK;
inline constexpr checker::AnswerFile kAnswerFile = checker::AnswerFile::FUZZ_ANSWER_FILE;
// Whether the harness knows the check's verdicts (a model of it) or only that it gives one.
inline constexpr bool kModelled = false;
}  // namespace fuzzed
#else
#include "check/answer_check.h"

namespace fuzzed {
inline constexpr checker::Check kCheck = checker::CheckAnswer;
inline constexpr checker::AnswerFile kAnswerFile = checker::AnswerFile::MayBeMissing;
inline constexpr bool kModelled = true;
}  // namespace fuzzed
#endif
