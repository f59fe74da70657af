// The report as one self-contained HTML file: no script, no style sheet or image from elsewhere.
// The answer files' faults and notes are listed; each output set has its summary, an SVG plot of
// each test's difference against the tolerance on a log scale (a difference of 0 on the axis's
// floor, the tolerance line drawn, boundary cases and rejections marked) and its table. The file
// is well-formed XML as well.
#pragma once

#include <string>

#include "jury/report.h"

namespace checker::jury {

std::string HtmlReport(const Report& report);

}  // namespace checker::jury
