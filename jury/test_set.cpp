// Finds the tests of a set by the files' names, whatever the layout.
#include "jury/test_set.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace checker::jury {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Names in order with each run of digits compared by its value: 2 before 10.
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[j]);
    if (std::isdigit(ca) != 0 && std::isdigit(cb) != 0) {
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])) != 0) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])) != 0) ++ej;
      std::string da = a.substr(i, ei - i);
      std::string db = b.substr(j, ej - j);
      da.erase(0, std::min(da.find_first_not_of('0'), da.size()));
      db.erase(0, std::min(db.find_first_not_of('0'), db.size()));
      if (da.size() != db.size()) return da.size() < db.size();
      if (da != db) return da < db;
      i = ei;
      j = ej;
      continue;
    }
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  return i == a.size() && j < b.size();  // a proper prefix comes first
}

// The regular files under `root`, relative to it with '/' between folders; the type comes with
// the listing, so no file is looked at on its own.
std::set<std::string> ListFiles(const fs::path& root) {
  std::set<std::string> files;
  std::error_code error;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) {
      files.insert(it->path().lexically_relative(root).generic_string());
    }
  }
  return files;
}

// Every answer file under `root` with its input: NAME.ans with NAME.in (or, as ejudge keeps
// them, NAME.dat), NAME.a with NAME (Polygon); what kind of names were seen goes to `kinds`.
void Collect(const fs::path& root, std::vector<TestCase>* tests, int (&kinds)[3]) {
  const std::set<std::string> files = ListFiles(root);
  for (const std::string& file : files) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || file.find('/', dot) != std::string::npos) continue;
    const std::string stem = file.substr(0, dot);
    const std::string extension = file.substr(dot);
    TestCase test;
    test.name = stem;
    test.answer = root / file;
    if (extension == ".ans") {
      const bool dat = files.count(stem + ".in") == 0 && files.count(stem + ".dat") != 0;
      test.input = root / (stem + (dat ? ".dat" : ".in"));
      ++kinds[dat ? 2 : 0];
    } else if (extension == ".a" && AllDigits(fs::path(stem).filename().string())) {
      test.input = root / stem;
      ++kinds[1];
    } else {
      continue;
    }
    tests->push_back(test);
  }
}

}  // namespace

TestSet FindTests(const fs::path& directory) {
  TestSet set;
  fs::path root = directory;
  const bool package = IsDirectory(directory / "data");
  if (package) root = directory / "data";
  int kinds[3] = {0, 0, 0};  // .in or plain pairs, Polygon's, ejudge's
  Collect(root, &set.tests, kinds);
  std::sort(set.tests.begin(), set.tests.end(),
            [](const TestCase& a, const TestCase& b) { return NaturalLess(a.name, b.name); });
  const bool groups = IsDirectory(root / "sample") || IsDirectory(root / "secret");
  if (package || groups) {
    set.layout = "problem package";
  } else if (kinds[1] > kinds[0] && kinds[1] >= kinds[2]) {
    set.layout = "Polygon";
  } else if (kinds[2] > kinds[0]) {
    set.layout = "ejudge";
  } else {
    set.layout = "pairs";
  }
  return set;
}

OutputFolder::OutputFolder(const fs::path& folder) : folder_(folder), files_(ListFiles(folder)) {}

fs::path OutputFolder::FileFor(const TestCase& test) const {
  const std::string stem = fs::path(test.name).filename().string();
  const std::string candidates[] = {test.name, test.name + ".out", stem, stem + ".out"};
  for (const std::string& candidate : candidates) {
    if (files_.count(candidate) != 0) return folder_ / candidate;
  }
  return folder_ / candidates[0];
}

}  // namespace checker::jury
