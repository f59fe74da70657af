// Plain columns within 100 of a terminal, padded by the width the terminal shows; colour by ANSI
// escapes. The values are shown to 8 significant digits (the JSON and HTML keep all 21), the
// difference last: the tolerance decides on it.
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

constexpr std::size_t kColumns = 100;     // a row's most
constexpr std::size_t kTestColumns = 18;  // the test's name's most
constexpr std::size_t kDigits = 8;        // significant digits of a value
constexpr std::size_t kRowsShown = 20;    // problem rows of a folder shown without --all
constexpr std::size_t kNamesShown = 10;   // tests named on a note's line without --all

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

const char* SeverityColour(Severity severity) {
  switch (severity) {
    case Severity::Fault:
      return kRed;
    case Severity::Warning:
      return kYellow;
    case Severity::Note:
      break;
  }
  return kCyan;
}

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The columns a text takes on a terminal: one per character (the quoting rule's text is UTF-8).
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// `text` within `columns`, cut between characters with "..." at the end when it is longer.
std::string Fit(const std::string& text, std::size_t columns) {
  if (Width(text) <= columns) return text;
  std::size_t end = 0;
  for (std::size_t shown = 0; end < text.size(); ++end) {
    if (IsContinuation(text[end])) continue;
    if (shown == columns - 3) break;
    ++shown;
  }
  return text.substr(0, end) + "...";
}

// An exact decimal (digits, a point, an exponent "e-20") to `kDigits` significant digits, rounded
// half up, in plain form from 1e-5 to below 1e8 and with an exponent otherwise.
std::string Short(const std::string& text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  std::string digits;
  int point = 0;  // the place of the point after the digits' first
  bool seenPoint = false;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    const char c = text[at];
    if (c == '.') {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (digits.empty() && c == '0') {
        if (seenPoint) --point;
        continue;
      }
      digits += c;
      if (!seenPoint) ++point;
    } else {
      return text;  // not a decimal: "inf", "nan"
    }
  }
  if (at < text.size()) point += std::stoi(text.substr(at + 1));
  if (digits.empty()) return "0";
  if (digits.size() > kDigits) {
    const bool up = digits[kDigits] >= '5';
    digits.resize(kDigits);
    for (std::size_t k = kDigits; up && k-- > 0;) {
      if (digits[k] != '9') {
        ++digits[k];
        break;
      }
      digits[k] = '0';
      if (k == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++point;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string shown = negative ? "-" : "";
  const int exponent = point - 1;
  if (exponent >= -5 && exponent < 8) {
    if (point <= 0) {
      shown += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
      shown += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
      shown += digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    }
  } else {
    shown += digits.substr(0, 1);
    if (digits.size() > 1) shown += "." + digits.substr(1);
    shown += "e" + std::string(exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
  }
  return shown;
}

// The check's reason on one line: its lines joined by a blank.
std::string OneLine(const std::string& reason) {
  std::string line;
  for (const char c : reason) {
    if (c == '\n' || c == '\r') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// `text` in lines within kColumns, each after the first indented by `indent` columns, broken at
// blanks (a word longer than a line stays whole).
std::string Wrapped(const std::string& text, std::size_t indent) {
  std::string wrapped;
  std::size_t column = indent;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::size_t width = Width(word);
    if (column > indent && column + 1 + width > kColumns) {
      wrapped += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > indent) {
      wrapped += ' ';
      ++column;
    }
    wrapped += word;
    column += width;
    at = end + 1;
  }
  return wrapped;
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

std::size_t BrokenCases(const Report& report) {
  return static_cast<std::size_t>(
      std::count_if(report.validatorResults.begin(), report.validatorResults.end(),
                    [](const ValidatorResult& result) { return !result.holds; }));
}

// The validator cases counted: "18 cases, 0 not as they must be".
std::string CasesText(const Report& report) {
  const std::size_t broken = BrokenCases(report);
  return Plural(report.validatorResults.size(), "case", "cases") + ", " + std::to_string(broken) +
         (broken == 1 ? " not as it must be" : " not as they must be");
}

std::string Counts(const Report& report) {
  return Plural(report.answerFaults, "fault", "faults") + ", " +
         Plural(report.warningCount, "warning", "warnings") + ", " +
         Plural(report.noteCount, "note", "notes");
}

constexpr std::size_t kFindingIndent = 11;  // "  FAULT    "
constexpr std::size_t kCaseIndent = 9;      // "  BROKEN "

// One finding: its severity, then where and what, wrapped under the text.
void Finding(const std::string& where, Severity severity, const std::string& text, Writer* w) {
  w->Put("  ");
  w->Cell(SeverityName(severity), SeverityColour(severity), 9);
  w->Line(Wrapped(where + ": " + text, kFindingIndent), nullptr);
}

// The files of the set that cannot be used, each a fault.
void WriteSetFiles(const Report& report, Writer* w) {
  if (report.set.faults.empty()) return;
  w->Line("Test set files: " + Plural(report.set.faults.size(), "fault", "faults"), kBold);
  for (const FileFault& fault : report.set.faults) {
    Finding(Shown(fault.path), Severity::Fault, fault.text, w);
  }
  w->Put("\n");
}

// The faults, then the warnings, of the answer files and of the set.
void WriteProblems(const Report& report, Writer* w) {
  if (report.answerFaults == 0 && report.warningCount == 0) return;
  w->Line("Answer files: " + Counts(report), kBold);
  for (const Severity severity : {Severity::Fault, Severity::Warning}) {
    for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
      for (const AnswerNote& note : report.notes[i]) {
        if (note.severity == severity) {
          Finding(Shown(report.set.tests[i].name), severity, note.text, w);
        }
      }
    }
  }
  for (const AnswerNote& note : report.setWarnings) {
    Finding("the set", note.severity, note.text, w);
  }
  w->Put("\n");
}

// A line marked `ok` or `BROKEN`, its text wrapped under itself.
void Holds(bool holds, const std::string& text, Writer* w) {
  w->Put("  ");
  w->Cell(holds ? "ok" : "BROKEN", holds ? kGreen : kRed, kCaseIndent - 2);
  w->Line(Wrapped(text, kCaseIndent), nullptr);
}

// Whether a folder of outputs holds to what it must be.
void WriteExpectation(const OutputSet& set, Writer* w) {
  if (set.expectation.verdict.empty()) return;
  if (set.broken.empty()) {
    w->Line("  as expected: " + set.expectation.verdict + " (" + set.expectation.source + ")",
            kGreen);
  } else {
    Holds(false, set.broken, w);
  }
}

// The output validator's own cases, each with the verdict it must have: those that break it, or
// with --all every one.
void WriteValidatorCases(const Report& report, bool all, Writer* w) {
  if (report.validatorResults.empty()) return;
  w->Line("Output validator cases (not tests)", kBold);
  for (std::size_t i = 0; i < report.validatorResults.size(); ++i) {
    const ValidatorResult& result = report.validatorResults[i];
    const ValidatorCase& validatorCase = report.set.validatorCases[i];
    if (result.holds && !all) continue;
    std::string line = Shown(validatorCase.test.name) + ": " + OutcomeName(result.row.outcome) +
                       ", must be " + (validatorCase.mustAccept ? "accepted" : "rejected");
    if (!result.holds) line += " (" + OneLine(result.row.reason) + ")";
    Holds(result.holds, line, w);
  }
  w->Line("  " + CasesText(report), BrokenCases(report) > 0 ? kRed : kGreen);
  w->Put("\n");
}

bool IsProblem(const PairResult& row) {
  return row.outcome != Outcome::Accepted || row.boundary;
}

void WriteOutputs(const Report& report, const OutputSet& set, bool all, Writer* w) {
  std::vector<std::size_t> shown;
  std::size_t problems = 0;
  for (std::size_t i = 0; i < set.rows.size(); ++i) {
    const bool problem = IsProblem(set.rows[i]);
    problems += problem ? 1 : 0;
    if (all || (problem && shown.size() < kRowsShown)) shown.push_back(i);
  }
  w->Line(Wrapped("Outputs " + Shown(set.folder) + ": " +
                      Plural(problems, "test rejected or at the boundary",
                             "tests rejected or at the boundary") +
                      " of " + std::to_string(set.rows.size()),
                  2),
          kBold);
  if (shown.empty()) {
    WriteExpectation(set, w);
    w->Put("\n");
    return;
  }
  const char* headings[] = {"test", "verdict", "expected", "found", "difference"};
  std::size_t widths[5] = {};
  for (int c = 0; c < 5; ++c) widths[c] = Width(headings[c]) + 2;
  for (const std::size_t i : shown) {
    const PairResult& row = set.rows[i];
    widths[0] = std::max(widths[0], Width(Fit(Shown(report.set.tests[i].name), kTestColumns)) + 2);
    widths[1] = std::max(widths[1], Width(OutcomeName(row.outcome)) + 2);
    if (row.compared && row.outcome != Outcome::PresentationError) {
      widths[2] = std::max(widths[2], Width(Short(row.expected)) + 2);
      widths[3] = std::max(widths[3], Width(Short(row.found)) + 2);
      widths[4] = std::max(widths[4], Width(Short(row.difference)) + 2);
    }
  }
  w->Put("  ");
  for (int c = 0; c < 4; ++c) w->Cell(headings[c], kBold, widths[c]);
  w->Cell(headings[4], kBold, 0);
  w->Put("\n");
  const std::size_t before = 2 + widths[0] + widths[1];
  for (const std::size_t i : shown) {
    const PairResult& row = set.rows[i];
    w->Put("  ");
    w->Cell(Fit(Shown(report.set.tests[i].name), kTestColumns), nullptr, widths[0]);
    w->Cell(OutcomeName(row.outcome), OutcomeColour(row.outcome), widths[1]);
    if (row.compared && row.outcome != Outcome::PresentationError) {
      w->Cell(Short(row.expected), nullptr, widths[2]);
      w->Cell(Short(row.found), nullptr, widths[3]);
      w->Cell(Short(row.difference), row.boundary ? kYellow : nullptr,
              row.boundary ? widths[4] : 0);
      if (row.boundary) w->Cell("boundary", kYellow, 0);
    } else {
      // Why it was not compared, or why the output is presented wrong.
      w->Cell(Fit(OneLine(RowReason(set, i)), kColumns - before), nullptr, 0);
    }
    w->Put("\n");
  }
  const std::size_t hidden = all ? 0 : problems - std::min(problems, shown.size());
  if (hidden > 0) {
    w->Line("  ... " + std::to_string(hidden) + " more: --all shows every row", nullptr);
  }
  WriteExpectation(set, w);
  w->Put("\n");
}

void WriteNotes(const Report& report, bool all, Writer* w) {
  if (report.noteGroups.empty()) return;
  w->Line("Notes", kBold);
  for (const NoteGroup& group : report.noteGroups) {
    std::string names;
    const std::size_t count = all ? group.tests.size() : std::min(group.tests.size(), kNamesShown);
    for (std::size_t k = 0; k < count; ++k) {
      if (k > 0) names += ", ";
      names += Shown(report.set.tests[group.tests[k]].name);
    }
    if (count < group.tests.size()) {
      names += " and " + std::to_string(group.tests.size() - count) + " more";
    }
    w->Put("  ");
    w->Cell("note", kCyan, 9);
    w->Line(
        Wrapped(Plural(group.tests.size(), "answer", "answers") + " " + group.kind + ": " + names,
                kFindingIndent),
        nullptr);
  }
  w->Put("\n");
}

void WriteRecap(const Report& report, Writer* w) {
  w->Line("Recap", kBold);
  if (!report.set.faults.empty()) {
    w->Line("  test set files: " + Plural(report.set.faults.size(), "fault", "faults"), kRed);
  }
  w->Line("  answer files: " + Counts(report), report.answerFaults > 0 ? kRed : kGreen);
  for (const OutputSet& set : report.outputs) {
    const bool clean = set.counts[0] == set.rows.size();
    w->Line("  " + Wrapped(Shown(set.folder) + ": " + SummaryText(report, set), 4),
            clean ? kGreen : kYellow);
    if (!set.broken.empty()) w->Line("    " + Wrapped("broken: " + set.broken, 4), kRed);
  }
  if (!report.validatorResults.empty()) {
    w->Line("  output validator cases: " + CasesText(report),
            BrokenCases(report) > 0 ? kRed : kGreen);
  }
}

}  // namespace

void WriteTerminalReport(const Report& report, bool colour, bool all, std::FILE* out) {
  Writer w(colour, out);
  w.Line(Wrapped(report.program + ": " + Shown(report.directory) + " (" + report.set.layout + ", " +
                     Plural(report.set.tests.size(), "test", "tests") + ")",
                 2),
         kBold);
  w.Put("\n");
  WriteSetFiles(report, &w);
  WriteProblems(report, &w);
  for (const OutputSet& set : report.outputs) WriteOutputs(report, set, all, &w);
  WriteValidatorCases(report, all, &w);
  WriteNotes(report, all, &w);
  WriteRecap(report, &w);
}

}  // namespace checker::jury
