// The report as one self-contained HTML file: no script, no style sheet or image from elsewhere.
// The answer files' faults and warnings come first, then a legend; each output set has its
// summary, an SVG plot of each test's difference against the tolerance on a log scale that spans
// every difference (0 on the axis's floor, an infinite one above the axis, the tests with none as
// ticks along the top, the tolerance line over every mark, the boundary cases on a strip under
// the plot, the test groups along the x-axis) and a table of its rejected outputs and boundary
// cases; the notes, grouped by kind, come last. The file is well-formed XML as well, and stays
// small enough for a browser to load 10 000 tests with three output sets at once.
#pragma once

#include <string>

#include "jury/report.h"

namespace checker::jury {

std::string HtmlReport(const Report& report);

}  // namespace checker::jury
