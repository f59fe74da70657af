// A finding on a test's answer file or on the whole set, as checker-report shows it: its words,
// its severity by its effect (a FAULT when outputs will be misjudged, a warning when nothing is
// misjudged but the file is likely not what was meant, a note otherwise) and a stable code.
#pragma once

#include <cstdint>
#include <string>

namespace checker::jury {

enum class Severity : std::uint8_t { Fault, Warning, Note };

// "FAULT", "warning" or "note".
constexpr const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Fault:
      return "FAULT";
    case Severity::Warning:
      return "warning";
    case Severity::Note:
      break;
  }
  return "note";
}

struct AnswerNote {
  bool fault = false;  // the severity is Fault
  std::string text;    // in the jury's words
  Severity severity = Severity::Note;
  // What kind of finding it is, stable across versions, for scripts: "byte-26", "lone-point",
  // "too-large", "unicode-minus" and so on (the README's table lists them).
  const char* code = "";
  // For a note: the words shared by every answer with a note of its kind, by which the notes are
  // grouped into one line ("3 answers" and these words: "with a unit of 0.01 in its last place
  // ...").
  std::string kind;
};

}  // namespace checker::jury
