// The report on a terminal, problems first and a recap last: the answer files' faults and
// warnings, each output set's rejected and boundary rows (every row when `all` is set), the notes
// one line per kind, then the counts of each; verdicts in colour when `colour` is set (a
// terminal), none otherwise. A table's row keeps within 100 columns.
#pragma once

#include <cstdio>

#include "jury/report.h"

namespace checker::jury {

void WriteTerminalReport(const Report& report, bool colour, bool all, std::FILE* out);

}  // namespace checker::jury
