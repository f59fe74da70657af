// Plain columns, padded by the width the terminal shows; colour by ANSI escapes.
#include "jury/terminal_report.h"

#include <algorithm>
#include <string>

#include "jury/quoting.h"

namespace checker::jury {

namespace {

constexpr const char* kReset = "\x1b[0m";
constexpr const char* kRed = "\x1b[1;31m";
constexpr const char* kGreen = "\x1b[32m";
constexpr const char* kYellow = "\x1b[33m";
constexpr const char* kMagenta = "\x1b[1;35m";
constexpr const char* kCyan = "\x1b[36m";
constexpr const char* kBold = "\x1b[1m";

const char* OutcomeColour(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return kGreen;
    case Outcome::WrongAnswer:
      return kRed;
    case Outcome::PresentationError:
      return kYellow;
    case Outcome::Failure:
      break;
  }
  return kMagenta;
}

// The columns a text takes on a terminal: one per character of UTF-8.
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

class Writer {
 public:
  Writer(bool colour, std::FILE* out) : colour_(colour), out_(out) {}
  void Put(const std::string& text) { std::fputs(text.c_str(), out_); }
  // `text` in `colour` (when colours are on), padded to `width` columns.
  void Cell(const std::string& text, const char* colour, std::size_t width) {
    if (colour_ && colour != nullptr) Put(colour);
    Put(text);
    if (colour_ && colour != nullptr) Put(kReset);
    const std::size_t shown = Width(text);
    if (shown < width) Put(std::string(width - shown, ' '));
  }
  void Line(const std::string& text, const char* colour) {
    Cell(text, colour, 0);
    Put("\n");
  }

 private:
  bool colour_;
  std::FILE* out_;
};

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The files of the set that cannot be used, each a fault.
void WriteSetFiles(const Report& report, Writer* w) {
  if (report.set.faults.empty()) return;
  w->Line("Test set files", kBold);
  for (const FileFault& fault : report.set.faults) {
    w->Put("  ");
    w->Cell("FAULT", kRed, 6);
    w->Line(Shown(fault.path) + ": " + fault.text, nullptr);
  }
  w->Put("\n");
}

// Whether a folder of outputs holds to what it must be.
void WriteExpectation(const OutputSet& set, Writer* w) {
  if (set.expectation.verdict.empty()) return;
  if (set.broken.empty()) {
    w->Line("  as expected: " + set.expectation.verdict + " (" + set.expectation.source + ")",
            kGreen);
  } else {
    w->Put("  ");
    w->Cell("BROKEN", kRed, 7);
    w->Line(set.broken, nullptr);
  }
}

// The output validator's own cases, each with the verdict it must have.
void WriteValidatorCases(const Report& report, Writer* w) {
  if (report.validatorResults.empty()) return;
  w->Put("\n");
  w->Line("Output validator cases (not tests)", kBold);
  std::size_t broken = 0;
  for (std::size_t i = 0; i < report.validatorResults.size(); ++i) {
    const ValidatorResult& result = report.validatorResults[i];
    const ValidatorCase& validatorCase = report.set.validatorCases[i];
    w->Put("  ");
    w->Cell(result.holds ? "ok" : "BROKEN", result.holds ? kGreen : kRed, 7);
    std::string line = Shown(validatorCase.test.name) + ": " + OutcomeName(result.row.outcome) +
                       ", must be " + (validatorCase.mustAccept ? "accepted" : "rejected");
    if (!result.holds) {
      const std::string& reason = result.row.reason;
      line += " (" + reason.substr(0, reason.find('\n')) + ")";
      ++broken;
    }
    w->Line(line, nullptr);
  }
  w->Line("  " + Plural(report.validatorResults.size(), "case", "cases") + ", " +
              std::to_string(broken) + " not as they must be",
          broken > 0 ? kRed : kGreen);
}

void WriteAnswers(const Report& report, Writer* w) {
  w->Line("Answer files", kBold);
  for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
    for (const AnswerNote& note : report.notes[i]) {
      w->Put("  ");
      w->Cell(note.fault ? "FAULT" : "note", note.fault ? kRed : kCyan, 6);
      w->Line(Shown(report.set.tests[i].name) + ": " + note.text, nullptr);
    }
  }
  for (const std::string& fault : report.setFaults) {
    w->Put("  ");
    w->Cell("FAULT", kRed, 6);
    w->Line("the set: " + fault, nullptr);
  }
  w->Line("  " + Plural(report.faults, "fault", "faults") + ", " +
              Plural(report.noteCount, "note", "notes"),
          report.faults > 0 ? kRed : kGreen);
}

void WriteOutputs(const Report& report, const OutputSet& set, Writer* w) {
  w->Put("\n");
  w->Line("Outputs " + Shown(set.folder), kBold);
  const char* headings[] = {"test", "verdict", "expected", "found", "difference", "margin"};
  std::size_t widths[6] = {};
  for (int c = 0; c < 6; ++c) widths[c] = Width(headings[c]) + 2;
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    const std::string cells[] = {Shown(report.set.tests[i].name), OutcomeName(row.outcome),
                                 row.expected, row.found, row.difference};
    for (int c = 0; c < 5; ++c) widths[c] = std::max(widths[c], Width(cells[c]) + 2);
  }
  widths[5] = 0;
  w->Put("  ");
  for (int c = 0; c < 6; ++c) w->Cell(headings[c], kBold, widths[c]);
  w->Put("\n");
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const PairResult& row = set.rows[i];
    w->Put("  ");
    w->Cell(Shown(report.set.tests[i].name), nullptr, widths[0]);
    w->Cell(OutcomeName(row.outcome), OutcomeColour(row.outcome), widths[1]);
    if (row.compared) {
      w->Cell(row.expected, nullptr, widths[2]);
      w->Cell(row.found, nullptr, widths[3]);
      w->Cell(row.difference, nullptr, widths[4]);
      w->Cell(row.margin + (row.boundary ? "  boundary" : ""), row.boundary ? kYellow : nullptr, 0);
    } else {
      const std::string reason = RowReason(set, i);
      w->Cell(reason.substr(0, reason.find('\n')), nullptr, 0);
    }
    w->Put("\n");
  }
  const std::string summary = "  " + SummaryText(report, set);
  const bool clean = set.counts[0] == set.rows.size();
  w->Line(summary, clean ? kGreen : kYellow);
  WriteExpectation(set, w);
}

}  // namespace

void WriteTerminalReport(const Report& report, bool colour, std::FILE* out) {
  Writer w(colour, out);
  w.Line("checker-report: " + Shown(report.directory) + " (" + report.set.layout + ", " +
             Plural(report.set.tests.size(), "test", "tests") + ")",
         kBold);
  w.Put("\n");
  WriteSetFiles(report, &w);
  WriteAnswers(report, &w);
  for (const OutputSet& set : report.outputs) WriteOutputs(report, set, &w);
  WriteValidatorCases(report, &w);
}

}  // namespace checker::jury
