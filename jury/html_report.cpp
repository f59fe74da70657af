// The HTML written as text, every outside string escaped.
#include "jury/html_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "jury/quoting.h"

namespace checker::jury {

namespace {

constexpr double kToleranceLog = -3;  // log10 of 0.001
constexpr int kWidth = 900;
constexpr int kHeight = 320;
constexpr int kLeft = 60;
constexpr int kRight = 20;
constexpr int kTop = 20;
constexpr int kBottom = 40;

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:2em;color:#222}"
    "table{border-collapse:collapse;font-size:90%}"
    "td,th{border:1px solid #ccc;padding:2px 6px;text-align:left}"
    "td.n{font-family:monospace}"
    ".accepted{color:#1a7f37}.wrong-answer{color:#c62828}"
    ".presentation-error{color:#b26a00}.failure{color:#8e24aa}"
    ".fault{color:#c62828}.note{color:#00695c}.boundary{background:#fff3c4}"
    "svg text{font-size:11px}";

// The tick of a test with no difference to plot, from the plot's top.
constexpr std::string_view kTopText = "20";
constexpr std::string_view kTickText = "28";
static_assert(kTop == 20);

// Appends the parts in one go.
void Append(std::string* to, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) to->append(part);
}

std::string Escaped(const std::string& text) {
  return EscapedForMarkup(text);
}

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

// The plot's vertical range in decades: from a floor below every positive difference (and at
// most 1e-6) to a top above the tolerance and every difference shown (at most 1e+3; larger ones
// are drawn at the top).
void Decades(const OutputSet& set, int* floor, int* top) {
  *floor = -6;
  *top = -1;
  for (const PairResult& row : set.rows) {
    if (!row.compared || !(row.differenceValue > 0)) continue;
    const double decade = std::log10(row.differenceValue);
    if (std::isfinite(decade)) {
      *floor = std::min(*floor, static_cast<int>(std::floor(decade)) - 1);
      *top = std::max(*top, static_cast<int>(std::ceil(decade)));
    } else {
      *top = 3;
    }
  }
  *floor = std::max(*floor, -30);
  *top = std::min(*top, 3);
}

std::string Plot(const Report& report, const OutputSet& set) {
  int floor = 0;
  int top = 0;
  Decades(set, &floor, &top);
  const double plotHeight = kHeight - kTop - kBottom;
  const double plotWidth = kWidth - kLeft - kRight;
  auto y = [&](double decade) {
    decade = std::clamp(decade, static_cast<double>(floor), static_cast<double>(top));
    return kTop + plotHeight * (top - decade) / (top - floor);
  };
  const std::size_t n = std::max<std::size_t>(set.rows.size(), 1);
  auto x = [&](std::size_t i) {
    return kLeft + plotWidth * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
  };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                    "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " +
                    std::to_string(kWidth) + " " + std::to_string(kHeight) +
                    "\" role=\"img\"><title>difference per test against the tolerance 0.001, "
                    "log scale</title>";
  svg += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(kTop) + "\" width=\"" +
         Number(plotWidth) + "\" height=\"" + Number(plotHeight) +
         "\" fill=\"#fafafa\" stroke=\"#999\"/>";
  const int step = std::max(1, (top - floor) / 10);
  const std::string left = std::to_string(kLeft);
  const std::string left4 = std::to_string(kLeft - 4);
  const std::string left6 = std::to_string(kLeft - 6);
  for (int decade = floor; decade <= top; decade += step) {
    const std::string at = Number(y(decade));
    const std::string label = decade == floor ? "0" : "1e" + std::to_string(decade);
    Append(&svg, {"<line x1=\"", left4, "\" x2=\"", left, "\" y1=\"", at, "\" y2=\"", at,
                  "\" stroke=\"#999\"/><text x=\"", left6, "\" y=\"", at,
                  "\" text-anchor=\"end\" dominant-baseline=\"middle\">", label, "</text>"});
  }
  const std::string tolerance = Number(y(kToleranceLog));
  svg += "<line class=\"tolerance\" x1=\"" + std::to_string(kLeft) + "\" x2=\"" +
         std::to_string(kWidth - kRight) + "\" y1=\"" + tolerance + "\" y2=\"" + tolerance +
         "\" stroke=\"#c62828\" stroke-dasharray=\"6 3\"><title>tolerance 0.001</title></line>";
  svg += "<text x=\"" + std::to_string(kWidth - kRight - 4) + "\" y=\"" +
         Number(y(kToleranceLog) - 4) +
         "\" text-anchor=\"end\" fill=\"#c62828\">tolerance 0.001</text>";
  svg += "<text x=\"" + Number(kLeft + plotWidth / 2) + "\" y=\"" + std::to_string(kHeight - 8) +
         "\" text-anchor=\"middle\">test (" + std::to_string(set.rows.size()) +
         "); the floor stands for a difference of 0 or below it</text>";
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    const std::string name = Escaped(Shown(report.set.tests[i].name));
    const std::string cx = Number(x(i));
    const bool rejected = row.outcome != Outcome::Accepted;
    const char* colour = rejected ? "#c62828" : "#1a7f37";
    if (!row.compared) {
      // No difference to plot (the phrase, a missing or unreadable output): a tick at the top.
      Append(&svg, {"<line class=\"point uncompared ", OutcomeClass(row.outcome), "\" data-test=\"",
                    name, "\" x1=\"", cx, "\" x2=\"", cx, "\" y1=\"", kTopText, "\" y2=\"",
                    kTickText, "\" stroke=\"", colour, "\"><title>", name, ": ",
                    OutcomeName(row.outcome), "</title></line>"});
      continue;
    }
    const double decade = row.differenceValue > 0 ? std::log10(row.differenceValue) : floor;
    const double cyValue = y(std::isfinite(decade) ? decade : top);
    const std::string cy = Number(cyValue);
    Append(&svg,
           {"<g class=\"point ", OutcomeClass(row.outcome), row.boundary ? " boundary" : "",
            "\" data-test=\"", name, "\" data-difference=\"", row.difference, "\" data-margin=\"",
            row.margin, "\"><title>", name, ": ", OutcomeName(row.outcome), ", difference ",
            row.difference, ", margin ", row.margin, "</title>"});
    if (rejected) {
      Append(&svg, {"<path d=\"M", Number(x(i) - 4), " ", Number(cyValue - 4),
                    "l8 8m0 -8l-8 8\" stroke=\"", colour, "\" stroke-width=\"2\"/>"});
    } else {
      Append(&svg, {"<circle cx=\"", cx, "\" cy=\"", cy, "\" r=\"3\" fill=\"", colour, "\"/>"});
    }
    if (row.boundary) {
      Append(&svg, {"<circle cx=\"", cx, "\" cy=\"", cy,
                    "\" r=\"7\" fill=\"none\" stroke=\"#b26a00\" stroke-width=\"2\"/>"});
    }
    svg += "</g>";
  }
  svg += "</svg>";
  return svg;
}

std::string Table(const Report& report, const OutputSet& set) {
  std::string html =
      "<table><tr><th>test</th><th>verdict</th><th>expected</th><th>found</th>"
      "<th>difference</th><th>margin</th><th>why</th></tr>";
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    html += row.boundary ? "<tr class=\"boundary\">" : "<tr>";
    html += "<td>" + Escaped(Shown(report.set.tests[i].name)) + "</td><td class=\"" +
            OutcomeClass(row.outcome) + "\">" + OutcomeName(row.outcome) + "</td>";
    html += "<td class=\"n\">" + row.expected + "</td><td class=\"n\">" + row.found +
            "</td><td class=\"n\">" + row.difference + "</td><td class=\"n\">" + row.margin +
            (row.boundary ? " (boundary)" : "") + "</td><td>" + Escaped(RowReason(set, i)) +
            "</td></tr>";
  }
  return html + "</table>";
}

// The files of the set that cannot be used.
std::string SetFiles(const Report& report) {
  if (report.set.faults.empty()) return "";
  std::string html = "<h2>Test set files</h2><ul class=\"set-files\">";
  for (const FileFault& fault : report.set.faults) {
    html += "<li class=\"fault\">fault " + Escaped(Shown(fault.path)) + ": " + Escaped(fault.text) +
            "</li>";
  }
  return html + "</ul>";
}

// Whether a folder holds to what it must be.
std::string ExpectationLine(const OutputSet& set) {
  if (set.expectation.verdict.empty()) return "";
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

std::string HtmlReport(const Report& report) {
  const std::string title = "checker-report: " + Escaped(Shown(report.directory));
  std::string html =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">"
      "<head><meta charset=\"utf-8\"/><title>" +
      title + "</title><style>" + kStyle + "</style></head><body>";
  html += "<h1>" + title + "</h1><p>" + Escaped(report.set.layout) + ", " +
          std::to_string(report.set.tests.size()) + " tests</p>";
  html += SetFiles(report);
  html += "<h2>Answer files</h2><p>" + std::to_string(report.faults) + " faults, " +
          std::to_string(report.noteCount) + " notes</p><ul class=\"warnings\">";
  for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
    for (const AnswerNote& note : report.notes[i]) {
      html += std::string("<li class=\"") + (note.fault ? "fault" : "note") + "\">" +
              (note.fault ? "fault" : "note") + " " + Escaped(Shown(report.set.tests[i].name)) +
              ": " + Escaped(note.text) + "</li>";
    }
  }
  for (const std::string& fault : report.setFaults) {
    html += "<li class=\"fault\">fault, the set: " + Escaped(fault) + "</li>";
  }
  html += "</ul>";
  for (const OutputSet& set : report.outputs) {
    html += "<h2>Outputs " + Escaped(Shown(set.folder)) + "</h2><p>" +
            Escaped(SummaryText(report, set)) + "</p>" + ExpectationLine(set) + Plot(report, set) +
            Table(report, set);
  }
  html += ValidatorCases(report);
  return html + "</body></html>\n";
}

}  // namespace checker::jury
