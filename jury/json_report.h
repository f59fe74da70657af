// The report as JSON for scripts: the tests with their answer findings (each with its severity,
// code and text) and paths, the set's faults and warnings, the notes grouped by kind, and each
// output set with its counts, boundary cases, worst margin and every row.
#pragma once

#include <string>

#include "jury/report.h"

namespace checker::jury {

std::string JsonReport(const Report& report);

}  // namespace checker::jury
