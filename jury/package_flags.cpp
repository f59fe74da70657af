/*
 * Fills each test's flags by scanning YAML files line by line, with no YAML parser.
 * AddPackageFlags reads the format version from problem.yaml first, because it fixes which file
 * names and keys are looked up afterwards. ValueOf tells a key that is absent from one set to
 * nothing, and NearestValue relies on that difference to decide whether to climb to the parent
 * folder. Results are remembered per folder, so one NearestValue serves the whole set.
 */
#include "jury/package_flags.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace checker::jury {

namespace fs = std::filesystem;

namespace {

// The carriage return counts as a blank because getline can leave one at the end of a line that
// ends in CR LF.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string Trimmed(const std::string& text) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (from < to && IsBlank(text[from])) ++from;
  while (to > from && IsBlank(text[to - 1])) --to;
  return text.substr(from, to - from);
}

// A scalar without its quotes, and without a comment after it where it has none.
std::string Scalar(const std::string& text) {
  std::string value = Trimmed(text);
  // The size test keeps a lone quote character from being taken as both the opening and the
  // closing one.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    return value.substr(1, value.size() - 2);
  }
  // A # needs a space before it to start a comment: 1e-3 # tight gives 1e-3, while a#b stays
  // whole.
  const std::size_t comment = value.find(" #");
  return Trimmed(comment == std::string::npos ? value : value.substr(0, comment));
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> FileLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The value of the top-level `key` of the YAML file at `path`: its words (a string split at
// blanks, or a list's items); nothing where the file or the key is missing.
std::optional<std::vector<std::string>> ValueOf(const fs::path& path, const std::string& key) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::vector<std::string> lines = FileLines(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Matching at position 0 skips indented keys, and the colon keeps a longer key with the same
    // beginning from matching. The first match decides.
    if (lines[i].rfind(key + ":", 0) != 0) continue;
    const std::string value = Trimmed(lines[i].substr(key.size() + 1));
    if (value.empty() || value[0] == '#') {  // a block list, "- item" lines under it
      std::vector<std::string> items;
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        const std::string item = Trimmed(lines[j]);
        if (item.rfind("- ", 0) == 0 || item == "-") {
          items.push_back(Scalar(item.substr(1)));
        } else if (!item.empty() && item[0] != '#') {
          break;
        }
      }
      // A key with nothing under it gives an empty list, not nullopt, so it still counts as set.
      return items;
    }
    if (value[0] == '[') {  // a flow list
      std::vector<std::string> items;
      const std::size_t end = value.rfind(']');
      // The second argument is a length: in [a, b] the bracket closes at index 5, so 4 characters
      // from index 1 give "a, b".
      std::istringstream in(
          value.substr(1, end == std::string::npos ? std::string::npos : end - 1));
      for (std::string item; std::getline(in, item, ',');) {
        if (!Trimmed(item).empty()) items.push_back(Scalar(item));
      }
      return items;
    }
    // The quotes come off before the split, so "float_tolerance 1e-3" becomes two arguments; a
    // list's item stays one argument even with blanks in it.
    return SplitAtBlanks(Scalar(value));
  }
  return std::nullopt;
}

// The value of `key` in the file `name` nearest to a folder, up to `top`, in which it is set;
// each folder's found once, however many tests it holds.
class NearestValue {
 public:
  NearestValue(fs::path top, const char* name, std::string key)
      : top_(std::move(top)), name_(name), key_(std::move(key)) {}

  // The reference stays valid while later folders are added, since a std::map does not move its
  // elements on insertion.
  const std::vector<std::string>& Of(const fs::path& folder) {
    const auto known = found_.find(folder);
    if (known != found_.end()) return known->second;
    std::vector<std::string> value;
    // A folder's own value replaces its parents' and is not joined to them; an empty one also ends
    // the climb.
    if (auto own = ValueOf(folder / name_, key_)) {
      value = std::move(*own);
    } else if (folder != top_ && folder.has_parent_path() && folder.parent_path() != folder) {
      value = Of(folder.parent_path());
    }
    return found_.emplace(folder, std::move(value)).first->second;
  }

 private:
  fs::path top_;
  const char* name_;
  std::string key_;
  std::map<fs::path, std::vector<std::string>> found_;
};

}  // namespace

void AddPackageFlags(const fs::path& package, TestSet* set) {
  // Normalised as the tests' folders are below, because the climb stops at data/ by comparing
  // paths as text, not by identity on disk.
  const fs::path data = (package / "data").lexically_normal();
  const std::optional<std::vector<std::string>> version =
      ValueOf(package / "problem.yaml", "problem_format_version");
  const bool legacy = !version.has_value() || version->empty() || (*version)[0] == "legacy";
  const std::vector<std::string> problemFlags =
      legacy ? ValueOf(package / "problem.yaml", "validator_flags")
                   .value_or(std::vector<std::string>{})
             : std::vector<std::string>{};
  NearestValue groupFlags(data, legacy ? "testdata.yaml" : "test_group.yaml",
                          legacy ? "output_validator_flags" : "output_validator_args");
  std::vector<TestCase*> tests(set->tests.size());
  std::transform(set->tests.begin(), set->tests.end(), tests.begin(),
                 [](TestCase& test) { return &test; });
  std::transform(set->validatorCases.begin(), set->validatorCases.end(), std::back_inserter(tests),
                 [](ValidatorCase& c) { return &c.test; });
  for (TestCase* judged : tests) {
    TestCase& test = *judged;
    const fs::path folder = test.answer.parent_path().lexically_normal();
    if (legacy) {
      // Assigned before the group's flags are appended: problem flags a b and group flags c give a
      // b c.
      test.flags = problemFlags;
      const std::vector<std::string>& group = groupFlags.Of(folder);
      test.flags.insert(test.flags.end(), group.begin(), group.end());
      continue;
    }
    fs::path own = test.answer;
    own.replace_extension(".yaml");
    // An empty list in the test's own file still wins over the group's value, leaving the test
    // without flags.
    if (auto value = ValueOf(own, "output_validator_args")) {
      test.flags = *value;
    } else {
      test.flags = groupFlags.Of(folder);
    }
  }
}

}  // namespace checker::jury
