// The HTML written as text, every outside string quoted by the one rule and then escaped. The
// points of a plot are drawn as one path per kind, so that a page of 10 000 tests stays small and
// a browser draws it at once; the tests behind the marks are in the table below it.
#include "jury/html_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "jury/quoting.h"

namespace checker::jury {

namespace {

// The sizes are in SVG units. They leave a plot area of 900 - 60 - 20 = 820 across and 340 - 40 -
// 56 = 244 down, from y 40 to y 284.
constexpr int kWidth = 900;
constexpr int kHeight = 340;
constexpr int kLeft = 60;
constexpr int kRight = 20;
constexpr int kTop = 40;  // above: the strip of the tests with no difference, and of infinite ones
constexpr int kBottom = 56;
constexpr std::size_t kTableRows = 1000;  // rows of a folder's table: its problems, first ones

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:2em;color:#222}"
    "table{border-collapse:collapse;font-size:80%}"
    "td,th{border:1px solid #ccc;padding:2px 6px;text-align:left;white-space:nowrap}"
    "td.n{font-family:monospace}td.why{white-space:normal;min-width:20em}"
    ".accepted{color:#1a7f37}.wrong-answer{color:#c62828}"
    ".presentation-error{color:#b26a00}.failure{color:#8e24aa}"
    ".fault{color:#c62828}.warning{color:#b26a00}.note{color:#00695c}"
    "tr.boundary{background:#fff3c4}"
    "svg text{font-size:11px}";

// The marks, each drawn by one path: its class, colour and what it means in the legend.
struct Mark {
  const char* name;
  const char* colour;
  const char* meaning;
};
// These values index kMarkTable and the arrays of paths and counts, so the table must keep this
// order and kMarks must stay last, as it is their size.
enum MarkKind {
  kAccepted,
  kBoundary,
  kWrong,
  kPresentation,
  kFailure,
  kUncompared,
  kInfinite,
  kMarks
};
constexpr Mark kMarkTable[kMarks] = {
    {"accepted", "#1a7f37", "accepted"},
    {"boundary", "#b26a00",
     "boundary case, the margin within 1% of the tolerance: a mark under the plot"},
    {"wrong-answer", "#c62828", "wrong answer"},
    {"presentation-error", "#b26a00", "presentation error (more output after the answer)"},
    {"failure", "#8e24aa", "failure of the check"},
    {"uncompared", "#555",
     "no difference (the phrase, a missing output): a tick at the top, coloured by verdict"},
    {"infinite", "#c62828", "an infinite difference: above the axis"},
};

// Appends the parts in one go.
void Append(std::string* to, std::initializer_list<std::string_view> parts) {
  // The parts may be views of temporaries such as std::to_string's: those live until the calling
  // statement ends, and their bytes are copied here.
  for (const std::string_view part : parts) to->append(part);
}

std::string Escaped(const std::string& text) {
  return EscapedForMarkup(text);
}

// One decimal is a tenth of a unit, finer than the eye needs, and keeps the path of thousands of
// points short.
std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", x);
  return text;
}

const char* OutcomeClass(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "accepted";
    case Outcome::WrongAnswer:
      return "wrong-answer";
    case Outcome::PresentationError:
      return "presentation-error";
    case Outcome::Failure:
      break;
  }
  return "failure";
}

// The decade of a difference the check measured: log10 of it, -infinity for 0, +infinity for an
// infinite one.
double DecadeOf(Extended value) {
  // The mask drops the sign, so the magnitude alone counts. An exponent of all ones is taken as
  // infinite whatever the significand holds.
  const int biased = value.SignExponent() & 0x7FFF;
  if (biased == 0x7FFF) return HUGE_VAL;
  if (value.Significand() == 0) return -HUGE_VAL;
  // From the value's bits, past the range of a double too.
  const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  // The significand is taken as a 64-bit integer, hence the 63 taken off the exponent above. For
  // 1.0 the biased exponent is 16383 and the significand 2^63, so the sum is 63 log10(2) - 63
  // log10(2) = 0.
  return std::log10(static_cast<double>(value.Significand())) +
         static_cast<double>(exponent) * std::log10(2.0);
}

// What the plots' heights stand for. Where every measure of the report has the same tolerance (this
// problem's 0.001), the difference, the tolerance a line across; where the tolerances differ (a
// relative one), the difference in units of its row's tolerance, the line at 1.
struct Scale {
  bool measured = false;  // some row has a measure: a line to draw
  bool perTolerance = false;
  double lineDecade = 0;  // the line's height
  std::string line;       // its label: "tolerance 0.001", or "its tolerance"
};

// Looks at the rows of all the folders, so that every plot of the report has the same kind of
// height and the one legend fits them all.
Scale ScaleOf(const Report& report) {
  Scale scale;
  const Extended* first = nullptr;
  for (const OutputSet& set : report.outputs) {
    for (const PairResult& row : set.rows) {
      if (!row.compared) continue;
      if (first == nullptr) first = &row.measure.tolerance;
      // The comparison is exact: tolerances that differ in the last bit already switch the report
      // to units of the tolerance.
      if (!(row.measure.tolerance == *first)) scale.perTolerance = true;
    }
  }
  if (first == nullptr) return scale;
  scale.measured = true;
  // lineDecade keeps its 0 here, which is the decade of 1: a difference equal to its tolerance.
  if (scale.perTolerance) {
    scale.line = "its tolerance";
    return scale;
  }
  // A tolerance of 0.001 gives the decade -3, and six significant digits of 10^-3 print as
  // "0.001", hiding the rounding of the way through the logarithm.
  scale.lineDecade = DecadeOf(*first);
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", std::pow(10.0, scale.lineDecade));
  scale.line = std::string("tolerance ") + text;
  return scale;
}

// The height of a measured row: the decade of its difference, or of the difference over its
// tolerance.
double HeightOf(const Scale& scale, const PairResult& row) {
  const double difference = DecadeOf(row.measure.difference);
  // A difference of 0 or an infinite one keeps its height whatever the tolerance. This must come
  // before the test for a tolerance of 0, so that a difference of 0 there goes to the floor and
  // not above the axis.
  if (!scale.perTolerance || !std::isfinite(difference)) return difference;
  const double tolerance = DecadeOf(row.measure.tolerance);
  if (tolerance == -HUGE_VAL) return HUGE_VAL;  // beyond a tolerance of 0
  // Subtracting decades divides the values: 0.002 against 0.001 is about -2.7 - (-3) = 0.3, the
  // decade of 2, so above the line at 0.
  return difference - tolerance;
}

// The test's group: its name's folders ("secret/g1"), or "" at the top.
std::string_view GroupOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  // The result points into `name`, so it is valid only as long as that string is.
  return slash == std::string::npos ? std::string_view() : std::string_view(name).substr(0, slash);
}

std::string Legend(const Scale& scale) {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"legend\" width=\"900\" height=\"100\" "
      "viewBox=\"0 0 900 100\" role=\"img\"><title>legend</title>";
  // Places a drawing and its words in a grid of two columns, 450 apart, with rows 18 apart: column
  // 1, row 2 starts at x 460, y 50. The drawing's coordinates count from there. The text goes in
  // unescaped, so it must hold no markup.
  auto item = [&](int column, int row, const std::string& drawing, const char* text) {
    const int x = 10 + column * 450;
    const int y = 14 + row * 18;
    Append(&svg, {"<g transform=\"translate(", std::to_string(x), " ", std::to_string(y), ")\">",
                  drawing, "<text x=\"24\" y=\"4\">", text, "</text></g>"});
  };
  auto path = [](MarkKind kind, const char* d, const char* extra) {
    return std::string("<path d=\"") + d + "\" stroke=\"" + kMarkTable[kind].colour + "\" " +
           extra + "/>";
  };
  // A path of no length draws nothing of its own, but its round cap makes a dot as wide as the
  // stroke. Plot draws accepted outputs the same way.
  item(0, 0, path(kAccepted, "M8 0h0", "stroke-width=\"5\" stroke-linecap=\"round\""),
       kMarkTable[kAccepted].meaning);
  item(0, 1, path(kWrong, "M5 -3l6 6m0 -6l-6 6", "stroke-width=\"2\""), kMarkTable[kWrong].meaning);
  item(0, 2, path(kPresentation, "M5 -3l6 6m0 -6l-6 6", "stroke-width=\"2\""),
       kMarkTable[kPresentation].meaning);
  item(0, 3, path(kFailure, "M8 -4l4 4l-4 4l-4 -4z", "fill=\"none\" stroke-width=\"2\""),
       kMarkTable[kFailure].meaning);
  item(0, 4, path(kBoundary, "M8 -4v8", "stroke-width=\"1.5\""), kMarkTable[kBoundary].meaning);
  item(1, 0, path(kUncompared, "M8 -4v8", "stroke-width=\"2\""), kMarkTable[kUncompared].meaning);
  item(1, 1, path(kInfinite, "M4 4l4 -8l4 8z", "fill=\"none\""), kMarkTable[kInfinite].meaning);
  {
    const std::string line =
        (scale.perTolerance ? "each difference against its tolerance" : "the " + scale.line) +
        ": below it accepted, above it rejected";
    item(1, 2, "<path d=\"M0 0h16\" stroke=\"#c62828\" stroke-dasharray=\"6 3\"/>", line.c_str());
  }
  item(1, 3, "<path d=\"M0 0h16\" stroke=\"#999\"/>",
       "the floor, tick 0: a difference of 0, each other one above it");
  item(1, 4, "<path d=\"M8 -6v12\" stroke=\"#bbb\"/>", "where a group of tests begins (x-axis)");
  return svg + "</svg>";
}

std::string Plot(const Report& report, const Scale& scale, const OutputSet& set) {
  // The decades from a floor below every positive difference to a top above every finite one.
  double least = scale.measured ? scale.lineDecade : HUGE_VAL;
  // Both bounds start at the tolerance line, so that it lies inside the plot even when every
  // difference is far from it.
  double most = scale.measured ? scale.lineDecade : -HUGE_VAL;
  std::vector<double> decades(set.rows.size(), -HUGE_VAL);
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    if (!row.compared) continue;
    decades[i] = HeightOf(scale, row);
    // Zero and infinite differences have no finite decade and must not stretch the axis; they get
    // the floor and the strip above the plot.
    if (std::isfinite(decades[i])) {
      least = std::min(least, decades[i]);
      most = std::max(most, decades[i]);
    }
  }
  // The axis spans at least the decades -6 to -1, so the division by top - floor below is never by
  // 0.
  int floor = -6;
  int top = -1;
  if (std::isfinite(least)) {
    // The extra decade keeps every finite difference strictly above the floor, which stands for 0.
    // With the line at -3 and a least decade of -9.5 the floor is -10 - 1 = -11, and the top stays
    // -1.
    floor = std::min(floor, static_cast<int>(std::floor(least)) - 1);
    top = std::max(top, static_cast<int>(std::floor(most)) + 1);  // room above the largest
  }
  const double plotHeight = kHeight - kTop - kBottom;
  const double plotWidth = kWidth - kLeft - kRight;
  // SVG's y grows downwards, so the top decade maps to 40 and the floor to 284. On an axis from -6
  // to -1 the decade -3 is at 40 + 244 * 2 / 5 = 137.6.
  auto y = [&](double decade) { return kTop + plotHeight * (top - decade) / (top - floor); };
  // At least 1, so that a folder with no rows does not divide by 0.
  const std::size_t n = std::max<std::size_t>(set.rows.size(), 1);
  auto x = [&](std::size_t i) {
    // Each test has a slot of equal width and its mark stands in the middle: with 4 tests a slot
    // is 205 wide and the first mark is at 60 + 102.5 = 162.5.
    return kLeft + plotWidth * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
  };

  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"plot\" width=\"" + std::to_string(kWidth) +
      "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) +
      " " + std::to_string(kHeight) + "\" role=\"img\"><title>" +
      (scale.perTolerance ? std::string("difference per test in units of its tolerance")
                          : "difference per test against the " + scale.line) +
      ", log scale</title>";
  const std::string left = std::to_string(kLeft);
  const std::string right = std::to_string(kWidth - kRight);
  svg += "<rect x=\"" + left + "\" y=\"" + std::to_string(kTop) + "\" width=\"" +
         Number(plotWidth) + "\" height=\"" + Number(plotHeight) +
         "\" fill=\"#fafafa\" stroke=\"#999\"/>";
  // At y 14, the middle of the ticks for rows without a difference, which run from 10 to 18.
  svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(kTop - 26) +
         "\" text-anchor=\"end\" dominant-baseline=\"middle\">none</text>";
  // The span over ten, rounded up, so there are at most 11 labels: 5 decades give a step of 1, 25
  // a step of 3.
  const int step = std::max(1, (top - floor + 9) / 10);
  const std::string left4 = std::to_string(kLeft - 4);
  const std::string left6 = std::to_string(kLeft - 6);
  for (int decade = floor; decade <= top; decade += step) {
    const std::string at = Number(y(decade));
    const std::string label = decade == floor ? "0" : "1e" + std::to_string(decade);
    Append(&svg, {"<line class=\"tick\" x1=\"", left4, "\" x2=\"", left, "\" y1=\"", at, "\" y2=\"",
                  at, "\" stroke=\"#999\"/><text x=\"", left6, "\" y=\"", at,
                  "\" text-anchor=\"end\" dominant-baseline=\"middle\">", label, "</text>"});
  }

  // The groups along the x-axis: a line where each begins, its name under it where it fits.
  std::size_t start = 0;
  std::size_t groups = 0;
  // Runs one past the last row to close the last group; the size is tested before tests[i] is
  // read. Only neighbours are compared, so a group whose tests are not together counts once for
  // each run.
  for (std::size_t i = 1; i <= set.rows.size(); ++i) {
    const std::string_view group = GroupOf(report.set.tests[start].name);
    if (i < set.rows.size() && GroupOf(report.set.tests[i].name) == group) continue;
    ++groups;
    // No half slot is added here, so the line falls between the last mark of one group and the
    // first of the next.
    const double from = kLeft + plotWidth * static_cast<double>(start) / static_cast<double>(n);
    const double to = kLeft + plotWidth * static_cast<double>(i) / static_cast<double>(n);
    // The first group needs no line, as the plot's frame stands there.
    if (start > 0) {
      Append(&svg, {"<line class=\"group\" x1=\"", Number(from), "\" x2=\"", Number(from),
                    "\" y1=\"", std::to_string(kTop), "\" y2=\"", Number(kHeight - kBottom + 12),
                    "\" stroke=\"#bbb\"/>"});
    }
    const std::string name = Escaped(Shown(std::string(group.empty() ? "(top)" : group)));
    // A set without folders is one unnamed group, and the label "(top)" would tell nothing.
    const bool alone = start == 0 && i == set.rows.size() && group.empty();
    // The width is an estimate of 6.5 units for each byte of the escaped name. "secret/g1" has 9
    // bytes and needs more than 58.5: among 100 tests, at 8.2 each, a group of 8 gets its name and
    // one of 7 does not.
    if (!alone && static_cast<double>(name.size()) * 6.5 < to - from) {
      Append(&svg, {"<text class=\"group\" x=\"", Number((from + to) / 2), "\" y=\"",
                    Number(kHeight - kBottom + 22), "\" text-anchor=\"middle\">", name, "</text>"});
    }
    start = i;
  }
  svg += "<text x=\"" + Number(kLeft + plotWidth / 2) + "\" y=\"" + std::to_string(kHeight - 10) +
         "\" text-anchor=\"middle\">" + std::to_string(set.rows.size()) + " tests in " +
         std::to_string(groups) + (groups == 1 ? " group" : " groups") +
         "; the floor stands for a difference of 0</text>";

  // The marks, one path of each kind.
  std::string paths[kMarks];
  std::size_t counts[kMarks] = {};
  std::string ticks[4];  // the rows with no difference, by outcome
  // The strip runs from y 286 to 293, between the plot's lower edge at 284 and the group names,
  // whose baseline is at 306.
  const std::string rug = std::to_string(kHeight - kBottom + 2);  // the boundary cases' strip
  std::size_t tickCounts[4] = {};
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    const std::string cx = Number(x(i));
    if (!row.compared) {
      // The verdict's number is the index, so Outcome must keep its values within 0 to 3, in the
      // order the loop over the ticks expects.
      const auto outcome = static_cast<std::size_t>(row.outcome);
      Append(&ticks[outcome], {"M", cx, " ", std::to_string(kTop - 30), "v8"});
      ++tickCounts[outcome];
      continue;
    }
    const double decade = decades[i];
    // An infinite difference gets this triangle alone, whatever its verdict, and the `continue`
    // leaves out a boundary mark too. It stands between y 26 and 34, under the ticks and above the
    // frame.
    if (decade == HUGE_VAL) {
      Append(&paths[kInfinite],
             {"M", Number(x(i) - 4), " ", std::to_string(kTop - 6), "l4 -8l4 8z"});
      ++counts[kInfinite];
      continue;
    }
    // Of the compared rows only a difference of 0 is still not finite here, and it is put on the
    // floor.
    const double cy = y(std::isfinite(decade) ? decade : floor);
    const std::string at = Number(cy);
    switch (row.outcome) {
      case Outcome::Accepted:
        Append(&paths[kAccepted], {"M", cx, " ", at, "h0"});
        ++counts[kAccepted];
        break;
      case Outcome::WrongAnswer:
      case Outcome::PresentationError: {
        const MarkKind kind = row.outcome == Outcome::WrongAnswer ? kWrong : kPresentation;
        // One stroke down to the right, a move without drawing to the upper right corner, and one
        // stroke down to the left: a cross 6 wide, centred on the point.
        Append(&paths[kind], {"M", Number(x(i) - 3), " ", Number(cy - 3), "l6 6m0 -6l-6 6"});
        ++counts[kind];
        break;
      }
      case Outcome::Failure:
        Append(&paths[kFailure], {"M", cx, " ", Number(cy - 4), "l4 4l-4 4l-4 -4z"});
        ++counts[kFailure];
        break;
    }
    // Drawn besides the mark of the verdict, so such a row counts in both paths.
    if (row.boundary) {
      Append(&paths[kBoundary], {"M", cx, " ", rug, "v7"});
      ++counts[kBoundary];
    }
  }
  // The points, then the tolerance line over them all; the boundary cases on a strip of their own
  // under the plot, where a thousand of them hide nothing.
  constexpr MarkKind kOrder[] = {kBoundary, kAccepted, kWrong, kPresentation, kFailure, kInfinite};
  // Later paths cover earlier ones, so the rejected outputs are drawn over the accepted.
  // kUncompared is not in the list, as its ticks follow in a loop of their own, split by verdict.
  for (const MarkKind kind : kOrder) {
    if (counts[kind] == 0) continue;
    const Mark& mark = kMarkTable[kind];
    const char* style = "";
    switch (kind) {
      case kAccepted:
        style = "stroke-width=\"4\" stroke-linecap=\"round\"";
        break;
      case kBoundary:
        style = "stroke-width=\"1\"";
        break;
      case kFailure:
      case kInfinite:
        // SVG fills a shape with black by default. The diamonds and triangles are closed and need
        // this; the other marks enclose no area.
        style = "fill=\"none\" stroke-width=\"1.5\"";
        break;
      default:
        style = "stroke-width=\"1.5\"";
    }
    if (kind == kInfinite) {
      // The label is at y 30, the middle of the triangles, and is written only when there is one.
      Append(&svg, {"<text x=\"", left6, "\" y=\"", std::to_string(kTop - 10),
                    "\" text-anchor=\"end\" dominant-baseline=\"middle\">inf</text>"});
    }
    Append(&svg,
           {"<path class=\"points ", mark.name, "\" data-count=\"", std::to_string(counts[kind]),
            "\" stroke=\"", mark.colour, "\" ", style, " d=\"", paths[kind], "\"><title>",
            std::to_string(counts[kind]), " ", mark.meaning, "</title></path>"});
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (tickCounts[k] == 0) continue;
    const auto outcome = static_cast<Outcome>(k);
    // Spells out the order of Outcome, to take each verdict's colour from the table of marks.
    const MarkKind kind = k == 0 ? kAccepted : k == 1 ? kWrong : k == 2 ? kPresentation : kFailure;
    Append(&svg,
           {"<path class=\"points uncompared ", OutcomeClass(outcome), "\" data-count=\"",
            std::to_string(tickCounts[k]), "\" stroke=\"", kMarkTable[kind].colour,
            "\" stroke-width=\"1.5\" d=\"", ticks[k], "\"><title>", std::to_string(tickCounts[k]),
            " ", OutcomeName(outcome), ", no difference</title></path>"});
  }
  const std::string tolerance = Number(y(scale.lineDecade));
  // A wider white line goes under the dashed red one, so that the tolerance can be seen through a
  // dense band of points.
  Append(&svg, {"<line x1=\"", left, "\" x2=\"", right, "\" y1=\"", tolerance, "\" y2=\"",
                tolerance, "\" stroke=\"#fff\" stroke-width=\"4\"/>"});
  Append(&svg, {"<line class=\"tolerance\" x1=\"", left, "\" x2=\"", right, "\" y1=\"", tolerance,
                "\" y2=\"", tolerance,
                "\" stroke=\"#c62828\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\">", "<title>",
                scale.line, "</title></line>"});
  svg += "<text x=\"" + std::to_string(kWidth - kRight - 4) + "\" y=\"" +
         Number(y(scale.lineDecade) - 5) + "\" text-anchor=\"end\" fill=\"#c62828\">" + scale.line +
         "</text>";
  svg += "</svg>";
  return svg;
}

// An accepted output at the boundary is listed too, since a small change in it could turn its
// verdict.
bool IsProblem(const PairResult& row) {
  return row.outcome != Outcome::Accepted || row.boundary;
}

std::string Table(const Report& report, const OutputSet& set) {
  // Counted ahead of the rows, because the sentence above the table must say whether it is cut
  // short.
  const auto problems =
      static_cast<std::size_t>(std::count_if(set.rows.begin(), set.rows.end(), IsProblem));
  if (problems == 0) return "<p>Every output accepted, none at the boundary.</p>";
  std::string html = "<p>The rejected outputs and the boundary cases";
  if (problems > kTableRows) {
    html += ", the first " + std::to_string(kTableRows) + " of " + std::to_string(problems) +
            " (--json lists every row)";
  }
  html +=
      ":</p><table><tr><th>test</th><th>verdict</th><th>expected</th><th>found</th>"
      "<th>difference</th><th>margin</th><th>why</th></tr>";
  std::size_t shown = 0;
  // Stops at the limit of rows shown, not of rows looked at: accepted rows passed over do not use
  // it up.
  for (std::size_t i = 0; i < set.rows.size() && shown < kTableRows; ++i) {
    const PairResult& row = set.rows[i];
    if (!IsProblem(row)) continue;
    ++shown;
    const std::string name = Escaped(Shown(report.set.tests[i].name));
    // Both branches begin with the quote that ends the data-test value, and both close the tag.
    html += "<tr data-test=\"" + name + (row.boundary ? "\" class=\"boundary\">" : "\">");
    html += "<td>" + name + "</td><td class=\"" + OutcomeClass(row.outcome) + "\">" +
            OutcomeName(row.outcome) + "</td>";
    html +=
        "<td class=\"n\">" + row.expected + "</td><td class=\"n\">" + row.found +
        "</td><td class=\"n\">" + row.difference + "</td><td class=\"n\">" + row.margin +
        (row.boundary ? " (boundary)" : "") + "</td><td class=\"why\">" +
        // The numbers say why a compared row has its verdict; the reason says the rest.
        (row.compared && row.outcome != Outcome::PresentationError ? ""
                                                                   : Escaped(RowReason(set, i))) +
        "</td></tr>";
  }
  return html + "</table>";
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// One finding: its severity (the class), its code, where and what.
std::string Item(const char* kind, const char* code, const std::string& where,
                 const std::string& text) {
  // `kind` serves as the class and as the word shown. It and `code` go in unescaped, so they must
  // be plain words of the program; `where` and `text` may hold anything.
  return std::string("<li class=\"") + kind + "\" data-code=\"" + code + "\">" + kind + " " +
         Escaped(where) + ": " + Escaped(text) + "</li>";
}

// The files of the set that cannot be used.
std::string SetFiles(const Report& report) {
  if (report.set.faults.empty()) return "";
  std::string html = "<h2>Test set files</h2><p>" +
                     Plural(report.set.faults.size(), "fault", "faults") +
                     "</p><ul class=\"set-files\">";
  for (const FileFault& fault : report.set.faults) {
    html += Item("fault", fault.code, Shown(fault.path), fault.text);
  }
  return html + "</ul>";
}

// Whether a folder holds to what it must be.
std::string ExpectationLine(const OutputSet& set) {
  if (set.expectation.verdict.empty()) return "";
  // An empty reason is read as a kept expectation, so CheckExpectation must have run on the set
  // before the page is written.
  if (set.broken.empty()) {
    return "<p class=\"expectation accepted\">as expected: " +
           Escaped(set.expectation.verdict + " (" + set.expectation.source + ")") + "</p>";
  }
  return "<p class=\"expectation broken fault\">broken: " + Escaped(set.broken) + "</p>";
}

// The output validator's own cases.
std::string ValidatorCases(const Report& report) {
  if (report.validatorResults.empty()) return "";
  std::string html =
      "<h2>Output validator cases (not tests)</h2><table class=\"validator-cases\"><tr>"
      "<th>case</th><th>must be</th><th>verdict</th><th>why</th></tr>";
  for (std::size_t k = 0; k < report.validatorResults.size(); ++k) {
    // Results and cases are matched by position: result k belongs to case k, so the results must
    // not outnumber the cases.
    const ValidatorCase& validatorCase = report.set.validatorCases[k];
    const ValidatorResult& result = report.validatorResults[k];
    html += std::string("<tr class=\"") + (result.holds ? "holds" : "broken") + "\"><td>" +
            Escaped(Shown(validatorCase.test.name)) + "</td><td>" +
            (validatorCase.mustAccept ? "accepted" : "rejected") + "</td><td class=\"" +
            OutcomeClass(result.row.outcome) + "\">" + OutcomeName(result.row.outcome) +
            "</td><td>" + Escaped(result.row.reason) + "</td></tr>";
  }
  return html + "</table>";
}

}  // namespace

// Only lays out what the report holds: the judging, the counts and the grouping of the notes must
// be done before. `report.notes` needs an entry for each test, as it is indexed by test without a
// check.
std::string HtmlReport(const Report& report) {
  const std::string title = report.program + ": " + Escaped(Shown(report.directory));
  std::string html =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">"
      "<head><meta charset=\"utf-8\"/><title>" +
      title + "</title><style>" + kStyle + "</style></head><body>";
  html += "<h1>" + title + "</h1><p>" + Escaped(report.set.layout) + ", " +
          std::to_string(report.set.tests.size()) + " tests</p>";
  html += SetFiles(report);
  html += "<h2>Answer files</h2><p>" + Plural(report.answerFaults, "fault", "faults") + ", " +
          Plural(report.warningCount, "warning", "warnings") + ", " +
          Plural(report.noteCount, "note", "notes") + "</p><ul class=\"warnings\">";
  // Two passes over the tests put every fault before the first warning, each kind in the order of
  // the tests. Findings of severity Note are passed over in both and appear only in the groups at
  // the end.
  for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
    for (const AnswerNote& note : report.notes[i]) {
      if (note.severity == Severity::Fault) {
        html += Item("fault", note.code, Shown(report.set.tests[i].name), note.text);
      }
    }
  }
  for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
    for (const AnswerNote& note : report.notes[i]) {
      if (note.severity == Severity::Warning) {
        html += Item("warning", note.code, Shown(report.set.tests[i].name), note.text);
      }
    }
  }
  for (const AnswerNote& note : report.setWarnings) {
    html += Item("warning", note.code, "the set", note.text);
  }
  html += "</ul>";
  // Taken once for the whole report, so that the same height means the same in the plots of all
  // the folders.
  const Scale scale = ScaleOf(report);
  // A plot where the check measured some row; none for a check that measures nothing.
  if (scale.measured) html += "<h2>Legend</h2>" + Legend(scale);
  for (const OutputSet& set : report.outputs) {
    // The summary, the expectation and the table are written even where there is no plot, so a
    // check that measures nothing still gets its verdicts shown.
    html += "<h2>Outputs " + Escaped(Shown(set.folder)) + "</h2><p>" +
            Escaped(SummaryText(report, set)) + "</p>" + ExpectationLine(set) +
            (scale.measured ? Plot(report, scale, set) : "") + Table(report, set);
  }
  html += ValidatorCases(report);
  if (!report.noteGroups.empty()) {
    html += "<h2>Notes</h2><ul class=\"notes\">";
    // A group holds the indices of its tests, and its shared words complete the count: "3 answers
    // " and the kind, then the names, joined first and escaped together.
    for (const NoteGroup& group : report.noteGroups) {
      std::string names;
      for (std::size_t k = 0; k < group.tests.size(); ++k) {
        if (k > 0) names += ", ";
        names += Shown(report.set.tests[group.tests[k]].name);
      }
      const std::string count =
          std::to_string(group.tests.size()) + (group.tests.size() == 1 ? " answer " : " answers ");
      html += "<li class=\"note\" data-code=\"" + std::string(group.code) + "\">note " +
              Escaped(count + group.kind) + ": " + Escaped(names) + "</li>";
    }
    html += "</ul>";
  }
  return html + "</body></html>\n";
}

}  // namespace checker::jury
