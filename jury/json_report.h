// The report as JSON for scripts: the tests with their answer notes, the set's faults, and each
// output set with its counts, boundary cases, worst margin and rows.
#pragma once

#include <string>

#include "jury/report.h"

namespace checker::jury {

std::string JsonReport(const Report& report);

}  // namespace checker::jury
