// The tests of a test set as juries keep them: a problem package's data/ (sample/, secret/ and
// their groups, NAME.in with NAME.ans), a plain folder of NAME.in and NAME.ans, Polygon's NN with
// NN.a, ejudge's NNN.dat with NNN.ans; and where a folder of outputs keeps each test's output.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace checker::jury {

struct TestCase {
  // The test's stem, relative to the set's folder with '/' between folders ("secret/01").
  std::string name;
  std::filesystem::path input;  // may not exist: the check then reads it as empty
  std::filesystem::path answer;
};

struct TestSet {
  std::string layout;  // "problem package", "pairs", "Polygon" or "ejudge"
  std::vector<TestCase> tests;
};

// The tests under `directory` (a package's root, its data/, or a folder of pairs), in the order
// a jury reads them: by folder, then by name with numbers compared by value. No test found: an
// empty list.
TestSet FindTests(const std::filesystem::path& directory);

// A folder of outputs, listed once.
class OutputFolder {
 public:
  explicit OutputFolder(const std::filesystem::path& folder);
  // The file that holds the output for `test`: NAME or NAME.out by its stem with its folders,
  // then by its last part alone; the first of those names when none exists, so the check reports
  // the output as missing.
  std::filesystem::path FileFor(const TestCase& test) const;

 private:
  std::filesystem::path folder_;
  std::set<std::string> files_;  // relative, with '/' between folders
};

}  // namespace checker::jury
