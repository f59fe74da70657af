// The tests of a test set as juries keep them: a problem package's data/ (sample/, secret/ and
// their groups, NAME.in with NAME.ans, and the output validator's own cases in valid_output/ and
// invalid_output/), a plain folder of NAME.in and NAME.ans, Polygon's NN with NN.a, ejudge's
// NNN.dat with NNN.ans, BOCA's input/NAME with output/NAME; every file that looks like part of a
// test and cannot be used, named; and where a folder of outputs keeps each test's output.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace checker::jury {

struct TestCase {
  // The test's stem, relative to the set's folder with '/' between folders ("secret/01").
  std::string name;
  std::filesystem::path input;  // may not exist: the check then reads it as empty
  std::filesystem::path answer;
  // Why the test cannot be judged (its input or answer is a FIFO, a device or unreadable, and
  // the check would wait on it or fail), or empty.
  std::string unjudged;
  bool answerFault = false;  // the answer is not a readable file: a fault of the set names it
  // What the judge passes the check beyond the files on this test (a package's flags).
  std::vector<std::string> flags;
};

// A file of the set that looks like part of a test and cannot be used, or a folder that cannot
// be read as part of it.
struct FileFault {
  std::string path;  // relative to the set's folder, with '/' between folders
  std::string text;  // what is wrong, in the jury's words, names by the quoting rule
  // What kind of fault it is, for scripts: "missing-file", "not-a-file", "unreadable-file",
  // "unreadable-folder", "link-loop", "same-folder", "zip-member".
  const char* code = "";
};

// One of the output validator's own cases (data/valid_output/NAME/tc.*, data/invalid_output/…):
// its output must be accepted or must be rejected. Not a test of the set.
struct ValidatorCase {
  TestCase test;                 // tc.in, tc.ans, named by the case's folder ("valid_output/cr-lf")
  std::filesystem::path output;  // tc.out
  bool mustAccept = true;        // valid_output/; invalid_output/ must be rejected
};

struct TestSet {
  std::string layout;  // "problem package", "pairs", "Polygon", "ejudge" or "BOCA"
  std::vector<TestCase> tests;
  std::vector<FileFault> faults;
  std::vector<ValidatorCase> validatorCases;
};

// The tests under `directory` (a package's root, its data/, BOCA's package root, or a folder of
// pairs), in the order a jury reads them: by folder, then by name with numbers compared by
// value. Folders reached by symbolic links are read once each. No test found: an empty list.
TestSet FindTests(const std::filesystem::path& directory);

// Every entry under `folder`, relative to it with '/' between folders, links to folders followed
// once: empty for a regular file, otherwise what it is ("a directory", "a FIFO", …).
std::map<std::string, std::string> ListEntries(const std::filesystem::path& folder);

// Names in the order a jury reads them: runs of digits by value (2 before 10), equal values by
// their digits (1 before 01), so that no two different names are equal.
bool NaturalLess(const std::string& a, const std::string& b);

// Where a folder of outputs keeps one test's output.
struct OutputMatch {
  // The output's file; where none is found the first name tried, so that the check reports the
  // output as missing.
  std::filesystem::path file;
  bool found = false;
  // Where none is found: every path tried, each with what stands there if anything does.
  std::string tried;
};

// A folder of outputs, listed once.
class OutputFolder {
 public:
  explicit OutputFolder(const std::filesystem::path& folder);
  // The output for `test`: NAME or NAME.out by its stem with its folders, then by its last part
  // alone. Only regular files are taken: a FIFO is never opened.
  OutputMatch Find(const TestCase& test) const;
  std::filesystem::path FileFor(const TestCase& test) const { return Find(test).file; }
  // What makes the folder unusable for `tests`: two files for one test, a file that fits two
  // tests, or no file for any test; each in words, naming the files and tests.
  std::vector<std::string> Errors(const std::vector<TestCase>& tests) const;

 private:
  // The names a test's output may have, in the order they are tried.
  static std::vector<std::string> Candidates(const TestCase& test);

  std::filesystem::path folder_;
  // Every entry under the folder, relative with '/' between folders: empty for a regular file,
  // otherwise what it is ("a directory", "a FIFO", "a broken link").
  std::map<std::string, std::string> entries_;
};

}  // namespace checker::jury
