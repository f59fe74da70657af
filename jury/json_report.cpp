// JSON written as text; the exact decimals as strings, so no digit is lost to a double. A path is
// given as its bytes, which a script can open: the string itself where they are UTF-8, and
// besides a shown form, KEY_base64 with the bytes where they are not.
#include "jury/json_report.h"

#include "jury/quoting.h"

namespace checker::jury {

namespace {

// Builds the whole report as one JSON text by joining strings, with no document tree in between.
// JsonReport walks the report once from front to back, and the helpers each return a finished
// value or a key with its value, so the commas between them are the caller's job. What is passed
// to Field must already be JSON: a string goes through JsonString or Name first, while numbers,
// booleans and nested objects go in bare. Tests are referred to by their index in
// report.set.tests, so lists that run parallel to it must keep its order.
std::string Field(const char* key, const std::string& json) {
  return JsonString(key) + ":" + json;
}

std::string Name(const std::string& name) {
  return JsonString(Shown(name));
}

// "key":"path", and "key_base64":"..." after it when the path is no UTF-8.
std::string PathField(const char* key, const std::string& path) {
  if (IsUtf8(path)) return Field(key, JsonString(path));
  // For the key "input" this gives "input" with the shown form and "input_base64" with the bytes.
  // The Base64 text is quoted by hand because its alphabet holds nothing that JSON must escape.
  return Field(key, Name(path)) + "," +
         Field((std::string(key) + "_base64").c_str(), "\"" + Base64(path) + "\"");
}

std::string Finding(const AnswerNote& note) {
  std::string severity = SeverityName(note.severity);
  // Sets the word for a fault here, whatever SeverityName returns, so that it matches the kind
  // SetFaults writes.
  if (note.severity == Severity::Fault) severity = "fault";
  return "{" + Field("kind", JsonString(severity)) + "," + Field("code", JsonString(note.code)) +
         "," + Field("text", JsonString(note.text)) + "}";
}

// The index i serves for both the row and its test, so rows must stand in the order of
// report.set.tests. The text must end with the object's closing brace, since JsonReport removes
// that last character when it adds a member.
std::string Row(const Report& report, const PairResult& row, std::size_t i) {
  std::string json = "{" + Field("test", Name(report.set.tests[i].name)) + "," +
                     Field("verdict", JsonString(OutcomeName(row.outcome))) + "," +
                     Field("comment", JsonString(row.comment)) + "," +
                     Field("reason", JsonString(row.reason)) + "," +
                     Field("compared", row.compared ? "true" : "false");
  // These members are left out, not set to null, when nothing was compared, so a script has to
  // look at "compared" before it reads them.
  if (row.compared) {
    json += "," + Field("expected", JsonString(row.expected)) + "," +
            Field("found", JsonString(row.found)) + "," +
            Field("difference", JsonString(row.difference)) + "," +
            Field("margin", JsonString(row.margin)) + "," +
            Field("boundary", row.boundary ? "true" : "false");
  }
  return json + "}";
}

// The files of the set that cannot be used, each a fault with its code.
std::string SetFaults(const Report& report) {
  std::string json = "[";
  for (std::size_t k = 0; k < report.set.faults.size(); ++k) {
    const FileFault& fault = report.set.faults[k];
    if (k > 0) json += ",";
    json += "{" + Field("kind", JsonString("fault")) + "," + Field("code", JsonString(fault.code)) +
            "," + PathField("path", fault.path) + "," + Field("text", JsonString(fault.text)) + "}";
  }
  return json + "]";
}

// What a folder must be and whether it is: null where it expects nothing.
std::string Expectation(const Report& report, const OutputSet& set) {
  if (set.expectation.verdict.empty()) return "null";
  // An empty broken text is what makes "holds" true; "breaking" lists tests by name, looked up
  // from the indices in set.breaking.
  std::string json = "{" + Field("verdict", JsonString(set.expectation.verdict)) + "," +
                     Field("source", JsonString(set.expectation.source)) + "," +
                     Field("holds", set.broken.empty() ? "true" : "false") + "," +
                     Field("broken", JsonString(set.broken)) + ",\"breaking\":[";
  for (std::size_t k = 0; k < set.breaking.size(); ++k) {
    if (k > 0) json += ",";
    json += Name(report.set.tests[set.breaking[k]].name);
  }
  return json + "]}";
}

// The output validator's own cases.
std::string ValidatorCases(const Report& report) {
  std::string json = "[";
  // The loop is bounded by the results but reads the cases at the same index, so there must be a
  // case for each result, in the same order.
  for (std::size_t k = 0; k < report.validatorResults.size(); ++k) {
    const ValidatorCase& validatorCase = report.set.validatorCases[k];
    const ValidatorResult& result = report.validatorResults[k];
    if (k > 0) json += ",";
    json += "{" + Field("name", Name(validatorCase.test.name)) + "," +
            Field("must_be", JsonString(validatorCase.mustAccept ? "accepted" : "rejected")) + "," +
            Field("verdict", JsonString(OutcomeName(result.row.outcome))) + "," +
            Field("reason", JsonString(result.row.reason)) + "," +
            Field("holds", result.holds ? "true" : "false") + "}";
  }
  return json + "]";
}

}  // namespace

std::string JsonReport(const Report& report) {
  std::string json = "{" + PathField("directory", report.directory) + "," +
                     Field("layout", JsonString(report.set.layout)) + "," +
                     Field("faults", std::to_string(report.faults)) + "," +
                     Field("warnings", std::to_string(report.warningCount)) + "," +
                     Field("notes", std::to_string(report.noteCount)) + ",\"tests\":[";
  for (std::size_t i = 0; i < report.set.tests.size(); ++i) {
    const TestCase& test = report.set.tests[i];
    if (i > 0) json += ",";
    json += "{" + Field("name", Name(test.name)) + "," + PathField("input", test.input.string()) +
            "," + PathField("answer", test.answer.string()) + ",\"warnings\":[";
    // Notes run parallel to the tests: CheckAnswers sizes the list to one entry for each test, and
    // a test without findings gives an empty array.
    for (std::size_t k = 0; k < report.notes[i].size(); ++k) {
      if (k > 0) json += ",";
      json += Finding(report.notes[i][k]);
    }
    json += "]}";
  }
  json += "]," + Field("set_faults", SetFaults(report)) + ",\"set_warnings\":[";
  for (std::size_t k = 0; k < report.setWarnings.size(); ++k) {
    if (k > 0) json += ",";
    json += Finding(report.setWarnings[k]);
  }
  json += "],\"note_groups\":[";
  for (std::size_t k = 0; k < report.noteGroups.size(); ++k) {
    const NoteGroup& group = report.noteGroups[k];
    if (k > 0) json += ",";
    json += "{" + Field("code", JsonString(group.code)) + "," +
            Field("text", JsonString(group.kind)) + ",\"tests\":[";
    for (std::size_t t = 0; t < group.tests.size(); ++t) {
      if (t > 0) json += ",";
      json += Name(report.set.tests[group.tests[t]].name);
    }
    json += "]}";
  }
  json += "],\"outputs\":[";
  for (std::size_t s = 0; s < report.outputs.size(); ++s) {
    const OutputSet& set = report.outputs[s];
    if (s > 0) json += ",";
    json += "{" + PathField("folder", set.folder) + ",\"counts\":{";
    // The counts are indexed by the numeric value of Outcome, 0 to 3. A further outcome would need
    // this bound and the counts array to grow together.
    for (int k = 0; k < 4; ++k) {
      if (k > 0) json += ",";
      json += Field(OutcomeName(static_cast<Outcome>(k)), std::to_string(set.counts[k]));
    }
    json += "}," + Field("boundary", std::to_string(set.boundary)) + ",";
    // An index at or past the end of rows means there is no worst margin: with 12 rows, 11 is the
    // last test and 12 gives null. The test also keeps the two lookups below in range.
    if (set.worst < set.rows.size()) {
      json += "\"worst\":{" + Field("test", Name(report.set.tests[set.worst].name)) + "," +
              Field("margin", JsonString(set.rows[set.worst].margin)) + "},";
    } else {
      json += "\"worst\":null,";
    }
    json += "\"rows\":[";
    for (std::size_t i = 0; i < set.rows.size(); ++i) {
      if (i > 0) json += ",";
      json += Row(report, set.rows[i], i);
      if (!set.missing[i].empty()) {  // the paths tried, inside the row's object
        // Takes off the brace that Row ended with, so that {"compared":false} becomes
        // {"compared":false,"tried":"..."}, still one object.
        json.pop_back();
        json += "," + Field("tried", JsonString(set.missing[i])) + "}";
      }
    }
    json += "]," + Field("expectation", Expectation(report, set)) + "}";
  }
  return json + "]," + Field("validator_cases", ValidatorCases(report)) + "," +
         Field("breaks", std::to_string(report.breaks)) + "}\n";
}

}  // namespace checker::jury
