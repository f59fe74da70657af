// The flags a problem package's judge passes its output validator on each test, so that
// checker-report judges every test as the judge does (a check reads them as its judge's
// arguments, "float_tolerance 1e-3" say). A legacy package: problem.yaml's validator_flags, then
// the output_validator_flags of the nearest testdata.yaml from the test's folder up to data/
// (problemtools' rule; DOMjudge takes the group's flags instead of the problem's where a group
// has some). The 2025-09 version: the output_validator_args of the test's own NAME.yaml, or else
// of the nearest test_group.yaml. Only these keys are read, each on a line of its own at the top
// level: a plain or quoted string, split at blanks, or (2025-09) a list, [a, b] or "- a" lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "jury/test_set.h"

namespace checker::jury {

// Sets the flags of each test and of each of the output validator's own cases for the package
// at `package` (its problem.yaml and data/).
void AddPackageFlags(const std::filesystem::path& package, TestSet* set);

}  // namespace checker::jury
