// Finds the tests of a set by the files' names, whatever the layout.
#include "jury/test_set.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <system_error>

namespace checker::jury {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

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

// The stem of `path` relative to `root`, with '/' between its folders.
std::string StemName(const fs::path& root, const fs::path& stem) {
  return stem.lexically_relative(root).generic_string();
}

// Every answer file under `root` with its input: NAME.ans with NAME.in (or, as ejudge keeps
// them, NAME.dat), NAME.a with NAME (Polygon); what kind of names were seen goes to `kinds`.
void Collect(const fs::path& root, std::vector<TestCase>* tests, int (&kinds)[3]) {
  std::error_code error;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const fs::path& path = it->path();
    if (!IsFile(path)) continue;
    const std::string extension = path.extension().string();
    fs::path stem = path;
    stem.replace_extension();
    TestCase test;
    test.answer = path;
    if (extension == ".ans") {
      fs::path dat = stem;
      dat.replace_extension(".dat");
      fs::path in = stem;
      in.replace_extension(".in");
      if (!IsFile(in) && IsFile(dat)) {
        test.input = dat;
        ++kinds[2];
      } else {
        test.input = in;
        ++kinds[0];
      }
    } else if (extension == ".a" && AllDigits(stem.filename().string())) {
      test.input = stem;
      ++kinds[1];
    } else {
      continue;
    }
    test.name = StemName(root, stem);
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

fs::path OutputFile(const fs::path& outputs, const TestCase& test) {
  const fs::path stem = fs::path(test.name).filename();
  const fs::path candidates[] = {outputs / test.name, outputs / (test.name + ".out"),
                                 outputs / stem, outputs / (stem.string() + ".out")};
  const fs::path* found = std::find_if(std::begin(candidates), std::end(candidates), IsFile);
  return found != std::end(candidates) ? *found : candidates[0];
}

}  // namespace checker::jury
