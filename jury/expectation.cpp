// The expectations as the verdicts each allows and the verdicts of which one at least must occur.
#include "jury/expectation.h"

#include <algorithm>
#include <iterator>

#include "jury/quoting.h"

namespace checker::jury {

namespace {

// Both arrays are indexed by the number of an Outcome, so their columns must keep the order of
// that enum.
struct Rule {
  const char* verdict;
  bool allowed[4];   // by Outcome: accepted, wrong answer, presentation error, failure
  bool required[4];  // one row at least has one of these; none: nothing required
};

// No rule allows a failure. "accepted" requires nothing, so a folder with no rows holds to it,
// while each other rule is broken by an empty folder.
constexpr Rule kRules[] = {
    {"accepted", {true, false, false, false}, {false, false, false, false}},
    {"wrong_answer", {true, true, true, false}, {false, true, true, false}},
    {"presentation_error", {true, false, true, false}, {false, false, true, false}},
    {"rejected", {true, true, true, false}, {false, true, true, false}},
};

// Null for a word not in the table, the empty verdict of a folder without an expectation included.
const Rule* RuleFor(const std::string& verdict) {
  const Rule* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                  [&](const Rule& r) { return verdict == r.verdict; });
  return rule == std::end(kRules) ? nullptr : rule;
}

}  // namespace

bool IsExpectation(const std::string& verdict) {
  return RuleFor(verdict) != nullptr;
}

OutputSet::Expectation ExpectationOf(const std::filesystem::path& folder) {
  // Normalizing works on the text alone: "accepted/x/.." becomes "accepted/", whose empty filename
  // the branch below handles.
  const std::filesystem::path named = folder.lexically_normal();
  std::filesystem::path own = named.filename();
  std::filesystem::path parent = named.parent_path();
  if (own.empty()) {  // "out/accepted/" ends in a separator
    own = parent.filename();
    parent = parent.parent_path();
  }
  // The folder's own name goes before its parent's: "rejected/accepted" must be accepted.
  if (IsExpectation(own.string())) return {own.string(), "by its name"};
  if (IsExpectation(parent.filename().string())) return {parent.filename().string(), "by its name"};
  return {};
}

void CheckExpectation(const Report& report, OutputSet* set) {
  // Cleared before the early return, so that a second call leaves nothing of an earlier result.
  set->breaking.clear();
  set->broken.clear();
  const Rule* rule = RuleFor(set->expectation.verdict);
  if (rule == nullptr) return;
  bool needsOne = false;
  bool met = false;
  for (std::size_t i = 0; i < set->rows.size(); ++i) {
    const int outcome = static_cast<int>(set->rows[i].outcome);
    // Row i belongs to test i of the report's set; the index is kept, in rising order, so
    // breaking[0] is the first in the set.
    if (!rule->allowed[outcome]) set->breaking.push_back(i);
    met = met || rule->required[outcome];
  }
  for (const bool required : rule->required) needsOne = needsOne || required;
  const std::string expected = set->expectation.verdict + " (" + set->expectation.source + ")";
  // A forbidden verdict is reported before a missing one. With "wrong_answer", rows of one failure
  // and otherwise acceptances break both parts of the rule, but only the failure is told.
  if (!set->breaking.empty()) {
    const std::size_t first = set->breaking[0];
    set->broken = std::to_string(set->breaking.size()) +
                  (set->breaking.size() == 1 ? " output breaks " : " outputs break ") + expected +
                  ", the first " + Shown(report.set.tests[first].name) + ": " +
                  OutcomeName(set->rows[first].outcome);
  } else if (needsOne && !met) {
    const bool presentation = set->expectation.verdict == "presentation_error";
    set->broken = std::string("no output is ") +
                  (presentation ? "a presentation error" : "rejected") + ", where " + expected +
                  " needs one at least";
  }
}

}  // namespace checker::jury
