// What a folder of outputs must be judged: by the names of a package's submissions folders
// (accepted/, wrong_answer/, rejected/, presentation_error/), the folder's own or its parent's,
// or as the command line says; and whether the judged outputs hold to it.
#pragma once

#include <filesystem>
#include <string>

#include "jury/report.h"

namespace checker::jury {

// Whether `verdict` is one of the expectations this tool can check.
bool IsExpectation(const std::string& verdict);

// The expectation `folder`'s name or its parent's gives, or none.
OutputSet::Expectation ExpectationOf(const std::filesystem::path& folder);

// Fills `set`'s breaking rows and its reason when the judged rows break its expectation:
//   accepted            every output accepted;
//   wrong_answer        every output accepted or rejected (wrong answer or presentation error),
//                       one rejected at least;
//   presentation_error  every output accepted or a presentation error, one at least;
//   rejected            one output rejected at least.
// A failure of the check breaks every expectation: no submission's verdict is expected to be
// the judge's own error.
void CheckExpectation(const Report& report, OutputSet* set);

}  // namespace checker::jury
