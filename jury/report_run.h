// A problem's checker-report: its whole run over the command line of main, judging with the
// problem's check (jury/reported_check.h). Its usage and options are in its --help.
#pragma once

#include "jury/reported_check.h"

namespace checker::jury {

// The tool's exit status: 0 no fault in the set and every folder as expected, 1 a fault found or
// a folder's verdicts not as expected, 2 the command line, the set or a folder could not be used.
int RunReport(int argc, char** argv, const ReportedCheck& check);

}  // namespace checker::jury
