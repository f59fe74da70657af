// The report as a table on a terminal: the answer files' faults and notes, then each output set's
// summary and its tests, verdicts in colour when `colour` is set (a terminal), none otherwise.
#pragma once

#include <cstdio>

#include "jury/report.h"

namespace checker::jury {

void WriteTerminalReport(const Report& report, bool colour, std::FILE* out);

}  // namespace checker::jury
